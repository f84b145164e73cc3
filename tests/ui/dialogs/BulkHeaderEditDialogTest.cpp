/*
 * Drives the header dialog through its own controls to pin down which fields a generation offers,
 * when the apply button becomes usable, which numbers are refused and what the caller reads
 * afterwards. The tests build a small genome in memory and hand the dialog a list of gene
 * positions plus a flag that turns editing into resetting. Fields are ticked by a synthetic click,
 * then Apply either fails with a recorded message or fills the result of GetValues. The genome is
 * declared before the dialog that gets its raw pointer, so it is destroyed later.
 */
#include "ui/dialogs/BulkHeaderEditDialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "support/GameVersions.h"
#include "support/ScriptedPrompt.h"
#include "ui/controls/ChoiceControlUtils.h"

namespace
{
class BulkHeaderEditDialogTest : public testing::Test
{
protected:
    static std::unique_ptr<Genome> MakeGenome(const GameVersion* version, std::size_t genes)
    {
        auto genome = std::make_unique<Genome>();
        genome->SetGameVersion(version);
        for (std::size_t i = 0; i < genes; ++i)
            genome->AddGene(CreateGene(1, 0));
        return genome;
    }

    // Ticks the field as a click does.
    static void Tick(BulkHeaderEditDialog& dialog, BulkHeaderEditDialog::Field field, bool ticked = true)
    {
        // A missing field gives a null box, which is dereferenced here, so pass only fields that
        // the generation offers.
        wxCheckBox* box = dialog.GetFieldCheckBox(field);
        box->SetValue(ticked);
        // SetValue changes the box without sending an event, so the handlers that enable controls
        // run only because this click is sent by hand.
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(ticked ? 1 : 0);
        box->ProcessWindowEvent(click);
    }

