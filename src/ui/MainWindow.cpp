/*
 * Gives a main window its title, its test for showing a given file, and its removal from the
 * application's window list on closing. Closing takes the window off the list at once and leaves
 * its deletion to the toolkit, whose destructor call removes it again, so RemoveMainWindow must
 * accept a window that is no longer listed.
 */
#include "ui/MainWindow.h"

#include <wx/filename.h>

#include "app/CorvessaApp.h"
#include "utils/BuildSettings.h"

namespace
{

wxString NormalisedPath(const wxString& path)
{
    wxFileName name(path);
    // Makes differently written paths comparable: "/a/b/../x.gen" becomes "/a/x.gen". Symbolic
    // links are not among the things resolved.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetFullPath();
}

bool IsContainerWithSeveralGenomes(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    return extension == "agents" || extension == "egg";
}

} // namespace

MainWindow::MainWindow(const wxString& genomePath, int windowNumber, bool liveGenome)
    : wxFrame(nullptr, wxID_ANY, wxString()), filePath(genomePath), windowNumber(windowNumber),
      liveGenome(liveGenome)
{
    UpdateTitle();
    Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
}

MainWindow::~MainWindow()
{
    if (auto* app = dynamic_cast<CorvessaApp*>(wxTheApp))
        app->RemoveMainWindow(this);
}

bool MainWindow::IsShowingFile(const wxString& path, const wxString& genomeName) const
{
    if (filePath.empty() || NormalisedPath(filePath) != NormalisedPath(path))
        return false;
    // For other files the path alone decides and genomeName is ignored.
    return !IsContainerWithSeveralGenomes(filePath) || containerGenomeName == genomeName;
}

void MainWindow::UpdateTitle()
{
    wxString title = wxString::FromUTF8(ProductName.data(), ProductName.size());
    if (windowNumber > 0)
        title << " - [" << windowNumber << "]";
    if (!filePath.empty())
        title << " " << wxFileName(filePath).GetName();
    SetTitle(title);
}

void MainWindow::OnClose(wxCloseEvent& /*event*/)
{
    // The toolkit deletes the window only at the next idle time; until then nothing may find it
    // as an open window.
    if (auto* app = dynamic_cast<CorvessaApp*>(wxTheApp))
        app->RemoveMainWindow(this);
    Destroy();
}
