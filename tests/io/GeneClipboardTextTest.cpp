// The gene clipboard text carries genes, their texts and their source genome between windows and
// running copies, and refuses what another program could put in its place.
#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "io/GeneClipboardText.h"
#include "io/SnippetClipboard.h"
#include "io/SnippetFile.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "registry/GeneComparison.h"
#include "support/DnaImages.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"
#include "utils/Base64.h"

namespace
{

// Gives the Base64 form that a DATA line carries. Building the string from a range keeps zero
// bytes, which a plain C string would end at.
std::string Image(const Gene& gene)
{
    const ByteVector bytes = gene.ToInternalBytes();
    return EncodeBase64(std::string(bytes.begin(), bytes.end()));
}

// Writes a whole gene block. The extra text lands between the data and END_GENE, so it must end
// its own lines with a line feed. A gene of type 1 and subtype 0 at index 0 gives GENE:0, TYPE:1,
// SUBTYPE:0, DATA: with the image, and END_GENE.
std::string Block(std::size_t index, const Gene& gene, const std::string& extra = "")
{
    return "GENE:" + std::to_string(index) + "\nTYPE:" + std::to_string(gene.GetType()) +
           "\nSUBTYPE:" + std::to_string(gene.GetSubtype()) + "\nDATA:" + Image(gene) + "\n" + extra +
           "END_GENE\n";
}

// Needs a type and subtype that have a class, because the new gene is used without a check. Ids
// are kept in one byte, so they must lie between 0 and 255.
std::unique_ptr<Gene> MakeGene(int type, int subtype, int id)
{
    std::unique_ptr<Gene> gene = CreateGene(type, subtype);
    gene->SetId(static_cast<std::uint8_t>(id));
    return gene;
}

// The line feed belongs to the magic: a text that stops right before it is refused.
const std::string Magic = "VQCLIP:1.1\n";

void ExpectSameNotes(const SVNoteStruct& a, const SVNoteStruct& b)
{
    EXPECT_EQ(a.generalNote, b.generalNote);
    EXPECT_EQ(a.lineNotes, b.lineNotes);
}

} // namespace

class GeneClipboardFixtureTest : public testing::TestWithParam<const char*>
{
};

