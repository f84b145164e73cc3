// The real genomes of the games load and save back byte for byte.
#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/TypedGene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/PoseGene.h"
#include "support/DnaImages.h"
#include "support/Fixtures.h"

namespace
{

// One real genome with the gene count its load must give.
struct FixtureGenome
{
    const char* file;
    std::size_t genes;
    // Becomes the suffix of the test name, where GoogleTest takes only letters, digits and
    // underscores; hence "c1_mum1" and not the file name with its dash and dot.
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the file name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FixtureGenome& fixture, std::ostream* out)
{
    *out << fixture.file;
}

class FixtureGenomeTest : public testing::TestWithParam<FixtureGenome>
{
};

// Every gene's load serialisation is what the writer makes of the gene just read, whether the
// reader wrote it or took it for the gene's stored bytes.
void ExpectWrittenBytesAreTheWritersOwn(const Genome& genome, const std::string& context)
{
    for (std::size_t k = 0; k < genome.GetGeneCount(); ++k)
    {
        const Gene& gene = *genome.GetGene(k);
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // stop has to ask for the failure itself.
        ASSERT_TRUE(gene.GetSourceBytes()) << context;
        const std::span<const std::uint8_t> written = gene.GetSourceBytes()->GetWrittenBytes();
        EXPECT_EQ(ByteVector(written.begin(), written.end()), SerializeGeneDNA(gene, genome.GetGameVersion()))
            << context << ", gene " << k << " (" << gene.GetClassName() << ")";
    }
}

} // namespace

TEST_P(FixtureGenomeTest, loads_and_saves_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector image = ReadFixtureBytes(path);
    GenomeReader reader;
    Genome genome;
    ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
    EXPECT_EQ(genome.GetGeneCount(), GetParam().genes);
    ExpectWrittenBytesAreTheWritersOwn(genome, GetParam().file);
    GenomeWriter writer;
    const ByteVector saved = writer.Serialize(genome);
    // The error is checked before the bytes, so a refused save reports its reason and not just a
    // size that does not match.
    ASSERT_EQ(writer.GetError(), "");
    ASSERT_EQ(saved.size(), image.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole genomes.
    EXPECT_TRUE(saved == image);
}

INSTANTIATE_TEST_SUITE_P(Games, FixtureGenomeTest,
                         testing::Values(FixtureGenome{"c1-mum1.gen", 321, "c1_mum1"},
                                         FixtureGenome{"c2-export.gen", 787, "c2_export"},
                                         FixtureGenome{"c3-lilo.gen", 862, "c3_lilo"}),
                         [](const testing::TestParamInfo<FixtureGenome>& info)
                         { return std::string(info.param.name); });

TEST(FixtureGenome, the_dna1_genome_keeps_its_bytes_after_gend)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c1-mum1.gen");
    GenomeReader reader;
    Genome genome;
    ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(path), genome)) << reader.GetError();
    // 2,130 bytes follow "gend", some of them not zero, so a save must write them back.
    const ByteVector& trailing = genome.GetTrailingBytes();
    EXPECT_EQ(trailing.size(), 2130u);
    EXPECT_TRUE(std::any_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b != 0; }));
}

// A lobe ID of four zero bytes is no ID, as four blanks are: the lobe and the tracts that name it
// keep their bytes through an untouched save, so they still name one lobe.
TEST(FixtureGenome, a_dna3_lobe_id_of_four_zero_bytes_saves_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    ByteVector image = ReadFixtureBytes(path);
    // The first lobe's ID and every tract side that names it.
    ASSERT_GT(ZeroEveryRunOf(image, "driv"), 1u);
    GenomeReader reader;
    Genome genome;
    ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
    const std::vector<Gene*> lobes = genome.GetGenesOfClass<BrainLobeGene>();
    ASSERT_FALSE(lobes.empty());
    // The field reads as empty, so it cannot tell zero bytes from blanks. The comparison of the
    // whole image below is what shows that the zeros were kept.
    EXPECT_EQ(static_cast<const BrainLobeGene&>(*lobes.front()).lobeId, "");
    GenomeWriter writer;
    const ByteVector saved = writer.Serialize(genome);
    ASSERT_EQ(writer.GetError(), "");
    EXPECT_TRUE(saved == image);
}

