// Reading and saving whole DNA images: what the reader reports and that the writer gives back
// what it was given.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/GenomeFile.h"
#include "io/SnippetFile.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/GaitGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/StimulusGene.h"
#include "support/DnaImages.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// Loads an image on construction and keeps the reader beside the genome, so a test can look at
// errors and warnings after the load. Save can be called repeatedly, also after edits to the
// genome, and leaves the message of its latest run in error.
struct Loaded
{
    explicit Loaded(ByteVector image) { ok = reader.LoadFromBytes(std::move(image), genome); }

    ByteVector Save()
    {
        GenomeWriter writer;
        ByteVector saved = writer.Serialize(genome);
        // The writer ends with this call, so its message is copied out first. A test must call
        // Save before it reads error.
        error = writer.GetError();
        return saved;
    }

    GenomeReader reader;
    Genome genome;
    bool ok = false;
    std::string error;
};

// A DNA2 image with leading bytes, a gene tail and trailing bytes.
ByteVector ImageWithUnparsedBytes(std::initializer_list<int> trailing)
{
    // The first gene is a gait gene with its nine body bytes, so the three bytes behind them
    // belong to no field. The second gene has three body bytes and no tail. The argument follows
    // the end marker; an empty list gives an image that stops right there.
    return DnaImage()
        .Text("dna2")
        .Bytes({1, 2, 3})
        .Gene(2, 2, 4, 1)
        .Bytes({3, 1, 2, 3, 0, 0, 0, 0, 0})
        .Bytes({0, 0, 7}) // gene tail
        .Gene(2, 2, 2, 2)
        .Bytes({1, 9, 3})
        .Text("gend")
        .Bytes(trailing)
        .Build();
}

// A DNA3 image of one brain gene whose header, but for its subtype, and body are zero bytes.
ByteVector ZeroBrainGeneImage(int subtype, std::size_t bodySize)
{
    // The marker is followed by eight header bytes: type 0, the subtype and six zeros. The zeros
    // are built with a count because a plain literal would end at its first zero byte.
    return DnaImage()
        .Text("dna3gene")
        .Bytes({0, subtype})
        .Text(std::string(6 + bodySize, '\0'))
        .Text("gend")
        .Build();
}

GaitGene& GaitAt(Genome& genome, std::size_t position)
{
    // A cast to a reference throws std::bad_cast for any other kind of gene, so a wrong position
    // fails the test and doesn't yield a null pointer.
    return dynamic_cast<GaitGene&>(*genome.GetGene(position));
}

} // namespace

TEST(GenomeFile, unedited_images_save_byte_for_byte)
{
    {
        // Checks first that the reader put the odd bytes where they belong. A matching save alone
        // would not show which part they were stored in.
        Loaded loaded(ImageWithUnparsedBytes({0, 5, 0}));
        ASSERT_TRUE(loaded.ok) << loaded.reader.GetError();
        EXPECT_EQ(loaded.genome.GetLeadingBytes(), (ByteVector{1, 2, 3}));
        EXPECT_EQ(loaded.genome.GetTrailingBytes(), (ByteVector{0, 5, 0}));
    }
    const struct
    {
        const char* name;
        ByteVector image;
        std::size_t genes;
    } rows[] = {
        {"leading bytes, a gene tail and trailing bytes", ImageWithUnparsedBytes({0, 5, 0}), 2},
        // Its lobe ID is four zero bytes: no ID, but not the four blanks that also are none.
        {"a lobe of zero bytes", ZeroBrainGeneImage(0, 121), 1},
        {"a tract of zero bytes", ZeroBrainGeneImage(2, 128), 1},
    };
    for (const auto& row : rows)
    {
        Loaded loaded(row.image);
        ASSERT_TRUE(loaded.ok) << row.name << ": " << loaded.reader.GetError();
        EXPECT_EQ(loaded.genome.GetGeneCount(), row.genes) << row.name;
        // The message is put together only after the comparison has called Save, so it shows the
        // error of this very save.
        EXPECT_EQ(loaded.Save(), row.image) << row.name << ": " << loaded.error;
    }
}