TEST_P(GeneClipboardFixtureTest, every_gene_with_its_texts_comes_back_equal)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam());
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(path), genome)) << reader.GetError();
    ASSERT_GT(genome.GetGeneCount(), 2u);

    // Texts on the first genes, with bytes the format must carry untouched.
    const Gene& first = *genome.GetGene(0);
    // The caption holds a line feed and a colon, which the text format itself uses to divide its
    // lines and fields. Notes are filed by type, subtype and id, not by position.
    genome.GetAnnotations().SetNote(first.GetType(), first.GetSubtype(), first.GetId(),
                                    "Caf\xc3\xa9 \n:=", "{\\rtf1 note}\r\n");
    // The gene count stands for "no gene with rules", and both later checks on the rule note are
    // skipped in that case.
    std::size_t lobePosition = genome.GetGeneCount();
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        if (genome.GetGene(p)->HasSVRules())
        {
            lobePosition = p;
            break;
        }
    SVNoteStruct ruleNote;
    ruleNote.generalNote = "general";
    // Index 15 is the last instruction a rule has, so this catches a loop that stops one short.
    ruleNote.lineNotes[15] = "last line";
    if (lobePosition < genome.GetGeneCount())
    {
        const Gene& lobe = *genome.GetGene(lobePosition);
        genome.GetRuleNotes().SetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), 1, ruleNote);
    }

    std::vector<std::uint64_t> positions;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        positions.push_back(p);
    ClipboardGeneData captured;
    // Taken as a cut because false is also what a parser that overlooked the flag would give.
    captured.CaptureSelection(positions, &genome, true);

    ClipboardGeneData parsed;
    std::string problem;
    ASSERT_TRUE(ParseGeneClipboardText(FormatGeneClipboardText(captured), parsed, &problem)) << problem;
    EXPECT_TRUE(parsed.isCut);
    ASSERT_EQ(parsed.genes.size(), genome.GetGeneCount());
    ASSERT_TRUE(parsed.sourceGenome);
    EXPECT_EQ(parsed.sourceGenome->GetGameVersion(), genome.GetGameVersion());
    ASSERT_EQ(parsed.sourceGenome->GetGeneCount(), genome.GetGeneCount());
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        const Gene& original = *genome.GetGene(p);
        // Compared as genes of their generation, so every field takes part.
        parsed.genes[p]->SetGenome(parsed.sourceGenome.get());
        // The lambda lists the fields that differ. It runs only on failure, since GoogleTest
        // evaluates the streamed message only then.
        EXPECT_TRUE(Equals(*parsed.genes[p], original)) << "gene " << p << " " << original.GetClassName()
                                                        << [&]
        {
            std::string rows;
            for (const auto& row : GetFieldDifferences(original, *parsed.genes[p]))
                if (row.differs)
                    rows += " | " + row.fieldName + ": " + row.leftValue + " / " + row.rightValue;
            return rows;
        }();
        EXPECT_EQ(parsed.genes[p]->ToInternalBytes(), original.ToInternalBytes()) << "gene " << p;
        // The genome was lent only for the comparison. The parsed genes stand apart from the
        // source genome, which holds its own copies.
        parsed.genes[p]->SetGenome(nullptr);
        EXPECT_TRUE(Equals(*parsed.sourceGenome->GetGene(p), original)) << "source gene " << p;
        // The shared unique ID is what links a carried gene to its counterpart in the source
        // genome.
        EXPECT_EQ(parsed.genes[p]->GetUniqueID(), parsed.sourceGenome->GetGene(p)->GetUniqueID());
    }
    EXPECT_EQ(parsed.captions, captured.captions);
    EXPECT_EQ(parsed.annotations, captured.annotations);
    // Texts are keyed by the place of the gene in the selection. That equals the genome position
    // here only because every gene was selected in order.
    EXPECT_EQ(parsed.captions.at(0), "Caf\xc3\xa9 \n:=");
    const GeneNoteRecord sourceNote =
        parsed.sourceGenome->GetAnnotations().GetNote(first.GetType(), first.GetSubtype(), first.GetId());
    EXPECT_EQ(sourceNote.annotation, "{\\rtf1 note}\r\n");
    if (lobePosition < genome.GetGeneCount())
    {
        ASSERT_EQ(parsed.ruleNotes.count(lobePosition), 1u);
        const ClipboardRuleNote& note = parsed.ruleNotes.at(lobePosition).front();
        EXPECT_EQ(note.ruleIndex, 1);
        ExpectSameNotes(note.notes, ruleNote);
        const Gene& lobe = *genome.GetGene(lobePosition);
        ExpectSameNotes(
            parsed.sourceGenome->GetRuleNotes().GetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), 1),
            ruleNote);
    }
}

INSTANTIATE_TEST_SUITE_P(Genomes, GeneClipboardFixtureTest,
                         testing::Values("c1-mum1.gen", "c2-export.gen", "c3-lilo.gen"));

