/*
 * Tests the validation of receptors, emitters, reactions, initial concentrations and half-lives.
 * The tests build small genomes, validate them and compare the issues, often word for word, so a
 * changed message has to be changed here too. Gene order carries meaning: some checks search up or
 * down from a gene, skip certain genes and stop at others. Stage, flags and variant, bundled in
 * Header, decide which creatures have a gene, and the wording often depends on whether all
 * creatures or just some are affected.
 */
#include "analysis/BiochemistryChecks.h"

#include <functional>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/FractionBytes.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/HalfLivesGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// With all three at 0 a gene switches on at Embryo for both sexes and every Variant, so a test
// names just what it varies, as in {0, GeneFlags::MaleOnly}.
struct Header
{
    std::uint8_t switchOn = 0;
    std::uint8_t flags = 0;
    std::uint8_t variant = 0;
};

// Takes the Gene base class, so one header suits every gene type added here.
void ApplyHeader(Gene& gene, const Header& header)
{
    gene.SetSwitchOn(header.switchOn);
    gene.SetFlags(header.flags);
    gene.SetVariant(header.variant);
}

// Leaves the tissue at the gene's default; AddReceptorOn is the helper that sets it.
ReceptorGene* AddReceptor(Genome& genome, std::uint8_t organ, std::uint8_t locus, Header header = {})
{
    return AddGene<ReceptorGene>(genome,
                                 [&](ReceptorGene& receptor)
                                 {
                                     receptor.SetOrgan(organ);
                                     receptor.SetLocus(locus);
                                     ApplyHeader(receptor, header);
                                 });
}

ReactionGene* AddReaction(Genome& genome, Header header = {})
{
    return AddGene<ReactionGene>(genome, [&](ReactionGene& reaction) { ApplyHeader(reaction, header); });
}

// A reaction whose DNA rate byte is the given one.
ReactionGene* AddReactionWithRateByte(Genome& genome, int rateByte)
{
    ReactionGene* reaction = AddReaction(genome);
    const float fraction = ByteToUnitFraction(static_cast<std::uint8_t>(rateByte));
    // From version 3 on the stored rate is 1 minus the byte's fraction, so the fraction is turned
    // round here to make the check report the byte asked for, as in "'Rate' is 200." The genome
    // must have a game version, since the pointer is dereferenced.
    reaction->SetRate(genome.GetGameVersion()->GetVersionNumber() >= 3 ? 1.0f - fraction : fraction);
    return reaction;
}

// An organ gene starts a new organ: genes added after it belong to it, those before it to the
// organ above.
OrganGene* AddOrgan(Genome& genome, Header header = {})
{
    return AddGene<OrganGene>(genome, [&](OrganGene& organ) { ApplyHeader(organ, header); });
}

// Values of the organ field. With 2 the locus picks a value of the organ that holds the gene, with
// 3 a receptor controls the rate of a reaction above it.
constexpr std::uint8_t CurrentOrgan = 2;
constexpr std::uint8_t CurrentReaction = 3;

} // namespace

TEST(BiochemistryChecks, current_organ_loci_past_the_third_are_unknown)
{
    auto genome = MakeGenome(C3());
    // Loci count from 0, so 2 is the third and passes, while 3 is reported.
    AddReceptor(*genome, CurrentOrgan, 2);
    auto* receptor = AddReceptor(*genome, CurrentOrgan, 3);
    // Carried genes are not judged.
    AddReceptor(*genome, CurrentOrgan, 200, {0, GeneFlags::DoNotExpress});
    // Emitters have a category of their own, so this one does not add to the receptor count below.
    auto* emitter = AddEmitterOn(*genome, CurrentOrgan, 0, 7);
    const ValidationIssueList receptors = Validate(*genome, "Unknown Receptor Locus");
    ASSERT_EQ(receptors.size(), 1u);
    EXPECT_EQ(receptors[0],
              ValidationIssue(1, "Unknown Receptor Locus",
                              "Current Organ has no locus 3. This receptor can't control an organ value.",
                              receptor));
    EXPECT_EQ(Validate(*genome, "Unknown Emitter Locus"),
              (ValidationIssueList{ValidationIssue(
                  1, "Unknown Emitter Locus",
                  "Current Organ has no locus 7. This emitter can't read an organ value.", emitter)}));
}

