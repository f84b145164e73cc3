#pragma once

#include <functional>
#include <utility>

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
    // The map and crossover slots are the window's own: null while that window is closed.
    WindowCommands(PageHost& host, GenomeSession& session, const wxNotebook& notebook, GenomePages& pages,
                   std::function<wxString()> genomeDialogStartFolder, ChromosomeMapDialog*& chromosomeMap,
                   CrossoverWindow*& crossoverWindow)
        : genomeFile(host, session), edit(host, notebook), view(host, pages, chromosomeMap),
          tools(host, std::move(genomeDialogStartFolder), crossoverWindow), library(host),
          preferences(host, session, pages), mutation(host, session)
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
