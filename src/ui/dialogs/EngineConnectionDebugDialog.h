#pragma once

#include <memory>
#include <thread>
#include <vector>

#include <wx/dialog.h>

#include "connection/ConnectionDiagnostics.h"

class DarkModeListCtrl;
class SystemTextClipboard;
class WxTextClipboard;
class wxButton;

// "Engine Connection Diagnostics": runs the checks of the ways the program reaches a game and
// lists each with its outcome; "Copy Results" puts the full report on the clipboard. The checks
// run on a thread of their own, since a game that does not answer keeps a check waiting for its
// time-out, and the rows appear when they are done.
class EngineConnectionDebugDialog final : public wxDialog
{
public:
    enum
    {
        IdCopyResults = 6001
    };

    // The machine and the clipboard are this process's own unless given (tests).
    explicit EngineConnectionDebugDialog(wxWindow* parent,
                                         std::shared_ptr<CreatureConnection::DiagnosticsSystem> system = {},
                                         SystemTextClipboard* clipboard = nullptr);
    ~EngineConnectionDebugDialog() override;

    // Runs the checks again; the rows of the last run stay until the new ones are in.
    void RunTests();
    bool IsRunningTests() const { return worker.joinable() && !testsShown; }
    DarkModeListCtrl* GetList() const { return list; }
    wxButton* GetCopyButton() const { return copyButton; }

    std::string GenerateReport() const;
    static CreatureConnection::DiagnosticsPlatform ThisPlatform();

private:
    struct Run;

    void ShowTests(std::vector<CreatureConnection::DiagnosticTest> results);
    void OnCopyResults(wxCommandEvent& event);

    std::shared_ptr<CreatureConnection::DiagnosticsSystem> system;
    std::unique_ptr<WxTextClipboard> ownClipboard;
    SystemTextClipboard* clipboard = nullptr;
    DarkModeListCtrl* list = nullptr;
    wxButton* copyButton = nullptr;
    std::vector<CreatureConnection::DiagnosticTest> tests;
    std::shared_ptr<Run> run;
    std::thread worker;
    bool testsShown = false;
};