TEST(GenomeFile, zero_trailing_bytes_are_dropped_on_saving)
{
    Loaded loaded(ImageWithUnparsedBytes({0, 0, 0, 0}));
    ASSERT_TRUE(loaded.ok);
    // The image differs from the loaded one by its four trailing zeros. One nonzero byte is enough
    // to keep them all: 0, 5, 0 comes back whole in the test above.
    ByteVector expected = ImageWithUnparsedBytes({});
    EXPECT_EQ(loaded.Save(), expected);
}

TEST(GenomeFile, dna3_with_no_genes_is_a_genome)
{
    Loaded loaded(DnaImage().Text("dna3gend").Build());
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.genome.GetGeneCount(), 0u);
    EXPECT_EQ(loaded.genome.GetGameVersion(), GameVersionRegistry::Instance().GetC3());
    // Loading accepts a genome without genes but writing refuses it. An empty result is how
    // Serialize reports failure, with the reason in the writer's error.
    EXPECT_TRUE(loaded.Save().empty());
    EXPECT_EQ(loaded.error, "Cannot serialize a genome with no genes");
}

TEST(GenomeFile, bad_images_fail_with_their_messages)
{
    // Two bytes are shown as four, with the absent ones as zeros. An end marker alone is no valid
    // start, though it is valid after dna3. In the last row the gene sits at offset 6, behind the
    // four letters of dna2 and two leading bytes, which are allowed.
    const struct
    {
        const char* name;
        ByteVector image;
        const char* error;
    } rows[] = {
        {"no bytes", ByteVector{}, "The genome is empty: it holds no bytes."},
        {"two bytes", DnaImage().Text("ab").Build(),
         "Unknown genome format. Expected 'gene' (C1), 'dna2' (C2), or 'dna3' (C3), but got: 'ab\\x00\\x00'"},
        {"gend first", DnaImage().Text("gend").Build(),
         "Unknown genome format. Expected 'gene' (C1), 'dna2' (C2), or 'dna3' (C3), but got: 'gend'"},
        {"no marker", DnaImage().Text("dna3xxxxxxxx").Build(),
         "No 'gene' or 'gend' marker found in the genome data."},
        {"no marker after a gene", DnaImage().Text("dna2xx").Gene(2, 2, 4).Bytes({1, 2, 3}).Build(),
         "Gene #0 at offset 6 is not followed by a 'gene' or 'gend' marker."},
    };
    for (const auto& row : rows)
    {
        Loaded loaded(row.image);
        EXPECT_FALSE(loaded.ok) << row.name;
        EXPECT_EQ(loaded.reader.GetError(), row.error) << row.name;
    }
}

TEST(GenomeFile, an_out_of_range_type_is_read_folded_and_saved_as_stored)
{
    // Type 5 is read by the games as 5 mod 4 = 1: here an initial concentration gene.
    const ByteVector image = DnaImage().Text("dna3").Gene(3, 5, 4).Bytes({7, 128}).Text("gend").Build();
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok) << loaded.reader.GetError();
    // The folded type 1 together with subtype 4 picks the class, so the two body bytes are read as
    // that gene's fields.
    EXPECT_EQ(loaded.genome.GetGene(0)->GetType(), 1);
    EXPECT_EQ(loaded.genome.GetGene(0)->GetClassName(), "InitialConcentrationGene");
    // Errors are grouped, and the first group belongs to the only gene here. Each error keeps both
    // the stored and the folded value, so the change can be shown to the user.
    const auto& errors = loaded.reader.GetGeneticErrors().GetGroups().at(0).errors;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fieldName, "Gene Type");
    EXPECT_EQ(errors[0].storedValue, 5);
    EXPECT_EQ(errors[0].readValue, 1);
    EXPECT_EQ(GeneticError::ValidRangeText(errors[0]), "0-3");
    // Folding affects only what is read. The unedited gene is written from its stored bytes, so
    // the 5 survives.
    EXPECT_EQ(loaded.Save(), image);
}

