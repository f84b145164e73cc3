#include <filesystem>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/numdlg.h>
#include <wx/textentry.h>

#include "analysis/GenomeValidator.h"
#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "io/GenomeNotesFiles.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DialogCacheManager.h"
#include "ui/SettingsView.h"
#include "ui/ValidationResultsDialog.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/dialogs/NotesViewerDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/mutation/GenomeMutator.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "ui/worldmap/WorldMapWindow.h"
#include "undo/CommandHistory.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/MutateGenomeCommand.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "view/GenomeCommandRules.h"

namespace
{

// The text field that has the keyboard focus anywhere in the application, if any.
wxTextEntry* FocusedTextEntry()
{
    return dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

} // namespace

void MainWindow::OnFileNew(wxCommandEvent&)
{
    if (!ConfirmDiscardChanges("Save changes to the current genome first?"))
        return;
    wxArrayString texts;
    for (const NewGenomeChoice& choice : NewGenomeChoices())
        texts.Add(choice.text);
    wxSingleChoiceDialog dialog(this, "Select the DNA version for the new genome:", "New Genome", texts);
    dialog.SetSelection(2);
    // The dialog's fixed default height cuts off the last choice: every row gets room, with a
    // row's height of space to spare.
    for (wxWindow* child : dialog.GetChildren())
    {
        if (auto* list = dynamic_cast<wxListBox*>(child))
            list->SetMinSize(
                wxSize(-1, static_cast<int>(texts.size() + 1) * (list->GetCharHeight() + FromDIP(8))));
    }
    dialog.Fit();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const int index = dialog.GetSelection();
    const NewGenomeChoice& choice =
        NewGenomeChoices()[index >= 0 && index < static_cast<int>(NewGenomeChoices().size()) ? index : 2];

    DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    commandHistory->Clear();
    document.BecomeUntitled();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    auto created = std::make_unique<Genome>();
    created->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(choice.versionNumber));
    created->SetTargetGame(choice.targetGame);
    created->AddGene(MakeNewGenomeGenusGene());
    document.InstallGenome(std::move(created), GenomeArrival::Created);
    Genome* genome = GetGenome();
    if (SettingsView* preferences = GetSettings())
    {
        useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
        useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
    }
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    if (crossoverWindow)
        crossoverWindow->SetGenome(genome);
    RecordDiskState();
    UpdateTitle();
    UpdateStatusBar();
    RebuildDialogCache();
    ApplyPanelLayout();
    SetGenomeOnPanels();
    ShowGeneEditorPage();
    if (geneEditorPage)
    {
        geneEditorPage->GoToGeneNumber(0);
        CallAfter(
            [this]
            {
                if (geneEditorPage && GetGenome() && GetGenome()->GetGeneCount() > 0)
                    geneEditorPage->OpenGeneEditor(GetGenome()->GetGene(0));
            });
    }
}

void MainWindow::SaveNameList(PanelKind kind)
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
    for (const NameList& list : lists)
    {
        if (list.kind != kind)
            continue;
        bool saved = false;
        switch (kind)
        {
        case PanelKind::Biochemistry:
            if (!biochemistryPage)
                break;
            saved = biochemistryPage->SaveChemicalNames();
            break;
        case PanelKind::Poses:
            if (!posesPage)
                break;
            saved = posesPage->SavePoseNames();
            break;
        case PanelKind::Variables:
            if (!variablesPage)
                break;
            saved = variablesPage->SaveVariableNames();
            break;
        default:
            if (!neurologyPage)
                break;
            saved = neurologyPage->SaveNeuronNames();
            break;
        }
        if (!GetPage(kind))
            ShowMessageBox(this, "Error", list.missing, PromptIcon::Error);
        else if (saved)
            ShowMessageBox(this, list.caption, list.success, PromptIcon::Information);
        return;
    }
}

void MainWindow::OnFileCreateEgg(wxCommandEvent&)
{
    if (!GetGenome())
    {
        ShowMessageBox(this, "Create Egg", "Please open a genome before creating an egg.",
                       PromptIcon::Information);
        return;
    }
    const wxString path = GetFilePath();
    EggExportDialog dialog(this, GetGenome(), path.empty() ? wxString() : wxFileName(path).GetName());
    GetPrompt().ShowModalDialog(dialog);
}

