/*
 * Tests the reports on genes that depend on lobes and poses when genes are pasted, deleted or
 * exported, or when a whole genome is checked. A report carries genesToAdd for what should come
 * along, affectedGenes for what would break, and messages for the reader. The tests compare its
 * gene lists with the very pointers that the Add helpers returned. Those genes belong to their
 * genomes, so a genome has to outlive the use of a report on it.
 */
#include "analysis/DependencyReport.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// A copy of a gene as the clipboard holds it: same unique number, no genome.
std::unique_ptr<Gene> CopyOf(const Gene* gene)
{
    // The caller owns the clone and must keep it alive during the check, which is handed a raw
    // pointer.
    return gene->Clone();
}

} // namespace

TEST(DependencyReport, paste_brings_the_source_lobes_of_a_tract_in_source_order)
{
    auto source = MakeGenome(C3());
    // 'verb' is added before 'driv', while the tract names 'driv' first. The expected {verb, driv}
    // therefore shows the order of the genome, not that of the references.
    auto* verb = AddLobe(*source, "verb", 1);
    auto* driv = AddLobe(*source, "driv", 2);
    auto* tract = AddTract(*source, "driv", "verb");
    auto target = MakeGenome(C3());
    const auto copy = CopyOf(tract);

    const DependencyReport report = CheckPasteDependencies({copy.get()}, source.get(), target.get());
    // The entries are the source genome's own genes, not copies of them.
    EXPECT_EQ(report.genesToAdd, (std::vector<Gene*>{verb, driv}));
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(report.affectedGenes.empty());
}

TEST(DependencyReport, paste_reports_a_lobe_missing_from_both_genomes_once)
{
    auto source = MakeGenome(C3());
    // A source of four spaces names no lobe, so nothing is reported for that end. Both tracts lack
    // the same 'gone', which must give a single message.
    auto* first = AddTract(*source, "    ", "gone");
    auto* second = AddTract(*source, "    ", "gone");
    auto target = MakeGenome(C3());

    const DependencyReport report = CheckPasteDependencies({first, second}, source.get(), target.get());
    EXPECT_TRUE(report.genesToAdd.empty());
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{"Missing Brain Lobe with ID 'gone' (required by destination "
                                        "lobe) - not found in source genome"}));
}

TEST(DependencyReport, paste_takes_a_shared_pose_once_and_none_that_is_pasted_too)
{
    auto source = MakeGenome(C2());
    auto* pose = AddPose(*source, 4);
    auto* walk = AddGait(*source, {4});
    // Uses pose 4 twice and walk uses it once; the three references must still bring one gene.
    auto* run = AddGait(*source, {4, 4});
    auto target = MakeGenome(C2());

    const auto walkCopy = CopyOf(walk);
    const auto runCopy = CopyOf(run);
    EXPECT_EQ(CheckPasteDependencies({walkCopy.get(), runCopy.get()}, source.get(), target.get()).genesToAdd,
              (std::vector<Gene*>{pose}));

    // The pose is part of the same paste, which satisfies the gait although the target genome has
    // no such pose.
    const auto poseCopy = CopyOf(pose);
    const DependencyReport withPose =
        CheckPasteDependencies({walkCopy.get(), poseCopy.get()}, source.get(), target.get());
    EXPECT_TRUE(withPose.genesToAdd.empty());
    EXPECT_TRUE(withPose.messages.empty());
}

TEST(DependencyReport, paste_into_dna2_takes_no_lobes_by_number)
{
    auto source = MakeGenome(C2());
    AddLobe(*source);
    // DNA2 names a lobe by its place among the lobes, and a lobe brought along need not end up at
    // the same number in the target. So none is proposed.
    auto* receptor = AddReceptorOn(*source, 0, 0);
    auto target = MakeGenome(C2());
    const DependencyReport report = CheckPasteDependencies({receptor}, source.get(), target.get());
    EXPECT_TRUE(report.genesToAdd.empty());
    EXPECT_TRUE(report.messages.empty());
    // A null source is accepted and gives nothing to bring along.
    EXPECT_TRUE(CheckPasteDependencies({receptor}, nullptr, target.get()).genesToAdd.empty());
}

