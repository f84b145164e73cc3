/*
 * Drives gene dialogs as a user would, to check that editing one field writes that field and
 * leaves the rest alone. A learning pass opens batch dialogs, ticks one field's box at a time and
 * notes by position which controls it enables. The checks then open a batch or single-gene dialog,
 * change one control among those positions, press OK, compare the genes' field texts from before
 * and after, and undo the edit. Positions carry over only because the dialogs list their controls
 * in the same order. The genome must hold genes of the tested class at positions 1 and 2.
 */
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

#include "model/FractionBytes.h"
#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/OrganGene.h"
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
    // Parents come before their children and siblings keep their order, so dialogs built alike
    // give lists in which a position means the same control.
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
    // Setting a value from code sends no event for these controls, so without this one the
    // dialog's handlers would not learn of the change.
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
            // With a range of 0 to 255 and the slider at 200, (200 + 64) % 256 gives 8: passing
            // the end wraps round to the start.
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
    // Texts are tried only after the whole first pass changed nothing, so a field with both a
    // slider and a text is changed through the slider if that has a range.
    for (wxWindow* control : controls)
        if (auto* text = dynamic_cast<wxTextCtrl*>(control); text && text->IsEditable())
        {
            long number = 0;
            wxString value = text->GetValue();
            // "7" becomes "8", "abcd" becomes "0bcd" and "0bcd" becomes "1bcd"; replacing one
            // character keeps the length.
            if (value.ToLong(&number))
                value = wxString::Format("%ld", number + 1);
            else if (value.empty())
                value = "QZQZ";
            else
                value[0] = value[0] == '0' ? '1' : '0';
            // wxTextCtrl sends its own text event on SetValue, so no Notify follows.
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
    // Goes by the later texts: a key missing from the earlier ones counts as changed, one missing
    // from the later ones does not.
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

// The box of the field in the first field selection of the window (a dialog with tabs has one per
// tab); null where it shows none.
wxCheckBox* FindFieldBox(wxWindow* window, const std::string& key)
{
    FieldSelectionPanel* panel = FindPanel(window);
    wxCheckBox* box = panel ? panel->GetCheckBox(key) : nullptr;
    return box && box->IsShown() ? box : nullptr;
}

// The box must exist: callers pass only keys for which LearnBatchFieldControls found one. The
// event after SetValue is what lets the dialog react and enable the field's controls.
void Tick(wxWindow* dialog, const std::string& key)
{
    wxCheckBox* box = FindFieldBox(dialog, key);
    box->SetValue(true);
    Notify(box, wxEVT_CHECKBOX, 1);
}

void Press(wxWindow& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(click);
}

// wx deletes a destroyed top-level window only later, so a dialog already closed can still be in
// the list; being listed is not enough to count.
bool AnyGeneDialogLeft()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (dynamic_cast<BaseGeneDialog*>(top) && IsLiveTopLevelWindow(top))
            return true;
    return false;
}

// What a selective batch shows of a class: the fields it shows a box for, and for each the
// positions, among the dialog's controls, of those its box enables.
struct BatchFieldControls
{
    std::set<std::string> writable;
    std::set<std::string> shownOnly;
    // Positions rather than pointers, as the dialog they were learnt from is gone by the time they
    // are used. An empty list means the box enabled nothing.
    std::map<std::string, std::vector<std::size_t>> controlsOf;
    std::vector<std::string> controlClasses;
};

std::string ClassOf(const wxWindow* control)
{
    return wxString(control->GetClassInfo()->GetClassName()).utf8_string();
}

std::vector<std::string> ClassesOf(const std::vector<wxWindow*>& controls)
{
    std::vector<std::string> classes;
    for (const wxWindow* control : controls)
        classes.push_back(ClassOf(control));
    return classes;
}

// Opens and closes the dialogs for one gene class and reads the genes back. It keeps references,
// so the window and the genome must outlive it; the field definitions are looked up once, for the
// genome's game version.
class GeneDialogDriver
{
public:
    GeneDialogDriver(MainWindow& window, Genome& genome, const std::string& className)
        : window(window), genome(genome), fields(GeneFieldRegistry::Instance().GetFieldsForVersion(
                                              className, genome.GetGameVersion()->GetVersionNumber()))
    {
    }

