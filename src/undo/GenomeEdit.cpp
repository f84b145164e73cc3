/*
 * Folds the record of a later part of an edit into an earlier one, in place.
 */
#include "undo/GenomeEdit.h"

namespace
{

// The two vectors must be different objects, since a vector may not insert a range of its own
// elements.
template <typename T> void Append(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void AppendEdit(GenomeEdit& edit, const GenomeEdit& later)
{
    edit.geneChanges.insert(later.geneChanges.begin(), later.geneChanges.end());
    Append(edit.replacedGenes, later.replacedGenes);
    edit.orderOnly = edit.orderOnly || later.orderOnly;
    // An empty optional leaves the earlier selection standing, while a present selection without
    // positions replaces it and so clears the list's selection.
    if (later.selectAfter)
        edit.selectAfter = later.selectAfter;
    edit.refreshWindow = edit.refreshWindow || later.refreshWindow;
    edit.retitleDialogs = edit.retitleDialogs || later.retitleDialogs;
    Append(edit.dialogUpdates, later.dialogUpdates);
    Append(edit.removedGenes, later.removedGenes);
    edit.rebuildGeneList = edit.rebuildGeneList || later.rebuildGeneList;
    edit.batch = edit.batch || later.batch;
    edit.rebuildGenesMenu = edit.rebuildGenesMenu || later.rebuildGenesMenu;
    if (later.showGeneAt)
        edit.showGeneAt = later.showGeneAt;
    Append(edit.warnings, later.warnings);
}
