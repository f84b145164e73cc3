#pragma once

#include "ui/mainwindow/EditCommands.h"
#include "ui/mainwindow/GenomeFileCommands.h"
#include "ui/mainwindow/LibraryCommands.h"
#include "ui/mainwindow/MutationCommand.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "ui/mainwindow/ToolCommands.h"
#include "ui/mainwindow/ViewCommands.h"

// The menu commands of a genome window, each binding its own items on the window's frame as it
// is made.
struct WindowCommands
{
    WindowCommands(PageHost& host, CommandHost& window, GenomeSession& session)
        : genomeFile(host, window, session), edit(host, window), view(host, window), tools(host, window),
          library(host), preferences(host, window, session), mutation(host, session)
    {
    }

    GenomeFileCommands genomeFile;
    EditCommands edit;
    ViewCommands view;
    ToolCommands tools;
    LibraryCommands library;
    PreferencesCommands preferences;
    MutationCommand mutation;
};
