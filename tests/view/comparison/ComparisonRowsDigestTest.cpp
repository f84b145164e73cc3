// Pins every text the comparison window and its reports show for real genomes against edited
// copies: the digests were taken before the field texts and the pairing were made faster, so any
// quicker way of building them must give the same rows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/GenomeComparison.h"
#include "io/GenomeFile.h"
#include "model/GenomeReader.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"
#include "registry/GeneFieldRegistry.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"
#include "utils/Sha256.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

// The home page the report digests were taken with.
constexpr std::string_view DigestHomePage = "https://example.org/brannock";

class TextDigest
{
public:
    void Add(const std::string& text)
    {
        // The length first, so that no two lists of texts run together into one.
        const auto length = static_cast<std::uint64_t>(text.size());
        std::uint8_t size[8];
        for (int i = 0; i < 8; ++i)
            size[i] = static_cast<std::uint8_t>(length >> (8 * i));
        sha.Update(size, sizeof size);
        sha.Update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    void Add(std::int64_t number) { Add(std::to_string(number)); }
    std::string Hex()
    {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (std::uint8_t byte : sha.Finish())
        {
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        return hex;
    }

private:
    Sha256 sha;
};

std::unique_ptr<Genome> LoadFixture(const std::filesystem::path& path)
{
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    EXPECT_TRUE(LoadGenomeFile(reader, path.string(), *genome)) << reader.GetError();
    return genome;
}

// The genome's genes repeated until it holds that many, each copy a gene of its own.
std::unique_ptr<Genome> Repeated(const Genome& original, std::size_t genes)
{
    auto repeated = std::make_unique<Genome>();
    repeated->SetGameVersion(original.GetGameVersion());
    GenomeBatchUpdateScope batch(repeated.get());
    while (repeated->GetGeneCount() < genes)
        for (std::size_t p = 0; p < original.GetGeneCount() && repeated->GetGeneCount() < genes; ++p)
        {
            std::unique_ptr<Gene> copy = original.GetGene(p)->Clone();
            copy->AssignFreshUniqueID();
            repeated->AddGene(std::move(copy));
        }
    return repeated;
}

// A copy with every kind of difference spread over the genome: header edits, moved loci,
// deleted, inserted and moved genes.
std::unique_ptr<Genome> EditedCopy(const Genome& genome)
{
    std::vector<std::unique_ptr<Gene>> genes;
    std::vector<std::unique_ptr<Gene>> movedToFront;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        std::unique_ptr<Gene> gene = genome.GetGene(p)->Clone();
        if (p % 100 == 0)
            gene->SetGeneration(static_cast<std::uint8_t>(gene->GetGeneration() + 1));
        if (p % 37 == 5)
        {
            if (auto* receptor = dynamic_cast<ReceptorGene*>(gene.get()))
                receptor->SetLocus(static_cast<std::uint8_t>(receptor->GetLocus() + 1 + p % 3));
            else if (auto* emitter = dynamic_cast<EmitterGene*>(gene.get()))
                emitter->SetLocus(static_cast<std::uint8_t>(emitter->GetLocus() + 1 + p % 3));
            else
                gene->SetSwitchOn(static_cast<std::uint8_t>(gene->GetSwitchOn() + 1));
        }
        if (p % 331 == 7)
            continue;
        if (p % 211 == 13)
            genes.push_back(gene->Clone());
        if (p % 503 == 11)
            movedToFront.push_back(std::move(gene));
        else
            genes.push_back(std::move(gene));
    }
    for (std::unique_ptr<Gene>& gene : movedToFront)
        genes.insert(genes.begin(), std::move(gene));
    auto copy = std::make_unique<Genome>();
    copy->SetGameVersion(genome.GetGameVersion());
    copy->ReplaceAllGenes(std::move(genes));
    return copy;
}

void AddDifference(TextDigest& digest, const GeneDifference& difference)
{
    for (std::int64_t number :
         {static_cast<std::int64_t>(difference.kind), std::int64_t{difference.geneType},
          std::int64_t{difference.geneSubtype}, std::int64_t{difference.geneId},
          std::int64_t{difference.leftPosition}, std::int64_t{difference.rightPosition},
          std::int64_t{difference.positionChanged}, std::int64_t{difference.organNumber}})
        digest.Add(number);
    digest.Add(difference.GeneTypeName());
    for (const FieldDifference& field : difference.fieldDifferences)
    {
        digest.Add(field.fieldName);
        digest.Add(field.leftValue);
        digest.Add(field.rightValue);
        digest.Add(std::int64_t{field.differs});
        digest.Add(std::int64_t{field.onlyInOneVersion});
    }
}

// What the details and summary views, the details tree and the status line show of one list.
void AddShownRows(TextDigest& digest, const ComparisonResult& result,
                  const std::vector<GeneDifference>& shown)
{
    for (const GeneDifference& difference : shown)
    {
        AddDifference(digest, difference);
        const ComparisonCaptions captions = GetCaptionTexts(result, difference);
        for (const DetailsRow& row : BuildDetailsRows(difference, captions))
            for (const std::string& cell : row)
                digest.Add(cell);
        for (std::size_t column = 0; column < SummaryColumnCount; ++column)
            digest.Add(SummaryCellText(difference, column, captions));
        digest.Add(FormatDetailsTreeText(BuildDetailsTree(result, difference, true)));
    }
}

std::string ReadFile(const std::string& path)
{
    const ByteVector bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string DigestOfComparison(std::unique_ptr<Genome> left, std::unique_ptr<Genome> right,
                               const TempFolder& folder)
{
    ComparisonResult result =
        GenomeComparer().CompareGenomes(std::move(left), "left.gen", std::move(right), "right.gen");
    TextDigest digest;
    for (const GeneDifference& difference : result.differences)
        AddDifference(digest, difference);
    for (bool hidePositionOnly : {false, true})
        for (bool hideBrainUpdateTime : {false, true})
            AddShownRows(digest, result, result.FilterDifferences(hidePositionOnly, hideBrainUpdateTime));
    digest.Add(FormatComparisonStatus(result));
    digest.Add(FormatSimilarity(result));
    const std::string csv = folder.File("comparison.csv");
    const std::string html = folder.File("comparison.html");
    EXPECT_TRUE(result.ExportCsv(csv));
    EXPECT_TRUE(
        result.ExportHtml(result.FilterDifferences(false, false), false, false, DigestHomePage, html));
    digest.Add(ReadFile(csv));
    // Without the time the report was written at.
    std::string report = ReadFile(html);
    const std::size_t stamp = report.find("Generated on ");
    EXPECT_NE(stamp, std::string::npos);
    if (stamp != std::string::npos)
        report.erase(stamp, std::string("Generated on 2000-01-01 00:00:00").size());
    digest.Add(report);
    return digest.Hex();
}

struct DigestCase
{
    const char* genome;
    std::size_t genes;
    const char* digest;
};

class ComparisonRowsDigest : public testing::TestWithParam<DigestCase>
{
protected:
    void SetUp() override { GeneFieldRegistry::Instance().Initialize(); }
};

} // namespace

TEST_P(ComparisonRowsDigest, every_row_and_report_text_stays_as_pinned)
{
    const DigestCase& c = GetParam();
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + c.genome);
    std::unique_ptr<Genome> genome = LoadFixture(path);
    if (c.genes > 0)
        genome = Repeated(*genome, c.genes);
    const TempFolder folder;
    std::unique_ptr<Genome> edited = EditedCopy(*genome);
    EXPECT_EQ(DigestOfComparison(std::move(genome), std::move(edited), folder), c.digest);
}

