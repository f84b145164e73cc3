/*
 * Cuts, copies and pastes genes for the editor page. A general paste takes the clipboard genes,
 * checks that they suit the genome and looks for copies that match genes already there. Matches
 * are handled by the duplicate setting or a question, while a paste without matches goes through
 * the dependency check first. Each route ends in an undoable command given to the page's history.
 * While a paste runs, pasteInProgress points to its genes so that nested steps work on the same
 * data, and dropLocation, when set, offers or selects the drop point as the place to insert.
 */
#include <algorithm>
#include <numeric>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "analysis/DependencyReport.h"
#include "io/GeneClipboard.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/SmartPasteDialog.h"
#include "ui/geneeditor/GeneClipboardActions.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/GenePastePlan.h"
#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneNamePrefix.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"
#include "view/geneeditor/GeneCopying.h"
#include "view/geneeditor/GeneNames.h"

namespace
{

// The window and history an undoable paste or cut needs; both null when the page has none.
std::pair<PageHost*, CommandHistory*> FindHistory(wxWindow* page)
{
    PageHost* window = ContainingPageHost(page);
    // A page outside a host window and a host without a history give the same pair of nulls, so
    // callers test only the window and may then use both pointers.
    if (!window || !window->GetDocument().history)
        return {nullptr, nullptr};
    return {window, window->GetDocument().history};
}

// The gene at the position replaced by the pasted copy, which hands over its gene and texts.
std::unique_ptr<ReplaceGeneCommand> ReplaceWithPasted(PageHost* window, std::size_t position,
                                                      GeneInsertItem& item, bool preserveCaptions)
{
    // The gene and its texts are moved out, so an item can serve only one replacement, and
    // anything still needed from it, such as its old ID, must be read before this call.
    return std::make_unique<ReplaceGeneCommand>(window->GetDocument().GetGenome(), position,
                                                std::move(item.gene),
                                                ReplacementNotes{.keepExisting = preserveCaptions,
                                                                 .caption = std::move(item.caption),
                                                                 .annotation = std::move(item.annotation),
                                                                 .ruleNotes = std::move(item.ruleNotes)});
}

bool PreservesCaptionsOnReplace(const SettingsView* settings)
{
    return settings && settings->preserveCaptionsOnReplace;
}

enum PasteChoice
{
    // Starting above wxID_HIGHEST keeps these button IDs apart from the stock ones, so wxID_CANCEL
    // cannot be mistaken for a choice.
    ReplaceChoice = wxID_HIGHEST + 1,
    InsertAtEndChoice,
    InsertAtDropChoice,
    InsertAfterSelectionChoice,
};

// The conflict and location questions: the message over one centred row of buttons, Cancel last.
int AskPasteChoice(wxWindow* parent, const wxString& title, const wxString& message,
                   const std::vector<std::pair<int, wxString>>& choices)
{
    wxDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, message), 0, wxALL, dialog.FromDIP(10));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [id, label] : choices)
    {
        auto* button = new wxButton(&dialog, id, label);
        // The ID is copied into the handler because the loop variable is gone when a button is
        // pressed; the dialog outlives its buttons and can be held by reference.
        button->Bind(wxEVT_BUTTON,
                     [&dialog, id = id](wxCommandEvent&)
                     {
                         // EndModal is valid only while the dialog runs modally. If the prompt
                         // shows it in another way, the choice is left as the return code.
                         if (dialog.IsModal())
                             dialog.EndModal(id);
                         else
                             dialog.SetReturnCode(id);
                     });
        buttons->Add(button, 0, wxALL, dialog.FromDIP(5));
    }
    // Cancel needs no handler of its own: wxDialog ends with wxID_CANCEL for this button, and the
    // switch in AskWhereToPaste then pastes nothing.
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, "Cancel"), 0, wxALL, dialog.FromDIP(5));
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, dialog.FromDIP(10));
    dialog.SetSizerAndFit(sizer);
    dialog.Centre(wxBOTH);
    return GetPrompt().ShowModalDialog(dialog);
}

} // namespace

// Unlike the two copy methods below, a cut changes the genome, so it needs the history and does
// nothing on a page without one.
void GeneEditorPanel::CutSelectedGenes()
{
    const auto [window, history] = FindHistory(this);
    if (!window || !GetGenome())
        return;
    std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (selected.empty())
        return;
    CutGenesAsked(window->GetDocument().GetGenome(), *history, std::move(selected), this);
}

