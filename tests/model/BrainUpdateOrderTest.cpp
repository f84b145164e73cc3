/*
 * Checks how brain lobes and tracts are sorted into numbered update slots and how one of them is
 * moved, against a genome held in memory. FakeBrain owns that genome and is also the
 * BrainComponentAccess through which the tested functions read and write times, so the effect of a
 * move shows up in Times(). A time of 0 means not scheduled, and components with equal times share
 * a slot. An anchor is an index into the choices built for the moved component, not a slot number,
 * so tests that aim at a particular slot build that list just before applying.
 */
#include <map>

#include <gtest/gtest.h>

#include "model/BrainUpdateOrder.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "support/TestGene.h"

namespace
{

// Lobes and tracts of a test genome, with their update times and names kept beside them.
class FakeBrain final : public BrainComponentAccess
{
public:
    FakeBrain() { genome.SetGameVersion(GameVersionRegistry::Instance().GetC3()); }

    Gene* Lobe(const std::string& id, std::int32_t time) { return Add(0, id, time); }
    Gene* Tract(const std::string& source, const std::string& destination, std::int32_t time)
    {
        return Add(2, source + "->" + destination, time);
    }
    // Adds a gene that never enters the components map, so IsComponent answers false for it and
    // Times() leaves it out.
    Gene* Other()
    {
        genome.AddGene(std::make_unique<TestGene>(1, 0));
        return genome.GetGene(genome.GetGeneCount() - 1);
    }
    std::vector<Gene*> Genes() const { return genome.GetGenes(); }
    // The result follows gene order, not slot order: each expected vector in the tests reads as
    // one time per lobe or tract in the order they were added.
    std::vector<std::int32_t> Times() const
    {
        std::vector<std::int32_t> times;
        for (const Gene* gene : genome.GetGenes())
        {
            if (IsComponent(*gene))
                times.push_back(GetUpdateTime(*gene));
        }
        return times;
    }

    bool IsComponent(const Gene& gene) const override { return components.count(&gene) != 0; }
    // at() throws for a gene that was not added as a lobe or tract, so a caller has to ask
    // IsComponent first.
    std::int32_t GetUpdateTime(const Gene& gene) const override { return components.at(&gene).time; }
    void SetUpdateTime(Gene& gene, std::int32_t time) const override
    {
        // A tract keeps only the low 16 bits, so 65536 would be stored as 0 and drop it from the
        // schedule, while a lobe would keep the full number.
        Component& component = components.at(&gene);
        component.time = component.tract ? time & 0xFFFF : time;
    }
    std::string GetLabelName(const Gene& gene) const override { return components.at(&gene).name; }

private:
    struct Component
    {
        bool tract;
        std::int32_t time;
        std::string name;
    };

    // The gene goes into the genome first because its address there is the map key. Subtype 2
    // marks a tract, whose starting time is cut to 16 bits just as SetUpdateTime does.
    Gene* Add(std::uint8_t subtype, const std::string& name, std::int32_t time)
    {
        genome.AddGene(std::make_unique<TestGene>(0, subtype));
        Gene* gene = genome.GetGene(genome.GetGeneCount() - 1);
        components[gene] = {subtype == 2, subtype == 2 ? time & 0xFFFF : time, name};
        return gene;
    }

    Genome genome;
    // Mutable because the interface declares SetUpdateTime const although it changes a time.
    mutable std::map<const Gene*, Component> components;
};

using Times = std::vector<std::int32_t>;

} // namespace

