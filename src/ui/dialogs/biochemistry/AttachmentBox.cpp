/*
 * Drives a chain of dependent drop-downs in which the organ decides the tissue list, and organ and
 * tissue together decide the locus list or the neuron pair that replaces it. Create must run
 * first, since the other methods work on the controls it makes; loading and user edits then pass
 * through the same refresh methods. tissueListOrgan and locusListTissue remember what the lists
 * were built for, so that unchanged lists are not filled again. The kept values hold stored bytes
 * that have no entry of their own, and the loading flag keeps the handlers quiet while code
 * changes the selections.
 */
#include "ui/dialogs/biochemistry/AttachmentBox.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/generic/stattextg.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "ui/DialogCacheManager.h"
#include "ui/PageHost.h"
#include "ui/ThemeColors.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/StandardGeneDialog.h"

namespace
{

wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString array;
    array.reserve(texts.size());
    for (const std::string& text : texts)
        array.Add(wxString::FromUTF8(text));
    return array;
}

// One memo a gene kind, as each dialog class keeps its own.
BrainTissueNameMemo& TissueNameMemo(AttachmentKind kind)
{
    // Static, so the boxes of one gene kind share a memo: slot 0 serves receptors and slot 1
    // emitters.
    static BrainTissueNameMemo memos[2];
    return memos[kind == AttachmentKind::Receptor ? 0 : 1];
}

// Sized once while empty: the lists hold up to 256 entries, and measuring them at every layout
// makes the dialog slow to open; the rows stretch the drop-downs to the dialog's width anyway.
wxControl* MakeChoice(wxWindow* parent, int id)
{
    wxControl* choice = ChoiceControlUtils::CreateChoiceControl(parent, id, wxArrayString(), -1);
    choice->SetMinSize(wxSize(parent->FromDIP(120), choice->GetBestSize().GetHeight()));
    return choice;
}

void SetUnderlined(wxWindow* text, bool underlined)
{
    // Works on a copy of the font and sets it back. Italics are set on each call, so the text
    // stays italic whether it is underlined or not.
    wxFont font = text->GetFont();
    font.SetStyle(wxFONTSTYLE_ITALIC);
    font.SetUnderlined(underlined);
    text->SetFont(font);
}

} // namespace

// Both arguments are held by reference, so the dialog and the traits must outlive the box.
AttachmentBox::AttachmentBox(StandardGeneDialog& dialog, const AttachmentTraits& traits)
    : dialog(dialog), traits(traits)
{
}

Genome* AttachmentBox::GetGenome() const
{
    return dialog.GetContext().GetGenome();
}

int AttachmentBox::Generation() const
{
    return AttachmentGeneration(GetGenome());
}

// Null when the dialog has no page host; callers then build their lists straight from the genome.
DialogCacheManager* AttachmentBox::GetCache() const
{
    const PageHost* window = dialog.GetContext().pageHost;
    return window ? window->GetDialogCache() : nullptr;
}