void MainWindow::OnUpdateRevert(wxUpdateUIEvent& event)
{
    event.Enable(document.CanRevert(wxFileName::FileExists(GetFilePath())));
}

// The menu shows the gene commands disabled on every other page, but GTK fires their
// accelerators regardless: none may act on a gene list the user cannot see.
bool MainWindow::IsGeneEditorCurrent() const
{
    const int selection = notebook->GetSelection();
    return geneEditorPage && selection != wxNOT_FOUND &&
           notebook->GetPage(static_cast<std::size_t>(selection)) == geneEditorPage;
}

void MainWindow::OnEditCut(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Cut();
    else if (IsGeneEditorCurrent())
        geneEditorPage->CutSelectedGenes();
}

void MainWindow::OnEditCopy(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Copy();
    else if (IsGeneEditorCurrent())
        geneEditorPage->CopySelectedGenes();
}

void MainWindow::OnEditPaste(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Paste();
    else if (IsGeneEditorCurrent())
        geneEditorPage->PasteGenes();
}

void MainWindow::OnEditPasteVariant(wxCommandEvent& event)
{
    if (!IsGeneEditorCurrent())
        return;
    switch (event.GetId())
    {
    case IdEditPasteReplace:
        geneEditorPage->PasteAndReplaceMatching();
        break;
    case IdEditPasteReplaceSelected:
        geneEditorPage->PasteAndReplaceSelected();
        break;
    case IdEditPasteAsNew:
        geneEditorPage->PasteAtEnd();
        break;
    default:
        geneEditorPage->PasteAfterSelection();
        break;
    }
}

void MainWindow::OnEditSelectAll(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->SelectAll();
    else if (IsGeneEditorCurrent())
        geneEditorPage->SelectAllGenes();
}

void MainWindow::OnEditDelete(wxCommandEvent&)
{
    if (IsGeneEditorCurrent())
        geneEditorPage->DeleteSelectedGenes();
}

void MainWindow::OnUpdateDelete(wxUpdateUIEvent& event)
{
    const std::size_t selected =
        IsGeneEditorCurrent() ? geneEditorPage->GetList()->GetSelectedItemCount() : 0;
    event.SetText(wxString::FromUTF8(DeleteGeneLabel(selected)));
    event.Enable(selected > 0);
}

void MainWindow::OnEditNewGene(wxCommandEvent&)
{
    if (IsGeneEditorCurrent())
        CreateNewGene();
}

void MainWindow::OnEditEditGene(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!IsGeneEditorCurrent() || !genome)
        return;
    const std::vector<std::size_t> selected = geneEditorPage->GetSelectedGeneIndices();
    if (!selected.empty() && selected.front() < genome->GetGeneCount())
        geneEditorPage->RequestGeneEditor(genome->GetGene(selected.front()));
}

void MainWindow::OnEditBatchEdit(wxCommandEvent& event)
{
    if (!IsGeneEditorCurrent() || !GetGenome())
        return;
    const std::vector<std::size_t> selected = geneEditorPage->GetSelectedGeneIndices();
    if (selected.size() >= 2 &&
        IsBatchEditAllowed(*GetGenome(), selected, event.GetId() == IdEditBatchEditSelective))
        geneEditorPage->BatchEditSelectedGenes(selected, event.GetId() == IdEditBatchEditSelective);
}

void MainWindow::OnUpdateBatchEdit(wxUpdateUIEvent& event)
{
    event.Enable(IsGeneEditorCurrent() && GetGenome() &&
                 IsBatchEditAllowed(*GetGenome(), geneEditorPage->GetSelectedGeneIndices(),
                                    event.GetId() == IdEditBatchEditSelective));
}

void MainWindow::OnEditFind(wxCommandEvent&)
{
    const int selection = notebook->GetSelection();
    const PanelKind kind = KindOfPageIndex(selection);
    if (kind == PanelKind::Poses || kind == PanelKind::Biochemistry)
    {
        if (auto* page = dynamic_cast<NameListPanel*>(GetPage(kind)))
            page->ToggleSearch();
        return;
    }
    if (kind == PanelKind::GeneEditor)
    {
        if (geneEditorPage)
            geneEditorPage->FocusFilterBar();
        return;
    }
    ShowGeneEditorPage();
    if (geneEditorPage)
        geneEditorPage->ToggleFilterBar();
}

