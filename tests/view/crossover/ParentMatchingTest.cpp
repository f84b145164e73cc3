/*
 * Exercises the search for a child genome's recorded parents and the gene-by-gene comparison
 * against them. A genus gene at the front of the child supplies two monikers, which are looked up
 * as files beside the child, in the genetics folder and among the open windows. The matching tests
 * then classify each child gene against both parents, and the last test checks the pixel
 * arithmetic of the strip that shows the result as bands. Genomes are built in memory by small
 * helpers, and files exist only in temporary folders.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"
#include "view/crossover/ParentMatching.h"

namespace
{
// The default genus 0 is one the parent search accepts; a test that wants a rejected header sets
// another value afterwards.
std::unique_ptr<GenusGene> Genus(const std::string& mum, const std::string& dad, std::uint8_t genus = 0)
{
    auto gene = std::make_unique<GenusGene>();
    gene->SetMum(mum);
    gene->SetDad(dad);
    gene->SetGenus(genus);
    return gene;
}

// Generation and flags are parameters because the matcher treats them differently: a different
// generation still matches, a different flag byte does not.
std::unique_ptr<ReceptorGene> Receptor(int id, std::uint8_t generation = 0, std::uint8_t flags = 0)
{
    auto gene = std::make_unique<ReceptorGene>();
    gene->SetId(static_cast<std::uint8_t>(id));
    gene->SetGeneration(generation);
    gene->SetFlags(flags);
    return gene;
}

// A genome whose first gene records the parents when mum is given.
std::unique_ptr<Genome> Child(const std::string& mum, const std::string& dad)
{
    // The genus gene must be added first, since only a leading one is read as the parentage
    // record. The receptor with id 1 then sits at index 1 in every genome built here, so any two
    // of them share it.
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(C3());
    genome->AddGene(Genus(mum, dad));
    genome->AddGene(Receptor(1));
    return genome;
}
} // namespace

TEST(ParentMatching, usable_monikers)
{
    // A moniker becomes a file name, so path separators, a colon, control characters, broken UTF-8
    // and the dot names are refused. The length limit counts bytes: 251 pass and 252 do not, which
    // leaves room for ".gen" within 255.
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "a/b", "a:b", "a\\b", std::string("a\x1f"),
                                  std::string("\xff\xfe"), std::string(252, 'x')})
        EXPECT_FALSE(IsUsableMoniker(bad)) << bad;
    for (const std::string& good :
         std::vector<std::string>{"EVE_", "a.b", "...", "Nørn", std::string(251, 'x')})
        EXPECT_TRUE(IsUsableMoniker(good)) << good;
}

TEST(ParentMatching, finds_the_parents_beside_the_child_in_genetics_and_among_open_windows)
{
    TempFolder home;
    TempFolder genetics;
    TempFolder elsewhere;
    WriteFileBytes(home.Path() / "mum1.gen", {1});
    WriteFileBytes(genetics.Path() / "dad1.gen", {1});
    WriteFileBytes(elsewhere.Path() / "Mum2.GEN", {1});
    // The three fields are the child's own path, the genetics folder and the files open in other
    // windows. Each parent file lies in just one of these places, so a hit shows which place was
    // searched.
    const ParentSearch search{home.File("child.gen"), genetics.Path().string(), {elsewhere.File("Mum2.GEN")}};

    const auto child = Child("mum1", "dad1");
    EXPECT_EQ(FindRecordedParentFiles(child.get(), search),
              (std::array<std::string, 2>{home.File("mum1.gen"), genetics.File("dad1.gen")}));
    // Found through the window list only, without regard to case.
    const auto second = Child("mum2", "..");
    // ".." is not a usable moniker, so the father's slot stays an empty string while the mother is
    // still found. The two slots are resolved independently.
    EXPECT_EQ(FindRecordedParentFiles(second.get(), search),
              (std::array<std::string, 2>{elsewhere.File("Mum2.GEN"), ""}));
    // The child saved under its mother's moniker is never its own mother.
    const ParentSearch ownFile{home.File("mum1.gen"), genetics.Path().string(), {home.File("mum1.gen")}};
    // The child's own path matches the moniker twice here, beside itself and in the window list,
    // and both hits have to be skipped.
    EXPECT_EQ(FindRecordedParentFiles(child.get(), ownFile)[0], "");
    WriteFileBytes(genetics.Path() / "mum1.gen", {1});
    // A file of the same name in another folder is a different file, so it does count as the
    // mother.
    EXPECT_EQ(FindRecordedParentFiles(child.get(), ownFile)[0], genetics.File("mum1.gen"));

    // Nothing is found without a leading, valid genus gene.
    Genome late;
    late.SetGameVersion(C3());
    late.AddGene(Receptor(1));
    late.AddGene(Genus("mum1", "dad1"));
    EXPECT_EQ(FindRecordedParentFiles(&late, search), (std::array<std::string, 2>{}));
    const auto invalid = Child("mum1", "dad1");
    // The cast relies on Child putting the genus gene at index 0. Both monikers stay usable, so
    // the genus value alone causes the empty result.
    static_cast<GenusGene*>(invalid->GetGene(0))->SetGenus(4);
    EXPECT_EQ(FindRecordedParentFiles(invalid.get(), search), (std::array<std::string, 2>{}));
    EXPECT_EQ(FindRecordedParentFiles(nullptr, search), (std::array<std::string, 2>{}));
}

TEST(ParentMatching, matches_every_child_gene_exactly_but_for_the_generation_byte)
{
    const auto motherGenome = Child("a", "b");
    Genome& mother = *motherGenome;
    // The mother ends up as genus, 1, 2, 5, 3, 3 at positions 0 to 5, and the father as genus, 1,
    // 2, 4 at positions 0 to 3. The positions expected below follow from this order.
    mother.AddGene(Receptor(2));
    mother.AddGene(Receptor(5));
    mother.AddGene(Receptor(3));
    mother.AddGene(Receptor(3));
    const auto fatherGenome = Child("c", "d");
    Genome& father = *fatherGenome;
    father.AddGene(Receptor(2, 7));
    father.AddGene(Receptor(4));

    const auto childGenome = Child("x", "y");
    Genome& child = *childGenome;
    child.AddGene(Receptor(2, 3));    // both, generation ignored
    child.AddGene(Receptor(3));       // mother twice
    child.AddGene(Receptor(4));       // father
    child.AddGene(Receptor(4, 0, 1)); // flags differ
    child.AddGene(Genus("a", "b"));   // a genus gene that is not first matches like any gene

    const ParentMatches matches = MatchParentGenes(child, mother, father);
    // Asserted rather than expected, because the rows are indexed further down.
    ASSERT_EQ(matches.rows.size(), child.GetGeneCount());
    std::vector<ParentMatchKind> kinds;
    for (const ParentMatchRow& row : matches.rows)
        kinds.push_back(row.kind);
    // The last child gene equals the mother's genus gene at position 0 and still gets no exact
    // match, so a parent's own header is not a candidate for later genes.
    EXPECT_EQ(kinds,
              (std::vector<ParentMatchKind>{MatchParentageHeader, MatchFromBoth, MatchFromBoth,
                                            MatchFromMother, MatchFromFather, MatchNoExact, MatchNoExact}));
    EXPECT_EQ(FormatParentPositions(matches.rows[3].motherPositions), "#4, #5 (ambiguous)");
    EXPECT_EQ(FormatParentPositions(matches.rows[3].fatherPositions), "--");
    EXPECT_EQ(FormatParentPositions(matches.rows[2].fatherPositions), "#2");
    // The slots are mother, father, both, no exact match and the parentage header. They add up to
    // the seven child genes, and the summary text leaves the header out.
    EXPECT_EQ(matches.counts, (std::array<std::uint64_t, 5>{1, 1, 2, 2, 1}));
    EXPECT_EQ(FormatParentMatchSummary(matches.counts),
              "Mother: 1   Father: 1   Both: 2   No exact match: 2");
}

TEST(ParentMatching, bands_tile_the_strip_and_clicks_pick_a_valid_band)
{
    // The arguments are click position, strip width and band count. The band is position * count /
    // width, as in 99 * 7 / 100 = 6, and clicks outside the strip go to the nearest end.
    EXPECT_EQ(ParentBandAt(0, 100, 7), 0u);
    EXPECT_EQ(ParentBandAt(99, 100, 7), 6u);
    EXPECT_EQ(ParentBandAt(500, 100, 7), 6u);
    EXPECT_EQ(ParentBandAt(-5, 100, 7), 0u);
    EXPECT_EQ(ParentBandAt(3, 10, 1000), 300u);
    // A strip without width returns the band count itself, one past the last band, so a caller
    // must compare the result with the count before using it as an index.
    EXPECT_EQ(ParentBandAt(3, 0, 7), 7u);
    EXPECT_EQ(ParentBandAt(3, 10, 0), 0u);
    EXPECT_EQ(ParentBandStart(0, 100, 3), 0);
    EXPECT_EQ(ParentBandStart(1, 100, 3), 33);
    // The start of the band after the last one is the full width, so each band can end where the
    // next begins without a gap from rounding.
    EXPECT_EQ(ParentBandStart(3, 100, 3), 100);
    EXPECT_EQ(DescribeParentVersionMismatch(2, 3),
              "The file is from Creatures 2; the child is from Creatures 3.");
}