wxStaticBoxSizer* AttachmentBox::Create(wxWindow* parent, bool withAffects)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, traits.boxTitle);
    // The receptor's controls become children of the given parent, the emitter's children of the
    // static box itself. The sizer nesting is the same in both cases.
    wxWindow* owner = traits.kind == AttachmentKind::Receptor ? parent : box->GetStaticBox();
    const int border = dialog.FromDIP(2);
    const wxSize labelSize = dialog.FromDIP(wxSize(90, -1));
    // The control is handed back through a reference to the member pointer, so each call fills in
    // one of the drop-down fields.
    const auto addRow = [&](const char* key, int id, wxControl*& choice)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(owner, wxID_ANY, EnsureTrailingColon(GetFieldLabel(traits.className, key)),
                                  wxDefaultPosition, labelSize),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        choice = MakeChoice(owner, id);
        row->Add(choice, 1, wxALL, border);
        box->Add(row, 0, wxEXPAND | wxALL, border);
        return row;
    };
    addRow("organ", traits.organId, organChoice);
    tissueRow = addRow("tissue", traits.tissueId, tissueChoice);
    locusRow = addRow("locus", traits.locusId, locusChoice);
    neuronRow = new wxBoxSizer(wxHORIZONTAL);
    // The neuron pair gets no id from the traits and BindHandlers binds nothing for it; Save reads
    // its selections directly.
    neuronChoice = MakeChoice(owner, wxID_ANY);
    neuronVariableChoice = MakeChoice(owner, wxID_ANY);
    neuronRow->Add(neuronChoice, 1, wxALL, border);
    neuronRow->Add(neuronVariableChoice, 1, wxALL, border);
    locusRow->Add(neuronRow, 1, wxEXPAND, 0);
    // The row starts with the locus drop-down shown and the pair hidden. UpdateLocusMode relies on
    // exactly one of the two being visible.
    neuronRow->ShowItems(false);

    // Without this row affectsText and affectsLabel stay null, which UpdateAffectsText and OnHover
    // check for.
    if (withAffects)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        affectsLabel = new wxStaticText(owner, wxID_ANY, "Affects:", wxDefaultPosition, labelSize);
        row->Add(affectsLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        // The generic text gets mouse events on every platform.
        affectsText = new wxGenericStaticText(owner, wxID_ANY, "");
        SetUnderlined(affectsText, false);
        affectsText->SetForegroundColour(ThemedLinkColor());
        affectsText->SetCursor(wxCursor(wxCURSOR_HAND));
        affectsText->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) { OnHover(true), event.Skip(); });
        affectsText->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) { OnHover(false), event.Skip(); });
        affectsText->Bind(wxEVT_LEFT_UP, &AttachmentBox::OnAffectsClick, this);
        affectsText->Bind(wxEVT_CONTEXT_MENU, &AttachmentBox::OnAffectsContextMenu, this);
        row->Add(affectsText, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
        box->Add(row, 0, wxEXPAND | wxALL, border);
        // Hidden until UpdateAffectsText finds that the selected organ has something to name.
        affectsLabel->Hide();
        affectsText->Hide();
    }

    neuronWarning = new wxStaticText(owner, wxID_ANY, "");
    neuronWarning->SetForegroundColour(wxColour(255, 0, 0));
    neuronWarning->Hide();
    box->Add(neuronWarning, 0, wxEXPAND | wxALL, dialog.FromDIP(5));
    return box;
}

void AttachmentBox::FillOrgans()
{
    ChoiceControlUtils::SetItems(organChoice, ToArray(BuildOrganEntries(traits.kind, Generation())));
    ChoiceControlUtils::SetSelection(organChoice, 0);
    // Refilling the list drops an entry appended for an unknown organ, so the record of it must go
    // too.
    keptOrgan = {};
}

void AttachmentBox::BindHandlers()
{
    // Both event types are bound for each id, so the handlers work whether the control reports a
    // choice or a combo box selection.
    dialog.Bind(wxEVT_CHOICE, &AttachmentBox::OnOrganChanged, this, traits.organId);
    dialog.Bind(wxEVT_COMBOBOX, &AttachmentBox::OnOrganChanged, this, traits.organId);
    dialog.Bind(wxEVT_CHOICE, &AttachmentBox::OnTissueChanged, this, traits.tissueId);
    dialog.Bind(wxEVT_COMBOBOX, &AttachmentBox::OnTissueChanged, this, traits.tissueId);
    dialog.Bind(wxEVT_CHOICE, &AttachmentBox::OnLocusChanged, this, traits.locusId);
    dialog.Bind(wxEVT_COMBOBOX, &AttachmentBox::OnLocusChanged, this, traits.locusId);
}

// An entry's position is the organ number, except for a kept entry, which stands for its stored
// byte. If byte 200 was appended at position 5, selecting it yields 200, not 5.
int AttachmentBox::SelectedOrgan() const
{
    const int selection = ChoiceControlUtils::GetSelection(organChoice);
    return IsKeptEntrySelected(keptOrgan, selection) ? keptOrgan.storedValue : selection;
}

// The tissue as stored, before any wrapping; EffectiveTissue gives the index that the locus and
// neuron lists are built for.
int AttachmentBox::SelectedTissueValue() const
{
    const int selection = ChoiceControlUtils::GetSelection(tissueChoice);
    return IsKeptEntrySelected(keptTissue, selection) ? keptTissue.storedValue : selection;
}