// Damaged copies of the real genomes (bytes changed, cut out, added or the file cut short):
// whatever loads must save back byte for byte, and whatever does not must fail cleanly.
TEST_P(FixtureGenomeTest, damaged_copies_that_load_save_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector original = ReadFixtureBytes(path);
    // The fixed seed makes a build repeat the same damage on each run, so the round number in a
    // failure message is enough to find the damaged image again.
    std::minstd_rand damage(20261231);
    for (int round = 0; round < 200; ++round)
    {
        ByteVector image = original;
        const int edits = 1 + static_cast<int>(damage() % 12);
        // Earlier edits can shrink the image, so its size is tested before each one. More than 8
        // bytes also keeps the modulo below from dividing by zero.
        for (int edit = 0; edit < edits && image.size() > 8; ++edit)
        {
            const std::size_t at = damage() % image.size();
            switch (damage() % 4)
            {
            case 0:
                image[at] = static_cast<std::uint8_t>(damage());
                break;
            case 1:
                // Cuts out 1 to 40 bytes, stopping at the end of the image. With 100 bytes, a
                // position of 95 and a draw of 20, the end is min(100, 116) = 100 and 5 bytes go.
                image.erase(image.begin() + static_cast<std::ptrdiff_t>(at),
                            image.begin() +
                                static_cast<std::ptrdiff_t>(std::min(image.size(), at + 1 + damage() % 40)));
                break;
            case 2:
                // Inserts 0 to 23 copies of a single value, so now and then this edit changes
                // nothing.
                image.insert(image.begin() + static_cast<std::ptrdiff_t>(at), damage() % 24,
                             static_cast<std::uint8_t>(damage()));
                break;
            default:
                // Cuts the image off at the position drawn but leaves at least 8 bytes. It cannot
                // grow the image, because the loop runs only while there are more than 8.
                image.resize(std::max<std::size_t>(at, 8));
                break;
            }
        }
        GenomeReader reader;
        Genome genome;
        if (!reader.LoadFromBytes(image, genome))
        {
            EXPECT_FALSE(reader.GetError().empty()) << "round " << round;
            // A load that fails may still leave genes in the genome, and those must keep the same
            // rule as the genes of a load that succeeds.
            ExpectWrittenBytesAreTheWritersOwn(genome, "round " + std::to_string(round));
            continue;
        }
        ExpectWrittenBytesAreTheWritersOwn(genome, "round " + std::to_string(round));
        // Bytes after the end marker are saved only when at least one of them is not zero. An
        // image of 1,000 bytes that ends in 40 zero bytes is thus expected back as 960. With no
        // trailing bytes the test for zeros is true as well, and the resize takes nothing off.
        ByteVector expected = image;
        const ByteVector& trailing = genome.GetTrailingBytes();
        if (std::all_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b == 0; }))
            expected.resize(expected.size() - trailing.size());
        GenomeWriter writer;
        const ByteVector saved = writer.Serialize(genome);
        // No claim is made about the save of a genome that lost all its genes, so neither its
        // error nor its bytes are compared.
        if (genome.GetGeneCount() == 0)
            continue;
        ASSERT_EQ(writer.GetError(), "") << "round " << round;
        EXPECT_TRUE(saved == expected) << "round " << round;
    }
}