TEST(BrainUpdateOrder, slots_list_every_number_up_to_the_highest)
{
    FakeBrain brain;
    brain.Lobe("verb", 3);
    brain.Other();
    brain.Lobe("noun", 1);
    brain.Lobe("driv", 0);
    // The highest time is 3, so slots 1 to 3 are listed. Nothing has time 2, which leaves a
    // placeholder there, and neither driv at 0 nor the other gene appears.
    const auto slots = BuildBrainUpdateSlots(brain.Genes(), brain);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].label, "noun");
    EXPECT_TRUE(slots[0].occupied);
    EXPECT_EQ(slots[1].label, "unused update slot");
    EXPECT_FALSE(slots[1].occupied);
    EXPECT_TRUE(slots[1].components.empty());
    EXPECT_EQ(slots[2].slotNumber, 3);

    // With 0 as the highest time there is no slot to list, not even an unused one.
    FakeBrain idle;
    idle.Lobe("verb", 0);
    EXPECT_TRUE(BuildBrainUpdateSlots(idle.Genes(), idle).empty());
}

TEST(BrainUpdateOrder, choices_never_name_the_component_itself)
{
    FakeBrain brain;
    brain.Lobe("verb", 4);
    Gene* noun = brain.Lobe("noun", 4);
    brain.Tract("verb", "noun", 4);
    Gene* driv = brain.Lobe("driv", 2);
    // Index 3 is slot 4, as this list has no gaps in its numbering. Names in a shared slot are
    // joined in gene order.
    EXPECT_EQ(BuildBrainUpdateSlots(brain.Genes(), brain)[3].label, "verb, noun, verb->noun");
    // Slot 4 is still offered to noun because two others remain in it, but its label loses noun's
    // own name.
    EXPECT_EQ(
        GetBrainUpdateOrderLabels(brain.Genes(), noun, brain),
        (std::vector<std::string>{"unused update slot", "driv", "unused update slot", "verb, verb->noun"}));
    // Alone in its slot, the component is not offered that slot.
    const auto choices = BuildBrainUpdatePlacementChoices(brain.Genes(), driv, brain);
    ASSERT_EQ(choices.size(), 3u);
    // Leaving out slot 2 gives the choices 1, 3 and 4, so index 1 is slot 3. From here on an index
    // can't be turned into a slot number by adding one.
    EXPECT_EQ(choices[1].slotNumber, 3);
    EXPECT_EQ(choices[2].label, "verb, noun, verb->noun");
}

TEST(BrainUpdateOrder, placement_of_a_component_in_its_genome)
{
    FakeBrain brain;
    Gene* only = brain.Lobe("verb", 3);
    EXPECT_EQ(GetBrainUpdatePlacement(only, brain), BrainUpdatePlacement::Alone);
    Gene* first = brain.Lobe("noun", 1);
    Gene* late = brain.Lobe("driv", 5);
    Gene* shared = brain.Tract("verb", "noun", 5);
    Gene* idle = brain.Lobe("visn", 0);
    // The times are now verb 3, noun 1, driv 5, tract 5 and visn 0. Nothing comes before noun, so
    // it is described by what follows it. Verb has noun below it and so turns from Alone to
    // JustAfter, although slot 5 follows it too.
    EXPECT_EQ(GetBrainUpdatePlacement(first, brain), BrainUpdatePlacement::JustBefore);
    EXPECT_EQ(GetBrainUpdatePlacement(only, brain), BrainUpdatePlacement::JustAfter);
    EXPECT_EQ(GetBrainUpdatePlacement(shared, brain), BrainUpdatePlacement::With);
    EXPECT_EQ(GetBrainUpdatePlacement(late, brain), BrainUpdatePlacement::With);
    EXPECT_EQ(GetBrainUpdatePlacement(idle, brain), BrainUpdatePlacement::NotScheduled);
    EXPECT_EQ(GetBrainUpdatePlacement(brain.Other(), brain), BrainUpdatePlacement::NotScheduled);
    EXPECT_EQ(GetBrainUpdatePlacement(nullptr, brain), BrainUpdatePlacement::NotScheduled);
}

