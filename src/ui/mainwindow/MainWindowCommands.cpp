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
#include "model/genes/GenusGene.h"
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
#include "ui/mainwindow/GenomePages.h"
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

namespace
{

// The text field that has the keyboard focus anywhere in the application, if any.
wxTextEntry* FocusedTextEntry()
{
    return dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

} // namespace

const std::vector<NewGenomeChoice>& NewGenomeChoices()
{
    static const std::vector<NewGenomeChoice> choices = {
        {"Creatures 1", 1, TargetGame::Creatures3DockingStation},
        {"Creatures 2 (DNA2)", 2, TargetGame::Creatures3DockingStation},
        {"Creatures 3 / Docking Station (DNA3)", 3, TargetGame::Creatures3DockingStation},
        {"Creatures Village / Playground (DNA3)", 3, TargetGame::CreaturesVillagePlayground},
        {"Creatures Adventures (DNA3)", 3, TargetGame::CreaturesAdventures},
    };
    return choices;
}

std::unique_ptr<Gene> MakeNewGenomeGenusGene()
{
    auto genus = std::make_unique<GenusGene>();
    genus->SetType(2);
    genus->SetSubtype(1);
    genus->SetId(1);
    genus->SetGeneration(0);
    genus->SetSwitchOn(0);
    genus->SetFlags(0);
    genus->SetMutabilityDegree(0);
    genus->SetVariant(0);
    return genus;
}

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

