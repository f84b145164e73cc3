#pragma once

#include <vector>

#include <wx/notebook.h>
#include <wx/treelist.h>

#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/pages/BasePanel.h"
#include "view/pages/PanelLayout.h"

// A window with the real lilo genome open, for the tests of its pages.
class LiloWindowFixture : public MainWindowFixture
{
protected:
    // Opens the genome and brings the page forward; false when the fixture is absent.
    bool OpenLiloAt(PanelKind kind)
    {
        const auto lilo = FindFixture("genomes/c3-lilo.gen");
        if (!lilo)
            return false;
        prompt.Answer(PromptAnswer::Ok); // a warning about the file, if it has any
        Open(lilo->string());
        wxNotebook* notebook = window->GetNotebook();
        for (std::size_t i = 0; i < notebook->GetPageCount(); ++i)
            if (notebook->GetPage(i) == window->GetPage(kind))
                notebook->SetSelection(i);
        // The pages behind the shown one refresh one per timer tick after a load.
        EXPECT_TRUE(RunEventsUntil([&] { return MainWindowTesting::QueuedPageCount(*window) == 0; }));
        return true;
    }

    // Until the page has rebuilt itself more often than `before`.
    static bool WaitForRebuild(const BasePanel& page, int before)
    {
        return RunEventsUntil([&] { return page.GetRefreshCount() > before; });
    }

    static std::vector<wxTreeListItem> Children(wxTreeListCtrl* tree, wxTreeListItem parent)
    {
        std::vector<wxTreeListItem> items;
        for (wxTreeListItem item = tree->GetFirstChild(parent); item.IsOk();
             item = tree->GetNextSibling(item))
            items.push_back(item);
        return items;
    }
};

#define BRANNOCK_OPEN_LILO_AT(kind)                                                                          \
    if (!OpenLiloAt(kind))                                                                                   \
    GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found"
