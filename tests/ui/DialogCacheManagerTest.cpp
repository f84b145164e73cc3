/*
 * Checks when the cached lists behind the dialogs are rebuilt, by giving the cache sources that
 * count their calls. A change to a lobe, to the neuron names or to the game version makes the
 * genome lists stale, and the next getter rebuilds them. The lists of names are kept apart and
 * have their own invalidation. The sources refer to the genome and the counter, so each test
 * declares both before the cache that uses them.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "support/GameVersions.h"
#include "support/ScopedNeuronNames.h"
#include "support/TestGene.h"
#include "ui/DialogCacheManager.h"

namespace
{

// Sources that count the rebuilds and label each lobe's neurons by its lobe gene's body byte, so
// that a changed lobe shows in the labels.
struct CountingSources
{
    // Counted in the tissue builder alone, which is enough to see a rebuild: asking for a neuron
    // count on stale lists raises it too.
    int tissueBuilds = 0;

    // Starts from the default sources, so those not replaced here keep their usual behaviour. The
    // lambdas hold this object and the genome by reference.
    DialogCacheSources Make(Genome& genome)
    {
        DialogCacheSources sources = DefaultDialogCacheSources();
        sources.buildTissueNames = [this](const Genome*, const GameVersion*)
        {
            ++tissueBuilds;
            return std::vector<std::string>{"Perception i/ps", "Drive i/ps"};
        };
        sources.countLayoutLobes = [&genome](const Genome*)
        { return genome.GetGenesByTypeAndSubtype(0, 0).size(); };
        sources.buildNeuronChoices = [&genome](const Genome*, unsigned lobe, bool useVerbAndNoun, int& count)
        {
            // The cast holds because AddGene below makes every gene a TestGene. The index is not
            // checked here, so the caller must keep lobe below the number of lobes.
            const auto* gene = static_cast<const TestGene*>(genome.GetGenesByTypeAndSubtype(0, 0)[lobe]);
            // The count comes from the gene and not from the list returned, which has one label
            // whatever the count: a value of 9 gives a count of 9 and one label.
            count = gene->value;
            // Looks up neuron 0 of the lobe under C2 whatever the genome's version, so a test has
            // to set its names for C2.
            const std::string name =
                NeuronNamesRegistry::Instance().GetNeuronName(C2(), std::to_string(lobe), 0);
            return std::vector<std::string>{(name.empty() ? "Neuron 0" : name) +
                                            (useVerbAndNoun ? " (mirrored)" : "")};
        };
        sources.ruleOpcodeNames = [] { return std::vector<std::string>{"stop", "blank"}; };
        return sources;
    }
};

// The genome owns the gene; the pointer returned lets a test change the value later. It is taken
// before the move, which leaves the unique_ptr empty.
TestGene* AddGene(Genome& genome, std::uint8_t type, std::uint8_t subtype, std::uint8_t value)
{
    auto gene = std::make_unique<TestGene>(type, subtype);
    gene->value = value;
    TestGene* raw = gene.get();
    genome.AddGene(std::move(gene));
    return raw;
}

} // namespace

// The lobes are genes 0 and 1 and the receptor is gene 2; NotifyChange names the changed gene by
// that index. Writing to a gene's value tells nobody, so each edit is followed by a notification.
TEST(DialogCacheManager, only_lobe_changes_rebuild_the_genome_lists)
{
    Genome genome;
    genome.SetGameVersion(C2());
    TestGene* lobe = AddGene(genome, 0, 0, 9);
    AddGene(genome, 0, 0, 4);
    TestGene* receptor = AddGene(genome, 1, 0, 1);
    CountingSources counting;
    DialogCacheManager cache(counting.Make(genome));
    cache.Initialize(&genome);
    int refreshes = 0;
    cache.SetDialogRefresh([&] { ++refreshes; });

    EXPECT_EQ(cache.GetLobeChoices().size(), 2u);
    EXPECT_EQ(cache.GetNeuronChoiceCount(0, false), 9);
    EXPECT_EQ(cache.GetNeuronChoices(1, true)[0], "Neuron 0 (mirrored)");
    // Three questions, one of them for the mirrored labels of another lobe, were answered from a
    // single build.
    EXPECT_EQ(counting.tissueBuilds, 1);

    receptor->value = 2;
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 2);
    EXPECT_EQ(cache.GetNeuronChoiceCount(0, false), 9);
    EXPECT_EQ(counting.tissueBuilds, 1);
    EXPECT_EQ(refreshes, 0);

    lobe->value = 12;
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
    // The refresh comes with the notification, but the rebuild waits for the next question: the
    // build count is still 1 here and becomes 2 once the neuron count is read.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(counting.tissueBuilds, 1);
    EXPECT_EQ(cache.GetNeuronChoiceCount(0, false), 12);
    EXPECT_EQ(counting.tissueBuilds, 2);
}

TEST(DialogCacheManager, new_neuron_names_and_versions_show_without_a_genome_change)
{
    Genome genome;
    genome.SetGameVersion(C2());
    AddGene(genome, 0, 0, 3);
    CountingSources counting;
    DialogCacheManager cache(counting.Make(genome));
    cache.Initialize(&genome);
    EXPECT_EQ(cache.GetNeuronChoices(0, false)[0], "Neuron 0");

    {
        // Lobe "0" and neuron 0 under C2 are what the counting source looks up. No notification is
        // sent, so the cache has to notice the new name when it is asked.
        const ScopedNeuronNames names(C2(), "0", {{0, "Hunger"}});
        EXPECT_EQ(cache.GetNeuronChoices(0, false)[0], "Hunger");
    }
    // Leaving the scope rebuilds nothing by itself, since nothing has been asked since; the third
    // build comes with the lobe choices below.
    EXPECT_EQ(counting.tissueBuilds, 2);

    genome.SetGameVersion(C3());
    cache.GetLobeChoices();
    EXPECT_EQ(counting.tissueBuilds, 3);
}

// The genome has no lobe at all, so asking the source for lobe 7 would index an empty list. The
// cache has to answer by itself, with one placeholder label and a count of 0, and does the same
// when it was never given a genome.
TEST(DialogCacheManager, a_lobe_without_neurons_is_not_used)
{
    Genome genome;
    genome.SetGameVersion(C2());
    CountingSources counting;
    DialogCacheManager cache(counting.Make(genome));
    cache.Initialize(&genome);
    const wxArrayString& choices = cache.GetNeuronChoices(7, true);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], "<NOT USED>");
    EXPECT_EQ(cache.GetNeuronChoiceCount(7, false), 0);

    DialogCacheManager unbound;
    EXPECT_TRUE(unbound.GetLobeChoices().empty());
    EXPECT_EQ(unbound.GetNeuronChoices(0, false)[0], "<NOT USED>");
}

TEST(DialogCacheManager, name_lists_are_built_once_until_invalidated)
{
    Genome genome;
    genome.SetGameVersion(C3());
    CountingSources counting;
    DialogCacheManager cache(counting.Make(genome));
    cache.Initialize(&genome);
    EXPECT_TRUE(cache.AreNameCachesBuilt());
    const wxArrayString& poses = cache.GetPoseLabels();
    // One label for each value of a byte, 0 to 255.
    ASSERT_EQ(poses.size(), 256u);
    EXPECT_EQ(poses[0], "<empty>");
    EXPECT_EQ(poses[255], "255");
    ASSERT_EQ(cache.GetChemicalLabels().size(), 256u);
    EXPECT_EQ(cache.GetChemicalLabels()[0], "<nothing> (0)");
    // A label is the name followed by the number in brackets; chemical 42 has no name here, so its
    // number stands in for it.
    EXPECT_EQ(cache.GetChemicalLabels()[42], "42 (42)");
    EXPECT_EQ(cache.GetRuleOpcodeNames()[1], "blank");

    cache.InvalidateNameCaches();
    EXPECT_FALSE(cache.AreNameCachesBuilt());
    // Asking for one list is enough to mark the name caches as built again.
    EXPECT_EQ(cache.GetPoseLabels().size(), 256u);
    EXPECT_TRUE(cache.AreNameCachesBuilt());
}

// The cache is held by pointer so that it can end before the genome does.
TEST(DialogCacheManager, clearing_stops_following_the_genome)
{
    Genome genome;
    genome.SetGameVersion(C2());
    TestGene* lobe = AddGene(genome, 0, 0, 3);
    CountingSources counting;
    auto cache = std::make_unique<DialogCacheManager>(counting.Make(genome));
    cache->Initialize(&genome);
    int refreshes = 0;
    cache->SetDialogRefresh([&] { ++refreshes; });
    cache->Clear();
    lobe->value = 5;
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
    EXPECT_EQ(refreshes, 0);
    // Empty although the genome still has its lobe: Clear lets go of the genome as well as of the
    // lists.
    EXPECT_TRUE(cache->GetLobeChoices().empty());

    cache->Initialize(&genome);
    // Destroyed while following the genome, without Clear. The notification after it checks
    // nothing by value; it must simply not reach the destroyed cache.
    cache.reset();
    genome.NotifyChange(Genome::ChangeType::GeneChanged, 0);
}
