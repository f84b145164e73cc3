// The process-wide gene clipboard and its mirror on the system clipboard.
#include "io/GeneClipboard.h"

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "support/MemoryTextClipboard.h"

namespace
{

// Runs each test against a system clipboard held in memory and a C3 genome of three genes whose
// ids equal their positions, so an id tells which gene was copied.
class GeneClipboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
        for (int id = 0; id < 3; ++id)
        {
            auto gene = CreateGene(1, 0);
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
    }
    // Gene text of another running copy: one gene with id 200.
    static std::string OtherCopysText()
    {
        // Built without touching either clipboard, so a test can put the text in place as if it
        // came from elsewhere.
        Genome other;
        auto gene = CreateGene(1, 0);
        gene->SetId(200);
        other.AddGene(std::move(gene));
        ClipboardGeneData data;
        data.CaptureSelection({0}, &other, false);
        return FormatGeneClipboardText(data);
    }

    ScopedMemoryClipboard system;
    // Refers into the member above, which must therefore be declared first.
    MemoryTextClipboard& clipboard = system.clipboard;
    Genome genome;
};

} // namespace

TEST_F(GeneClipboardTest, copy_mirrors_the_genes_onto_the_system_clipboard)
{
    // Position 3 is past the end and is skipped. The other two keep the order given, so the first
    // gene pasted is the one with id 2.
    CopyGenesToClipboard({2, 0, 3}, &genome, false);
    ASSERT_EQ(GetProcessGeneClipboard().genes.size(), 2u);
    ASSERT_TRUE(clipboard.text);
    EXPECT_EQ(*clipboard.text, FormatGeneClipboardText(GetProcessGeneClipboard()));
    ClipboardGeneData& pasted = GetClipboardGenes();
    // Even the process's own genes come back parsed from the system text, as a separate object.
    EXPECT_NE(&pasted, &GetProcessGeneClipboard());
    ASSERT_EQ(pasted.genes.size(), 2u);
    EXPECT_EQ(pasted.genes[0]->GetId(), 2);
    EXPECT_EQ(genome.GetGeneCount(), 3u);
}

TEST_F(GeneClipboardTest, an_empty_copy_empties_the_process_clipboard_only)
{
    CopyGenesToClipboard({0}, &genome, false);
    clipboard.text = "unrelated";
    // An empty selection and a null genome both count as an empty copy, and neither writes to the
    // system clipboard.
    CopyGenesToClipboard({}, &genome, false);
    EXPECT_TRUE(GetProcessGeneClipboard().genes.empty());
    CopyGenesToClipboard({0}, nullptr, false);
    EXPECT_EQ(clipboard.text, "unrelated");
    EXPECT_FALSE(HasClipboardGenes());
}

TEST_F(GeneClipboardTest, unrelated_clipboard_text_leaves_the_process_clipboard_in_charge)
{
    CopyGenesToClipboard({1}, &genome, false);
    // The second text has the right first line but no gene, so it must not displace the process
    // clipboard either.
    for (const std::string& text : {std::string("some words"), std::string("VQCLIP:1.1\nGENES:0\n")})
    {
        clipboard.text = text;
        EXPECT_TRUE(HasClipboardGenes());
        ClipboardGeneData& pasted = GetClipboardGenes();
        EXPECT_EQ(&pasted, &GetProcessGeneClipboard());
        ASSERT_EQ(pasted.genes.size(), 1u);
    }
}

TEST_F(GeneClipboardTest, another_running_copys_genes_win)
{
    // Copied here as a cut, so the false flag checked below can only have come from the other
    // text.
    CopyGenesToClipboard({1}, &genome, true);
    clipboard.text = OtherCopysText();
    ClipboardGeneData& pasted = GetClipboardGenes();
    ASSERT_EQ(pasted.genes.size(), 1u);
    EXPECT_EQ(pasted.genes[0]->GetId(), 200);
    EXPECT_FALSE(pasted.isCut);
    ASSERT_TRUE(pasted.sourceGenome);
}

TEST_F(GeneClipboardTest, a_pasted_cut_is_cleared_from_both_clipboards)
{
    CopyGenesToClipboard({0}, &genome, true);
    ASSERT_TRUE(GetClipboardGenes().isCut);
    ClearGeneClipboard();
    EXPECT_TRUE(GetProcessGeneClipboard().genes.empty());
    EXPECT_FALSE(clipboard.text);
    EXPECT_FALSE(HasClipboardGenes());
    EXPECT_TRUE(GetClipboardGenes().genes.empty());

    // Text of another program is left alone.
    clipboard.text = "words";
    ClearGeneClipboard();
    EXPECT_EQ(clipboard.text, "words");
}

TEST_F(GeneClipboardTest, a_running_drag_keeps_the_system_clipboard_out)
{
    CopyGenesToClipboard({1}, &genome, false);
    clipboard.text = OtherCopysText();
    // While a drag is counted, pasting, asking and clearing all keep to the process clipboard,
    // although the system text holds a valid gene.
    GeneDragCount = 1;
    EXPECT_EQ(&GetClipboardGenes(), &GetProcessGeneClipboard());
    ClearGeneClipboard();
    EXPECT_TRUE(GetProcessGeneClipboard().genes.empty());
    EXPECT_EQ(clipboard.text, OtherCopysText());
    EXPECT_FALSE(HasClipboardGenes());
}

TEST_F(GeneClipboardTest, a_clipboard_that_does_not_open_leaves_the_genes_in_this_process)
{
    // The copy cannot write its text, so the later calls must be served from the process
    // clipboard.
    clipboard.opens = false;
    CopyGenesToClipboard({0, 1}, &genome, false);
    EXPECT_FALSE(clipboard.text);
    EXPECT_TRUE(HasClipboardGenes());
    EXPECT_EQ(GetClipboardGenes().genes.size(), 2u);
}
