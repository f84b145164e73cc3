/*
 * Checks the findings for receptors and emitters attached to the creature rather than to the
 * brain. The tests build a genome for one game version, add genes through small helpers and
 * compare the full, ordered list that CreatureFindings returns. The same locus can give different
 * results in different versions, so tables and lambdas run one setup over many cases. Gait genes
 * have to be in the genome before it is validated, since the findings on gait receptors depend on
 * them.
 */
#include "analysis/CreatureLocusChecks.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// Tissue numbers of the creature. They go with a 1 in the argument before them, which selects the
// creature; the brain tests pass 0 there.
constexpr std::uint8_t Somatic = 0;
constexpr std::uint8_t Immune = 3;
constexpr std::uint8_t Sensorimotor = 4;

// Makes a gait of a single pose, so that firstPose alone decides whether the gait has a nonzero
// first pose. The flags can limit the gene to one sex or keep it from being expressed.
GaitGene* AddGaitFor(Genome& genome, std::uint8_t gait, std::uint8_t firstPose, std::uint8_t flags = 0)
{
    GaitGene* gene = AddGait(genome, {firstPose}, gait);
    gene->SetFlags(flags);
    return gene;
}

// The creature-locus findings of the genome's genes, "category: description".
std::vector<std::string> CreatureFindings(const Genome& genome)
{
    std::vector<std::string> texts;
    for (const ValidationIssue& issue : ValidateGenome(ValidationContext{&genome}))
    {
        // Categories are compared in full, so an empty result only means that none of these was
        // raised. A new category has to be added here before a test can see it. The list is static
        // and is built once, on the first call.
        static const std::vector<std::string> categories{
            "Unknown Receptor Locus", "Late Ageing Receptor",     "Gait Receptor Without Gait",
            "Unknown Emitter Locus",  "Deprecated Emitter Locus", "Emitter After Death"};
        if (std::find(categories.begin(), categories.end(), issue.category) != categories.end())
            texts.push_back(issue.category + ": " + issue.description.Text());
    }
    return texts;
}

// For cases with exactly one finding; the tables use empty braces for none.
std::vector<std::string> Only(std::string text)
{
    return {std::move(text)};
}

} // namespace

TEST(CreatureLocusChecks, tissues_and_loci_that_do_not_exist)
{
    auto dna1 = MakeGenome(C1());
    // The findings are expected in the order in which the genes are added.
    AddReceptorOn(*dna1, 1, 6, 0);
    AddEmitterOn(*dna1, 1, 200, 0);
    AddReceptorOn(*dna1, 1, Sensorimotor, 16);
    // An existing locus. It raises nothing, not even a gait finding, although the genome has no
    // Gait gene.
    AddReceptorOn(*dna1, 1, Sensorimotor, 8);
    EXPECT_EQ(
        CreatureFindings(*dna1),
        (std::vector<std::string>{
            "Unknown Receptor Locus: Creature has no tissue 6. This receptor can't control a body value.",
            "Unknown Emitter Locus: Creature has no tissue 200. This emitter can't read a body value.",
            "Unknown Receptor Locus: Creature > Sensorimotor has no locus 16. This receptor can't control a "
            "body value."}));
    auto dna2 = MakeGenome(C2());
    AddReceptorOn(*dna2, 1, Sensorimotor, 24);
    EXPECT_EQ(CreatureFindings(*dna2),
              Only("Unknown Receptor Locus: Creature > Sensorimotor has no locus 24. This "
                   "receptor can't control a body value."));
    auto dna3 = MakeGenome(C3());
    // The range of loci depends on the version: DNA1 rejects locus 16 and DNA2 rejects 24, but
    // DNA3 accepts 20.
    AddReceptorOn(*dna3, 1, Sensorimotor, 20);
    EXPECT_TRUE(CreatureFindings(*dna3).empty());
}