TEST(GenomeFile, a_variant_of_nine_or_more_is_folded_and_recorded)
{
    const ByteVector image =
        DnaImage().Text("dna3").Gene(3, 2, 4, 0, 12).Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0}).Text("gend").Build();
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok);
    // There are nine variants, 0 to 8, so 12 is read as 12 mod 9 = 3.
    EXPECT_EQ(loaded.genome.GetGene(0)->GetVariant(), 3);
    EXPECT_EQ(loaded.reader.GetGeneticErrorCount(), 1);
    const GeneticError& error = loaded.reader.GetGeneticErrors().GetGroups().at(0).errors.at(0);
    EXPECT_EQ(error.fieldName, "Variant");
    EXPECT_EQ(GeneticError::ValidRangeText(error), "0-8");
    // The saved image still holds 12, as the folded 3 exists only in the gene object.
    EXPECT_EQ(loaded.Save(), image);
}

TEST(GenomeFile, a_gene_that_reads_past_the_end_folds_and_records_its_proportions)
{
    // A DNA1 reaction whose body is the end marker and then nothing.
    const std::string image("gene\x01\x02"
                            "F\x00\x00"
                            "2gend",
                            14);
    // The explicit length of 14 keeps the zero bytes in the string: four marker bytes, six header
    // bytes and four bytes of end marker. The literal is split because F and 2 are hex digits and
    // would otherwise join the escape before them.
    Loaded loaded(ByteVector(image.begin(), image.end()));
    ASSERT_TRUE(loaded.ok) << loaded.reader.GetError();
    const auto& reaction = dynamic_cast<const ReactionGene&>(*loaded.genome.GetGene(0));
    for (const std::uint8_t proportion :
         {reaction.GetReactant1Proportion(), reaction.GetReactant2Proportion(),
          reaction.GetProduct1Proportion(), reaction.GetProduct2Proportion()})
    {
        // Whatever bytes were read, or not there to be read, each proportion must end up from 1 to
        // 16. The letter g, for one, is 103 and far outside that range.
        EXPECT_GE(proportion, 1);
        EXPECT_LE(proportion, 16);
    }
    // The names are gathered so that the test can ask for two of them and leave open which other
    // fields are recorded.
    std::vector<std::string> fields;
    for (const GeneticError& error : loaded.reader.GetGeneticErrors().GetGroups().at(0).errors)
        fields.push_back(error.fieldName);
    EXPECT_NE(std::find(fields.begin(), fields.end(), "Product 1 Proportion"), fields.end());
    EXPECT_NE(std::find(fields.begin(), fields.end(), "Product 2 Proportion"), fields.end());
}

TEST(GenomeFile, parsing_again_starts_from_an_empty_error_list)
{
    const ByteVector image =
        DnaImage().Text("dna3").Gene(3, 2, 4, 0, 12).Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0}).Text("gend").Build();
    GenomeReader reader;
    Genome first;
    ASSERT_TRUE(reader.LoadFromBytes(image, first));
    ASSERT_EQ(reader.GetGeneticErrors().GetTotalCount(), 1);
    Genome second;
    // Parse works on the bytes the reader kept from LoadFromBytes, so no image is passed. If the
    // list weren't cleared first, the one bad variant would be counted twice and the total would
    // be 2.
    ASSERT_TRUE(reader.Parse(second));
    EXPECT_EQ(reader.GetGeneticErrors().GetTotalCount(), 1);
    EXPECT_EQ(reader.GetGeneticErrorCount(), 1);
    EXPECT_EQ(reader.GetError(), "");
}

