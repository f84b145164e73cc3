/*
 * Checks how genes refer to lobes and poses, and how those references are resolved against a
 * genome. CollectGeneReferences turns the fields of one gene into GeneReference values, and
 * ResolveGeneReference finds the genes such a value names. The dependency, missing-reference and
 * ordering queries are tested on genes that refer to each other in known ways. The game version of
 * the genome decides the outcome in many cases, since a lobe number means a place in DNA2 and a
 * tissue in DNA3. Expected lists are compared in order, so the sequence in which genes are added
 * matters.
 */
#include "analysis/GeneReferences.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/GeneReferenceResolver.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

std::vector<std::string> FieldKeys(const std::vector<GeneReference>& references)
{
    std::vector<std::string> keys;
    for (const GeneReference& reference : references)
        keys.push_back(reference.fieldKey);
    return keys;
}

InstinctGene* AddInstinct(Genome& genome, std::uint8_t firstLobe)
{
    return AddGene<InstinctGene>(genome, [&](InstinctGene& instinct) { instinct.SetLobe(0, firstLobe); });
}

// For tests that need a single reference. An ASSERT macro returns without a value and cannot be
// used in a function with a result, so an empty list is recorded as a failure and a default
// reference is returned instead of calling front() on an empty vector.
GeneReference FirstReference(const Gene* gene)
{
    const auto references = CollectGeneReferences(gene);
    EXPECT_FALSE(references.empty());
    return references.empty() ? GeneReference{} : references.front();
}

} // namespace

TEST(GeneReferences, tract_ends_of_blanks_or_no_text_refer_to_nothing)
{
    // An end made of four blanks and an end with no text both count as unset. The first tract
    // therefore yields its destination alone, and the second yields nothing.
    auto genome = MakeGenome(C3());
    const auto* blankSource = AddTract(*genome, "    ", "driv");
    const auto* noDestination = AddTract(*genome, "    ", "");
    const auto references = CollectGeneReferences(blankSource);
    ASSERT_EQ(FieldKeys(references), (std::vector<std::string>{"DstLobeID"}));
    EXPECT_EQ(references[0].kind, GeneReferenceKind::LobeById);
    EXPECT_EQ(references[0].GetText(), "driv");
    EXPECT_FALSE(references[0].optional);
    EXPECT_TRUE(CollectGeneReferences(noDestination).empty());
}

TEST(GeneReferences, gait_poses_stop_at_the_first_zero)
{
    auto genome = MakeGenome(C3());
    // The zero at index 2 ends the list, so 9 and 3 are not collected although they are not zero.
    // The keys count from 0: Pose1 holds the 7.
    const auto references = CollectGeneReferences(AddGait(*genome, {4, 7, 0, 9, 3}));
    ASSERT_EQ(FieldKeys(references), (std::vector<std::string>{"Pose0", "Pose1"}));
    EXPECT_EQ(references[1].GetNumber(), 7);
    EXPECT_EQ(references[1].kind, GeneReferenceKind::PoseByNumber);
}

TEST(GeneReferences, unused_inputs_and_non_brain_organs_refer_to_nothing)
{
    auto genome = MakeGenome(C3());
    const auto* noInputs = AddGene<InstinctGene>(*genome);
    const auto* neuroEmitter = AddGene<NeuroEmitterGene>(*genome,
                                                         [](NeuroEmitterGene& gene)
                                                         {
                                                             // Inputs 0 and 2 are set and input 1 is left at its
                                                             // default. Unlike the zero in a gait, an unused
                                                             // input is skipped without ending the list, so the
                                                             // keys are LobeId0 and LobeId2.
                                                             gene.SetLobe(0, 3);
                                                             gene.SetLobe(2, 5);
                                                         });
    const auto* creatureReceptor = AddGene<ReceptorGene>(*genome, [](ReceptorGene& r) { r.SetOrgan(1); });
    const auto* organEmitter = AddGene<EmitterGene>(*genome, [](EmitterGene& e) { e.SetOrgan(2); });
    EXPECT_TRUE(CollectGeneReferences(noInputs).empty());
    EXPECT_EQ(FieldKeys(CollectGeneReferences(neuroEmitter)),
              (std::vector<std::string>{"LobeId0", "LobeId2"}));
    EXPECT_TRUE(CollectGeneReferences(creatureReceptor).empty());
    EXPECT_TRUE(CollectGeneReferences(organEmitter).empty());
    EXPECT_TRUE(CollectGeneReferences(nullptr).empty());
}

