/*
 * Opens the preferences dialog and brings the window in line with settings that were applied. The
 * gene list is rebuilt in both handlers, while captions are reloaded only when one of the two
 * caption settings differs from the value this window remembers.
 */
#include <wx/toplevel.h>

#include "model/Genome.h"
#include "ui/MainWindow.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/pages/GeneEditorPanel.h"

void MainWindow::OnToolsOptions(wxCommandEvent&)
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
    {
        ShowMessageBox(this, "Error", "Unable to access application preferences.", PromptIcon::Error);
        return;
    }
    PreferencesDialog dialog(this, preferences);
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && geneEditorPage)
    {
        geneEditorPage->ForceRebuildGeneList();
        geneEditorPage->UpdateChromosomeBadge();
    }
}

void MainWindow::OnPreferencesApplied(wxCommandEvent&)
{
    if (geneEditorPage)
    {
        geneEditorPage->ForceRebuildGeneList();
        geneEditorPage->UpdateChromosomeBadge();
        geneEditorPage->Refresh();
    }
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    // The window's own copies hold the settings last taken over, which makes a change visible
    // here.
    const bool captionsChanged = preferences->useDefaultCaptionFilesOnly != useDefaultCaptionFilesOnly ||
                                 preferences->useDefaultCaptionsAsFallback != useDefaultCaptionsAsFallback;
    if (genome && !document.GetFilePath().empty() && captionsChanged)
    {
        if (genome->IsModified())
        {
            PromptMessage question;
            question.parent = this;
            question.caption = "Caption Files";
            question.text =
                "Reload captions and notes using the new settings?\n\nThis will discard unsaved edits "
                "to those captions and notes.";
            question.icon = PromptIcon::Question;
            question.buttons = PromptButtons::YesNo;
            // Declining leaves before the remembered values are updated, so the difference remains
            // and the question comes up again at the next apply.
            if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
                return;
        }
        // Clearing first keeps old captions and notes from staying where the newly chosen source
        // has no text.
        genome->GetAnnotations().Clear();
        genome->GetRuleNotes().Clear();
        LoadCaptionsInto(*genome);
        genome->NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
        SetGenomeOnPanels();
        UpdateStatusBar();
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (window->IsShown())
                window->Refresh();
        }
    }
    // Reached without a genome or file too, so that the current settings become the basis for the
    // next comparison.
    useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
    useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
}
