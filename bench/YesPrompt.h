#pragma once

#include <optional>

#include <wx/defs.h>

#include "ui/Prompt.h"

// Answers every question with Yes, as a user who means the command does; dialogs are cancelled,
// and a file chooser too unless a file to choose was set.
class YesPrompt final : public Prompt
{
public:
    PromptAnswer ShowMessage(const PromptMessage&) override { return PromptAnswer::Yes; }
    wxString ChooseFile(const FileChoice&) override { return chosenFile; }
    std::vector<wxString> ChooseFiles(const FileChoice&) override { return {}; }
    wxString ChooseFolder(const FolderChoice&) override { return {}; }
    int ShowModalDialog(wxDialog&) override { return wxID_CANCEL; }
    std::optional<wxColour> ChooseColour(wxWindow*, const wxColour&) override { return std::nullopt; }
    void OpenWebPage(const wxString&) override {}
    void OpenFolder(const wxString&) override {}
    void ShowAboutBox(const wxAboutDialogInfo&, wxWindow*) override {}

    wxString chosenFile;
};
