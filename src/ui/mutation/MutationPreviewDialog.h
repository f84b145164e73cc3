#pragma once

#include <cstddef>

#include <wx/dialog.h>

struct MutationResult;

// Shows one simulated mutation before anything is applied and asks to accept it, run again or
// give up. The caller reads the answer from GetChoice; closing the dialog otherwise answers Cancel.
class MutationPreviewDialog : public wxDialog
{
public:
    enum Choice
    {
        Accept = 0,
        TryAgain = 1,
        Cancel = 2,
    };

    // The result is read only while the dialog is built.
    MutationPreviewDialog(wxWindow* parent, const MutationResult& result, std::size_t selectedGeneCount);

    int GetChoice() const { return choice; }

private:
    void Answer(int answer, int code);

    int choice = Cancel;
};