// One gene of each class of the genome on its own, with each of its bytes after the marker set to
// every value in turn: whatever the reader takes as written back unchanged, the writer writes so.
TEST_P(FixtureGenomeTest, every_byte_value_of_each_gene_class_keeps_the_load_serialisation)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    GenomeReader fixtureReader;
    Genome fixture;
    ASSERT_TRUE(fixtureReader.LoadFromBytes(ReadFixtureBytes(path), fixture)) << fixtureReader.GetError();
    const GameVersion& version = *fixture.GetGameVersion();
    // A version without a file marker gives an empty string, so the gene then starts at offset 0
    // of the image built below.
    const std::string fileMarker = version.HasFileMarker() ? version.GetFileMarker() : "";
    std::set<std::string> classesSeen;
    for (std::size_t k = 0; k < fixture.GetGeneCount(); ++k)
    {
        const Gene& gene = *fixture.GetGene(k);
        // The insert reports false for a class name already in the set, so only the first gene of
        // each class goes through the slow loops below.
        if (!classesSeen.insert(gene.GetClassName()).second)
            continue;
        // The span only views the bytes, so the fixture genome has to outlive its use here.
        const std::span<const std::uint8_t> stored = gene.GetSourceBytes()->GetStoredBytes();
        ByteVector image(fileMarker.begin(), fileMarker.end());
        const std::size_t geneStart = image.size();
        image.insert(image.end(), stored.begin(), stored.end());
        image.insert(image.end(), {'g', 'e', 'n', 'd'});
        // Starts behind the four marker bytes, which must stay for the reader to find the gene. A
        // gene of 40 stored bytes makes 36 positions and 36 * 256 = 9,216 loads.
        for (std::size_t p = geneStart + 4; p < geneStart + stored.size(); ++p)
        {
            for (int value = 0; value < 256; ++value)
            {
                ByteVector damaged = image;
                damaged[p] = static_cast<std::uint8_t>(value);
                GenomeReader reader;
                Genome genome;
                // The result is left unchecked because some values may make the load fail.
                // Whatever genes it leaves behind are checked either way.
                reader.LoadFromBytes(damaged, genome);
                ExpectWrittenBytesAreTheWritersOwn(genome, gene.GetClassName() + ", byte " +
                                                               std::to_string(p - geneStart) + " = " +
                                                               std::to_string(value));
                // The helper's failures do not end this test by themselves. Without this return,
                // one broken byte could be reported again for hundreds of values.
                if (testing::Test::HasFailure())
                    return;
            }
        }
    }
}

// Random body bytes of random genes changed through their internal images: a save that succeeds
// reads back as the edited genes, and one that fails says why.
TEST_P(FixtureGenomeTest, edited_genomes_save_to_images_that_read_back_as_edited)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector original = ReadFixtureBytes(path);
    std::minstd_rand edits(1231);
    for (int round = 0; round < 60; ++round)
    {
        GenomeReader reader;
        Genome genome;
        ASSERT_TRUE(reader.LoadFromBytes(original, genome));
        const int editCount = 1 + static_cast<int>(edits() % 8);
        for (int edit = 0; edit < editCount; ++edit)
        {
            // The same gene can be drawn more than once in a round, so edits may pile up on it.
            Gene& gene = *genome.GetGene(edits() % genome.GetGeneCount());
            ByteVector internal = gene.ToInternalBytes();
            // An image that is all header has no body byte to change, and the modulo below would
            // divide by zero.
            if (internal.size() <= Gene::InternalHeaderSize)
                continue;
            // Falls between the first body byte and the last: with 5 bytes after the header, the
            // draw adds 0 to 4 to the header size.
            const std::size_t at =
                Gene::InternalHeaderSize + edits() % (internal.size() - Gene::InternalHeaderSize);
            internal[at] = static_cast<std::uint8_t>(edits());
            // The gene may not take the byte just as drawn, so the checks below compare with the
            // gene as it stands after this call and not with the internal image.
            gene.FromInternalBytes(internal);
        }
        GenomeWriter writer;
        const ByteVector saved = writer.Serialize(genome);
        const std::string context = "round " + std::to_string(round);
        // An empty result is how the writer reports that it refused the genome. An edit can bring
        // a gene into a state that cannot be saved, and then only the reason is required.
        if (saved.empty())
        {
            EXPECT_FALSE(writer.GetError().empty()) << context;
            continue;
        }
        GenomeReader readBack;
        Genome reread;
        ASSERT_TRUE(readBack.LoadFromBytes(saved, reread)) << context << ": " << readBack.GetError();
        ASSERT_EQ(reread.GetGeneCount(), genome.GetGeneCount()) << context;
        for (std::size_t k = 0; k < genome.GetGeneCount(); ++k)
        {
            // Both sides are compared in their DNA form, each under the version of its own genome,
            // because that form is what the file carries.
            EXPECT_EQ(SerializeGeneDNA(*reread.GetGene(k), reread.GetGameVersion()),
                      SerializeGeneDNA(*genome.GetGene(k), genome.GetGameVersion()))
                << context << ", gene " << k;
        }
    }
}

