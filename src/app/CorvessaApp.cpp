#include "app/CorvessaApp.h"

#include <cstdio>
#include <filesystem>

#include <wx/cmdline.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include "app/CrashHandler.h"
#include "app/Preferences.h"
#include "connection/ConnectionManager.h"
#include "io/GeneLibrary.h"
#include "io/NameFiles.h"
#include "model/VersionNameData.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/Appearance.h"
#include "ui/FrameExtents.h"
#include "ui/GenomeFileKinds.h"
#include "ui/KeybindingRegistry.h"
#include "ui/Prompt.h"
#include "ui/WxTextClipboard.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "utils/AsciiText.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"
#include "utils/DataLayoutMigration.h"
#include "utils/Log.h"

wxIMPLEMENT_APP_NO_MAIN(CorvessaApp);

namespace
{

// Hands the connection manager's notices to the GUI thread.
class ToolkitDispatcher final : public GuiDispatcher
{
public:
    void Post(std::function<void()> work) override
    {
        if (wxTheApp)
            wxTheApp->CallAfter(std::move(work));
    }
};

// The core's diagnostics stay on standard output, out of the user's way; a user warning goes to
// the toolkit's log, which shows it in a message box.
void WriteProgramLog(LogKind kind, const std::string& message)
{
    if (kind == LogKind::UserWarning)
        wxLogWarning("%s", wxString::FromUTF8(message));
    else
        WriteDiagnosticLine(message);
}

// Set when the start stopped to show the usage text, which is a successful run.
bool usageTextShown = false;

wxString Wx(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// The part of the file name after its last dot, in lower case; empty without a dot.
bool IsRegularFile(const wxString& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(Utf8(path), error);
}

// A genome the program opens: an existing file of one of the genome extensions.
bool IsOpenableGenomeFileOnDisk(const wxString& path)
{
    return IsRegularFile(path) && IsOpenableGenomeFile(path);
}

void DescribeCommandLine(wxCmdLineParser& parser)
{
    static const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_SWITCH, "h", "help", "Show this help message", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "genome file (.gen)", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "second genome file (.gen) for comparison",
         wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        wxCMD_LINE_DESC_END,
    };
    parser.SetDesc(entries);
    parser.SetSwitchChars("-");
}

} // namespace

bool FindUsageRequest(int argc, char** argv, std::string& usage)
{
    wxCmdLineParser parser(argc, argv);
    DescribeCommandLine(parser);
    // A command line it cannot parse is the toolkit's to report, once, when it starts.
    class SilentOutput : public wxMessageOutput
    {
    public:
        void Output(const wxString&) override {}
    } silent;
    wxMessageOutput* const previous = wxMessageOutput::Set(&silent);
    const bool asked = parser.Parse(false) == 0 && parser.Found("h");
    wxMessageOutput::Set(previous);
    if (!asked)
        return false;
    usage = Utf8(parser.GetUsageString());
    return true;
}

CorvessaApp::CorvessaApp()
{
    VersionNameDataStore::Instance().SetNameFileReader(ReadVersionNameFiles);
}

CorvessaApp::~CorvessaApp()
{
    SetWarningSink(nullptr);
}

void CorvessaApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    DescribeCommandLine(parser);
}

bool CorvessaApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    firstFile.clear();
    secondFile.clear();
    if (parser.Found("h"))
    {
        parser.Usage();
        usageTextShown = true;
        return false;
    }
    // A bad file stops the start silently.
    const std::size_t count = parser.GetParamCount();
    if (count >= 1)
    {
        if (!IsOpenableGenomeFileOnDisk(parser.GetParam(0)))
            return false;
        firstFile = parser.GetParam(0);
    }
    if (count < 2)
        return true;
    if (!IsRegularFile(parser.GetParam(1)) || LowerCaseExtension(Utf8(parser.GetParam(1))) != "gen")
        return false;
    secondFile = parser.GetParam(1);
    return true;
}

bool CorvessaApp::OnInit()
{
    InstallCrashHandler(std::string(ProductName), std::string(ProgramVersion), SupportAddress);
    if (!wxApp::OnInit())
        return false;
    // Every start numbers its windows from 1; the tests start the one application object many times.
    nextWindowNumber = 1;
    SetWarningSink(WriteProgramLog);

    modalDialogHook.Register();
    Bind(wxEVT_QUERY_END_SESSION, &CorvessaApp::OnEndSession, this);
    Bind(wxEVT_END_SESSION, &CorvessaApp::OnEndSession, this);
    wxInitAllImageHandlers();
    GeneFieldRegistry::Instance().Initialize();
    static WxTextClipboard systemClipboard;
    SetSystemTextClipboard(&systemClipboard);

    SetAppName(Wx(ProductName));
    SetAppDisplayName(Wx(ProductName));
    SetVendorName(Wx(VendorName));

    DataDirectoryManager& directories = DataDirectoryManager::Instance();
    SetCrashReportFolder(directories.GetCrashReportsFolder());

    preferences = std::make_unique<Preferences>();
    preferences->MigrateGeneLibraryRegistryKeys();
    preferences->Load();
    KeybindingRegistry::Instance().LoadFromPreferences(*preferences);
    ApplyAppearance(AppearanceForThemeSetting(preferences->theme));
    UseReadableColumnHeaders();
    IgnoreFramesOfHiddenWindows();

    MigrateDataFolderLayout(directories.GetUserDataFolder());
    directories.CleanupShippedFilesOnce();

    GeneLibrary::Instance().EnsureLibraryDirectory();
    GeneLibrary::Instance().Scan();

    if (!ConnectionManager::Instance())
        ConnectionManager::SetInstance(
            std::make_unique<ConnectionManager>(std::make_shared<ToolkitDispatcher>()));
    ConnectionManager::Instance()->StartDetection();

    if (!firstFile.empty() && !secondFile.empty())
    {
        auto* comparison = new ComparisonWindow(nullptr, firstFile, secondFile, false, false);
        comparison->ShowUnlessClosed();
    }
    else
    {
        MainWindow* window = OpenWindow(firstFile, false);
        window->Raise();
        window->SetFocus();
    }

    if (const std::string& notice = preferences->config->GetDamageNotice(); !notice.empty())
        CallAfter([this, notice] { ShowSettingsDamageNotice(notice); });
    CallAfter(&CorvessaApp::ShowCrashReportNotice);
    return true;
}

