/*
 * Tests the checks on organs, neuro emitter inputs, tract wiring and ends, brain organs and lobes.
 * The genomes go straight to CheckBrainAndOrganGenes, mostly through BrainIssues, which turns the
 * issues into "category: text" lines in the order reported. A full expected list thus fixes
 * category, wording and order, and also that nothing else is reported. Tract wirings form a
 * parameterised suite whose parameter carries the expected category. The same gene can get another
 * verdict in another game, so the version is part of each case.
 */
#include "analysis/BrainGeneChecks.h"

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"

namespace
{

// Runs the brain and organ checks alone, so gaps elsewhere, such as a missing Half-Lives gene, do
// not reach the expected lists. The texts are new strings and stay valid after the genome is gone.
std::vector<std::string> BrainIssues(const Genome& genome)
{
    std::vector<std::string> texts;
    for (const ValidationIssue& issue : CheckBrainAndOrganGenes(ValidationContext{&genome}))
        texts.push_back(issue.category + ": " + issue.description.Text());
    return texts;
}

OrganGene* AddOrgan(Genome& genome, float clockRate, float vulnerability, float lifeForce)
{
    return AddGene<OrganGene>(genome,
                              [&](OrganGene& organ)
                              {
                                  organ.SetClockRate(clockRate);
                                  // The gene's repair rate is the value that the check reports as
                                  // organ vulnerability.
                                  organ.SetRepairRate(vulnerability);
                                  organ.SetLifeForce(lifeForce);
                              });
}

// Inputs count from 0 here and from 1 in the messages: input 1 is reported as "Input 2". The lobe
// is given by its Tissue ID, not by its four-letter id, and the other inputs keep their defaults.
NeuroEmitterGene* AddNeuroEmitter(Genome& genome, std::uint8_t input, std::uint8_t tissue,
                                  std::uint8_t neuron)
{
    return AddGene<NeuroEmitterGene>(genome,
                                     [&](NeuroEmitterGene& gene)
                                     {
                                         gene.SetLobe(input, tissue);
                                         gene.SetNeuron(input, neuron);
                                     });
}

// One row of the wiring table: the connections per neuron at both ends and whether the dendrites
// are random.
struct TractWiring
{
    std::uint16_t source;
    std::uint16_t destination;
    bool random;
    // Empty when the wiring is fine.
    std::string category;
};

// GoogleTest finds this by its name and the parameter's namespace and prints the wiring with it
// when a case fails; otherwise it would show the struct's raw bytes.
void PrintTo(const TractWiring& wiring, std::ostream* out)
{
    *out << "(" << wiring.source << ", " << wiring.destination << ", "
         << (wiring.random ? "random" : "ordered") << ")";
}

// Holds no state of its own; it gives TEST_P its parameter type.
class TractWiringTest : public testing::TestWithParam<TractWiring>
{
};

} // namespace

TEST(BrainGeneChecks, organ_clock_rates_and_fractions)
{
    auto dna2 = MakeGenome(C2());
    // Vulnerability 1.0 and life force 0.0 lie on the ends of the usual range and pass, so this
    // organ is reported for its clock rate alone.
    AddOrgan(*dna2, 0.0f, 1.0f, 0.0f);
    AddOrgan(*dna2, 0.5f, 1.5f, -0.25f);
    // NaN draws no issue: it is not equal to 0, and comparing it with either end of the range is
    // false.
    AddOrgan(*dna2, std::nanf(""), std::nanf(""), std::nanf(""));
    EXPECT_EQ(
        BrainIssues(*dna2),
        (std::vector<std::string>{
            "Zero Clock Rate: A zero Clockrate stops regular processing of the organ's receptors, emitters "
            "and "
            "reactions. A Current Organ > Clock Rate receptor can raise the rate during ATP-free processing "
            "at "
            "birth, at a new life stage or on loading. It needs regular processing to update at other times.",
            "Unusual Organ Vulnerability: Organ vulnerability is 1.500000 (typically 0.0-1.0)",
            "Unusual Life Force: Organ starting life force is -0.250000 (typically 0.0-1.0)"}));
    // The same zero rate gets another text in C3, which speaks of emitters and reactions but not
    // of receptors. Comparing the start is enough to tell the two apart.
    auto dna3 = MakeGenome(C3());
    AddOrgan(*dna3, 0.0f, 0.5f, 0.5f);
    const std::vector<std::string> issues = BrainIssues(*dna3);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_TRUE(
        issues[0].starts_with("Zero Clock Rate: A zero Clockrate stops regular processing of the organ's "
                              "emitters and reactions unless"));
}