namespace
{

// One row of the table of edits below. The name goes into the failure trace, and the first row is
// also recognised by it.
struct ChangeSinceLoad
{
    const char* name;
    // Changes the loaded genome; returns the positions of the genes it changed, which must no
    // longer count as unchanged since load.
    std::function<std::vector<std::size_t>(Genome&)> apply;
};

std::size_t Middle(const Genome& genome)
{
    // Rounds down: 321 genes give 160. The value moves when genes are added or removed, so an edit
    // that changes the count must take it beforehand.
    return genome.GetGeneCount() / 2;
}

// Compares the address of the type info, so only a gene of exactly that class matches. Without a
// match it returns the gene count, which is no valid position. The edits below use the result
// without a check, so each fixture genome must hold a gene of the class they ask for.
std::size_t FirstOfClass(const Genome& genome, const GeneTypeInfo& info)
{
    for (std::size_t k = 0; k < genome.GetGeneCount(); ++k)
        if (genome.GetGene(k)->GetClassTypeInfo() == &info)
            return k;
    return genome.GetGeneCount();
}

const ChangeSinceLoad ChangesSinceLoad[] = {
    {"nothing", [](Genome&) { return std::vector<std::size_t>{}; }},
    {"header value",
     [](Genome& genome)
     {
         Gene& gene = *genome.GetGene(Middle(genome));
         // The cast wraps 255 to 0, so the new value differs from the old one whatever the genome
         // holds.
         gene.SetSwitchOn(static_cast<std::uint8_t>(gene.GetSwitchOn() + 1));
         return std::vector<std::size_t>{Middle(genome)};
     }},
    {"body value through its setter",
     [](Genome& genome)
     {
         const std::size_t at = FirstOfClass(genome, GaitGene::TypeInfo());
         auto& gait = static_cast<GaitGene&>(*genome.GetGene(at));
         gait.SetPose(1, static_cast<std::uint8_t>(gait.GetPose(1) + 1));
         return std::vector<std::size_t>{at};
     }},
    {"lobe field changed in place",
     [](Genome& genome)
     {
         const std::size_t at = FirstOfClass(genome, BrainLobeGene::TypeInfo());
         auto& lobe = static_cast<BrainLobeGene&>(*genome.GetGene(at));
         // Written straight to the public field, so no setter runs that could note the change. The
         // lobe must still not count as unchanged.
         lobe.threshold = static_cast<std::uint8_t>(lobe.threshold + 1);
         return std::vector<std::size_t>{at};
     }},
    {"body value through the internal image",
     [](Genome& genome)
     {
         const std::size_t at = FirstOfClass(genome, PoseGene::TypeInfo());
         Gene& gene = *genome.GetGene(at);
         ByteVector internal = gene.ToInternalBytes();
         // Flips the lowest bit of the first body byte, which makes the image differ whatever the
         // byte was.
         internal[Gene::InternalHeaderSize] ^= 1;
         gene.FromInternalBytes(internal);
         return std::vector<std::size_t>{at};
     }},
    {"gene replaced by an edited copy",
     [](Genome& genome)
     {
         // The copy is edited before it goes in, and the genome takes ownership of it at the
         // position of the gene it was made from.
         std::unique_ptr<Gene> copy = genome.GetGene(Middle(genome))->Clone();
         copy->SetGeneration(static_cast<std::uint8_t>(copy->GetGeneration() + 1));
         genome.ReplaceGene(Middle(genome), std::move(copy));
         return std::vector<std::size_t>{Middle(genome)};
     }},
    {"genes moved",
     [](Genome& genome)
     {
         genome.MoveGenes({1, Middle(genome), genome.GetGeneCount() - 1}, 3);
         // Only the order changed and no gene's content, so no position is named here. The
         // comparison of the two saves still covers the new order.
         return std::vector<std::size_t>{};
     }},
    {"genes deleted",
     [](Genome& genome)
     {
         genome.RemoveGenes({0, Middle(genome), genome.GetGeneCount() - 1});
         return std::vector<std::size_t>{};
     }},
    {"copy of a gene inserted",
     [](Genome& genome)
     {
         // Taken before the insert, which raises the count. With 321 genes this is 160, the place
         // of the copy, while 160 would no longer follow from a count that had grown far enough.
         const std::size_t at = Middle(genome);
         genome.InsertGene(genome.GetGene(2)->Clone(), at);
         return std::vector<std::size_t>{at};
     }},
    {"new gene inserted",
     [](Genome& genome)
     {
         // This gene was never loaded, so there are no stored bytes that a save could copy.
         genome.InsertGene(std::make_unique<GaitGene>(), 1);
         return std::vector<std::size_t>{1};
     }},
};

} // namespace

