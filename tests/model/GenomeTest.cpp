/*
 * Checks the genome as owner of an ordered list of genes, with cached positions, lookups by unique
 * ID and type, change notifications and attached notes and errors. LabelledGenome turns the gene
 * order into a short string and records what a listener hears, so a case can compare order,
 * positions and notifications after an edit. Edits outside a batch notify at once, while edits
 * inside one are gathered into a single notification when the outermost batch ends. Refused edits
 * and edits without effect are expected to leave the order and the listener untouched.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "support/TestGene.h"

namespace
{

using ChangeType = Genome::ChangeType;

// The defaulted comparison covers both fields, so whole vectors of notifications can be compared,
// including their order and number.
struct Notification
{
    ChangeType type;
    std::uint64_t position;
    bool operator==(const Notification&) const = default;
};

// A genome of genes labelled A, B, C ... with a listener that records every notification.
struct LabelledGenome
{
    // The listener is added after the genes, so heard starts out empty. It captures this, so the
    // object must stay where it was built and must not be copied or moved.
    explicit LabelledGenome(const std::string& labels)
    {
        for (char label : labels)
            genome.AddGene(MakeTestGene(std::string(1, label)));
        genome.AddChangeListener(
            [this](ChangeType type, std::uint64_t position) {
                heard.push_back({type, position});
            });
    }

    std::string Order() const
    {
        std::string order;
        // The cast holds only while the genome contains nothing but TestGene objects, which the
        // tests using this helper must ensure.
        for (Gene* gene : genome.GetGenes())
            order += static_cast<TestGene*>(gene)->GetLabel();
        return order;
    }

    // Every cached position equals the gene's place.
    bool PositionsCurrent() const
    {
        for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        {
            if (genome.GetGene(p)->GetPosition() != static_cast<std::int32_t>(p))
                return false;
        }
        return true;
    }

    Genome genome;
    std::vector<Notification> heard;
};

// Attaches empty source bytes marked with a generation, so that the genome treats the gene as read
// from DNA of that generation when it is added.
std::unique_ptr<Gene> FromSource(std::unique_ptr<TestGene> gene, std::int32_t dnaVersion)
{
    gene->SetSourceBytes(GeneSourceBytes::Make(dnaVersion, ByteVector{}, ByteVector{}));
    return gene;
}

} // namespace

TEST(Genome, move_genes_cases)
{
    // The target is a gap in the order before the move, from 0 to the gene count. For positions 4
    // and 1 with target 3, B and E are lifted out in genome order, leaving ACDF. One of them stood
    // before the gap, so they go in at 3 - 1 = 2 and give ACBEDF. Targets 2 and 4 are the edges of
    // the block 2, 3 and count as no move, while 3 lies inside it and is recorded although the
    // order stays the same. An empty selection, or a position or target out of range, returns
    // false.
    const struct
    {
        std::vector<std::size_t> positions;
        std::size_t target;
        bool result;
        const char* order;
        bool recorded;
    } rows[] = {
        {{4, 1}, 3, true, "ACBEDF", true},  {{0}, 6, true, "BCDEFA", true},
        {{2, 3}, 2, true, "ABCDEF", false}, {{2, 3}, 4, true, "ABCDEF", false},
        {{2, 3}, 3, true, "ABCDEF", true},  {{5}, 0, true, "FABCDE", true},
        {{}, 1, false, "ABCDEF", false},    {{1}, 7, false, "ABCDEF", false},
        {{6}, 0, false, "ABCDEF", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.order);
        LabelledGenome g("ABCDEF");
        const std::uint64_t counter = g.genome.GetChangeCounter();
        EXPECT_EQ(g.genome.MoveGenes(row.positions, row.target), row.result);
        EXPECT_EQ(g.Order(), row.order);
        EXPECT_TRUE(g.PositionsCurrent());
        if (row.recorded)
        {
            EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneChanged, Genome::AnyPosition}}));
            EXPECT_EQ(g.genome.GetChangeCounter(), counter + 1);
        }
        else
        {
            EXPECT_TRUE(g.heard.empty());
            EXPECT_EQ(g.genome.GetChangeCounter(), counter);
        }
    }
}

TEST(Genome, find_gene_index_follows_moves)
{
    LabelledGenome g("ABCDEF");
    // Moving reorders the genes without replacing them, so this pointer stays valid and can be
    // looked up again at its new place.
    Gene* e = g.genome.GetGene(4);
    EXPECT_EQ(g.genome.FindGeneIndex(e), 4);
    ASSERT_TRUE(g.genome.MoveGenes({4, 1}, 3));
    EXPECT_EQ(g.genome.FindGeneIndex(e), 3);
    EXPECT_EQ(g.genome.FindGeneIndex(nullptr), -1);
    LabelledGenome other("X");
    EXPECT_EQ(g.genome.FindGeneIndex(other.genome.GetGene(0)), -1);
}

TEST(Genome, admission_refuses_genes_the_generation_lacks)
{
    const auto& versions = GameVersionRegistry::Instance();
    Genome c1;
    c1.SetGameVersion(versions.GetC1());
    try
    {
        c1.AddGene(std::make_unique<TestGene>(3, 0, 2));
        FAIL() << "an organ gene entered a DNA1 genome";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Cannot add gene: Organ genes are only supported in Creatures 2 and later "
                                   "(current genome is C1)");
    }
    EXPECT_EQ(c1.GetGeneCount(), 0u);
    // The single change counted is the setting of the version, so the refused gene has not touched
    // the counter.
    EXPECT_EQ(c1.GetChangeCounter(), 1u);

    // The same gene read from DNA1 bytes is admitted.
    c1.AddGene(FromSource(std::make_unique<TestGene>(3, 0, 2), 1));
    EXPECT_EQ(c1.GetGeneCount(), 1u);
    // Read from another generation's bytes it is not.
    EXPECT_THROW(c1.AddGene(FromSource(std::make_unique<TestGene>(3, 0, 2), 2)), std::runtime_error);

    Genome c2;
    c2.SetGameVersion(versions.GetC2());
    try
    {
        c2.InsertGene(std::make_unique<TestGene>(0, 2, 3), 0);
        FAIL() << "a tract gene entered a DNA2 genome";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Cannot insert gene: Brain Tract genes are only supported in Creatures 3 "
                                   "and later (current genome is C2)");
    }
    c2.AddGene(MakeTestGene("A"));
    // The gene is checked before the old one is given up, so the gene at 0 is still the one of
    // type 2.
    EXPECT_THROW(c2.ReplaceGene(0, std::make_unique<TestGene>(0, 2, 3)), std::runtime_error);
    EXPECT_EQ(c2.GetGene(0)->GetType(), 2);

    // With no version set there is nothing to check against, and even the unknown pair 9, 9 is
    // admitted.
    Genome unversioned;
    unversioned.AddGene(std::make_unique<TestGene>(9, 9, 3));
    EXPECT_EQ(unversioned.GetGeneCount(), 1u);
}

TEST(Genome, insert_remove_and_replace_at_the_edges)
{
    LabelledGenome g("ABC");
    // A position beyond the end appends, and the notification names the place actually taken, 3,
    // and not the requested 10.
    g.genome.InsertGene(MakeTestGene("X"), 10);
    EXPECT_EQ(g.Order(), "ABCX");
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GeneAdded, 3}));
    g.genome.InsertGene(MakeTestGene("Y"), 1);
    EXPECT_EQ(g.Order(), "AYBCX");
    EXPECT_TRUE(g.PositionsCurrent());

    const std::uint64_t counter = g.genome.GetChangeCounter();
    const std::size_t heard = g.heard.size();
    // The genome holds five genes, so 5 is one past the last. These calls, and those given no
    // gene, must change neither the counter nor what was heard.
    g.genome.RemoveGene(5);
    EXPECT_FALSE(g.genome.ReplaceGene(5, MakeTestGene("Z")));
    EXPECT_FALSE(g.genome.ReplaceGene(0, nullptr));
    g.genome.AddGene(nullptr);
    g.genome.InsertGene(nullptr, 0);
    EXPECT_EQ(g.genome.GetChangeCounter(), counter);
    EXPECT_EQ(g.heard.size(), heard);

    g.genome.RemoveGene(1);
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GeneRemoved, 1}));
    EXPECT_TRUE(g.genome.ReplaceGene(1, MakeTestGene("R")));
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GeneReplaced, 1}));
    EXPECT_EQ(g.Order(), "ARCX");
    // A replacement has to be tied to the genome just like an added gene.
    EXPECT_EQ(g.genome.GetGene(1)->GetGenome(), &g.genome);
    EXPECT_TRUE(g.PositionsCurrent());
    EXPECT_TRUE(g.genome.IsModified());
}

TEST(Genome, swap_keeps_both_cached_positions_right)
{
    LabelledGenome g("ABCD");
    g.genome.SwapGenes(1, 2);
    EXPECT_EQ(g.Order(), "ACBD");
    EXPECT_TRUE(g.PositionsCurrent());
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GenesSwapped, 1}));
    EXPECT_EQ(g.genome.FindGeneIndex(g.genome.GetGene(2)), 2);

    // Unlike additions, swaps correct the cached positions at once even inside a batch. The order
    // runs ACBD, ACDB, ADCB, and the notification waits for the end and then names no single
    // position.
    g.genome.BeginBatchUpdate();
    g.genome.SwapGenes(2, 3);
    g.genome.SwapGenes(1, 2);
    EXPECT_TRUE(g.PositionsCurrent());
    EXPECT_EQ(g.heard.size(), 1u);
    g.genome.EndBatchUpdate();
    EXPECT_EQ(g.Order(), "ADCB");
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GenesSwapped, Genome::AnyPosition}));

    const std::uint64_t counter = g.genome.GetChangeCounter();
    g.genome.SwapGenes(3, 4);
    EXPECT_EQ(g.genome.GetChangeCounter(), counter);
}

TEST(Genome, unique_id_index_follows_edits)
{
    LabelledGenome g("ABC");
    const std::uint64_t idB = g.genome.GetGene(1)->GetUniqueID();
    EXPECT_EQ(g.genome.FindGeneByUniqueID(idB), g.genome.GetGene(1));
    g.genome.RemoveGene(1);
    EXPECT_FALSE(g.genome.HasGeneWithUniqueID(idB));

    // Removal with a stale index.
    const std::uint64_t idC = g.genome.GetGene(1)->GetUniqueID();
    g.genome.Clear();
    g.genome.AddGene(MakeTestGene("D"));
    EXPECT_FALSE(g.genome.HasGeneWithUniqueID(idC));
    EXPECT_TRUE(g.genome.HasGeneWithUniqueID(g.genome.GetGene(0)->GetUniqueID()));
    // Real IDs start above 0, so 0 must not match a gene.
    EXPECT_FALSE(g.genome.HasGeneWithUniqueID(0));
}

TEST(Genome, shared_unique_ids_survive_removing_or_replacing_one_gene)
{
    // Two genes of one genome carrying one ID: removing or replacing one must not lose the other.
    for (bool indexBuiltFirst : {false, true})
    {
        for (bool replace : {false, true})
        {
            SCOPED_TRACE(std::string(indexBuiltFirst ? "built " : "stale ") +
                         (replace ? "replace" : "remove"));
            Genome genome;
            genome.AddGene(MakeTestGene("A"));
            if (indexBuiltFirst)
                genome.FindGeneByUniqueID(0);
            genome.AddGene(genome.GetGene(0)->Clone());
            const std::uint64_t shared = genome.GetGene(0)->GetUniqueID();
            // When two genes share an ID the lookup answers with the later one. Once that one is
            // gone it must fall back to the earlier one and not report the ID as missing.
            EXPECT_EQ(genome.FindGeneByUniqueID(shared), genome.GetGene(1));

            if (replace)
                genome.ReplaceGene(1, MakeTestGene("B"));
            else
                genome.RemoveGene(1);
            EXPECT_EQ(genome.FindGeneByUniqueID(shared), genome.GetGene(0));
        }
    }
}

TEST(Genome, type_index_answers_copies)
{
    Genome genome;
    genome.AddGene(std::make_unique<TestGene>(2, 1));
    genome.AddGene(std::make_unique<TestGene>(2, 4));
    genome.AddGene(std::make_unique<TestGene>(2, 4));
    // The result is a copy of the index entry, so it still has two elements after the removal
    // below. Its second pointer must not be followed from then on, and the test looks at the size
    // alone.
    const auto gaits = genome.GetGenesByTypeAndSubtype(2, 4);
    ASSERT_EQ(gaits.size(), 2u);
    EXPECT_EQ(gaits[0], genome.GetGene(1));
    EXPECT_EQ(genome.GetGenesByTypeAndSubtype(2, 1).size(), 1u);
    EXPECT_TRUE(genome.GetGenesByTypeAndSubtype(1, 0).empty());
    genome.RemoveGene(2);
    EXPECT_EQ(gaits.size(), 2u);
    EXPECT_EQ(genome.GetGenesByTypeAndSubtype(2, 4).size(), 1u);
    // Only brain lobe genes are indexed by tissue.
    EXPECT_TRUE(genome.GetLobeGenesByTissue(0).empty());
    genome.Clear();
    EXPECT_TRUE(genome.GetGenesByTypeAndSubtype(2, 1).empty());
}

TEST(Genome, batch_sends_one_notification_when_it_ends)
{
    LabelledGenome g("");
    const std::uint64_t counter = g.genome.GetChangeCounter();
    {
        GenomeBatchUpdateScope scope(&g.genome);
        for (const char* label : {"A", "B", "C"})
            g.genome.AddGene(MakeTestGene(label));
        EXPECT_TRUE(g.heard.empty());
        EXPECT_EQ(g.genome.GetGene(2)->GetPosition(), 0) << "renumbering waits for the end of the batch";
    }
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneAdded, Genome::AnyPosition}}));
    // Three additions and the end of the batch count one each, which makes four.
    EXPECT_EQ(g.genome.GetChangeCounter(), counter + 4);
    EXPECT_TRUE(g.PositionsCurrent());

    g.heard.clear();
    g.genome.BeginBatchUpdate();
    g.genome.AddGene(MakeTestGene("D"));
    g.genome.RemoveGene(0);
    g.genome.EndBatchUpdate();
    // An addition followed by a removal is reported as a removal, without a position.
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneRemoved, Genome::AnyPosition}}));
}

TEST(Genome, nested_and_empty_batches)
{
    LabelledGenome g("AB");
    const std::uint64_t counter = g.genome.GetChangeCounter();
    // A batch without an edit must end silently and leave the counter alone.
    g.genome.BeginBatchUpdate();
    g.genome.EndBatchUpdate();
    g.genome.EndBatchUpdate(); // unmatched: nothing happens
    EXPECT_TRUE(g.heard.empty());
    EXPECT_EQ(g.genome.GetChangeCounter(), counter);

    g.genome.BeginBatchUpdate();
    g.genome.BeginBatchUpdate();
    g.genome.RemoveGene(0);
    g.genome.NotifyChange(ChangeType::GeneChanged, 0);
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneChanged, 0}})) << "notify is immediate";
    // This closes the inner batch, so the pending removal is still held back and the second call
    // below sends it.
    g.genome.EndBatchUpdate();
    EXPECT_EQ(g.heard.size(), 1u);
    g.genome.EndBatchUpdate();
    EXPECT_EQ(g.heard.back(), (Notification{ChangeType::GeneRemoved, Genome::AnyPosition}));
}

TEST(Genome, a_failing_edit_inside_a_scope_still_ends_the_batch)
{
    LabelledGenome g("A");
    g.genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    // The scope is destroyed while the exception leaves the block, so the batch has ended before
    // the handler is entered. The edits made until then are not rolled back: B stays and is
    // reported.
    try
    {
        GenomeBatchUpdateScope scope(&g.genome);
        g.genome.AddGene(MakeTestGene("B"));
        g.genome.AddGene(std::make_unique<TestGene>(3, 0, 2));
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneAdded, Genome::AnyPosition}}));
    EXPECT_EQ(g.Order(), "AB");
}

TEST(Genome, listener_ids_grow_and_are_never_reused)
{
    Genome genome;
    EXPECT_EQ(genome.AddChangeListener([](ChangeType, std::uint64_t) {}), 1u);
    EXPECT_EQ(genome.AddChangeListener([](ChangeType, std::uint64_t) {}), 2u);
    // Neither a freed ID nor an unknown one such as 99 influences the next ID, which is 3.
    genome.RemoveChangeListener(1);
    genome.RemoveChangeListener(99);
    EXPECT_EQ(genome.AddChangeListener([](ChangeType, std::uint64_t) {}), 3u);
    // An empty callable is kept but never called.
    genome.AddChangeListener(nullptr);
    genome.AddGene(MakeTestGene("A"));
}

TEST(Genome, listeners_may_remove_and_add_listeners_while_called)
{
    Genome genome;
    int selfRemovingCalls = 0;
    int otherCalls = 0;
    // The IDs are known only after registration returns, so the callback captures these variables
    // by reference and reads them when it is called.
    std::uint64_t selfId = 0;
    std::uint64_t otherId = 0;
    selfId = genome.AddChangeListener(
        [&](ChangeType, std::uint64_t)
        {
            ++selfRemovingCalls;
            genome.RemoveChangeListener(selfId);
            genome.RemoveChangeListener(otherId);
            genome.AddChangeListener([](ChangeType, std::uint64_t) {});
        });
    otherId = genome.AddChangeListener([&](ChangeType, std::uint64_t) { ++otherCalls; });
    genome.AddGene(MakeTestGene("A"));
    genome.AddGene(MakeTestGene("B"));
    EXPECT_EQ(selfRemovingCalls, 1);
    // The other listener may have run before the first removed it, never after.
    EXPECT_LE(otherCalls, 1);
}

TEST(Genome, set_game_version_and_target_game_count_only_real_changes)
{
    Genome genome;
    const GameVersion* c3 = GameVersionRegistry::Instance().GetC3();
    genome.SetGameVersion(c3);
    genome.SetGameVersion(c3);
    genome.SetTargetGame(TargetGame::Creatures3DockingStation);
    genome.SetTargetGame(TargetGame::CreaturesAdventures);
    // Two changes are counted: the first setting of the version and the switch to
    // CreaturesAdventures. Repeating the version adds nothing, and Creatures3DockingStation is
    // already the target at that point.
    EXPECT_EQ(genome.GetChangeCounter(), 2u);
    genome.SetUnparsedBytes({1}, {2, 3});
    EXPECT_EQ(genome.GetChangeCounter(), 3u);
    EXPECT_EQ(genome.GetTrailingBytes(), (ByteVector{2, 3}));
    // The version, the target game and the unparsed bytes raise the change counter without marking
    // the genome as modified.
    EXPECT_FALSE(genome.IsModified());
}

TEST(Genome, clear_keeps_listeners_and_sends_nothing)
{
    LabelledGenome g("AB");
    g.genome.SetUnparsedBytes({1}, {2});
    // Adding the genes marked the genome as modified, so the flag is reset here to show that Clear
    // sets it again.
    g.genome.SetModified(false);
    const std::uint64_t counter = g.genome.GetChangeCounter();
    g.genome.Clear();
    EXPECT_EQ(g.genome.GetGeneCount(), 0u);
    EXPECT_TRUE(g.genome.GetLeadingBytes().empty());
    EXPECT_TRUE(g.genome.GetTrailingBytes().empty());
    EXPECT_TRUE(g.genome.IsModified());
    EXPECT_EQ(g.genome.GetChangeCounter(), counter + 1);
    EXPECT_TRUE(g.heard.empty());
    g.genome.AddGene(MakeTestGene("C"));
    EXPECT_EQ(g.heard.size(), 1u);
}

TEST(Genome, clone_copies_genes_with_their_ids_but_not_listeners)
{
    LabelledGenome g("ABC");
    g.genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    g.genome.SetTargetGame(TargetGame::CreaturesVillagePlayground);
    g.genome.SetUnparsedBytes({9}, {8});
    const auto clone = g.genome.Clone();
    EXPECT_NE(clone->GetInstanceNumber(), g.genome.GetInstanceNumber());
    EXPECT_EQ(clone->GetGameVersion(), g.genome.GetGameVersion());
    EXPECT_EQ(clone->GetTargetGame(), TargetGame::CreaturesVillagePlayground);
    EXPECT_EQ(clone->GetLeadingBytes(), ByteVector{9});
    EXPECT_EQ(clone->GetTrailingBytes(), ByteVector{8});
    EXPECT_EQ(clone->GetChangeCounter(), 3u);
    EXPECT_TRUE(clone->IsModified());
    // Clones keep their unique IDs, so the same ID finds a gene in both genomes. The checks below
    // make sure that the clone's lookup returns its own gene and not the original's.
    const std::uint64_t id = g.genome.GetGene(1)->GetUniqueID();
    Gene* copy = clone->FindGeneByUniqueID(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, clone->GetGene(1));
    EXPECT_EQ(copy->GetGenome(), clone.get());
    const std::size_t heard = g.heard.size();
    clone->RemoveGene(0);
    EXPECT_EQ(g.heard.size(), heard);
}

TEST(Genome, active_organ_genes_depend_on_the_carry_flag_in_dna3_only)
{
    const auto& versions = GameVersionRegistry::Instance();
    for (const GameVersion* version : {versions.GetC2(), versions.GetC3()})
    {
        Genome genome;
        genome.SetGameVersion(version);
        genome.AddGene(std::make_unique<TestGene>(3, 0, 2));
        auto carried = std::make_unique<TestGene>(3, 0, 2);
        carried->SetFlags(GeneFlags::DoNotExpress);
        genome.AddGene(std::move(carried));
        genome.AddGene(std::make_unique<TestGene>(2, 4));
        // The second organ gene carries DoNotExpress. In generation 3 that leaves index 0 alone,
        // while C2 ignores the flag and yields 0 and 1. The gene at 2 is no organ and is left out
        // in both.
        const std::vector<std::size_t> expected =
            version->GetVersionNumber() == 3 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, 1};
        EXPECT_EQ(genome.GetActiveOrganGeneIndices(), expected) << version->GetShortName();
    }
}

TEST(Genome, leading_genus_gene_is_excluded_from_selections)
{
    Genome genome;
    genome.AddGene(std::make_unique<TestGene>(2, 1));
    genome.AddGene(MakeTestGene("A"));
    // Position 0 is dropped each time it occurs in the selection, because the genus gene stands
    // there.
    EXPECT_EQ(genome.ExcludeLeadingGenusGene({0, 1, 0}), (std::vector<std::size_t>{1}));
    // Target 2 is the end, so A now leads and the genus gene stands at 1. The exclusion applies to
    // the leading place alone, so the selection comes back complete and in its given order.
    genome.MoveGenes({0}, 2);
    EXPECT_EQ(genome.ExcludeLeadingGenusGene({1, 0}), (std::vector<std::size_t>{1, 0}));
}

TEST(Genome, place_genes_puts_listed_genes_and_fills_the_rest_in_order)
{
    // Each pair is a current position and a final position, unlike the gap used by MoveGenes. For
    // 1 to 3 and 2 to 4, B and C take places 3 and 4, and A, D, E and F fill 0, 1, 2 and 5 in
    // their old order, giving ADEBCF. A position out of range or used twice on either side refuses
    // the whole request. An empty list succeeds without a change, where MoveGenes returns false.
    const struct
    {
        std::vector<std::pair<std::size_t, std::size_t>> moves;
        bool result;
        const char* order;
        bool recorded;
    } rows[] = {
        {{{1, 3}, {2, 4}}, true, "ADEBCF", true},
        {{{3, 1}, {4, 2}}, true, "ADEBCF", true},
        {{{5, 0}}, true, "FABCDE", true},
        {{{2, 2}, {4, 4}}, true, "ABCDEF", false},
        {{}, true, "ABCDEF", false},
        {{{1, 6}}, false, "ABCDEF", false},
        {{{6, 1}}, false, "ABCDEF", false},
        {{{1, 2}, {1, 3}}, false, "ABCDEF", false},
        {{{1, 2}, {3, 2}}, false, "ABCDEF", false},
    };
    for (const auto& row : rows)
    {
        LabelledGenome g("ABCDEF");
        const std::uint64_t counter = g.genome.GetChangeCounter();
        EXPECT_EQ(g.genome.PlaceGenes(row.moves, ChangeType::GenesSwapped), row.result);
        EXPECT_EQ(g.Order(), row.order);
        EXPECT_TRUE(g.PositionsCurrent());
        if (row.recorded)
        {
            EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GenesSwapped, Genome::AnyPosition}}));
            EXPECT_TRUE(g.genome.IsModified());
        }
        else
        {
            EXPECT_TRUE(g.heard.empty());
            EXPECT_EQ(g.genome.GetChangeCounter(), counter);
        }
    }
}

TEST(Genome, place_genes_keeps_positions_current_inside_a_batch)
{
    LabelledGenome g("ABCDEF");
    Gene* b = g.genome.GetGene(1);
    g.genome.BeginBatchUpdate();
    ASSERT_TRUE(g.genome.PlaceGenes({{1, 4}}, ChangeType::GeneChanged));
    // The positions must be right before the batch ends, in contrast to added genes, whose
    // renumbering waits.
    EXPECT_TRUE(g.PositionsCurrent());
    EXPECT_EQ(g.genome.FindGeneIndex(b), 4);
    EXPECT_TRUE(g.heard.empty());
    g.genome.EndBatchUpdate();
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneChanged, Genome::AnyPosition}}));
}

TEST(Genome, find_gene_index_inside_a_batch_of_removals)
{
    LabelledGenome g("ABCDEF");
    Gene* b = g.genome.GetGene(1);
    Gene* f = g.genome.GetGene(5);
    g.genome.BeginBatchUpdate();
    g.genome.RemoveGene(3);
    g.genome.RemoveGene(0);
    // The removals leave BCEF, so B is at 0 and F at 3 although they began at 1 and 5. The lookup
    // has to be right while the batch is still open and cannot simply trust a position cached
    // earlier.
    EXPECT_EQ(g.genome.FindGeneIndex(b), 0);
    EXPECT_EQ(g.genome.FindGeneIndex(f), 3);
    g.genome.EndBatchUpdate();
    EXPECT_EQ(g.genome.FindGeneIndex(f), 3);
    EXPECT_TRUE(g.PositionsCurrent());
}

TEST(Genome, replace_all_genes_checks_every_gene_before_changing_anything)
{
    LabelledGenome g("AB");
    g.genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    std::vector<std::unique_ptr<Gene>> refused;
    refused.push_back(MakeTestGene("X"));
    refused.push_back(std::make_unique<TestGene>(3, 0, 2));
    // The second gene is the one refused, so X, which is acceptable, must not have entered either.
    EXPECT_THROW(g.genome.ReplaceAllGenes(std::move(refused)), std::runtime_error);
    EXPECT_EQ(g.Order(), "AB");
    EXPECT_TRUE(g.heard.empty());

    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(MakeTestGene("X"));
    genes.push_back(nullptr);
    genes.push_back(MakeTestGene("Y"));
    // Read before the call, because the vector gives up its genes when it is moved.
    const std::uint64_t y = genes[2]->GetUniqueID();
    const std::uint64_t a = g.genome.GetGene(0)->GetUniqueID();
    g.genome.ReplaceAllGenes(std::move(genes));
    // The null entry is skipped and leaves no gap, so Y ends up at 1.
    EXPECT_EQ(g.Order(), "XY");
    EXPECT_TRUE(g.PositionsCurrent());
    EXPECT_EQ(g.genome.GetGene(1)->GetGenome(), &g.genome);
    EXPECT_EQ(g.genome.FindGeneByUniqueID(y), g.genome.GetGene(1));
    EXPECT_EQ(g.genome.FindGeneByUniqueID(a), nullptr);
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneAdded, Genome::AnyPosition}}));

    g.heard.clear();
    // Emptying a filled genome is reported as a removal, whereas emptying it a second time changes
    // nothing and stays silent.
    g.genome.ReplaceAllGenes({});
    EXPECT_EQ(g.genome.GetGeneCount(), 0u);
    EXPECT_EQ(g.heard, (std::vector<Notification>{{ChangeType::GeneRemoved, Genome::AnyPosition}}));
    g.heard.clear();
    g.genome.ReplaceAllGenes({});
    EXPECT_TRUE(g.heard.empty());
}

TEST(Genome, remove_gene_rule_notes_removes_every_rule_of_the_key_only)
{
    Genome genome;
    SVNoteStruct notes;
    notes.generalNote = "n";
    SVRuleNotesManager& store = genome.GetRuleNotes();
    store.SetNote(0, 0, 5, 0, notes);
    store.SetNote(0, 2, 5, 0, notes);
    store.SetNote(0, 0, 5, 1, notes);
    store.SetNote(0, 0, 6, 0, notes);
    // The key is made of the first three numbers, and the fourth is the rule. Both rules stored
    // under 0, 0, 5 go, while the records differing in the second or third number stay, which
    // takes the count from 4 to 2.
    genome.RemoveGeneRuleNotes(0, 0, 5);
    ASSERT_EQ(store.GetCount(), 2);
    EXPECT_GE(store.FindRecord(0, 2, 5, 0), 0);
    EXPECT_GE(store.FindRecord(0, 0, 6, 0), 0);
    genome.RemoveGeneRuleNotes(1, 1, 1);
    EXPECT_EQ(store.GetCount(), 2);
}

TEST(Genome, removing_and_inserting_many_genes_matches_one_gene_at_a_time)
{
    struct Removal
    {
        std::vector<std::size_t> positions;
        std::string left;
        std::vector<Notification> heard;
    };
    // The positions may come unsorted, repeated or out of range. For 5, 1, 3, 9, 1 the 9 is
    // ignored and the second 1 counts once, so B, D and F go and ACE is left. Removing a single
    // gene names its position, removing several does not, and a list without a valid position
    // sends nothing.
    for (const Removal& removal : std::vector<Removal>{
             {{5, 1, 3, 9, 1}, "ACE", {{ChangeType::GeneRemoved, Genome::AnyPosition}}},
             {{2}, "ABDEF", {{ChangeType::GeneRemoved, 2}}},
             {{0, 1, 2, 3, 4, 5}, "", {{ChangeType::GeneRemoved, Genome::AnyPosition}}},
             {{6, 8}, "ABCDEF", {}},
             {{}, "ABCDEF", {}},
         })
    {
        LabelledGenome g("ABCDEF");
        g.genome.RemoveGenes(removal.positions);
        EXPECT_EQ(g.Order(), removal.left);
        EXPECT_EQ(g.heard, removal.heard);
        EXPECT_TRUE(g.PositionsCurrent());
    }

    struct Insertion
    {
        std::vector<std::pair<std::size_t, std::string>> placed;
        std::string result;
    };
    // Each position refers to the list as already grown by the earlier insertions. X at 0 gives
    // XABC, Y at 2 gives XAYBC, and Z at 9 lies past the end and is appended.
    for (const Insertion& insertion : std::vector<Insertion>{
             {{{0, "X"}, {2, "Y"}, {9, "Z"}}, "XAYBCZ"},
             {{{3, "X"}, {4, "Y"}}, "ABCXY"},
             {{{1, "X"}}, "AXBC"},
         })
    {
        LabelledGenome one("ABC");
        LabelledGenome many("ABC");
        std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> placed;
        for (const auto& [position, label] : insertion.placed)
        {
            // The label is made into two separate genes because each genome takes ownership of the
            // one it is given.
            one.genome.InsertGene(MakeTestGene(label), position);
            placed.emplace_back(position, MakeTestGene(label));
        }
        many.genome.InsertGenes(std::move(placed));
        EXPECT_EQ(one.Order(), insertion.result);
        EXPECT_EQ(many.Order(), insertion.result);
        // For a single insertion the position must equal the one that InsertGene reported, while
        // several are announced together without one.
        const std::uint64_t position =
            insertion.placed.size() == 1 ? one.heard.back().position : Genome::AnyPosition;
        EXPECT_EQ(many.heard, (std::vector<Notification>{{ChangeType::GeneAdded, position}}));
        EXPECT_TRUE(many.PositionsCurrent());
        EXPECT_EQ(many.genome.FindGeneByUniqueID(many.genome.GetGene(1)->GetUniqueID()),
                  many.genome.GetGene(1));
    }
}

TEST(Genome, inserting_many_genes_checks_every_gene_before_changing_anything)
{
    LabelledGenome g("AB");
    g.genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> placed;
    placed.emplace_back(0, MakeTestGene("X"));
    placed.emplace_back(1, std::make_unique<TestGene>(3, 0, 2));
    // The organ gene comes second, so an implementation that inserted while checking would already
    // have placed X.
    EXPECT_THROW(g.genome.InsertGenes(std::move(placed)), std::runtime_error);
    EXPECT_EQ(g.Order(), "AB");
    EXPECT_TRUE(g.heard.empty());
}

TEST(Genome, genetic_errors_follow_their_genes_through_moves_and_removals)
{
    LabelledGenome labelled("ABCDE");
    Genome& genome = labelled.genome;
    GeneticErrorList errors;
    GeneticError error;
    error.fieldName = "of B";
    errors.Add(1, "Creature", "Gait", error);
    error.fieldName = "of D";
    errors.Add(3, "Creature", "Gait", error);
    // No gene at 9: dropped rather than pinned to whichever gene later stands there.
    errors.Add(9, "Creature", "Gait", error);
    genome.SetGeneticErrors(errors);
    EXPECT_EQ(genome.GetGeneticErrors().GetTotalCount(), 2);

    // Reads the groups afresh on each call and flattens them into position and field name, so the
    // same check can follow each edit.
    const auto positions = [&]
    {
        std::vector<std::pair<std::uint64_t, std::string>> found;
        for (const auto& [position, group] : genome.GetGeneticErrors().GetGroups())
            for (const GeneticError& e : group.errors)
                found.emplace_back(position, e.fieldName);
        return found;
    };
    ASSERT_TRUE(genome.MoveGenes({3}, 0)); // DABCE
    EXPECT_EQ(labelled.Order(), "DABCE");
    EXPECT_EQ(positions(), (std::vector<std::pair<std::uint64_t, std::string>>{{0, "of D"}, {2, "of B"}}));
    // The position stored inside the group has to follow along with the key under which the group
    // is filed.
    EXPECT_EQ(genome.GetGeneticErrors().GetGroups().at(2).genePosition, 2u);

    // Cloned before the removal, because the clone keeps the unique ID of D and so can stand for
    // the same gene later.
    std::unique_ptr<Gene> removed = genome.GetGene(0)->Clone();
    genome.RemoveGene(0); // ABCE
    EXPECT_EQ(positions(), (std::vector<std::pair<std::uint64_t, std::string>>{{1, "of B"}}));
    // While D is out of the genome its error is not counted, but it is not forgotten either.
    EXPECT_EQ(genome.GetGeneticErrors().GetTotalCount(), 1);

    // Undoing the removal brings the gene back with its errors.
    genome.InsertGene(std::move(removed), 4);
    EXPECT_EQ(positions(), (std::vector<std::pair<std::uint64_t, std::string>>{{1, "of B"}, {4, "of D"}}));
}
