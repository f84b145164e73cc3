/*
 * Starts the application on a given command line and takes it down again: the destructor destroys
 * the windows first and calls OnExit only after a successful OnInit.
 */
#include "support/StartedApp.h"

#include <wx/toplevel.h>

void FlushPendingWork()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

void DestroyTopLevelWindows()
{
    // Destroy only marks a top-level window for deletion; the flush below is what deletes it.
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    FlushPendingWork();
}

StartedApp::StartedApp(const std::vector<std::string>& parameters) : app(wxGetApp())
{
    arguments.push_back("brannock");
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    // Taken once the list is complete, since a growing vector could move the strings and leave
    // these pointers dangling.
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    app.argc = static_cast<int>(arguments.size());
    app.argv.Init(app.argc, pointers.data());
    started = app.OnInit();
}

StartedApp::~StartedApp()
{
    DestroyTopLevelWindows();
    if (started)
        app.OnExit();
}