// A save copies the stored bytes of the genes unchanged since load without writing them; what
// it writes must be exactly what a write of every gene makes. A copy of the genome holds copies
// of the genes, which never count as unchanged, so saving it writes every gene.
TEST_P(FixtureGenomeTest, saving_what_did_not_change_since_load_writes_what_a_full_write_does)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector image = ReadFixtureBytes(path);
    for (const ChangeSinceLoad& change : ChangesSinceLoad)
    {
        SCOPED_TRACE(change.name);
        GenomeReader reader;
        Genome genome;
        ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
        // Straight after a load, a gene counts as unchanged exactly when its class notices every
        // change made to it. A class that can be altered unnoticed is never taken as unchanged,
        // not even before the first edit.
        for (std::size_t k = 0; k < genome.GetGeneCount(); ++k)
            ASSERT_EQ(genome.GetGene(k)->IsUnchangedSinceLoad(), genome.GetGene(k)->SeesEveryChange())
                << "gene " << k;
        for (std::size_t changed : change.apply(genome))
            EXPECT_FALSE(genome.GetGene(changed)->IsUnchangedSinceLoad()) << "gene " << changed;

        // Cloned after the edit, so both genomes hold the same genes and differ only in whether
        // stored bytes may be copied.
        const std::unique_ptr<Genome> copy = genome.Clone();
        for (std::size_t k = 0; k < copy->GetGeneCount(); ++k)
            ASSERT_FALSE(copy->GetGene(k)->IsUnchangedSinceLoad()) << "gene " << k;
        GenomeWriter trusting;
        GenomeWriter full;
        const ByteVector saved = trusting.Serialize(genome);
        EXPECT_EQ(saved, full.Serialize(*copy));
        // An edit may leave a genome that cannot be saved. Both ways must then give the same
        // result and the same reason.
        EXPECT_EQ(trusting.GetError(), full.GetError());
        // Made a std::string because comparing the two character pointers would compare addresses.
        // The untouched genome is also held against the file itself, since two saves that agree
        // could both be wrong.
        if (std::string(change.name) == "nothing")
        {
            EXPECT_TRUE(saved == image);
        }
    }
}
