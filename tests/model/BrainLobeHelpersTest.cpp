/*
 * Checks how brain lobes in a genome are ordered, numbered, sized and named under the rules of the
 * different game versions. Each test fills a local Genome through AddLobe, sets its version, and
 * asks the helpers for a layout, an index or a list of names. The order of the AddLobe calls
 * matters, because a DNA1 or DNA2 lobe is known by its position, while a DNA3 lobe is known by its
 * tissue number. The last argument of the layout functions selects the stock engine, whose minimum
 * sizes and limits differ.
 */
#include "model/BrainLobeHelpers.h"

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "support/GameVersions.h"
#include "support/ScopedNeuronNames.h"

namespace
{

// The fields' order matters, since the tests fill them by position: {10, 10, 1} is a perceptible
// 10x10 lobe. An empty {} gives 64 neurons, more than the minimums met in these tests, so such
// lobes keep their size.
struct LobeShape
{
    int width = 8;
    int height = 8;
    std::uint8_t perceptible = 0;
    std::uint8_t tissue = 0;
    std::string lobeId = "UNKN";
};

BrainLobeGene* AddLobe(Genome& genome, const LobeShape& shape)
{
    auto gene = std::make_unique<BrainLobeGene>();
    gene->width = static_cast<std::uint8_t>(shape.width);
    gene->height = static_cast<std::uint8_t>(shape.height);
    gene->perceptible = shape.perceptible;
    gene->tissue = shape.tissue;
    gene->lobeId = shape.lobeId;
    // The pointer is taken before the gene is moved into the genome. Moving the unique_ptr does
    // not move the gene, so the tests can go on comparing and changing it while the genome keeps
    // it.
    BrainLobeGene* lobe = gene.get();
    genome.AddGene(std::move(gene));
    return lobe;
}

// Reduces a layout to its sizes, so that one comparison checks the number of lobes, their order
// and their neuron counts.
std::vector<int> NeuronCounts(const std::vector<LobeLayoutEntry>& entries)
{
    std::vector<int> counts;
    for (const LobeLayoutEntry& entry : entries)
        counts.push_back(entry.neuronCount);
    return counts;
}

} // namespace

TEST(BrainLobeHelpers, engine_minimum_sizes_widen_the_first_eight_lobes)
{
    Genome dna1;
    dna1.SetGameVersion(C1());
    for (int i = 0; i < 3; ++i)
        AddLobe(dna1, {});
    // 2x2 is 4 neurons, which position 3 raises to its minimum of 16.
    BrainLobeGene* fourth = AddLobe(dna1, {2, 2});
    const auto layout = ComputeLobeLayout(&dna1, nullptr, false);
    ASSERT_EQ(layout.size(), 4u);
    EXPECT_EQ(layout[3].gene, fourth);
    EXPECT_EQ(layout[3].neuronCount, 16);
    EXPECT_EQ(GetLobeLayoutSize(&dna1, fourth, 2, 2, false), 16);
    // Perception (position 0) has no minimum; DNA1 adds no lobes.
    EXPECT_EQ(NeuronCounts(layout), (std::vector<int>{64, 64, 64, 16}));

    Genome dna2;
    dna2.SetGameVersion(C2());
    // Five fillers put the next lobe at position 5, since both the minimum and the maximum depend
    // on the position.
    for (int i = 0; i < 5; ++i)
        AddLobe(dna2, {});
    BrainLobeGene* sensory = AddLobe(dna2, {30, 30});
    EXPECT_EQ(GetLobeLayoutSize(&dna2, sensory, 30, 30, false), 900);
    // The size comes from the width and height passed in, not from the gene's stored 30x30. 40 *
    // 30 is 1200, which is cut to 1024.
    EXPECT_EQ(GetLobeLayoutSize(&dna2, sensory, 40, 30, false), 1024);
    // A height of 0 counts as 3 and the width grows to the minimum: 34 (Ostrand) or 32 (stock).
    EXPECT_EQ(GetLobeLayoutSize(&dna2, sensory, 1, 0, false), 36);
    // Whole columns of 3 are added: 12 columns give 36 for a minimum of 34, and 11 give 33 for a
    // minimum of 32.
    EXPECT_EQ(GetLobeLayoutSize(&dna2, sensory, 1, 0, true), 33);
}