// Reading a component's placement and applying it again must be a round trip, including for shared
// slots, the gap at slot 3 and the unscheduled lobe.
TEST(BrainUpdateOrder, applying_the_details_unchanged_keeps_every_time)
{
    FakeBrain brain;
    brain.Lobe("a", 1);
    brain.Lobe("b", 2);
    brain.Lobe("c", 2);
    brain.Tract("a", "b", 4);
    brain.Lobe("d", 0);
    const Times before = brain.Times();
    // Each pass works on the times left by the one before, so the comparison sits inside the loop
    // to show which gene first disturbed them.
    for (Gene* gene : brain.Genes())
    {
        const BrainUpdatePlacementDetails details =
            GetBrainUpdatePlacementDetails(gene, brain.Genes(), brain);
        ASSERT_TRUE(ApplyBrainUpdatePlacement(gene, brain.Genes(), details.scheduled, details.mode,
                                              details.anchorIndex, brain));
        EXPECT_EQ(brain.Times(), before);
    }
    // Mode 0 places just before the anchor, 1 together with it and 2 just after it. The first
    // component has nothing ahead of it and gets 0; the tract at 4 gets 2.
    const auto first = GetBrainUpdatePlacementDetails(brain.Genes()[0], brain.Genes(), brain);
    EXPECT_EQ(first.mode, 0);
    const auto last = GetBrainUpdatePlacementDetails(brain.Genes()[3], brain.Genes(), brain);
    EXPECT_EQ(last.mode, 2);
    EXPECT_TRUE(last.scheduled);
}

TEST(BrainUpdateOrder, the_worked_examples)
{
    // All rows start from A 1, B 2, T 3. Putting B with slot 1 empties slot 2, which closes, so T
    // drops from 3 to 2. Putting A after slot 3 moves B to 1 and T to 2, and A lands on 3.
    const struct
    {
        const char* moved;
        int mode;
        int anchorSlot;
        Times after;
    } rows[] = {
        {"T", 0, 1, {2, 3, 1}},
        {"B", 1, 1, {1, 1, 2}},
        {"A", 2, 3, {3, 1, 2}},
        {"B", 2, 3, {1, 3, 2}},
    };
    for (const auto& row : rows)
    {
        FakeBrain brain;
        // Braced initialisers run from left to right, so the genes enter the genome as A, B, T and
        // Times() lists them that way.
        std::map<std::string, Gene*> genes{
            {"A", brain.Lobe("A", 1)}, {"B", brain.Lobe("B", 2)}, {"T", brain.Tract("A", "B", 3)}};
        Gene* moved = genes[row.moved];
        const auto choices = BuildBrainUpdatePlacementChoices(brain.Genes(), moved, brain);
        // Turns the slot number into an index. For A, whose own slot 1 is not offered, the choices
        // are slots 2 and 3, so slot 3 has index 1.
        const auto anchor =
            std::find_if(choices.begin(), choices.end(),
                         [&](const auto& choice) { return choice.slotNumber == row.anchorSlot; });
        ASSERT_NE(anchor, choices.end());
        ASSERT_TRUE(ApplyBrainUpdatePlacement(moved, brain.Genes(), true, row.mode,
                                              static_cast<int>(anchor - choices.begin()), brain));
        EXPECT_EQ(brain.Times(), row.after) << row.moved << " " << row.mode;
    }
}

TEST(BrainUpdateOrder, taking_a_component_out_of_the_schedule)
{
    FakeBrain brain;
    brain.Lobe("a", 1);
    Gene* alone = brain.Lobe("b", 2);
    Gene* sharing = brain.Lobe("c", 3);
    brain.Lobe("d", 3);
    brain.Lobe("e", 0);
    // Lobe b was alone in slot 2, so that slot closes and the pair at 3 moves down to 2.
    ASSERT_TRUE(ApplyBrainUpdatePlacement(alone, brain.Genes(), false, 1, 0, brain));
    EXPECT_EQ(brain.Times(), (Times{1, 0, 2, 2, 0}));
    // Slot 2 still holds d after c leaves, so no other time moves.
    ASSERT_TRUE(ApplyBrainUpdatePlacement(sharing, brain.Genes(), false, 1, 0, brain));
    EXPECT_EQ(brain.Times(), (Times{1, 0, 0, 2, 0}));
    // Taking out a component whose time is already 0 succeeds and changes nothing.
    ASSERT_TRUE(ApplyBrainUpdatePlacement(sharing, brain.Genes(), false, 1, 0, brain));
    EXPECT_EQ(brain.Times(), (Times{1, 0, 0, 2, 0}));
}

