/*
 * Checks the analysis that reports where the chosen target game would read a facial expression
 * gene differently from what is stored. It needs a C3 genome, a target game and source bytes for
 * every gene, so the helpers here build genes that look as if loaded from DNA3.
 * AddEngineReadIssues adds its records to a list under each gene's position, DescribeEngineReads
 * does the same from bytes passed in, and AnalyseSavedGenome works on the genome as it would be
 * saved.
 */
#include "model/EngineReadAnalysis.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GenusGene.h"
#include "support/GeneBodies.h"

namespace
{

// Body bytes of a facial expression gene: expression, spare, weight, then the eight pair bytes.
ByteVector ExpressionBody(std::uint8_t expression, const ExpressionPairBytes& pairs)
{
    ByteVector body{expression, 0, 128};
    body.insert(body.end(), pairs.begin(), pairs.end());
    return body;
}

// A gene read from DNA3 whose source bytes are its marker, header and the given body bytes.
std::unique_ptr<Gene> ReadGene(std::unique_ptr<Gene> gene, const ByteVector& body)
{
    // The fields are filled from the same body that goes into the source bytes, so the gene and
    // its bytes agree. Passing those bytes as both stored and written gives a gene without edits.
    ReadGeneBody(*gene, C3(), body);
    ByteVector stored{'g', 'e', 'n', 'e', gene->GetType(), gene->GetSubtype(), 0, 0, 0, 7, 128, 0};
    stored.insert(stored.end(), body.begin(), body.end());
    gene->SetSourceBytes(GeneSourceBytes::Make(3, stored, stored));
    return gene;
}

std::unique_ptr<Gene> ReadExpression(std::uint8_t expression, const ExpressionPairBytes& pairs)
{
    return ReadGene(std::make_unique<FacialExpressionGene>(), ExpressionBody(expression, pairs));
}

const ByteVector GenusBody(65, 0);
// Both 255 and 124 lie above 14, the highest drive. Whichever byte a game takes as a drive, it
// counts as none, so these pairs add no records to tests about other fields.
const ExpressionPairBytes NewGenePairs{255, 124, 255, 124, 255, 124, 255, 124};

std::vector<GeneticError> Analyse(Genome& genome, TargetGame target)
{
    // The target game decides the ranges and the way of reading, so it has to be set before the
    // analysis runs.
    genome.SetTargetGame(target);
    GeneticErrorList errors;
    genome.AddEngineReadIssues(errors);
    return ErrorRecords(errors);
}

struct ExpectedRecord
{
    const char* fieldName;
    int stored;
    int read;
    int max;
};

} // namespace

TEST(EngineReadAnalysis, slot_labels)
{
    // Drives and amounts alternate, so the slot number is offset / 2 + 1: offset 4 is Drive 3 and
    // offset 7 is Amount 4.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "Drive 1"}, {1, "Amount 1"}, {4, "Drive 3"}, {7, "Amount 4"}};
    for (const auto& [offset, label] : cases)
        EXPECT_EQ(GetExpressionSlotLabel(offset), label);
}

