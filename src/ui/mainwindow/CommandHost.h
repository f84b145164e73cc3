#pragma once

#include <memory>

#include <wx/string.h>

class ChromosomeMapDialog;
class CrossoverWindow;
class Genome;
class wxWindow;

// What the menu command classes ask of their genome window beyond its page host: the window
// state they share with it and the steps only the window can take. The main window implements
// each in a line or a few.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    // The notebook page shown now; null without one.
    virtual wxWindow* GetShownPage() const = 0;
    // True when the caller may go on replacing or closing the genome.
    virtual bool ConfirmDiscardChanges(const wxString& question) = 0;
    // Hands the genome to every page again.
    virtual void SetGenomeOnPanels() = 0;
    // Where the file dialogs for genomes start.
    virtual wxString GenomeDialogStartFolder() const = 0;

    // The window's one chromosome map and crossover window; null while they are closed.
    virtual ChromosomeMapDialog* GetChromosomeMap() const = 0;
    virtual void SetChromosomeMap(ChromosomeMapDialog* map) = 0;
    virtual CrossoverWindow* GetCrossoverWindow() const = 0;
    virtual void SetCrossoverWindow(CrossoverWindow* window) = 0;
};