// An ID of four zero bytes is no ID, like four blanks, but the game tells the two apart: a lobe and
// a tract that name the lobe so, copied through the text (also by way of a gene library snippet)
// and pasted at the end, save as they stood.
TEST(GeneClipboardText, lobe_ids_of_four_zero_bytes_come_through_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    ByteVector image = ReadFixtureBytes(path);
    // More than one run must have been cleared, or there would be no tract that names the lobe.
    ASSERT_GT(ZeroEveryRunOf(image, "driv"), 1u);
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
    ASSERT_TRUE(genome.GetTrailingBytes().empty());
    // With nothing behind the end marker, the bytes expected after a paste can be built by putting
    // the gene in front of the last four.
    ASSERT_EQ(std::string(image.end() - 4, image.end()), "gend");
    std::size_t lobe = 0;
    while (lobe < genome.GetGeneCount() && !GeneOfClass<BrainLobeGene>(genome.GetGene(lobe)))
        ++lobe;
    std::size_t tract = 0;
    // Passes over genes that are no tract and tracts whose source lobe still has a name. The bound
    // is tested first, so the lambda never looks past the last gene.
    while (tract < genome.GetGeneCount() &&
           [&]
           {
               const auto* gene = GeneOfClass<BrainTractGene>(genome.GetGene(tract));
               return !gene || !gene->sourceLobeId.empty();
           }())
        ++tract;
    ASSERT_LT(lobe, genome.GetGeneCount());
    ASSERT_EQ(GeneOfClass<BrainLobeGene>(genome.GetGene(lobe))->lobeId, "");
    ASSERT_LT(tract, genome.GetGeneCount());

    // What a paste of the text gets, straight or after a drop into the library and a copy from it.
    const auto throughText = [](const ClipboardGeneData& copied)
    {
        ClipboardGeneData parsed;
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda
        // has to return one.
        EXPECT_TRUE(ParseGeneClipboardText(FormatGeneClipboardText(copied), parsed));
        return parsed;
    };
    TempFolder folder;
    const auto throughLibrary = [&](const ClipboardGeneData& copied)
    {
        // The genes pass through the text into a snippet, through a file into a second snippet,
        // and through the text again, so each step has a chance to lose the zero bytes.
        GeneSnippet dropped;
        dropped.name = "Lobe";
        dropped.gameVersion = "C3";
        TakeClipboardGenes(dropped, throughText(copied));
        EXPECT_TRUE(WriteSnippetFile(dropped, folder.File("lobe.snippet"))) << dropped.error;
        GeneSnippet listed;
        EXPECT_TRUE(ReadSnippetFile(listed, folder.File("lobe.snippet"))) << listed.error;
        ClipboardGeneData fromLibrary;
        std::string reason;
        EXPECT_TRUE(listed.AppendToClipboardData(fromLibrary, reason)) << reason;
        return throughText(fromLibrary);
    };
    const struct
    {
        const char* name;
        std::size_t position;
        std::function<ClipboardGeneData(const ClipboardGeneData&)> copy;
    } rows[] = {
        {"the lobe", lobe, throughText},
        {"a tract naming it", tract, throughText},
        {"the lobe by way of the library", lobe, throughLibrary},
    };
    for (const auto& row : rows)
    {
        ClipboardGeneData captured;
        captured.CaptureSelection({row.position}, &genome, false);
        // Not const, because the gene is moved out of it into the target genome below.
        ClipboardGeneData pasted = row.copy(captured);
        ASSERT_EQ(pasted.genes.size(), 1u) << row.name;
        // With no stored bytes to fall back on, the save has to build the gene from what the text
        // brought along.
        ASSERT_FALSE(pasted.genes[0]->GetSourceBytes()) << row.name << ": nothing but the text carries it";

        Genome target;
        ASSERT_TRUE(reader.LoadFromBytes(image, target)) << reader.GetError();
        target.AddGene(std::move(pasted.genes[0]));
        GenomeWriter writer;
        const ByteVector saved = writer.Serialize(target);
        ASSERT_EQ(writer.GetError(), "") << row.name;
        const std::span<const std::uint8_t> stored =
            genome.GetGene(row.position)->GetSourceBytes()->GetStoredBytes();
        // The expected file is the image without its end marker, then the gene's original stored
        // bytes, then the marker again.
        ByteVector expected(image.begin(), image.end() - 4);
        expected.insert(expected.end(), stored.begin(), stored.end());
        expected.insert(expected.end(), image.end() - 4, image.end());
        EXPECT_TRUE(saved == expected) << row.name;
    }
}

TEST(GeneClipboardText, capture_skips_positions_outside_the_genome_and_keeps_repeats)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    genome.AddGene(MakeGene(1, 0, 1));
    genome.AddGene(MakeGene(1, 0, 2));
    ClipboardGeneData data;
    // Position 2 is one past the end and is dropped, while position 1 is captured twice. Both
    // copies keep the unique ID of the one gene they came from.
    data.CaptureSelection({1, 2, 1}, &genome, false);
    ASSERT_EQ(data.genes.size(), 2u);
    EXPECT_EQ(data.genes[0]->GetUniqueID(), data.genes[1]->GetUniqueID());
    EXPECT_EQ(data.genes[0]->GetUniqueID(), genome.GetGene(1)->GetUniqueID());

    // An empty selection clears what the first capture left behind, and the cut flag stays false
    // although true was passed.
    data.CaptureSelection({}, &genome, true);
    EXPECT_TRUE(data.genes.empty());
    EXPECT_FALSE(data.sourceGenome);
    EXPECT_FALSE(data.isCut);
}