    const std::vector<GeneFieldDefinition>& Fields() const { return fields; }

    BaseGeneDialog* OpenBatch()
    {
        return OpenBatchGeneDialog(
            MakeBatchDialogContext(&window, {genome.GetGene(1), genome.GetGene(2)}, {1, 2}, true));
    }

    BaseGeneDialog* OpenSingle() { return OpenOrRaiseGeneDialog(&window, genome.GetGene(1), &genome, 1); }

    static void Close(BaseGeneDialog& dialog, int button)
    {
        Press(dialog, button);
        RunEventsUntil([] { return !AnyGeneDialogLeft(); });
    }

    std::map<std::string, std::string> Texts(std::size_t position) const
    {
        return FieldTexts(*genome.GetGene(position), fields);
    }

    // Learnt from one batch dialog per field, each cancelled.
    BatchFieldControls LearnBatchFieldControls()
    {
        BatchFieldControls learnt;
        BaseGeneDialog* dialog = OpenBatch();
        // The empty result makes the callers' check for writable fields fail.
        if (!dialog)
            return learnt;
        for (const GeneFieldDefinition& field : fields)
            if (!field.readOnly && FindFieldBox(dialog, field.key))
                learnt.writable.insert(field.key);
            else
                learnt.shownOnly.insert(field.key);
        Close(*dialog, wxID_CANCEL);
        // A fresh dialog for each field keeps boxes ticked earlier from adding their controls to
        // this one's.
        for (const std::string& key : learnt.writable)
        {
            dialog = OpenBatch();
            std::vector<wxWindow*> controls;
            CollectControls(dialog, controls);
            learnt.controlClasses = ClassesOf(controls);
            // Taken before the tick: only a control going from disabled to enabled is credited to
            // the field, so controls enabled from the start belong to none.
            std::vector<bool> enabled;
            for (wxWindow* control : controls)
                enabled.push_back(control->IsEnabled());
            Tick(dialog, key);
            // Makes the entry even when the box enables nothing, so that the checks still visit
            // the field and fail there instead of passing over it.
            learnt.controlsOf[key];
            for (std::size_t c = 0; c < controls.size(); ++c)
                if (!enabled[c] && controls[c]->IsEnabled())
                    learnt.controlsOf[key].push_back(c);
            Close(*dialog, wxID_CANCEL);
        }
        return learnt;
    }

    // Gives one of the controls a new value, presses OK and expects exactly the field to have
    // changed in the written genes and nothing in the others of genes 1 and 2; then undoes the edit.
    void ExpectChangeWritesOnly(BaseGeneDialog& dialog, const std::vector<wxWindow*>& controls,
                                const std::string& key, const std::set<std::string>& shownOnly,
                                const std::set<std::size_t>& written)
    {
        const std::size_t positions[] = {1, 2};
        if (!ChangeOne(controls))
        {
            ADD_FAILURE() << "no control of the field takes a new value";
            // Nothing was written, so this way out skips the undo, which could take back some
            // earlier edit.
            Close(dialog, wxID_CANCEL);
            return;
        }
        // Read after the control changed but before OK, so only what OK writes counts as a change.
        std::map<std::size_t, std::map<std::string, std::string>> before;
        for (std::size_t position : positions)
            before[position] = Texts(position);
        Close(dialog, wxID_OK);
        for (std::size_t position : positions)
        {
            const std::map<std::string, std::string> after = Texts(position);
            const std::set<std::string> expected =
                written.contains(position) ? std::set<std::string>{key} : std::set<std::string>{};
            EXPECT_EQ(ChangedFields(before[position], after, shownOnly), expected)
                << "gene " << position << ": " << before[position].at(key) << " became " << after.at(key);
        }
        // Must take back the whole edit in one step, for both genes of a batch, so that the next
        // field starts from the same values.
        window.GetCommandHistory()->Undo();
    }

private:
    MainWindow& window;
    Genome& genome;
    const std::vector<GeneFieldDefinition> fields;
};

} // namespace

