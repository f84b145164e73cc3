/*
 * Builds small genomes in the three DNA formats, attaches receptors and emitters to brain lobes,
 * and compares the wording of the findings that validation returns. Each test adds the lobe genes
 * first and the attachments after them; FindingsOf then validates the whole genome and keeps what
 * concerns one gene. The expected texts treat the original engine and the Ostrand Edition
 * separately, since the same locus can act differently in each. A changed wording in the checks
 * therefore has to be repeated here.
 */
#include "analysis/BrainLocusChecks.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationTestSupport.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// The brain-locus findings of one gene: "category: description" in order.
std::vector<std::string> FindingsOf(const Genome& genome, const Gene* gene)
{
    // Validation runs over the whole genome on each call, so the genes must be in place before it;
    // one added later doesn't show in a list returned earlier.
    std::vector<std::string> texts;
    for (const ValidationIssue& issue : ValidateGenome(ValidationContext{&genome}))
    {
        // Matching the gene pointer drops findings about other genes. The substring match covers
        // categories such as 'Receptor Without Lobe' and 'Unknown Emitter Locus', but a new
        // category with 'Lobe' or 'Locus' in its name would also land in the expected lists.
        if (issue.gene == gene && (issue.category.find("Lobe") != std::string::npos ||
                                   issue.category.find("Locus") != std::string::npos))
            texts.push_back(issue.category + ": " + issue.description.Text());
    }
    return texts;
}

// Nine DNA2 lobe genes, so that both engines lay out the same lobes; lobe #5 is 2 x 2, which the
// stock engine widens to 32 cells and the Ostrand Edition to 34, and lobe #2 is 2 x 2, which both
// widen to 40.
std::unique_ptr<Genome> Dna2NineLobes()
{
    auto genome = MakeGenome(C2());
    // A lobe's number is its place in the order of adding, so i is the number that the messages
    // print after '#'.
    for (int i = 0; i < 9; ++i)
        AddLobe(*genome, "lobe", 0, i == 2 || i == 5 ? 2 : 8, i == 2 || i == 5 ? 2 : 8);
    return genome;
}

} // namespace

// The original engine still accepts a cell equal to its count and writes past the end there; one
// cell further it can't write at all. The Ostrand Edition already refuses the cell equal to its
// count. For lobe #5 this means that cell 31 fits both engines, 32 and 33 fit only the Ostrand
// Edition, and 34 fits neither.
TEST(BrainLocusChecks, dna2_cells_between_the_stock_and_the_extended_lobe_size)
{
    struct Case
    {
        // Numbers past the nine lobes start over, so tissue 14 reaches lobe #5 as well: 14 - 9 =
        // 5.
        std::uint8_t tissue;
        int cell;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {5, 31, {}},
        {5,
         32,
         {"Receptor Outside Lobe: Cell 32 is past the 32 cells the original engine builds for lobe #5. When "
          "this "
          "lobe is used, the original engine writes past the lobe's last cell. The Ostrand Edition builds 34 "
          "cells "
          "for it, including this one."}},
        {14,
         33,
         {"Receptor Outside Lobe: Cell 33 is past the 32 cells the original engine builds for lobe #5. When "
          "this "
          "lobe is used, the original engine can't write to a brain cell at this attachment. The Ostrand "
          "Edition "
          "builds 34 cells for it, including this one."}},
        {5,
         34,
         {"Receptor Outside Lobe: Cell 34 is past the 34 cells of lobe #5. When this lobe is used, this "
          "receptor "
          "can't write to a brain cell."}},
        {2,
         40,
         {"Receptor Outside Lobe: Cell 40 is past the 40 cells of lobe #2. When this lobe is used, the "
          "original "
          "engine writes past the lobe's last cell. The Ostrand Edition can't write to a brain cell at this "
          "attachment."}},
        {2,
         41,
         {"Receptor Outside Lobe: Cell 41 is past the 40 cells of lobe #2. When this lobe is used, this "
          "receptor "
          "can't write to a brain cell."}},
        // Loci below 19 address the whole lobe.
        {5, -19, {}},
    };
    for (const Case& c : cases)
    {
        auto genome = Dna2NineLobes();
        // Cell 31 becomes locus 50 and cell -19 becomes locus 0. The sum has to stay within 0 to
        // 255 to survive the cast to a byte.
        const auto* receptor = AddReceptorOn(*genome, 0, c.tissue, static_cast<std::uint8_t>(c.cell + 19));
        EXPECT_EQ(FindingsOf(*genome, receptor), c.expected) << "cell " << c.cell;
        // A second run for the severity, which FindingsOf leaves out. In the cases without a
        // finding the loop body doesn't run.
        for (const ValidationIssue& issue : Validate(*genome, "Receptor Outside Lobe"))
            EXPECT_EQ(issue.severity, ValidationSeverity::Warning);
    }
}