int AttachmentBox::EffectiveTissue() const
{
    // The casts bring both values into byte range, so a selection of -1 goes in as 255.
    return static_cast<int>(WrapTissueIndex(static_cast<std::uint8_t>(SelectedOrgan()),
                                            static_cast<std::uint8_t>(SelectedTissueValue()), GetGenome()));
}

bool AttachmentBox::InNeuronMode() const
{
    return IsNeuronMode(SelectedOrgan(), Generation());
}

// Gives -1 when the gene or the genome is absent, which UpdateAffectsText treats as having nothing
// to name.
int AttachmentBox::GenePosition() const
{
    const Gene* gene = dialog.GetGene();
    const Genome* genome = GetGenome();
    return gene && genome ? genome->FindGeneIndex(gene) : -1;
}

void AttachmentBox::LayoutDialog(bool fit)
{
    dialog.Layout();
    if (!fit)
        return;
    // Rows that come and go make the dialog grow and shrink in height; its width stays.
    dialog.SetMinSize(wxDefaultSize);
    // The old minimum has to be cleared before this call, or the dialog could grow but not shrink
    // again. The fitted size then becomes the new minimum.
    dialog.Fit();
    dialog.SetMinSize(dialog.GetSize());
}

void AttachmentBox::ShowKept(wxControl* choice, const KeptSelection& selection)
{
    // The entry must be appended before the selection is set, because the index may point at it.
    if (selection.appended)
        ChoiceControlUtils::Append(choice, wxString::FromUTF8(*selection.appended));
    ChoiceControlUtils::SetSelection(choice, selection.index);
}

// SelectTissueValue records in keptTissue how the byte is shown. Call this only once the tissue
// list matches the selected organ, since the entries are looked up in that list.
void AttachmentBox::SelectTissue(int stored)
{
    const auto text = [this](int entry)
    { return ChoiceControlUtils::GetString(tissueChoice, entry).utf8_string(); };
    ShowKept(tissueChoice,
             SelectTissueValue(keptTissue, static_cast<int>(ChoiceControlUtils::GetCount(tissueChoice)), text,
                               SelectedOrgan(), stored, GetGenome()));
}

void AttachmentBox::SelectLocus(int stored)
{
    const auto text = [this](int entry)
    { return ChoiceControlUtils::GetString(locusChoice, entry).utf8_string(); };
    ShowKept(locusChoice,
             SelectLocusValue(keptLocus, static_cast<int>(ChoiceControlUtils::GetCount(locusChoice)), text,
                              SelectedOrgan(), stored));
}

void AttachmentBox::SelectNeuron(int neuron)
{
    ShowKept(
        neuronChoice,
        SelectNeuronValue(keptNeuron, static_cast<int>(ChoiceControlUtils::GetCount(neuronChoice)), neuron));
}

// No listed organ or tissue has the number -1, so the next load finds both lists out of date and
// fills them again.
void AttachmentBox::ForgetLists()
{
    tissueListOrgan = -1;
    locusListTissue = -1;
}