TEST(BrainGeneChecks, neuro_emitter_inputs_need_a_lobe_with_the_neuron_when_they_switch_on)
{
    const std::string withoutLobe =
        "Neuro Emitter Without Lobe: Input 2 uses Tissue ID 9, but no applicable lobe "
        "with it exists when this gene switches on";
    {
        auto genome = MakeGenome(C3());
        // The lobe has the right Tissue ID but switches on at stage 3, later than the neuro
        // emitter, which keeps its default stage. A lobe that comes later does not count.
        AddLobe(*genome, "late", 9)->SetSwitchOn(3);
        AddNeuroEmitter(*genome, 1, 9, 0);
        EXPECT_EQ(BrainIssues(*genome),
                  (std::vector<std::string>{withoutLobe +
                                            ". The Ostrand Edition leaves this input out, even if the "
                                            "lobe is added later."}));
    }
    {
        auto genome = MakeGenome(C3());
        // Males never get this lobe, so the input fails in them alone and the message is limited
        // to some sexes or Variants.
        AddLobe(*genome, "fema", 9)->SetFlags(GeneFlags::FemaleOnly);
        AddNeuroEmitter(*genome, 1, 9, 0);
        EXPECT_EQ(
            BrainIssues(*genome),
            (std::vector<std::string>{withoutLobe + " in some sexes or Variants. The Ostrand Edition leaves "
                                                    "this input out in those creatures, even if the lobe is "
                                                    "added later."}));
    }
    {
        // Neuron 10 of a 2 x 5 lobe is outside, neuron 9 inside.
        auto genome = MakeGenome(C3());
        AddLobe(*genome, "smal", 4, 2, 5);
        AddNeuroEmitter(*genome, 0, 4, 9);
        AddNeuroEmitter(*genome, 2, 4, 10);
        EXPECT_EQ(BrainIssues(*genome),
                  (std::vector<std::string>{
                      "Neuro Emitter Outside Lobe: Input 3 reads neuron 10, past the 10 neurons "
                      "of lobe 'smal' (Tissue ID 4). The Ostrand Edition leaves this input out "
                      "of the chemical calculation in creatures with this lobe."}));
    }
    {
        auto genome = MakeGenome(C3());
        // Three genes that must stay silent although the genome has no lobe at all: one with its
        // inputs untouched, one that is merely carried, and one at stage 7.
        AddGene<NeuroEmitterGene>(*genome);
        AddNeuroEmitter(*genome, 0, 9, 0)->SetFlags(GeneFlags::DoNotExpress);
        AddNeuroEmitter(*genome, 0, 9, 0)->SetSwitchOn(7);
        EXPECT_TRUE(BrainIssues(*genome).empty());
    }
}

TEST_P(TractWiringTest, wiring_decides_whether_the_engine_creates_the_tract)
{
    const TractWiring& wiring = GetParam();
    auto genome = MakeGenome(C3());
    // The genome has no lobe that these ids could match, and the rows without a category show that
    // this raises no issue here. The result therefore depends on the wiring alone.
    auto* tract = AddTract(*genome, "    ", "    ");
    tract->sourceConnectionCount = wiring.source;
    tract->destinationConnectionCount = wiring.destination;
    tract->randomDendrites = wiring.random ? 1 : 0;
    // The whole list is compared, so a wiring that drew a second category would fail as well.
    std::vector<std::string> categories;
    for (const ValidationIssue& issue : CheckBrainAndOrganGenes(ValidationContext{genome.get()}))
        categories.push_back(issue.category);
    const std::vector<std::string> expected =
        wiring.category.empty() ? std::vector<std::string>{} : std::vector<std::string>{wiring.category};
    EXPECT_EQ(categories, expected);
}

// Random dendrites are constrained when both ends have connections, while one end at 0 is fine.
// Ordered ones need connections at both ends: 1 and 7 pass either way round, 2 and 2 are reported.
// Two zeros give "Unconnected Tract" in both modes, not the ordered variant. A count of 1000
// passes and 1001 is reported, whichever end has it.
INSTANTIATE_TEST_SUITE_P(BrainGeneChecks, TractWiringTest,
                         testing::Values(TractWiring{3, 5, true, "Constrained Migrating Tract"},
                                         TractWiring{3, 0, true, ""}, TractWiring{0, 5, true, ""},
                                         TractWiring{1, 7, false, ""}, TractWiring{7, 1, false, ""},
                                         TractWiring{2, 2, false, "Single-Dendrite Tract"},
                                         TractWiring{4, 0, false, "Unconnected Ordered Tract"},
                                         TractWiring{0, 4, false, "Unconnected Ordered Tract"},
                                         TractWiring{0, 0, false, "Unconnected Tract"},
                                         TractWiring{0, 0, true, "Unconnected Tract"},
                                         TractWiring{1001, 1, false, "High Dendrite Count"},
                                         TractWiring{1000, 1, false, ""},
                                         TractWiring{0, 1001, true, "High Dendrite Count"}));