TEST(BrainLobeHelpers, dna2_engines_add_the_lobes_a_genome_lacks)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    for (int i = 0; i < 3; ++i)
        AddLobe(dna2, {});
    const auto ostrand = ComputeLobeLayout(&dna2, nullptr, false);
    // The three lobes of the genome keep 64 neurons, and positions 3 to 8 are filled in by the
    // engine. Such entries have no gene, so code that walks a layout must expect a null pointer.
    EXPECT_EQ(NeuronCounts(ostrand), (std::vector<int>{64, 64, 64, 18, 42, 36, 18, 42, 642}));
    EXPECT_EQ(ostrand[8].gene, nullptr);
    const auto stock = ComputeLobeLayout(&dna2, nullptr, true);
    // The stock engine stops at eight lobes, and position 5 has 33 neurons instead of 36 because
    // of its lower minimum.
    EXPECT_EQ(NeuronCounts(stock), (std::vector<int>{64, 64, 64, 18, 42, 33, 18, 42}));

    Genome empty;
    empty.SetGameVersion(C2());
    const auto added = ComputeLobeLayout(&empty, nullptr, false);
    ASSERT_EQ(added.size(), 9u);
    // The added drive lobe (position 1) is perceptible, so perception is grown to hold it.
    EXPECT_TRUE(added[1].perceptible);
    EXPECT_FALSE(added[2].perceptible);
    EXPECT_EQ(added[0].neuronCount, 18);
    EXPECT_EQ(added[1].neuronCount, 18);
}

TEST(BrainLobeHelpers, dna2_perception_lobe_holds_the_perceptible_neurons)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    // A height of 0 counts as 3, so this lobe grows in steps of three neurons.
    AddLobe(dna2, {1, 0});
    AddLobe(dna2, {10, 10, 1});
    // Its 400 neurons are not perceptible and must not enlarge the perception lobe.
    AddLobe(dna2, {20, 20});
    const auto layout = ComputeLobeLayout(&dna2, nullptr, false);
    ASSERT_FALSE(layout.empty());
    // The 100 perceptible neurons need 34 columns of 3, which makes 102.
    EXPECT_EQ(layout[0].neuronCount, 102);
}

TEST(BrainLobeHelpers, stock_engine_builds_at_most_sixteen_lobes)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    for (int i = 0; i < 17; ++i)
        AddLobe(dna2, {});
    // One lobe over the limit gives an empty layout and not a shortened one. With the other engine
    // all 17 stay, and none are added because the genome already has more than nine.
    EXPECT_TRUE(ComputeLobeLayout(&dna2, nullptr, true).empty());
    EXPECT_EQ(ComputeLobeLayout(&dna2, nullptr, false).size(), 17u);
}

TEST(BrainLobeHelpers, layout_is_empty_outside_dna1_and_dna2)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    BrainLobeGene* lobe = AddLobe(dna3, {});
    EXPECT_TRUE(ComputeLobeLayout(&dna3, nullptr, false).empty());
    // Outside DNA1 and DNA2 the size is the plain product of the arguments, with no minimum: 3 *
    // 5, although the gene stores 8x8.
    EXPECT_EQ(GetLobeLayoutSize(&dna3, lobe, 3, 5, false), 15);
    Genome unversioned;
    AddLobe(unversioned, {});
    EXPECT_TRUE(ComputeLobeLayout(&unversioned, nullptr, false).empty());
    EXPECT_TRUE(ComputeLobeLayout(nullptr, nullptr, false).empty());
}

TEST(BrainLobeHelpers, engine_lobe_order_puts_duplicated_lobes_last_and_skips_unbuilt_ones)
{
    Genome dna1;
    dna1.SetGameVersion(C1());
    BrainLobeGene* duplicate = AddLobe(dna1, {});
    // A generation above 0 marks the duplicate. It is added first and must still come after the
    // lobes of generation 0.
    duplicate->SetGeneration(1);
    BrainLobeGene* first = AddLobe(dna1, {});
    BrainLobeGene* late = AddLobe(dna1, {});
    // A later switch-on stage keeps a DNA1 lobe out of the order, so it takes no number and the
    // lobe after it moves up to 1.
    late->SetSwitchOn(2);
    BrainLobeGene* second = AddLobe(dna1, {});
    EXPECT_EQ(GetBrainLobeGenes(&dna1), (std::vector<BrainLobeGene*>{first, second, duplicate}));
    EXPECT_EQ(GetLobeIndexOfGene(&dna1, duplicate), 2);
    // 255 means that the gene has no lobe number.
    EXPECT_EQ(GetLobeIndexOfGene(&dna1, late), 255);
    EXPECT_EQ(FindBrainLobeGene(&dna1, 1, false), second);
    EXPECT_EQ(FindBrainLobeGene(&dna1, 3, false), nullptr);
    EXPECT_EQ(GetLobeGenesForIndex(&dna1, 2), std::vector<BrainLobeGene*>{duplicate});
    EXPECT_TRUE(GetLobeGenesForIndex(&dna1, 3).empty());

    // Excluded genes are left out and the rest keep their order.
    const LobeGeneSet excluded{first};
    EXPECT_EQ(GetBrainLobeGenes(&dna1, &excluded), (std::vector<BrainLobeGene*>{second, duplicate}));

    Genome dna2;
    dna2.SetGameVersion(C2());
    BrainLobeGene* carried = AddLobe(dna2, {});
    // In DNA2 a gene that is not expressed gets no number. The late switch-on stage does not
    // exclude a lobe here, unlike in DNA1, so the second gene becomes lobe 0.
    carried->SetFlags(GeneFlags::DoNotExpress);
    BrainLobeGene* switchedLater = AddLobe(dna2, {});
    switchedLater->SetSwitchOn(2);
    EXPECT_EQ(GetLobeIndexOfGene(&dna2, carried), 255);
    EXPECT_EQ(GetLobeIndexOfGene(&dna2, switchedLater), 0);
}