TEST(DependencyReport, deleting_no_lobe_or_pose_reports_nothing)
{
    auto genome = MakeGenome(C2());
    AddLobe(*genome);
    auto* receptor = AddReceptorOn(*genome, 0, 0);
    AddReceptorOn(*genome, 0, 0);
    // Deleting a receptor shifts no lobe numbers, so the other receptor on the same lobe is not
    // affected.
    const DependencyReport report = CheckLobeRenumbering({receptor}, genome.get());
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(report.affectedGenes.empty());
}

TEST(DependencyReport, deleting_a_dna3_lobe_names_the_tracts_that_use_it)
{
    auto genome = MakeGenome(C3());
    auto* driv = AddLobe(*genome, "driv");
    AddLobe(*genome, "verb");
    // Only the destination names the deleted lobe; one matching end is enough to report the tract.
    auto* tract = AddTract(*genome, "verb", "driv");
    const DependencyReport report = CheckLobeRenumbering({driv}, genome.get());
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{tract->GetSummary() + " depends on " + driv->GetSummary()}));
    EXPECT_EQ(report.affectedGenes, (std::vector<Gene*>{tract}));
}

TEST(DependencyReport, deleting_a_dna2_lobe_renumbers_the_later_lobes)
{
    auto genome = MakeGenome(C2());
    std::vector<BrainLobeGene*> lobes;
    for (int i = 0; i < 10; ++i)
        lobes.push_back(AddLobe(*genome, "L" + std::to_string(i) + "  "));
    // Input 0, printed as 'input 1', names lobe #5. Once lobe #2 is gone the old lobe #6 moves up
    // to #5, so the instinct would point to another lobe without any change to its own data.
    auto* instinct = AddGene<InstinctGene>(*genome, [](InstinctGene& gene) { gene.SetLobe(0, 5); });
    // Names the deleted lobe itself and so gets the 'depends on' text, not the one about
    // renumbering.
    auto* receptor = AddReceptorOn(*genome, 0, 2);
    // Lobe #1 comes before the deleted one and keeps its number.
    auto* untouched = AddReceptorOn(*genome, 0, 1);

    const DependencyReport report = CheckLobeRenumbering({lobes[2]}, genome.get());
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{
                  instinct->GetSummary() +
                      ": its instinct input 1 will name a different lobe, since the lobes are renumbered",
                  receptor->GetSummary() + " depends on " + lobes[2]->GetSummary()}));
    EXPECT_EQ(report.affectedGenes, (std::vector<Gene*>{instinct, receptor}));
    EXPECT_EQ(std::count(report.affectedGenes.begin(), report.affectedGenes.end(), untouched), 0);
}

// Genes that name the same lobe share one lookup: each must still get its own line, in genome order.
TEST(DependencyReport, deleting_a_lobe_many_genes_name_reports_each_of_them)
{
    auto genome = MakeGenome(C3());
    auto* driv = AddLobe(*genome, "driv", 4);
    // Shares tissue 4 with 'driv' and stays in the genome. The receptors on that tissue are
    // reported all the same when 'driv' goes.
    auto* kept = AddLobe(*genome, "verb", 4);
    auto* first = AddReceptorOn(*genome, 0, 4);
    auto* byId = AddTract(*genome, "verb", "driv");
    // Goes together with the lobe, so it must not be reported as broken.
    auto* deletedReceptor = AddReceptorOn(*genome, 0, 4);
    auto* second = AddReceptorOn(*genome, 0, 4);
    AddTract(*genome, "verb", "verb");
    AddReceptorOn(*genome, 0, 5);

    const std::vector<Gene*> deleted{driv, deletedReceptor};
    const DependencyReport report = CheckLobeRenumbering(deleted, genome.get());
    const std::string depends = " depends on " + driv->GetSummary();
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{first->GetSummary() + depends, byId->GetSummary() + depends,
                                        second->GetSummary() + depends}));
    EXPECT_EQ(report.affectedGenes, (std::vector<Gene*>{first, byId, second}));
    // Both functions have to agree on the genes and on their order. In the count for 'verb' below,
    // the tract from that lobe to itself names it twice but is one gene.
    EXPECT_EQ(FindGenesBrokenByDeletion(deleted, genome.get()), report.affectedGenes);
    // The three receptors of its tissue and the two tracts from it.
    EXPECT_EQ(FindGenesBrokenByDeletion({kept}, genome.get()).size(), 5U);
}

