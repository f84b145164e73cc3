#pragma once

// The pages whose own issues have not landed yet, each with the constructor and the operations
// the main window calls on it.

#include <string>

#include <wx/panel.h>

#include "ui/pages/StandInPage.h"

class PageHost;

// The name pages ignore genome notifications; their names belong to the game, not the genome.
class NameListPage : public StandInPage
{
public:
    NameListPage(wxWindow* parent, PageHost* window, const wxString& title)
        : StandInPage(parent, title), window(window)
    {
    }
    void OnGenomeChanged(Genome::ChangeType, std::uint64_t) override {}

protected:
    PageHost* window;
};

class BiochemistryPanel final : public NameListPage
{
public:
    BiochemistryPanel(wxWindow* parent, PageHost* window) : NameListPage(parent, window, "Biochemistry") {}
    // Writes "chemicals.txt" of the page's game; a failure is reported here.
    bool SaveChemicalNames();
};

class PosesPanel final : public NameListPage
{
public:
    PosesPanel(wxWindow* parent, PageHost* window) : NameListPage(parent, window, "Poses") {}
    bool SavePoseNames();
};

class VariablesPanel final : public NameListPage
{
public:
    VariablesPanel(wxWindow* parent, PageHost* window) : NameListPage(parent, window, "Variables") {}
    bool SaveVariableNames();
};

// Not a BasePanel: the window drives it directly.
class NeurologyPanel final : public wxPanel
{
public:
    NeurologyPanel(wxWindow* parent, PageHost* window);

    void SetGenome(Genome* newGenome);
    void PopulateLobes();
    // Writes the neuron names of every generation whose names changed.
    bool SaveNeuronNames();
    bool HasUnsavedChanges() const { return changed; }

private:
    PageHost* window;
    Genome* genome = nullptr;
    bool populated = false;
    bool changed = false;
};