void MainWindow::OnEditJumpToGene(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "Jump to Gene", "Open a genome that contains genes.", PromptIcon::Warning);
        return;
    }
    const long last = static_cast<long>(genome->GetGeneCount()) - 1;
    wxNumberEntryDialog dialog(this, wxString::Format("Enter gene number (0-%ld):", last),
                               "Jump to Gene:", "Gene Number", 0, 0, last);
    ShowGeneEditorPage();
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && geneEditorPage)
    {
        geneEditorPage->ClearFilter();
        geneEditorPage->GoToGeneNumber(static_cast<int>(dialog.GetValue()));
    }
}

void MainWindow::OnToolsSaveDefaultCaptions(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "No Genome", "Open a genome first.", PromptIcon::Information);
        return;
    }
    const std::string species = SpeciesWord(*genome);
    PromptMessage question;
    question.caption = "Save Default Captions for Species";
    question.text = wxString::Format("Save these captions and notes as the default for %s?\n\nThis replaces "
                                     "any existing default for that species.",
                                     wxString::FromUTF8(species));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    const std::string path =
        DefaultCaptionFilePath(*genome, DataDirectoryManager::Instance().GetUserDataFolder());
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!CreatePrivateFolders(folder))
    {
        ShowMessageBox(nullptr, "Error",
                       "Failed to create the folder for the default caption file:\n" +
                           wxString::FromUTF8(folder),
                       PromptIcon::Error);
        return;
    }
    if (SaveCaptionFile(genome->GetCaptionFile().GetLayout(), path, genome->GetGameVersion(),
                        genome->GetAnnotations(), &genome->GetRuleNotes()))
    {
        ShowMessageBox(nullptr, "Success",
                       "Default caption file saved successfully:\n" + wxString::FromUTF8(path),
                       PromptIcon::Information);
        UpdateStatusBar();
        return;
    }
    ShowMessageBox(nullptr, "Error", "Failed to save default caption file:\n" + wxString::FromUTF8(path),
                   PromptIcon::Error);
}

void MainWindow::OnToolsCompare(wxCommandEvent&)
{
    if (!GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Open a genome to start a comparison.",
                       PromptIcon::Information);
        return;
    }
    FileChoice choice;
    choice.parent = this;
    choice.message = "Choose genome to compare with";
    choice.folder = GenomeDialogStartFolder();
    choice.wildcard = GenomeFileWildcard();
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (!chosen.empty())
        (new ComparisonWindow(*this, chosen, false))->ShowUnlessClosed();
}

void MainWindow::OnToolsResetHeaders(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome)
        return;
    std::vector<std::size_t> positions(genome->GetGeneCount());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    BulkHeaderEditDialog dialog(this, positions, genome, true);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    ExecutePageCommand(*commandHistory,
                       std::make_unique<BulkHeaderEditOperation>(genome, positions, dialog.GetValues(), this),
                       this);
}

void MainWindow::OnToolsValidateGenome(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "No Genome", "Open a genome first.", PromptIcon::Information);
        return;
    }
    const ValidationIssueList issues = ValidateGenome(ValidationContext{genome});
    ValidationResultsDialog dialog(this, issues);
    GetPrompt().ShowModalDialog(dialog);
}

void MainWindow::OnToolsShowAllGeneDetails(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "All Gene Details", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    auto* window = new AllGeneDetailsWindow(this, genome, GetFilePath());
    // A fill cancelled in its progress dialog has already closed the window.
    if (!wxTheApp->IsScheduledForDestruction(window))
        window->Show();
}

void MainWindow::OnLiveWorldMap(wxCommandEvent&)
{
    // Every use opens a window of its own, for the game the cover page follows.
    auto* map = new WorldMapWindow(this, coverPage ? coverPage->GetSelectedGame() : 3);
    map->Show();
    map->Raise();
}

void MainWindow::OnViewAllNotes(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "View All Notes", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    (new NotesViewerDialog(this, genome, this))->Show();
}