void GeneEditorPanel::CopySelectedGenes()
{
    CopyGenes(GetGenome(), GetSelectedGeneIndices());
}

void GeneEditorPanel::CopySelectedGenesAsText()
{
    CopyGenesAsText(GetGenome(), GetSelectedGeneIndices());
}

void GeneEditorPanel::OnPaste(wxCommandEvent&)
{
    PasteGenes();
}

void GeneEditorPanel::ShowPasteRefusal(const std::string& title, const std::string& message)
{
    PromptMessage refusal;
    refusal.parent = this;
    refusal.caption = wxString::FromUTF8(title);
    refusal.text = wxString::FromUTF8(message);
    refusal.icon = PromptIcon::Error;
    GetPrompt().ShowMessage(refusal);
}

// Returns the genes a paste step should work on, or null when there is nothing to paste or the
// user has just been shown a refusal. The caller does not own the result: it is the shared
// clipboard data or the data of the running paste.
ClipboardGeneData* GeneEditorPanel::TakePasteableGenes()
{
    const Genome* genome = GetGenome();
    if (!genome)
        return nullptr;
    // A step inside a running paste gets the genes that paste began with, which were checked then.
    // Reading the clipboard again could bring in other genes after a dialog, and would miss genes
    // handed to PasteGenesFrom.
    if (pasteInProgress)
        return pasteInProgress;
    // What HasClipboardGenes would say, without reading a large clipboard text twice.
    ClipboardGeneData& data = GetClipboardGenes();
    // Gene text that yields no gene, or a cut already pasted: nothing to paste.
    if (data.genes.empty())
        return nullptr;
    if (const std::optional<PasteRefusal> refusal = CheckPasteCompatibility(data, *genome))
    {
        ShowPasteRefusal(refusal->title, refusal->message);
        return nullptr;
    }
    return &data;
}

// Gives the listed genes their IDs before insertion; on false the user has already been told why,
// unless there is no genome. Entries must hold a gene, because the refusal text dereferences the
// one that failed.
bool GeneEditorPanel::AssignPasteIds(std::vector<GeneInsertItem>& list)
{
    const Genome* genome = GetGenome();
    if (!genome)
        return false;
    // The result is the index of an item that could not get an ID, so an empty optional means
    // success.
    const std::optional<std::size_t> full =
        AssignPastedGeneIDs(list, *genome, RenumbersGeneIdCaptions(ContainingSettings(this)));
    if (!full)
        return true;
    const PasteRefusal refusal = NoFreeGeneIdRefusal(FormatGeneTypeLabel(*list[*full].gene, false));
    ShowPasteRefusal(refusal.title, refusal.message);
    return false;
}

// Works from the highest selected position: with genes 2 and 5 selected out of 10, the result is
// 6. Without a selection it is the gene count, which means the end.
std::size_t GeneEditorPanel::PositionAfterSelection() const
{
    const std::size_t count = GetGenome() ? GetGenome()->GetGeneCount() : 0;
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (selected.empty())
        return count;
    // The cap keeps a selection that outlasted its genes inside the genome: position 12 in a
    // genome of 10 genes gives 10, not 13.
    return std::min(count, *std::max_element(selected.begin(), selected.end()) + 1);
}

// The position is resolved against the genome as it is when the paste happens, since a dialog may
// have been open after the drop was recorded.
std::size_t GeneEditorPanel::ClampDropPosition(std::size_t position) const
{
    const Genome* genome = GetGenome();
    if (!genome)
        return 0;
    return InsertionStart(*genome, position);
}

// Returns true only if the history executed the insertion, which callers use to decide whether a
// cut may be cleared from the clipboard.
bool GeneEditorPanel::InsertPastedGenes(std::vector<GeneInsertItem>& list, std::size_t position,
                                        bool selectPasted)
{
    const auto [window, history] = FindHistory(this);
    if (!window)
        return false;
    // Counted before the list goes to the command and without empty entries, because this number
    // decides which positions are selected afterwards.
    const auto inserted = static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [](const GeneInsertItem& item) { return item.gene != nullptr; }));
    if (inserted == 0 || !history->Execute(std::make_unique<InsertGeneCommand>(
                             window->GetDocument().GetGenome(), list, position)))
        return false;
    if (selectPasted)
    {
        // The pasted genes form one run from the insertion point: three genes inserted at 5 select
        // 5, 6 and 7.
        std::vector<std::size_t> positions(inserted);
        std::iota(positions.begin(), positions.end(), position);
        SelectGenes(positions, true);
    }
    return true;
}

