#pragma once

#include <cstddef>
#include <string>
#include <vector>

class MenuLabels;

// The commands of the gene list's context menu.
namespace GeneMenuId
{
constexpr int EditGene = 1011;
constexpr int BatchEditAllFields = 1012;
constexpr int BatchEditSelectedFields = 1013;
constexpr int RenameGene = 1014;
constexpr int ChangeId = 1015;
constexpr int DeleteGenes = 1016;
constexpr int NewGeneHere = 1017;
constexpr int ShowRequiredGenes = 1018;
constexpr int ShowDependentGenes = 1019;
constexpr int EditHeaders = 1020;
constexpr int CopyGenesAsText = 1021;
constexpr int AddGenesToLibrary = 1022;
constexpr int MoveToPosition = 1023;
constexpr int Mutate = 1024;
// Entry n of "Move to Organ" is FirstOrgan + n.
constexpr int FirstOrgan = 2000;
constexpr int LastOrgan = 2999;
// Up, Down, Up 10, Down 10, To Top, To Bottom, in this order.
constexpr int MoveUp = 3000;
constexpr int MoveDown = 3001;
constexpr int MoveUp10 = 3002;
constexpr int MoveDown10 = 3003;
constexpr int MoveToTop = 3004;
constexpr int MoveToBottom = 3005;
constexpr int CopyGenes = 3006;
constexpr int CutGenes = 3007;
constexpr int PasteGenes = 3008;
constexpr int PasteAndReplaceSelected = 3009;
constexpr int Undo = 3010;
constexpr int Redo = 3011;
} // namespace GeneMenuId

// What the menu depends on at the moment of the right click.
struct GeneContextMenuState
{
    std::size_t selectedCount = 0;
    // Every selected gene exists and has the first one's type and subtype.
    bool selectionSharesType = false;
    bool selectionIsHalfLives = false;
    bool selectionIsGenus = false;
    std::size_t clipboardGeneCount = 0;
    bool clipboardHasGenes = false;
    // The display names of the expressed organ genes, in genome order; empty without a genome.
    std::vector<std::string> organNames;
    // The right click hit a row of the list.
    bool onRow = false;
};

struct GeneContextMenuEntry
{
    enum class Kind
    {
        Item,
        Separator,
        BeginSubmenu, // label is the submenu's title; the entries up to EndSubmenu go into it
        EndSubmenu,
    };
    Kind kind = Kind::Item;
    int id = -1;
    // With a tab and the key of its command when that has one.
    std::string label;
    bool enabled = true;
    std::string help;
};

// The entries of the menu, in order, with their labels, enabled states and help texts.
std::vector<GeneContextMenuEntry> BuildGeneContextMenu(const GeneContextMenuState& state,
                                                       const MenuLabels& keys);

// A name longer than 50 characters becomes its first 47 followed by "...".
std::string ShortenMenuName(const std::string& name);
