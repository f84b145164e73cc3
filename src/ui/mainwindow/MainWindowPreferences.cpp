/*
 * Opens the preferences dialog and carries applied settings over to what is already on screen.
 * OnToolsOptions runs the dialog modally and, after OK, rebuilds the gene list of this window
 * alone. OnPreferencesApplied reaches further: it rebuilds the gene lists of the main windows the
 * application reports, repaints the visible top-level windows, then decides whether this window's
 * captions must be reloaded. The window's two caption fields are the baseline for that decision,
 * and the handler updates them only when no reload is needed or the reload has run.
 */
#include <wx/toplevel.h>

#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/ProgressDialog.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainWindow.h"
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
    // The gene editor is asked for after the dialog has closed; without one, OK needs no further
    // work here.
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && pages->GeneEditor())
    {
        pages->GeneEditor()->ForceRebuildGeneList();
        pages->GeneEditor()->UpdateChromosomeBadge();
    }
}

void MainWindow::OnPreferencesApplied(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    // Colours, badges and tool tips follow the settings in every open window and dialog.
    if (ApplicationServices* app = Application())
    {
        for (MainWindow* window : app->GetMainWindows())
        {
            if (window && window->pages->GeneEditor())
            {
                window->pages->GeneEditor()->ForceRebuildGeneList();
                window->pages->GeneEditor()->UpdateChromosomeBadge();
                window->pages->GeneEditor()->Refresh();
            }
        }
    }
    // Applied before the repaint below and before the settings check, so it happens even if the
    // caption part is left early.
    GeneValueTooltips::ApplyPreference();
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (window->IsShown())
            window->Refresh();
    }

    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    // One differing choice is enough: with false/false in the fields and false/true in the
    // settings, captionsChanged is true. The fields must still hold the old values here, so they
    // are assigned further down.
    const bool captionsChanged = preferences->useDefaultCaptionFilesOnly != useDefaultCaptionFilesOnly ||
                                 preferences->useDefaultCaptionsAsFallback != useDefaultCaptionsAsFallback;
    const CaptionReload reload = session.Document().DecideCaptionReload(captionsChanged);
    if (reload == CaptionReload::Keep)
    {
        // The new choices become the baseline although nothing was reloaded, so the next apply
        // compares against them.
        useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
        useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
        return;
    }
    if (reload == CaptionReload::AskFirst)
    {
        PromptMessage question;
        question.parent = this;
        question.caption = "Caption Files";
        question.text =
            "Reload captions and notes using the new settings?\n\nThis will discard unsaved edits "
            "to those captions and notes.";
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNo;
        question.noIsDefault = true;
        // Not reloading keeps the old values, so the next apply asks again.
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return;
    }
    ProgressDialog progress(this, "Applying Preferences");
    progress.SetMessage("Reloading annotations...");
    progress.Show();
    progress.SetMessage("Clearing annotations...");
    progress.Pulse();
    // Both are emptied before the load, so nothing read under the old choices can remain beside
    // the new captions and notes.
    genome->GetAnnotations().Clear();
    genome->GetRuleNotes().Clear();
    progress.SetMessage("Loading caption file...");
    progress.Pulse();
    LoadCaptionsInto(*genome);
    // Reached only past the refusal above, which has to leave these fields untouched.
    useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
    useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
    // A reload can alter the caption of any gene, so the notice names no single position.
    genome->NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
    progress.SetMessage("Refreshing panels...");
    progress.SetProgress(50, 100);
    SetGenomeOnPanels();
    progress.SetMessage("Complete");
    progress.SetProgress(100, 100);
    UpdateStatusBar();
}