TEST(GeneReferences, dendrite_sources_count_only_in_dna1_and_dna2_genomes)
{
    const auto setDendrites = [](BrainLobeGene& lobe)
    {
        // A dendrite type with a maxCount of 0 is unused, so its source 3 is no reference. Type 1
        // has a maxCount of 2 and is the one collected.
        lobe.dendrites[0].source = 3;
        lobe.dendrites[0].maxCount = 0;
        lobe.dendrites[1].source = 4;
        lobe.dendrites[1].maxCount = 2;
    };
    auto dna2 = MakeGenome(C2());
    auto dna3 = MakeGenome(C3());
    const auto references = CollectGeneReferences(AddGene<BrainLobeGene>(*dna2, setDendrites));
    ASSERT_EQ(FieldKeys(references), (std::vector<std::string>{"Dendrite1Source"}));
    EXPECT_TRUE(references[0].wraps);
    EXPECT_TRUE(CollectGeneReferences(AddGene<BrainLobeGene>(*dna3, setDendrites)).empty());
    // CollectGeneReferences is given the gene alone. A lobe that belongs to no genome has no DNA
    // version to go by, and its dendrite sources are left out as they are for DNA3.
    BrainLobeGene loose;
    setDendrites(loose);
    EXPECT_TRUE(CollectGeneReferences(&loose).empty());
}

TEST(GeneReferences, reading_the_other_alternative_of_a_value_throws)
{
    auto genome = MakeGenome(C3());
    // The value is either text or a number, depending on the kind of reference. Asking for the
    // other one throws instead of converting, so callers have to look at the kind first.
    const GeneReference byId = FirstReference(AddTract(*genome, "driv", ""));
    const GeneReference byNumber = FirstReference(AddInstinct(*genome, 2));
    EXPECT_THROW(byId.GetNumber(), std::bad_variant_access);
    EXPECT_THROW(byNumber.GetText(), std::bad_variant_access);
}

TEST(GeneReferences, dna2_lobe_numbers_wrap_over_the_nine_lobes_the_engine_lays_out)
{
    auto genome = MakeGenome(C2());
    std::vector<BrainLobeGene*> lobes;
    for (int i = 0; i < 5; ++i)
        lobes.push_back(AddLobe(*genome));
    // Numbers wrap modulo 9, not modulo the five lobe genes present: 12 becomes 3 and finds
    // lobes[3]. Number 7 is within the nine but has no gene behind it, so it resolves to nothing,
    // for the receptor and the instinct alike.
    const GeneReference tissue12 = FirstReference(AddReceptorOn(*genome, 0, 12));
    const GeneReference tissue7 = FirstReference(AddReceptorOn(*genome, 0, 7));
    const GeneReference instinct7 = FirstReference(AddInstinct(*genome, 7));
    const GeneReference tissue3 = FirstReference(AddReceptorOn(*genome, 0, 3));

    EXPECT_EQ(ResolveGeneReference(tissue12, genome.get()), (std::vector<Gene*>{lobes[3]}));
    EXPECT_TRUE(ResolveGeneReference(tissue7, genome.get()).empty());
    EXPECT_TRUE(ResolveGeneReference(instinct7, genome.get()).empty());
    // Leaving L2 out moves the later lobes up by one.
    const GeneSet withoutL2{lobes[2]};
    // Without lobes[2] the remaining order is 0, 1, 3, 4, so place 3 now holds lobes[4]. The
    // excluded genes must be taken out before counting, not filtered from the result.
    EXPECT_EQ(ResolveGeneReference(tissue3, genome.get(), &withoutL2), (std::vector<Gene*>{lobes[4]}));
    EXPECT_TRUE(ResolveGeneReference(tissue3, nullptr).empty());
}