int CorvessaApp::OnExit()
{
    Unbind(wxEVT_QUERY_END_SESSION, &CorvessaApp::OnEndSession, this);
    Unbind(wxEVT_END_SESSION, &CorvessaApp::OnEndSession, this);
    modalDialogHook.Unregister();
    ConnectionManager::Shutdown();
    // The toolkit deletes the closed windows only after this, when the settings are gone: the
    // library window writes its place now.
    delete libraryWindow.get();
    if (preferences)
    {
        SavePreferences();
        preferences.reset();
    }
    mainWindows.clear();
    return wxApp::OnExit();
}

bool CorvessaApp::SavePreferences()
{
    if (!preferences)
        return false;
    std::string failure;
    if (preferences->Save(&failure))
        return true;
    PromptMessage message;
    message.parent = GetTopWindow();
    message.caption = Wx(ProductName);
    message.icon = PromptIcon::Error;
    message.buttons = PromptButtons::Ok;
    message.text = Wx(std::string(ProductName) + " could not save its settings:\n\n" + failure);
    GetPrompt().ShowMessage(message);
    return false;
}

void CorvessaApp::ShowSettingsDamageNotice(const std::string& notice)
{
    PromptMessage message;
    message.parent = GetTopWindow();
    message.caption = Wx(ProductName);
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButtons::Ok;
    message.text = Wx(notice);
    GetPrompt().ShowMessage(message);
}

void CorvessaApp::OnEndSession(wxCloseEvent& event)
{
    // A window that closes removes itself from the list, so walk a copy.
    const std::vector<MainWindow*> windows = mainWindows;
    for (MainWindow* window : windows)
    {
        if (!window)
            continue;
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, window->GetId());
        close.SetEventObject(window);
        close.SetLoggingOff(true);
        close.SetCanVeto(event.CanVeto());
        window->GetEventHandler()->ProcessEvent(close);
        if (close.GetVeto() && close.CanVeto() && event.CanVeto())
        {
            event.Veto();
            return;
        }
    }
    event.Skip();
}

MainWindow* CorvessaApp::OpenWindow(const wxString& path, bool liveGenome)
{
    if (!path.empty() && !IsMultiGenomeContainer(path))
    {
        for (MainWindow* window : mainWindows)
        {
            if (window && !window->IsBeingDeleted() && window->IsShowingFile(path, wxString()))
            {
                // A window that opened the creature's file plainly would save over it.
                if (liveGenome)
                    window->MarkLiveGenome();
                window->Raise();
                return window;
            }
        }
    }
    auto* window = new MainWindow(path, nextWindowNumber++, liveGenome);
    mainWindows.push_back(window);
    window->Show();
    return window;
}

void CorvessaApp::RemoveMainWindow(MainWindow* window)
{
    // The last main window ends the program, whatever tool frames are still open.
    if (std::erase(mainWindows, window) > 0 && mainWindows.empty())
        ExitMainLoop();
}

void CorvessaApp::ShowCrashReportNotice()
{
    const std::string report = FindNewestCrashReport();
    if (report.empty() || !preferences)
        return;
    const std::filesystem::path reportPath(report);
    const std::string name = reportPath.filename().string();
    if (name <= preferences->ReadLastShownCrashReport())
        return;
    // Stored first, so that the report is announced once even if the program ends meanwhile.
    preferences->WriteLastShownCrashReport(name);
    MakeCrashReportReadable(report);

    PromptMessage message;
    message.parent = GetTopWindow();
    message.caption = "Crash Report";
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButtons::YesNo;
    message.yesLabel = "Open Folder";
    message.noLabel = "Close";
    message.text = Wx(FormatCrashReportNotice(report, SupportAddress));
    if (GetPrompt().ShowMessage(message) == PromptAnswer::Yes)
        GetPrompt().OpenFolder(wxString::FromUTF8(reportPath.parent_path().string()));
}

int ApplicationMain(int argc, char** argv)
{
    wxDisableAsserts();
    // The usage needs no window, so it needs no display either: it is told before the toolkit
    // starts, which would fail without one.
    if (std::string usage; FindUsageRequest(argc, argv, usage))
    {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    wxLog::SetLogLevel(wxLOG_Info);
    const int result = wxEntry(argc, argv);
    return usageTextShown ? 0 : result;
}
