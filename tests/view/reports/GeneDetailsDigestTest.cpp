// Pins the all gene details rows and their three exports for real genomes: the digests were taken
// before the table and its exports were made leaner, so any other way of building or writing them
// must give the same bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "io/GenomeFile.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "registry/GeneFieldRegistry.h"
#include "support/Fixtures.h"
#include "utils/Sha256.h"
#include "view/reports/GeneDetailsExport.h"
#include "view/reports/GeneDetailsTable.h"

namespace
{

// The home page the HTML digests were taken with.
constexpr std::string_view DigestHomePage = "https://example.org/brannock";

std::string Hex(const std::array<std::uint8_t, 32>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// Each text after its length, so that no two lists of texts run together into one.
void AddText(Sha256& sha, std::string_view text)
{
    const auto length = static_cast<std::uint64_t>(text.size());
    std::uint8_t size[8];
    for (int i = 0; i < 8; ++i)
        size[i] = static_cast<std::uint8_t>(length >> (8 * i));
    sha.Update(size, sizeof size);
    sha.Update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The digest of what an export hands its sink.
template <typename Write> std::string DigestOf(Write write)
{
    Sha256 sha;
    EXPECT_TRUE(write(
        [&sha](std::string_view piece)
        {
            sha.Update(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
            return true;
        }));
    return Hex(sha.Finish());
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

struct DetailsDigestCase
{
    const char* genome;
    std::size_t genes;
    const char* rows;
    const char* html;
    const char* text;
    const char* csv;
};

class GeneDetailsDigest : public testing::TestWithParam<DetailsDigestCase>
{
protected:
    void SetUp() override { GeneFieldRegistry::Instance().Initialize(); }
};

} // namespace

TEST_P(GeneDetailsDigest, rows_and_exports_stay_as_pinned)
{
    const DetailsDigestCase& c = GetParam();
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + c.genome);
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), *genome)) << reader.GetError();
    if (c.genes > 0)
        genome = Repeated(*genome, c.genes);
    const std::optional<GeneDetailTable> table = BuildGeneDetailTable(*genome, nullptr, nullptr);
    ASSERT_TRUE(table);

    Sha256 rows;
    for (std::size_t r = 0; r < table->RowCount(); ++r)
    {
        const GeneDetailRow row = table->Row(r);
        for (const std::string_view cell :
             {row.position, row.geneId, row.description, row.geneType, row.field, row.value})
            AddText(rows, cell);
        // The gene a row opens, by its position: unique IDs differ from run to run.
        AddText(rows, std::to_string(genome->FindGeneIndex(genome->FindGeneByUniqueID(table->RowGene(r)))));
    }
    EXPECT_EQ(Hex(rows.Finish()), c.rows);

    const std::string fileName = std::string(c.genome) + " <&'\">";
    const std::size_t genes = genome->GetGeneCount();
    EXPECT_EQ(DigestOf(
                  [&](const GeneDetailsSink& sink) {
                      return WriteGeneDetailsHtml(*table, fileName, genes, "2000-01-01 00:00:00",
                                                  DigestHomePage, sink);
                  }),
              c.html);
    EXPECT_EQ(DigestOf([&](const GeneDetailsSink& sink)
                       { return WriteGeneDetailsText(*table, fileName, genes, sink); }),
              c.text);
    EXPECT_EQ(DigestOf([&](const GeneDetailsSink& sink) { return WriteGeneDetailsCsv(*table, sink); }),
              c.csv);
}

// Every generation's genes; the lilo genome repeated is a large table of every class.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GeneDetailsDigest,
    testing::Values(DetailsDigestCase{"c1-mum1.gen", 0,
                                      "4303bbc939b8ec71d9861a4f7d00d971aaee01a9c26c8c7079bace8c646bd4d1",
                                      "379337472cbde2d67c8ce496c1cbf7690b47fe0642a765d504f2b731e9318857",
                                      "b1f5dc3ffb7ab77d5124e5a0041b1445c20cba86a9131b49ea116fe936b17e8d",
                                      "d4e465c72f8047b73d300ba2f44fff146a4768b1da1e91dd6decf8ad8f5cc0ea"},
                    DetailsDigestCase{"c2-export.gen", 0,
                                      "933a90254e4430ff1ce942cd8db916cceddaf90bda13af0aa001e319f70d8752",
                                      "60b057079372094d3fbe4317c8e7718882b27bc924170f1ff2b1a7f7b463ea4f",
                                      "d734000878929e7371d5e0a538c996a056c723c6ea61ece7bd97493c5ab33393",
                                      "29d51eef0bfcf8b474d56282b687baff2a47ee7a323e5a263e98996afbb3b976"},
                    DetailsDigestCase{"c3-lilo.gen", 10000,
                                      "c5755f7f2b820962c7c5b19e72f6a2dff7254a0cca13153ed260a2eb2f7db99e",
                                      "75dc46f70193489af23f3bd8344b12fbe6463fb0380aea3ba3a04f65f2f0d22e",
                                      "4667968bfad224d2199384e2a04de5c515df14437c50c2ad2b8847874d4c83b3",
                                      "634b0c1bc15ece8fd2ea59dfae8031411e2b6c4ab87a4cd2f56eaccff45070b2"}),
    [](const testing::TestParamInfo<DetailsDigestCase>& info) { return FixtureTestName(info.param.genome); });
