/*
 * Shows one rule as lines of drop-downs and turns the user's choices back into rule bytes. The
 * constructor creates the controls first and loads the rule second, because loading needs the
 * drop-downs and their value lists. choices and choiceValues grow together, so the same index in
 * both means the same drop-down, counted line by line from the top. The rule itself is first
 * written in OnOK, so Cancel leaves it as it was.
 */
#include "ui/dialogs/C1C2SVRuleEditorDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/svrules/C1C2SVRule.h"
#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/C1C2SVRuleHelpDialog.h"
#include "view/dialogs/C1C2RuleTokens.h"

C1C2SVRuleEditorDialog::C1C2SVRuleEditorDialog(wxWindow* parent, C1C2SVRule* editedRule, int ruleGame,
                                               const wxString& dialogTitle)
    : wxDialog(parent, wxID_ANY, dialogTitle), rule(editedRule), game(ruleGame)
{
    CreateControls();
    LoadRule();
}

C1C2SVRuleEditorDialog::~C1C2SVRuleEditorDialog() = default;

void C1C2SVRuleEditorDialog::CreateControls()
{
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    const C1C2RuleTokens::Layout layout = C1C2RuleTokens::GetLayout(game);
    for (std::size_t number = 1; number <= layout.lineCount; ++number)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(this, wxID_ANY, wxString::Format("Line %zu:", number)), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
        for (std::size_t choice = 0; choice < layout.choicesPerLine; ++choice)
            AddTokenChoice(line, layout.choiceWidth);
        mainSizer->Add(line, 0, wxALL, FromDIP(10));
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_HELP, "Help"), 0, wxALIGN_CENTER_VERTICAL);
    buttons->AddStretchSpacer(1);
    buttons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER_VERTICAL);
    mainSizer->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(10));
    // These handlers do not skip the event, so wxDialog's own handling of OK and Cancel does not
    // run and closing is left to FinishDialog.
    Bind(wxEVT_BUTTON, &C1C2SVRuleEditorDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &C1C2SVRuleEditorDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &C1C2SVRuleEditorDialog::OnHelp, this, wxID_HELP);
    SetSizer(mainSizer);
    // Fit takes its size from the sizer, so it must follow SetSizer; centring then uses the final
    // size.
    Fit();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

void C1C2SVRuleEditorDialog::AddTokenChoice(wxBoxSizer* line, int width)
{
    // Each drop-down keeps its own copy of the values, so the lists stay independent of one
    // another.
    const C1C2RuleTokens::TokenList tokens = C1C2RuleTokens::MakeTokenList(game);
    wxArrayString items;
    for (const std::string& item : tokens.items)
        items.Add(wxString::FromUTF8(item));
    wxControl* choice = ChoiceControlUtils::CreateChoiceControl(this, wxID_ANY, items, -1);
    choice->SetMinSize(wxSize(ScaleForDpi(width, this), -1));
    line->Add(choice, 0, wxRIGHT, ScaleForDpi(5, this));
    choices.push_back(choice);
    choiceValues.push_back(tokens.values);
}

void C1C2SVRuleEditorDialog::LoadRule()
{
    // Without a rule an empty byte sequence is loaded. The result is read by the index of the
    // drop-down.
    const std::vector<C1C2RuleTokens::LoadedChoice> loaded =
        C1C2RuleTokens::LoadRule(rule ? rule->GetTokens() : ByteVector(), game, choiceValues);
    for (std::size_t i = 0; i < choices.size(); ++i)
    {
        // The extra item goes in before the selection is set, since the selection may point at it.
        // A negative selection leaves the drop-down as it was created.
        if (!loaded[i].addedItem.empty())
            ChoiceControlUtils::Append(choices[i], wxString::FromUTF8(loaded[i].addedItem));
        if (loaded[i].selection >= 0)
            ChoiceControlUtils::SetSelection(choices[i], loaded[i].selection);
    }
}

void C1C2SVRuleEditorDialog::OnOK(wxCommandEvent&)
{
    if (rule)
    {
        // Collected in the order of choices, so that each selection meets its own value list in
        // SaveRule.
        std::vector<int> selections;
        for (const wxControl* choice : choices)
            selections.push_back(ChoiceControlUtils::GetSelection(choice));
        const ByteVector bytes = C1C2RuleTokens::SaveRule(selections, choiceValues, game);
        // The rule takes the editor's length: a longer one is cut, a shorter one padded with zeros.
        rule->SetGameGeneration(game == 1 ? 1 : 2);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            rule->SetToken(i, bytes[i]);
    }
    // Set even when there is no rule to write, and before the dialog finishes, so that IsAccepted
    // is right once the caller gets control back.
    accepted = true;
    FinishDialog(*this, wxID_OK);
}

void C1C2SVRuleEditorDialog::OnCancel(wxCommandEvent&)
{
    accepted = false;
    FinishDialog(*this, wxID_CANCEL);
}

void C1C2SVRuleEditorDialog::OnHelp(wxCommandEvent&)
{
    C1C2SVRuleHelpDialog reference(this, game);
    GetPrompt().ShowModalDialog(reference);
}