void MainWindow::ShowCrossoverWindow(const wxString& partnerPath, bool partnerOpenFlag)
{
    Genome* genome = GetGenome();
    if (!crossoverWindow)
    {
        if (!genome || genome->GetGeneCount() == 0)
        {
            ShowMessageBox(nullptr, "No Genome Loaded", "Open a genome to run a crossover check.",
                           PromptIcon::Information);
            return;
        }
        crossoverWindow = new CrossoverWindow(this);
        crossoverWindow->SetGenome(genome);
    }
    if (!partnerPath.empty())
        crossoverWindow->SetPartnerFile(partnerPath, partnerOpenFlag);
    crossoverWindow->Show();
    crossoverWindow->Raise();
}

void MainWindow::CrossoverWindowClosed(CrossoverWindow* window)
{
    if (crossoverWindow == window)
        crossoverWindow = nullptr;
}

void MainWindow::OnViewChromosomeMap(wxCommandEvent&)
{
    ShowChromosomeMap();
}

void MainWindow::ShowChromosomeMap()
{
    Genome* genome = GetGenome();
    if (chromosomeMapDialog)
    {
        chromosomeMapDialog->RefreshIfStale();
        chromosomeMapDialog->Show();
        chromosomeMapDialog->Raise();
        chromosomeMapDialog->SetFocus();
        return;
    }
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "Chromosome Map", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    chromosomeMapDialog = new ChromosomeMapDialog(this, genome);
    chromosomeMapDialog->SetShowGeneHandler([this](std::size_t position) { ShowGeneAt(position); });
    chromosomeMapDialog->SetClosedHandler([this] { chromosomeMapDialog = nullptr; });
    chromosomeMapDialog->Show();
}

void MainWindow::CreateNewGene()
{
    if (!GetGenome())
    {
        ShowMessageBox(this, "No Genome", "Open a genome first.", PromptIcon::Warning);
        return;
    }
    std::optional<std::size_t> selected;
    if (geneEditorPage)
    {
        const std::vector<std::size_t> rows = geneEditorPage->GetSelectedGeneIndices();
        if (!rows.empty())
            selected = rows.front();
    }
    SettingsView* preferences = GetSettings();
    const int mode = preferences ? preferences->newGeneInsertionMode : 0;
    std::size_t position = NewGeneDialog::AtEnd;
    if (mode == 1 && selected)
    {
        position = *selected + 1;
    }
    else if (mode == 0 && selected)
    {
        PromptMessage question;
        question.parent = this;
        question.caption = "Insert Location";
        question.text =
            wxString::Format("Insert new gene after gene #%zu, or at the end of the genome?", *selected);
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNoCancel;
        question.yesLabel = "After Selection";
        question.noLabel = "At End";
        const PromptAnswer answer = GetPrompt().ShowMessage(question);
        if (answer == PromptAnswer::Cancel)
            return;
        if (answer == PromptAnswer::Yes)
            position = *selected + 1;
    }
    auto* dialog = new NewGeneDialog(
        this, GetGenome(),
        [this, position](Gene* gene, NewGeneDialog* from)
        {
            if (gene)
                OpenGeneEditor(gene, from, position);
        },
        position);
    dialog->Show();
}

void MainWindow::ShowGeneEditorPage()
{
    if (const auto it = pageMap.find(static_cast<int>(PanelKind::GeneEditor)); it != pageMap.end())
        notebook->SetSelection(static_cast<std::size_t>(it->second));
}

void MainWindow::ShowGeneAt(std::size_t position)
{
    if (!GetGenome() || position >= GetGenome()->GetGeneCount())
        return;
    ShowGeneEditorPage();
    if (geneEditorPage)
    {
        geneEditorPage->ClearFilter();
        geneEditorPage->GoToGeneNumber(static_cast<int>(position));
    }
}

void MainWindow::ShowGene(const Gene* gene)
{
    if (!GetGenome() || !gene)
        return;
    const int position = GetGenome()->FindGeneIndex(gene);
    if (position >= 0)
        ShowGeneAt(static_cast<std::size_t>(position));
}

void MainWindow::OnViewTargetGame(wxCommandEvent& event)
{
    SetTargetGame(event.GetId() == IdViewTargetGameFirst + 1   ? 1
                  : event.GetId() == IdViewTargetGameFirst + 2 ? 2
                                                               : 0);
}