TEST(GenomeFile, editing_one_value_keeps_the_other_stored_bytes)
{
    // DNA1 gait byte 9 is read as 1; the pose edit must not rewrite it.
    const ByteVector image = DnaImage().Gene(1, 2, 4).Bytes({9, 5, 6, 0, 0, 0, 0, 0, 0}).Text("gend").Build();
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok);
    // The getter gives the folded value, 9 mod 8 = 1, while the stored byte is still 9.
    EXPECT_EQ(GaitAt(loaded.genome, 0).GetGaitNumber(), 1);
    GaitAt(loaded.genome, 0).SetPose(2, 8);
    ByteVector expected = image;
    // A DNA1 image has no version letters, so the gene starts at offset 0 and its body after four
    // marker and six header bytes. Body byte 0 is the gait number and byte 2 is pose 2, which
    // changes from 6 to 8. The 9 at offset 10 must stay.
    expected[10 + 2] = 8;
    EXPECT_EQ(loaded.Save(), expected) << loaded.error;
}

TEST(GenomeFile, an_early_ending_gene_is_reported_and_saved_with_its_stored_length)
{
    // The first gait gene holds three body bytes; the game reads its other six from the next gene.
    const ByteVector image = DnaImage()
                                 .Text("dna3")
                                 .Gene(3, 2, 4)
                                 .Bytes({1, 2, 3})
                                 .Gene(3, 2, 4, 1)
                                 .Bytes({2, 4, 0, 0, 0, 0, 0, 0, 0})
                                 .Text("gend")
                                 .Build();
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok);
    // One cause gives two warnings: the first names the gene that is too short, the second the
    // gene whose start it covers. The ASSERT protects the indexing below.
    ASSERT_EQ(loaded.reader.GetWarnings().size(), 2u);
    EXPECT_EQ(loaded.reader.GetWarnings()[0],
              "Gene 0 ends before all of its fields are read, so the game takes the rest from the genes that "
              "follow, and so does Brannock. Editing, moving or deleting those genes changes that gene's "
              "remaining fields in the saved genome.");
    EXPECT_EQ(
        loaded.reader.GetWarnings()[1],
        "Each listed gene starts inside the fields of the earlier gene shown beside it. After reading that "
        "earlier gene, the game skips the listed gene when looking for the next gene of the same type.\n"
        "\n  Gene 1, covered by gene 0");
    // The body bytes 1, 2, 3 are the gait and poses 1 and 2, so pose 3 is the first borrowed byte,
    // the g of the next marker. Poses 4 to 6 take e, n, e, and poses 7 and 8 the type and subtype.
    EXPECT_EQ(GaitAt(loaded.genome, 0).GetPose(3), 'g');
    // Writing all nine fields here would push the next gene along by six bytes; the stored length
    // keeps the image as it was.
    EXPECT_EQ(loaded.Save(), image) << loaded.error;
}

namespace
{

// A DNA3 image whose first gene, the first Stimulus gene of c3-lilo, ends some bytes early, so
// that the game reads its last fields from the marker and header of the gene after it.
ByteVector EarlyEndingStimulusImage(const Genome& lilo, std::ptrdiff_t cut)
{
    // Starts with only the version letters. If no stimulus gene with a successor is found, just
    // the end marker is added and the image is eight bytes long, which the caller's size check
    // catches.
    ByteVector image = DnaImage().Text("dna3").Build();
    // The last gene is left out because the loop also needs the one after it. Adding to k, and not
    // subtracting from the count, keeps this right for an empty genome.
    for (std::size_t k = 0; k + 1 < lilo.GetGeneCount(); ++k)
    {
        if (!dynamic_cast<const StimulusGene*>(lilo.GetGene(k)))
            continue;
        // Stored bytes begin with the gene's marker, so the two pieces can be joined without
        // adding one.
        const auto stimulus = lilo.GetGene(k)->GetSourceBytes()->GetStoredBytes();
        const auto next = lilo.GetGene(k + 1)->GetSourceBytes()->GetStoredBytes();
        // Cuts only the end of the first gene. The next gene follows whole and at once, so its
        // first bytes fall where the missing fields would be.
        image.insert(image.end(), stimulus.begin(), stimulus.end() - cut);
        image.insert(image.end(), next.begin(), next.end());
        break;
    }
    image.insert(image.end(), {'g', 'e', 'n', 'd'});
    return image;
}

std::string EndsEarlyMessage(std::size_t position)
{
    // The position is part of the message: the same gene is 0 inside a snippet and 2 once pasted
    // into the genome.
    return "Gene " + std::to_string(position) +
           " (Stimulus) ends early in the loaded file, and the game reads its last fields from the genes "
           "after it. Those fields have been edited, but they can't be written out in full because they "
           "contain a gene marker.";
}

} // namespace