TEST(GeneReferences, dna3_tissues_name_every_lobe_of_the_tissue_and_decisions_the_verb_lobe)
{
    auto genome = MakeGenome(C3());
    // The verb lobe has tissue 7 and the noun lobe tissue 11. An instinct that names tissue 9 also
    // reaches the verb lobe, and one that names 12 also reaches the noun lobe. The companion is
    // listed after the named lobe, even though the verb lobe comes first in the genome.
    auto* verb = AddLobe(*genome, "verb", 7);
    auto* first5 = AddLobe(*genome, "driv", 5);
    auto* second5 = AddLobe(*genome, "stim", 5);
    auto* decision = AddLobe(*genome, "decn", 9);
    auto* noun = AddLobe(*genome, "noun", 11);
    auto* attention = AddLobe(*genome, "attn", 12);
    const auto* neuroEmitter =
        AddGene<NeuroEmitterGene>(*genome, [](NeuroEmitterGene& g) { g.SetLobe(0, 5); });

    EXPECT_EQ(ResolveGeneReference(FirstReference(neuroEmitter), genome.get()),
              (std::vector<Gene*>{first5, second5}));
    EXPECT_EQ(ResolveGeneReference(FirstReference(AddInstinct(*genome, 9)), genome.get()),
              (std::vector<Gene*>{decision, verb}));
    EXPECT_EQ(ResolveGeneReference(FirstReference(AddInstinct(*genome, 12)), genome.get()),
              (std::vector<Gene*>{attention, noun}));
    // A tissue reference does not take the verb lobe along.
    EXPECT_EQ(ResolveGeneReference(FirstReference(AddReceptorOn(*genome, 0, 9)), genome.get()),
              (std::vector<Gene*>{decision}));
    // Excluding the companion drops it from the result and leaves the lobe of the named tissue in
    // place.
    const GeneSet withoutVerb{verb};
    EXPECT_EQ(ResolveGeneReference(FirstReference(AddInstinct(*genome, 9)), genome.get(), &withoutVerb),
              (std::vector<Gene*>{decision}));
}

TEST(GeneReferences, lobe_ids_match_exactly)
{
    auto genome = MakeGenome(C3());
    auto* driv = AddLobe(*genome, "driv");
    AddLobe(*genome, "Driv");
    auto* again = AddLobe(*genome, "driv");
    // The source matches both lobes called "driv" but not "Driv", as case counts. The destination
    // "dri" is a prefix of an existing ID, which is not enough, so it is reported as missing.
    const auto* tract = AddTract(*genome, "driv", "dri");
    EXPECT_EQ(FindGeneDependencies(tract, genome.get()), (std::vector<Gene*>{driv, again}));
    // Both ends naming one lobe list it once.
    const auto* loop = AddTract(*genome, "driv", "driv");
    EXPECT_EQ(FindGeneDependencies(loop, genome.get()), (std::vector<Gene*>{driv, again}));
    EXPECT_TRUE(HasUnresolvedReference(tract, genome.get()));
    EXPECT_EQ(ListMissingDependencies(tract, genome.get()),
              (std::vector<std::string>{"Missing Brain Lobe with ID 'dri' (required by destination lobe)"}));
}

TEST(GeneReferences, unresolved_optional_references_are_not_missing)
{
    auto genome = MakeGenome(C3());
    // No lobe has tissue 40, but an instinct input is optional and may stay unresolved. A gait
    // pose is required, so pose 2 is reported.
    const auto* instinct = AddInstinct(*genome, 40);
    const auto* gait = AddGait(*genome, {2});
    EXPECT_FALSE(HasUnresolvedReference(instinct, genome.get()));
    EXPECT_TRUE(ListMissingDependencies(instinct, genome.get()).empty());
    EXPECT_TRUE(HasUnresolvedReference(gait, genome.get()));
    EXPECT_EQ(ListMissingDependencies(gait, genome.get()),
              (std::vector<std::string>{"Missing Pose with number 2 (required by gait position 1)"}));
    // With no genome to search, nothing is called unresolved, even for a required reference.
    EXPECT_FALSE(HasUnresolvedReference(gait, nullptr));
}

TEST(GeneReferences, dependents_list_each_referring_gene_once)
{
    auto genome = MakeGenome(C3());
    auto* driv = AddLobe(*genome, "driv");
    auto* both = AddTract(*genome, "driv", "driv");
    AddTract(*genome, "verb", "noun");
    // The receptor refers to the lobe by tissue and the tract by ID, and both count as dependents.
    // The tract names the lobe at both ends yet appears once.
    auto* receptor = AddReceptorOn(*genome, 0, 0);
    EXPECT_EQ(FindGeneDependents(driv, genome.get()), (std::vector<Gene*>{both, receptor}));
    EXPECT_TRUE(FindGeneDependents(receptor, genome.get()).empty());
}

