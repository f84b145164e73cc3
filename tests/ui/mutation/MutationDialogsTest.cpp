/*
 * Drives the mutation dialogs without showing them modally: the tests build a dialog, send its
 * controls synthetic events and read back labels, parameters and return codes. The helpers set a
 * control's state first and then send the event, because the dialog's handlers read that state.
 * The first group covers how game version, gene selection and saved file shape the parameters and
 * the estimate. The second covers the preview that reports a finished run and asks what to do with
 * it.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "io/GenomeFile.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/MutationRun.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"
#include "ui/mutation/MutateGenomeDialog.h"
#include "ui/mutation/MutationPreviewDialog.h"

namespace
{

// Builds a genome of identical genes. With mutableGenes false the flags of each gene are cleared,
// which takes it out of the count of genes that can mutate. Index k names the gene just added,
// since the genome starts empty.
std::unique_ptr<Genome> GenomeOf(const GameVersion* version, std::size_t genes, bool mutableGenes = true)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    for (std::size_t k = 0; k < genes; ++k)
    {
        genome->AddGene(CreateGene(1, 0));
        if (!mutableGenes)
            genome->GetGene(k)->SetFlags(0);
    }
    return genome;
}

// Delivers the event synchronously, so its effects can be checked on the next line. The id and
// event object let handlers bound on the dialog recognise the control, as command events travel up
// to the parent.
void Click(wxWindow* control, wxEventType type)
{
    wxCommandEvent click(type, control->GetId());
    click.SetEventObject(control);
    // Handlers that ask the event whether the box is checked read this integer, so it has to match
    // the box.
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        click.SetInt(box->GetValue() ? 1 : 0);
    control->ProcessWindowEvent(click);
}

// wxCheckBox::SetValue sends no event of its own, hence the explicit one. It must come second,
// because Click copies the box's current value into the event.
void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    Click(box, wxEVT_CHECKBOX);
}

// As with a check box, setting the value in code sends no event; it does clear the other buttons
// of the group.
void Choose(wxRadioButton* choice)
{
    choice->SetValue(true);
    Click(choice, wxEVT_RADIOBUTTON);
}

// The id must belong to a control of the dialog: FindWindow returns null otherwise, and Click
// dereferences what it gets.
void Press(wxDialog& dialog, int id)
{
    Click(dialog.FindWindow(id), wxEVT_BUTTON);
}

wxString LabelOf(const wxWindow* control)
{
    return control->GetLabel();
}

} // namespace

// Without sliders there is nothing to set, yet the parameters still hold usable values and the
// estimate is still worked out from the three genes.
TEST(MutateGenomeDialog, creatures_1_shows_only_the_explanation_and_keeps_both_values_at_one_half)
{
    const auto genome = GenomeOf(C1(), 3);
    MutateGenomeDialog dialog(nullptr, genome.get());
    EXPECT_EQ(dialog.GetTitle(), "Mutate Genome");
    EXPECT_EQ(dialog.GetSeverityLabel(), nullptr);
    EXPECT_EQ(dialog.GetChanceRow().slider, nullptr);
    EXPECT_EQ(dialog.GetVanillaBox(), nullptr);
    EXPECT_EQ(dialog.GetParameters().chance, 0.5f);
    EXPECT_EQ(dialog.GetParameters().degree, 0.5f);
    EXPECT_TRUE(LabelOf(dialog.GetEstimateText()).StartsWith("Across 3 mutable genes, expect about "));
}

TEST(MutateGenomeDialog, sliders_start_in_the_middle_of_each_generations_range)
{
    const auto two = GenomeOf(C2(), 2);
    MutateGenomeDialog c2(nullptr, two.get());
    EXPECT_EQ(c2.GetChanceRow().slider->GetMax(), 255);
    // The middle is rounded down: 255 / 2 gives 127.
    EXPECT_EQ(c2.GetChanceRow().slider->GetValue(), 127);
    EXPECT_EQ(c2.GetDegreeRow().textBox->GetValue(), "127");
    EXPECT_EQ(LabelOf(c2.GetSeverityLabel()), "Medium");
    EXPECT_EQ(c2.GetVanillaBox(), nullptr);

    const auto three = GenomeOf(C3(), 2);
    MutateGenomeDialog c3(nullptr, three.get());
    EXPECT_EQ(c3.GetChanceRow().slider->GetMax(), 1000);
    EXPECT_EQ(c3.GetChanceRow().slider->GetValue(), 500);
    // A slider step is a tenth of a percent here, so 500 of 1000 reads as 50%, while the C2
    // genome's text box shows the bare slider number.
    EXPECT_EQ(c3.GetChanceRow().textBox->GetValue(), "50%");
    EXPECT_EQ(LabelOf(c3.GetSeverityLabel()), "Medium");
    ASSERT_NE(c3.GetVanillaBox(), nullptr);
    EXPECT_FALSE(c3.GetParameters().vanillaEngine);
}

TEST(MutateGenomeDialog, typed_degrees_move_the_slider_the_severity_word_and_the_estimate)
{
    const auto genome = GenomeOf(C3(), 2);
    MutateGenomeDialog dialog(nullptr, genome.get());
    wxTextCtrl* degree = dialog.GetDegreeRow().textBox;
    // The values sit on the edges of the severity words: 20 already counts as Mild and 19.9 does
    // not, and 80 is already Very Severe. The percent sign is optional.
    for (const auto& [text, word] : std::vector<std::pair<const char*, const char*>>{
             {"20%", "Mild"}, {"19.9", "Very Mild"}, {"80%", "Very Severe"}, {"60", "Severe"}})
    {
        // wxTextCtrl::SetValue sends a text event, as typing does, so no Click is needed.
        degree->SetValue(text);
        EXPECT_EQ(LabelOf(dialog.GetSeverityLabel()), word) << text;
    }
    // The loop ended on "60", which is 600 of 1000 on the slider and 0.6 as a parameter.
    EXPECT_EQ(dialog.GetDegreeRow().slider->GetValue(), 600);
    EXPECT_FLOAT_EQ(dialog.GetParameters().degree, 0.6f);

    // Taken before the chance changes from its initial 50%, so the comparison shows that the
    // chance feeds the estimate too.
    const wxString before = LabelOf(dialog.GetEstimateText());
    dialog.GetChanceRow().textBox->SetValue("100%");
    EXPECT_FLOAT_EQ(dialog.GetParameters().chance, 1.0f);
    EXPECT_NE(LabelOf(dialog.GetEstimateText()), before);
}

TEST(MutateGenomeDialog, vanilla_engine_disables_the_ostrand_switches_and_keeps_their_values)
{
    const auto genome = GenomeOf(C3(), 2);
    MutateGenomeDialog dialog(nullptr, genome.get());
    Tick(dialog.GetVanillaBox(), true);
    EXPECT_TRUE(dialog.GetParameters().vanillaEngine);
    EXPECT_TRUE(dialog.GetParameters().preventVariantMutations);
    EXPECT_TRUE(dialog.GetParameters().preventGorf);
    EXPECT_TRUE(dialog.GetParameters().useOffsetChemicalMutations);
    int disabled = 0;
    // The switches are found as siblings of the vanilla box, which is itself left out because it
    // must stay usable. The count relies on all of them sharing one parent.
    for (wxWindow* child : dialog.GetVanillaBox()->GetParent()->GetChildren())
        if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box != dialog.GetVanillaBox())
            disabled += box->IsEnabled() ? 0 : 1;
    EXPECT_EQ(disabled, 4);
}

TEST(MutateGenomeDialog, the_selected_genes_choice_follows_the_selection_and_the_starting_point)
{
    TempFolder folder;
    // Immutable genes make the estimate tell which genome it was worked out from: this one gives
    // "0 of 5", the saved one further down gives 4 mutable genes.
    const auto genome = GenomeOf(C3(), 5, false);
    MutateGenomeDialog dialog(nullptr, genome.get());
    EXPECT_EQ(LabelOf(dialog.GetEstimateText()), "No genes can mutate (0 of 5).");
    EXPECT_EQ(LabelOf(dialog.GetSelectedGenesChoice()), "Selected genes (none selected)");
    EXPECT_FALSE(dialog.GetSelectedGenesChoice()->IsEnabled());
    EXPECT_FALSE(dialog.GetSavedGenomeBox()->IsEnabled());

    // A selection makes the choice available but does not pick it; allGenes stays true until
    // PreferSelectedGenes is called.
    dialog.SetSelectedGenes({3});
    EXPECT_EQ(LabelOf(dialog.GetSelectedGenesChoice()), "Selected genes (1 gene)");
    EXPECT_TRUE(dialog.GetSelectedGenesChoice()->IsEnabled());
    EXPECT_TRUE(dialog.GetParameters().allGenes);
    dialog.PreferSelectedGenes();
    EXPECT_FALSE(dialog.GetParameters().allGenes);
    // The total is now the size of the selection, one gene, instead of the genome's five.
    EXPECT_EQ(LabelOf(dialog.GetEstimateText()), "No genes can mutate (0 of 1).");

    // The saved file holds mutable genes; starting from it takes the whole genome.
    const std::string saved = folder.File("saved.gen");
    GenomeWriter writer;
    ASSERT_TRUE(SaveGenomeFile(writer, saved, *GenomeOf(C3(), 4)));
    // Offering the file and using it are separate steps: this call makes the option available, and
    // the tick below switches the starting point.
    dialog.SetSavedFileOption(true, wxString::FromUTF8(saved));
    Tick(dialog.GetSavedGenomeBox(), true);
    EXPECT_TRUE(dialog.StartsFromSavedGenome());
    EXPECT_TRUE(dialog.GetAllGenesChoice()->GetValue());
    // The selection refers to genes of the open genome, so it cannot be applied to the saved one.
    EXPECT_FALSE(dialog.GetSelectedGenesChoice()->IsEnabled());
    EXPECT_TRUE(dialog.GetParameters().allGenes);
    EXPECT_TRUE(LabelOf(dialog.GetEstimateText()).StartsWith("Across 4 mutable genes"));
    EXPECT_TRUE(LabelOf(dialog.GetEstimateText()).EndsWith("\n(based on the saved file)"));
    Tick(dialog.GetSavedGenomeBox(), false);
    EXPECT_TRUE(dialog.GetSelectedGenesChoice()->IsEnabled());
    Choose(dialog.GetSelectedGenesChoice());
    EXPECT_FALSE(dialog.GetParameters().allGenes);

    // This file was never written, so loading it fails and the message takes the place of the
    // estimate.
    dialog.SetSavedFileOption(true, wxString::FromUTF8(folder.File("gone.gen")));
    Tick(dialog.GetSavedGenomeBox(), true);
    EXPECT_EQ(LabelOf(dialog.GetEstimateText()), "The saved file didn't load");
    // Withdrawing the option while its box is ticked must also end the use of the saved genome,
    // not just grey out the box.
    dialog.SetSavedFileOption(false, wxString());
    EXPECT_FALSE(dialog.GetSavedGenomeBox()->IsEnabled());
    EXPECT_FALSE(dialog.StartsFromSavedGenome());
}

TEST(MutateGenomeDialog, only_the_mutate_button_accepts)
{
    const auto genome = GenomeOf(C2(), 1);
    // Each button gets a fresh dialog, so neither return code can be left over from the other
    // press.
    MutateGenomeDialog cancelled(nullptr, genome.get());
    Press(cancelled, wxID_CANCEL);
    EXPECT_EQ(cancelled.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(cancelled.WasAccepted());
    MutateGenomeDialog accepted(nullptr, genome.get());
    Press(accepted, wxID_OK);
    EXPECT_EQ(accepted.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(accepted.WasAccepted());
}

TEST(MutationPreviewDialog, shows_the_totals_and_makes_accept_the_default_only_for_a_change)
{
    MutationResult one;
    one.totalMutations = 1;
    one.genesAffected = 1;
    one.markerWarning = "A mutation formed a gene marker inside gene 0.";
    MutationPreviewDialog preview(nullptr, one, 12);
    EXPECT_EQ(preview.GetTitle(), "Mutation Preview");
    // Collects the labels inside the static boxes next to the button, in child order. The whole
    // list is compared, so an extra, missing or reordered text fails the test.
    std::vector<wxString> texts;
    for (wxWindow* child : preview.FindWindow(6001)->GetParent()->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            for (wxWindow* inner : box->GetChildren())
                texts.push_back(inner->GetLabel());
    EXPECT_EQ(texts, (std::vector<wxString>{"Total mutations: 1 codon\nGenes affected: 1 of 12",
                                            "A mutation formed a gene marker inside gene 0."}));
    EXPECT_EQ(preview.GetDefaultItem(), preview.FindWindow(6001));
    // Before a button is pressed the answer is Cancel, so a dialog closed in some other way does
    // not count as accepted.
    EXPECT_EQ(preview.GetChoice(), MutationPreviewDialog::Cancel);

    // An empty result makes button 6002 the default, but accepting it remains possible.
    MutationPreviewDialog none(nullptr, MutationResult{}, 12);
    EXPECT_EQ(none.GetDefaultItem(), none.FindWindow(6002));
    EXPECT_TRUE(none.FindWindow(6001)->IsEnabled());
}

// Accept and TryAgain both end with wxID_OK, so a caller has to read GetChoice to tell them apart.
TEST(MutationPreviewDialog, each_button_gives_its_answer)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {6001, MutationPreviewDialog::Accept, wxID_OK},
        {6002, MutationPreviewDialog::TryAgain, wxID_OK},
        {wxID_CANCEL, MutationPreviewDialog::Cancel, wxID_CANCEL},
    };
    for (const auto& [id, choice, code] : cases)
    {
        MutationPreviewDialog preview(nullptr, MutationResult{}, 3);
        Press(preview, id);
        EXPECT_EQ(preview.GetChoice(), choice) << id;
        EXPECT_EQ(preview.GetReturnCode(), code) << id;
    }
}
