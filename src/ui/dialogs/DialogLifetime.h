#pragma once

#include <functional>

class wxWindow;

// What the dialog managers and the factory share about an open dialog's life: whether it still
// lives, and a refresh whose failure closes it.

// True while the window is one of the application's top-level windows and not being destroyed.
bool IsLiveTopLevelWindow(const wxWindow* window);
// Runs a reload or refresh of an open dialog. An exception is caught here: the dialog is closed,
// the message shown once, the genome left as it is, and false returned.
bool RunDialogRefresh(wxWindow* dialog, const std::function<void()>& refresh);