TEST(GeneClipboardText, without_a_source_genome_writes_no_version_links_or_source_section)
{
    ClipboardGeneData data;
    // Added by hand and not captured, because a capture would bring a source genome along.
    data.genes.push_back(MakeGene(1, 0, 4));
    const std::string text = FormatGeneClipboardText(data);
    EXPECT_EQ(text.find("DNA_VERSION:"), std::string::npos);
    EXPECT_EQ(text.find("SOURCE_"), std::string::npos);
    ClipboardGeneData parsed;
    ASSERT_TRUE(ParseGeneClipboardText(text, parsed));
    EXPECT_FALSE(parsed.sourceGenome);
    EXPECT_EQ(parsed.genes[0]->GetId(), 4);
}

TEST(GeneClipboardText, source_annotations_count_only_records_with_text)
{
    Genome genome;
    genome.AddGene(MakeGene(1, 0, 1));
    // Ids 0 to 2 get a caption, while 3 and 4 get records with neither caption nor annotation.
    for (int id = 0; id < 5; ++id)
        genome.GetAnnotations().SetNote(1, 0, id, id < 3 ? "caption" : "", "");
    ClipboardGeneData data;
    data.CaptureSelection({0}, &genome, false);
    // The capture already leaves the empty records behind; put them back to see the writer skip them.
    for (int id = 3; id < 5; ++id)
        data.sourceGenome->GetAnnotations().SetNote(1, 0, id, "", "");
    const std::string text = FormatGeneClipboardText(data);
    EXPECT_NE(text.find("SOURCE_ANNOTATIONS:3\n"), std::string::npos);
    std::size_t entries = 0;
    // The colon in the search text keeps the section header SOURCE_ANNOTATIONS: from being counted
    // as an entry.
    for (std::size_t at = text.find("SOURCE_ANN:"); at != std::string::npos;
         at = text.find("SOURCE_ANN:", at + 1))
        ++entries;
    EXPECT_EQ(entries, 3u);
}

TEST(GeneClipboardText, texts_without_the_magic_line_are_refused_without_a_message)
{
    // In turn: nothing at all, the magic without its line feed, a carriage return before it, the
    // wrong case, and the magic on the second line.
    for (const std::string& text :
         {std::string(), std::string("VQCLIP:1.1"), std::string("VQCLIP:1.1\r\nGENES:1\n"),
          std::string("vqclip:1.1\n"), std::string("Some text\nVQCLIP:1.1\n")})
    {
        ClipboardGeneData out;
        // The leftover gene and the stale message show that a refused parse clears both outputs.
        // An empty message means the text is simply not gene text, whereas damaged gene text gives
        // a reason.
        out.genes.push_back(MakeGene(1, 0, 0));
        std::string problem = "stale";
        EXPECT_FALSE(ParseGeneClipboardText(text, out, &problem)) << text;
        EXPECT_TRUE(out.genes.empty());
        EXPECT_TRUE(problem.empty());
    }
    ClipboardGeneData out;
    EXPECT_FALSE(ParseGeneClipboardText(Magic, out));
}

TEST(GeneClipboardText, crlf_line_ends_leave_no_gene)
{
    const std::unique_ptr<Gene> gene = MakeGene(1, 0, 0);
    // The magic line keeps its plain line feed, so the text gets past the first check and it is
    // the block that fails.
    std::string text = Magic;
    for (const char c : Block(0, *gene))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ClipboardGeneData out;
    EXPECT_FALSE(ParseGeneClipboardText(text, out));
}

TEST(GeneClipboardText, cut_flag_is_set_only_by_the_exact_value_one)
{
    const std::unique_ptr<Gene> gene = MakeGene(1, 0, 0);
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"1 ", false}, {"true", false}};
    for (const auto& [value, cut] : cases)
    {
        ClipboardGeneData out;
        ASSERT_TRUE(ParseGeneClipboardText(Magic + "CUT:" + value + "\n" + Block(0, *gene), out));
        EXPECT_EQ(out.isCut, cut) << value;
    }
}

