#pragma once

class Gene;
class wxWindow;

// How the rest of the program talks to an open gene dialog without knowing its class: the dialog
// managers, the gene commands and the main window. Every gene dialog derives from BaseGeneDialog
// and from this.
class GeneEditDialogInterface
{
public:
    virtual ~GeneEditDialogInterface() = default;
    // The gene the dialog edits (a batch dialog: its first gene), resolved from its context; null
    // when it cannot be resolved or is of another class.
    virtual Gene* GetGene() const = 0;
    // Every control shows the gene's current values; values typed but not applied are replaced.
    virtual void ReloadFromGene() = 0;
    // The header box and the name field show the gene's header and caption again.
    virtual void RefreshHeader() = 0;
    // The title shows the gene's current position and name.
    virtual void UpdateTitle() = 0;
    // Lists whose entries come from other genes or the name lists are refilled.
    virtual void RefreshContext() {}
    // Whether the user changed a value since the dialog last showed its gene, so that closing the
    // window would drop it.
    virtual bool HasUnappliedEdits() const = 0;
    // ReloadFromGene, or RefreshHeader only, as the program's own change, which is no edit of the
    // user's; a reload replaces what the user typed.
    virtual void ShowGeneAgain(bool headerOnly) = 0;
};

// Null for a window that is no gene dialog.
GeneEditDialogInterface* GeneDialogInterfaceOf(wxWindow* window);

// How a brain lobe or tract dialog follows the other brain genes.
class BrainComponentDialog
{
public:
    virtual ~BrainComponentDialog() = default;
    // The dialog's place in the brain update order, recomputed from the genome.
    virtual void RefreshUpdateSequence() = 0;
    // The lobes a tract connects, refilled from the genome; lobe dialogs have none.
    virtual void RefreshLobeChoices() {}
    // Shows a tab; the two rule tabs (2 and 3) open on their rule text. An index past the tabs
    // changes nothing.
    virtual void SelectTab(int index) = 0;
};