// Genomes of two generations: fields of one generation only, and fields both name.
TEST(ComparisonRowsDigestAcrossGenerations, every_row_and_report_text_stays_as_pinned)
{
    BRANNOCK_REQUIRE_FIXTURE(older, "genomes/c2-export.gen");
    BRANNOCK_REQUIRE_FIXTURE(newer, "genomes/c3-lilo.gen");
    GeneFieldRegistry::Instance().Initialize();
    const TempFolder folder;
    EXPECT_EQ(DigestOfComparison(LoadFixture(older), LoadFixture(newer), folder),
              "6a9a464fdd0a9dc6da67fd00f7befcc61e7c7523d05fc0ad5af647e02b046f63");
    EXPECT_EQ(DigestOfComparison(LoadFixture(newer), LoadFixture(older), folder),
              "059e4750c82d12b2493c1acbd1fc4a9a8dd43ae0817984476f1efa31381479fa");
}

// The brain loci of the older generations are named from the genome's own lobes; the lilo genome
// repeated is a large comparison of every gene class with many genes to a key.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ComparisonRowsDigest,
    testing::Values(
        DigestCase{"c1-mum1.gen", 0, "1a4cfcee864cd722cd08674a720df639e992561e7300d3a991fc1bb030ebe351"},
        DigestCase{"c2-export.gen", 0, "5e32ca50eefaaf333b20f1f7d10e1c07f094152291bd97747eaf376ed4697900"},
        DigestCase{"c3-lilo.gen", 10000, "4d011949adfa2e8ec6ed8547a1ec003c33b626dd7f1739b0f8adff765d15bd39"}),
    [](const testing::TestParamInfo<DigestCase>& info) { return FixtureTestName(info.param.genome); });