TEST(BrainLocusChecks, dna2_emitters_that_clear_their_source_write_zero_past_the_lobe)
{
    auto genome = Dna2NineLobes();
    // Emitter loci are offset by 3, not by 19 as for receptors: 43 - 3 = 40, the first cell past
    // the 40 of lobe #2. The last argument makes the emitter clear its source, which is why the
    // text speaks of writing zero.
    const auto* emitter = AddEmitterOn(*genome, 0, 2, 43, 1);
    EXPECT_EQ(FindingsOf(*genome, emitter),
              (std::vector<std::string>{
                  "Emitter Outside Lobe: Cell 40 is past the 40 cells of lobe #2. When this lobe "
                  "is used, the original engine reads past the lobe's last cell and writes zero "
                  "there. The Ostrand Edition can't read a brain cell at this attachment."}));
}

TEST(BrainLocusChecks, dna2_default_lobes_are_named_as_such)
{
    auto genome = MakeGenome(C2());
    // With a single lobe gene the higher numbers fall to default lobes, so lobe #7 exists without
    // a gene of its own.
    AddLobe(*genome);
    // Lobe #7 is a default lobe of 14 x 3 cells.
    const auto* receptor = AddReceptorOn(*genome, 0, 7, 19 + 42);
    // The 42 cells are numbered 0 to 41, so locus 61 names the cell equal to the count, the one
    // the original engine still writes to.
    EXPECT_EQ(FindingsOf(*genome, receptor),
              (std::vector<std::string>{
                  "Receptor Outside Lobe: Cell 42 is past the 42 cells of default lobe #7. When "
                  "this lobe is used, the original engine writes past the lobe's last cell. The "
                  "Ostrand Edition can't write to a brain cell at this attachment."}));
}

// DNA1 receptors reach cells 0 to 15 through loci 17 to 32, and locus 33 is no brain locus at all.
// For emitters 18 is the last accepted locus. A locus beyond the range gives an 'Unknown' finding;
// one within it but past a smaller lobe gives 'Receptor Outside Lobe'.
TEST(BrainLocusChecks, dna1_loci_and_cells)
{
    const std::string unknownReceptor =
        "Unknown Receptor Locus: Locus 33 isn't a brain locus. The original engine "
        "crashes when it loads a saved creature with it. The Ostrand Edition ignores "
        "this receptor.";
    auto genome = MakeGenome(C1());
    // 4 x 4 makes 16 cells, just enough for cell 15 at locus 32.
    AddLobe(*genome, "lobe", 0, 4, 4);
    // Switches on after Embryo. Its 9 cells raise no finding for the receptor at cell 15.
    AddLobe(*genome, "lobe", 0, 3, 3)->SetSwitchOn(1);
    const auto* first = AddReceptorOn(*genome, 0, 0, 17);
    const auto* last = AddReceptorOn(*genome, 0, 0, 32);
    const auto* past = AddReceptorOn(*genome, 0, 0, 33);
    const auto* emitterCell = AddEmitterOn(*genome, 0, 0, 18);
    const auto* emitterPast = AddEmitterOn(*genome, 0, 0, 19);
    EXPECT_TRUE(FindingsOf(*genome, first).empty());
    EXPECT_TRUE(FindingsOf(*genome, last).empty());
    EXPECT_EQ(FindingsOf(*genome, past), (std::vector<std::string>{unknownReceptor}));
    EXPECT_TRUE(FindingsOf(*genome, emitterCell).empty());
    EXPECT_EQ(
        FindingsOf(*genome, emitterPast),
        (std::vector<std::string>{"Unknown Emitter Locus: Locus 19 isn't a brain locus. The original engine "
                                  "crashes when it updates this emitter. The Ostrand Edition skips it."}));

    auto small = MakeGenome(C1());
    AddLobe(*small, "lobe", 0, 3, 3);
    // Locus 26 is within the accepted range, but 26 - 17 = 9 is one past the 3 x 3 lobe, whose
    // cells are 0 to 8.
    auto* outside = AddReceptorOn(*small, 0, 0, 17 + 9);
    const ValidationIssueList issues = Validate(*small, "Receptor Outside Lobe");
    // Ends the test on a wrong count, so that issues[0] isn't read from an empty list.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0],
              ValidationIssue(2, "Receptor Outside Lobe",
                              "Cell 9 is past the 9 cells of lobe #0. When this lobe is used, the original "
                              "engine writes past the lobe's cells. The Ostrand Edition ignores this "
                              "attachment.",
                              outside));
}