TEST(DependencyReport, export_counts_the_missing_dependencies)
{
    auto genome = MakeGenome(C3());
    auto* poseA = AddPose(*genome, 1);
    auto* poseB = AddPose(*genome, 2);
    // Asks for pose 2 before pose 1, yet the missing poses are expected in genome order, poseA
    // first.
    auto* gait = AddGait(*genome, {2, 1});
    auto* lobe = AddLobe(*genome, "driv");
    auto* tractA = AddTract(*genome, "driv", "    ");
    auto* tractB = AddTract(*genome, "driv", "");

    const DependencyReport both = CheckExportCompleteness({gait}, genome.get());
    EXPECT_EQ(both.genesToAdd, (std::vector<Gene*>{poseA, poseB}));
    EXPECT_EQ(both.messages, (std::vector<std::string>{"Export will be incomplete without 2 dependent genes. "
                                                       "Consider including them for a complete export."}));
    // With poseA in the export just poseB is missing, and the text has to switch to the singular.
    EXPECT_EQ(CheckExportCompleteness({gait, poseA}, genome.get()).messages,
              (std::vector<std::string>{"Export will be incomplete without 1 dependent gene. "
                                        "Consider including them for a complete export."}));
    // Both tracts need 'driv', which is listed once.
    EXPECT_EQ(CheckExportCompleteness({tractA, tractB}, genome.get()).genesToAdd, (std::vector<Gene*>{lobe}));
    const DependencyReport complete = CheckExportCompleteness({gait, poseA, poseB}, genome.get());
    EXPECT_TRUE(complete.genesToAdd.empty());
    EXPECT_TRUE(complete.messages.empty());
}

TEST(DependencyReport, integrity_lists_every_unsatisfied_reference)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "driv");
    AddPose(*genome, 1);
    AddTract(*genome, "driv", "driv");
    AddGait(*genome, {1});
    // Success has a message of its own, so an empty list doesn't stand for it; that is what a null
    // genome gives at the end of this test.
    EXPECT_EQ(CheckGenomeIntegrity(genome.get()).messages,
              (std::vector<std::string>{"Genome integrity check passed - all dependencies satisfied"}));

    // Both ends are missing, which gives two messages, source before destination, but only one
    // entry among the affected genes.
    auto* broken = AddTract(*genome, "gone", "lost");
    const DependencyReport report = CheckGenomeIntegrity(genome.get());
    EXPECT_EQ(report.affectedGenes, (std::vector<Gene*>{broken}));
    EXPECT_EQ(
        report.messages,
        (std::vector<std::string>{
            broken->GetSummary() + ": Missing Brain Lobe with ID 'gone' (required by source lobe)",
            broken->GetSummary() + ": Missing Brain Lobe with ID 'lost' (required by destination lobe)"}));
    EXPECT_TRUE(CheckGenomeIntegrity(nullptr).messages.empty());
}

TEST(DependencyReport, dna_bytes_in_messages_keep_them_valid_utf8)
{
    auto genome = MakeGenome(C3());
    // The byte 0xE9 followed by 'i' isn't valid UTF-8, so the message has to spell it out as a
    // backslash, 'x' and two hex digits. In this literal the escape ends before 'i' because that
    // is no hex digit; a letter from a to f there would be read as part of it.
    AddTract(*genome, "d\xE9iv", "    ");
    EXPECT_EQ(
        CheckGenomeIntegrity(genome.get()).messages,
        (std::vector<std::string>{"Brain Tract Gene - Src: d\\xE9iv Dst:      Update: 0: Missing Brain Lobe "
                                  "with ID 'd\\xE9iv' (required by source lobe)"}));
}