TEST(BiochemistryChecks, a_current_reaction_receptor_needs_a_reaction_of_its_stage_above_it_in_its_organ)
{
    // Shared by the wording for all creatures and the one for some; the latter just puts "For some
    // sexes or Variants" in front.
    const std::string tail =
        " above this receptor in its organ switches on at Embryo. This receptor can't control a "
        "reaction rate in those creatures.";
    {
        auto genome = MakeGenome(C3());
        AddReaction(*genome);
        // The organ gene parts the receptor from the reaction, which stays in the organ above and
        // is out of reach.
        AddOrgan(*genome);
        AddReceptor(*genome, CurrentReaction, 0);
        EXPECT_EQ(DescriptionsOf(*genome, "Receptor Without Reaction"),
                  (std::vector<std::string>{"No applicable reaction" + tail}));
    }
    {
        auto genome = MakeGenome(C3());
        // Females lack this reaction, so the receptor has nothing to control in them and the
        // message takes its partial form.
        AddReaction(*genome, {0, GeneFlags::MaleOnly});
        AddReceptor(*genome, CurrentReaction, 0);
        EXPECT_EQ(DescriptionsOf(*genome, "Receptor Without Reaction"),
                  (std::vector<std::string>{"For some sexes or Variants, no applicable reaction" + tail}));
    }
    {
        // A reaction of another stage is passed over on the way to one of the receptor's own.
        auto genome = MakeGenome(C3());
        AddReaction(*genome);
        AddReaction(*genome, {3});
        AddReceptor(*genome, CurrentReaction, 0);
        EXPECT_TRUE(Validate(*genome, "Receptor Without Reaction").empty());
    }
    {
        // Stage 9 is stage 2 and is named with its stored number.
        auto genome = MakeGenome(C3());
        AddReaction(*genome, {9});
        AddReceptor(*genome, CurrentReaction, 0, {2});
        AddReceptor(*genome, CurrentReaction, 0, {9});
        // The new organ cuts off the stage 9 reaction that served both receptors above. Its own
        // reaction is at stage 1 and does not match, so the single issue comes from the last
        // receptor.
        AddOrgan(*genome);
        AddReaction(*genome, {1});
        AddReceptor(*genome, CurrentReaction, 0, {9});
        EXPECT_EQ(DescriptionsOf(*genome, "Receptor Without Reaction"),
                  (std::vector<std::string>{
                      "No applicable reaction above this receptor in its organ switches on at "
                      "Adolescent (9). This receptor can't control a reaction rate in those "
                      "creatures."}));
    }
}

TEST(BiochemistryChecks, proportions_outside_one_to_sixteen_are_errors_before_the_rate_warning)
{
    auto genome = MakeGenome(C3());
    // The upper limit itself is valid: this reaction adds nothing to the four proportion issues
    // counted at the end.
    AddReaction(*genome)->SetProduct2Proportion(16);
    // Byte 255 lies above the highest C3 rate that still converts, 171, so the rate warning joins
    // the four proportion errors and its place after them can be tested.
    auto* reaction = AddReactionWithRateByte(*genome, 255);
    reaction->SetReactant1Proportion(0);
    reaction->SetReactant2Proportion(0);
    reaction->SetProduct1Proportion(17);
    reaction->SetProduct2Proportion(0);
    // The whole validation runs here instead of one category, because the order across categories
    // is under test.
    const ValidationIssueList issues = ValidateGenome(ValidationContext{genome.get()});
    std::vector<std::string> reactionIssues;
    for (const ValidationIssue& issue : issues)
    {
        // Issues about other genes or about the genome as a whole would shift the indexes used
        // below.
        if (issue.gene == reaction)
            reactionIssues.push_back(issue.description.Text());
    }
    ASSERT_EQ(reactionIssues.size(), 5u);
    EXPECT_EQ(reactionIssues[0], "Reactant 1 proportion 0 is outside the valid range 1-16");
    EXPECT_EQ(reactionIssues[1], "Reactant 2 proportion 0 is outside the valid range 1-16");
    EXPECT_EQ(reactionIssues[2], "Product 1 proportion 17 is outside the valid range 1-16");
    EXPECT_EQ(reactionIssues[3], "Product 2 proportion 0 is outside the valid range 1-16");
    EXPECT_TRUE(reactionIssues[4].starts_with("'Rate' is 255."));
    EXPECT_EQ(Validate(*genome, "Invalid Reaction Proportion").size(), 4u);
}

