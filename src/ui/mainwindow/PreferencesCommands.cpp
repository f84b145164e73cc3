/*
 * Handles the preferences menu command and the apply event for one genome window, bound to its
 * frame at construction. OK in the dialog rebuilds only this window's gene list, while an apply
 * updates the gene lists of the open genome windows, repaints visible top-level windows and may
 * reload this window's captions. The session keeps the caption choices last accepted and decides
 * from them whether to keep, ask or reload. After a reload the genome's listeners, open dialogs,
 * pages and status bar are brought up to date in that order.
 */
#include "ui/mainwindow/PreferencesCommands.h"

#include <wx/toplevel.h>

#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/ProgressDialog.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/GenomeSession.h"
#include "view/pages/PanelLayout.h"

CaptionChoices CaptionChoicesOf(const SettingsView& settings)
{
    return {settings.useDefaultCaptionFilesOnly, settings.useDefaultCaptionsAsFallback};
}

bool WritesCaptions(const SettingsView* settings)
{
    // Missing settings count as permission to write; only the option for default caption files
    // alone prevents it.
    return !(settings && settings->useDefaultCaptionFilesOnly);
}

PreferencesCommands::PreferencesCommands(PageHost& host, GenomeSession& session, GenomePages& pages)
    : host(host), session(session), pages(pages)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &PreferencesCommands::OnOptions, this, IdToolsOptions);
    // Listens for a menu event with this id, so whoever announces an apply must send wxEVT_MENU; a
    // button event with the same id does not arrive here.
    frame.Bind(wxEVT_MENU, &PreferencesCommands::OnPreferencesApplied, this, wxID_APPLY);
}

void PreferencesCommands::OnOptions(wxCommandEvent&)
{
    SettingsView* preferences = host.GetSettings();
    if (!preferences)
    {
        ShowMessageBox(host.GetFrame(), "Error", "Unable to access application preferences.",
                       PromptIcon::Error);
        return;
    }
    PreferencesDialog dialog(host.GetFrame(), preferences);
    auto* list = dynamic_cast<GeneEditorPanel*>(host.GetPage(PanelKind::GeneEditor));
    // The list is null when the page is absent or of another type, and OK then leads to no
    // rebuild.
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && list)
    {
        list->ForceRebuildGeneList();
        list->UpdateChromosomeBadge();
    }
}

void PreferencesCommands::OnPreferencesApplied(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    // Colours, badges and tool tips follow the settings in every open window and dialog.
    for (PageHost* other : OpenGenomeWindows())
    {
        // Null windows and windows without a gene editor page are passed over, so one of them does
        // not stop the others from updating.
        if (auto* list =
                other ? dynamic_cast<GeneEditorPanel*>(other->GetPage(PanelKind::GeneEditor)) : nullptr)
        {
            list->ForceRebuildGeneList();
            list->UpdateChromosomeBadge();
            list->Refresh();
        }
    }
    GeneValueTooltips::ApplyPreference();
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
        // Hidden windows are left out of the repaint.
        if (topLevel->IsShown())
            topLevel->Refresh();
    }

    SettingsView* preferences = host.GetSettings();
    // The display updates above do not use this pointer and have already run; only the caption
    // part is given up without settings.
    if (!preferences)
        return;
    // Taken once, so the values that decide about the reload are the same ones remembered after
    // it, whatever happens to the settings during the question.
    const CaptionChoices choices = CaptionChoicesOf(*preferences);
    const CaptionReload reload = session.DecideCaptionReload(choices);
    if (reload == CaptionReload::Keep)
    {
        // Nothing has to be reloaded, yet the choices are recorded so that the next apply is
        // compared with them.
        session.RememberCaptionChoices(choices);
        return;
    }
    if (reload == CaptionReload::AskFirst)
    {
        PromptMessage question;
        question.parent = host.GetFrame();
        question.caption = "Caption Files";
        question.text =
            "Reload captions and notes using the new settings?\n\nThis will discard unsaved edits "
            "to those captions and notes.";
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNo;
        // Confirming the question by reflex then keeps the unsaved edits.
        question.noIsDefault = true;
        // Not reloading keeps the old values, so the next apply asks again.
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return;
    }
    ProgressDialog progress(host.GetFrame(), "Applying Preferences");
    progress.SetMessage("Reloading annotations...");
    progress.Show();
    progress.SetMessage("Clearing annotations...");
    progress.Pulse();
    // Emptied only after any question has been answered with Yes, and before the load, so old
    // entries cannot survive among the new ones.
    genome->GetAnnotations().Clear();
    genome->GetRuleNotes().Clear();
    progress.SetMessage("Loading caption file...");
    progress.Pulse();
    session.LoadCaptionsInto(*genome);
    // Must follow the load: it is the reloaded notes, not the cleared ones, that are to count as
    // read.
    session.Document().RememberNotesAsRead();
    // Recorded only once the reload has run; doing so before the question would make a refusal
    // look like an accepted choice.
    session.RememberCaptionChoices(choices);
    genome->NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
    // No edit of the history: the open dialogs show the reloaded captions now.
    if (GeneDialogManager* dialogs = host.GetGeneDialogs())
        dialogs->CatchUpWithGenome();
    // Either dialog manager may be missing, so each is tested on its own.
    if (BrainDialogManager* dialogs = host.GetBrainDialogs())
        dialogs->CatchUpWithGenome();
    progress.SetMessage("Refreshing panels...");
    progress.SetProgress(50, 100);
    // The same genome object is handed over again; its captions have changed, not its identity.
    pages.SetGenome(genome);
    progress.SetMessage("Complete");
    progress.SetProgress(100, 100);
    host.UpdateStatusBar();
}
