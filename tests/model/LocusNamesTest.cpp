/*
 * Checks how an organ, tissue and locus number become display names and help keys, for receptors
 * and emitters in each game version. Most tests are tables whose rows sit on the edges of a list,
 * where an index stops being valid or a version changes its meaning. Brain loci of the older
 * versions also depend on the genome's lobes, which FakeBrain supplies without real brain genes. A
 * last group builds small genomes to find the reaction gene that a receptor belongs to.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/LocusNames.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "support/GameVersions.h"
#include "support/ScopedNeuronNames.h"
#include "support/TestGene.h"

namespace
{

constexpr LocusKind Receptor = LocusKind::Receptor;
constexpr LocusKind Emitter = LocusKind::Emitter;

// A brain of the given lobes with the built-in lobe names.
class FakeBrain final : public LocusBrainSource
{
public:
    explicit FakeBrain(std::vector<LocusLobe> lobes) : lobes(std::move(lobes)) {}
    // Without a genome there is no layout, which sends callers to the handling for unknown lobes.
    std::vector<LocusLobe> GetLobeLayout(const Genome* genome) const override
    {
        return genome ? lobes : std::vector<LocusLobe>{};
    }
    std::vector<std::string> GetTissueNames(const Genome*, const GameVersion*) const override
    {
        // Covers all 256 byte values, with built-in names for the first eight only, so lobe 8 is
        // plain "Lobe 8".
        std::vector<std::string> names;
        for (int n = 0; n < 256; ++n)
            names.push_back(n < 8 ? GetDefaultLobeName(static_cast<std::uint8_t>(n))
                                  : "Lobe " + std::to_string(n));
        return names;
    }

private:
    std::vector<LocusLobe> lobes;
};

std::unique_ptr<Genome> MakeGenome(const GameVersion* version)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    return genome;
}

// Appends at the end, so the order of calls is the gene order that the reaction search depends on.
void AddGene(Genome& genome, std::uint8_t type, std::uint8_t subtype, std::uint8_t stage,
             std::uint8_t flags = 7)
{
    auto gene = std::make_unique<TestGene>(type, subtype);
    gene->SetSwitchOn(stage);
    gene->SetFlags(flags);
    genome.AddGene(std::move(gene));
}

} // namespace

TEST(LocusNames, brain_lists_of_each_generation)
{
    const std::vector<std::string> c1 = GetLocusNames(0, 0, Receptor, C1());
    // 17 fixed loci, then 16 cells: Cell(15) lands on index 17 + 15 = 32. Emitters have 3 fixed
    // loci, hence 3 + 16 = 19.
    ASSERT_EQ(c1.size(), 33u);
    EXPECT_EQ(c1[16], "Chemical 3");
    EXPECT_EQ(c1.back(), "Cell(15) State");
    EXPECT_EQ(GetLocusNames(0, 4, Emitter, C1()).size(), 19u);

    const std::vector<std::string> c2 = GetLocusNames(0, 0, Receptor, C2());
    // With 19 fixed receptor loci the cells fill the list up to 256 entries, so index 255 is
    // Cell(255 - 19) = Cell(236). The emitters, with 3 fixed loci, end at Cell(252).
    ASSERT_EQ(c2.size(), 256u);
    EXPECT_EQ(c2[3], "Den(0) relax susceptibility");
    EXPECT_EQ(c2[19], "Cell(0) State");
    EXPECT_EQ(c2[255], "Cell(236) State");
    const std::vector<std::string> c2Emitters = GetLocusNames(0, 0, Emitter, C2());
    ASSERT_EQ(c2Emitters.size(), 256u);
    EXPECT_EQ(c2Emitters[1], "# Loose dens/cells type 0");
    EXPECT_EQ(c2Emitters.back(), "Cell(252) Output");

    for (const LocusKind kind : {Receptor, Emitter})
    {
        // A null version means C3, where each neuron takes four loci: 5 = 4 * 1 + 1 is neuron 1,
        // variable 1, and 255 = 4 * 63 + 3 is neuron 63, variable 3.
        const std::vector<std::string> c3 = GetLocusNames(0, 9, kind, nullptr);
        ASSERT_EQ(c3.size(), 256u);
        EXPECT_EQ(c3[5], "Neuron(1) " + GetVariableName(1, C3()));
        EXPECT_EQ(c3[255], "Neuron(63) " + GetVariableName(3, C3()));
    }
}

TEST(LocusNames, creature_and_organ_lists)
{
    const struct
    {
        int organ;
        int tissue;
        LocusKind kind;
        const GameVersion* version;
        std::size_t size;
        std::size_t position;
        // Also the label of a failing row.
        const char* name;
    } rows[] = {
        {1, 0, Receptor, C1(), 7, 6, "die of old age"},
        {1, 0, Emitter, C3(), 1, 0, "Muscle energy used"},
        {1, 1, Receptor, C2(), 8, 7, "Floating recep-emit 7"},
        {1, 1, Emitter, C3(), 32, 31, "Floating recep-emit 31"},
        {1, 2, Receptor, C1(), 2, 1, "Receptive to sperm if >0"},
        {1, 2, Receptor, C2(), 4, 3, "Degree of mutation"},
        {1, 2, Emitter, C2(), 2, 1, "I am pregnant (egg & sperm ready)"},
        {1, 2, Emitter, C3(), 6, 1, "I am pregnant (egg&sperm ready)"},
        {1, 3, Emitter, C1(), 1, 0, "I'm dead (post-mortem chemistry)"},
        {1, 4, Receptor, C1(), 16, 15, "Special gait 7"},
        {1, 4, Receptor, C3(), 24, 8, "<normal walk gait (DO NOT USE)>"},
        {1, 4, Emitter, C1(), 6, 5, "Crowdedness"},
        {1, 4, Emitter, C2(), 14, 9, "Air quality (0 Underwater, 190 Indoors)"},
        {1, 4, Emitter, C3(), 38, 15, "Involuntary Action 1"},
        {1, 4, Emitter, C3(), 38, 37, "Special gait 15"},
        {1, 5, Receptor, C1(), 16, 0, "PAIN"},
        {1, 5, Emitter, C2(), 17, 16, "STRESS"},
        {1, 5, Receptor, C3(), 20, 19, "WAIT"},
        {2, 9, Receptor, C2(), 3, 2, "Injury"},
        {2, 0, Emitter, C3(), 3, 2, "Life force"},
        {3, 0, Receptor, C1(), 1, 0, "Reaction Rate"},
    };
    for (const auto& row : rows)
    {
        const std::vector<std::string> names = GetLocusNames(row.organ, row.tissue, row.kind, row.version);
        // The size is asserted before the list is indexed, since a shorter list would make the
        // position invalid.
        ASSERT_EQ(names.size(), row.size) << row.name;
        EXPECT_EQ(names[row.position], row.name);
    }
    // An unknown organ, an unknown tissue and a negative organ give an empty list rather than a
    // fallback.
    EXPECT_TRUE(GetLocusNames(4, 0, Receptor, C3()).empty());
    EXPECT_TRUE(GetLocusNames(1, 6, Emitter, C3()).empty());
    EXPECT_TRUE(GetLocusNames(-1, 0, Emitter, C3()).empty());
}

TEST(LocusNames, locus_and_tissue_names)
{
    const auto genome = MakeGenome(C2());
    // C2 has 8 loci here and 14 in the next case, so 9 and 15 lie past the end and get a numbered
    // name. With no genome the C3 list applies, where 15 exists.
    EXPECT_EQ(GetLocusName(1, 1, 9, Receptor, genome.get()), "Locus 9");
    EXPECT_EQ(GetLocusName(1, 4, 15, Emitter, genome.get()), "Locus 15");
    EXPECT_EQ(GetLocusName(1, 4, 15, Emitter, nullptr), "Involuntary Action 1");
    // A reaction has a single locus, so 5 still names it, with the raw value appended because it
    // differs from the index used.
    EXPECT_EQ(GetLocusName(3, 2, 5, Receptor, nullptr), "Reaction Rate (5)");
    EXPECT_EQ(GetLocusName(2, 7, 1, Receptor, genome.get()), "Repair Rate");
    EXPECT_EQ(GetTissueName(2, 0, nullptr), "<no tissue>");
    EXPECT_EQ(GetTissueName(3, 4, nullptr), "<no tissue> (4)");
    EXPECT_EQ(GetTissueName(1, 3, nullptr), "Immune");
    EXPECT_EQ(GetTissueName(1, 6, nullptr), "Tissue 6");
    EXPECT_EQ(GetTissueName(7, 2, nullptr), "Tissue 2");
    EXPECT_EQ(AppendRawValueIfDifferent("Somatic", 0, 0), "Somatic");
    // Organ 2 has no tissues, so any index collapses to 0; the tissues of organ 1 are left alone,
    // even out of range.
    EXPECT_EQ(WrapTissueIndex(2, 9, genome.get()), 0u);
    EXPECT_EQ(WrapTissueIndex(1, 9, genome.get()), 9u);
}

TEST(LocusNames, a_later_brain_locus_is_named_by_its_neuron_and_the_users_variable_name)
{
    const auto c3 = MakeGenome(C3());
    EXPECT_EQ(GetLocusName(0, 3, 5, Receptor, c3.get()), "Neuron(1) " + GetVariableName(1, C3()));
    EXPECT_EQ(GetLocusName(0, 0, 255, Emitter, nullptr), "Neuron(63) " + GetVariableName(3, C3()));
    // A renamed variable shows at once, in the single names as in the lists.
    VersionNameDataStore::Instance().SetVariableName(C3(), 2, "Spice");
    // Locus 10 is 4 * 2 + 2, so it is neuron 2 with the variable just renamed.
    EXPECT_EQ(GetLocusName(0, 0, 10, Receptor, c3.get()), "Neuron(2) Spice");
    EXPECT_EQ(GetLocusNames(0, 0, Emitter, C3())[10], "Neuron(2) Spice");
}

TEST(LocusNames, old_brains_wrap_tissues_around_their_lobes)
{
    const FakeBrain brain(std::vector<LocusLobe>(9, LocusLobe{4, false}));
    const auto c2 = MakeGenome(C2());
    // Nine lobes, so tissue 10 wraps to 10 % 9 = 1. The name shows the raw 10 as well, while
    // tissue 8 needs no wrap and no suffix.
    EXPECT_EQ(WrapTissueIndex(0, 10, c2.get(), brain), 1u);
    EXPECT_EQ(GetTissueName(0, 10, c2.get(), brain), "Drive i/ps (10)");
    EXPECT_EQ(GetTissueName(0, 8, c2.get(), brain), "Lobe 8");
    // Locus 19 is the first one after the fixed receptor loci, so it is neuron 0.
    EXPECT_EQ(GetLocusName(0, 10, 19, Receptor, c2.get(), brain), "Neuron 0 State");
    // Tissue 12 wraps to lobe 3, whose 4 neurons take emitter loci 3 to 6; locus 7 is past them
    // and gets the general key.
    EXPECT_EQ(GetEmitterLocusKey(0, 12, 3, C2(), c2.get(), brain), "locus/output");
    EXPECT_EQ(GetEmitterLocusKey(0, 12, 7, C2(), c2.get(), brain), "locus");

    const auto c3 = MakeGenome(C3());
    EXPECT_EQ(WrapTissueIndex(0, 10, c3.get(), brain), 10u);
    // With no lobes there is nothing to wrap around, and the index must come back unchanged
    // instead of being divided by zero.
    const FakeBrain noLobes({});
    EXPECT_EQ(WrapTissueIndex(0, 10, c2.get(), noLobes), 10u);
}

TEST(LocusNames, old_brain_lists_name_the_lobes_neurons)
{
    const ScopedNeuronNames names(C2(), "3", {{2, "Itch"}});
    std::vector<LocusLobe> lobes(5, LocusLobe{3, false});
    // Only lobe 3 has five neurons, so 19 + 5 = 24 entries prove that the right lobe was used;
    // another lobe would give 22.
    lobes[3].neuronCount = 5;
    const FakeBrain brain(lobes);
    const auto genome = MakeGenome(C2());
    const std::vector<std::string> list = BuildLocusNameList(0, 3, Receptor, C2(), genome.get(), brain);
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(list.end() - 5, list.end()),
              (std::vector<std::string>{"Neuron 0 State", "Neuron 1 State", "Itch State", "Neuron 3 State",
                                        "Neuron 4 State"}));
    EXPECT_EQ(BuildLocusNameList(0, 3, Emitter, C2(), genome.get(), brain).back(), "Neuron 4 Output");
    // The list does not wrap its tissue: lobe 9 does not exist, so only the 19 fixed loci remain.
    // Wrapped to lobe 4 it would have 22.
    EXPECT_EQ(BuildLocusNameList(0, 9, Receptor, C2(), genome.get(), brain).size(), 19u);
    // The lobes count only for an older version with a genome; C3 and a missing genome both give
    // the general list of 256.
    EXPECT_EQ(BuildLocusNameList(0, 3, Receptor, C3(), genome.get(), brain).size(), 256u);
    EXPECT_EQ(BuildLocusNameList(0, 3, Receptor, C2(), nullptr, brain).size(), 256u);
}

TEST(LocusNames, the_perception_lobe_mirrors_perceptible_lobes)
{
    const ScopedNeuronNames names(C1(), "2", {{1, "Smell"}});
    // Lobe 0 has 5 neurons, but the perceptible lobes have 1 + 3 + 2 = 6, so the second neuron of
    // lobe 4 finds no room.
    std::vector<LocusLobe> lobes{{5, false}, {1, true}, {3, true}, {4, false}, {2, true}};
    const FakeBrain brain(lobes);
    const auto genome = MakeGenome(C1());
    const std::vector<std::string> list = BuildLocusNameList(0, 0, Emitter, C1(), genome.get(), brain);
    // Lobe 1 neuron 0, lobe 2 neurons 0 to 2, lobe 4 neuron 0: five mirrored cells.
    ASSERT_EQ(list.size(), 3u + 5u);
    // Index 4 is cell 1, which mirrors lobe 2 neuron 0. That neuron has no name, so the cell's own
    // number is used. Cell 2 mirrors lobe 2 neuron 1 and takes its name, "Smell".
    EXPECT_EQ(list[4], "Neuron 1 Output");
    EXPECT_EQ(list[5], "Smell Output");
}

TEST(LocusNames, help_keys_of_receptor_loci)
{
    const struct
    {
        int organ;
        int tissue;
        int locus;
        const GameVersion* version;
        const char* key;
    } rows[] = {
        {0, 0, 300, C1(), "locus/brain"},
        {3, 7, 9, C2(), "locus/reaction"},
        {2, 0, 0, C3(), "locus/clock"},
        {2, 0, 3, C3(), "locus"},
        {1, 2, 3, C2(), "locus/mutation_degree"},
        {1, 2, 3, C1(), "locus"},
        {1, 0, 6, C1(), "locus/somatic"},
        {1, 1, 31, nullptr, "locus/circulatory"},
        {1, 4, 7, C3(), "locus/involuntary"},
        {1, 4, 8, C3(), "locus/gait"},
        {1, 5, 19, C3(), "locus/drives"},
        {1, 5, 19, C2(), "locus"},
        {1, 3, -1, C3(), "locus"},
        {1, 9, 0, C3(), "locus"},
        {5, 0, 0, C3(), "locus"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetReceptorLocusKey(row.organ, row.tissue, row.locus, row.version), row.key)
            << row.organ << "/" << row.tissue << "/" << row.locus;
}

TEST(LocusNames, help_keys_of_emitter_loci)
{
    const struct
    {
        int organ;
        int tissue;
        int locus;
        const GameVersion* version;
        const char* key;
    } rows[] = {
        {1, 4, 9, C3(), "locus/air_quality"},
        {1, 4, 12, C3(), "locus/unused"},
        {1, 4, 12, C2(), "locus/headwind"},
        {1, 4, 15, C3(), "locus/involuntary"},
        {1, 4, 15, C2(), "locus"},
        {1, 4, 22, nullptr, "locus/gait"},
        {1, 4, 2, C1(), "locus/cold"},
        {1, 4, 6, C1(), "locus"},
        {1, 2, 0, C1(), "locus/fertile"},
        {1, 2, 5, C3(), "locus/reproductive_signal"},
        {1, 0, 0, C3(), "locus/muscles"},
        {1, 3, 0, C3(), "locus/dead"},
        {2, 0, 2, C2(), "locus/life_force"},
        {3, 0, 0, C2(), "locus"},
        {0, 0, 5, C3(), "locus/brain"},
        {0, 0, 0, C2(), "locus/activity"},
        {0, 0, 2, C1(), "locus/loose"},
        {0, 0, 18, C1(), "locus/output"},
        {0, 0, 19, C1(), "locus"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetEmitterLocusKey(row.organ, row.tissue, row.locus, row.version, nullptr), row.key)
            << row.organ << "/" << row.tissue << "/" << row.locus;
}

TEST(LocusNames, the_current_reaction_of_a_receptor)
{
    const struct
    {
        const GameVersion* version;
        // Genes before the receptor, as (type, subtype, stage, flags); the receptor follows.
        std::vector<std::array<int, 4>> before;
        int receptorStage;
        // Index of the reaction gene found, or -1 for none.
        int expected;
    } rows[] = {
        {C3(), {}, 0, -1},
        {C3(), {{1, 2, 0, 7}, {3, 0, 0, 7}}, 0, -1},
        {C3(), {{1, 2, 0, 7}, {3, 0, 0, 39}}, 0, 0},
        {C3(), {{1, 2, 1, 7}}, 0, -1},
        {C3(), {{1, 2, 0, 7}, {1, 2, 0, 7}, {1, 0, 0, 7}}, 0, 1},
        {C3(), {{1, 2, 0, 7}, {1, 2, 0, 39}}, 0, 0},
        {C3(), {{1, 2, 8, 7}}, 1, 0},
        {C3(), {{1, 2, 7, 7}}, 14, -1},
        {C2(), {{1, 2, 0, 7}, {3, 0, 0, 39}}, 0, -1},
        {C2(), {{1, 2, 0, 7}, {1, 2, 0, 39}}, 0, 0},
        {C2(), {{1, 2, 8, 7}}, 1, -1},
        {C1(), {{1, 2, 0, 7}, {1, 2, 0, 39}}, 0, 1},
    };
    int row = 0;
    for (const auto& [version, before, receptorStage, expected] : rows)
    {
        const auto genome = MakeGenome(version);
        for (const auto& gene : before)
            AddGene(*genome, static_cast<std::uint8_t>(gene[0]), static_cast<std::uint8_t>(gene[1]),
                    static_cast<std::uint8_t>(gene[2]), static_cast<std::uint8_t>(gene[3]));
        AddGene(*genome, 1, 0, static_cast<std::uint8_t>(receptorStage));
        // The receptor was added last, so its position is the count minus one.
        const int position = static_cast<int>(genome->GetGeneCount()) - 1;
        const Gene* found = FindCurrentReactionGene(genome.get(), position);
        EXPECT_EQ(found ? genome->FindGeneIndex(found) : -1, expected) << "row " << row++;
    }
    EXPECT_EQ(FindCurrentReactionGene(nullptr, 1), nullptr);
    const auto genome = MakeGenome(C3());
    AddGene(*genome, 1, 2, 0);
    // Position 1 is one past the only gene; the result is null although gene 0 is a reaction.
    EXPECT_EQ(FindCurrentReactionGene(genome.get(), 1), nullptr);
}

TEST(LocusNames, variable_names_of_the_brain)
{
    EXPECT_EQ(GetVariableNameForVersion(3, nullptr), GetVariableName(3, C3()));
    // Only C3 has named variables here; C2 gets a numbered name, and an index outside the range
    // gives "Invalid" instead of a number.
    EXPECT_EQ(GetVariableNameForVersion(3, C2()), "Var 3");
    EXPECT_EQ(GetVariableNameForVersion(8, C3()), "Invalid");
    EXPECT_EQ(GetVariableNameForVersion(-1, C3()), "Invalid");
}
