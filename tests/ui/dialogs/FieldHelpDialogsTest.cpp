#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedTestingHook.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

std::size_t LiveGeneDialogs()
{
    std::size_t count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<BaseGeneDialog*>(window) && IsLiveTopLevelWindow(window) ? 1 : 0;
    return count;
}

void Descendants(wxWindow* window, std::vector<wxWindow*>& found)
{
    for (wxWindow* child : window->GetChildren())
    {
        found.push_back(child);
        Descendants(child, found);
    }
}

// GTK gives the tool tip of a point to the first child of the parent that holds the point, so a
// static box that its framed controls are siblings of hides theirs.
std::vector<std::string> ControlsHiddenByStaticBoxes(wxWindow* dialog)
{
    std::vector<wxWindow*> windows;
    Descendants(dialog, windows);
    std::vector<std::string> hidden;
    for (wxWindow* box : windows)
    {
        if (!dynamic_cast<wxStaticBox*>(box))
            continue;
        for (wxWindow* sibling : box->GetParent()->GetChildren())
        {
            if (sibling != box && sibling->IsShown() && !sibling->GetToolTipText().empty() &&
                box->GetRect().Contains(sibling->GetRect()))
                hidden.push_back(sibling->GetLabel().utf8_string());
        }
    }
    return hidden;
}

class FieldHelpDialogsTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        window->GetGeneDialogs()->CloseAll();
        RunEventsUntil([] { return LiveGeneDialogs() == 0; });
    }
};

TEST_F(FieldHelpDialogsTest, every_key_a_dialog_asks_a_tool_tip_for_has_a_help_record)
{
    for (const char* fixture : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        const auto path = FindFixture(fixture);
        if (!path)
            GTEST_SKIP() << "fixture " << fixture << " not found";
        Open(path->string());
        Genome* genome = window->GetGenome();
        // C1 has no organs, so its help leaves out the link an attachment makes to one.
        const std::set<std::string> leftOut = genome->GetGameVersion()->GetVersionNumber() == 1
                                                  ? std::set<std::string>{"affects", "affects/body"}
                                                  : std::set<std::string>{};
        // Unresolved keys by class and generation, so that a missing record is named once.
        std::map<std::string, std::set<std::string>> missing;
        std::set<std::string> asked;
        const ScopedTestingHook observer(
            GeneValueTooltips::SetKeyObserverForTesting,
            [&](const Gene* gene, const std::string& key)
            {
                asked.insert(key);
                if (!gene)
                    missing["a control built without its gene"].insert(key);
                else if (!GeneFieldRegistry::Instance().FindFieldDocumentationForGene(gene, key) &&
                         !leftOut.contains(key))
                    missing[gene->GetClassName()].insert(key);
            });
        // One gene of each class: the keys follow the class and the generation.
        std::set<std::string> opened;
        std::size_t dialogs = 0;
        for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        {
            Gene* gene = genome->GetGene(position);
            if (!opened.insert(gene->GetClassName()).second)
                continue;
            // Classes whose editor is not built open none.
            wxWindow* dialog = OpenOrRaiseGeneDialog(window, gene, genome, position);
            if (dialog)
            {
                ++dialogs;
                EXPECT_EQ(ControlsHiddenByStaticBoxes(dialog), std::vector<std::string>{})
                    << gene->GetClassName();
            }
            window->GetGeneDialogs()->CloseAll();
            RunEventsUntil([] { return LiveGeneDialogs() == 0; });
        }
        EXPECT_GT(dialogs, 5u) << fixture;
        // The walk reached the header box and the brain lobe editor of the generation.
        const bool dna3 = genome->GetGameVersion()->GetVersionNumber() == 3;
        for (const char* key : {"header/caption", "switch_on", "sex_restriction/both", "is_female_only"})
            EXPECT_TRUE(asked.contains(key)) << fixture << " " << key;
        for (const char* key :
             {"lobe/number", "perceptible/exclusive", "celltype_flags/wta", "den1_migration/2"})
            EXPECT_EQ(asked.contains(key), !dna3) << fixture << " " << key;
        for (const char* key : {"lobe_id", "update_at_time", "expression_variant"})
            EXPECT_EQ(asked.contains(key), dna3) << fixture << " " << key;

        for (const auto& [className, keys] : missing)
            for (const std::string& key : keys)
                ADD_FAILURE() << fixture << ": " << className << " has no help for " << key;
    }
}

} // namespace