// The order matters: each list depends on the selections before it, so organ comes first, then
// tissue, then the choice between locus and neuron pair, and the locus last.
void AttachmentBox::Load(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus)
{
    loading = true;
    // An entry appended for the previous gene would otherwise stay in the list for this one.
    // Marking the list as outdated, or refilling it in the case of the organs, removes it.
    if (keptTissue.extraEntry)
        tissueListOrgan = -1;
    if (keptLocus.extraEntry)
        locusListTissue = -1;
    if (keptOrgan.extraEntry)
        FillOrgans();
    const auto text = [this](int entry)
    { return ChoiceControlUtils::GetString(organChoice, entry).utf8_string(); };
    ShowKept(organChoice,
             SelectChoiceValue(keptOrgan, static_cast<int>(ChoiceControlUtils::GetCount(organChoice)), text,
                               organ, organ, UnknownOrganEntry(organ)));
    if (SelectedOrgan() != tissueListOrgan || ChoiceControlUtils::GetCount(tissueChoice) == 0)
    {
        // Tissue numbers repeat from organ to organ. Tissue 2 of the old organ and tissue 2 of the
        // new one have different loci, so the locus list cannot be reused on the number alone.
        locusListTissue = -1;
        RefreshTissueList();
    }
    SelectTissue(tissue);
    UpdateLocusMode();
    // RefreshTissueList built the loci for the first tissue; the one selected since may need
    // another list.
    RefreshLocusList();
    if (InNeuronMode())
    {
        // RefreshLocusList does not record the tissue in neuron mode. Without this,
        // OnTissueChanged would take the next event for a change of tissue and rebuild the neuron
        // list.
        locusListTissue = EffectiveTissue();
        // One byte holds both parts, four variables to a neuron: locus 14 is neuron 3 with
        // variable 2, and the highest byte, 255, is neuron 63 with variable 3.
        SelectNeuron(locus / 4);
        ChoiceControlUtils::SetSelection(neuronVariableChoice, locus % 4);
    }
    else
    {
        SelectLocus(locus);
    }
    UpdateAffectsText();
    UpdateAttachmentTooltips();
    loading = false;
}

void AttachmentBox::Reset()
{
    loading = true;
    FillOrgans();
    RefreshTissueList();
    // RefreshTissueList leaves the selection alone when its list already belongs to this organ, so
    // the first entry is selected explicitly.
    ChoiceControlUtils::SetSelection(tissueChoice, 0);
    UpdateLocusMode();
    RefreshLocusList();
    // The neuron lists stay empty until neuron mode has filled them once, hence the checks before
    // selecting.
    if (ChoiceControlUtils::GetCount(neuronChoice) > 0)
        ChoiceControlUtils::SetSelection(neuronChoice, 0);
    if (ChoiceControlUtils::GetCount(neuronVariableChoice) > 0)
        ChoiceControlUtils::SetSelection(neuronVariableChoice, 0);
    UpdateAttachmentTooltips();
    loading = false;
}

AttachmentBox::Place AttachmentBox::Save() const
{
    Place place;
    // Going through the kept value lets a byte without an entry of its own be written back instead
    // of its position in the list.
    place.organ = KeptChoiceByte(keptOrgan, ChoiceControlUtils::GetSelection(organChoice));
    place.tissue = KeptChoiceByte(keptTissue, ChoiceControlUtils::GetSelection(tissueChoice));
    if (InNeuronMode())
    {
        const int selection = ChoiceControlUtils::GetSelection(neuronChoice);
        const int neuron = IsKeptEntrySelected(keptNeuron, selection) ? keptNeuron.storedValue : selection;
        // Joins the pair into the single byte that Load splits.
        place.locus = NeuronLocus(neuron, ChoiceControlUtils::GetSelection(neuronVariableChoice));
    }
    else
    {
        place.locus = KeptChoiceByte(keptLocus, ChoiceControlUtils::GetSelection(locusChoice));
    }
    return place;
}

void AttachmentBox::RefreshTissueList()
{
    const int organ = SelectedOrgan();
    if (organ == tissueListOrgan && ChoiceControlUtils::GetCount(tissueChoice) > 0)
    {
        // The tissue entries still fit, but the selected tissue may have changed, so the loci are
        // checked even on this path.
        RefreshLocusList();
        return;
    }
    tissueListOrgan = organ;
    if (organ < 0)
        return;
    // Static, so that the reference below has a lasting empty list to refer to for organs other
    // than the brain.
    static const std::vector<std::string> noBrain;
    const std::vector<std::string>& brain =
        organ == AttachmentOrgan::Brain ? TissueNameMemo(traits.kind).Get(GetGenome()) : noBrain;
    ChoiceControlUtils::SetItems(tissueChoice, ToArray(BuildTissueEntries(traits.kind, organ, brain)));
    // The new list has no appended entry yet, and a stale index could make an ordinary entry pass
    // for the kept one.
    keptTissue.entryIndex = -1;
    if (ChoiceControlUtils::GetCount(tissueChoice) == 0)
        return;
    ChoiceControlUtils::SetSelection(tissueChoice, 0);
    UpdateLocusMode();
    RefreshLocusList();
}

