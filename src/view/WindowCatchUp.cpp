/*
 * Turns an edit's flags into window work; an order-only or batch edit relabels, and relabelling or
 * refreshing also retitles.
 */
#include "view/WindowCatchUp.h"

#include "undo/GenomeEdit.h"

WindowCatchUp WindowCatchUpOf(const GenomeEdit& edit)
{
    WindowCatchUp catchUp;
    catchUp.relabelGenes = edit.orderOnly || edit.batch;
    catchUp.refreshPages = edit.refreshWindow;
    catchUp.retitle = catchUp.relabelGenes || catchUp.refreshPages;
    catchUp.rebuildGenesMenu = edit.rebuildGenesMenu;
    return catchUp;
}
