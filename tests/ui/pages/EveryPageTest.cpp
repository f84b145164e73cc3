/*
 * Opens one real genome in the main window, brings up every notebook page in turn, and saves a
 * screenshot of each once it has been painted. It then compares the lobes, tracts and organs
 * listed on two of the pages with the matching genes of the genome.
 */
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/treelist.h>

#include "support/PageTesting.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/OrganViewPanel.h"

namespace
{

// Letters and digits are kept in lower case and every other byte becomes a hyphen, so "Organ View"
// gives "every-page-organ-view.png". The cast to unsigned char is needed because isalnum is
// undefined for negative values, which bytes of UTF-8 text can have.
std::string FileNameFor(const wxString& title)
{
    std::string name = "every-page-";
    for (char c : title.utf8_string())
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    return name + ".png";
}

} // namespace

TEST_F(LiloWindowFixture, the_real_lilo_genome_shows_on_every_page)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Cover);
    window->SetSize(window->FromDIP(wxSize(1100, 760)));
    wxNotebook* notebook = window->GetNotebook();
    ASSERT_GE(notebook->GetPageCount(), 5u);
    // A page is laid out and can be drawn once it has been painted. The counts outlive this test,
    // since the window goes only when the toolkit is idle.
    const auto paints = std::make_shared<std::vector<int>>(notebook->GetPageCount(), 0);
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
        notebook->GetPage(index)->Bind(wxEVT_PAINT,
                                       [paints, index](wxPaintEvent& event)
                                       {
                                           ++(*paints)[index];
                                           event.Skip();
                                       });
    window->Show();
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
    {
        // A page that is not selected is not painted, so each is selected before its count is
        // awaited.
        notebook->SetSelection(index);
        const wxString title = notebook->GetPageText(index);
        EXPECT_TRUE(RunEventsUntil([&] { return (*paints)[index] > 0; })) << title;
        EXPECT_TRUE(notebook->GetPage(index)->IsShownOnScreen()) << title;
        const std::string file = SaveScreenshot(*window, FileNameFor(title));
        // Stops the test here, since asking for the size of a file that does not exist would
        // throw.
        ASSERT_FALSE(file.empty()) << title;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << title;
    }

    const Genome& genome = *window->GetGenome();
    auto* brain = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(brain, nullptr);
    // One root entry for each lobe gene, type 0 and subtype 0, and below one for each tract gene,
    // subtype 2.
    EXPECT_EQ(Children(brain->GetLobeList(), brain->GetLobeList()->GetRootItem()).size(),
              genome.GetGenesByTypeAndSubtype(0, 0).size());
    EXPECT_EQ(Children(brain->GetTractList(), brain->GetTractList()->GetRootItem()).size(),
              genome.GetGenesByTypeAndSubtype(0, 2).size());
    // Without this, an empty list would match a genome that has no such genes.
    EXPECT_FALSE(genome.GetGenesByTypeAndSubtype(0, 0).empty());

    auto* organs = dynamic_cast<OrganViewPanel*>(window->GetPage(PanelKind::OrganView));
    ASSERT_NE(organs, nullptr);
    wxTreeCtrl* tree = organs->GetTree();
    wxTreeItemIdValue cookie;
    std::size_t organItems = 0;
    // Entries at this level with another label are passed over; those starting with "Organ " must
    // match the genes of type 3 and subtype 0.
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        organItems += tree->GetItemText(item).StartsWith("Organ ") ? 1 : 0;
    EXPECT_EQ(organItems, genome.GetGenesByTypeAndSubtype(3, 0).size());
    EXPECT_GT(organItems, 0u);
    EXPECT_TRUE(organs->GetStatusLabel()->GetLabel().StartsWith("Total genes in organs: "));
}