// The three placement methods below end here with the position already worked out. The genes come
// from the running paste, or from the clipboard when no paste is running.
void GeneEditorPanel::PasteInserting(std::size_t position)
{
    ClipboardGeneData* data = TakePasteableGenes();
    if (!data)
        return;
    const bool cut = data->isCut;
    std::vector<GeneInsertItem> list = BuildPasteList(*data);
    // Entries without a gene must go before IDs are assigned, because AssignPasteIds counts on a
    // gene in the entry it reports.
    std::erase_if(list, [](const GeneInsertItem& item) { return !item.gene; });
    if (!AssignPasteIds(list))
        return;
    // Only cut genes that really went in are cleared; copied genes stay available for another
    // paste.
    if (InsertPastedGenes(list, position, true) && cut)
        ClearGeneClipboard();
}

void GeneEditorPanel::PasteAtEnd()
{
    if (const Genome* genome = GetGenome())
        PasteInserting(genome->GetGeneCount());
}

void GeneEditorPanel::PasteAfterSelection()
{
    if (GetGenome())
        PasteInserting(PositionAfterSelection());
}

void GeneEditorPanel::PasteAtDropLocation(std::size_t position)
{
    if (GetGenome())
        PasteInserting(ClampDropPosition(position));
}

void GeneEditorPanel::PasteByNonDuplicateSetting()
{
    const SettingsView* preferences = ContainingSettings(this);
    // 0 asks for the place, 1 inserts after the selection, 2 inserts at the end, and any other
    // value pastes nothing. A page without settings asks.
    switch (preferences ? preferences->pasteNonDuplicateAction : 0)
    {
    case 0:
        ShowPasteLocationDialog();
        break;
    case 1:
        PasteAfterSelection();
        break;
    case 2:
        PasteAtEnd();
        break;
    default:
        break;
    }
}

void GeneEditorPanel::PasteGenes()
{
    if (ClipboardGeneData* data = TakePasteableGenes())
        PasteChecked(*data);
}

// Pastes genes supplied by the caller instead of the clipboard, under the same compatibility
// check. It returns silently while another paste runs, because pasteInProgress can track only one
// set of genes.
void GeneEditorPanel::PasteGenesFrom(ClipboardGeneData& data)
{
    const Genome* genome = GetGenome();
    if (!genome || pasteInProgress || data.genes.empty())
        return;
    if (const std::optional<PasteRefusal> refusal = CheckPasteCompatibility(data, *genome))
    {
        ShowPasteRefusal(refusal->title, refusal->message);
        return;
    }
    PasteChecked(data);
}

// Callers must have checked that a genome exists and that the genes suit it, since the genome is
// dereferenced here untested. The data must stay alive until this returns, because pasteInProgress
// points to it.
void GeneEditorPanel::PasteChecked(ClipboardGeneData& data)
{
    // The way of pasting chosen below reads the genes as they were read here.
    pasteInProgress = &data;
    // Holds a reference to the member itself and nulls it on every way out, exceptions included. A
    // pointer left behind would make TakePasteableGenes hand out genes of a finished paste.
    struct PasteEnd
    {
        ClipboardGeneData*& data;
        ~PasteEnd() { data = nullptr; }
    } end{pasteInProgress};
    const PasteConflicts conflicts = FindPasteConflicts(data.genes, *GetGenome());
    if (conflicts.empty())
    {
        PasteWithDependencyCheck(data);
        return;
    }
    // Copies that match genome genes go in without the dependency check.
    const SettingsView* preferences = ContainingSettings(this);
    // 2 replaces the matching genes and 1 inserts the copies as new ones, at the drop point if
    // there is one. Any other value asks, as do missing settings.
    switch (preferences ? preferences->pasteDuplicateAction : 0)
    {
    case 2:
        PasteAndReplaceMatching();
        break;
    case 1:
        if (dropLocation)
            PasteAtDropLocation(*dropLocation);
        else
            PasteByNonDuplicateSetting();
        break;
    default:
        ShowPasteConflictDialog(conflicts);
        break;
    }
}