void MainWindow::OnUpdateTargetGame(wxUpdateUIEvent& event)
{
    const Genome* genome = GetGenome();
    const bool enabled =
        genome && genome->GetGameVersion() && genome->GetGameVersion()->GetVersionNumber() == 3;
    event.Enable(enabled);
    event.Check(enabled &&
                static_cast<int>(genome->GetTargetGame()) == event.GetId() - IdViewTargetGameFirst);
}

void MainWindow::SetTargetGame(int target)
{
    Genome* genome = GetGenome();
    if (!genome || static_cast<int>(genome->GetTargetGame()) == target)
        return;
    genome->SetTargetGame(static_cast<TargetGame>(target));
    GeneticErrorList errors = genome->GetGeneticErrors();
    genome->AnalyseSavedGenome(errors);
    genome->SetGeneticErrors(std::move(errors));
    geneDialogManager->RefreshAllContexts();
    if (refreshSuspendDepth > 0)
    {
        refreshPending = true;
        return;
    }
    RefreshAfterGenomeChange();
    UpdateStatusBar();
    if (geneEditorPage && IsGeneListStale(*geneEditorPage))
        geneEditorPage->RebuildGeneList(false);
}

void MainWindow::OpenGeneEditor(Gene* gene)
{
    if (gene && geneEditorPage)
        geneEditorPage->RequestGeneEditor(gene);
}

void MainWindow::OpenGeneEditor(Gene* gene, NewGeneDialog* dialog, std::size_t insertPosition)
{
    Genome* genome = GetGenome();
    if (!gene || !dialog || !genome)
        return;
    if (HasGeneDialog(gene))
    {
        std::unique_ptr<Gene> created = dialog->TakeCreatedGene();
        const Gene* newGene = created.get();
        const std::size_t position =
            insertPosition == NewGeneDialog::AtEnd ? DialogContext::NoPosition : insertPosition;
        BaseGeneDialog* editor = OpenNewGeneDialog(this, created, genome, position, dialog->GetCaption());
        if (!editor)
        {
            ShowMessageBox(this, "Error", "Cannot create editor for this gene type", PromptIcon::Error);
            return;
        }
        if (dynamic_cast<BrainComponentDialog*>(editor) && newGene->GetType() == 0)
        {
            if (newGene->GetSubtype() == 0)
                brainDialogManager->RegisterLobeDialog(newGene, editor, true);
            else if (newGene->GetSubtype() == 2)
                brainDialogManager->RegisterTractDialog(newGene, editor, true);
        }
        editor->Show();
        if (dialog->GetCloseAfterCreation())
            dialog->Destroy();
        return;
    }
    // Without an editor for its type the gene goes straight in, as one undo step.
    std::vector<GeneInsertItem> items(1);
    items.front().gene = dialog->TakeCreatedGene();
    items.front().caption = dialog->GetCaption();
    if (!items.front().gene)
        return;
    const std::size_t position = InsertionStart(*genome, insertPosition);
    if (!ExecutePageCommand(*commandHistory, std::make_unique<InsertGeneCommand>(this, items, position),
                            geneEditorPage))
        return;
    if (position < genome->GetGeneCount() && geneEditorPage)
        geneEditorPage->OpenGeneEditor(genome->GetGene(position));
    if (dialog->GetCloseAfterCreation())
        dialog->Destroy();
}

wxString MainWindow::GetGeneDisplayName(const Gene* gene) const
{
    return gene && geneEditorPage ? geneEditorPage->GetGeneDisplayName(gene) : wxString("Unknown gene");
}

void MainWindow::FilterGeneList(const wxString& query)
{
    ShowGeneEditorPage();
    if (geneEditorPage)
        geneEditorPage->SetFilterQuery(query);
}

void MainWindow::InvalidateNameCaches()
{
    if (dialogCacheManager)
        dialogCacheManager->InvalidateNameCaches();
}

void MainWindow::RebuildDialogCaches()
{
    if (dialogCacheManager && GetGenome())
        dialogCacheManager->RebuildGenomeCaches();
}

void MainWindow::RefreshGeneListNames()
{
    // The cached row texts hold the old names, and the columns fit them.
    if (geneEditorPage && GetGenome())
        geneEditorPage->ForceRebuildGeneList();
}

void MainWindow::OnToolsMutate(wxCommandEvent&)
{
    MutateGenome(false);
}