// In neuron mode this refills the neuron pair on each call and leaves locusListTissue untouched,
// so callers that depend on it set it themselves. Otherwise the locus list is filled only when it
// is empty or belongs to another tissue.
void AttachmentBox::RefreshLocusList()
{
    const int organ = SelectedOrgan();
    const int tissue = EffectiveTissue();
    if (IsNeuronMode(organ, Generation()))
    {
        RefreshNeuronList();
        RefreshNeuronVariableList();
        return;
    }
    // Only the tissue is compared. A change of organ needs locusListTissue set to -1 beforehand,
    // as Load and OnOrganChanged do.
    if (ChoiceControlUtils::GetCount(locusChoice) > 0 && locusListTissue == tissue)
        return;
    locusListTissue = tissue;
    const Genome* genome = GetGenome();
    ChoiceControlUtils::SetItems(
        locusChoice, ToArray(BuildLocusNameList(organ, tissue, traits.locusKind,
                                                genome ? genome->GetGameVersion() : nullptr, genome)));
    keptLocus.entryIndex = -1;
    if (ChoiceControlUtils::GetCount(locusChoice) > 0)
        ChoiceControlUtils::SetSelection(locusChoice, 0);
    if (traits.kind == AttachmentKind::Receptor)
        LayoutDialog(false);
}

void AttachmentBox::UpdateLocusMode()
{
    const bool neurons = InNeuronMode();
    // Unequal means the right control is already visible: with the locus drop-down shown (true)
    // and neuron mode off (false), nothing needs to change and the layout is spared.
    if (locusChoice->IsShown() != neurons)
        return;
    locusChoice->Show(!neurons);
    neuronRow->ShowItems(neurons);
    LayoutDialog(false);
}

void AttachmentBox::RefreshNeuronList()
{
    const int tissue = EffectiveTissue();
    std::vector<std::string> labels;
    int count = 0;
    if (DialogCacheManager* cache = GetCache())
    {
        for (const wxString& label : cache->GetNeuronChoices(static_cast<unsigned>(tissue), false))
            labels.push_back(label.utf8_string());
        count = cache->GetNeuronChoiceCount(static_cast<unsigned>(tissue), false);
    }
    else if (const Genome* genome = GetGenome())
    {
        labels = BuildNeuronChoices(genome, tissue, false, &count);
    }
    // Taking the smaller size matters because resize would pad a short list with empty entries.
    // The count is not cut, so the warning gets the number from before the shortening.
    labels.resize(std::min<std::size_t>(labels.size(), MaxLocusNeurons));
    ChoiceControlUtils::SetItems(neuronChoice, ToArray(labels));
    keptNeuron.entryIndex = -1;
    if (!labels.empty())
        ChoiceControlUtils::SetSelection(neuronChoice, 0);

    const bool wasShown = neuronWarning->IsShown();
    // The effective tissue may lie beyond the entries of the list; the warning then says "Unknown"
    // instead of reading past the end.
    const bool listed = tissue >= 0 && tissue < static_cast<int>(ChoiceControlUtils::GetCount(tissueChoice));
    const std::optional<std::string> warning = FormatNeuronWarning(
        traits.kind, listed ? ChoiceControlUtils::GetString(tissueChoice, tissue).utf8_string() : "Unknown",
        count);
    if (warning)
    {
        // Kept unwrapped for GetWarning, while the label gets a copy broken into lines.
        warningText = *warning;
        int width = dialog.GetClientSize().GetWidth() - dialog.FromDIP(70);
        // A dialog that is still very narrow gives no useful width. At a scale of 1, a client
        // width of 100 leaves 30 after the margin, so 480 is used instead.
        if (width <= 99)
            width = dialog.FromDIP(480);
        const auto measure = [this](const std::string& text)
        { return neuronWarning->GetTextExtent(wxString::FromUTF8(text)).GetWidth(); };
        neuronWarning->SetLabel(wxString::FromUTF8(WrapAtWidth(warningText, width, measure)));
    }
    neuronWarning->Show(warning.has_value());
    // The dialog is fitted only when the warning appears or disappears, so its height does not
    // change with each refill.
    if (wasShown != warning.has_value())
        LayoutDialog(true);
}

