/*
 * Tests the check for receptors that set the same value through separate attachments, so that a
 * later result replaces an earlier one instead of averaging with it. Each test lays out receptors,
 * organs, lobes or reactions in a chosen order, because a gene's position decides both its organ
 * and the number printed in the text. CheckReceptorAttachments gives one issue per receptor
 * involved, all with the same description, which is why a single conflict between two receptors
 * counts as two. The later tests vary sex, variant, life stage and game version, which decide
 * whether the receptors meet at all.
 */
#include "analysis/ReceptorAttachmentChecks.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr std::uint8_t Brain = 0;
constexpr std::uint8_t CurrentOrgan = 2;
constexpr std::uint8_t CurrentReaction = 3;

// Tests fill this by position, so the member order is part of every call: {CurrentOrgan, 1, 0, 4}
// means tissue 1, locus 0 and switch-on stage 4, with flags and variant left at 0. Moving a member
// would silently change what the tests build.
struct ReceptorSetup
{
    std::uint8_t organ = CurrentOrgan;
    std::uint8_t tissue = 0;
    std::uint8_t locus = 0;
    std::uint8_t switchOn = 0;
    std::uint8_t flags = 0;
    std::uint8_t variant = 0;
};

// Writes all six values, including those left at their defaults, so a receptor doesn't depend on
// what a new gene starts with.
ReceptorGene* AddReceptor(Genome& genome, const ReceptorSetup& setup)
{
    return AddGene<ReceptorGene>(genome,
                                 [&](ReceptorGene& receptor)
                                 {
                                     receptor.SetOrgan(setup.organ);
                                     receptor.SetTissue(setup.tissue);
                                     receptor.SetLocus(setup.locus);
                                     receptor.SetSwitchOn(setup.switchOn);
                                     receptor.SetFlags(setup.flags);
                                     receptor.SetVariant(setup.variant);
                                 });
}

// An organ gene divides the genome: receptors added before it and after it belong to different
// organs in creatures that have this gene.
OrganGene* AddOrgan(Genome& genome, std::uint8_t flags = 0, std::uint8_t variant = 0)
{
    return AddGene<OrganGene>(genome,
                              [&](OrganGene& organ)
                              {
                                  organ.SetFlags(flags);
                                  organ.SetVariant(variant);
                              });
}

// Genes that take no part, to move the receptors to the positions an example names.
void AddFillers(Genome& genome, int count)
{
    // Each filler takes one gene position, so adding 12 of them first makes the next gene #12.
    for (int i = 0; i < count; ++i)
        AddPose(genome, static_cast<std::uint8_t>(i));
}

std::vector<std::string> AttachmentDescriptions(const Genome& genome)
{
    return Descriptions(CheckReceptorAttachments(&genome));
}

} // namespace

TEST(ReceptorAttachmentChecks, receptors_on_different_tissues_of_one_organ_value_replace_each_other)
{
    auto genome = MakeGenome(C3());
    AddFillers(*genome, 12);
    auto* first = AddReceptor(*genome, {CurrentOrgan, 0, 0});
    // These fillers take #13 and #14, which puts the next two receptors at #15 and #16.
    AddFillers(*genome, 2);
    // Switch-on stage 4 is the "from Adult" of the description: until then #12 acts alone. This
    // receptor and the next share tissue 1, so they average with each other and are named as one
    // group.
    auto* second = AddReceptor(*genome, {CurrentOrgan, 1, 0, 4});
    auto* third = AddReceptor(*genome, {CurrentOrgan, 1, 0, 4});
    const ValidationIssueList issues = CheckReceptorAttachments(genome.get());
    const std::string description = "Receptors #12 (Tissue 0), then #15 and #16 (Tissue 1), set Current "
                                    "Organ > Clock Rate in this organ. "
                                    "Different 'Tissue' values give them separate attachments, which don't "
                                    "average. Each attachment sets the "
                                    "value in turn, so from Adult, only the result of #15 and #16 is used.";
    EXPECT_EQ(issues,
              (ValidationIssueList{ValidationIssue(1, "Receptors Replace Each Other", description, first),
                                   ValidationIssue(1, "Receptors Replace Each Other", description, second),
                                   ValidationIssue(1, "Receptors Replace Each Other", description, third)}));
    // Validate, asked for this category, has to give the same list as the direct call.
    EXPECT_EQ(Validate(*genome, "Receptors Replace Each Other"), issues);
}