TEST(BrainLobeHelpers, engine_lobe_count_is_limited_per_generation)
{
    Genome dna1;
    dna1.SetGameVersion(C1());
    for (int i = 0; i < 40; ++i)
        AddLobe(dna1, {});
    // All 40 lobes share one generation, and those past the 32nd are dropped. DNA3 below keeps all
    // 300.
    EXPECT_EQ(GetBrainLobeGenes(&dna1).size(), 32u);

    Genome dna3;
    dna3.SetGameVersion(C3());
    for (int i = 0; i < 300; ++i)
        AddLobe(dna3, {});
    EXPECT_EQ(GetBrainLobeGenes(&dna3).size(), 300u);
}

TEST(BrainLobeHelpers, dna3_lobes_are_found_by_tissue)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    // Three lobes share tissue 5 on purpose, to show which of them each lookup picks.
    BrainLobeGene* verb = AddLobe(dna3, {13, 1, 0, 5, "verb"});
    BrainLobeGene* noun = AddLobe(dna3, {8, 8, 0, 5, "noun"});
    BrainLobeGene* again = AddLobe(dna3, {8, 8, 0, 5, "verb"});
    BrainLobeGene* decision = AddLobe(dna3, {13, 1, 0, 6, "decn"});
    AddLobe(dna3, {8, 8, 0, 7, "attn"});

    // With several lobes in one tissue the last one is returned.
    EXPECT_EQ(FindBrainLobeGene(&dna3, 5, false), again);
    EXPECT_EQ(FindBrainLobeGene(&dna3, 6, false), decision);
    // Decision and attention lobes are represented by the verb and noun lobes.
    EXPECT_EQ(FindBrainLobeGene(&dna3, 6, true), verb);
    EXPECT_EQ(FindBrainLobeGene(&dna3, 7, true), noun);
    EXPECT_EQ(FindBrainLobeGene(&dna3, 8, false), nullptr);
    EXPECT_EQ(FindBrainLobeGene(&dna3, -1, false), nullptr);
    // In DNA3 the index is the tissue number, although this gene is the fourth lobe.
    EXPECT_EQ(GetLobeIndexOfGene(&dna3, decision), 6);
    const BrainOrganGene organ;
    // A gene of another type has no lobe index, and neither has any gene when the genome is null.
    EXPECT_EQ(GetLobeIndexOfGene(&dna3, &organ), 255);
    EXPECT_EQ(GetLobeIndexOfGene(nullptr, decision), 255);
    EXPECT_EQ(GetLobeGenesForIndex(&dna3, 5), (std::vector<BrainLobeGene*>{verb, noun, again}));

    const auto names = BuildBrainTissueNames(&dna3, C3());
    ASSERT_EQ(names.size(), 255u);
    // The repeated verb lobe is named once. The list ends at tissue 254, as 255 means no lobe.
    EXPECT_EQ(names[5], "Tissue 5: verb, noun");
    EXPECT_EQ(names[6], "Tissue 6: decn");
    EXPECT_EQ(names[0], "Tissue 0: ");
    EXPECT_EQ(BuildBrainTissueNames(nullptr, nullptr)[5], "Tissue 5: ");
}

TEST(BrainLobeHelpers, dna1_and_dna2_tissue_names_are_the_default_lobe_names)
{
    // No genome is needed, since these names depend on the version alone. Numbers without a
    // default name fall back to "Lobe" and the number.
    const auto dna1 = BuildBrainTissueNames(nullptr, C1());
    ASSERT_EQ(dna1.size(), 33u);
    EXPECT_EQ(dna1[0], "Perception i/ps");
    EXPECT_EQ(dna1[7], "Attention/Seek o/ps");
    EXPECT_EQ(dna1[8], "Lobe 8");
    EXPECT_EQ(dna1[32], "Lobe 32");
    const auto dna2 = BuildBrainTissueNames(nullptr, C2());
    ASSERT_EQ(dna2.size(), 256u);
    EXPECT_EQ(dna2[5], "General Sensory i/ps");
    EXPECT_EQ(dna2[255], "Lobe 255");
}