TEST(BrainUpdateOrder, the_first_component_scheduled_takes_slot_1)
{
    for (const int mode : {0, 1, 2})
    {
        FakeBrain brain;
        Gene* lobe = brain.Lobe("a", 0);
        brain.Lobe("b", 0);
        // No slot exists yet, so anchor 7 points at nothing, yet each mode gives slot 1 instead of
        // ignoring the request.
        ASSERT_TRUE(ApplyBrainUpdatePlacement(lobe, brain.Genes(), true, mode, 7, brain));
        EXPECT_EQ(brain.Times(), (Times{1, 0}));
        // Already the only one, it has nowhere to go.
        ASSERT_TRUE(ApplyBrainUpdatePlacement(lobe, brain.Genes(), true, 2, 0, brain));
        EXPECT_EQ(brain.Times(), (Times{1, 0}));
    }
}

TEST(BrainUpdateOrder, requests_that_change_nothing)
{
    FakeBrain brain;
    Gene* a = brain.Lobe("a", 1);
    brain.Lobe("b", 2);
    // Lobe a is alone in slot 1, so its only choice is slot 2 at index 0. These anchors all lie
    // outside the list, and the request is ignored but still returns true.
    for (const int anchor : {-1, 1, 2})
        EXPECT_TRUE(ApplyBrainUpdatePlacement(a, brain.Genes(), true, 0, anchor, brain));
    // True means that nothing failed, not that something moved: a gene that is no component and a
    // null gene give it too.
    EXPECT_TRUE(ApplyBrainUpdatePlacement(brain.Other(), brain.Genes(), true, 0, 0, brain));
    EXPECT_TRUE(ApplyBrainUpdatePlacement(nullptr, brain.Genes(), true, 0, 0, brain));
    EXPECT_EQ(brain.Times(), (Times{1, 2}));
}

TEST(BrainUpdateOrder, no_time_ever_passes_65535)
{
    {
        // The component itself would land on 65536.
        FakeBrain brain;
        Gene* a = brain.Lobe("a", 1);
        brain.Lobe("b", 1);
        brain.Lobe("c", 65535);
        const auto choices = BuildBrainUpdatePlacementChoices(brain.Genes(), a, brain);
        // Lobe b keeps slot 1 in use, so nothing closes up and a place after slot 65535 would be
        // 65536. The move is refused with every time as it was.
        EXPECT_FALSE(ApplyBrainUpdatePlacement(a, brain.Genes(), true, 2,
                                               static_cast<int>(choices.size()) - 1, brain));
        EXPECT_EQ(brain.Times(), (Times{1, 1, 65535}));
    }
    {
        // Another component would be pushed to 65536.
        FakeBrain brain;
        Gene* a = brain.Lobe("a", 0);
        brain.Tract("b", "c", 65535);
        const auto choices = BuildBrainUpdatePlacementChoices(brain.Genes(), a, brain);
        ASSERT_EQ(choices.back().slotNumber, 65535);
        // Going before slot 65535 would give a that number and push the tract to 65536, which its
        // 16 bits can't hold.
        EXPECT_FALSE(ApplyBrainUpdatePlacement(a, brain.Genes(), true, 0,
                                               static_cast<int>(choices.size()) - 1, brain));
        EXPECT_EQ(brain.Times(), (Times{0, 65535}));
        // Joining the same slot pushes nobody, so it is accepted. The list of choices is still
        // valid because the refused move changed no time.
        EXPECT_TRUE(ApplyBrainUpdatePlacement(a, brain.Genes(), true, 1, static_cast<int>(choices.size()) - 1,
                                              brain));
        EXPECT_EQ(brain.Times(), (Times{65535, 65535}));
    }
}
