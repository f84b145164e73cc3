/*
 * Lets the user pick a gene type and creates genes of it one at a time, each passed to a callback.
 * The type list is fixed in the constructor from the genome's version, and the selected position
 * leads back into it. CreateGene picks an ID, builds the gene, asks for a caption and writes the
 * header, and only then publishes the result in the members that the callback can read. IDs
 * already handed out are remembered for the life of the dialog.
 */
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/controls/ChoiceControlUtils.h"

#include <variant>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textdlg.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"

NewGeneDialog::NewGeneDialog(wxWindow* parent, Genome* genome, Callback callback)
    : NewGeneDialog(parent, genome, std::move(callback), AtEnd)
{
}

NewGeneDialog::NewGeneDialog(wxWindow* parent, Genome* genome, Callback callback, std::size_t insertPosition)
    : wxDialog(parent, wxID_ANY, "New Gene", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxCENTRE),
      genome(genome), callback(std::move(callback)), insertPosition(insertPosition)
{
    // Must precede CreateControls, which fills the type control from this list.
    BuildGeneTypeList();
    CreateControls();
    Bind(wxEVT_BUTTON, &NewGeneDialog::OnCreate, this, CreateId);
    Bind(wxEVT_BUTTON, &NewGeneDialog::OnCreateAndClose, this, CreateAndCloseId);
    Bind(wxEVT_BUTTON, &NewGeneDialog::OnCancel, this, wxID_CANCEL);
    Layout();
    typeChoice->SetFocus();
}

// Defined here, where Gene is a complete type, because destroying the unique_ptr member needs its
// destructor.
NewGeneDialog::~NewGeneDialog() = default;

void NewGeneDialog::BuildGeneTypeList()
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    // Without a genome or a version the list is asked for with version number 0.
    geneTypes = ListNewGeneTypes(version ? version->GetVersionNumber() : 0);
}

void NewGeneDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* typeBox = new wxStaticBoxSizer(wxVERTICAL, this, "Gene Type");
    // Labels keep the order of geneTypes, so that CreateGene can use the selected position as an
    // index.
    wxArrayString labels;
    for (const NewGeneTypeEntry& entry : geneTypes)
        labels.Add(wxString::FromUTF8(entry.label.data(), entry.label.size()));
    typeChoice = ChoiceControlUtils::CreateChoiceControl(typeBox->GetStaticBox(), TypeChoiceId, labels, 0);
    typeChoice->SetMinSize(wxSize(FromDIP(400), -1));
    typeBox->Add(typeChoice, 0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(typeBox, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, FromDIP(5));
    buttons->Add(new wxButton(this, CreateId, "Create"), 0, wxALL, FromDIP(5));
    buttons->Add(new wxButton(this, CreateAndCloseId, "Create and Close"), 0, wxALL, FromDIP(5));
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER, FromDIP(10));
    SetSizerAndFit(sizer);
}

void NewGeneDialog::ShowError(const wxString& text)
{
    ShowMessageBox(this, "Error", text, PromptIcon::Error);
}

// Each early return leaves the members as they were, so a failed or cancelled attempt uses up no
// ID. The closeAfter flag is only stored for the callback to read; nothing here closes the dialog.
void NewGeneDialog::CreateGene(bool closeAfter)
{
    if (!genome)
    {
        ShowError("No genome available for gene creation.");
        return;
    }
    const int chosen = ChoiceControlUtils::GetSelection(typeChoice);
    // No valid selection gives a null entry, which goes on as type 0, subtype 0 and the label
    // "Unknown".
    const NewGeneTypeEntry* entry = chosen >= 0 && static_cast<std::size_t>(chosen) < geneTypes.size()
                                        ? &geneTypes[static_cast<std::size_t>(chosen)]
                                        : nullptr;
    const std::uint8_t type = entry ? entry->type : 0;
    const std::uint8_t subtype = entry ? entry->subtype : 0;

    std::set<std::uint8_t> heldBack;
    // Only IDs of the same type and subtype are held back; the same number under another type is
    // no conflict.
    for (const auto& [heldType, heldSubtype, heldId] : handedOutIds)
        if (heldType == type && heldSubtype == subtype)
            heldBack.insert(heldId);
    const std::variant<std::uint8_t, std::string> choice = ChooseNewGeneId(genome, type, subtype, heldBack);
    // The variant holds either the chosen ID or the text that says why there is none.
    if (const auto* error = std::get_if<std::string>(&choice))
    {
        ShowError(wxString::FromUTF8(*error));
        return;
    }
    const std::uint8_t id = std::get<std::uint8_t>(choice);

    // The leading :: selects the factory function; without it the name would resolve to this
    // member function.
    std::unique_ptr<Gene> gene = ::CreateGene(type, subtype);
    if (!gene)
    {
        ShowError(wxString::Format("Error: Cannot create gene of type %d and subtype %d", type, subtype));
        return;
    }
    gene->SetGenome(genome);
    const GameVersion* version = genome->GetGameVersion();
    const int generation = GetVersionNumberOrLatest(version);
    PrepareNewGeneBody(*gene, version);

    const wxString label = entry ? wxString::FromUTF8(entry->label.data(), entry->label.size()) : "Unknown";
    wxTextEntryDialog prompt(
        this,
        wxString::Format("Enter a caption for new %s gene or press 'Ok' for default name '<no caption> - %s'",
                         label, label),
        "Name Gene", "<no caption>", wxOK | wxCANCEL | wxCENTRE);
    if (GetPrompt().ShowModalDialog(prompt) != wxID_OK)
        return;
    const std::string answer = prompt.GetValue().utf8_string();
    // An empty caption counts as a cancel. The local unique_ptr then destroys the gene.
    if (answer.empty())
        return;

    const SettingsView* preferences = ContainingSettings(this);
    const GeneHeaderDefaults general = preferences ? preferences->defaultGeneHeader : GeneHeaderDefaults();
    const std::map<std::string, GeneHeaderDefaults> none;
    WriteNewGeneHeader(*gene, entry, id, generation, general,
                       preferences ? preferences->geneHeadersByType : none);

    // All members are set before the callback runs, because it may read the caption and flags or
    // take the gene. A gene nobody took is destroyed when the next one replaces it.
    createdGene = std::move(gene);
    caption = FormatNewGeneCaption(id, answer, entry ? entry->label : std::string_view("Unknown"));
    closeAfterCreation = closeAfter;
    handedOutIds.emplace(type, subtype, id);
    if (callback)
        callback(createdGene.get(), this);
}

std::unique_ptr<Gene> NewGeneDialog::TakeCreatedGene()
{
    // The move leaves the member null, so a second call returns null.
    return std::move(createdGene);
}

void NewGeneDialog::OnCreate(wxCommandEvent&)
{
    CreateGene(false);
}

void NewGeneDialog::OnCreateAndClose(wxCommandEvent&)
{
    CreateGene(true);
}

void NewGeneDialog::OnCancel(wxCommandEvent&)
{
    // The dialog is modeless, so it is destroyed and not ended with a modal result. A gene not yet
    // taken goes with it.
    Destroy();
}
