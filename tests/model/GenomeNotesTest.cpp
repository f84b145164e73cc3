/*
 * Checks which caption file belongs to a genome and what loading it does to the genome's notes.
 * The default file depends on the game version and the genus gene, and two settings decide whether
 * it replaces the genome's own file or stands in for a missing one. The cases work on temporary
 * data folders, and stale notes seeded beforehand reveal whether a load replaced the stores.
 */
#include <gtest/gtest.h>

#include "io/GenomeNotesFiles.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "support/CaptionImages.h"
#include "support/DataFolders.h"
#include "support/TestGene.h"
#include "utils/Settings.h"

namespace
{

// Pair 2, 1 is the genus gene, and its body byte carries the genus that picks the default file.
std::unique_ptr<TestGene> GeneOfGenus(std::uint8_t genus)
{
    auto gene = std::make_unique<TestGene>(2, 1);
    gene->value = genus;
    return gene;
}

ByteVector ShortCaptionFile(const std::string& caption)
{
    CaptionImageBuilder image;
    image.Count(1).GeneNote(2, 1, 0, caption, "");
    return image.bytes;
}

} // namespace

TEST(GenomeNotes, the_species_default_caption_file)
{
    DataFolders folders;
    // Without a genus gene the norn file is used, and a genus without a name of its own, such as
    // 7, puts its number in the file name. With genera 1 and 3 the first gene decides. These
    // genomes have no game version and are expected to use the C3 folder.
    const struct
    {
        std::vector<int> genera;
        const char* name;
    } rows[] = {{{}, "default_norn.gno"},
                {{2}, "default_ettin.gno"},
                {{7}, "default_species7.gno"},
                {{1, 3}, "default_grendel.gno"},
                {{3}, "default_geat.gno"}};
    for (const auto& row : rows)
    {
        Genome genome;
        for (const int genus : row.genera)
            genome.AddGene(GeneOfGenus(static_cast<std::uint8_t>(genus)));
        EXPECT_EQ(FindDefaultNotesFile(genome), folders.User("C3", row.name).string()) << row.name;
    }
    Genome c1;
    c1.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    EXPECT_EQ(FindDefaultNotesFile(c1), folders.User("C1", "default_norn.gno").string());
}

TEST(GenomeNotes, copied_notes_are_independent)
{
    Genome source;
    source.GetAnnotations().SetNote(2, 1, 0, "mine", "");
    SVNoteStruct notes;
    notes.generalNote = "rule";
    source.GetRuleNotes().SetNote(0, 0, 1, 0, notes);
    Genome copy;
    copy.CopyAnnotationsFrom(source);
    // Copying a genome onto itself must not empty the stores before reading them, so the notes are
    // checked after this call.
    copy.CopyAnnotationsFrom(copy);
    EXPECT_EQ(copy.GetGeneCaption(2, 1, 0), "mine");
    EXPECT_EQ(copy.GetRuleNotes().GetNote(0, 0, 1, 0).generalNote, "rule");

    copy.GetAnnotations().SetNote(2, 1, 0, "theirs", "");
    copy.GetRuleNotes().Clear();
    EXPECT_EQ(source.GetGeneCaption(2, 1, 0), "mine");
    EXPECT_EQ(source.GetRuleNotes().GetCount(), 1);
    EXPECT_EQ(copy.GetGeneCaption(2, 1, 1), "");
}

TEST(GenomeNotes, notes_files_and_the_default_captions)
{
    DataFolders folders;
    TempFolder genomes;
    folders.Place("program", "C2", "default_norn.gno", ShortCaptionFile("default"));
    WriteFileBytes(genomes.File("own.gno"), ShortCaptionFile("own"));
    // A null setting means no settings object is active, and the defaults then allow the fallback.
    // With both settings at 0 a missing file makes the load fail and leaves the stale caption in
    // place. With default-only at 1 the default wins although own.gno exists.
    const struct
    {
        const char* defaultOnly;
        const char* fallback;
        const char* genomeFile;
        bool loaded;
        const char* caption;
    } rows[] = {
        {nullptr, nullptr, "own.gen", true, "own"}, {nullptr, nullptr, "missing.gen", true, "default"},
        {"0", "0", "missing.gen", false, "stale"},  {"0", "1", "missing.gen", true, "default"},
        {"1", "0", "own.gen", true, "default"},
    };
    for (const auto& row : rows)
    {
        InMemorySettings settings;
        if (row.defaultOnly)
            settings.Set("UI/UseDefaultCaptionFilesOnly", row.defaultOnly);
        if (row.fallback)
            settings.Set("UI/UseDefaultCaptionsAsFallback", row.fallback);
        ScopedActiveSettings active(row.defaultOnly ? &settings : nullptr);
        Genome genome;
        genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
        genome.GetAnnotations().SetNote(2, 1, 0, "stale", "");
        EXPECT_EQ(LoadGenomeNotesFile(genome, genomes.File(row.genomeFile)), row.loaded) << row.genomeFile;
        EXPECT_EQ(genome.GetGeneCaption(2, 1, 0), row.caption) << row.genomeFile;
    }
}

TEST(GenomeNotes, default_only_without_a_default_file_empties_the_stores)
{
    DataFolders folders;
    InMemorySettings settings;
    settings.Set("UI/UseDefaultCaptionFilesOnly", "1");
    ScopedActiveSettings active(&settings);
    Genome genome;
    genome.GetAnnotations().SetNote(2, 1, 0, "stale", "");
    genome.GetRuleNotes().SetNote(0, 0, 0, 0, SVNoteStruct{});
    // Taken after the notes are seeded, so the comparison below measures the load alone.
    const std::uint64_t changes = genome.GetChangeCounter();
    EXPECT_TRUE(LoadGenomeNotesFile(genome, "/nowhere/x.gen"));
    EXPECT_EQ(genome.GetAnnotations().GetCount(), 0);
    EXPECT_EQ(genome.GetRuleNotes().GetCount(), 0);
    EXPECT_EQ(genome.GetChangeCounter(), changes);
}
