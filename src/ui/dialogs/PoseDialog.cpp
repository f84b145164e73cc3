/*
 * Edits a pose gene's number and its pose string, the string both as text and as one drop-down per
 * position. The text field is what gets checked and saved; the drop-downs are a second view of it,
 * filled from the text by UpdatePartChoicesFromString and written back by
 * UpdateStringFromPartChoices. The drop-downs do not exist until the pane is first expanded, so
 * both methods return early while parts[0] is null. The flag syncing keeps a change made by one
 * direction from starting the other.
 */
#include "ui/dialogs/PoseDialog.h"

#include <algorithm>

#include <wx/collpane.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

PoseDialog::PoseDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<PoseGene>(), "Edit %zu Pose Genes")
{
    // During the base constructor a virtual call would not reach this class's overrides, and the
    // member initialisers that run after it would reset the control pointers. The build therefore
    // starts here.
    BuildDialog();
    // Command events travel up from the child control to the dialog, so binding here by id is
    // enough.
    Bind(wxEVT_TEXT, &PoseDialog::OnPoseStringChanged, this, PoseStringId);
    Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, &PoseDialog::OnPartsPaneChanged, this, PartsPaneId);
    // The pane measured itself as empty while the dialog was frozen.
    if (pane)
    {
        // Drops the cached best size, so that the layout in Refit measures the pane afresh.
        pane->InvalidateBestSize();
        Refit();
    }
}

void PoseDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer, 2);
    const Gene* gene = GetGene();
    const Genome* genome = GetGenome();
    const int generation = GetGeneration();
    const int border = FromDIP(5);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Pose Information");
    wxWindow* boxWindow = box->GetStaticBox();
    // Without a definition the row is left out, which is why LoadFromGene tests poseNumber.control
    // before it loads.
    if (const GeneFieldDefinition* field = FindFieldDefinition("pose_number"))
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(boxWindow, wxID_ANY,
                                  EnsureTrailingColon(wxString::FromUTF8(field->displayName))),
                 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
        poseNumber = ByteChoice(
            boxWindow, PoseNumberChoiceId,
            IndexEntries(PoseStringRules::MakePoseNumberNames(genome ? genome->GetGameVersion() : nullptr)));
        GeneValueTooltips::SetFromField({poseNumber.control}, gene, "pose_number");
        AddBatchControl("pose_number", poseNumber.control);
        row->Add(poseNumber.control, 1, wxEXPAND);
        box->Add(row, 0, wxEXPAND | wxALL, border);
    }

    // The length follows the generation and sets the label, the starting text and the typing limit
    // alike. With a length of 15 the label reads "Pose string (15):" and the field starts as
    // fifteen X.
    const std::size_t length = PoseStringRules::GetLength(generation);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(
        new wxStaticText(boxWindow, wxID_ANY,
                         EnsureTrailingColon(wxString::Format("Pose string (%d)", static_cast<int>(length)))),
        0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
    // A missing definition or a control that is no wxTextCtrl leaves poseString null, and the
    // plain field below takes its place.
    if (const GeneFieldDefinition* field = FindFieldDefinition("pose_string"))
        poseString = dynamic_cast<wxTextCtrl*>(CreateControlForField(boxWindow, *field, GetGene(), nullptr));
    if (!poseString)
        poseString = new wxTextCtrl(boxWindow, wxID_ANY);
    // The text handler is bound to this id, so the field needs it whichever way it was created.
    poseString->SetId(PoseStringId);
    poseString->ChangeValue(wxString(length, 'X'));
    poseString->SetMinSize(wxSize(FromDIP(200), -1));
    poseString->SetMaxLength(static_cast<unsigned long>(length));
    // SetValidator stores its own clone, so this local object may end with the method.
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    validator.SetCharIncludes(PoseStringRules::GetTypingFilter(generation));
    poseString->SetValidator(validator);
    GeneValueTooltips::SetFromField({poseString}, gene, "pose_string");
    AddBatchControl("pose_string", poseString);
    row->Add(poseString, 1, wxEXPAND);
    box->Add(row, 0, wxEXPAND | wxALL, border);
    mainSizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));

    // pane and parts stay null from here on, so the methods that sync the drop-downs do nothing in
    // a selective batch.
    if (IsSelectiveBatch())
        return;
    pane = new wxCollapsiblePane(parent, PartsPaneId, "Show Individual Parts");
    mainSizer->Add(pane, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
}

