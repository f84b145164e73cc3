#include "support/SelectiveBatchTesting.h"

#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/DialogContext.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/mainwindow/MainWindow.h"
#include "undo/CommandHistory.h"

namespace
{

// The controls of a window and its children that take input, outside the field selection.
void CollectControls(wxWindow* window, std::vector<wxWindow*>& controls)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (dynamic_cast<FieldSelectionPanel*>(child))
            continue;
        if (dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child) ||
            dynamic_cast<wxSlider*>(child) || dynamic_cast<wxSpinCtrl*>(child) ||
            dynamic_cast<wxItemContainerImmutable*>(child) || dynamic_cast<wxTextCtrl*>(child))
            controls.push_back(child);
        CollectControls(child, controls);
    }
}

void Notify(wxWindow* control, wxEventType type, int value)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->ProcessWindowEvent(event);
}

// Gives the first control that can take a new value one, as a user would: the next entry, the
// other state, one step on; a text alone gets a number one on or other letters. False when none
// can change.
bool ChangeOne(const std::vector<wxWindow*>& controls)
{
    for (wxWindow* control : controls)
    {
        if (auto* box = dynamic_cast<wxCheckBox*>(control))
        {
            box->SetValue(!box->GetValue());
            Notify(box, wxEVT_CHECKBOX, box->GetValue() ? 1 : 0);
            return true;
        }
        if (auto* radio = dynamic_cast<wxRadioButton*>(control); radio && !radio->GetValue())
        {
            radio->SetValue(true);
            Notify(radio, wxEVT_RADIOBUTTON, 1);
            return true;
        }
        if (auto* slider = dynamic_cast<wxSlider*>(control); slider && slider->GetMax() > slider->GetMin())
        {
            // A quarter of the way on, so that the change shows in the field's text.
            const int range = slider->GetMax() - slider->GetMin() + 1;
            slider->SetValue(slider->GetMin() + (slider->GetValue() - slider->GetMin() + range / 4) % range);
            Notify(slider, wxEVT_SLIDER, slider->GetValue());
            return true;
        }
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(control); spin && spin->GetMax() > spin->GetMin())
        {
            spin->SetValue(spin->GetValue() < spin->GetMax() ? spin->GetValue() + 1 : spin->GetMin());
            Notify(spin, wxEVT_SPINCTRL, spin->GetValue());
            return true;
        }
        if (dynamic_cast<wxItemContainerImmutable*>(control) && !dynamic_cast<wxTextCtrl*>(control))
        {
            auto* choice = dynamic_cast<wxControl*>(control);
            const int count = static_cast<int>(ChoiceControlUtils::GetCount(choice));
            if (count < 2)
                continue;
            const int entry = (ChoiceControlUtils::GetSelection(choice) + 1) % count;
            ChoiceControlUtils::SetSelection(choice, entry);
            Notify(choice, wxEVT_CHOICE, entry);
            return true;
        }
    }
    for (wxWindow* control : controls)
        if (auto* text = dynamic_cast<wxTextCtrl*>(control); text && text->IsEditable())
        {
            long number = 0;
            wxString value = text->GetValue();
            if (value.ToLong(&number))
                value = wxString::Format("%ld", number + 1);
            else if (value.empty())
                value = "QZQZ";
            else
                value[0] = value[0] == '0' ? '1' : '0';
            text->SetValue(value);
            return true;
        }
    return false;
}

// The texts of the fields by key.
std::map<std::string, std::string> FieldTexts(const Gene& gene,
                                              const std::vector<GeneFieldDefinition>& fields)
{
    std::map<std::string, std::string> texts;
    for (const GeneFieldDefinition& field : fields)
        if (field.getter && field.formatter)
            texts[field.key] = field.formatter(field.getter(&gene), &gene);
    return texts;
}

// The fields whose texts differ, leaving out those that only show others.
std::set<std::string> ChangedFields(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& after,
                                    const std::set<std::string>& shownOnly)
{
    std::set<std::string> changed;
    for (const auto& [name, text] : after)
        if (const auto found = before.find(name);
            !shownOnly.contains(name) && (found == before.end() || found->second != text))
            changed.insert(name);
    return changed;
}