TEST(GeneClipboardText, blocks_are_ordered_by_index_and_later_blocks_replace_earlier_ones)
{
    const std::unique_ptr<Gene> a = MakeGene(1, 0, 10);
    const std::unique_ptr<Gene> b = MakeGene(1, 0, 12);
    const std::unique_ptr<Gene> c = MakeGene(1, 0, 15);
    const std::unique_ptr<Gene> d = MakeGene(1, 0, 99);
    const std::string caption = "CAPTION:" + EncodeBase64("first") + "\n";
    // The blocks come as 0, 5, 2 and 0 again. The genes end up at positions 0, 1 and 2, so the
    // note of block 2 is found under 1 and not 2. The second block 0 replaces the gene with id 10
    // but brings no caption, so the earlier caption stays.
    const std::string text = Magic + Block(0, *a, caption) + Block(5, *c) +
                             Block(2, *b, "ANNOTATION:" + EncodeBase64("note") + "\n") + Block(0, *d);
    ClipboardGeneData out;
    ASSERT_TRUE(ParseGeneClipboardText(text, out));
    ASSERT_EQ(out.genes.size(), 3u);
    EXPECT_EQ(out.genes[0]->GetId(), 99);
    EXPECT_EQ(out.genes[1]->GetId(), 12);
    EXPECT_EQ(out.genes[2]->GetId(), 15);
    EXPECT_EQ(out.captions.at(0), "first");
    EXPECT_EQ(out.annotations.at(1), "note");
    EXPECT_EQ(out.captions.size(), 1u);
}

TEST(GeneClipboardText, a_block_without_its_end_swallows_the_next)
{
    const std::unique_ptr<Gene> a = MakeGene(1, 0, 1);
    const std::unique_ptr<Gene> b = MakeGene(2, 1, 2);
    std::string first = Block(0, *a);
    // Drops everything from the end line on, so the next block's lines are read as part of this
    // one and overwrite its type, subtype and data. One END_GENE then closes a single gene, the
    // second.
    first.erase(first.find("END_GENE"));
    ClipboardGeneData out;
    ASSERT_TRUE(ParseGeneClipboardText(Magic + first + Block(1, *b), out));
    ASSERT_EQ(out.genes.size(), 1u);
    EXPECT_EQ(out.genes[0]->GetType(), 2);
    EXPECT_EQ(out.genes[0]->GetId(), 2);
}

TEST(GeneClipboardText, bad_gene_blocks_are_dropped_alone)
{
    const std::unique_ptr<Gene> good = MakeGene(1, 0, 7);
    const std::unique_ptr<Gene> lobe = MakeGene(0, 0, 3);
    const std::string image = Image(*good);
    const std::string blocks[] = {
        "GENE:0\nTYPE:1\nSUBTYPE:0\nEND_GENE\n",                       // no data
        "GENE:0\nTYPE:1\nSUBTYPE:0\nDATA:" + image + "\r\nEND_GENE\n", // data is not Base64
        "GENE:0\nTYPE:9\nSUBTYPE:9\nDATA:" + image + "\nEND_GENE\n",   // no class for the pair
        "GENE:0\nTYPE:1\nSUBTYPE:0\nDATA:" + EncodeBase64("\x01\x00\x07") + "\nEND_GENE\n", // short image
        "GENE:0\nTYPE:0\nSUBTYPE:0\nDATA:" + image + "\nEND_GENE\n", // header of another type
    };
    for (const std::string& block : blocks)
    {
        ClipboardGeneData out;
        EXPECT_FALSE(ParseGeneClipboardText(Magic + block, out)) << block;
        // The same bad block in front of a good one must cost only itself. The gene with id 7 then
        // stands at position 0, although its block has index 1.
        ASSERT_TRUE(ParseGeneClipboardText(Magic + block + Block(1, *good), out)) << block;
        ASSERT_EQ(out.genes.size(), 1u);
        EXPECT_EQ(out.genes[0]->GetId(), 7);
    }
    // Without type lines a block is read as a brain lobe, and survives when its data is one.
    ClipboardGeneData out;
    // A missing type and subtype both count as 0, the pair of a brain lobe, so the image has to
    // carry a header of that pair too.
    EXPECT_TRUE(ParseGeneClipboardText(Magic + "GENE:0\nDATA:" + Image(*lobe) + "\nEND_GENE\n", out));
}