void GeneEditorPanel::PasteWithDependencyCheck(ClipboardGeneData& data)
{
    Genome* genome = GetGenome();
    // These are borrowed pointers; the genes still belong to the clipboard data.
    std::vector<Gene*> copied;
    for (const std::unique_ptr<Gene>& gene : data.genes)
        copied.push_back(gene.get());
    const DependencyReport report = CheckPasteDependencies(copied, data.sourceGenome.get(), genome);
    // The dialog is skipped when the report has no genes to add, no messages and no affected
    // genes.
    if (report.genesToAdd.empty() && report.messages.empty() && report.affectedGenes.empty())
    {
        if (dropLocation)
            PasteAtDropLocation(*dropLocation);
        else
            PasteByNonDuplicateSetting();
        return;
    }

    SmartPasteDialog dialog(this, data, report, genome);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // Only the genes chosen in the dialog go in, and choosing none has the same effect as
    // cancelling.
    const std::vector<Gene*> chosen = dialog.GetGenesToPaste();
    if (chosen.empty())
        return;
    const bool cut = data.isCut;
    std::vector<GeneInsertItem> list = BuildChosenPasteList(data, chosen);
    if (!AssignPasteIds(list))
        return;
    // This route does not consult the paste location setting: a drop point comes first, then the
    // place after the selection, then the end of the genome.
    const std::size_t position = dropLocation ? ClampDropPosition(*dropLocation) : PositionAfterSelection();
    // The insert command shows the first pasted gene.
    if (InsertPastedGenes(list, position, false) && cut)
        ClearGeneClipboard();
}

void GeneEditorPanel::ShowPasteConflictDialog(const PasteConflicts& conflicts)
{
    const std::size_t count = conflicts.size();
    const wxString message =
        count == 1
            ? wxString("1 copied gene matches a gene in this genome. Replace the match or insert the copy "
                       "as a new gene?")
            : wxString::Format("%zu copied genes match genes in this genome. Replace the matches or "
                               "insert the copies as new genes?",
                               count);
    AskWhereToPaste("Paste Conflicts Found", message, true);
}

void GeneEditorPanel::ShowPasteLocationDialog()
{
    AskWhereToPaste("Choose Paste Location", "Where would you like to paste the genes?", false);
}

void GeneEditorPanel::AskWhereToPaste(const wxString& title, const wxString& message, bool offerReplace)
{
    std::vector<std::pair<int, wxString>> choices;
    if (offerReplace)
        choices.emplace_back(ReplaceChoice, "Replace");
    choices.emplace_back(InsertAtEndChoice, "Insert at End");
    // A drop point takes the place of the selection choice, so the two are not offered together.
    if (dropLocation)
        choices.emplace_back(InsertAtDropChoice, "Insert at Drop Location");
    else if (!GetSelectedGeneIndices().empty())
        choices.emplace_back(InsertAfterSelectionChoice, "Insert After Selection");
    // Copied before the dialog opens, so the drop choice, offered only when a position is set,
    // keeps its value even if the member changes meanwhile.
    const std::optional<std::size_t> drop = dropLocation;
    switch (AskPasteChoice(this, title, message, choices))
    {
    case ReplaceChoice:
        PasteAndReplaceMatching();
        break;
    case InsertAtEndChoice:
        PasteAtEnd();
        break;
    case InsertAtDropChoice:
        PasteAtDropLocation(*drop);
        break;
    case InsertAfterSelectionChoice:
        PasteAfterSelection();
        break;
    default:
        break;
    }
    // Must follow the chosen paste, because PasteAndReplaceMatching reads the member to place its
    // insertions. Resetting after a cancel too keeps a later paste from going to an old drop
    // point.
    dropLocation.reset();
}