TEST(EngineReadAnalysis, adventures_reads_pairs_after_a_none_drive_from_shifted_offsets)
{
    Genome genome;
    genome.SetGameVersion(C3());
    // The genus gene takes position 0 and gives no records, so the expression gene's group is
    // found under 1.
    genome.AddGene(ReadGene(std::make_unique<GenusGene>(), GenusBody));
    genome.AddGene(ReadExpression(0, {255, 3, 2, 10, 255, 0, 255, 0}));

    GeneticErrorList errors;
    genome.SetTargetGame(TargetGame::CreaturesAdventures);
    genome.AddEngineReadIssues(errors);
    ASSERT_EQ(errors.GetGroups().size(), 1u);
    const GeneticErrorGroup& group = errors.GetGroups().at(1);
    EXPECT_EQ(group.categoryName, "Creature");
    EXPECT_EQ(group.typeName, "Facial Expression");

    const std::string none = "Drive 1 is None or past Comfort, so Creatures Adventures reads ";
    // After a drive of 255 the game moves on one byte instead of two. Drive 2 is thus read from
    // offset 1 as 3, and its amount from offset 2 as 2. As 3 is a valid drive, reading goes on in
    // steps of two but stays one byte behind to the end: 10 and 255, then 0 and 255.
    const ExpectedRecord expected[] = {
        {"Drive 2", 2, 3, 14},     {"Amount 2", 10, 2, 248}, {"Drive 3", 255, 10, 14},
        {"Amount 3", 0, 255, 248}, {"Drive 4", 255, 0, 14},  {"Amount 4", 0, 255, 248},
    };
    // All the drive notes name Drive 1, where the shift began, and each names the slot just before
    // its own as the source.
    const std::string notes[] = {
        none + "Amount 1 as this drive", "Creatures Adventures reads Drive 2 as this amount",
        none + "Amount 2 as this drive", "Creatures Adventures reads Drive 3 as this amount",
        none + "Amount 3 as this drive", "Creatures Adventures reads Drive 4 as this amount",
    };
    ASSERT_EQ(group.errors.size(), 6u);
    EXPECT_EQ(errors.GetTotalCount(), 6);
    for (std::size_t i = 0; i < group.errors.size(); ++i)
    {
        const GeneticError& record = group.errors[i];
        EXPECT_EQ(record.fieldName, expected[i].fieldName) << i;
        EXPECT_EQ(record.storedValue, expected[i].stored) << i;
        EXPECT_EQ(record.readValue, expected[i].read) << i;
        EXPECT_EQ(record.minValue, 0) << i;
        EXPECT_EQ(record.maxValue, expected[i].max) << i;
        EXPECT_EQ(record.rangeText, "") << i;
        EXPECT_EQ(record.engineNote, notes[i]) << i;
        // The description is put together from the other fields, for example "Drive 2: 2 read as
        // 3", followed by the note in brackets.
        EXPECT_EQ(record.description, record.fieldName + ": " + std::to_string(record.storedValue) +
                                          " read as " + std::to_string(record.readValue) + " (" + notes[i] +
                                          ")")
            << i;
        EXPECT_TRUE(record.isEngineReadIssue) << i;
    }
}

TEST(EngineReadAnalysis, expression_beyond_the_game_list)
{
    struct Case
    {
        std::uint8_t expression;
        TargetGame target;
        int read;
        const char* note;
        const char* description;
    };
    // A number past the list wraps round by the length of the list: 6 % 6 = 0, 255 % 12 = 3 and 14
    // % 12 = 2.
    const Case cases[] = {
        {6, TargetGame::Creatures3DockingStation, 0, "Creatures 3 and Docking Station read this as Normal",
         "Expression: 6 read as 0 (Normal) by Creatures 3 and Docking Station (valid: 0-5)"},
        {255, TargetGame::CreaturesAdventures, 3, "Creatures Adventures reads this as Angry",
         "Expression: 255 read as 3 (Angry) by Creatures Adventures (valid: 0-11)"},
        {14, TargetGame::CreaturesVillagePlayground, 2, "Creatures Village and Playground read this as Sad",
         "Expression: 14 read as 2 (Sad) by Creatures Village and Playground (valid: 0-11)"},
    };
    for (const Case& c : cases)
    {
        Genome genome;
        genome.SetGameVersion(C3());
        genome.AddGene(ReadExpression(c.expression, NewGenePairs));
        const auto records = Analyse(genome, c.target);
        ASSERT_EQ(records.size(), 1u) << c.note;
        EXPECT_EQ(records[0].fieldName, "Expression");
        EXPECT_EQ(records[0].storedValue, c.expression);
        EXPECT_EQ(records[0].readValue, c.read);
        EXPECT_EQ(records[0].minValue, 0);
        EXPECT_EQ(records[0].maxValue, c.target == TargetGame::Creatures3DockingStation ? 5 : 11);
        EXPECT_EQ(records[0].engineNote, c.note);
        EXPECT_EQ(records[0].description, c.description);
        EXPECT_TRUE(records[0].isEngineReadIssue);
    }

    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(ReadExpression(6, NewGenePairs));
    // Expression 6 is inside the range 0-11 of these games, so the gene that Creatures 3 misreads
    // gives no record here.
    EXPECT_TRUE(Analyse(genome, TargetGame::CreaturesVillagePlayground).empty());
    EXPECT_TRUE(Analyse(genome, TargetGame::CreaturesAdventures).empty());
}