void AttachmentBox::RefreshNeuronVariableList()
{
    const Genome* genome = GetGenome();
    wxArrayString names;
    // Four names, matching the four variables per neuron that Load assumes when it splits the
    // locus.
    for (int variable = 0; variable < 4; ++variable)
        names.Add(wxString::FromUTF8(
            GetVariableNameForVersion(variable, genome ? genome->GetGameVersion() : nullptr)));
    ChoiceControlUtils::SetItems(neuronVariableChoice, names);
    ChoiceControlUtils::SetSelection(neuronVariableChoice, 0);
}

void AttachmentBox::UpdateAttachmentTooltips()
{
    const Gene* gene = dialog.GetGene();
    if (!gene)
        return;
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    const int organ = SelectedOrgan();
    const int tissue = SelectedTissueValue();
    const int locus = KeptChoiceByte(keptLocus, ChoiceControlUtils::GetSelection(locusChoice));
    GeneValueTooltips::SetFromField({tissueChoice}, gene, TissueHelpKey(organ));
    const std::string help = traits.kind == AttachmentKind::Receptor
                                 ? BuildReceptorLocusHelp(organ, tissue, locus, version)
                                 : BuildEmitterLocusHelp(gene, organ, tissue, locus, version, genome);
    // The same help goes on all three controls, as either the locus drop-down or the neuron pair
    // is what the user sees.
    for (wxWindow* window : {static_cast<wxWindow*>(locusChoice), static_cast<wxWindow*>(neuronChoice),
                             static_cast<wxWindow*>(neuronVariableChoice)})
        GeneValueTooltips::Set(window, wxString::FromUTF8(help));
}

void AttachmentBox::OnOrganChanged(wxCommandEvent&)
{
    if (loading)
        return;
    // Selecting the same organ again must not throw away the tissue, the locus or their kept
    // bytes.
    if (SelectedOrgan() != tissueListOrgan)
    {
        // The warning speaks of a brain tissue's neurons, and the refresh for another organ does
        // not run the code that would hide it.
        if (SelectedOrgan() != AttachmentOrgan::Brain && neuronWarning->IsShown())
        {
            neuronWarning->Hide();
            LayoutDialog(true);
        }
        // The kept bytes belonged to the old organ's lists, so they are dropped before new lists
        // are built.
        keptLocus.entryIndex = -1;
        keptNeuron.entryIndex = -1;
        keptTissue.entryIndex = -1;
        locusListTissue = -1;
        RefreshTissueList();
        // RefreshTissueList returns before these two steps when the new organ has no tissue
        // entries, so they are done here as well.
        UpdateLocusMode();
        RefreshLocusList();
    }
    UpdateAffectsText();
    UpdateAttachmentTooltips();
}

void AttachmentBox::OnTissueChanged(wxCommandEvent&)
{
    if (loading)
        return;
    const int tissue = EffectiveTissue();
    // Compares effective tissues, so two selections that come down to the same tissue keep the
    // locus or neuron chosen under it.
    const bool otherTissue = tissue != locusListTissue;
    if (otherTissue)
    {
        keptLocus.entryIndex = -1;
        keptNeuron.entryIndex = -1;
    }
    if (!InNeuronMode())
    {
        RefreshLocusList();
    }
    else if (otherTissue)
    {
        // Recorded by hand because RefreshLocusList, which does this for ordinary loci, is not
        // used on this path.
        locusListTissue = tissue;
        RefreshNeuronList();
        RefreshNeuronVariableList();
    }
    UpdateAttachmentTooltips();
}

void AttachmentBox::OnLocusChanged(wxCommandEvent&)
{
    // Only the help depends on the locus. The affected gene follows from the organ and the gene's
    // position, so that row needs no update.
    if (!loading)
        UpdateAttachmentTooltips();
}