TEST(GenomeFile, an_early_ending_gene_copied_elsewhere_keeps_every_value_or_is_refused)
{
    BRANNOCK_REQUIRE_FIXTURE(liloPath, "genomes/c3-lilo.gen");
    Loaded lilo(ReadFixtureBytes(liloPath));
    ASSERT_TRUE(lilo.ok);
    // Six bytes short, the last fields are the next gene's marker, which no copy can hold; two
    // bytes short, a copy is written in full.
    for (const auto& [cut, size, refused] : {std::tuple{std::ptrdiff_t{6}, std::size_t{52}, true},
                                             std::tuple{std::ptrdiff_t{2}, std::size_t{56}, false}})
    {
        // Adds the cut to any failure message, as both rounds run the same checks.
        SCOPED_TRACE(cut);
        const ByteVector image = EarlyEndingStimulusImage(lilo.genome, cut);
        // Of the total, eight bytes are the version letters and the end marker. The two genes are
        // 50 bytes uncut, which gives 8 + 50 - 6 = 52 and 8 + 50 - 2 = 56, so a changed fixture is
        // noticed here.
        ASSERT_EQ(image.size(), size);
        Loaded loaded(image);
        ASSERT_TRUE(loaded.ok);
        const Gene& stimulus = *loaded.genome.GetGene(0);
        // Taken before anything is copied, this holds all fields as the game reads them, borrowed
        // ones included. The later copies are measured against it.
        const ByteVector values = SerializeGeneDNA(stimulus, C3());
        // Where it stands, it saves as it was.
        EXPECT_EQ(loaded.Save(), image) << loaded.error;

        TempFolder folder;
        GeneSnippet snippet;
        snippet.name = "Stimulus";
        snippet.gameVersion = "C3";
        std::vector<std::unique_ptr<Gene>> genes;
        // The genome owns its gene, so the snippet gets a clone, which must carry the borrowed
        // values without the neighbour they came from.
        genes.push_back(stimulus.Clone());
        snippet.SetGenes(genes);
        const std::string path = folder.File("stimulus.snippet");
        // With six bytes missing, the borrowed fields are g, e, n, e and two header bytes, so
        // writing them out would plant a marker inside the gene. With two missing they are only g
        // and e, which is no marker.
        if (refused)
        {
            EXPECT_FALSE(WriteSnippetFile(snippet, path));
            EXPECT_EQ(snippet.error, "Failed to serialize genes: " + EndsEarlyMessage(0));
        }
        else
        {
            ASSERT_TRUE(WriteSnippetFile(snippet, path)) << snippet.error;
            GeneSnippet read;
            ASSERT_TRUE(ReadSnippetFile(read, path)) << read.error;
            ASSERT_EQ(read.genes.size(), 1u);
            EXPECT_EQ(SerializeGeneDNA(*read.genes[0], C3()), values);
        }

        // Pasted after the gene that follows it.
        loaded.genome.InsertGene(stimulus.Clone(), 2);
        const ByteVector pasted = loaded.Save();
        if (refused)
        {
            EXPECT_TRUE(pasted.empty());
            EXPECT_EQ(loaded.error, EndsEarlyMessage(2));
            // A refused save gives no bytes, so there is nothing to load again.
            continue;
        }
        Loaded again(pasted);
        ASSERT_TRUE(again.ok);
        ASSERT_EQ(again.genome.GetGeneCount(), 3u);
        // Gene 0 still borrows its last fields from gene 1, while gene 2 has them written out;
        // both must read the same.
        EXPECT_EQ(SerializeGeneDNA(*again.genome.GetGene(0), C3()), values);
        EXPECT_EQ(SerializeGeneDNA(*again.genome.GetGene(2), C3()), values);
    }
}