TEST(GeneClipboardText, rule_notes_keep_only_instruction_indexes_in_range)
{
    const std::unique_ptr<Gene> lobe = MakeGene(0, 0, 3);
    // The four numbers of SVRULE_ID are type, subtype, gene id and rule index. Instructions run
    // from 0 to 15, so 16 and -1 are dropped, as is 4, which has no text part. Only the note for
    // instruction 2 is left.
    const std::string notes = "SVRULE_NOTES:1\nSVRULE_ID:0:0:3:1\nSVRULE_INSTR:16:" + EncodeBase64("x") +
                              "\nSVRULE_INSTR:-1:" + EncodeBase64("y") +
                              "\nSVRULE_INSTR:2:" + EncodeBase64("z") + "\nSVRULE_INSTR:4\nEND_SVRULE_NOTE\n";
    ClipboardGeneData out;
    ASSERT_TRUE(ParseGeneClipboardText(Magic + Block(0, *lobe, notes), out));
    const ClipboardRuleNote& note = out.ruleNotes.at(0).at(0);
    EXPECT_EQ(note.ruleIndex, 1);
    EXPECT_EQ(note.geneId, 3);
    SVNoteStruct expected;
    expected.lineNotes[2] = "z";
    ExpectSameNotes(note.notes, expected);
}

TEST(GeneClipboardText, dna_version_and_source_section_edges)
{
    const std::unique_ptr<Gene> gene = MakeGene(1, 0, 0);
    // A source gene takes one line: its index, type, subtype and image, divided by colons.
    const std::string source = "SOURCE_GENOME_GENES:1\nSOURCE_GENE:0:1:0:" + Image(*gene) + "\n";
    struct Case
    {
        std::string text;
        bool hasSource;
        int version; // of the source genome, 0 for none
    };
    // A gene count of 0 gives no source genome, even with a full section after it. Version 0 and
    // the unknown version 7 both give a source genome without a version. Version 0 may even follow
    // a gene block, where a real version is refused.
    const Case cases[] = {
        {Magic + Block(0, *gene) + "SOURCE_GENOME_GENES:0\n" + source, false, 0},
        {Magic + "DNA_VERSION:0\n" + Block(0, *gene) + source, true, 0},
        {Magic + "DNA_VERSION:7\n" + Block(0, *gene) + source, true, 0},
        {Magic + Block(0, *gene) + "DNA_VERSION:0\n" + source, true, 0},
    };
    for (const Case& c : cases)
    {
        ClipboardGeneData out;
        ASSERT_TRUE(ParseGeneClipboardText(c.text, out)) << c.text;
        ASSERT_EQ(out.sourceGenome != nullptr, c.hasSource) << c.text;
        if (out.sourceGenome)
        {
            EXPECT_EQ(out.sourceGenome->GetGeneCount(), 1u);
            const GameVersion* version = out.sourceGenome->GetGameVersion();
            EXPECT_EQ(version ? version->GetVersionNumber() : 0, c.version) << c.text;
        }
    }
}

// Another program may leave out the annotations; the rule notes after them still count.
TEST(GeneClipboardText, source_rule_notes_are_read_without_an_annotations_section)
{
    const std::unique_ptr<Gene> gene = MakeGene(1, 0, 3);
    const std::string text = Magic + Block(0, *gene) +
                             "SOURCE_GENOME_GENES:1\nSOURCE_GENE:0:1:0:" + Image(*gene) +
                             "\nSOURCE_SVRULE_NOTES:1\nSOURCE_SVRULE_ID:1:0:3:1\n" +
                             "SOURCE_SVRULE_GENERAL:" + EncodeBase64("general") + "\n";
    ClipboardGeneData out;
    ASSERT_TRUE(ParseGeneClipboardText(text, out));
    ASSERT_TRUE(out.sourceGenome);
    EXPECT_EQ(out.sourceGenome->GetRuleNotes().GetNote(1, 0, 3, 1).generalNote, "general");
}