TEST(ReceptorAttachmentChecks, one_attachment_averages_and_organs_keep_apart)
{
    struct Case
    {
        const char* name;
        std::vector<ReceptorSetup> beforeOrgan;
        std::vector<ReceptorSetup> afterOrgan;
        std::size_t issues;
    };
    // Each case differs from "two tissues", the one that reports, in a single respect: the same
    // tissue, an organ gene in between, a locus that names nothing, or another organ value. The
    // brain case is silent for DNA3 only; a DNA2 brain can conflict, as a later test shows.
    const Case cases[] = {
        {"same attachment", {{CurrentOrgan, 0, 1}, {CurrentOrgan, 0, 1}}, {}, 0},
        {"two tissues", {{CurrentOrgan, 0, 1}, {CurrentOrgan, 1, 1}}, {}, 2},
        {"two organs", {{CurrentOrgan, 0, 1}}, {{CurrentOrgan, 1, 1}}, 0},
        {"no such locus", {{CurrentOrgan, 0, 3}, {CurrentOrgan, 1, 3}}, {}, 0},
        {"creature values", {{1, 0, 1}, {1, 1, 1}}, {}, 0},
        {"dna3 brain", {{Brain, 0, 1}, {Brain, 1, 1}}, {}, 0},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(C3());
        for (const ReceptorSetup& setup : c.beforeOrgan)
            AddReceptor(*genome, setup);
        // The organ gene is added in every case, even when no receptor follows it, so only the
        // placement of the receptors varies.
        AddOrgan(*genome);
        for (const ReceptorSetup& setup : c.afterOrgan)
            AddReceptor(*genome, setup);
        EXPECT_EQ(CheckReceptorAttachments(genome.get()).size(), c.issues) << c.name;
    }
    EXPECT_TRUE(CheckReceptorAttachments(nullptr).empty());
    // The same two-tissue pair that gives two issues under C3 gives none in a C1 genome.
    auto dna1 = MakeGenome(C1());
    AddReceptor(*dna1, {CurrentOrgan, 0, 1});
    AddReceptor(*dna1, {CurrentOrgan, 1, 1});
    EXPECT_TRUE(CheckReceptorAttachments(dna1.get()).empty());
}

TEST(ReceptorAttachmentChecks, current_reaction_receptors_of_one_reaction_differ_by_locus)
{
    auto genome = MakeGenome(C3());
    AddGene<ReactionGene>(*genome);
    // Tissues 4 and 9 differ as well, yet the text names only the loci: for Current Reaction the
    // locus is what separates attachments.
    AddReceptor(*genome, {CurrentReaction, 4, 0});
    AddReceptor(*genome, {CurrentReaction, 9, 1});
    // Without a reaction of its own stage before it, a Current Reaction receptor sets nothing.
    AddReceptor(*genome, {CurrentReaction, 0, 2, 1});
    AddReceptor(*genome, {CurrentReaction, 0, 3, 1});
    // Exactly two copies are expected, one for each of #1 and #2, so this also proves that the
    // stage 1 receptors add no finding.
    EXPECT_EQ(AttachmentDescriptions(*genome),
              (std::vector<std::string>(
                  2, "Receptors #1 (Locus 0), then #2 (Locus 1), set the rate of reaction #0 in "
                     "this organ. Different 'Locus' values give them separate attachments, "
                     "which don't average. Each attachment sets the value in turn, so only the "
                     "result of #2 is used.")));
}

