/*
 * Builds the mutation settings dialog and keeps params in step with its controls. Each control's
 * handler writes its value into params or the starting-point flag and then refreshes the estimate,
 * so the getters can be read as soon as the dialog ends. Which rows exist depends on the game
 * number, so members for absent rows stay null. The selection and the saved-file option are passed
 * in after construction, and both feed the rule for when "Selected genes" can be chosen.
 */
#include "ui/mutation/MutateGenomeDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "view/GenomeFileRead.h"
#include "view/dialogs/MutationDialogTexts.h"

namespace
{

// The slider and text box ids stay as they are: the dialog's rows are found by them.
constexpr int ChanceSliderId = 6001;
constexpr int ChanceTextId = 6002;
constexpr int DegreeSliderId = 6003;
constexpr int DegreeTextId = 6004;

// In device-independent pixels; each use passes it through FromDIP.
constexpr int WrapWidth = 450;

} // namespace

// A missing genome or game version counts as game 3. gameNumber is declared before sliderMax in
// the class, and that order matters because sliderMax is computed from it.
MutateGenomeDialog::MutateGenomeDialog(wxWindow* parent, const Genome* genome)
    : wxDialog(parent, wxID_ANY, "Mutate Genome", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      gameNumber(genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber() : 3),
      sliderMax(MutationSlidersFor(gameNumber).maximum)
{
    // Set before the controls are built, since the slider rows take their first positions from
    // params.
    params.chance = params.degree = MutationSlidersFor(gameNumber).start;
    // The open genome is prepared once here and reused for each estimate. Without a genome the
    // context stays null and is passed on as null.
    if (genome)
        currentContext = std::make_unique<MutationContext>(PrepareMutationContext(*genome));
    CreateParameterControls();
    // These handlers do not skip the event, so wxDialog's own handling of the two buttons does not
    // run and accepted is set before the dialog ends.
    Bind(wxEVT_BUTTON, &MutateGenomeDialog::OnMutate, this, wxID_OK);
    Bind(wxEVT_BUTTON, &MutateGenomeDialog::OnCancel, this, wxID_CANCEL);
    UpdateSeverityLabel();
    UpdateImpactEstimate();
    Fit();
    // The fitted size becomes the minimum, so the resizable border cannot shrink the dialog until
    // its controls are cut off.
    SetMinSize(GetSize());
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
}

MutateGenomeDialog::~MutateGenomeDialog() = default;

void MutateGenomeDialog::CreateParameterControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(10);
    const int inner = FromDIP(5);

    auto* parameters = new wxStaticBoxSizer(wxVERTICAL, this, "Mutation Parameters");
    AddMutationParameters(parameters);
    top->Add(parameters, 0, wxEXPAND | wxALL, border);

    // Games 1 and 2 get no engine boxes: engineBoxes stays null and the engine switches in params
    // keep their defaults.
    if (gameNumber > 2)
        AddEngineSettings(top);

    auto* genes = new wxStaticBoxSizer(wxVERTICAL, this, "Genes to Mutate");
    // wxRB_GROUP starts a new radio group that the next button joins, so choosing one clears the
    // other.
    allGenesChoice = new wxRadioButton(genes->GetStaticBox(), wxID_ANY, "All genes in genome",
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    allGenesChoice->SetValue(true);
    selectedGenesChoice =
        new wxRadioButton(genes->GetStaticBox(), wxID_ANY, wxString::FromUTF8(SelectedGenesChoiceLabel(0)));
    // Stays disabled until SetSelectedGenes reports a selection that is not empty.
    selectedGenesChoice->Disable();
    genes->Add(allGenesChoice, 0, wxALL, inner);
    genes->Add(selectedGenesChoice, 0, wxALL, inner);
    allGenesChoice->Bind(wxEVT_RADIOBUTTON, &MutateGenomeDialog::OnGenesToMutateChanged, this);
    selectedGenesChoice->Bind(wxEVT_RADIOBUTTON, &MutateGenomeDialog::OnGenesToMutateChanged, this);
    top->Add(genes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, "Starting Point");
    wxWindow* startBox = start->GetStaticBox();
    savedGenomeBox = new wxCheckBox(startBox, wxID_ANY, "Start from the saved genome");
    savedGenomeBox->SetToolTip(
        "Apply mutations to the saved genome. Applying the result discards unsaved edits.");
    savedGenomeBox->Disable();
    savedGenomeBox->Bind(wxEVT_CHECKBOX, &MutateGenomeDialog::OnStartFromSavedChanged, this);
    start->Add(savedGenomeBox, 0, wxALL, inner);
    AddHelpText(
        startBox, start,
        "Start from the saved file to generate several variants from the same genome. This option uses "
        "the whole saved genome.");
    unsavedEditsWarning =
        new wxStaticText(startBox, wxID_ANY, "WARNING: Applying these mutations will discard unsaved edits.");
    unsavedEditsWarning->SetFont(unsavedEditsWarning->GetFont().Bold());
    unsavedEditsWarning->SetForegroundColour(wxColour(200, 0, 0));
    // Hidden until the box above is ticked; OnStartFromSavedChanged shows it and resizes the
    // dialog to make room.
    unsavedEditsWarning->Hide();
    start->Add(unsavedEditsWarning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, inner);
    top->Add(start, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    auto* impact = new wxStaticBoxSizer(wxVERTICAL, this, "Estimated Impact");
    estimateText = new wxStaticText(impact->GetStaticBox(), wxID_ANY, "");
    impact->Add(estimateText, 0, wxALL, inner);
    top->Add(impact, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, border);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    auto* buttons = new wxStdDialogButtonSizer();
    auto* mutate = new wxButton(this, wxID_OK, "Mutate Genome");
    mutate->SetDefault();
    buttons->AddButton(mutate);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    // Realize puts the buttons in the platform's usual order, so it has to follow both AddButton
    // calls.
    buttons->Realize();
    buttonRow->Add(buttons);
    top->Add(buttonRow, 0, wxALL | wxALIGN_RIGHT, border);
    SetSizer(top);
}

// The sizer must be a wxStaticBoxSizer, as the cast is unchecked; its static box becomes the
// parent of the controls. Game 1 gets an explanation in place of sliders, which leaves
// severityLabel null and both slider rows unfilled.
void MutateGenomeDialog::AddMutationParameters(wxSizer* box)
{
    wxWindow* parent = static_cast<wxStaticBoxSizer*>(box)->GetStaticBox();
    const int inner = FromDIP(5);
    if (gameNumber == 1)
    {
        auto* explanation = new wxStaticText(parent, wxID_ANY, Creatures1MutationExplanation);
        explanation->Wrap(FromDIP(WrapWidth));
        box->Add(explanation, 0, wxEXPAND | wxALL, inner);
        return;
    }
    const MutationSliderSetup setup = MutationSlidersFor(gameNumber);
    const auto format = setup.percent ? SliderControlUtils::FormatType::PercentOfMax
                                      : SliderControlUtils::FormatType::Integer;
    // Turns a fraction into the nearest slider step, as the cast alone would round down. If the
    // maximum were 100, 0.126 would give 12.6 + 0.5 = 13.1 and so step 13, not 12.
    auto sliderValue = [this](float value)
    { return static_cast<int>(value * static_cast<float>(sliderMax) + 0.5f); };
    auto addRow = [&](const wxString& label, int sliderId, int textId, float value,
                      SliderControlUtils::SliderWithTextBox& row)
    {
        box->Add(SliderControlUtils::CreateSliderWithTextBox(
                     parent, label, sliderId, textId, 0, sliderMax, sliderValue(value), row, format,
                     FromDIP(wxSize(300, -1)), FromDIP(wxSize(60, -1)), 120,
                     SliderControlUtils::LabelPosition::Left),
                 0, wxEXPAND | wxALL, inner);
    };

    chanceRow.onChange = [this]
    {
        // The reverse of sliderValue: step 25 of 100 gives 0.25. Without the casts, integer
        // division would give 0 for each step below the maximum.
        params.chance = static_cast<float>(chanceRow.slider->GetValue()) / static_cast<float>(sliderMax);
        UpdateImpactEstimate();
    };
    addRow("Chance:", ChanceSliderId, ChanceTextId, params.chance, chanceRow);
    AddHelpText(parent, box, wxString::FromUTF8(ChanceHelpText(gameNumber)));
    box->Add(new wxStaticLine(parent), 0, wxEXPAND | wxTOP | wxBOTTOM, inner);

    degreeRow.onChange = [this]
    {
        params.degree = static_cast<float>(degreeRow.slider->GetValue()) / static_cast<float>(sliderMax);
        // The severity word depends on the degree alone, so the chance handler has no such call.
        UpdateSeverityLabel();
        UpdateImpactEstimate();
    };
    addRow("Degree:", DegreeSliderId, DegreeTextId, params.degree, degreeRow);
    // A placeholder text; the constructor calls UpdateSeverityLabel once the controls exist.
    severityLabel = new wxStaticText(parent, wxID_ANY, "Medium");
    severityLabel->SetFont(severityLabel->GetFont().Bold());
    box->Add(severityLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, inner);
    AddHelpText(parent, box, wxString::FromUTF8(DegreeHelpText(gameNumber)));
}

// The index of each box is fixed: OnEngineSettingChanged reads the boxes by position, and
// GetVanillaBox returns the first. A new switch needs a larger array, a wider loop and its own
// line in that handler.
void MutateGenomeDialog::AddEngineSettings(wxSizer* top)
{
    auto* engine = new wxStaticBoxSizer(wxVERTICAL, this, "Engine Settings");
    wxWindow* box = engine->GetStaticBox();
    engineBoxes[0] = AddEngineCheckBox(box, engine, "Vanilla Engine", params.vanillaEngine);
    engineBoxes[0]->SetToolTip(
        "Use the original C3/DS mutation rules. Chance and degree are rounded to byte values (0-255).");
    engineBoxes[1] = AddEngineCheckBox(box, engine, "PreventVariantMutations: keep each gene's variant",
                                       params.preventVariantMutations);
    engineBoxes[2] =
        AddEngineCheckBox(box, engine, "PreventGorf: keep lobe names and tissues, and the lobes tracts join",
                          params.preventGorf);
    engineBoxes[3] =
        AddEngineCheckBox(box, engine, "PreventCrossSpeciesAppearanceMutations: keep appearance species",
                          params.preventCrossSpeciesAppearanceMutations);
    engineBoxes[4] = AddEngineCheckBox(
        box, engine, "UseOffsetChemicalMutations: move chemicals by offsets, not small masks",
        params.useOffsetChemicalMutations);
    AddHelpText(box, engine,
                "Vanilla Engine uses the original C3/DS mutation rules and ignores the settings below it. "
                "Otherwise, match the settings to Ostrand Edition's user.cfg. Each starts at OE's default.");
    top->Add(engine, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
}

wxCheckBox* MutateGenomeDialog::AddEngineCheckBox(wxWindow* box, wxSizer* sizer, const wxString& label,
                                                  bool value)
{
    auto* check = new wxCheckBox(box, wxID_ANY, label);
    check->SetValue(value);
    check->Bind(wxEVT_CHECKBOX, &MutateGenomeDialog::OnEngineSettingChanged, this);
    sizer->Add(check, 0, wxALL, FromDIP(5));
    return check;
}

void MutateGenomeDialog::AddHelpText(wxWindow* box, wxSizer* sizer, const wxString& text)
{
    auto* help = new wxStaticText(box, wxID_ANY, text);
    help->SetFont(help->GetFont().Scaled(0.8333333f));
    // Wrap measures the text in the current font, so it has to follow the scaling; a 12-point font
    // becomes 10-point.
    help->Wrap(FromDIP(WrapWidth));
    sizer->Add(help, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(5));
}

void MutateGenomeDialog::UpdateSeverityLabel()
{
    // Null for game 1, which has no degree slider.
    if (severityLabel)
        severityLabel->SetLabel(MutationSeverityWord(params.degree));
}

void MutateGenomeDialog::UpdateImpactEstimate()
{
    // The estimate text is created after the slider rows, so a change arriving earlier would find
    // it null.
    if (!estimateText)
        return;
    // The estimate follows the chosen starting point. The saved context is null until the file has
    // been read, and stays null if that fails; the text function gets the null together with the
    // flag.
    const MutationContext* context = startFromSavedGenome ? savedContext.get() : currentContext.get();
    estimateText->SetLabel(wxString::FromUTF8(MutationEstimateText(context, params, startFromSavedGenome)));
    Layout();
}

// Disabling a chosen "Selected genes" moves the choice to all genes. With three genes selected and
// that choice made, ticking the saved-genome box passes false, so allGenes becomes true. Unticking
// it enables the choice again but does not choose it; the three genes stay in params throughout.
void MutateGenomeDialog::UpdateGeneChoices(bool selectedAllowed)
{
    selectedGenesChoice->Enable(selectedAllowed);
    if (!selectedAllowed && selectedGenesChoice->GetValue())
        allGenesChoice->SetValue(true);
    // Setting a radio button from code sends no event, so params is updated here and not by
    // OnGenesToMutateChanged.
    params.allGenes = allGenesChoice->GetValue();
}

void MutateGenomeDialog::SetSelectedGenes(const std::vector<std::uint64_t>& genes)
{
    params.selectedGenes = genes;
    // Kept apart from the button's state, so the choice can be enabled again when the saved-genome
    // box is unticked.
    hasSelection = !genes.empty();
    if (!selectedGenesChoice)
        return;
    selectedGenesChoice->SetLabel(wxString::FromUTF8(SelectedGenesChoiceLabel(genes.size())));
    UpdateGeneChoices(hasSelection && !startFromSavedGenome);
    UpdateImpactEstimate();
}

void MutateGenomeDialog::PreferSelectedGenes()
{
    // Does nothing when the choice is disabled, so it must follow SetSelectedGenes with at least
    // one gene; until then all genes stay chosen.
    if (!selectedGenesChoice || !selectedGenesChoice->IsEnabled() || !hasSelection)
        return;
    selectedGenesChoice->SetValue(true);
    params.allGenes = false;
    UpdateImpactEstimate();
}

void MutateGenomeDialog::SetSavedFileOption(bool available, const wxString& path)
{
    savedFilePath = path;
    // Drops the context of the earlier path, so the next tick of the box reads the new file.
    savedContext.reset();
    if (!savedGenomeBox)
        return;
    savedGenomeBox->Enable(available);
    if (available)
        return;
    // Unticking from code sends no event either, so the flag and the gene choice are brought back
    // in step by hand.
    savedGenomeBox->SetValue(false);
    startFromSavedGenome = false;
    UpdateGeneChoices(hasSelection);
}

void MutateGenomeDialog::OnGenesToMutateChanged(wxCommandEvent&)
{
    params.allGenes = allGenesChoice->GetValue();
    UpdateImpactEstimate();
}

void MutateGenomeDialog::OnStartFromSavedChanged(wxCommandEvent&)
{
    startFromSavedGenome = savedGenomeBox->GetValue();
    unsavedEditsWarning->Show(startFromSavedGenome);
    // Showing or hiding the warning changes the height needed, so the dialog is laid out and
    // fitted again.
    Layout();
    Fit();
    // The file is read on the first tick and its context kept for later ones. A failed read leaves
    // the context null, so the next tick tries again, while the box stays ticked and the caller
    // still sees the saved genome as the starting point.
    if (startFromSavedGenome && !savedContext && !savedFilePath.empty())
    {
        if (const GenomeFileRead saved = ReadGenomeFromFile(PathBytes(savedFilePath), std::nullopt);
            saved.genome)
            savedContext = std::make_unique<MutationContext>(PrepareMutationContext(*saved.genome));
    }
    UpdateGeneChoices(!startFromSavedGenome && hasSelection);
    UpdateImpactEstimate();
}

void MutateGenomeDialog::OnEngineSettingChanged(wxCommandEvent&)
{
    params.vanillaEngine = engineBoxes[0]->GetValue();
    // Vanilla Engine disables the other four boxes but keeps their ticks. Their values are still
    // copied below, so turning it off brings the earlier settings back.
    for (int k = 1; k < 5; ++k)
        engineBoxes[k]->Enable(!params.vanillaEngine);
    params.preventVariantMutations = engineBoxes[1]->GetValue();
    params.preventGorf = engineBoxes[2]->GetValue();
    params.preventCrossSpeciesAppearanceMutations = engineBoxes[3]->GetValue();
    params.useOffsetChemicalMutations = engineBoxes[4]->GetValue();
    UpdateImpactEstimate();
}

void MutateGenomeDialog::OnMutate(wxCommandEvent&)
{
    // Set before the dialog ends, because AskParameters checks WasAccepted as well as the modal
    // code.
    accepted = true;
    FinishDialog(*this, wxID_OK);
}

void MutateGenomeDialog::OnCancel(wxCommandEvent&)
{
    accepted = false;
    FinishDialog(*this, wxID_CANCEL);
}
