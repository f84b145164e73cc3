#pragma once

#include <string>
#include <vector>

#include <wx/panel.h>

#include "view/pages/NeuronNaming.h"

class GameVersion;
class Genome;
class PageHost;
class wxButton;
class wxControl;
class wxDataViewListCtrl;
class wxStaticText;

// The names of the neurons of each brain lobe, kept in the process-wide neuron names registry.
// Not a BasePanel: the window hands it the genome and fills it when first shown.
class NeurologyPanel final : public wxPanel
{
public:
    NeurologyPanel(wxWindow* parent, PageHost* window);

    void SetGenome(Genome* newGenome);
    void PopulateLobes();
    void PopulateNeuronList();
    void CommitNeuronList();
    // Writes the neuron names of every generation whose names changed; stops at the first failure.
    bool SaveNeuronNames();
    bool HasUnsavedChanges() const { return changed; }

    void AddLobe();
    void DeleteLobe();
    void AddNeuron();
    void EditSelectedNeuron();
    void ClearSelectedNeuron();
    void ResetLobeToDefaults();
    void FindGenesUsingNeuron();

    const std::string& GetCurrentLobe() const { return currentLobe; }
    wxDataViewListCtrl* GetNeuronList() const { return neuronList; }

private:
    void MakeLobeCurrent(const std::string& lobeId);
    void FillLobeChooser();
    void SelectLobeLabelled(const std::string& label);
    void UpdateLobeUsage();
    void EditRow(int row);
    std::vector<NeuronRow> ReadRows() const;
    const GameVersion* GetVersion() const;
    void Inform(const wxString& caption, const wxString& text);

    PageHost* window;
    Genome* genome = nullptr;
    // The genome's game version, kept so that the names can be committed under it after the
    // window has replaced the genome.
    const GameVersion* version = nullptr;
    wxControl* lobeChooser = nullptr;
    wxButton* addLobeButton = nullptr;
    wxButton* deleteLobeButton = nullptr;
    wxStaticText* usage = nullptr;
    wxDataViewListCtrl* neuronList = nullptr;
    // The chooser's items, by position.
    std::vector<LobeChoice> lobes;
    std::string currentLobe;
    bool populated = false;
    bool changed = false;
};
