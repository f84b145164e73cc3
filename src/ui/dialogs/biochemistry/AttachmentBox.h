#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "view/dialogs/AttachmentRules.h"

class DialogCacheManager;
class Gene;
class Genome;
class StandardGeneDialog;
class wxBoxSizer;
class wxCommandEvent;
class wxContextMenuEvent;
class wxControl;
class wxMouseEvent;
class wxStaticBoxSizer;
class wxStaticText;
class wxWindow;

// The organ, tissue and locus drop-downs of a receptor or emitter dialog, with the neuron pair of
// a DNA3 brain, the neuron-range warning and the "Affects:" row that names the organ or reaction
// gene the place refers to. The traits say which gene kind it serves. Every list follows the
// dialog's genome; stored bytes the lists cannot show are kept and written back.
class AttachmentBox
{
public:
    AttachmentBox(StandardGeneDialog& dialog, const AttachmentTraits& traits);

    // Builds the box; withAffects adds the "Affects:" row (single-gene dialogs).
    wxStaticBoxSizer* Create(wxWindow* parent, bool withAffects);
    // The organ entries of the dialog's generation.
    void FillOrgans();
    // Binds the three drop-downs' handlers on the dialog.
    void BindHandlers();

    void Load(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus);
    // The first entries, as a selected-fields batch starts.
    void Reset();
    struct Place
    {
        std::uint8_t organ = 0;
        std::uint8_t tissue = 0;
        std::uint8_t locus = 0;
    };
    Place Save() const;
    // The brain lists follow the genome's lobes (receptor only).
    void RefreshContext();
    // Rebuilds the lists on the next load.
    void ForgetLists();
    void UpdateAffectsText();

    // The controls of the "location" field of a selected-fields batch.
    std::vector<wxWindow*> GetLocationControls() const;
    wxControl* GetOrganChoice() const { return organChoice; }
    wxControl* GetTissueChoice() const { return tissueChoice; }
    wxControl* GetLocusChoice() const { return locusChoice; }
    wxControl* GetNeuronChoice() const { return neuronChoice; }
    wxControl* GetNeuronVariableChoice() const { return neuronVariableChoice; }
    wxWindow* GetAffectsText() const { return affectsText; }
    bool IsAffectsInactive() const { return affectsInactive; }
    // Unwrapped; empty while hidden.
    wxString GetWarning() const;
    // Whether the neuron pair stands for the locus.
    bool InNeuronMode() const;

private:
    int Generation() const;
    Genome* GetGenome() const;
    DialogCacheManager* GetCache() const;
    int SelectedOrgan() const;
    int SelectedTissueValue() const;
    int EffectiveTissue() const;
    int GenePosition() const;

    void RefreshTissueList();
    void RefreshLocusList();
    void UpdateLocusMode();
    void RefreshNeuronList();
    void RefreshNeuronVariableList();
    void UpdateAttachmentTooltips();
    void ShowKept(wxControl* choice, const KeptSelection& selection);
    void SelectTissue(int stored);
    void SelectLocus(int stored);
    void SelectNeuron(int neuron);
    void LayoutDialog(bool fit);

    void OnOrganChanged(wxCommandEvent& event);
    void OnTissueChanged(wxCommandEvent& event);
    void OnLocusChanged(wxCommandEvent& event);
    void OnAffectsClick(wxMouseEvent& event);
    void OnAffectsContextMenu(wxContextMenuEvent& event);
    void OnHover(bool entering);
    const Gene* AffectedGene() const;
    void ShowAffectedGene(const Gene& gene);
    void ShowNoAffectedGene(const wxString& text);

    StandardGeneDialog& dialog;
    const AttachmentTraits& traits;

    wxControl* organChoice = nullptr;
    wxControl* tissueChoice = nullptr;
    wxControl* locusChoice = nullptr;
    wxControl* neuronChoice = nullptr;
    wxControl* neuronVariableChoice = nullptr;
    wxWindow* affectsText = nullptr;
    wxStaticText* affectsLabel = nullptr;
    bool affectsInactive = false;
    int tissueListOrgan = -1;
    int locusListTissue = -1;
    KeptChoiceValue keptOrgan;
    KeptChoiceValue keptTissue;
    KeptChoiceValue keptLocus;
    KeptChoiceValue keptNeuron;
    bool loading = false;
    wxBoxSizer* tissueRow = nullptr;
    wxBoxSizer* locusRow = nullptr;
    wxBoxSizer* neuronRow = nullptr;
    wxStaticText* neuronWarning = nullptr;
    std::string warningText;
};