// Fills the pane at its first expansion and must run with pane set. A non-null parts[0] counts as
// proof that all drop-downs exist, so every position has to be filled in this one run.
void PoseDialog::BuildParts()
{
    wxWindow* inside = pane->GetPane();
    const Gene* gene = GetGene();
    const int generation = GetGeneration();
    const bool grendel = PoseStringRules::HasGrendelBody(GetGenome());
    // Creates the drop-down for one position, binds it and records it in parts under that
    // position, the index both sync methods use.
    const auto makeChoice = [&](wxWindow* parent, std::size_t position, int id, int selection)
    {
        wxArrayString items;
        // At normal scaling a widest entry of 90 gives 90 + 50 = 140, so the minimum of 160 wins;
        // one of 130 gives 180.
        int widest = 0;
        for (const std::string& entry : PoseStringRules::MakePartEntries(generation, position, grendel))
        {
            items.Add(wxString::FromUTF8(entry));
            widest = std::max(widest, GetTextExtent(items.Last()).GetWidth());
        }
        wxControl* choice = ChoiceControlUtils::CreateChoiceControl(parent, id, items, selection);
        // Wide enough for its longest entry beside the drop-down button.
        choice->SetMinSize(wxSize(std::max(FromDIP(160), widest + FromDIP(50)), -1));
        GeneValueTooltips::SetFromField({choice}, gene, std::string(PoseStringRules::TooltipKeys[position]));
        // The helper returns a plain wxControl that may be a choice or a combo box, and the two
        // send different events, so both are bound.
        Bind(wxEVT_CHOICE, &PoseDialog::OnPartChoiceChanged, this, id);
        Bind(wxEVT_COMBOBOX, &PoseDialog::OnPartChoiceChanged, this, id);
        parts[position] = choice;
        return choice;
    };

    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    auto* directionRow = new wxBoxSizer(wxHORIZONTAL);
    directionRow->Add(new wxStaticText(inside, wxID_ANY, "Direction:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                      FromDIP(10));
    // The starting selections, 4 here and 0 for the body parts, last only until the sync at the
    // end of this method.
    directionRow->Add(makeChoice(inside, 0, DirectionChoiceId, 4), 1, wxEXPAND);
    paneSizer->Add(directionRow, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* partsBox = new wxStaticBoxSizer(wxVERTICAL, inside, "Body Parts");
    wxWindow* boxWindow = partsBox->GetStaticBox();
    // Two positions share a row, each as label and drop-down: 1 and 2 fill the first row, 3 and 4
    // the second. Fourteen positions take 28 cells, which is 7 rows of 4.
    auto* grid = new wxFlexGridSizer(7, 4, FromDIP(5), FromDIP(10));
    for (std::size_t position = 1; position < PoseStringRules::NamedPositions; ++position)
    {
        grid->Add(
            new wxStaticText(boxWindow, wxID_ANY,
                             wxString::FromUTF8(std::string(PoseStringRules::PositionNames[position]) + ":")),
            0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        // Position 1 gets id 2100 and position 14 gets 2113.
        wxControl* choice =
            makeChoice(boxWindow, position, FirstPartChoiceId + static_cast<int>(position) - 1, 0);
        // Replaces the minimum that makeChoice derived from the entries, so body part drop-downs
        // share one minimum width.
        choice->SetMinSize(wxSize(FromDIP(160), -1));
        grid->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
    }
    partsBox->Add(grid, 0, wxEXPAND | wxALL, FromDIP(5));
    paneSizer->Add(partsBox, 0, wxEXPAND | wxALL, FromDIP(5));
    inside->SetSizer(paneSizer);
    paneSizer->SetSizeHints(inside);
    // The text may have been edited before the drop-downs existed, so they start from the field
    // and not from the gene.
    UpdatePartChoicesFromString();
}

std::string PoseDialog::GetPoseText() const
{
    return poseString ? poseString->GetValue().ToStdString() : std::string();
}

// Shows the gene's values; without a gene the fields stay as CreateControls left them. The string
// appears as stored, because ChangeValue sends no text event and so the upper-casing in
// OnPoseStringChanged does not run. For the same reason the drop-downs are updated by an explicit
// call.
void PoseDialog::LoadFromGene()
{
    const auto* gene = static_cast<const PoseGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    RequireFieldDefinition("pose_number");
    if (poseNumber.control)
        poseNumber.Load(gene->GetPoseNumber());
    RequireFieldDefinition("pose_string");
    loadedPoseString = gene->GetPoseString();
    if (poseString)
        poseString->ChangeValue(wxString(loadedPoseString));
    UpdatePartChoicesFromString();
}

// Writes only the fields that IsFieldWritten admits, and leaves the number alone if the choice has
// no value to save. The gene must be a PoseGene, as the cast does not check it.
void PoseDialog::SaveFields(Gene* gene)
{
    auto* pose = static_cast<PoseGene*>(gene);
    if (IsFieldWritten("pose_number"))
        if (const auto value = poseNumber.Saved())
            pose->SetPoseNumber(*value);
    if (IsFieldWritten("pose_string") && poseString)
    {
        // The string in its saved form also goes back into the field and the drop-downs, so that
        // the dialog shows what the gene now holds.
        const std::string saved = PoseStringRules::MakeSavedPoseString(GetGeneration(), GetPoseText());
        poseString->ChangeValue(wxString(saved));
        UpdatePartChoicesFromString();
        pose->SetPoseString(saved);
    }
}

bool PoseDialog::CheckOwnInput()
{
    if (!poseString)
        return true;
    // The loaded string is passed beside the typed one, so the rules can tell an old character
    // from a new one.
    const std::optional<std::string> error =
        PoseStringRules::FindPoseStringError(GetGeneration(), loadedPoseString, GetPoseText());
    if (!error)
        return true;
    ShowMessageBox(this, "Invalid Pose String", wxString::FromUTF8(*error), PromptIcon::Warning);
    return false;
}

void PoseDialog::OnPoseStringChanged(wxCommandEvent& event)
{
    // A typed "x" shows as "X"; the toolkit's own upper-casing loses the caret under GTK.
    const wxString text = poseString->GetValue();
    const wxString upper = text.Upper();
    if (upper != text)
    {
        // Setting the text moves the caret, so it is put back. After "12" a typed "x" leaves the
        // caret at 3, and it is at 3 again once the field reads "12X". ChangeValue sends no event,
        // so the handler does not call itself.
        const long caret = poseString->GetInsertionPoint();
        poseString->ChangeValue(upper);
        poseString->SetInsertionPoint(caret);
    }
    if (!syncing)
        UpdatePartChoicesFromString();
    event.Skip();
}

// Runs on expanding and on collapsing. The contents are built once, but the dialog is refitted
// each time.
void PoseDialog::OnPartsPaneChanged(wxCollapsiblePaneEvent& event)
{
    if (pane && pane->IsExpanded() && !parts[0])
        BuildParts();
    Refit();
    event.Skip();
}

// Fits the dialog to its contents, growing or shrinking. The old minimum has to go first: a
// minimum height of 600 from the expanded pane would hold the dialog at 600 when the collapsed one
// needs 400. The fitted size then becomes the new minimum.
void PoseDialog::Refit()
{
    SetMinSize(wxDefaultSize);
    Layout();
    Fit();
    SetMinSize(GetSize());
}

// Serves all the drop-downs and does not look at which one changed, since the string is rebuilt
// from the whole set.
void PoseDialog::OnPartChoiceChanged(wxCommandEvent& event)
{
    if (!syncing)
        UpdateStringFromPartChoices();
    event.Skip();
}

void PoseDialog::UpdatePartChoicesFromString()
{
    if (syncing || !poseString || !parts[0])
        return;
    // Keeps a change event raised by a selection below from writing the string back while only
    // some drop-downs are set.
    syncing = true;
    const auto entries = PoseStringRules::SelectPartEntries(GetPoseText(), GetGeneration());
    for (std::size_t position = 0; position < entries.size(); ++position)
        ChoiceControlUtils::SetSelection(parts[position], entries[position]);
    syncing = false;
}

void PoseDialog::UpdateStringFromPartChoices()
{
    if (syncing || !poseString || !parts[0])
        return;
    syncing = true;
    std::array<int, PoseStringRules::NamedPositions> entries{};
    for (std::size_t position = 0; position < entries.size(); ++position)
        entries[position] = ChoiceControlUtils::GetSelection(parts[position]);
    // The current text goes in with the selections, so the new string is built from both. No text
    // event follows, so the drop-downs are not read back.
    poseString->ChangeValue(
        wxString(PoseStringRules::ApplyPartEntries(GetPoseText(), GetGeneration(), entries)));
    syncing = false;
}
