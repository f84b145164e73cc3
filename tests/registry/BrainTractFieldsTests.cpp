/*
 * Reads, writes, formats and parses the fields of a brain tract gene by their registry keys, then
 * compares the results with the gene's own members. Each test builds a fresh probe, so its steps
 * depend on the state left by earlier lines of that test and not on another test. Several checks
 * pin down what happens to values that do not fit: wrong types, long names and numbers out of
 * range.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainTractGene.h"
#include "model/svrules/SVRule.h"
#include "support/RegisteredFields.h"

namespace
{

using Tract = FieldProbe<BrainTractGene>;

TEST(BrainTractFields, update_tract_gives_a_disabled_tract_time_1)
{
    Tract tract;
    tract.gene->updateTime = 7;
    EXPECT_TRUE(tract.GetAs<bool>("update_tract"));
    tract.Set("update_tract", true);
    // Writing true over a time that is already nonzero leaves it alone, so 7 stays 7.
    EXPECT_EQ(tract.gene->updateTime, 7);
    tract.Set("update_tract", false);
    EXPECT_EQ(tract.GetAs<std::uint16_t>("update_at_time"), 0);
    // Clearing the flag has lost the 7, so switching on from 0 has to supply a nonzero time, and
    // that is 1.
    tract.Set("update_tract", true);
    EXPECT_EQ(tract.GetAs<std::uint16_t>("update_at_time"), 1);
    EXPECT_TRUE(tract.GetAs<bool>("update_tract"));

    tract.Set("update_at_time", std::uint16_t{65535});
    EXPECT_EQ(tract.gene->updateTime, 65535);
    // Numbers outside the 16-bit range are clamped, not wrapped: a plain cast would turn 70000
    // into 4464 and -5 into 65531.
    EXPECT_EQ(tract.ParseAs<std::uint16_t>("update_at_time", "70000"), 65535);
    EXPECT_EQ(tract.ParseAs<std::uint16_t>("update_at_time", "-5"), 0);
}

TEST(BrainTractFields, lobe_ids_are_cut_and_padded_to_the_four_characters_of_the_dna)
{
    Tract tract;
    tract.Set("src_lobe_id", std::string("driv"));
    EXPECT_EQ(tract.GetAs<std::string>("src_lobe_id"), "driv");
    tract.Set("dst_lobe_id", std::string("decisn"));
    EXPECT_EQ(tract.gene->destinationLobeId, "deci");
    tract.Set("dst_lobe_id", std::string("ab"));
    EXPECT_EQ(tract.gene->destinationLobeId, "ab  ");
    EXPECT_EQ(tract.Field("dst_lobe_id").maxLength, 4);
    // The wrong type has to be refused before the gene changes, so the bound still holds its
    // starting 0.
    EXPECT_THROW(tract.Set("src_lower_bound", std::uint8_t{3}), std::bad_any_cast);
    EXPECT_EQ(tract.gene->sourceLowerBound, 0);
}

TEST(BrainTractFields, flag_bytes_read_as_truth_values_and_show_their_choice)
{
    Tract tract;
    // 2 counts as true but differs from the 1 that switching on from 0 writes, so the test can
    // tell a kept byte from a rewritten one.
    tract.gene->randomDendrites = 2;
    EXPECT_TRUE(tract.GetAs<bool>("random_dendrites"));
    EXPECT_EQ(tract.Text("random_dendrites"), "Dendrites migrate and are initialized randomly");
    // A byte the DNA holds as true is kept when true is written back.
    tract.Set("random_dendrites", true);
    EXPECT_EQ(tract.gene->randomDendrites, 2);
    tract.Set("random_dendrites", false);
    EXPECT_EQ(tract.gene->randomDendrites, 0);
    EXPECT_EQ(tract.Text("random_dendrites"), "Dendrites do not migrate and are initialized in order");
    tract.Set("random_dendrites", true);
    EXPECT_EQ(tract.gene->randomDendrites, 1);

    EXPECT_EQ(tract.Format("no_connections_is_random", true), "Random count up to the specified maximum");
    EXPECT_EQ(tract.Format("no_connections_is_random", false), "Fixed count as specified");
    EXPECT_THROW(tract.Format("random_dendrites", std::uint8_t{1}), std::bad_any_cast);
    // The choice texts are no truth words.
    EXPECT_FALSE(tract.ParseAs<bool>("random_dendrites", "Dendrites migrate and are initialized randomly"));
    EXPECT_TRUE(tract.ParseAs<bool>("no_connections_is_random", "yes"));

    tract.Set("init_rule_runs_always", true);
    EXPECT_EQ(tract.gene->initRuleRunsAlways, 1);
}

TEST(BrainTractFields, choice_labels_carry_no_gene_data)
{
    Tract tract;
    for (const char* key :
         {"dendrites_migrate_randomly", "dendrites_ordered", "connections_random", "connections_exact"})
    {
        // Comparing serialized bytes catches a stray write without knowing which member it would
        // hit.
        const ByteVector before = tract.gene->ToInternalBytes();
        EXPECT_EQ(tract.GetAs<std::string>(key), "") << key;
        tract.Set(key, std::uint8_t{1});
        tract.Set(key, std::string("x"));
        EXPECT_EQ(tract.gene->ToInternalBytes(), before) << key;
        EXPECT_TRUE(tract.Field(key).optionGroupKey.empty()) << key;
    }
}

TEST(BrainTractFields, rules_are_shown_but_cannot_be_written)
{
    Tract tract;
    EXPECT_EQ(tract.GetAs<const SVRule*>("sv_update_dendrite"), &tract.gene->updateRule);
    EXPECT_EQ(tract.GetAs<const SVRule*>("sv_initialize_dendrite"), &tract.gene->initRule);
    EXPECT_EQ(tract.Text("sv_update_dendrite"), "(empty)");
    // Code that walks the fields has to test the setter and parser before calling them, since both
    // are empty here.
    EXPECT_FALSE(tract.Field("sv_update_dendrite").setter);
    EXPECT_FALSE(tract.Field("sv_update_dendrite").parser);
    EXPECT_TRUE(tract.Field("relative_update_time").readOnly);
}

} // namespace
