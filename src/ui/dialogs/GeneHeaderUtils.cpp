/*
 * Builds the box of header controls that gene dialogs share and moves the header values and the
 * gene's name between those controls and the model. A control that the generation lacks stays null
 * in GeneHeaderControls, and the code that follows tests for that. LoadHeader has to run before
 * SaveHeader, because it records the loadedStage that the save needs. The name does not live in
 * the gene: it goes through the genome's annotation store, or waits in the DialogContext while the
 * gene is new.
 */
#include "ui/dialogs/GeneHeaderUtils.h"

#include <wx/checkbox.h>
#include <wx/generic/stattextg.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include "model/GameTables.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/ThemeColors.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/DialogContext.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/GeneHeaderRules.h"

namespace GeneHeaderUtils
{

namespace
{

// Generation 1 has its own names and all others share one table. Both tables must be arrays of the
// same length, or the conditional expression would not compile.
wxArrayString StageNames(int generation)
{
    wxArrayString names;
    for (const std::string_view name : generation == 1 ? C1LifeStageNames : C2C3LifeStageNames)
        names.push_back(wxString::FromUTF8(std::string(name)));
    return names;
}

// Accepts null, which is what carryCheck is in a generation 1 header.
void SetChecked(wxCheckBox* box, std::uint8_t flags, std::uint8_t bit)
{
    if (box)
        box->SetValue((flags & bit) != 0);
}

// Clearing bit 4 in flags 5 gives 5 & ~4 = 1; setting it again gives 1 | 4 = 5. The operators work
// on int, hence the cast back to a byte.
std::uint8_t WithBit(std::uint8_t flags, std::uint8_t bit, bool set)
{
    return static_cast<std::uint8_t>(set ? flags | bit : flags & ~bit);
}

// Makes a text look like a link, with another colour and an underline while the mouse is over it.
// It adds no click action; BindOrganClickHandler does that.
void MakeLink(wxWindow* text)
{
    text->SetForegroundColour(ThemedLinkColor());
    text->SetCursor(wxCursor(wxCURSOR_HAND));
    text->Bind(wxEVT_ENTER_WINDOW,
               [text](wxMouseEvent& event)
               {
                   text->SetForegroundColour(ThemedAccentColor());
                   wxFont font = text->GetFont();
                   font.SetUnderlined(true);
                   text->SetFont(font);
                   text->Refresh();
                   event.Skip();
               });
    text->Bind(wxEVT_LEAVE_WINDOW,
               [text](wxMouseEvent& event)
               {
                   text->SetForegroundColour(ThemedLinkColor());
                   wxFont font = text->GetFont();
                   font.SetUnderlined(false);
                   text->SetFont(font);
                   text->Refresh();
                   event.Skip();
               });
    // Context menu events travel up to the parent windows when nobody handles them; this empty
    // handler stops them at the link. The handler BindOrganClickHandler binds later is called
    // first, since wxWidgets tries the latest binding first.
    text->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

} // namespace

wxStaticBoxSizer* CreateGeneHeader(wxWindow* parent, GeneHeaderControls& controls, const Gene* gene,
                                   int generation, bool showOrgan)
{
    const int border = parent->FromDIP(5);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Gene Header");
    // The controls become children of the static box, as wxStaticBoxSizer expects, and not of the
    // dialog itself.
    wxWindow* owner = box->GetStaticBox();
    // Resets every pointer, so that a control not created below reads as absent and none is left
    // from an earlier header.
    controls = GeneHeaderControls();
    controls.nameText = new wxTextCtrl(owner, wxID_ANY);
    box->Add(controls.nameText, 0, wxEXPAND | wxALL, border);

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    controls.switchOnChoice =
        ChoiceControlUtils::CreateChoiceControl(owner, wxID_ANY, StageNames(generation), -1);
    ChoiceControlUtils::SetMinWidth(controls.switchOnChoice, parent->FromDIP(100));
    first->Add(controls.switchOnChoice, 0, wxALIGN_CENTER_VERTICAL);
    first->AddSpacer(parent->FromDIP(15));
    controls.duplicableCheck = new wxCheckBox(owner, wxID_ANY, "Dup");
    first->Add(controls.duplicableCheck, 0, wxALIGN_CENTER_VERTICAL);
    first->AddSpacer(parent->FromDIP(15));
    controls.mutableCheck = new wxCheckBox(owner, wxID_ANY, "Mut.");
    first->Add(controls.mutableCheck, 0, wxALIGN_CENTER_VERTICAL);
    first->AddSpacer(parent->FromDIP(15));
    if (generation >= 2)
    {
        // A label missing from the registry is reported in a message box and then leaves this
        // function as MissingFieldDefinition.
        first->Add(
            new wxStaticText(owner, wxID_ANY,
                             EnsureTrailingColon(GetFieldShortLabel("BrainLobeGene", "mutability_degree"))),
            0, wxALIGN_CENTER_VERTICAL);
        first->AddSpacer(parent->FromDIP(3));
        controls.degreeText =
            new wxTextCtrl(owner, wxID_ANY, "255", wxDefaultPosition, wxSize(parent->FromDIP(50), -1));
        controls.degreeText->SetMaxLength(4);
        first->Add(controls.degreeText, 0, wxALIGN_CENTER_VERTICAL);
        first->AddSpacer(parent->FromDIP(20));
    }
    controls.removableCheck = new wxCheckBox(owner, wxID_ANY, "Cut");
    first->Add(controls.removableCheck, 0, wxALIGN_CENTER_VERTICAL);

    // Generation 1 has one row that also takes the sex buttons. From generation 2 on, the first
    // row is added to the box here and sexRow becomes a second one. The Add after the last control
    // then serves both cases, and each row enters the box exactly once.
    wxBoxSizer* sexRow = first;
    if (generation >= 2)
    {
        box->Add(first, 0, wxALL, border);
        sexRow = new wxBoxSizer(wxHORIZONTAL);
    }
    else
        first->AddSpacer(parent->FromDIP(20));
    // wxRB_GROUP starts the group, and the next two buttons join it because they are created right
    // after it without the flag. Another radio button with this parent must not come between them.
    controls.sexBothRadio =
        new wxRadioButton(owner, wxID_ANY, "B", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    controls.sexMaleRadio = new wxRadioButton(owner, wxID_ANY, "M");
    controls.sexFemaleRadio = new wxRadioButton(owner, wxID_ANY, "F");
    sexRow->Add(controls.sexBothRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    sexRow->Add(controls.sexMaleRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    sexRow->Add(controls.sexFemaleRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                generation >= 2 ? parent->FromDIP(15) : 0);
    if (generation >= 2)
    {
        controls.carryCheck = new wxCheckBox(owner, wxID_ANY, "Do not express (carry)");
        sexRow->Add(controls.carryCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(15));
    }
    if (generation >= 3)
    {
        sexRow->Add(
            new wxStaticText(owner, wxID_ANY,
                             EnsureTrailingColon(GetFieldLabel("BrainLobeGene", "expression_variant"))),
            0, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(3));
        // The validator has no variable to transfer to; LoadHeader and SaveHeader move the text
        // themselves. The control keeps its own clone, so this local object may go out of scope.
        wxIntegerValidator<unsigned> range(nullptr);
        range.SetRange(0, 8);
        controls.variantText = new wxTextCtrl(owner, wxID_ANY, "0", wxDefaultPosition,
                                              wxSize(parent->FromDIP(50), -1), 0, range);
        controls.variantText->SetMaxLength(1);
        sexRow->Add(controls.variantText, 0, wxALIGN_CENTER_VERTICAL);
    }
    box->Add(sexRow, 0, wxALL, border);

    // Without this row organText stays null, and BindOrganClickHandler then binds nothing.
    if (showOrgan && generation >= 2)
    {
        auto* organRow = new wxBoxSizer(wxHORIZONTAL);
        organRow->Add(new wxStaticText(owner, wxID_ANY, "Organ:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                      border);
        // GTK sends a plain static text no enter or leave events.
        controls.organText = new wxGenericStaticText(owner, wxID_ANY, "Undefined");
        MakeLink(controls.organText);
        organRow->Add(controls.organText, 1, wxALIGN_CENTER_VERTICAL);
        box->Add(organRow, 0, wxEXPAND | wxALL, border);
    }

    // Lists the controls of every generation; the loop passes over those this header does not
    // have.
    const std::pair<wxWindow*, const char*> tips[] = {
        {controls.nameText, "header/caption"},           {controls.switchOnChoice, "switch_on"},
        {controls.duplicableCheck, "is_duplicable"},     {controls.mutableCheck, "is_mutable"},
        {controls.degreeText, "mutability_degree"},      {controls.removableCheck, "is_removable"},
        {controls.sexBothRadio, "sex_restriction/both"}, {controls.sexMaleRadio, "is_male_only"},
        {controls.sexFemaleRadio, "is_female_only"},     {controls.carryCheck, "is_ignored"},
        {controls.variantText, "expression_variant"},    {controls.organText, "header/organ"},
    };
    for (const auto& [control, key] : tips)
    {
        if (control)
            GeneValueTooltips::SetFromField({control}, gene, key);
    }
    return box;
}

// The handlers keep a reference to the context, not a copy, so it must outlive the organ text.
// Call this after CreateGeneHeader has filled the controls.
void BindOrganClickHandler(const GeneHeaderControls& controls, const DialogContext& context)
{
    wxWindow* text = controls.organText;
    if (!text)
        return;
    // The owning organ's position in the genome; -1 for none.
    const auto owningOrgan = [&context]() -> int
    {
        // Looked up anew on each click, so a gene that has moved in the genome since the dialog
        // opened still leads to its present organ.
        const Genome* genome = context.GetGenome();
        const Gene* gene = context.ResolveGene();
        const Gene* organ = genome && gene ? FindOwningOrgan(*genome, genome->FindGeneIndex(gene)) : nullptr;
        return organ ? genome->FindGeneIndex(organ) : -1;
    };
    text->Bind(wxEVT_LEFT_DOWN,
               [&context, owningOrgan](wxMouseEvent& event)
               {
                   // Comes before the early return, so the control's normal mouse handling takes
                   // place whether or not there is an organ to open.
                   event.Skip();
                   const int position = owningOrgan();
                   PageHost* window = context.pageHost;
                   if (position < 0 || !window || !window->GetGeneList())
                       return;
                   window->ShowGeneEditorPage();
                   window->OpenGeneEditor(context.GetGenome()->GetGene(static_cast<std::size_t>(position)));
               });
    text->Bind(wxEVT_CONTEXT_MENU,
               [&context, owningOrgan, text](wxContextMenuEvent&)
               {
                   const int position = owningOrgan();
                   PageHost* window = context.pageHost;
                   if (position < 0 || !window || !window->GetGeneList())
                       return;
                   wxMenu menu;
                   // The id is reserved for this one menu and released below. That works because
                   // PopupMenu returns only after the menu has closed, which also lets the menu
                   // live on the stack.
                   const int showId = wxWindow::NewControlId();
                   menu.Append(showId, "Show in Gene Editor");
                   menu.Bind(
                       wxEVT_MENU,
                       [window, position](wxCommandEvent&)
                       {
                           // Tested again because the list may have gone while the menu was open;
                           // the position is still the one found when it opened.
                           if (!window->GetGeneList())
                               return;
                           window->SelectGeneInList(static_cast<std::size_t>(position));
                           window->GetFrame()->Raise();
                       },
                       showId);
                   text->PopupMenu(&menu);
                   wxWindow::UnreserveControlId(showId);
               });
}

void LoadHeader(const Gene* gene, GeneHeaderControls& controls, const wxString& organText, int generation)
{
    if (!gene || !controls.switchOnChoice)
        return;
    // Removes the extra entry that an earlier load added for a stage outside the normal list, so
    // that repeated loads do not pile such entries up.
    while (ChoiceControlUtils::GetCount(controls.switchOnChoice) > LifeStageEntries)
        ChoiceControlUtils::Delete(controls.switchOnChoice, LifeStageEntries);
    const std::uint8_t stage = gene->GetSwitchOn();
    // Kept for SaveHeader, which passes it on together with the selection when it works out the
    // stage to write.
    controls.loadedStage = stage;
    // A stage past the normal entries gets one of its own at the end, so the list can show it.
    if (stage >= LifeStageEntries)
        ChoiceControlUtils::Append(controls.switchOnChoice,
                                   wxString::FromUTF8(GetLifeStageName(generation, stage)));
    ChoiceControlUtils::SetSelection(controls.switchOnChoice, SwitchOnSelection(stage));
    const std::uint8_t flags = gene->GetFlags();
    SetChecked(controls.duplicableCheck, flags, GeneFlags::Duplicable);
    SetChecked(controls.mutableCheck, flags, GeneFlags::Mutable);
    SetChecked(controls.removableCheck, flags, GeneFlags::Removable);
    SetChecked(controls.carryCheck, flags, GeneFlags::DoNotExpress);
    // SetValue sends a text event, unlike the ChangeValue in LoadName, so a handler bound to this
    // field hears a load as well as typing.
    if (controls.degreeText)
        controls.degreeText->SetValue(wxString::Format("%d", gene->GetMutabilityDegree()));
    if (controls.variantText)
        controls.variantText->SetValue(wxString::Format("%d", gene->GetVariant()));
    // Switching one button on switches the others of its group off. The three need no null test,
    // as CreateGeneHeader makes them for every generation together with switchOnChoice, which was
    // tested at the top.
    switch (SexChoiceOfFlags(flags))
    {
    case SexChoice::Male:
        controls.sexMaleRadio->SetValue(true);
        break;
    case SexChoice::Female:
        controls.sexFemaleRadio->SetValue(true);
        break;
    case SexChoice::Both:
        controls.sexBothRadio->SetValue(true);
        break;
    }
    if (controls.organText)
        controls.organText->SetLabel(organText);
}

void SaveHeader(Gene* gene, const GeneHeaderControls& controls)
{
    if (!gene)
        return;
    if (controls.switchOnChoice)
        gene->SetSwitchOn(SwitchOnFromSelection(ChoiceControlUtils::GetSelection(controls.switchOnChoice),
                                                controls.loadedStage));
    // Starts from the gene's present flags, so a bit without a control here survives. In a
    // generation 1 header, which has no carry box, DoNotExpress stays as it was.
    std::uint8_t flags = gene->GetFlags();
    if (controls.duplicableCheck)
        flags = WithBit(flags, GeneFlags::Duplicable, controls.duplicableCheck->GetValue());
    if (controls.mutableCheck)
        flags = WithBit(flags, GeneFlags::Mutable, controls.mutableCheck->GetValue());
    if (controls.removableCheck)
        flags = WithBit(flags, GeneFlags::Removable, controls.removableCheck->GetValue());
    if (controls.carryCheck)
        flags = WithBit(flags, GeneFlags::DoNotExpress, controls.carryCheck->GetValue());
    // Male and female are asked first; if neither is on, the choice is both, even when no button
    // of the group is on.
    if (controls.sexMaleRadio && controls.sexMaleRadio->GetValue())
        flags = ApplySexChoice(flags, SexChoice::Male);
    else if (controls.sexFemaleRadio && controls.sexFemaleRadio->GetValue())
        flags = ApplySexChoice(flags, SexChoice::Female);
    else if (controls.sexBothRadio)
        flags = ApplySexChoice(flags, SexChoice::Both);
    gene->SetFlags(flags);
    if (controls.degreeText)
        gene->SetMutabilityDegree(ParseMutabilityDegree(controls.degreeText->GetValue().utf8_string()));
    if (controls.variantText)
        gene->SetVariant(
            ParseExpressionVariant(controls.variantText->GetValue().utf8_string(), gene->GetVariant()));
}

void LoadName(const Gene* gene, const GeneHeaderControls& controls, const DialogContext& context)
{
    if (!controls.nameText)
        return;
    if (context.IsBatch())
    {
        // The hint shows only in an empty field, so the text is cleared first. ChangeValue sends
        // no text event, and the clearing does not pass for typing.
        controls.nameText->ChangeValue(wxString());
        controls.nameText->SetHint("(batch edit - names not changed)");
        controls.nameText->Disable();
        return;
    }
    if (context.IsNewGene())
    {
        // A new gene's name is taken from the context, where SaveName put it, and not from the
        // annotation store.
        controls.nameText->ChangeValue(context.pendingName);
        return;
    }
    const Genome* genome = context.GetGenome();
    if (!gene || !genome)
        return;
    // The note is found by type, subtype and id, so a gene whose id changes shows the caption
    // stored under its new id.
    controls.nameText->ChangeValue(wxString::FromUTF8(
        genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).caption));
}

// True also means that there was nothing to write: a batch, a new gene, or a gene or genome that
// cannot be found. False can come only from SetNote.
bool SaveName(const GeneHeaderControls& controls, DialogContext& context)
{
    if (context.IsBatch())
        return true;
    if (context.IsNewGene())
    {
        // Only the name is put aside here; the annotation store is not touched while the gene is
        // new.
        if (controls.nameText)
            context.pendingName = controls.nameText->GetValue();
        return true;
    }
    Genome* genome = context.GetGenome();
    const Gene* gene = context.ResolveGene();
    if (!gene || !genome)
        return true;
    GeneAnnotationManager& store = genome->GetAnnotations();
    const GeneNoteRecord stored = store.GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId());
    // Without a name field the stored caption stands in, so saving the notes does not wipe the
    // name.
    const std::string caption =
        controls.nameText ? controls.nameText->GetValue().utf8_string() : stored.caption;
    // No pendingNotes means the notes were not changed, while an empty string in it means they
    // were cleared; value_or keeps the two apart.
    const std::string notes = context.pendingNotes.value_or(stored.annotation);
    // Leaves the store alone when neither text differs. If just one does, SetNote below still gets
    // both, the unchanged one with its stored value.
    if (caption == stored.caption && notes == stored.annotation)
        return true;
    return store.SetNote(gene->GetType(), gene->GetSubtype(), gene->GetId(), caption, notes);
}

} // namespace GeneHeaderUtils
