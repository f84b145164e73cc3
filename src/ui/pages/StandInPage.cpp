/*
 * Shows one line saying that the titled page is not available, and rewrites it with the current
 * gene count at each refresh.
 */
#include "ui/pages/StandInPage.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

StandInPage::StandInPage(wxWindow* parent, const wxString& title) : BasePanel(parent), title(title)
{
    text = new wxStaticText(this, wxID_ANY, wxString::Format("The %s page is not available yet.", title));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxALL, FromDIP(20));
    SetSizer(sizer);
}

void StandInPage::RefreshDisplay()
{
    ++refreshCount;
    const Genome* genome = GetGenome();
    // Without a genome the count is 0; 1 gives "1 gene", while 0 gives "0 genes".
    const std::size_t genes = genome ? genome->GetGeneCount() : 0;
    text->SetLabel(wxString::Format("The %s page is not available yet. The genome holds %zu gene%s.", title,
                                    genes, genes == 1 ? "" : "s"));
}