TEST(CreatureLocusChecks, ageing_receptors_must_switch_on_by_their_age)
{
    struct Case
    {
        const GameVersion* version;
        std::uint8_t locus;
        std::uint8_t switchOn;
        std::vector<std::string> expected;
    };
    // Locus 0 acts at Embryo, stage 0, and locus 1 at Child, stage 1. For these two a receptor is
    // late when its switch-on stage is greater than its locus: locus 1 is in time with 0 or 1 and
    // late with 2. A stage of 9 is printed with its number, as 'Adolescent (9)'.
    const Case cases[] = {
        {C2(), 0, 1,
         Only("Late Ageing Receptor: 'become a child' acts only while the creature is at Embryo, but this "
              "receptor "
              "switches on later, at Child. It can't trigger that age change.")},
        {C2(), 1, 2,
         Only("Late Ageing Receptor: 'become adolescent' acts only while the creature is at Child, but this "
              "receptor "
              "switches on later, at Adolescent. It can't trigger that age change.")},
        {C2(), 1, 1, {}},
        {C2(), 1, 0, {}},
        {C3(), 0, 9,
         Only("Late Ageing Receptor: 'become a child' acts only while the creature is at Embryo, but this "
              "receptor "
              "switches on later, at Adolescent (9). It can't trigger that age change.")},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        AddReceptorOn(*genome, 1, Somatic, c.locus, c.switchOn);
        // The conversion to int prints numbers; a std::uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(CreatureFindings(*genome), c.expected) << int{c.locus} << " at " << int{c.switchOn};
    }
}

TEST(CreatureLocusChecks, dna2_special_gaits_need_a_gait_gene_with_a_first_pose)
{
    const auto findings = [](const std::function<void(Genome&)>& gaits)
    {
        auto genome = MakeGenome(C2());
        gaits(*genome);
        // Locus 10 is Special gait 2, 8 above the number of the gait. The receptor stays the same
        // in all cases, while the gait genes come from the caller.
        AddReceptorOn(*genome, 1, Sensorimotor, 10);
        return CreatureFindings(*genome);
    };
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 2, 5, GeneFlags::MaleOnly); }),
              Only("Gait Receptor Without Gait: Special gait 2 has no applicable Gait gene for one sex. "
                   "Neither engine "
                   "selects this gait in those creatures."));
    // First pose 0 is where the engines part: the original one is content that the gene exists,
    // the Ostrand Edition wants a nonzero pose.
    EXPECT_EQ(
        findings([](Genome& g) { AddGaitFor(g, 2, 0); }),
        Only("Gait Receptor Without Gait: Special gait 2 has no applicable Gait gene with a nonzero first "
             "pose. "
             "The original engine accepts an empty gene. The Ostrand Edition won't select this gait in those "
             "creatures."));
    EXPECT_TRUE(findings([](Genome& g) { AddGaitFor(g, 2, 5); }).empty());
    // A carried gene or one that never switches on counts for nothing.
    const std::string neither =
        "Gait Receptor Without Gait: Special gait 2 has no applicable Gait gene. Neither "
        "engine selects this gait in those creatures.";
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 2, 0, GeneFlags::DoNotExpress); }), Only(neither));
    // With first pose 5 this gait would do; the switch-on value 7 alone rules it out.
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 2, 5)->SetSwitchOn(7); }), Only(neither));
}

