/*
 * Runs the processor check ahead of the wxWidgets program and either hands over to ApplicationMain
 * or reports the problem. On failure a bare wxApp is started just long enough to show one message
 * box; if no display is named or wxWidgets cannot start, the same text goes to standard error.
 * Both failure paths end in the same exit code.
 */
#include "app/ProcessorCheckEntry.h"

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "app/CorvessaApp.h"
#include "ui/Prompt.h"
#include "utils/BuildSettings.h"
#include "utils/ProcessorCheck.h"

namespace
{

constexpr int FailureExitCode = 1;

wxString Wx(std::string_view text)
{
    // A string_view need not end in a zero, so its length is passed along.
    return wxString::FromUTF8(text.data(), text.size());
}

// Names the download page only when the build has one.
wxString ProblemText(std::string_view downloadPage)
{
    wxString text = "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward).";
    if (!downloadPage.empty())
        text += "\nPlease download the compatibility version from " + Wx(downloadPage) + ".";
    return text;
}

bool DisplayNamed()
{
    // A variable that is set but empty counts as unset: DISPLAY="" alone gives false.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int ReportUnsuitableProcessor(int argc, char** argv)
{
    if (DisplayNamed())
    {
        // The plain wxApp has to be installed before wxEntryStart, which otherwise creates the
        // application object itself.
        wxApp::SetInstance(new wxApp());
        if (wxEntryStart(argc, argv))
        {
            AskAboutUnsuitableProcessor(GetPrompt(), DownloadPageUrl);
            wxEntryCleanup();
            return FailureExitCode;
        }
    }
    std::fprintf(stderr, "%s\n", ProblemText(DownloadPageUrl).utf8_str().data());
    return FailureExitCode;
}

} // namespace

int AskAboutUnsuitableProcessor(Prompt& prompt, std::string_view downloadPage)
{
    PromptMessage message;
    message.caption = Wx(ProductName);
    message.text = ProblemText(downloadPage);
    message.icon = PromptIcon::Error;
    message.buttons = PromptButtons::Ok;
    if (!downloadPage.empty())
    {
        message.text += "\n\nOpen the download page?";
        message.buttons = PromptButtons::YesNo;
    }
    // Without a page the box has only an OK button, so no empty address is opened.
    if (prompt.ShowMessage(message) == PromptAnswer::Yes)
        prompt.OpenWebPage(Wx(downloadPage));
    return FailureExitCode;
}

int ProcessorCheckEntry(int argc, char** argv)
{
    if (IsProcessorCheckForcedToFail(std::getenv("CREATURES_CPUCHECK_FORCE_FAIL")) ||
        !ThisProcessorIsSuitable())
        return ReportUnsuitableProcessor(argc, argv);
    return ApplicationMain(argc, argv);
}