void MainWindow::MutateGenome(bool preferSelectedGenes)
{
    if (!GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Please open a genome first", PromptIcon::Information);
        return;
    }
    const bool offerSavedGenome = document.OffersSavedGenome(wxFileName::FileExists(GetFilePath()));
    const std::vector<std::size_t> selected =
        geneEditorPage ? geneEditorPage->GetSelectedGeneIndices() : std::vector<std::size_t>();
    GenomeMutator& mutator = GetGenomeMutator();
    MutationChoice choice;
    if (!mutator.AskParameters(this, *GetGenome(), selected, preferSelectedGenes && !selected.empty(),
                               offerSavedGenome, GetFilePath(), choice))
        return;

    std::unique_ptr<Genome> savedGenome;
    if (offerSavedGenome && choice.startFromSavedGenome)
    {
        savedGenome = std::make_unique<Genome>();
        wxString error;
        if (!ReadSavedGenome(*savedGenome, error))
        {
            ShowMessageBox(nullptr, "Error", "Failed to reload genome from disk:\n" + error,
                           PromptIcon::Error);
            return;
        }
        LoadCaptionsInto(*savedGenome);
    }
    const Genome& source = savedGenome ? *savedGenome : *GetGenome();
    const MutationContext context = PrepareMutationContext(source);
    if (!context.error.empty())
    {
        ShowMessageBox(this, "Mutate Genome",
                       "Brannock could not prepare the genome for mutation.\n\n" +
                           wxString::FromUTF8(context.error),
                       PromptIcon::Error);
        return;
    }
    const std::size_t selectedGeneCount = context.CountSelectedGenes(choice.parameters);
    while (true)
    {
        Genome mutated;
        const MutationResult run = mutator.Run(context, choice.parameters, mutated);
        if (!run.error.empty())
        {
            ShowMessageBox(this, "Mutate Genome", wxString::FromUTF8(run.error), PromptIcon::Error);
            return;
        }
        const GenomeMutator::PreviewChoice answer = mutator.Preview(this, run, selectedGeneCount);
        if (answer == GenomeMutator::PreviewChoice::TryAgain)
            continue;
        if (answer == GenomeMutator::PreviewChoice::Accept)
            ApplyMutation(source, mutated, run.totalMutations);
        return;
    }
}

bool MainWindow::ReadSavedGenome(Genome& saved, wxString& error) const
{
    GenomeReader reader;
    if (IsMultiGenomeContainer(ContainerPath()))
    {
        ByteVector bytes;
        if (!ReadContainerGenomeBytes(bytes))
        {
            error = "Could not read the genome from " + wxFileName(ContainerPath()).GetFullName() + ".";
            return false;
        }
        if (reader.LoadFromBytes(std::move(bytes), saved))
            return true;
    }
    else if (LoadGenomeFile(reader, document.GetFilePath(), saved))
    {
        return true;
    }
    error = FromEightBitText(reader.GetError());
    return false;
}

void MainWindow::LoadCaptionsInto(Genome& target) const
{
    if (HasEndingIgnoringCase(ContainerPath(), ".agents") &&
        LoadCaptionDataFromContainer(document.GetContainerPath(), document.GetContainerGenomeName(), target))
        return;
    LoadGenomeNotesFile(target,
                        GetEggParentCaptionPath(document.GetFilePath(), document.GetContainerGenomeName()));
}

void MainWindow::ApplyMutation(const Genome& source, const Genome& mutated, int totalMutations)
{
    Genome* genome = GetGenome();
    geneDialogManager->CloseAll();
    brainDialogManager->CloseAll();
    GenomeState before;
    GenomeState after;
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        before.genes.push_back(genome->GetGene(position)->Clone());
    for (std::size_t position = 0; position < mutated.GetGeneCount(); ++position)
        after.genes.push_back(mutated.GetGene(position)->Clone());
    before.captions = genome->GetAnnotations();
    before.ruleNotes = genome->GetRuleNotes();
    after.captions = source.GetAnnotations();
    after.ruleNotes = source.GetRuleNotes();
    before.geneticErrors = genome->GetGeneticErrors();
    after.geneticErrors = mutated.GetGeneticErrors();
    commandHistory->Execute(
        std::make_unique<MutateGenomeCommand>(this, std::move(before), std::move(after), totalMutations));
    document.MarkModified();
    UpdateTitle();
}