TEST(ReceptorAttachmentChecks, dna2_brain_tissues_that_wrap_to_one_lobe)
{
    auto genome = MakeGenome(C2());
    // With nine lobes, #0 to #8, a tissue wraps modulo 9: tissue 1 stays 1 and tissue 10 becomes
    // 10 - 9 = 1, so both receptors reach lobe #1. The lobes also push the receptors to #9 and
    // #10.
    for (int i = 0; i < 9; ++i)
        AddLobe(*genome);
    AddReceptor(*genome, {Brain, 1, 0});
    AddReceptor(*genome, {Brain, 10, 0});
    EXPECT_EQ(AttachmentDescriptions(*genome),
              (std::vector<std::string>(
                  2, "Receptors #9 (Tissue 1), then #10 (Tissue 10), set Brain > lobe #1 > "
                     "Threshold in this organ. Different 'Tissue' values give them separate "
                     "attachments, which don't average. Each attachment sets the value in turn, "
                     "so only the result of #10 is used.")));
}

TEST(ReceptorAttachmentChecks, findings_missing_from_some_kinds_of_creature_say_so)
{
    {
        // Ten lobes for females and nine for males: tissues 0 and 9 meet on lobe #0 in males only.
        auto genome = MakeGenome(C2());
        for (int i = 0; i < 9; ++i)
            AddLobe(*genome);
        AddLobe(*genome)->SetFlags(GeneFlags::FemaleOnly);
        AddReceptor(*genome, {Brain, 0, 0});
        // In females 9 modulo 10 is 9, a lobe of its own, while in males 9 modulo 9 is 0, where
        // tissue 0 already is. Hence the "In males" opening.
        AddReceptor(*genome, {Brain, 9, 0});
        const std::vector<std::string> descriptions = AttachmentDescriptions(*genome);
        ASSERT_EQ(descriptions.size(), 2u);
        EXPECT_TRUE(descriptions[0].starts_with("In males, receptors #10 (Tissue 0), then #11 (Tissue 9)"));
    }
    {
        // A male-only receptor's finding occurs in every combination that has all its receptors.
        auto genome = MakeGenome(C3());
        AddReceptor(*genome, {CurrentOrgan, 0, 0, 0, GeneFlags::MaleOnly});
        // The last value is variant 3, so only males of variant 3 carry both receptors. The text
        // still has no qualifier, because no creature with both receptors escapes the conflict.
        AddReceptor(*genome, {CurrentOrgan, 1, 0, 0, 0, 3});
        const std::vector<std::string> descriptions = AttachmentDescriptions(*genome);
        ASSERT_EQ(descriptions.size(), 2u);
        EXPECT_TRUE(descriptions[0].starts_with("Receptors #0 (Tissue 0), then #1 (Tissue 1)"));
    }
    {
        // An organ gene of variant 2 parts the receptors in those creatures only.
        auto genome = MakeGenome(C3());
        AddReceptor(*genome, {CurrentOrgan, 0, 0});
        // This gene is #1. Creatures of variant 2 have #0 and #2 in separate organs; in the others
        // both fall into one organ and conflict. The finding thus misses some creatures that have
        // both receptors, and the text must say so.
        AddOrgan(*genome, 0, 2);
        AddReceptor(*genome, {CurrentOrgan, 1, 0});
        const std::vector<std::string> descriptions = AttachmentDescriptions(*genome);
        ASSERT_EQ(descriptions.size(), 2u);
        EXPECT_TRUE(
            descriptions[0].starts_with("For some sexes or Variants, receptors #0 (Tissue 0), then #2"));
    }
}