TEST(BrainLobeHelpers, decisions_map_to_verb_neurons_inside_the_lobe)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    AddLobe(dna3, {13, 1, 0, 2, "verb"});
    AddLobe(dna3, {13, 1, 0, 3, "decn"});
    AddLobe(dna3, {13, 1, 0, 4, "noun"});
    struct Case
    {
        int lobe;
        int decision;
        std::optional<std::pair<int, int>> expected;
    };
    // The first number of a result is looked up and is -1 for a decision without a match. The
    // second repeats the decision while it lies inside the lobe of 13 neurons: 12 is the last one,
    // so 13 gives 7 and -1. There is no result for a lobe of another kind, like the noun lobe 4,
    // or for the unused number 9.
    const Case cases[] = {
        {2, 3, std::pair{-1, 3}},  {2, 2, std::pair{5, 2}},    {3, 12, std::pair{4, 12}},
        {2, 13, std::pair{7, -1}}, {2, 14, std::pair{-1, -1}}, {2, -1, std::pair{-1, -1}},
        {4, 0, std::nullopt},      {9, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapDecisionToVerbNeuron(&dna3, c.lobe, c.decision), c.expected)
            << c.lobe << " " << c.decision;

    Genome dna2;
    dna2.SetGameVersion(C2());
    // The lobe's ID alone is not enough: under DNA2 there is no mapping.
    AddLobe(dna2, {13, 1, 0, 2, "verb"});
    EXPECT_EQ(MapDecisionToVerbNeuron(&dna2, 0, 0), std::nullopt);
    EXPECT_EQ(MapDecisionToVerbNeuron(nullptr, 0, 0), std::nullopt);
}

TEST(BrainLobeHelpers, neuron_choices_list_at_most_256_neurons_with_their_names)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    AddLobe(dna3, {30, 10, 0, 1, "big "});
    AddLobe(dna3, {2, 2, 0, 2, "nmd "});

    // Starts at -1 so that the checks show that the function wrote the count.
    int count = -1;
    auto choices = BuildNeuronChoices(&dna3, 1, false, &count);
    // The count is the real size, 30 * 10, even though the list stops at 256.
    EXPECT_EQ(count, 300);
    ASSERT_EQ(choices.size(), 256u);
    EXPECT_EQ(choices[255], "Neuron 255");

    {
        // The names hold only within this block. The empty one falls back to the number, and the
        // one for neuron 7 is ignored because the lobe has four neurons.
        const ScopedNeuronNames names(C3(), "nmd ", {{1, "left"}, {2, ""}, {7, "outside"}});
        choices = BuildNeuronChoices(&dna3, 2, false, &count);
        EXPECT_EQ(count, 4);
        EXPECT_EQ(choices, (std::vector<std::string>{"Neuron 0", "left (1)", "Neuron 2", "Neuron 3"}));
    }

    // An unused lobe number gives one placeholder entry, so the list's length is not the neuron
    // count, which is 0.
    EXPECT_EQ(BuildNeuronChoices(&dna3, 9, false, &count), std::vector<std::string>{"<NOT USED>"});
    EXPECT_EQ(count, 0);
    count = -1;
    // 255 stands for no lobe and gives an empty list without the placeholder.
    EXPECT_TRUE(BuildNeuronChoices(&dna3, 255, false, &count).empty());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(BuildNeuronChoices(nullptr, 1, false).empty());
}

TEST(BrainLobeHelpers, dna2_neuron_choices_follow_the_engine_layout_and_the_lobe_number)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    AddLobe(dna2, {1, 1});
    AddLobe(dna2, {2, 2});
    int count = 0;
    {
        // DNA2 names are looked up by the lobe's number as text, where DNA3 uses the lobe ID.
        const ScopedNeuronNames names(C2(), "1", {{0, "hunger"}});
        const auto choices = BuildNeuronChoices(&dna2, 1, false, &count);
        // The stored 2x2 gives 4 neurons, but the engine layout raises position 1 to 18, and the
        // choices follow the layout.
        EXPECT_EQ(count, 18);
        ASSERT_EQ(choices.size(), 18u);
        EXPECT_EQ(choices[0], "hunger (0)");
        EXPECT_EQ(choices[1], "Neuron 1");
    }

    // An engine-added lobe has neurons; a lobe number past the layout has none.
    EXPECT_EQ(BuildNeuronChoices(&dna2, 8, false, &count).size(), 256u);
    EXPECT_EQ(count, 642);
    EXPECT_EQ(BuildNeuronChoices(&dna2, 9, false, &count), std::vector<std::string>{"<NOT USED>"});
}