    session.DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    session.History()->Clear();
    session.Document().BecomeUntitled();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    auto created = std::make_unique<Genome>();
    created->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(choice.versionNumber));
    created->SetTargetGame(choice.targetGame);
    created->AddGene(MakeNewGenomeGenusGene());
    session.Document().InstallGenome(std::move(created), GenomeArrival::Created);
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
    session.RecordDiskState();
    UpdateTitle();
    UpdateStatusBar();
    RebuildDialogCache();
    ApplyPanelLayout();
    SetGenomeOnPanels();
    ShowGeneEditorPage();
    if (pages->GeneEditor())
    {
        pages->GeneEditor()->GoToGeneNumber(0);
        CallAfter(
            [this]
            {
                if (pages->GeneEditor() && GetGenome() && GetGenome()->GetGeneCount() > 0)
                    pages->GeneEditor()->OpenGeneEditor(GetGenome()->GetGene(0));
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
            if (!pages->Biochemistry())
                break;
            saved = pages->Biochemistry()->SaveChemicalNames();
            break;
        case PanelKind::Poses:
            if (!pages->Poses())
                break;
            saved = pages->Poses()->SavePoseNames();
            break;
        case PanelKind::Variables:
            if (!pages->Variables())
                break;
            saved = pages->Variables()->SaveVariableNames();
            break;
        default:
            if (!pages->Neurology())
                break;
            saved = pages->Neurology()->SaveNeuronNames();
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
    event.Enable(session.Document().CanRevert(wxFileName::FileExists(GetFilePath())));
}

// The menu shows the gene commands disabled on every other page, but GTK fires their
// accelerators regardless: none may act on a gene list the user cannot see.
bool MainWindow::IsGeneEditorCurrent() const
{
    const int selection = notebook->GetSelection();
    return pages->GeneEditor() && selection != wxNOT_FOUND &&
           notebook->GetPage(static_cast<std::size_t>(selection)) == pages->GeneEditor();
}

void MainWindow::OnEditCut(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Cut();
    else if (IsGeneEditorCurrent())
        pages->GeneEditor()->CutSelectedGenes();
}

void MainWindow::OnEditCopy(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Copy();
    else if (IsGeneEditorCurrent())
        pages->GeneEditor()->CopySelectedGenes();
}

void MainWindow::OnEditPaste(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Paste();
    else if (IsGeneEditorCurrent())
        pages->GeneEditor()->PasteGenes();
}

void MainWindow::OnEditPasteVariant(wxCommandEvent& event)
{
    if (!IsGeneEditorCurrent())
        return;
    switch (event.GetId())
    {
    case IdEditPasteReplace:
        pages->GeneEditor()->PasteAndReplaceMatching();
        break;
    case IdEditPasteReplaceSelected:
        pages->GeneEditor()->PasteAndReplaceSelected();
        break;
    case IdEditPasteAsNew:
        pages->GeneEditor()->PasteAtEnd();
        break;
    default:
        pages->GeneEditor()->PasteAfterSelection();
        break;
    }
}

void MainWindow::OnEditSelectAll(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->SelectAll();
    else if (IsGeneEditorCurrent())
        pages->GeneEditor()->SelectAllGenes();
}

void MainWindow::OnEditDelete(wxCommandEvent&)
{
    if (IsGeneEditorCurrent())
        pages->GeneEditor()->DeleteSelectedGenes();
}

void MainWindow::OnUpdateDelete(wxUpdateUIEvent& event)
{
    const std::size_t selected =
        IsGeneEditorCurrent() ? pages->GeneEditor()->GetList()->GetSelectedItemCount() : 0;
    event.SetText(DeleteGeneLabel(selected));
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
    const std::vector<std::size_t> selected = pages->GeneEditor()->GetSelectedGeneIndices();
    if (!selected.empty() && selected.front() < genome->GetGeneCount())
        pages->GeneEditor()->RequestGeneEditor(genome->GetGene(selected.front()));
}

void MainWindow::OnEditBatchEdit(wxCommandEvent& event)
{
    if (!IsGeneEditorCurrent() || !GetGenome())
        return;
    const std::vector<std::size_t> selected = pages->GeneEditor()->GetSelectedGeneIndices();
    if (selected.size() >= 2 &&
        IsBatchEditAllowed(*GetGenome(), selected, event.GetId() == IdEditBatchEditSelective))
        pages->GeneEditor()->BatchEditSelectedGenes(selected, event.GetId() == IdEditBatchEditSelective);
}

void MainWindow::OnUpdateBatchEdit(wxUpdateUIEvent& event)
{
    event.Enable(IsGeneEditorCurrent() && GetGenome() &&
                 IsBatchEditAllowed(*GetGenome(), pages->GeneEditor()->GetSelectedGeneIndices(),
                                    event.GetId() == IdEditBatchEditSelective));
}

void MainWindow::OnEditFind(wxCommandEvent&)
{
    const int selection = notebook->GetSelection();
    const PanelKind kind = pages->KindOfPageIndex(selection);
    if (kind == PanelKind::Poses || kind == PanelKind::Biochemistry)
    {
        if (auto* page = dynamic_cast<NameListPanel*>(GetPage(kind)))
            page->ToggleSearch();
        return;
    }
    if (kind == PanelKind::GeneEditor)
    {
        if (pages->GeneEditor())
            pages->GeneEditor()->FocusFilterBar();
        return;
    }
    ShowGeneEditorPage();
    if (pages->GeneEditor())
        pages->GeneEditor()->ToggleFilterBar();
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
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && pages->GeneEditor())
    {
        pages->GeneEditor()->ClearFilter();
        pages->GeneEditor()->GoToGeneNumber(static_cast<int>(dialog.GetValue()));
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
    ExecutePageCommand(*session.History(),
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
    auto* map = new WorldMapWindow(this, pages->Cover() ? pages->Cover()->GetSelectedGame() : 3);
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
    if (pages->GeneEditor())
    {
        const std::vector<std::size_t> rows = pages->GeneEditor()->GetSelectedGeneIndices();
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
    pages->ShowPage(PanelKind::GeneEditor);
}

void MainWindow::ShowGeneAt(std::size_t position)
{
    if (!GetGenome() || position >= GetGenome()->GetGeneCount())
        return;
    ShowGeneEditorPage();
    if (pages->GeneEditor())
    {
        pages->GeneEditor()->ClearFilter();
        pages->GeneEditor()->GoToGeneNumber(static_cast<int>(position));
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
    if (pages->GeneEditor() && IsGeneListStale(*pages->GeneEditor()))
        pages->GeneEditor()->RebuildGeneList(false);
}

void MainWindow::OpenGeneEditor(Gene* gene)
{
    if (gene && pages->GeneEditor())
        pages->GeneEditor()->RequestGeneEditor(gene);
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
    if (!ExecutePageCommand(*session.History(), std::make_unique<InsertGeneCommand>(this, items, position),
                            pages->GeneEditor()))
        return;
    if (position < genome->GetGeneCount() && pages->GeneEditor())
        pages->GeneEditor()->OpenGeneEditor(genome->GetGene(position));
    if (dialog->GetCloseAfterCreation())
        dialog->Destroy();
}

wxString MainWindow::GetGeneDisplayName(const Gene* gene) const
{
    return gene && pages->GeneEditor() ? pages->GeneEditor()->GetGeneDisplayName(gene)
                                       : wxString("Unknown gene");
}

void MainWindow::FilterGeneList(const wxString& query)
{
    ShowGeneEditorPage();
    if (pages->GeneEditor())
        pages->GeneEditor()->SetFilterQuery(query);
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
    if (pages->GeneEditor() && GetGenome())
        pages->GeneEditor()->ForceRebuildGeneList();
}

wxString DeleteGeneLabel(std::size_t selectedGenes)
{
    return selectedGenes < 2 ? wxString("&Delete Gene")
                             : wxString::Format("&Delete %zu Genes", selectedGenes);
}

bool IsBatchEditAllowed(const Genome& genome, const std::vector<std::size_t>& positions,
                        bool selectedFieldsOnly)
{
    if (positions.size() < 2 || positions.front() >= genome.GetGeneCount())
        return false;
    const Gene* first = genome.GetGene(positions.front());
    for (std::size_t position : positions)
    {
        if (position >= genome.GetGeneCount())
            return false;
        const Gene* gene = genome.GetGene(position);
        if (gene->GetType() != first->GetType() || gene->GetSubtype() != first->GetSubtype())
            return false;
    }
    if (!selectedFieldsOnly)
        return true;
    const bool genus = first->HasTypeOf(GetGeneTypeInfo<GenusGene>());
    const bool halfLives = first->HasTypeOf(GetGeneTypeInfo<HalfLivesGene>());
    return !genus && !halfLives;
}

std::string SpeciesWord(const Genome& genome)
{
    for (Gene* gene : genome.GetGenesOfClass<GenusGene>())
    {
        const auto* genus = dynamic_cast<const GenusGene*>(gene);
        if (!genus)
            continue;
        switch (genus->GetGenus())
        {
        case 0:
            return "Norn";
        case 1:
            return "Grendel";
        case 2:
            return "Ettin";
        case 3:
            return "Geat";
        default:
            return "Species" + std::to_string(genus->GetGenus());
        }
    }
    return "Unknown";
}

std::string DefaultCaptionFilePath(const Genome& genome, const std::string& userDataFolder)
{
    const int number = genome.GetGameVersion() ? genome.GetGameVersion()->GetVersionNumber() : 3;
    const char* folder = number == 1 ? "C1" : number == 2 ? "C2" : "C3";
    std::string word = SpeciesWord(genome);
    for (char& character : word)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return (std::filesystem::path(userDataFolder) / "data" / folder / ("default_" + word + ".gno")).string();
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
    const bool offerSavedGenome = session.Document().OffersSavedGenome(wxFileName::FileExists(GetFilePath()));
    const std::vector<std::size_t> selected =
        pages->GeneEditor() ? pages->GeneEditor()->GetSelectedGeneIndices() : std::vector<std::size_t>();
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
        if (!session.ReadContainerGenomeBytes(bytes))
        {
            error = "Could not read the genome from " + wxFileName(ContainerPath()).GetFullName() + ".";
            return false;
        }
        if (reader.LoadFromBytes(std::move(bytes), saved))
            return true;
    }
    else if (LoadGenomeFile(reader, session.Document().GetFilePath(), saved))
    {
        return true;
    }
    error = FromEightBitText(reader.GetError());
    return false;
}

void MainWindow::LoadCaptionsInto(Genome& target) const
{
    if (HasEndingIgnoringCase(ContainerPath(), ".agents") &&
        LoadCaptionDataFromContainer(session.Document().GetContainerPath(),
                                     session.Document().GetContainerGenomeName(), target))
        return;
    LoadGenomeNotesFile(target, GetEggParentCaptionPath(session.Document().GetFilePath(),
                                                        session.Document().GetContainerGenomeName()));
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
    session.History()->Execute(
        std::make_unique<MutateGenomeCommand>(this, std::move(before), std::move(after), totalMutations));
    session.Document().MarkModified();
    UpdateTitle();
}
