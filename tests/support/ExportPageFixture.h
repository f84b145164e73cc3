/*
 * Drives the export page of a real main window against the scripted game supplied by the base
 * class. ExportPanelTesting reaches the page's controls and state, while the fixture opens a
 * genome, connects, and sends button events. Connecting finishes in the event loop, so the helpers
 * run events until the expected state appears.
 */
#pragma once

#include <string>

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "connection/ConnectionManager.h"
#include "connection/ExportScripts.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/pages/ExportPanel.h"

// What the tests look at and set inside the export page.
struct ExportPanelTesting
{
    static wxString Status(const ExportPanel& page) { return page.connectionStatusText->GetLabel(); }
    static wxString Busy(const ExportPanel& page) { return page.busyText->GetLabel(); }
    static bool ReconnectEnabled(const ExportPanel& page) { return page.reconnectButton->IsEnabled(); }
    static wxControl* EggGraphics(const ExportPanel& page) { return page.eggGraphicChoice; }
    static wxListView* AutoScripts(const ExportPanel& page) { return page.autoScriptList; }
    static bool Connected(const ExportPanel& page) { return page.connected; }
    static wxTextCtrl* OneShotField(const ExportPanel& page) { return page.oneShotField; }
    static void SetOneShotScript(const ExportPanel& page, const wxString& script)
    {
        // SetValue sends a text event, as typing does, so handlers bound to the field run too.
        page.oneShotField->SetValue(script);
    }
    static wxCheckBox* LayAsNornEggBox(const ExportPanel& page) { return page.layAsNornEggBox; }
    static wxCheckBox* VirginBirthBox(const ExportPanel& page) { return page.virginBirthBox; }
    static wxTextCtrl* ParentMonikerField(const ExportPanel& page) { return page.parentMonikerField; }
    static wxTextCtrl* NameField(const ExportPanel& page) { return page.nameField; }
    static wxCheckBox* AddHeadstoneBox(const ExportPanel& page) { return page.addHeadstoneBox; }
    static void Choose(const ExportPanel& page, int sex, int variant)
    {
        ChoiceControlUtils::SetSelection(page.sexChoice, sex);
        ChoiceControlUtils::SetSelection(page.variantChoice, variant);
    }
};

// The export page of a window, over the game connection the base installs.
template <class GameInstalled> class ExportPageFixture : public GameInstalled, public MainWindowFixture
{
protected:
    ExportPageFixture()
    {
        // Every game type gets the test's own folder, both as the first folder and as the only
        // entry of the list. The function captures this fixture, so it must not outlive it.
        CreatureConnection::SetGenomePlacementFoldersForTesting(
            [this](int) {
                return CreatureConnection::GenomePlacementFolders{genetics.Path().string(),
                                                                  {genetics.Path().string()}};
            });
    }
    // Clears the function while genetics still exists; members are destroyed only after this body.
    ~ExportPageFixture() override { CreatureConnection::SetGenomePlacementFoldersForTesting({}); }

    ExportPanel& Page() const { return *dynamic_cast<ExportPanel*>(window->GetPage(PanelKind::Export)); }

    // The scripted game, renamed, is connected anew: a game gives its name as it is connected.
    void ConnectAs(const std::string& name)
    {
        this->game->Rename(name);
        ConnectionManager& manager = *ConnectionManager::Instance();
        // An attempt already under way is left to finish before the new one is asked for.
        ASSERT_TRUE(RunEventsUntil([&] { return !manager.IsConnecting(3); }));
        manager.Reconnect(3);
        // Being connected is not enough, as that may still be the old connection; the reported
        // name shows that the new one is in place. A failed ASSERT leaves only this helper, not
        // the calling test.
        ASSERT_TRUE(
            RunEventsUntil([&] { return manager.IsConnected(3) && manager.GetReportedGameName(3) == name; }));
    }

    void OpenAndConnect(const std::string& path)
    {
        Open(path);
        Page().ForceRefresh();
        ConnectionManager::Instance()->ConnectIfIdle(Page().GetGameType());
        // Waits for the page's own flag, not the manager's, because the tests look at the page
        // next.
        ASSERT_TRUE(RunEventsUntil([this] { return ExportPanelTesting::Connected(Page()); }));
    }

    // Handles the event before returning. It does not ask whether the button is enabled, so a test
    // that cares must check that itself.
    void Press(int id)
    {
        wxWindow* button = Page().FindWindow(id);
        ASSERT_TRUE(button);
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(press);
    }

    TempFolder genetics;
};
