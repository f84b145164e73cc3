#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct SnippetCaption;

// What the gene library window shows and allows, worked out without the toolkit. Texts are UTF-8.

// "c1", "c2" or "c3" for the version tab; any tab but the first two is "c3".
std::string VersionCodeForTab(int tab);

// The tags that the "#" words of a search text name, each word taken at blanks; "#" alone names
// none.
std::set<std::string> SearchTextTags(const std::string& text);
// The search text of the tag bar's choice: "#a #b", in the set's order.
std::string TagSearchText(const std::set<std::string>& tags);

// "Brain - Lobe (ID: 3) - Vision [notes]": the gene's kind, its id when not 0, then its caption
// and a mark for notes.
std::string SnippetGeneItemText(int type, int subtype, int id, const SnippetCaption* caption);
// "Type 9" beyond the four gene types; the subtype's name for types 0 to 2 when it has one.
std::string GeneKindText(int type, int subtype);
// "Gene Details (saved C3 values):", or without a version "Gene Details (saved values):".
std::string GeneDetailsLabel(const std::string& gameVersion);
// The tags joined by ", ", or "(none)".
std::string SnippetTagsText(const std::vector<std::string>& tags);
std::string UpperAscii(std::string text);

// Which snippet buttons work for a selection of that many rows.
struct LibraryButtonStates
{
    bool insert = false;
    bool copy = false;
    bool edit = false;
    bool remove = false;
    bool expandAll = false;
    bool collapseAll = false;
};
LibraryButtonStates ButtonStatesFor(std::size_t selectedCount);

// The snippet list's context menu.
namespace LibraryMenuId
{
constexpr int Insert = 6001;
constexpr int Copy = 6002;
constexpr int Edit = 6003;
constexpr int Export = 6004;
constexpr int Delete = 6005;
constexpr int Compare = 6006;
constexpr int Separator = 0;
} // namespace LibraryMenuId

struct LibraryMenuItem
{
    int id = LibraryMenuId::Separator;
    std::string label;
    bool enabled = false;
};
std::vector<LibraryMenuItem> LibraryContextMenu(std::size_t selectedCount);

// The message in place of an empty list: a search that finds nothing in a library that has
// snippets says so rather than calling the library empty.
std::string EmptyListText(const std::string& searchText, bool libraryHasSnippets);

// Questions and results of the actions.
std::string DeleteQuestion(const std::vector<std::string>& names);
std::string ImportSummary(int imported);
// None when every snippet went; else "Deleted 1 snippet(s), 1 failed to delete.".
std::optional<std::string> DeleteResults(int deleted, int failed);
std::string FolderExportSummary(int exported, int failed);
// "The snippet '%s' no longer exists on disk..." for the snippet's name.
std::string SnippetNotFoundText(const std::string& name);

// Where each snippet of a folder export goes: the folder, the made-safe name and ".snippet", with
// "_1", "_2"... before the extension when the name is taken by another snippet of the export or by
// a file already there, so that no file is written twice or replaced.
std::vector<std::string> FolderExportDestinations(const std::string& folder,
                                                  const std::vector<std::string>& names,
                                                  const std::function<bool(const std::string&)>& fileExists);

// One line per gene a selection needs: "  - Brain (ID: 4)".
struct NeededGene
{
    int type = 0;
    int id = 0;
};
std::string DependencyQuestion(const std::vector<NeededGene>& genes);

// The window's size and place from what was saved: a size below 600 x 400 falls back to 900 or
// 600 per dimension; a place is kept only when it is not negative and leaves at least 51 pixels
// of the display's client area to the right and below.
struct SavedLibraryWindow
{
    int x = -1;
    int y = -1;
    int width = 900;
    int height = 600;
    int versionTab = 2;
};
struct DisplayArea
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
struct LibraryWindowPlacement
{
    int width = 900;
    int height = 600;
    std::optional<std::pair<int, int>> position;
    // None keeps the "C3/DS" tab.
    std::optional<int> versionTab;
};
LibraryWindowPlacement PlaceLibraryWindow(const SavedLibraryWindow& saved, const DisplayArea& display,
                                          int pageCount);

// The choice row of Tools > Compare with Library Snippet: "name (C3)", or the bare name.
std::string SnippetChoiceText(const std::string& name, const std::string& gameVersion);