TEST(GeneReferences, transitive_dependencies_do_not_follow_dna2_lobe_numbers)
{
    auto genome = MakeGenome(C2());
    auto* lobe = AddLobe(*genome);
    auto* pose = AddPose(*genome, 3);
    const auto* instinct = AddInstinct(*genome, 0);
    const auto* gait = AddGait(*genome, {3, 3});
    // The direct query resolves lobe number 0 to the lobe, while the transitive one leaves it out.
    // Pose numbers are still followed in DNA2, and the pose named twice by the gait is listed
    // once.
    EXPECT_EQ(FindGeneDependencies(instinct, genome.get()), (std::vector<Gene*>{lobe}));
    EXPECT_TRUE(FindTransitiveGeneDependencies(instinct, genome.get()).empty());
    EXPECT_EQ(FindTransitiveGeneDependencies(gait, genome.get()), (std::vector<Gene*>{pose}));
}

TEST(GeneReferences, describes_fields_and_targets_for_messages)
{
    // The digit in a key counts from 0 and the phrase from 1, so Input0 reads as input 1. Keys
    // outside the known range, such as Pose8, or without a digit come back unchanged.
    const std::pair<const char*, const char*> fields[] = {
        {"SrcLobeID", "source lobe"},
        {"DstLobeID", "destination lobe"},
        {"Input0", "instinct input 1"},
        {"Input2", "instinct input 3"},
        {"LobeId1", "neuroemitter lobe 2"},
        {"ReceptorTissue", "receptor brain lobe"},
        {"EmitterTissue", "emitter brain lobe"},
        {"Dendrite0Source", "dendrite type 1 source lobe"},
        {"Dendrite1Source", "dendrite type 2 source lobe"},
        {"Pose0", "gait position 1"},
        {"Pose7", "gait position 8"},
        {"Pose8", "Pose8"},
        {"Input", "Input"},
        {"something_else", "something_else"},
    };
    for (const auto& [key, phrase] : fields)
        EXPECT_EQ(DescribeReferenceField(key), phrase) << key;

    auto dna1 = MakeGenome(C1());
    auto dna3 = MakeGenome(C3());
    // The same reference is worded by the genome it is described for: a tissue ID for DNA3 or when
    // no genome is given, a lobe number for DNA1.
    const GeneReference tissue5{GeneReferenceKind::LobeByTissue, "ReceptorTissue", std::uint8_t{5}, true,
                                true};
    EXPECT_EQ(DescribeReferenceTarget(tissue5, nullptr), "Brain Lobe with Tissue ID 5");
    EXPECT_EQ(DescribeReferenceTarget(tissue5, dna3.get()), "Brain Lobe with Tissue ID 5");
    EXPECT_EQ(DescribeReferenceTarget(tissue5, dna1.get()), "Brain Lobe number 5");
    const GeneReference pose{GeneReferenceKind::PoseByNumber, "Pose0", std::uint8_t{12}, false, false};
    EXPECT_EQ(DescribeReferenceTarget(pose, nullptr), "Pose with number 12");
    // DNA bytes that are not printable ASCII are written as escapes.
    const GeneReference oddId{GeneReferenceKind::LobeById, "SrcLobeID", std::string("d\x01v\xE9"), false,
                              false};
    EXPECT_EQ(DescribeReferenceTarget(oddId, nullptr), "Brain Lobe with ID 'd\\x01v\\xE9'");
}

TEST(GeneReferences, ordering_puts_lobes_and_poses_first_in_genome_order)
{
    auto genome = MakeGenome(C3());
    auto* poseA = AddPose(*genome, 1);
    auto* lobe = AddLobe(*genome, "driv");
    auto* poseB = AddPose(*genome, 2);
    auto* gait = AddGait(*genome, {1, 2});
    // The lobe goes ahead of poseA although it was added later. The two poses then follow in
    // genome order, not in the order of the list passed in, and the gait that needs them comes
    // last.
    EXPECT_EQ(OrderGenesByDependencies({gait, poseB, lobe, poseA}, genome.get()),
              (std::vector<Gene*>{lobe, poseA, poseB, gait}));
}

TEST(GeneReferences, ordering_keeps_the_list_order_of_genes_that_wait_for_nothing)
{
    auto genome = MakeGenome(C3());
    auto* tract = AddTract(*genome, "driv", "");
    auto* instinct = AddInstinct(*genome, 4);
    auto* gait = AddGait(*genome, {9});
    // Without a genome nothing resolves, so only the no-reference rule and the class order remain.
    EXPECT_EQ(OrderGenesByDependencies({gait, tract, instinct, tract}, nullptr),
              (std::vector<Gene*>{gait, tract, instinct}));
    EXPECT_EQ(OrderGenesByDependencies({instinct, nullptr, gait}, genome.get()),
              (std::vector<Gene*>{instinct, gait}));
}
