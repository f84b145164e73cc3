#pragma once

#include <cstddef>
#include <vector>

class CommandHistory;
class Genome;
class wxWindow;

// After the Genus guard and, when lobe or pose numbers would shift, the same warning as a delete:
// copies the genes at the positions as a cut and deletes them as one undo step ("Delete Gene
// t.s.i" for one gene, "Cut Genes" for several). False, with the clipboard untouched, when the cut
// did not happen.
bool CutGenesAsked(Genome* genome, CommandHistory& history, std::vector<std::size_t> positions,
                   wxWindow* page);
