#pragma once

class DialogContext;
class wxWindow;

// The Notes button of a gene dialog: edits the gene's notes and stages them in the context, for
// the dialog's OK to store; nothing in a batch.
void EditDialogGeneNotes(wxWindow* parent, DialogContext& context);