TEST(GenomeFile, a_new_gene_spelling_a_marker_is_refused)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    // A harmless gene comes first, so the message has to name position 1 and not merely the start
    // of the genome.
    genome.AddGene(std::make_unique<GaitGene>());
    auto gene = std::make_unique<GaitGene>();
    // Poses 1 to 4 are neighbouring body bytes, so one letter in each spells the marker.
    for (int pose = 1; pose <= 4; ++pose)
        gene->SetPose(pose, static_cast<std::uint8_t>("gend"[pose - 1]));
    genome.AddGene(std::move(gene));
    GenomeWriter writer;
    EXPECT_TRUE(writer.Serialize(genome).empty());
    EXPECT_EQ(writer.GetError(),
              "Gene 1 (Gait) contains the bytes \"gene\" or \"gend\", which the game reads as a "
              "gene marker. Change the value that holds them.");
}

TEST(GenomeFile, refused_saves_leave_the_target_and_no_temporary_file)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    // Known contents in the target make any write to it visible after a refusal.
    WriteFileBytes(target, ByteVector{1, 2, 3});

    // Each genome lacks just one thing: this one has a gene but no version, the next a version but
    // no genes. That way only one message can apply.
    Genome noVersion;
    noVersion.AddGene(std::make_unique<GaitGene>());
    Genome noGenes;
    noGenes.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    Genome marker;
    marker.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    auto gene = std::make_unique<GaitGene>();
    for (int pose = 1; pose <= 4; ++pose)
        gene->SetPose(pose, static_cast<std::uint8_t>("gene"[pose - 1]));
    marker.AddGene(std::move(gene));
    // The same gene loaded whole from a file: its stored bytes are no shorter than its fields.
    Loaded loadedMarker(
        DnaImage().Text("dna3").Gene(3, 2, 4).Bytes({0, 1, 2, 3, 4, 0, 0, 0, 0}).Text("gend").Build());
    ASSERT_TRUE(loadedMarker.ok) << loadedMarker.reader.GetError();
    // The edits come after a clean load, so the marker exists only in the edited fields and not in
    // the bytes read from the image.
    for (int pose = 1; pose <= 4; ++pose)
        GaitAt(loadedMarker.genome, 0).SetPose(pose, static_cast<std::uint8_t>("gene"[pose - 1]));

    const struct
    {
        const Genome* genome;
        const char* error;
    } rows[] = {
        {&noVersion, "The genome has no DNA version"},
        {&noGenes, "Cannot save a genome with no genes"},
        {&marker,
         "Gene 0 (Gait) contains the bytes \"gene\" or \"gend\", which the game reads as a gene marker. "
         "Change the value that holds them."},
        {&loadedMarker.genome,
         "Gene 0 (Gait) contains the bytes \"gene\" or \"gend\", which the game reads as a gene marker. "
         "Change the value that holds them."},
    };
    for (const auto& row : rows)
    {
        // A new writer for each row, so no message can be left over from the row before.
        GenomeWriter writer;
        EXPECT_FALSE(SaveGenomeFile(writer, target, *row.genome));
        EXPECT_EQ(writer.GetError(), row.error);
        EXPECT_EQ(ReadFileBytes(target), (ByteVector{1, 2, 3}));
        // The writer works through a file named after the target with .tmp added, and a refusal
        // must not leave one behind.
        EXPECT_FALSE(fs::exists(target + ".tmp"));
    }
}

