#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>

#include "io/GenomeWriter.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/geneeditor/GeneListColumns.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"

namespace
{
class GeneEditorPanelTest : public MainWindowFixture
{
protected:
    GeneEditorPanel* OpenLilo()
    {
        const auto path = FindFixture("genomes/c3-lilo.gen");
        if (!path)
            return nullptr;
        window->Show();
        window->SetSize(1100, 700);
        Open(path->string());
        window->ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(window->GetGeneEditorPage());
        if (page)
            page->RebuildGeneList(false);
        return page;
    }

    static std::vector<std::string> ColumnTexts(GeneEditorPanel& page, int column)
    {
        std::vector<std::string> texts;
        for (long row = 0; row < page.GetList()->GetItemCount(); ++row)
            texts.push_back(page.GetList()->GetItemText(row, column).utf8_string());
        return texts;
    }
};

TEST_F(GeneEditorPanelTest, lists_every_gene_and_filters_by_typed_text_after_the_timer)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    ASSERT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));

    page->FocusFilterBar();
    EXPECT_TRUE(page->IsFilterBarShown());
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    ASSERT_NE(text, nullptr);
    text->SetValue("lobe");
    // Nothing is applied until the typing pauses.
    EXPECT_EQ(page->GetFilterInForce(), "");
    ASSERT_TRUE(RunEventsUntil([&] { return page->GetFilterInForce() == "lobe"; }, 3000));

    const auto names = ColumnTexts(*page, GeneListColumn::Description);
    const auto types = ColumnTexts(*page, GeneListColumn::Type);
    ASSERT_FALSE(names.empty());
    EXPECT_LT(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));
    for (std::size_t row = 0; row < names.size(); ++row)
    {
        std::string both = names[row] + " " + types[row];
        std::transform(both.begin(), both.end(), both.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(both.find("lobe"), std::string::npos) << "row " << row << ": " << both;
    }

    page->ClearFilter();
    EXPECT_FALSE(page->IsFilterBarShown());
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));
}

TEST_F(GeneEditorPanelTest, header_clicks_sort_and_reverse_keeping_the_selected_gene)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    const Gene* chosen = genome->GetGene(5);
    page->SelectGeneAtIndex(5);

    page->SortByColumnClick(GeneListColumn::Type);
    const auto ascending = ColumnTexts(*page, GeneListColumn::Type);
    auto lowered = [](std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    for (std::size_t row = 1; row < ascending.size(); ++row)
        EXPECT_LE(lowered(ascending[row - 1]), lowered(ascending[row])) << "row " << row;
    ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
    EXPECT_EQ(genome->GetGene(page->GetSelectedGeneIndices().front()), chosen);

    page->SortByColumnClick(GeneListColumn::Type);
    auto descending = ColumnTexts(*page, GeneListColumn::Type);
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    EXPECT_EQ(genome->GetGene(page->GetSelectedGeneIndices().front()), chosen);
}

TEST_F(GeneEditorPanelTest, deleting_a_filtered_and_sorted_gene_undoes_to_the_same_bytes)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const ByteVector before = SerializeGenomeDNA(*genome);
    const std::size_t count = genome->GetGeneCount();

    page->SetFilterQuery("lobe");
    page->SortByColumnClick(GeneListColumn::Id);
    ASSERT_GT(page->GetRowCount(), 0);
    page->GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
    const Gene* doomed = genome->GetGene(page->GetSelectedGeneIndices().front());
    // A lobe's neighbours may refer to it: agree to the question when it comes.
    prompt.Answer(PromptAnswer::Yes);
    page->DeleteSelectedGenes();
    ASSERT_EQ(genome->GetGeneCount(), count - 1);
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        EXPECT_NE(genome->GetGene(position), doomed);
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(page->GetRows().GetRowCount()));

    window->GetCommandHistory()->Undo();
    EXPECT_EQ(genome->GetGeneCount(), count);
    EXPECT_EQ(SerializeGenomeDNA(*genome), before);
}
} // namespace