FieldSelectionPanel* FindPanel(wxWindow* window)
{
    if (auto* panel = dynamic_cast<FieldSelectionPanel*>(window))
        return panel;
    for (wxWindow* child : window->GetChildren())
        if (FieldSelectionPanel* panel = FindPanel(child))
            return panel;
    return nullptr;
}

void Tick(FieldSelectionPanel& panel, const std::string& key)
{
    wxCheckBox* box = panel.GetCheckBox(key);
    box->SetValue(true);
    Notify(box, wxEVT_CHECKBOX, 1);
}

void Press(wxWindow& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(click);
}

bool AnyGeneDialogLeft()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (dynamic_cast<BaseGeneDialog*>(top) && IsLiveTopLevelWindow(top))
            return true;
    return false;
}

} // namespace

void CheckEveryTickedFieldWritesItself(MainWindow& window, Genome& genome, const std::string& className)
{
    const int generation = genome.GetGameVersion()->GetVersionNumber();
    SCOPED_TRACE(className + " dna" + std::to_string(generation));
    const std::vector<GeneFieldDefinition> fields =
        GeneFieldRegistry::Instance().GetFieldsForVersion(className, generation);
    const auto open = [&]
    {
        return OpenBatchGeneDialog(
            MakeBatchDialogContext(&window, {genome.GetGene(1), genome.GetGene(2)}, {1, 2}, true));
    };
    const auto close = [](BaseGeneDialog& dialog, int button)
    {
        Press(dialog, button);
        RunEventsUntil([] { return !AnyGeneDialogLeft(); });
    };
    // The fields a batch writes are those it shows a box for; the others (a whole flags byte, a
    // summary of other fields) may follow the field written.
    std::set<std::string> writable;
    {
        BaseGeneDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        FieldSelectionPanel* panel = FindPanel(dialog);
        ASSERT_NE(panel, nullptr);
        for (const GeneFieldDefinition& field : fields)
            if (wxCheckBox* box = panel->GetCheckBox(field.key); box && box->IsShown() && !field.readOnly)
                writable.insert(field.key);
        close(*dialog, wxID_CANCEL);
    }
    std::set<std::string> shownOnly;
    for (const GeneFieldDefinition& field : fields)
        if (!writable.contains(field.key))
            shownOnly.insert(field.key);
    for (const GeneFieldDefinition& field : fields)
    {
        if (!writable.contains(field.key))
            continue;
        SCOPED_TRACE(field.key);
        BaseGeneDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        FieldSelectionPanel* panel = FindPanel(dialog);
        ASSERT_NE(panel, nullptr);
        std::vector<wxWindow*> controls;
        CollectControls(dialog, controls);
        std::vector<bool> enabled;
        for (wxWindow* control : controls)
            enabled.push_back(control->IsEnabled());
        Tick(*panel, field.key);
        std::vector<wxWindow*> enabledByBox;
        for (std::size_t c = 0; c < controls.size(); ++c)
            if (!enabled[c] && controls[c]->IsEnabled())
                enabledByBox.push_back(controls[c]);
        if (!ChangeOne(enabledByBox))
        {
            ADD_FAILURE() << "no control of the field takes a new value";
            close(*dialog, wxID_CANCEL);
            continue;
        }
        const std::map<std::string, std::string> before[] = {FieldTexts(*genome.GetGene(1), fields),
                                                             FieldTexts(*genome.GetGene(2), fields)};
        close(*dialog, wxID_OK);
        for (std::size_t position : {1u, 2u})
        {
            const std::map<std::string, std::string> after = FieldTexts(*genome.GetGene(position), fields);
            EXPECT_EQ(ChangedFields(before[position - 1], after, shownOnly), std::set<std::string>{field.key})
                << "gene " << position << ": " << before[position - 1].at(field.key) << " became "
                << after.at(field.key);
        }
        window.GetCommandHistory()->Undo();
    }
    EXPECT_FALSE(writable.empty());
}
