#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "model/TargetGame.h"
#include "ui/dialogs/BaseGeneDialog.h"

class Gene;
class wxWindow;

// Every help text of one gene class for one generation and target game, in a window beside its
// gene dialog. Its contents are fixed when it is built; closing it destroys it.
class GeneHelpWindow final : public BaseGeneDialog
{
public:
    GeneHelpWindow(wxWindow* parent, const std::string& geneClassName, int generationNumber,
                   TargetGame target, const wxString& title);
    TargetGame GetTargetGame() const { return target; }

private:
    TargetGame target;
};

// Raises the parent's help window of that target game, or builds one; help windows of another
// target game go.
void ShowGeneHelpWindow(wxWindow* parent, const std::string& geneClassName, int generationNumber,
                        TargetGame target, const wxString& title);
// True when the gene's class has a help text for its genome's generation and target game.
bool HasFieldDocumentation(const Gene* gene);

// The tool tips of the gene dialogs' value controls, remembered so that the preference
// "UI/ShowGeneValueTooltips" can take all of them away or bring them back.
namespace GeneValueTooltips
{

void Set(wxWindow* window, const wxString& text);
// The help text that documents the field for the gene, on every window of the list; nothing
// changes when no text documents it.
void SetFromField(std::initializer_list<wxWindow*> windows, const Gene* gene, const std::string& fieldKey);
void ApplyPreference();
// Called with every key SetFromField looks up, so that a test can hold the dialogs' keys against
// the help records.
void SetKeyObserverForTesting(std::function<void(const Gene*, const std::string&)> observer);

} // namespace GeneValueTooltips