TEST(ReceptorAttachmentChecks, absent_organs_and_stages_decide_what_is_collected)
{
    {
        // DNA2 skips the organ that a creature lacks; DNA3 counts its genes into the organ before.
        auto dna2 = MakeGenome(C2());
        AddReceptor(*dna2, {CurrentOrgan, 0, 0});
        AddOrgan(*dna2, GeneFlags::FemaleOnly);
        // This receptor and the next share locus 1 on different tissues and make up the two
        // issues. Receptor #0 sets locus 0, so it has no partner.
        AddReceptor(*dna2, {CurrentOrgan, 0, 1});
        AddReceptor(*dna2, {CurrentOrgan, 1, 1});
        EXPECT_EQ(CheckReceptorAttachments(dna2.get()).size(), 2u);
        auto dna3 = MakeGenome(C3());
        AddReceptor(*dna3, {CurrentOrgan, 0, 0});
        AddOrgan(*dna3, GeneFlags::FemaleOnly);
        // Females have the organ gene, which keeps #0 and #2 apart. Males lack it, so #2 counts
        // into the same organ as #0 and the two conflict there only.
        AddReceptor(*dna3, {CurrentOrgan, 1, 0});
        const std::vector<std::string> descriptions = AttachmentDescriptions(*dna3);
        ASSERT_EQ(descriptions.size(), 2u);
        EXPECT_TRUE(descriptions[0].starts_with("For some sexes or Variants, "));
    }
    {
        // Stage 8 is collected at Child, stage 7 never.
        auto genome = MakeGenome(C3());
        AddReceptor(*genome, {CurrentOrgan, 0, 0, 8});
        AddReceptor(*genome, {CurrentOrgan, 1, 0, 7});
        // Added last but collected first, since its stage is 0. The text therefore names #2 before
        // #0: the order follows the time of collection, and the gene position doesn't override it.
        // The stage 7 receptor #1 is left out of the text.
        AddReceptor(*genome, {CurrentOrgan, 2, 0});
        EXPECT_EQ(AttachmentDescriptions(*genome),
                  (std::vector<std::string>(
                      2, "Receptors #2 (Tissue 2), then #0 (Tissue 0), set Current Organ > Clock "
                         "Rate in this organ. Different 'Tissue' values give them separate "
                         "attachments, which don't average. Each attachment sets the value in "
                         "turn, so from Child, only the result of #0 is used.")));
    }
    {
        // An organ collects at most 128 receptors.
        auto genome = MakeGenome(C3());
        for (int i = 0; i < 128; ++i)
            AddReceptor(*genome, {CurrentOrgan, 0, 2});
        // The 129th receptor would conflict by its tissue, but the 128 before it have used up the
        // limit, so it is never collected.
        AddReceptor(*genome, {CurrentOrgan, 1, 2});
        EXPECT_TRUE(CheckReceptorAttachments(genome.get()).empty());
    }
}

TEST(ReceptorAttachmentChecks, findings_follow_the_byte_order_of_their_texts)
{
    auto genome = MakeGenome(C3());
    AddFillers(*genome, 2);
    AddReceptor(*genome, {CurrentOrgan, 0, 1});
    AddReceptor(*genome, {CurrentOrgan, 1, 1});
    // The first pair holds #2 and #3; six fillers take #4 to #9, which moves the second pair to
    // the two-digit numbers #10 and #11.
    AddFillers(*genome, 6);
    AddReceptor(*genome, {CurrentOrgan, 0, 0});
    AddReceptor(*genome, {CurrentOrgan, 1, 0});
    const ValidationIssueList issues = CheckReceptorAttachments(genome.get());
    ASSERT_EQ(issues.size(), 4u);
    // Texts are compared as bytes, not as numbers: "Receptors #10" sorts before "Receptors #2"
    // because '1' is less than '2'. The later pair therefore comes first, while within a pair the
    // issues keep gene order.
    EXPECT_EQ(issues[0].gene, genome->GetGene(10));
    EXPECT_EQ(issues[1].gene, genome->GetGene(11));
    EXPECT_EQ(issues[2].gene, genome->GetGene(2));
}