TEST(EngineReadAnalysis, pair_readings_that_agree_give_no_record)
{
    // The first two rows do shift the reading, but each byte then taken as a drive is above 14 and
    // has no effect, as before. In the third all drives are valid, so nothing shifts.
    const ExpressionPairBytes cases[] = {
        {255, 255, 255, 255, 255, 255, 255, 255},
        NewGenePairs,
        {0, 10, 14, 248, 3, 255, 7, 0},
        // A None drive in the last pair only: the game's reading stops before it matters.
        {1, 50, 2, 60, 3, 70, 255, 9},
    };
    for (const ExpressionPairBytes& pairs : cases)
    {
        Genome genome;
        genome.SetGameVersion(C3());
        genome.AddGene(ReadExpression(0, pairs));
        EXPECT_TRUE(Analyse(genome, TargetGame::CreaturesAdventures).empty())
            << int(pairs[0]) << int(pairs[1]);
    }
}

TEST(EngineReadAnalysis, none_drives_with_zero_amounts_are_read_as_pain)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(ReadExpression(0, {255, 0, 255, 0, 255, 0, 255, 0}));
    const auto records = Analyse(genome, TargetGame::CreaturesAdventures);
    // Once Drive 1 is skipped, the zero amounts are read as drive 0, which is a valid drive, and
    // the 255 after each becomes its amount. Unused pairs thus turn into active ones.
    const ExpectedRecord expected[] = {
        {"Drive 2", 255, 0, 14},   {"Amount 2", 0, 255, 248}, {"Drive 3", 255, 0, 14},
        {"Amount 3", 0, 255, 248}, {"Drive 4", 255, 0, 14},   {"Amount 4", 0, 255, 248},
    };
    ASSERT_EQ(records.size(), 6u);
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].fieldName, expected[i].fieldName) << i;
        EXPECT_EQ(records[i].storedValue, expected[i].stored) << i;
        EXPECT_EQ(records[i].readValue, expected[i].read) << i;
        EXPECT_EQ(records[i].maxValue, expected[i].max) << i;
    }
    // Only Creatures Adventures skips amounts.
    EXPECT_TRUE(Analyse(genome, TargetGame::Creatures3DockingStation).empty());
    EXPECT_TRUE(Analyse(genome, TargetGame::CreaturesVillagePlayground).empty());
}

TEST(EngineReadAnalysis, records_go_under_each_gene_position)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(ReadExpression(20, NewGenePairs));
    genome.AddGene(ReadGene(std::make_unique<GenusGene>(), GenusBody));
    genome.AddGene(ReadExpression(2, NewGenePairs));
    genome.AddGene(ReadExpression(9, NewGenePairs));
    genome.SetTargetGame(TargetGame::Creatures3DockingStation);

    GeneticErrorList errors;
    // An error already in the list must survive, since AddEngineReadIssues adds to the list and
    // does not clear it.
    GeneticError loadError;
    loadError.fieldName = "Genus";
    errors.Add(1, "Creature", "Genus", loadError);
    genome.AddEngineReadIssues(errors);
    // One load error and two expressions out of range, 20 and 9. The gene at position 2 holds the
    // valid expression 2 and gets no group.
    EXPECT_EQ(errors.GetTotalCount(), 3);
    std::vector<std::uint64_t> positions;
    for (const auto& [position, group] : errors.GetGroups())
        positions.push_back(position);
    EXPECT_EQ(positions, (std::vector<std::uint64_t>{0, 1, 3}));
    // 20 % 6 = 2 here and 9 % 6 = 3 for the gene at position 3.
    EXPECT_EQ(errors.GetGroups().at(0).errors[0].readValue, 2);
    EXPECT_EQ(errors.GetGroups().at(3).errors[0].readValue, 3);
}

TEST(EngineReadAnalysis, nothing_without_source_bytes_for_every_gene)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(ReadExpression(200, NewGenePairs));
    // This gene was made in memory and has no source bytes. One such gene is enough to stop the
    // analysis of the whole genome, even though expression 200 would otherwise be reported.
    genome.AddGene(std::make_unique<GenusGene>());
    EXPECT_TRUE(Analyse(genome, TargetGame::Creatures3DockingStation).empty());
}