void AttachmentBox::RefreshContext()
{
    if (SelectedOrgan() != AttachmentOrgan::Brain)
        return;
    // The selections, and whether each is a kept entry, are read before any list is refilled,
    // because refilling replaces the entries and clears the kept indexes.
    const int tissue = ChoiceControlUtils::GetSelection(tissueChoice);
    const int locus = ChoiceControlUtils::GetSelection(locusChoice);
    const int neuron = ChoiceControlUtils::GetSelection(neuronChoice);
    const int variable = ChoiceControlUtils::GetSelection(neuronVariableChoice);
    const bool keptTissueShown = IsKeptEntrySelected(keptTissue, tissue);
    const bool keptLocusShown = IsKeptEntrySelected(keptLocus, locus);
    const bool keptNeuronShown = IsKeptEntrySelected(keptNeuron, neuron);
    Genome* genome = GetGenome();
    if (!genome)
        return;
    loading = true;
    if (DialogCacheManager* cache = GetCache())
        ChoiceControlUtils::SetItems(tissueChoice, cache->GetLobeChoices());
    else
        ChoiceControlUtils::SetItems(tissueChoice,
                                     ToArray(BuildBrainTissueNames(genome, genome->GetGameVersion())));
    const auto within = [](wxControl* choice, int index)
    { return index >= 0 && index < static_cast<int>(ChoiceControlUtils::GetCount(choice)); };
    // A kept byte is looked up afresh, since the new list may now have an entry for it. An
    // ordinary selection keeps its position, or falls back to the first entry if the list has
    // become too short.
    if (keptTissueShown)
        SelectTissue(keptTissue.storedValue);
    else
        ChoiceControlUtils::SetSelection(tissueChoice, within(tissueChoice, tissue) ? tissue : 0);
    // The lobe behind an unchanged tissue number may be a different one now, so the locus list is
    // rebuilt in any case.
    locusListTissue = -1;
    RefreshLocusList();
    if (!InNeuronMode())
    {
        // The refresh reset only the index of the kept entry; its stored value is still there to
        // be selected again.
        if (keptLocusShown)
            SelectLocus(keptLocus.storedValue);
        else if (within(locusChoice, locus))
            ChoiceControlUtils::SetSelection(locusChoice, locus);
    }
    else
    {
        locusListTissue = EffectiveTissue();
        if (keptNeuronShown)
            SelectNeuron(keptNeuron.storedValue);
        else if (within(neuronChoice, neuron))
            ChoiceControlUtils::SetSelection(neuronChoice, neuron);
        if (within(neuronVariableChoice, variable))
            ChoiceControlUtils::SetSelection(neuronVariableChoice, variable);
    }
    UpdateAffectsText();
    UpdateAttachmentTooltips();
    loading = false;
}

std::vector<wxWindow*> AttachmentBox::GetLocationControls() const
{
    // Holds the locus drop-down and the neuron pair alike, since either can stand for the locus.
    return {organChoice, tissueChoice, locusChoice, neuronChoice, neuronVariableChoice};
}

wxString AttachmentBox::GetWarning() const
{
    return neuronWarning->IsShown() ? wxString::FromUTF8(warningText) : wxString();
}

const Gene* AttachmentBox::AffectedGene() const
{
    // Looked up on each call, so a click or menu follows the current selection and not the text
    // last shown. The result can be null.
    return FindAffectedGene(AffectsModeFor(traits.kind, SelectedOrgan()), GetGenome(), GenePosition());
}

