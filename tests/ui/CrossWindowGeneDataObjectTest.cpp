/*
 * Checks that the data object that carries genes between windows hands on the clipboard text byte
 * for byte and refuses one above the size limit.
 */
#include "ui/CrossWindowGeneDataObject.h"

#include <vector>

#include <gtest/gtest.h>

#include "io/GeneClipboardText.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"

TEST(CrossWindowGeneDataObject, carries_exactly_the_gene_clipboard_text)
{
    Genome genome;
    genome.AddGene(CreateGene(1, 0));
    ClipboardGeneData data;
    data.CaptureSelection({0}, &genome, false);
    const std::string text = FormatGeneClipboardText(data);

    CrossWindowGeneDataObject source;
    EXPECT_EQ(source.GetFormat().GetId(), "Brannock_Genes");
    source.SetPayload(text);
    ASSERT_EQ(source.GetDataSize(), text.size());
    // One byte longer than the text and filled with a marker: the last byte must survive, which
    // shows that GetDataHere writes no terminating null past the size it reported.
    std::vector<char> buffer(text.size() + 1, '\x7f');
    ASSERT_TRUE(source.GetDataHere(buffer.data()));
    EXPECT_EQ(std::string(buffer.data(), text.size()), text);
    EXPECT_EQ(buffer.back(), '\x7f');

    CrossWindowGeneDataObject target;
    ASSERT_TRUE(target.SetData(text.size(), text.data()));
    ClipboardGeneData dropped;
    EXPECT_TRUE(ParseGeneClipboardText(target.GetPayload(), dropped));

    const std::string tooLarge(GeneClipboardTextLimit + 1, 'x');
    // Refusing a text also drops the payload accepted before.
    EXPECT_FALSE(target.SetData(tooLarge.size(), tooLarge.data()));
    EXPECT_TRUE(target.GetPayload().empty());
}
