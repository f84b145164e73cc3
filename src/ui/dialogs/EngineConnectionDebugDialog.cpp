/*
 * Runs the connection checks on a worker thread and shows their outcome in a list that can be
 * copied as a text report. The constructor builds the controls and starts the first run. RunTests
 * hands the worker its own copies of what it needs, and the worker posts the results back through
 * the application's event queue, where ShowTests stores them and fills the rows. The shared Run
 * object links the two sides: the destructor clears its pointer, so a late result finds no dialog
 * to touch.
 */
#include "ui/dialogs/EngineConnectionDebugDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/WxTextClipboard.h"
#include "ui/controls/DarkModeListCtrl.h"

using CreatureConnection::DiagnosticTest;

// What the checking thread shares with the dialog: the dialog pointer is read and cleared on the
// GUI thread only, so results that arrive after the dialog has gone are dropped.
struct EngineConnectionDebugDialog::Run
{
    EngineConnectionDebugDialog* dialog = nullptr;
};

EngineConnectionDebugDialog::EngineConnectionDebugDialog(
    wxWindow* parent, std::shared_ptr<CreatureConnection::DiagnosticsSystem> system,
    SystemTextClipboard* clipboard)
    : wxDialog(parent, wxID_ANY, "Engine Connection Diagnostics", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(720, 500), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      system(system ? std::move(system) : std::make_shared<CreatureConnection::LocalDiagnosticsSystem>()),
      clipboard(clipboard)
{
    // The parameter hides the member of the same name, hence this-> here. A clipboard passed in
    // stays the caller's and must outlive the dialog; otherwise ownClipboard keeps the fallback
    // alive.
    if (!this->clipboard)
    {
        ownClipboard = std::make_unique<WxTextClipboard>();
        this->clipboard = ownClipboard.get();
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* statusText = new wxStaticText(this, wxID_ANY, "Testing the connection to Creatures...",
                                        wxDefaultPosition, wxDefaultSize, 0, "staticText");
    sizer->Add(statusText, 0, wxALL, FromDIP(10));
    list =
        new DarkModeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    list->SetName("listCtrl");
    list->AppendColumn("Test", wxLIST_FORMAT_LEFT, FromDIP(260));
    list->AppendColumn("Status", wxLIST_FORMAT_CENTRE, FromDIP(70));
    list->AppendColumn("Details", wxLIST_FORMAT_LEFT, FromDIP(360));
    sizer->Add(list, 1, wxEXPAND | wxALL, FromDIP(10));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    copyButton = new wxButton(this, IdCopyResults, "Copy Results", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
    buttons->Add(copyButton, 0, wxRIGHT, FromDIP(5));
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(this, wxID_CLOSE, "Close", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button"));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(10));
    SetSizer(sizer);
    SetEscapeId(wxID_CLOSE);

    Bind(wxEVT_BUTTON, &EngineConnectionDebugDialog::OnCopyResults, this, IdCopyResults);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            if (IsModal())
                EndModal(wxID_CLOSE);
            else
                Close();
        },
        wxID_CLOSE);
    // Must come after the list and the button exist, because RunTests disables copyButton at once.
    RunTests();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

EngineConnectionDebugDialog::~EngineConnectionDebugDialog()
{
    // Cleared before the join, as the worker may still post a result while the destructor waits.
    // That queued call holds its own reference to the Run and then sees a null dialog.
    if (run)
        run->dialog = nullptr;
    // A joinable std::thread ends the program when destroyed, so closing during a run blocks here
    // until the checks return.
    if (worker.joinable())
        worker.join();
}

CreatureConnection::DiagnosticsPlatform EngineConnectionDebugDialog::ThisPlatform()
{
    return {wxGetOsDescription().utf8_string(), wxIsPlatform64Bit() ? "64 bit" : "32 bit",
            wxString(wxVERSION_NUM_DOT_STRING).utf8_string()};
}

void EngineConnectionDebugDialog::RunTests()
{
    // A finished thread stays joinable until joined, so testsShown is what tells a running check
    // from a completed one. A call made during a run is ignored; after one, the join is short
    // because the worker has already posted its results.
    if (worker.joinable())
    {
        if (!testsShown)
            return;
        worker.join();
    }
    testsShown = false;
    copyButton->Disable();
    run = std::make_shared<Run>();
    run->dialog = this;
    // The lambda captures copies and never the dialog itself, so the worker reads no member while
    // the GUI thread changes them. ThisPlatform is evaluated here, on the GUI thread.
    worker = std::thread(
        [run = run, system = system, platform = ThisPlatform()]
        {
            std::vector<DiagnosticTest> results =
                CreatureConnection::RunConnectionDiagnostics(*system, platform);
            // Controls may be touched only on the GUI thread, so the results travel there by
            // CallAfter.
            wxTheApp->CallAfter(
                [run, results = std::move(results)]() mutable
                {
                    if (run->dialog)
                        run->dialog->ShowTests(std::move(results));
                });
        });
}

void EngineConnectionDebugDialog::ShowTests(std::vector<DiagnosticTest> results)
{
    tests = std::move(results);
    testsShown = true;
    list->DeleteAllItems();
    for (std::size_t row = 0; row < tests.size(); ++row)
    {
        const DiagnosticTest& test = tests[row];
        const long item = list->InsertItem(static_cast<long>(row), wxString::FromUTF8(test.name));
        list->SetItem(item, 1, test.passed ? "PASS" : "FAIL");
        list->SetItemTextColour(item, test.passed ? wxColour(0, 128, 0) : wxColour(192, 0, 0));
        list->SetItem(item, 2, wxString::FromUTF8(test.details));
    }
    copyButton->Enable();
}

std::string EngineConnectionDebugDialog::GenerateReport() const
{
    return CreatureConnection::GenerateDiagnosticReport(tests, *system, ThisPlatform());
}

void EngineConnectionDebugDialog::OnCopyResults(wxCommandEvent&)
{
    // The report is built before the clipboard is opened, which keeps it open only for the one
    // write.
    const std::string report = GenerateReport();
    if (!clipboard->Open())
    {
        ShowMessageBox(this, "Error", "Failed to open clipboard", PromptIcon::Error);
        return;
    }
    clipboard->SetText(report);
    clipboard->Close();
    ShowMessageBox(this, "Success", "Diagnostic report copied to clipboard", PromptIcon::Information);
}