void AttachmentBox::UpdateAffectsText()
{
    if (!affectsText || !affectsLabel)
        return;
    // The old state is remembered so that the dialog is fitted again only if the row's visibility,
    // text or font really changed.
    const bool wasShown = affectsText->IsShown();
    const wxString oldLabel = affectsText->GetLabel();
    const wxFont oldFont = affectsText->GetFont();
    const AffectsMode mode = AffectsModeFor(traits.kind, SelectedOrgan());
    if (mode == AffectsMode::Hidden)
    {
        affectsText->SetLabel("");
        affectsText->Hide();
        affectsLabel->Hide();
    }
    else
    {
        affectsLabel->Show();
        affectsText->Show();
        const Genome* genome = GetGenome();
        const int position = GenePosition();
        if (!genome || position < 0)
        {
            // The row stays visible but empty when there is no genome or the gene has no position
            // in it.
            affectsText->SetLabel("");
        }
        else if (const Gene* gene = FindAffectedGene(mode, genome, position))
        {
            if (traits.kind == AttachmentKind::Emitter)
                GeneValueTooltips::SetFromField({affectsText}, dialog.GetGene(), "affects");
            ShowAffectedGene(*gene);
        }
        else
        {
            ShowNoAffectedGene(wxString::FromUTF8(NoAffectedGeneText(traits.kind, mode)));
            if (traits.kind == AttachmentKind::Emitter)
                GeneValueTooltips::SetFromField({affectsText}, dialog.GetGene(), "affects/body");
        }
    }
    if (wasShown != affectsText->IsShown() || oldLabel != affectsText->GetLabel() ||
        oldFont != affectsText->GetFont())
    {
        // Drops the cached size so that the layout measures the new text.
        affectsText->InvalidateBestSize();
        LayoutDialog(true);
    }
}

// Needs a genome, which it uses unchecked; UpdateAffectsText calls it only after testing for one.
// Without a page host the name comes from the gene alone.
void AttachmentBox::ShowAffectedGene(const Gene& gene)
{
    const Genome* genome = GetGenome();
    const PageHost* window = dialog.GetContext().pageHost;
    const wxString name =
        window ? window->GetGeneDisplayName(&gene) : wxString::FromUTF8(FallbackAffectedName(gene));
    affectsText->SetLabel(
        wxString::FromUTF8(FormatAffectedGene(genome->FindGeneIndex(&gene), name.utf8_string())));
    // Restores the link's look and hover response, which ShowNoAffectedGene may have taken away.
    affectsText->SetForegroundColour(ThemedLinkColor());
    affectsText->SetCursor(wxCursor(wxCURSOR_HAND));
    affectsInactive = false;
}

void AttachmentBox::ShowNoAffectedGene(const wxString& text)
{
    affectsText->SetLabel(text);
    affectsText->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    affectsText->SetCursor(wxCursor(wxCURSOR_ARROW));
    // The pointer may be over the text at this moment. Once the text is inactive OnHover ignores
    // the pointer leaving, so an underline left on would stay.
    SetUnderlined(affectsText, false);
    affectsInactive = true;
}

void AttachmentBox::OnHover(bool entering)
{
    if (!affectsText || affectsInactive)
        return;
    affectsText->SetForegroundColour(entering ? ThemedAccentColor() : ThemedLinkColor());
    SetUnderlined(affectsText, entering);
    affectsText->Refresh();
}

void AttachmentBox::OnAffectsClick(wxMouseEvent& event)
{
    // Skipped up front, so default mouse handling goes on even when one of the checks below ends
    // the method.
    event.Skip();
    const Gene* gene = AffectedGene();
    PageHost* window = dialog.GetContext().pageHost;
    if (!gene || !window || !window->GetGeneList())
        return;
    window->ShowGeneEditorPage();
    // The lookup returns a const gene while the editor takes a mutable one, hence the cast.
    window->OpenGeneEditor(const_cast<Gene*>(gene));
}

void AttachmentBox::OnAffectsContextMenu(wxContextMenuEvent&)
{
    const Gene* gene = AffectedGene();
    const Genome* genome = GetGenome();
    if (!gene || !genome)
        return;
    const int position = genome->FindGeneIndex(gene);
    if (position < 0)
        return;
    wxMenu menu;
    const int showId = wxWindow::NewControlId();
    menu.Append(showId, "Show in Gene Editor");
    PageHost* window = dialog.GetContext().pageHost;
    menu.Bind(
        wxEVT_MENU,
        [window, position](wxCommandEvent&)
        {
            if (!window || !window->GetGeneList())
                return;
            window->SelectGeneInList(static_cast<std::size_t>(position));
            window->GetFrame()->Raise();
        },
        showId);
    dialog.PopupMenu(&menu);
    // The id is reserved for this one menu and given back after the menu has closed, so repeated
    // use does not eat up the id range.
    wxWindow::UnreserveControlId(showId);
}
