/*
 * Carries out the File menu commands that create a genome, write name lists, or export an egg, and
 * greys Revert according to the session. The constructor ties menu ids to handlers on the host's
 * frame; the four name list items share SaveNameList and differ only in the page kind they pass.
 * Pages are fetched from the host by kind at the moment of use and cast to their concrete type, so
 * a page that is not there turns into a null pointer that each command tests. The handlers hold
 * this object's address, so it has to exist for as long as the frame can still send these
 * commands.
 */
#include "ui/mainwindow/GenomeFileCommands.h"

#include <utility>

#include <wx/filename.h>

#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NameListPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "view/GenomeSession.h"
#include "view/pages/PanelLayout.h"

GenomeFileCommands::GenomeFileCommands(PageHost& host, GenomeSession& session) : host(host), session(session)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &GenomeFileCommands::OnNew, this, IdFileNew);
    const std::pair<int, PanelKind> nameLists[] = {{IdFileSaveChemicals, PanelKind::Biochemistry},
                                                   {IdFileSavePoses, PanelKind::Poses},
                                                   {IdFileSaveVariables, PanelKind::Variables},
                                                   {IdFileSaveNeurology, PanelKind::Neurology}};
    // The lambda copies kind with an initializer, because it runs long after the loop's variables
    // are gone.
    for (const auto& [id, kind] : nameLists)
        frame.Bind(
            wxEVT_MENU, [this, kind = kind](wxCommandEvent&) { SaveNameList(kind); }, id);
    frame.Bind(wxEVT_MENU, &GenomeFileCommands::OnCreateEgg, this, IdFileCreateEgg);
    frame.Bind(wxEVT_UPDATE_UI, &GenomeFileCommands::OnUpdateRevert, this, IdFileRevert);
}

void GenomeFileCommands::OnNew(wxCommandEvent&)
{
    SettingsView* preferences = host.GetSettings();
    // Without settings, default caption choices are used. A false result ends the command before
    // any page is switched or scrolled.
    if (!session.NewGenome(preferences ? CaptionChoicesOf(*preferences) : CaptionChoices()))
        return;
    wxWindow* frame = host.GetFrame();
    host.ShowGeneEditorPage();
    if (auto* list = dynamic_cast<GeneEditorPanel*>(host.GetPage(PanelKind::GeneEditor)))
    {
        list->GoToGeneNumber(0);
        // The editor opens only after the current event has been handled. By then the page or the
        // genome may have changed, so the lambda asks the host for both again rather than keeping
        // the pointers from above, and an empty genome opens nothing.
        frame->CallAfter(
            [this]
            {
                auto* shown = dynamic_cast<GeneEditorPanel*>(host.GetPage(PanelKind::GeneEditor));
                if (shown && host.GetDocument().GetGenome() &&
                    host.GetDocument().GetGenome()->GetGeneCount() > 0)
                    shown->OpenGeneEditor(host.GetDocument().GetGenome()->GetGene(0));
            });
    }
}

// Finds the row of texts for the kind, lets the matching page save its names, then reports the
// outcome. A kind without a row falls through the loop and does nothing.
void GenomeFileCommands::SaveNameList(PanelKind kind)
{
    struct NameList
    {
        PanelKind kind;
        const char* caption;
        const char* success;
        const char* missing;
    };
    static const NameList lists[] = {
        {PanelKind::Biochemistry, "Save Chemical List", "Chemical list saved successfully.",
         "Biochemistry panel not available."},
        {PanelKind::Poses, "Save Pose List", "Pose list saved successfully.", "Poses panel not available."},
        {PanelKind::Variables, "Save Variable List", "Variable list saved successfully.",
         "Variables panel not available."},
        {PanelKind::Neurology, "Save Neuron Names", "Neuron names saved successfully.",
         "Neurology panel not available."},
    };
    wxWindow* page = host.GetPage(kind);
    for (const NameList& list : lists)
    {
        if (list.kind != kind)
            continue;
        bool saved = false;
        switch (kind)
        {
        case PanelKind::Biochemistry:
            if (auto* chemicals = dynamic_cast<BiochemistryPanel*>(page))
                saved = chemicals->SaveChemicalNames();
            break;
        case PanelKind::Poses:
            if (auto* poses = dynamic_cast<PosesPanel*>(page))
                saved = poses->SavePoseNames();
            break;
        case PanelKind::Variables:
            if (auto* variables = dynamic_cast<VariablesPanel*>(page))
                saved = variables->SaveVariableNames();
            break;
        // Only Neurology is left here, since kinds outside the table never get past the test
        // above. A kind added to the table needs its own case, or it would be cast to the
        // neurology page and save nothing.
        default:
            if (auto* neurology = dynamic_cast<NeurologyPanel*>(page))
                saved = neurology->SaveNeuronNames();
            break;
        }
        // Three outcomes: no page gives the error text, a successful save gives the success text,
        // and a page whose save returned false gives no message from here.
        if (!page)
            ShowMessageBox(host.GetFrame(), "Error", list.missing, PromptIcon::Error);
        else if (saved)
            ShowMessageBox(host.GetFrame(), list.caption, list.success, PromptIcon::Information);
        return;
    }
}

void GenomeFileCommands::OnCreateEgg(wxCommandEvent&)
{
    if (!host.GetDocument().GetGenome())
    {
        ShowMessageBox(host.GetFrame(), "Create Egg", "Please open a genome before creating an egg.",
                       PromptIcon::Information);
        return;
    }
    const wxString path = host.GetDocument().GetFilePath();
    // The dialog is offered the file's bare name, without folder and extension:
    // "/genomes/norn.gen" becomes "norn". A genome without a file gets an empty name.
    EggExportDialog dialog(host.GetFrame(), host.GetDocument().GetGenome(),
                           path.empty() ? wxString() : wxFileName(path).GetName());
    GetPrompt().ShowModalDialog(dialog);
}

void GenomeFileCommands::OnUpdateRevert(wxUpdateUIEvent& event)
{
    // wxWidgets asks this repeatedly while the program runs, so the item follows the session
    // without anyone having to announce a change.
    event.Enable(session.CanRevert());
}