TEST(CreatureLocusChecks, dna1_special_gaits_also_need_the_next_gait_for_the_original_engine)
{
    // The three texts cover the ways the gait can fail: gait 3 isn't usable but gait 4 is defined
    // (m1), gait 3 is usable but gait 4 is missing (m2), or both are lacking (m3).
    const std::string m1 =
        "Special gait 3 has no applicable Gait gene with a nonzero first pose. The original engine "
        "can still choose the gait, without a usable walking animation. The Ostrand Edition won't "
        "select it.";
    const std::string m2 =
        "No applicable Gait gene defines Special gait 4, which the original engine needs before "
        "it uses Special gait 3. The Ostrand Edition doesn't need it.";
    const std::string m3 =
        "Special gait 3 has no applicable Gait gene with a nonzero first pose, and no applicable "
        "Gait gene defines Special gait 4. Neither engine selects this gait.";
    const std::string category = "Gait Receptor Without Gait: ";
    // The default locus 11 is Special gait 3, and the 15 passed further down is Special gait 7.
    const auto findings = [](const std::function<void(Genome&)>& gaits, std::uint8_t locus = 11)
    {
        auto genome = MakeGenome(C1());
        gaits(*genome);
        AddReceptorOn(*genome, 1, Sensorimotor, locus);
        return CreatureFindings(*genome);
    };
    // Both sexes fail for the same reason, so the text names neither. Where the sexes differ, each
    // affected one gets its own prefix.
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 3, 5); }), Only(category + m2));
    EXPECT_EQ(findings(
                  [](Genome& g)
                  {
                      AddGaitFor(g, 3, 5, GeneFlags::FemaleOnly);
                      AddGaitFor(g, 4, 0);
                  }),
              Only(category + "Males: " + m1));
    // Females have gait 3 but no gait 4 and get m2; males have neither and get m3. Both reasons go
    // into one finding, females first, with a line break between them.
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 3, 5, GeneFlags::FemaleOnly); }),
              Only(category + "Females: " + m2 + "\nMales: " + m3));
    // Gait 4 has first pose 0 here and still satisfies the original engine: the next gait only has
    // to be defined.
    EXPECT_TRUE(findings(
                    [](Genome& g)
                    {
                        AddGaitFor(g, 3, 5);
                        AddGaitFor(g, 4, 0);
                    })
                    .empty());
    // Special gait 7 is the last and needs no successor.
    EXPECT_TRUE(findings([](Genome& g) { AddGaitFor(g, 7, 1); }, 15).empty());
    // Males have the gait and raise nothing. Females get the m1 wording, since the last gait has
    // no successor that could be missing.
    EXPECT_EQ(findings([](Genome& g) { AddGaitFor(g, 7, 1, GeneFlags::MaleOnly); }, 15),
              Only(category +
                   "Females: Special gait 7 has no applicable Gait gene with a nonzero first pose. The "
                   "original engine can still choose the gait, without a usable walking animation. The "
                   "Ostrand Edition won't select it."));
}

TEST(CreatureLocusChecks, emitters_on_deprecated_loci_and_the_death_signal)
{
    const std::string dna2Death =
        "Emitter After Death: 'I'm dead (post-mortem chemistry)' reads the death flag. "
        "Regular biochemistry stops at death, but loading a dead creature runs one emitter "
        "check. This can't provide ongoing post-mortem chemistry.";
    const std::string dna3Death =
        "Emitter After Death: 'I'm dead (post-mortem chemistry)' reads the 'Die if "
        "non-zero!' signal. A positive value causes death after biochemistry updates, "
        "unless it is cleared first. This can't provide post-mortem chemistry.";
    struct Case
    {
        const GameVersion* version;
        std::uint8_t tissue;
        std::uint8_t locus;
        // With 1 the emitter also clears what it reads, which adds a sentence to the death
        // findings. With 4 the C2 emitter on the death flag raises nothing.
        std::uint8_t flags;
        std::vector<std::string> expected;
    };
    // Neighbouring rows differ in few values, which helps to tell what a failure hangs on.
    // Sensorimotor locus 12 is reported for C3 but not for C2, and Immune locus 0 for C2 but not
    // for C1.
    const Case cases[] = {
        {C3(), Sensorimotor, 12, 0,
         Only("Deprecated Emitter Locus: C3/DS doesn't set '[Speed of wind coming towards me]'. This emitter "
              "reads a "
              "shared placeholder, normally zero. Receptors at unsupported attachments can change it.")},
        {C3(), Sensorimotor, 5, 0, {}},
        {C2(), Sensorimotor, 12, 0, {}},
        {C1(), Immune, 0, 0, {}},
        {C2(), Immune, 0, 4, {}},
        {C2(), Immune, 0, 0, Only(dna2Death)},
        {C2(), Immune, 0, 1,
         Only(dna2Death + " This emitter also clears the creature's death flag when it responds.")},
        {C3(), Immune, 0, 1,
         Only(dna3Death +
              " This emitter can prevent receptor-triggered death if its organ runs after the receptor's.")},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        AddEmitterOn(*genome, 1, c.tissue, c.locus, c.flags);
        EXPECT_EQ(CreatureFindings(*genome), c.expected)
            << c.version->GetVersionNumber() << ": " << int{c.tissue} << "/" << int{c.locus};
    }
}
