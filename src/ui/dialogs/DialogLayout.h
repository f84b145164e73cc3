#pragma once

class wxWindow;

// After a control was shown or hidden: lays out again every window that holds it up to its
// dialog (a framed control's static box holds no sizer, its page does), and lets the dialog grow
// when what it holds no longer fits. The dialog does not shrink for a hidden control.
void LayOutAfterShowOrHide(wxWindow& changed);