TEST(BiochemistryChecks, rates_that_convert_nothing)
{
    struct Case
    {
        const GameVersion* version;
        int rateByte;
        const char* expected;
    };
    // Pairs of neighbouring bytes pin the limits: 127 passes and 128 warns in C2, 171 passes and
    // 172 warns in C3. C1 draws no warning even at 255. A null text stands for no warning.
    const Case cases[] = {
        {C2(), 127, nullptr},
        {C2(), 128, "'Rate' is 128. In C2, values of 128 or more convert no chemicals."},
        {C3(), 171, nullptr},
        {C3(), 172,
         "'Rate' is 172. In C3/DS this rate converts no chemicals. No matching 'Current Reaction' receptor "
         "replaces "
         "it."},
        {C1(), 255, nullptr},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        AddReactionWithRateByte(*genome, c.rateByte);
        // Null has to become an empty list before the comparison, as a std::string must not be
        // built from a null pointer.
        const std::vector<std::string> expected =
            c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(DescriptionsOf(*genome, "Reaction Rate Prevents Chemical Conversion"), expected)
            << c.version->GetVersionNumber() << " " << c.rateByte;
    }
}

TEST(BiochemistryChecks, a_dna3_current_reaction_receptor_below_a_still_reaction_takes_over_its_rate)
{
    // Puts a reaction with byte 200, past the C3 limit, at the top and lets the caller add the
    // genes below it. The count is 0 when a receptor takes over the rate and 1 when the reaction
    // stays still.
    const auto warnings = [](const std::function<void(Genome&)>& build)
    {
        auto genome = MakeGenome(C3());
        AddReactionWithRateByte(*genome, 200);
        build(*genome);
        return DescriptionsOf(*genome, "Reaction Rate Prevents Chemical Conversion").size();
    };
    EXPECT_EQ(warnings([](Genome& g) { AddReceptor(g, CurrentReaction, 0); }), 0u);
    // Another stage's receptor does not count; an organ gene or a second reaction ends the search.
    EXPECT_EQ(warnings([](Genome& g) { AddReceptor(g, CurrentReaction, 0, {1}); }), 1u);
    EXPECT_EQ(warnings(
                  [](Genome& g)
                  {
                      AddOrgan(g);
                      AddReceptor(g, CurrentReaction, 0);
                  }),
              1u);
    // The receptor acts on the second reaction, the nearest above it, so the first keeps its
    // warning. The second has its default rate and draws none, which leaves the count at 1.
    EXPECT_EQ(warnings(
                  [](Genome& g)
                  {
                      AddReaction(g);
                      AddReceptor(g, CurrentReaction, 0);
                  }),
              1u);
    // Genes that a creature lacks are passed over; an organ that only males have ends only their search.
    EXPECT_EQ(warnings(
                  [](Genome& g)
                  {
                      AddReaction(g, {0, GeneFlags::DoNotExpress});
                      AddReceptor(g, CurrentReaction, 0);
                  }),
              0u);
    auto genome = MakeGenome(C3());
    AddReactionWithRateByte(*genome, 200);
    // In males this gene starts a new organ and cuts the receptor off; females lack it, so there
    // the receptor still follows the reaction. One warning with the partial wording results.
    AddOrgan(*genome, {0, GeneFlags::MaleOnly});
    AddReceptor(*genome, CurrentReaction, 0);
    EXPECT_EQ(DescriptionsOf(*genome, "Reaction Rate Prevents Chemical Conversion"),
              (std::vector<std::string>{
                  "'Rate' is 200. In C3/DS this rate converts no chemicals. For some sexes or "
                  "'Variant' values, no matching 'Current Reaction' receptor replaces it."}));
}