TEST(GenomeFile, save_and_load_through_files)
{
    TempFolder folder;
    const std::string target = folder.File("b.gen");
    // The trailing byte is not zero, so it has to come through the file unchanged.
    Loaded loaded(ImageWithUnparsedBytes({4}));
    ASSERT_TRUE(loaded.ok);
    GenomeWriter writer;
    ASSERT_TRUE(SaveGenomeFile(writer, target, loaded.genome)) << writer.GetError();
    EXPECT_EQ(ReadFileBytes(target), ImageWithUnparsedBytes({4}));

    GenomeReader reader;
    Genome again;
    ASSERT_TRUE(LoadGenomeFile(reader, target, again)) << reader.GetError();
    EXPECT_EQ(again.GetGeneCount(), 2u);

    // The reader has just succeeded, so the message must come from this call.
    EXPECT_FALSE(LoadGenomeFile(reader, folder.File("none.gen"), again));
    EXPECT_EQ(reader.GetError(), "Can't find file '" + folder.File("none.gen") + "'");

    // Root may write in a folder whatever its permission bits say, so the refusal can't be
    // provoked there.
    if (::geteuid() != 0)
    {
        // Creating the temporary file needs write permission on the folder, even though the target
        // itself exists. The execute bit stays so that paths inside can still be looked up.
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        GenomeWriter refused;
        EXPECT_FALSE(SaveGenomeFile(refused, target, loaded.genome));
        EXPECT_EQ(refused.GetError(), "Error opening temporary file: " + target + ".tmp: Permission denied");
        // Write permission is given back so that the folder's files can be deleted again.
        fs::permissions(folder.Path(), fs::perms::owner_all);
    }
}

TEST(GenomeFile, the_size_limit_is_one_gibibyte)
{
    TempFolder folder;
    const std::string path = folder.File("big.gen");
    WriteFileBytes(path, {});
    // Growing the file by its size fills it with zeros without passing a gibibyte of data through
    // the test.
    fs::resize_file(path, MaximumGenomeFileSize + 1);
    GenomeReader reader;
    Genome genome;
    EXPECT_FALSE(LoadGenomeFile(reader, path, genome));
    EXPECT_EQ(reader.GetError(),
              "File size (1073741825 bytes) exceeds maximum (1073741824 bytes). File may be corrupted.");
    // Exactly 1073741824 bytes pass the size check, which shows that the limit itself is allowed.
    // The load then fails for another reason, as four zero bytes are no known format.
    fs::resize_file(path, MaximumGenomeFileSize);
    EXPECT_FALSE(LoadGenomeFile(reader, path, genome));
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(reader.GetError().rfind("Unknown genome format.", 0), 0u) << reader.GetError();
}

TEST(GenomeFile, a_gene_type_of_a_later_generation_keeps_its_type_with_a_warning)
{
    // An organ gene (3, 0) in a DNA1 image: the game reads type 3 as 0, a brain lobe.
    const ByteVector image = DnaImage().Gene(1, 3, 0).Bytes({1, 2, 3, 4, 5}).Text("gend").Build();
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok) << loaded.reader.GetError();
    // Unlike type 5, type 3 exists in later generations. It therefore keeps its stored value, and
    // the difference is told in a warning and not counted as a genetic error.
    EXPECT_EQ(loaded.genome.GetGene(0)->GetType(), 3);
    EXPECT_EQ(loaded.reader.GetGeneticErrorCount(), 0);
    ASSERT_EQ(loaded.reader.GetWarnings().size(), 1u);
    EXPECT_EQ(
        loaded.reader.GetWarnings()[0],
        "These gene types are unsupported in Creatures 1. Brannock displays their stored types. The list "
        "below shows the types the game uses.\n\n  Gene 0, Organ, read as Brain Lobe");
    EXPECT_EQ(loaded.Save(), image);
}

TEST(GenomeFile, moved_genes_save_as_their_stored_bytes_in_the_new_order)
{
    const ByteVector image = ImageWithUnparsedBytes({});
    Loaded loaded(image);
    ASSERT_TRUE(loaded.ok);
    // Both are taken before the move, while positions 0 and 1 still stand for the order in the
    // image.
    const auto first = loaded.genome.GetGene(0)->GetSourceBytes()->GetStoredBytes();
    const auto second = loaded.genome.GetGene(1)->GetSourceBytes()->GetStoredBytes();
    ASSERT_TRUE(loaded.genome.MoveGenes({1}, 0));
    // The leading bytes belong to the genome and not to its first gene, so they stay in front when
    // another gene takes that place.
    ByteVector expected = DnaImage().Text("dna2").Bytes({1, 2, 3}).Build();
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), {'g', 'e', 'n', 'd'});
    EXPECT_EQ(loaded.Save(), expected) << loaded.error;
}

