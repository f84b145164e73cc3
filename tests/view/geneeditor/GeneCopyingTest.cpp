/*
 * Checks the two ways of copying genes out of a genome: CopyGenes fills the process-wide gene
 * clipboard, while CopyGenesAsText writes readable text to the system clipboard, here replaced by
 * one in memory. The fixture supplies a window with six genes whose ids equal their positions, so
 * an id in a result shows which position was copied.
 */
#include "view/geneeditor/GeneCopying.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "io/GeneClipboard.h"
#include "support/MemoryTextClipboard.h"
#include "support/RecordingWindow.h"
#include "undo/CommandHistory.h"
#include "utils/TextEncoding.h"

namespace
{

class GeneCopyingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (std::uint8_t id = 0; id < 6; ++id)
            window.AddGenes({{1, 0, id}});
    }
    // Must stay above the reference below, because members are initialised in declaration order
    // and the reference binds to a part of this object.
    ScopedMemoryClipboard system;
    MemoryTextClipboard& clipboard = system.clipboard;
    RecordingWindow window;
};

} // namespace

TEST_F(GeneCopyingTest, copy_changes_neither_the_genome_nor_the_history)
{
    CommandHistory history(HistoryOwnerOf(&window));
    CopyGenes(window.genome.get(), {3, 1});
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 2u);
    // Genes are kept in the order the positions were passed, 3 before 1, not in genome order.
    EXPECT_EQ(GetProcessGeneClipboard().genes[0]->GetId(), 3);
    EXPECT_FALSE(GetProcessGeneClipboard().isCut);
    EXPECT_EQ(window.Order(), "0,1,2,3,4,5");
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(GeneCopyingTest, genes_as_text_are_their_details_between_separators)
{
    const std::string separator = "\n" + std::string(60, '-') + "\n\n";
    const std::string one = FormatGenesAsText(*window.genome, {1});
    EXPECT_TRUE(one.starts_with("#1: TestGene - ")) << one;
    EXPECT_NE(one.find(" [ID: 1]\n\n----- Gene Header -----\n"), std::string::npos);
    EXPECT_EQ(one.find(separator), std::string::npos);

    CopyGenesAsText(window.genome.get(), {1, 2, 3});
    ASSERT_TRUE(clipboard.text);
    std::size_t separators = 0;
    for (std::size_t at = clipboard.text->find(separator); at != std::string::npos;
         at = clipboard.text->find(separator, at + 1))
        ++separators;
    // Separators stand between genes and not after the last, so three genes give two.
    EXPECT_EQ(separators, 2u);
    EXPECT_FALSE(clipboard.text->ends_with(separator));
    // Copying as text must leave the gene clipboard empty, so nothing from an earlier copy may
    // remain in it either.
    EXPECT_TRUE(GetProcessGeneClipboard().genes.empty());
}

TEST_F(GeneCopyingTest, genes_as_text_show_dna_bytes_that_are_no_utf8_as_escapes)
{
    RecordingWindow host;
    // E9 opens a three-byte UTF-8 sequence, but the plain letter i follows, so the name is
    // invalid. C3 A9 in the next lobe is a complete character and has to survive unescaped.
    AddLobe(*host.genome, "d\xE9iv", 1);
    AddLobe(*host.genome, "Caf\xC3\xA9", 2);
    CopyGenesAsText(host.genome.get(), {0, 1});
    ASSERT_TRUE(clipboard.text);
    EXPECT_TRUE(IsValidUtf8(*clipboard.text));
    EXPECT_NE(clipboard.text->find("d\\xE9iv"), std::string::npos) << *clipboard.text;
    EXPECT_NE(clipboard.text->find("Caf\xC3\xA9"), std::string::npos) << *clipboard.text;
    // Line breaks must not be escaped along with the bad byte.
    EXPECT_NE(clipboard.text->find("\n----- Gene Header -----\n"), std::string::npos);
}
