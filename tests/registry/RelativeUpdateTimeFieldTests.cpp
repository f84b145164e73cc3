/*
 * Checks the read-only field that tells where a brain component's update falls relative to the
 * others in its genome. The getter works out a placement number from the updateTime values, and
 * the formatter turns that number into words. Most tests set updateTime directly and read the text
 * through PlacementText, so the placement is worked out anew at each call.
 */
#include "registry/RelativeUpdateTimeField.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/RegisteredFields.h"

namespace
{

// Looks the field up by the gene's own class name, so lobes and tracts share this helper, then
// feeds the getter's result straight to the formatter.
std::string PlacementText(const Gene& gene)
{
    const GeneFieldDefinition& field = RegisteredField(gene.GetClassName(), "relative_update_time", 3);
    return field.formatter(field.getter(&gene), &gene);
}

TEST(RelativeUpdateTimeField, components_sharing_a_time_update_with_each_other)
{
    FieldProbe<BrainLobeGene> brain;
    BrainLobeGene& lobe = *brain.gene;
    auto tract = std::make_unique<BrainTractGene>();
    // Taken before the pointer is moved away; the gene itself stays where it is, so the reference
    // remains usable.
    BrainTractGene& sharing = *tract;
    brain.genome->AddGene(std::move(tract));
    lobe.updateTime = 4;
    sharing.updateTime = 4;
    EXPECT_EQ(PlacementText(lobe), "With");
    EXPECT_EQ(PlacementText(sharing), "With");
    EXPECT_EQ(std::any_cast<std::int32_t>(brain.Get("relative_update_time")), 1);
}

TEST(RelativeUpdateTimeField, a_component_alone_in_its_slot_comes_before_or_after_the_others)
{
    FieldProbe<BrainLobeGene> brain;
    BrainLobeGene& first = *brain.gene;
    BrainLobeGene& second = brain.AddGene();
    BrainLobeGene& third = brain.AddGene();
    BrainLobeGene& unscheduled = brain.AddGene();
    first.updateTime = 1;
    second.updateTime = 2;
    third.updateTime = 3;
    EXPECT_EQ(PlacementText(first), "Just before");
    // The second lobe, at time 2, has one neighbour earlier and one later; having an earlier one
    // decides for "Just after".
    EXPECT_EQ(PlacementText(second), "Just after");
    EXPECT_EQ(PlacementText(third), "Just after");
    EXPECT_EQ(PlacementText(unscheduled), "Not updated");

    // A time of 0 takes a component out of the order, which leaves the first lobe with nobody to
    // compare with.
    second.updateTime = 0;
    third.updateTime = 0;
    EXPECT_EQ(PlacementText(first), "Update Alone");
    // The brain organ takes no part in the update order.
    auto organ = std::make_unique<BrainOrganGene>();
    EXPECT_EQ(std::any_cast<std::int32_t>(brain.Field("relative_update_time").getter(organ.get())), -1);
}

TEST(RelativeUpdateTimeField, a_lobe_in_no_genome_stands_alone)
{
    FieldProbe<BrainLobeGene> loose(0);
    loose.gene->updateTime = 9;
    EXPECT_EQ(PlacementText(*loose.gene), "Update Alone");
    // Time 0 wins over standing alone, even without a genome.
    loose.gene->updateTime = 0;
    EXPECT_EQ(PlacementText(*loose.gene), "Not updated");
}

TEST(RelativeUpdateTimeField, formatter_names_placements_and_refuses_other_types)
{
    // Placements run from -1 to 3; a number outside that range is shown in parentheses instead of
    // being refused.
    const struct
    {
        std::int32_t placement;
        const char* text;
    } cases[] = {{-1, "Not updated"}, {0, "Just before"}, {1, "With"},         {2, "Just after"},
                 {3, "Update Alone"}, {7, "Unknown (7)"}, {-2, "Unknown (-2)"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatRelativeUpdateTime(c.placement, nullptr), c.text) << c.placement;
    EXPECT_THROW(FormatRelativeUpdateTime(std::uint8_t{1}, nullptr), std::bad_any_cast);
}

TEST(RelativeUpdateTimeField, each_definition_owns_its_choices_and_cannot_be_written)
{
    GeneFieldDefinition lobe = RelativeUpdateTimeField("Timing");
    const GeneFieldDefinition tract = RelativeUpdateTimeField("Rel Update");
    EXPECT_EQ(lobe.choices, RelativeUpdateTimeNames());
    // The edit must stay in this one definition: the other definition and the shared names still
    // say "With".
    lobe.choices[1] = "Changed";
    EXPECT_EQ(tract.choices.at(1), "With");
    EXPECT_EQ(RelativeUpdateTimeNames().at(1), "With");
    EXPECT_EQ(RelativeUpdateTimeNames().size(), 4u);
    EXPECT_TRUE(tract.readOnly);
    // Besides the readOnly flag, the setter and parser are empty, so code must test them before
    // calling.
    EXPECT_FALSE(tract.setter);
    EXPECT_FALSE(tract.parser);
    EXPECT_EQ(tract.shortLabel, "Rel Update");
}

} // namespace