TEST(BrainGeneChecks, unconnected_tracts_still_get_their_end_and_count_checks)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "tiny", 0, 3, 3);
    auto* tract = AddTract(*genome, "tiny", "tiny");
    // Zero at both ends gives the first issue but does not end the checks on this tract; the
    // bounds below are still judged.
    tract->sourceConnectionCount = 0;
    tract->destinationConnectionCount = 0;
    // The lobe has 3 x 3 neurons, 0 to 8. The range 5 to 3 holds none and is reported. The
    // destination's 8 to 200 still holds neuron 8, so it passes although it runs far past the end.
    tract->sourceLowerBound = 5;
    tract->sourceUpperBound = 3;
    tract->destinationLowerBound = 8;
    tract->destinationUpperBound = 200;
    EXPECT_EQ(
        BrainIssues(*genome),
        (std::vector<std::string>{
            "Unconnected Tract: Brain Tract has Connections Per Neuron set to 0 at both ends, so the engine "
            "won't create it.",
            "Tract End Without Neurons: Brain Tract's source end takes neurons 5 to 3 of lobe 'tiny', which "
            "has "
            "9. If this lobe is used, that end has no neurons and the engine won't create the tract."}));
}

TEST(BrainGeneChecks, tract_ends_are_judged_against_the_last_lobe_with_their_id)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "twin", 0, 10, 10);
    // A lobe of 0 x 0 has no neurons, so even the range 0 to 0 on the source end takes none.
    AddLobe(*genome, "none", 1, 0, 0);
    auto* tract = AddTract(*genome, "none", "twin");
    tract->sourceLowerBound = 0;
    tract->sourceUpperBound = 0;
    tract->destinationLowerBound = 50;
    tract->destinationUpperBound = 60;
    // This lobe replaces the first "twin" for the check, although it is added after the tract. The
    // range 50 to 60 would fit the first one's 100 neurons but lies outside these 25.
    AddLobe(*genome, "twin", 2, 5, 5);
    ValidationIssueList issues;
    CheckTractEndNeurons(ValidationContext{genome.get()}, issues, *tract, "destination", "twin", 50, 60);
    // No lobe is called "gone", and without a lobe the check reports nothing, even for the
    // reversed range 9 to 3. The single issue below comes from the call before.
    CheckTractEndNeurons(ValidationContext{genome.get()}, issues, *tract, "source", "gone", 9, 3);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].description,
              "Brain Tract's destination end takes neurons 50 to 60 of lobe 'twin', which has "
              "25. If this lobe is used, that end has no neurons and the engine won't create "
              "the tract.");
    // The full run judges both ends of the tract: one issue for "none" and one for "twin".
    // Filtering by category keeps out others, such as the one for the 0 x 0 lobe's dimensions.
    const ValidationIssueList all =
        IssuesOf(CheckBrainAndOrganGenes(ValidationContext{genome.get()}), "Tract End Without Neurons");
    EXPECT_EQ(all.size(), 2u);
}

TEST(BrainGeneChecks, only_dna2_brain_organs_set_to_embryo_are_used)
{
    // Returns the issues of a genome whose sole gene is a Brain Organ with the given stage, flags
    // and clock rate.
    const auto issues =
        [](const GameVersion* version, std::uint8_t stage, std::uint8_t flags, std::uint8_t clock)
    {
        auto genome = MakeGenome(version);
        AddGene<BrainOrganGene>(*genome,
                                [&](BrainOrganGene& organ)
                                {
                                    organ.SetSwitchOn(stage);
                                    organ.SetFlags(flags);
                                    organ.clockRate = clock;
                                });
        return BrainIssues(*genome);
    };
    // The clock rate is 0 here too, yet just the unused gene is reported: the rate does not matter
    // in a gene that C2 never uses.
    EXPECT_EQ(issues(C2(), 1, 0, 0),
              (std::vector<std::string>{
                  "Unused Brain Organ: Only Brain Organ genes set to Embryo are used in C2. The "
                  "brain uses another applicable Brain Organ gene, or default values if none "
                  "apply."}));
    EXPECT_EQ(issues(C2(), 0, 0, 0),
              (std::vector<std::string>{
                  "Zero Clock Rate: If this gene is used, zero Clockrate stops regular ATP use "
                  "and life force decay without slowing lobe updates. With Biotick start at "
                  "1.000 (255 in byte display), it still makes one attempt on the first brain "
                  "update."}));
    // Neither a carried gene in C2 nor the same stage and rate in C3 draws an issue.
    EXPECT_TRUE(issues(C2(), 1, GeneFlags::DoNotExpress, 0).empty());
    EXPECT_TRUE(issues(C3(), 1, 0, 0).empty());
}

