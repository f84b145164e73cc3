#pragma once

struct GenomeEdit;

// What a genome window's pages and frame do once an edit is in. The dialog managers and the gene
// list hear the edit too and apply their own parts.
struct WindowCatchUp
{
    // The title, which shows the modified mark.
    bool retitle = false;
    // Genes were added, removed or changed: the pages refresh, the status line and the
    // chromosome map follow.
    bool refreshPages = false;
    // Gene positions changed: the status line, the chromosome map and the organ view follow; the
    // rows say the rest.
    bool relabelGenes = false;
    // Genes came in: the Genes menu lists them.
    bool rebuildGenesMenu = false;

    bool operator==(const WindowCatchUp&) const = default;
};

WindowCatchUp WindowCatchUpOf(const GenomeEdit& edit);