TEST(EngineReadAnalysis, older_generations_and_mismatched_lists_are_not_analysed)
{
    Genome older;
    older.SetGameVersion(C2());
    auto gene = ReadExpression(200, NewGenePairs);
    // Refers to the source bytes the gene holds now, so it may be used only to build the
    // replacement and not after SetSourceBytes.
    const GeneSourceBytes& read = *gene->GetSourceBytes();
    gene->SetSourceBytes(GeneSourceBytes::Make(2, read.GetStoredBytes(), read.GetWrittenBytes()));
    older.AddGene(std::move(gene));
    EXPECT_TRUE(Analyse(older, TargetGame::Creatures3DockingStation).empty());

    Genome unversioned;
    unversioned.AddGene(ReadExpression(200, NewGenePairs));
    EXPECT_TRUE(Analyse(unversioned, TargetGame::Creatures3DockingStation).empty());

    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(ReadExpression(200, NewGenePairs));
    GeneticErrorList errors;
    // One gene but no byte lists: the two can't be matched up, so nothing is recorded.
    genome.DescribeEngineReads({}, {}, errors);
    EXPECT_EQ(errors.GetTotalCount(), 0);
}

TEST(EngineReadAnalysis, short_gene_reads_on_into_the_end_marker_and_then_zeros)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<FacialExpressionGene>());
    // Marker and header only: the body the game reads is "gend" and then nothing.
    const std::vector<ByteVector> geneBytes{{'g', 'e', 'n', 'e', 2, 8, 0, 0, 0, 7, 128, 0}};
    genome.SetTargetGame(TargetGame::CreaturesAdventures);
    GeneticErrorList errors;
    genome.DescribeEngineReads(geneBytes, {}, errors);
    const auto records = ErrorRecords(errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].storedValue, 'g');
    // The letter 'g' is 103, and 103 % 12 = 7.
    EXPECT_EQ(records[0].readValue, 'g' % 12);

    // Trailing bytes stand after the end marker.
    GeneticErrorList withTrailing;
    // The pair bytes are now 100, 0, 0, 0, 255, 0, 255, 0. Drive 2 and its amount are zero in both
    // readings, but the shifted one swaps 0 and 255 in the last two pairs, which gives four
    // records besides the expression.
    genome.DescribeEngineReads(geneBytes, {0, 0, 0, 255, 0, 255, 0}, withTrailing);
    EXPECT_EQ(withTrailing.GetTotalCount(), 1 + 4);
}

TEST(EngineReadAnalysis, analysing_the_saved_genome_replaces_the_list)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    genome.SetTargetGame(TargetGame::CreaturesAdventures);
    // The gene has no source bytes, unlike those made by ReadGene, so the bytes to analyse have to
    // come from saving the genome.
    auto gene = std::make_unique<FacialExpressionGene>();
    gene->SetExpressionId(255);
    genome.AddGene(std::move(gene));

    GeneticErrorList errors;
    GeneticError stale;
    stale.fieldName = "stale";
    errors.Add(5, "Brain", "Lobe", stale);
    // The stale entry at position 5 must be gone afterwards, unlike with AddEngineReadIssues,
    // which keeps what is in the list.
    genome.AnalyseSavedGenome(errors);
    ASSERT_EQ(errors.GetTotalCount(), 1);
    const GeneticError& found = errors.GetGroups().at(0).errors.at(0);
    EXPECT_EQ(found.fieldName, "Expression");
    EXPECT_TRUE(found.isEngineReadIssue);
    EXPECT_EQ(found.engineNote, "Creatures Adventures reads this as Angry");
}

TEST(EngineReadAnalysis, a_genome_that_cannot_be_saved_keeps_its_load_errors)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    GeneticErrorList errors;
    GeneticError loaded;
    loaded.fieldName = "Gait Number";
    GeneticError engine;
    engine.fieldName = "Expression";
    // This flag tells the two kinds of entry apart. Without a saved form to analyse, the earlier
    // engine entry is dropped, while the load error stays.
    engine.isEngineReadIssue = true;
    errors.Add(0, "Creature", "Gait", loaded);
    errors.Add(1, "Creature", "Facial Expression", engine);
    // The genome has a version but no genes, which makes it one that can't be saved.
    genome.AnalyseSavedGenome(errors);
    ASSERT_EQ(errors.GetTotalCount(), 1);
    EXPECT_EQ(errors.GetGroups().at(0).errors.at(0).fieldName, "Gait Number");
}
