#pragma once

class wxWindow;

// Asks before the gene dialogs of the frame lose values the user changed but did not apply with
// OK, bringing the first of them to the front. True when there are none or the user lets them go.
bool ConfirmDroppingUnappliedEdits(wxWindow& frame);
