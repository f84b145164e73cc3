#pragma once

class DialogContext;
class Gene;
class wxCheckBox;
class wxControl;
class wxRadioButton;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;
class wxString;

// The "Gene Header" box every gene dialog shows: name, switch-on stage, flags, sex and, where the
// generation has them, mutability degree, carry flag, expression variant and organ. Which
// controls exist follows the dialog's genome (the gene's own genome link is unreliable for new
// genes and copies).
namespace GeneHeaderUtils
{

// The box's controls, children of the box's parent; null where the generation has none.
struct GeneHeaderControls
{
    wxTextCtrl* nameText = nullptr;
    wxControl* switchOnChoice = nullptr;
    wxCheckBox* duplicableCheck = nullptr;
    wxCheckBox* mutableCheck = nullptr;
    wxTextCtrl* degreeText = nullptr;
    wxCheckBox* removableCheck = nullptr;
    wxRadioButton* sexBothRadio = nullptr;
    wxRadioButton* sexMaleRadio = nullptr;
    wxRadioButton* sexFemaleRadio = nullptr;
    wxCheckBox* carryCheck = nullptr;
    wxTextCtrl* variantText = nullptr;
    wxWindow* organText = nullptr;
    // The stage the switch-on list was loaded with, kept for its eighth entry.
    unsigned char loadedStage = 0;
};

// generation: 1, 2 or 3 (the dialog genome's).
wxStaticBoxSizer* CreateGeneHeader(wxWindow* parent, GeneHeaderControls& controls, const Gene* gene,
                                   int generation, bool showOrgan);
void LoadHeader(const Gene* gene, GeneHeaderControls& controls, const wxString& organText, int generation);
// The organ line leads to the organ gene the dialog's gene belongs to: a click shows it in the
// gene editor page, a right click offers "Show in Gene Editor". The context outlives the line.
void BindOrganClickHandler(const GeneHeaderControls& controls, const DialogContext& context);
void SaveHeader(Gene* gene, const GeneHeaderControls& controls);
void LoadName(const Gene* gene, const GeneHeaderControls& controls, const DialogContext& context);
// An existing gene's caption and staged notes go into the genome's store, only when they changed;
// a new gene's name is staged in the context; a batch stores nothing. False when the store is
// full and refused them.
bool SaveName(const GeneHeaderControls& controls, DialogContext& context);

} // namespace GeneHeaderUtils
