#pragma once

class DialogContext;
class wxWindow;

// The pale banner at the top of a batch dialog: how many genes it edits and where they stand.
// Null outside a batch, or when none of its genes is left in the genome.
wxWindow* CreateBatchEditBanner(wxWindow* parent, const DialogContext& context);
