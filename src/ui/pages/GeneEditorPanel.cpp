#include "ui/pages/GeneEditorPanel.h"

#include <algorithm>

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "ui/MainWindow.h"
#include "ui/Prompt.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"

// One row per gene, texts made when a row is painted.
class GeneListView final : public wxListView
{
public:
    GeneListView(GeneEditorPanel* page)
        : wxListView(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL), page(page)
    {
        AppendColumn("#", wxLIST_FORMAT_RIGHT, FromDIP(60));
        AppendColumn("Gene", wxLIST_FORMAT_LEFT, FromDIP(320));
        AppendColumn("Summary", wxLIST_FORMAT_LEFT, FromDIP(600));
    }

    wxString OnGetItemText(long row, long column) const override
    {
        const Genome* genome = page->GetGenome();
        if (!genome || row < 0 || static_cast<std::size_t>(row) >= genome->GetGeneCount())
            return {};
        const Gene* gene = genome->GetGene(static_cast<std::size_t>(row));
        switch (column)
        {
        case 0:
            return wxString::Format("%ld", row);
        case 1:
            return page->GetGeneDisplayName(gene);
        default:
            return wxString::FromUTF8(gene->GetSummary());
        }
    }

private:
    GeneEditorPanel* page;
};

GeneEditorPanel::GeneEditorPanel(wxWindow* parent) : BasePanel(parent)
{
    list = new GeneListView(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnEditButton, this, EditButtonId);
}

void GeneEditorPanel::RefreshDisplay()
{
    RebuildGeneList(true);
}

wxString GeneEditorPanel::GetGeneDisplayName(const Gene* gene) const
{
    if (!gene)
        return "Unknown gene";
    const Genome* genome = GetGenome();
    if (genome)
    {
        const std::string caption =
            genome->GetGeneCaption(gene->GetType(), gene->GetSubtype(), gene->GetId());
        if (!caption.empty())
            return wxString::FromUTF8(caption);
    }
    const int position = genome ? genome->FindGeneIndex(gene) : -1;
    return wxString::Format("%04d %s", position < 0 ? 0 : position, wxString::FromUTF8(gene->GetTypeName()));
}

std::vector<std::size_t> GeneEditorPanel::GetSelectedGeneIndices() const
{
    std::vector<std::size_t> positions;
    for (long row = list->GetFirstSelected(); row != -1; row = list->GetNextSelected(row))
        positions.push_back(static_cast<std::size_t>(row));
    return positions;
}

void GeneEditorPanel::GoToGeneNumber(int position)
{
    const Genome* genome = GetGenome();
    if (!genome || position < 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount())
    {
        PromptMessage message;
        message.caption = "Invalid Gene Number";
        message.text = "There is no gene with that number.";
        message.icon = PromptIcon::Warning;
        GetPrompt().ShowMessage(message);
        return;
    }
    SelectGeneAtIndex(static_cast<std::size_t>(position));
}

void GeneEditorPanel::OpenGeneEditor(Gene*) {}

void GeneEditorPanel::DeleteSelectedGenes()
{
    auto* window = dynamic_cast<MainWindow*>(wxGetTopLevelParent(this));
    if (!window || !GetGenome())
        return;
    std::vector<std::size_t> selected = GetSelectedGeneIndices();
    // From the back, so that every position still names its gene.
    std::sort(selected.rbegin(), selected.rend());
    RefreshSuspension suspension(window);
    for (std::size_t position : selected)
        window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window, position, false));
}

void GeneEditorPanel::SelectAllGenes()
{
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->Select(row, true);
    if (list->GetItemCount() > 0)
    {
        list->Focus(0);
        list->EnsureVisible(0);
    }
}

void GeneEditorPanel::RebuildGeneList(bool)
{
    const Genome* genome = GetGenome();
    ++rebuildCount;
    rebuildNeeded = false;
    builtInstance = genome ? genome->GetInstanceNumber() : 0;
    builtChangeCounter = genome ? genome->GetChangeCounter() : 0;
    list->SetItemCount(genome ? static_cast<long>(genome->GetGeneCount()) : 0);
    list->Refresh();
}

void GeneEditorPanel::ForceRebuildGeneList()
{
    RebuildGeneList(true);
}

void GeneEditorPanel::SelectGeneAtIndex(std::size_t position)
{
    SelectGenes({position}, true);
}

void GeneEditorPanel::SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView)
{
    for (long row = list->GetFirstSelected(); row != -1; row = list->GetNextSelected(row))
        list->Select(row, false);
    for (std::size_t position : positions)
    {
        if (static_cast<long>(position) < list->GetItemCount())
            list->Select(static_cast<long>(position), true);
    }
    if (!positions.empty() && static_cast<long>(positions.front()) < list->GetItemCount())
    {
        list->Focus(static_cast<long>(positions.front()));
        if (scrollIntoView)
            list->EnsureVisible(static_cast<long>(positions.front()));
    }
}

std::int64_t GeneEditorPanel::GetTopRow() const
{
    return list->GetTopItem();
}

std::int64_t GeneEditorPanel::GetRowsPerPage() const
{
    return list->GetCountPerPage();
}

std::int64_t GeneEditorPanel::GetRowCount() const
{
    return list->GetItemCount();
}

void GeneEditorPanel::EnsureRowVisible(std::int64_t row)
{
    if (row >= 0 && row < list->GetItemCount())
        list->EnsureVisible(static_cast<long>(row));
}

void GeneEditorPanel::OnEditButton(wxCommandEvent&)
{
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    Genome* genome = GetGenome();
    if (genome && !selected.empty() && selected.front() < genome->GetGeneCount())
        OpenGeneEditor(genome->GetGene(selected.front()));
}
