/*
 * Builds the banner of a batch dialog from the genes that its context can still find, with a bold
 * title and one line of gene positions.
 */
#include "ui/dialogs/BatchEditBanner.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "ui/dialogs/DialogContext.h"
#include "view/dialogs/GeneDialogTexts.h"

wxWindow* CreateBatchEditBanner(wxWindow* parent, const DialogContext& context)
{
    if (!context.IsBatch())
        return nullptr;
    const std::vector<Gene*> genes = context.GetBatchGenes();
    const Genome* genome = context.GetGenome();
    // Nothing is created before this test, so an early return leaves no stray child window in the
    // parent.
    if (genes.empty() || !genome)
        return nullptr;
    auto* banner = new wxPanel(parent, wxID_ANY);
    banner->SetBackgroundColour(wxColour(255, 250, 205));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title =
        new wxStaticText(banner, wxID_ANY, wxString::FromUTF8(FormatBatchBannerTitle(genes.size())));
    title->SetFont(title->GetFont().Bold());
    title->SetForegroundColour(*wxBLACK);
    sizer->Add(title, 0, wxALL, parent->FromDIP(5));
    std::vector<std::size_t> positions;
    for (const Gene* gene : genes)
    {
        // A gene that the genome does not hold has a negative index and is left out of the list,
        // though the title still counts it.
        const std::int32_t position = genome->FindGeneIndex(gene);
        if (position >= 0)
            positions.push_back(static_cast<std::size_t>(position));
    }
    auto* list =
        new wxStaticText(banner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    list->SetFont(list->GetFont().Scaled(1.0f / 1.2f));
    list->SetForegroundColour(*wxBLACK);
    // The small minimum width lets a long list end in an ellipsis instead of widening the dialog.
    list->SetMinSize(wxSize(parent->FromDIP(100), -1));
    sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, parent->FromDIP(5));
    list->SetLabel(wxString::FromUTF8(FormatBatchGeneList(positions)));
    banner->SetSizer(sizer);
    return banner;
}