TEST(BiochemistryChecks, dna2_initial_concentrations_after_embryo_are_unused)
{
    struct Case
    {
        const GameVersion* version;
        Header header;
        bool warned;
    };
    // In C2 stages 1 and 6 warn, and a limit to one sex does not change that; 0 and 7 pass. A gene
    // that is merely carried passes too, as does stage 1 in C3.
    const Case cases[] = {
        {C2(), {1}, true},  {C2(), {6, GeneFlags::MaleOnly}, true},      {C2(), {0}, false},
        {C2(), {7}, false}, {C2(), {1, GeneFlags::DoNotExpress}, false}, {C3(), {1}, false},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        AddGene<InitialConcentrationGene>(*genome, [&](Gene& gene) { ApplyHeader(gene, c.header); });
        // The stage is converted to int for the failure text, because a uint8_t would be printed
        // as a character.
        EXPECT_EQ(Validate(*genome, "Unused Initial Concentration").size(), c.warned ? 1u : 0u)
            << int{c.header.switchOn};
    }
    // The table compares counts; this case fixes the wording, which gives the stage by its name.
    auto genome = MakeGenome(C2());
    AddGene<InitialConcentrationGene>(*genome, [](Gene& gene) { gene.SetSwitchOn(1); });
    EXPECT_EQ(
        DescriptionsOf(*genome, "Unused Initial Concentration"),
        (std::vector<std::string>{"'Switch On' is 'Child'. C2 uses only Initial Concentration genes set to "
                                  "'Embryo', so this gene never sets its chemical."}));
}

TEST(BiochemistryChecks, every_creature_needs_a_half_lives_gene_from_embryo_on)
{
    const std::string tail = " Until an applicable Half-Lives gene switches on, every chemical decays "
                             "completely at each biochemistry update.";
    struct Case
    {
        const GameVersion* version;
        std::vector<Header> halfLives;
        std::string expected;
    };
    // The message names the group left without the gene: a female-only gene leaves males, a
    // male-only one females, and one for Variant 2 in C3 leaves a mixed group with the general
    // wording. Stage 14 counts as Embryo, 7 does not.
    const Case cases[] = {
        {C2(), {}, "No Half-Lives gene switches on at 'Embryo'." + tail},
        {C2(), {{0, GeneFlags::FemaleOnly}}, "No Half-Lives gene switches on at 'Embryo' in males." + tail},
        {C2(), {{0, GeneFlags::MaleOnly}}, "No Half-Lives gene switches on at 'Embryo' in females." + tail},
        {C3(),
         {{0, 0, 2}},
         "For some sexes or 'Variant' values, no Half-Lives gene switches on at 'Embryo'." + tail},
        {C3(), {{14}}, ""},
        {C3(), {{7}}, "No Half-Lives gene switches on at 'Embryo'." + tail},
        {C1(), {{0}}, ""},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        // The first row has no headers, so its genome stays without any gene.
        for (const Header& header : c.halfLives)
            AddGene<HalfLivesGene>(*genome, [&](Gene& gene) { ApplyHeader(gene, header); });
        const std::vector<std::string> expected =
            c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
        EXPECT_EQ(DescriptionsOf(*genome, "No Half-Lives Gene at Birth"), expected) << c.expected;
    }
}