TEST(GenomeFile, a_folder_named_like_a_genome_fails_with_a_message)
{
    TempFolder folder;
    const std::string path = folder.File("folder.gen");
    fs::create_directory(path);
    GenomeReader reader;
    Genome genome;
    // The path exists, so the message is about opening it and not about a file that can't be
    // found.
    EXPECT_FALSE(LoadGenomeFile(reader, path, genome));
    EXPECT_EQ(reader.GetError(), "Error opening file: " + path);
}

TEST(GenomeFile, genes_keep_their_source_bytes_after_the_reader_and_genome_are_gone)
{
    const ByteVector image = ImageWithUnparsedBytes({});
    std::unique_ptr<Gene> kept;
    {
        Loaded loaded(image);
        ASSERT_TRUE(loaded.ok);
        // The block ends the reader and the genome, so whatever the clone refers to afterwards has
        // to be kept alive by the clone itself.
        kept = loaded.genome.GetGene(1)->Clone();
    }
    const auto& source = kept->GetSourceBytes();
    ASSERT_TRUE(source);
    const ByteVector expected = DnaImage().Gene(2, 2, 2, 2).Bytes({1, 9, 3}).Build();
    // The stored bytes run from the gene's marker to the end of its body, without version letters
    // or end marker. For a gene that wasn't edited, the bytes to write are the same.
    EXPECT_EQ(ByteVector(source->GetStoredBytes().begin(), source->GetStoredBytes().end()), expected);
    EXPECT_EQ(ByteVector(source->GetWrittenBytes().begin(), source->GetWrittenBytes().end()), expected);
}

TEST(GenomeFile, a_load_that_fails_half_way_leaves_the_genes_read_with_their_bytes)
{
    // The second gene is not followed by a marker, so the load stops there.
    const ByteVector first = DnaImage().Gene(2, 2, 4, 1).Bytes({3, 1, 2, 3, 0, 0, 0, 0, 0}).Build();
    ByteVector image = DnaImage().Text("dna2").Build();
    image.insert(image.end(), first.begin(), first.end());
    const ByteVector second = DnaImage().Gene(2, 2, 2, 2).Bytes({1, 9, 3}).Build();
    image.insert(image.end(), second.begin(), second.end());
    // Declared outside the block so that it outlives the reader, whose image the kept gene must no
    // longer depend on.
    Genome genome;
    {
        GenomeReader reader;
        ASSERT_FALSE(reader.LoadFromBytes(image, genome));
    }
    // A failed load doesn't empty the genome: the gene read before the fault stays, so a caller
    // can't take a false result to mean that nothing changed.
    ASSERT_EQ(genome.GetGeneCount(), 1u);
    const auto& source = genome.GetGene(0)->GetSourceBytes();
    ASSERT_TRUE(source);
    EXPECT_EQ(ByteVector(source->GetStoredBytes().begin(), source->GetStoredBytes().end()), first);
}

TEST(GenomeFile, listeners_hear_of_a_load_once)
{
    Genome genome;
    std::vector<Genome::ChangeType> heard;
    genome.AddChangeListener([&heard](Genome::ChangeType type, std::uint64_t) { heard.push_back(type); });
    GenomeReader reader;
    ASSERT_TRUE(reader.LoadFromBytes(ImageWithUnparsedBytes({}), genome));
    // Two genes are loaded but one notice is sent, so a listener should look at the whole genome
    // and not expect a call for each gene.
    EXPECT_EQ(heard, std::vector<Genome::ChangeType>{Genome::ChangeType::GeneAdded});
    // Positions are filled in by the time the load returns, so they can be used without a further
    // step.
    EXPECT_EQ(genome.GetGene(1)->GetPosition(), 1);
}
