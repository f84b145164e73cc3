#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CommandHistory;
class EditHost;
class Genome;
class wxWindow;

// Copy and cut of the genes at the positions, in the order the rows show them.

// Fills the gene clipboard; the genome and the history stay as they are.
void CopyGenes(const Genome* genome, const std::vector<std::size_t>& positions);

// After the Genus guard and, when lobe or pose numbers would shift, the same warning as a delete:
// copies the genes as a cut and deletes them as one undo step ("Delete Gene t.s.i" for one gene,
// "Cut Genes" for several). False, with the clipboard untouched, when the cut did not happen.
bool CutGenesAsked(EditHost& window, CommandHistory& history, std::vector<std::size_t> positions,
                   wxWindow* page);

// Each gene's details text as the list places and names it, with a line of 60 hyphens between two.
std::string FormatGenesAsText(const Genome& genome, const std::vector<std::size_t>& positions);
// Puts that text on the system clipboard; the gene clipboard is not touched.
void CopyGenesAsText(const Genome* genome, const std::vector<std::size_t>& positions);