// Overwrites an organ's init clock and a brain organ's biotick start with fixed values, so genes
// of one type agree in them whatever make() chose. Other genes come back as make() built them.
std::unique_ptr<Gene> MakeGeneWithoutDrawnValues(const GeneTypeInfo& type)
{
    std::unique_ptr<Gene> gene = type.make();
    if (auto* organ = dynamic_cast<OrganGene*>(gene.get()))
        organ->SetInitClock(ByteToUnitFraction(128));
    if (auto* brainOrgan = dynamic_cast<BrainOrganGene*>(gene.get()))
        brainOrgan->biotickStart = 128;
    return gene;
}

// Ticks each writable field in a batch of genes 1 and 2 and expects the edit in both. A failed
// ASSERT leaves the function, so the remaining fields then go unchecked.
void CheckEveryTickedFieldWritesItself(MainWindow& window, Genome& genome, const std::string& className)
{
    SCOPED_TRACE(className + " dna" + std::to_string(genome.GetGameVersion()->GetVersionNumber()));
    GeneDialogDriver driver(window, genome, className);
    const BatchFieldControls learnt = driver.LearnBatchFieldControls();
    for (const auto& [key, positions] : learnt.controlsOf)
    {
        SCOPED_TRACE(key);
        BaseGeneDialog* dialog = driver.OpenBatch();
        ASSERT_NE(dialog, nullptr);
        std::vector<wxWindow*> controls;
        CollectControls(dialog, controls);
        Tick(dialog, key);
        std::vector<wxWindow*> enabledByBox;
        for (std::size_t c : positions)
            enabledByBox.push_back(controls[c]);
        driver.ExpectChangeWritesOnly(*dialog, enabledByBox, key, learnt.shownOnly, {1, 2});
    }
    // Without a writable field the loop never runs and nothing in it could fail; this catches
    // that.
    EXPECT_FALSE(learnt.writable.empty());
}

// The batch serves to learn which controls belong to which field; the single gene's dialog is then
// edited without ticking anything, and gene 2 must stay as it was.
void CheckEveryFieldControlOfASingleGeneWritesItself(MainWindow& window, Genome& genome,
                                                     const std::string& className)
{
    SCOPED_TRACE(className + " dna" + std::to_string(genome.GetGameVersion()->GetVersionNumber()));
    GeneDialogDriver driver(window, genome, className);
    const BatchFieldControls learnt = driver.LearnBatchFieldControls();
    for (const auto& [key, positions] : learnt.controlsOf)
    {
        SCOPED_TRACE(key);
        BaseGeneDialog* dialog = driver.OpenSingle();
        ASSERT_NE(dialog, nullptr);
        std::vector<wxWindow*> controls;
        CollectControls(dialog, controls);
        // The single gene's dialog lays out the controls of the batch's, in their order, after
        // those of the gene's header.
        const std::vector<std::string> classes = ClassesOf(controls);
        // Keeps the unsigned subtraction below from wrapping round when this dialog has fewer
        // controls than the batch's.
        ASSERT_GE(classes.size(), learnt.controlClasses.size());
        // With 12 controls here and 9 in the batch, header is 3 and batch position 2 is control 5.
        const std::size_t header = classes.size() - learnt.controlClasses.size();
        // Compares the tail class by class, so a differing layout stops the check before a wrong
        // control is changed.
        ASSERT_EQ(
            std::vector<std::string>(classes.begin() + static_cast<std::ptrdiff_t>(header), classes.end()),
            learnt.controlClasses);
        std::vector<wxWindow*> fieldControls;
        for (std::size_t c : positions)
            fieldControls.push_back(controls[header + c]);
        driver.ExpectChangeWritesOnly(*dialog, fieldControls, key, learnt.shownOnly, {1});
    }
    EXPECT_FALSE(learnt.writable.empty());
}