TEST(BrainLocusChecks, dna1_creatures_without_an_embryo_lobe_crash_the_engine)
{
    const std::string crash = ". The engine crashes when it binds this receptor in those creatures.";
    auto maleLobes = MakeGenome(C1());
    // Males get a lobe of 9 cells and females none. One receptor therefore draws two findings: the
    // missing lobe for one sex and cell 9 past the lobe of the other.
    AddLobe(*maleLobes, "lobe", 0, 3, 3)->SetFlags(GeneFlags::MaleOnly);
    const auto* receptor = AddReceptorOn(*maleLobes, 0, 0, 17 + 9);
    const std::vector<std::string> findings = FindingsOf(*maleLobes, receptor);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0],
              "Receptor Without Lobe: No applicable brain lobes are set to Embryo for one sex" + crash);
    EXPECT_TRUE(findings[1].starts_with("Receptor Outside Lobe: Cell 9 is past the 9 cells of lobe #0."));

    auto lateLobes = MakeGenome(C1());
    // A lobe that switches on at 2 is no Embryo lobe, so both sexes lack one and the text drops
    // 'for one sex'. Without a lobe to measure against there is no finding about its size.
    AddLobe(*lateLobes)->SetSwitchOn(2);
    const auto* alone = AddReceptorOn(*lateLobes, 0, 0, 30);
    EXPECT_EQ(FindingsOf(*lateLobes, alone),
              (std::vector<std::string>{"Receptor Without Lobe: No applicable brain lobes are set to Embryo" +
                                        crash}));
    // An Error, whereas DNA2 receptors past their lobe are expected to be Warnings.
    EXPECT_EQ(Validate(*lateLobes, "Receptor Without Lobe")[0].severity, ValidationSeverity::Error);
}

TEST(BrainLocusChecks, dna3_neurons_of_the_lobes_built_by_senile)
{
    auto genome = MakeGenome(C3());
    // 7 x 9 makes 63 neurons, numbered 0 to 62.
    AddLobe(*genome, "late", 3, 7, 9)->SetSwitchOn(3);
    AddLobe(*genome, "full", 4, 8, 8);
    // Switches on at 1, before its lobe does at 3, and still raises nothing: it is enough that the
    // lobe is built by Senile.
    const auto* child = AddReceptorOn(*genome, 0, 3, 0, 1);
    // Four loci belong to each DNA3 neuron, so locus 255 is neuron 255 / 4 = 63, rounded down. No
    // byte can name a higher one. It lies one past the lobe 'late' but is the last of the 64
    // neurons of 'full'.
    const auto* lastNeuron = AddReceptorOn(*genome, 0, 3, 255);
    const auto* fits = AddReceptorOn(*genome, 0, 4, 255);
    const auto* nowhere = AddReceptorOn(*genome, 0, 9, 0);
    EXPECT_TRUE(FindingsOf(*genome, child).empty());
    EXPECT_TRUE(FindingsOf(*genome, fits).empty());
    EXPECT_EQ(FindingsOf(*genome, lastNeuron),
              (std::vector<std::string>{
                  "Receptor Outside Lobe: Neuron 63 is past the 63 neurons of lobe 'late' "
                  "(Tissue ID 3). While this lobe is used, this receptor can't write to a brain "
                  "neuron."}));
    EXPECT_EQ(FindingsOf(*genome, nowhere),
              (std::vector<std::string>{
                  "Receptor Without Lobe: No applicable brain lobe with Tissue ID 9 is built by "
                  "Senile. This receptor can't write to a brain neuron in those creatures."}));
}

TEST(BrainLocusChecks, dna3_kinds_of_creature_with_other_lobes_of_the_tissue)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "bigf", 3, 8, 8)->SetFlags(GeneFlags::FemaleOnly);
    // Tissue 3 has one lobe per sex. Locus 40 is neuron 40 / 4 = 10, which fits the 64 neurons of
    // 'bigf' but not the 4 of 'smlm', so only the male lobe is named.
    AddLobe(*genome, "smlm", 3, 2, 2)->SetFlags(GeneFlags::MaleOnly);
    // Limited to Variant 2, which leaves the emitter on tissue 5 without a lobe in the other
    // Variants.
    AddLobe(*genome, "var2", 5, 8, 8)->SetVariant(2);
    const auto* receptor = AddReceptorOn(*genome, 0, 3, 40);
    const auto* emitter = AddEmitterOn(*genome, 0, 5, 0);
    EXPECT_EQ(FindingsOf(*genome, receptor),
              (std::vector<std::string>{
                  "Receptor Outside Lobe: Neuron 10 is past the 4 neurons of lobe 'smlm' "
                  "(Tissue ID 3). While this lobe is used, this receptor can't write to a brain "
                  "neuron."}));
    EXPECT_EQ(FindingsOf(*genome, emitter),
              (std::vector<std::string>{
                  "Emitter Without Lobe: No applicable brain lobe with Tissue ID 5 is built by "
                  "Senile in some sexes or Variants. This emitter can't read a brain neuron in "
                  "those creatures."}));
}