TEST(BrainGeneChecks, lobe_dimensions_by_generation)
{
    struct Case
    {
        const GameVersion* version;
        std::uint8_t width;
        std::uint8_t height;
        std::vector<std::string> expected;
    };
    // The consequence of a zero side depends on the game: C1 reads it as 1, C3 does not create the
    // lobe, and without a game version the message states none. A side of 101 is merely unusual in
    // C3 but wraps in C2, whose range ends at 63. In C1 100 x 100 passes.
    const Case cases[] = {
        {C1(),
         0,
         0,
         {"Invalid Lobe Dimension: Brain Lobe width is 0. The engine reads it as 1",
          "Invalid Lobe Dimension: Brain Lobe height is 0. The engine reads it as 1"}},
        {C3(), 4, 0, {"Invalid Lobe Dimension: Brain Lobe height is 0. The engine won't create this lobe"}},
        {nullptr, 0, 4, {"Invalid Lobe Dimension: Brain Lobe width is 0"}},
        {C3(), 101, 2, {"Large Lobe Dimensions: Brain Lobe dimensions (101x2) are unusually large"}},
        {C2(),
         101,
         2,
         {"Large Lobe Dimensions: Brain Lobe dimensions (101x2) exceed the 1-63 range and wrap when the "
          "engine reads "
          "them"}},
        {C1(), 100, 100, {}},
    };
    for (const Case& c : cases)
    {
        // Without a version SetGameVersion is not called at all, so the genome stays as
        // constructed.
        auto genome = c.version ? MakeGenome(c.version) : std::make_unique<Genome>();
        AddLobe(*genome, "lobe", 0, c.width, c.height);
        EXPECT_EQ(BrainIssues(*genome), c.expected) << int{c.width} << "x" << int{c.height};
    }
}

TEST(BrainGeneChecks, sex_limited_dna2_lobes_renumber_the_lobes_after_them)
{
    auto genome = MakeGenome(C2());
    for (int i = 0; i < 9; ++i)
        AddLobe(*genome);
    // Gene positions count from 0, and so do the lobe numbers in the messages: gene 3 is "Lobe
    // #3". The lobe is skipped in the sex that its flag leaves out, so a male-only one is missing
    // in females.
    genome->GetGene(3)->SetFlags(GeneFlags::MaleOnly);
    genome->GetGene(8)->SetFlags(GeneFlags::FemaleOnly);
    // A lobe marked for both sexes draws no issue, nor does the next one, which is male-only but
    // merely carried. They also keep #8 from being the last lobe, so it gets the text about later
    // lobes.
    AddLobe(*genome)->SetFlags(GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
    AddLobe(*genome)->SetFlags(GeneFlags::MaleOnly | GeneFlags::DoNotExpress);
    EXPECT_EQ(
        BrainIssues(*genome),
        (std::vector<std::string>{"Sex-Limited Brain Lobe: Lobe #3 is skipped in females. Later lobes are "
                                  "renumbered, which can change roles and connections.",
                                  "Sex-Limited Brain Lobe: Lobe #8 is skipped in males. Later lobes are "
                                  "renumbered, which can change roles and connections."}));
    auto last = MakeGenome(C2());
    AddLobe(*last);
    // The sex-limited lobe is the last here, so there is nothing after it to renumber. The message
    // warns instead about references to its own number.
    AddLobe(*last)->SetFlags(GeneFlags::FemaleOnly);
    EXPECT_EQ(BrainIssues(*last),
              (std::vector<std::string>{"Sex-Limited Brain Lobe: Lobe #1 is skipped in males. "
                                        "References to its number can reach another lobe or "
                                        "none."}));
}