void GeneEditorPanel::PasteAndReplaceMatching()
{
    const auto [window, history] = FindHistory(this);
    if (!window)
        return;
    // A non-null result also means that there is a genome, which the plan below dereferences.
    ClipboardGeneData* data = TakePasteableGenes();
    if (!data)
        return;
    const bool cut = data->isCut;
    // The plan splits the pasted genes into those that take over the position of a match and those
    // to insert as new.
    ReplaceMatchingPlan plan = PlanReplaceMatching(BuildPasteList(*data), *GetGenome());
    // No free ID for an inserted copy: the replacements do not go in either.
    if (!plan.insertions.empty() && !AssignPasteIds(plan.insertions))
        return;
    // One batch lets a single undo take back the replacements and the insertions together.
    auto batch = MakeBatchGeneCommand("Paste and Replace Matching Genes", window->GetDocument().GetGenome());
    const bool preserve = PreservesCaptionsOnReplace(window->GetSettings());
    for (auto& [position, item] : plan.replacements)
        batch->AddCommand(ReplaceWithPasted(window, position, item, preserve));
    // The insertion comes last because replacing keeps positions as they are, while inserting
    // shifts them: two genes inserted at 3 would move a match planned at 5 to 7.
    if (!plan.insertions.empty())
        batch->AddCommand(std::make_unique<InsertGeneCommand>(
            window->GetDocument().GetGenome(), plan.insertions,
            dropLocation ? ClampDropPosition(*dropLocation) : PositionAfterSelection()));
    if (!batch->IsEmpty())
        history->Execute(std::move(batch));
    if (cut)
        ClearGeneClipboard();
}

// Pairs copies with selected genes by order, the first copy with the first selected position and
// so on. Every pair is checked before a command is built, so a mismatch leaves the genome
// unchanged.
void GeneEditorPanel::PasteAndReplaceSelected()
{
    const auto [window, history] = FindHistory(this);
    if (!window)
        return;
    ClipboardGeneData* data = TakePasteableGenes();
    if (!data)
        return;
    const bool cut = data->isCut;
    std::vector<GeneInsertItem> list = BuildPasteList(*data);
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    // Pairing needs equal counts: three copied genes with two selected ones are refused.
    if (selected.size() != list.size())
    {
        const PasteRefusal refusal = ReplaceSelectedCountRefusal(list.size(), selected.size());
        ShowPasteRefusal(refusal.title, refusal.message);
        return;
    }
    const Genome* genome = GetGenome();
    for (std::size_t i = 0; i < selected.size(); ++i)
    {
        // A selected position past the end, or a list entry without a gene, stops the paste
        // without a message.
        const Gene* replaced = selected[i] < genome->GetGeneCount() ? genome->GetGene(selected[i]) : nullptr;
        if (!replaced || !list[i].gene)
            return;
        const Gene& copy = *list[i].gene;
        if (replaced->GetType() != copy.GetType() || replaced->GetSubtype() != copy.GetSubtype())
        {
            ShowPasteRefusal(
                "Cannot Paste and Replace",
                "The copied genes replace the selected genes in the order they are listed, and each "
                "copied gene must be the same kind as the gene it replaces.\n\nGene " +
                    std::to_string(selected[i]) + " is " + FormatGeneTypeLabel(*replaced, false) +
                    ", but the copied gene that would replace it is " + FormatGeneTypeLabel(copy, false) +
                    ".");
            return;
        }
    }

    auto batch = MakeBatchGeneCommand("Paste and Replace Selected Genes", window->GetDocument().GetGenome());
    const bool renumber = RenumbersGeneIdCaptions(window->GetSettings());
    const bool preserve = PreservesCaptionsOnReplace(window->GetSettings());
    for (std::size_t i = 0; i < selected.size(); ++i)
    {
        GeneInsertItem& item = list[i];
        // Read before SetId overwrites it, because the caption's prefix is renumbered from the old
        // ID to the new one.
        const std::uint8_t oldId = item.gene->GetId();
        const std::uint8_t newId = genome->GetGene(selected[i])->GetId();
        // The copy takes the ID of the gene it replaces, so no free ID is needed: a copy with ID 9
        // replacing a gene with ID 12 becomes 12.
        item.gene->SetId(newId);
        // Has to happen before ReplaceWithPasted moves the caption away.
        if (renumber && newId != oldId)
            item.caption = RenumberGeneNamePrefix(item.caption, oldId, newId);
        batch->AddCommand(ReplaceWithPasted(window, selected[i], item, preserve));
    }
    history->Execute(std::move(batch));
    if (cut)
        ClearGeneClipboard();
}