    ScriptedPrompt prompt;
};

TEST_F(BulkHeaderEditDialogTest, offers_the_fields_of_the_generation_and_applies_only_once_one_is_ticked)
{
    // Five genes but two positions: the title must count the selection, not the genome.
    const auto dna3 = MakeGenome(C3(), 5);
    BulkHeaderEditDialog dialog(nullptr, {1, 3}, dna3.get(), false);
    EXPECT_EQ(dialog.GetTitle(), "Edit Headers (2 genes selected)");
    EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
    EXPECT_FALSE(dialog.GetSexButton(1)->IsEnabled());
    EXPECT_FALSE(dialog.GetDegreeText()->IsEnabled());
    Tick(dialog, BulkHeaderEditDialog::SexField);
    EXPECT_TRUE(dialog.GetApplyButton()->IsEnabled());
    EXPECT_TRUE(dialog.GetSexButton(1)->IsEnabled());
    EXPECT_FALSE(dialog.GetDegreeText()->IsEnabled());
    // Unticking the last field has to disable the button again, as there is nothing left to apply.
    Tick(dialog, BulkHeaderEditDialog::SexField, false);
    EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
    EXPECT_NE(dialog.GetFieldCheckBox(BulkHeaderEditDialog::VariantField), nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetString(dialog.GetStageChoice(), 2), "Adolescent");

    const auto dna2 = MakeGenome(C2(), 1);
    BulkHeaderEditDialog two(nullptr, {0}, dna2.get(), false);
    EXPECT_EQ(two.GetTitle(), "Edit Headers (1 gene selected)");
    EXPECT_NE(two.GetFieldCheckBox(BulkHeaderEditDialog::CarryField), nullptr);
    EXPECT_EQ(two.GetFieldCheckBox(BulkHeaderEditDialog::VariantField), nullptr);

    const auto dna1 = MakeGenome(C1(), 4);
    BulkHeaderEditDialog reset(nullptr, {0, 1, 2, 3}, dna1.get(), true);
    EXPECT_EQ(reset.GetTitle(), "Reset All Headers (4 genes)");
    EXPECT_EQ(reset.GetFieldCheckBox(BulkHeaderEditDialog::CarryField), nullptr);
    // A control the generation lacks is null, not merely disabled.
    EXPECT_EQ(reset.GetCarryBox(), nullptr);
    EXPECT_EQ(ChoiceControlUtils::GetString(reset.GetStageChoice(), 2), "Youth");
}

TEST_F(BulkHeaderEditDialogTest, refuses_numbers_out_of_range_and_hands_over_the_ticked_values)
{
    const auto genome = MakeGenome(C3(), 3);
    BulkHeaderEditDialog dialog(nullptr, {0, 2}, genome.get(), false);
    // Both number fields are ticked because an unticked one is not checked.
    Tick(dialog, BulkHeaderEditDialog::DegreeField);
    Tick(dialog, BulkHeaderEditDialog::VariantField);
    struct NumberCase
    {
        const char* degree;
        const char* variant;
        const char* message;
    };
    // The "12a" and "9" row is wrong in both fields and expects the degree message, which fixes
    // the order: degree first, then variant.
    const NumberCase cases[] = {
        {"256", "1", "Mutability degree must be a number between 0 and 255."},
        {"12a", "9", "Mutability degree must be a number between 0 and 255."},
        {"", "1", "Mutability degree must be a number between 0 and 255."},
        {"-1", "1", "Mutability degree must be a number between 0 and 255."},
        {"40", "9", "Variant must be a number between 0 and 8."},
    };
    for (const NumberCase& entry : cases)
    {
        dialog.GetDegreeText()->ChangeValue(entry.degree);
        dialog.GetVariantText()->ChangeValue(entry.variant);
        prompt.Answer(PromptAnswer::Ok);
        EXPECT_FALSE(dialog.Apply()) << entry.degree << " " << entry.variant;
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(prompt.messages.empty());
        EXPECT_EQ(prompt.messages.back().text, entry.message);
        EXPECT_EQ(prompt.messages.back().caption, "Invalid Input");
    }

    // Both upper bounds are themselves valid, and a dialog that has refused input can be applied
    // again.
    dialog.GetDegreeText()->ChangeValue("255");
    dialog.GetVariantText()->ChangeValue("8");
    EXPECT_TRUE(dialog.Apply());
    dialog.GetDegreeText()->ChangeValue("40");
    dialog.GetVariantText()->ChangeValue("3");
    Tick(dialog, BulkHeaderEditDialog::SexField);
    dialog.GetSexButton(2)->SetValue(true);
    Tick(dialog, BulkHeaderEditDialog::CarryField);
    dialog.GetCarryBox()->SetValue(true);
    ASSERT_TRUE(dialog.Apply());
    const BulkHeaderEditValues& values = dialog.GetValues();
    EXPECT_TRUE(values.applyMutabilityWeighting);
    EXPECT_EQ(values.mutabilityWeighting, 40);
    EXPECT_TRUE(values.applyVariant);
    EXPECT_EQ(values.variant, 3);
    EXPECT_TRUE(values.applySex);
    EXPECT_EQ(values.sex, 2);
    EXPECT_TRUE(values.applyDoNotExpress);
    EXPECT_TRUE(values.doNotExpress);
    // Fields left unticked must stay unset, so the caller leaves those header values alone.
    EXPECT_FALSE(values.applySwitchOn);
    EXPECT_FALSE(values.applyDuplicable);
    EXPECT_FALSE(values.applyMutable);
    EXPECT_FALSE(values.applyRemovable);
}
TEST_F(BulkHeaderEditDialogTest, counts_the_genes_in_its_title_and_button)
{
    const auto genome = MakeGenome(C3(), 5);
    BulkHeaderEditDialog three(nullptr, {0, 2, 4}, genome.get(), false);
    EXPECT_EQ(three.GetTitle(), "Edit Headers (3 genes selected)");
    EXPECT_EQ(three.GetApplyButton()->GetLabel(), "Apply to 3 genes");
    // A reset over no genes still opens, and zero takes the plural form.
    const auto empty = MakeGenome(C3(), 0);
    BulkHeaderEditDialog reset(nullptr, {}, empty.get(), true);
    EXPECT_EQ(reset.GetTitle(), "Reset All Headers (0 genes)");
    EXPECT_EQ(reset.GetApplyButton()->GetLabel(), "Reset 0 genes");
}

TEST_F(BulkHeaderEditDialogTest,
       without_a_ticked_degree_any_text_is_accepted_and_dna1_has_no_carry_or_variant)
{
    const auto dna1 = MakeGenome(C1(), 2);
    BulkHeaderEditDialog dialog(nullptr, {0, 1}, dna1.get(), false);
    EXPECT_EQ(dialog.GetVariantText(), nullptr);
    // Empty text was refused above with the degree ticked; here it passes because the degree is
    // not part of the edit.
    dialog.GetDegreeText()->ChangeValue("");
    Tick(dialog, BulkHeaderEditDialog::SwitchOnField);
    ASSERT_TRUE(dialog.Apply());
    EXPECT_FALSE(dialog.GetValues().applyMutabilityWeighting);
    EXPECT_FALSE(dialog.GetValues().applyDoNotExpress);
    EXPECT_FALSE(dialog.GetValues().applyVariant);
    EXPECT_FALSE(dialog.GetValues().doNotExpress);
    EXPECT_EQ(dialog.GetValues().variant, 0);
}
} // namespace