TEST(GeneClipboardText, malformed_numbers_and_impossible_sizes_are_refused_with_a_reason)
{
    const std::unique_ptr<Gene> gene = MakeGene(1, 0, 0);
    // The numbers are no number at all, too large or negative. Two texts give or change the
    // version after a gene. The last one is longer than the limit by the 11 characters of the
    // magic line, since the filler alone already reaches it.
    const std::string cases[] = {
        Magic + "GENES:lots\n" + Block(0, *gene),
        Magic + "GENE:4294967295\nTYPE:1\nDATA:" + Image(*gene) + "\nEND_GENE\n",
        Magic + "GENE:-1\nTYPE:1\nDATA:" + Image(*gene) + "\nEND_GENE\n",
        Magic + "GENE:0\nTYPE:99999999999\nEND_GENE\n",
        Magic + Block(0, *gene) + "SOURCE_GENOME_GENES:x\n",
        Magic + Block(0, *gene) + "DNA_VERSION:2\n" + Block(1, *gene),
        Magic + "DNA_VERSION:3\n" + Block(0, *gene) + "DNA_VERSION:2\n",
        Magic + std::string(GeneClipboardTextLimit, 'x'),
    };
    for (const std::string& text : cases)
    {
        ClipboardGeneData out;
        std::string problem;
        // Only the start of the text is printed, because the last case is as long as the limit
        // allows and more.
        EXPECT_FALSE(ParseGeneClipboardText(text, out, &problem)) << text.substr(0, 60);
        // These texts do carry the magic line, so unlike foreign text they must come with a
        // reason.
        EXPECT_FALSE(problem.empty()) << text.substr(0, 60);
        EXPECT_TRUE(out.genes.empty());
        EXPECT_FALSE(out.sourceGenome);
    }
}

// Read before the version line, a DNA3 lobe would come back with every field at its default.
TEST(GeneClipboardText, a_gene_block_is_never_read_without_the_version_the_text_gives)
{
    Genome dna3;
    dna3.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = "driv";
    lobe->width = 5;
    // The genome takes ownership in the next step, and this pointer stays usable for as long as it
    // keeps the gene. The image is made only after that, so it is written as a gene of a DNA3
    // genome.
    BrainLobeGene* written = lobe.get();
    dna3.AddGene(std::move(lobe));
    ClipboardGeneData out;
    std::string problem;
    EXPECT_FALSE(ParseGeneClipboardText(Magic + Block(0, *written) + "DNA_VERSION:3\n", out, &problem));
    EXPECT_EQ(problem, "The gene clipboard text gives its DNA version after its first gene.");
    EXPECT_TRUE(out.genes.empty());

    // The same block is accepted once the version line stands before it, which shows that only the
    // order was refused.
    ASSERT_TRUE(ParseGeneClipboardText(Magic + "DNA_VERSION:3\n" + Block(0, *written), out, &problem));
    ASSERT_EQ(out.genes.size(), 1u);
    const auto* read = dynamic_cast<const BrainLobeGene*>(out.genes[0].get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lobeId, "driv");
    EXPECT_EQ(read->width, 5);
}

// Kept as its declared class, such a gene would be dropped by the next copy.
TEST(GeneClipboardText, a_source_gene_whose_image_holds_another_gene_type_is_left_out)
{
    const std::unique_ptr<Gene> receptor = MakeGene(1, 0, 7);
    const std::unique_ptr<Gene> reaction = MakeGene(1, 2, 8);
    ASSERT_TRUE(receptor && reaction);
    // Source gene 0 is declared as 1:2 but its image has a header of 1:0, so it is dropped. Source
    // gene 1 matches its declaration and moves up to position 0.
    const std::string text = Magic + Block(0, *reaction) +
                             "SOURCE_GENOME_GENES:2\nSOURCE_GENE:0:1:2:" + Image(*receptor) +
                             "\nSOURCE_GENE:1:1:2:" + Image(*reaction) + "\n";
    ClipboardGeneData out;
    ASSERT_TRUE(ParseGeneClipboardText(text, out));
    ASSERT_TRUE(out.sourceGenome);
    ASSERT_EQ(out.sourceGenome->GetGeneCount(), 1u);
    EXPECT_EQ(out.sourceGenome->GetGene(0)->GetSubtype(), 2);
    EXPECT_EQ(out.sourceGenome->GetGene(0)->GetId(), 8);
}
