/*
 * Edits one note in a rich-text control and hands it back as RTF through ShowGeneNotesDialog. The
 * constructor builds the controls, loads the note and then takes a baseline RTF, against which
 * closing compares the content to catch changes that set no flag. Toolbar commands end in
 * ApplyStyle or AfterToggle, which keep a pending style when nothing is selected; typing or a
 * changed selection drops it. The update handlers work the other way and make the toolbar mirror
 * the editor or the pending style.
 */
#include "ui/dialogs/GeneNotesDialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/fontenum.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>

#include "io/RtfWriter.h"
#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/RichTextNotes.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "view/notes/NoteEditorRules.h"

namespace
{

// The face is built from pointer and length, so it need not end in a null character. The Roman
// family guides the toolkit to a similar font where the face is not installed.
wxFont DefaultNoteFont()
{
    return wxFont(wxFontInfo(DefaultNotePointSize)
                      .Family(wxFONTFAMILY_ROMAN)
                      .FaceName(wxString(DefaultNoteFace.data(), DefaultNoteFace.size())));
}

wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString array;
    for (const std::string& text : texts)
        array.Add(wxString::FromUTF8(text));
    return array;
}

// The names pass through UTF-8 strings because OrderNoteFaceNames, which settles their order,
// works on those. The false asks for proportional faces as well as fixed-width ones.
wxArrayString FaceNames()
{
    std::vector<std::string> faces;
    for (const wxString& face : wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false))
        faces.push_back(face.utf8_string());
    return ToArray(OrderNoteFaceNames(std::move(faces)));
}

// Gives the zero-based position of the first match, or -1 when there is none: "12" in the list
// "10", "11", "12" gives 2.
int IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

wxToggleButton* MakeToggle(wxWindow* parent, wxWindowID id, const wxString& label, const wxFont& font)
{
    auto* toggle = new wxToggleButton(parent, id, label, wxDefaultPosition, wxSize(parent->FromDIP(30), -1),
                                      0, wxDefaultValidator, "check");
    toggle->SetFont(font);
    return toggle;
}

} // namespace

GeneNotesDialog::GeneNotesDialog(wxWindow* parent, const std::string& notes)
    : wxDialog(parent, wxID_ANY, "Gene Notes", wxDefaultPosition, ScaleSizeForDpi(wxSize(700, 350), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    auto* description = new wxStaticBoxSizer(wxVERTICAL, this, "Detailed Gene Description");
    editor = new wxRichTextCtrl(description->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                FromDIP(wxSize(667, 247)), wxRE_MULTILINE | wxVSCROLL | wxHSCROLL,
                                wxDefaultValidator, "text");
    const wxFont font = DefaultNoteFont();
    editor->SetFont(font);
    // The basic style is what text without formatting of its own is shown in, and what
    // AfterBackspace falls back to at caret position 0.
    wxRichTextAttr basicStyle;
    basicStyle.SetFont(font);
    basicStyle.SetTextColour(*wxBLACK);
    editor->SetBasicStyle(basicStyle);

    // The accelerators arrive as menu events with these identifiers, which the wxEVT_MENU handlers
    // bound below turn into Undo and Redo on the editor.
    wxAcceleratorEntry accelerators[] = {
        {wxACCEL_CTRL, 'Z', wxID_UNDO},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO},
    };
    SetAcceleratorTable(wxAcceleratorTable(2, accelerators));

    auto* closeButton = new wxButton(this, wxID_OK, "Close");
    auto* cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    // Fills the toolbar member and the pointers to its controls, so it has to run before the sizer
    // takes the toolbar and before an update event reaches the handlers.
    CreateToolbar();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(toolbar, 0, wxEXPAND | wxALL, FromDIP(2));
    description->Add(editor, 1, wxEXPAND | wxALL, FromDIP(8));
    sizer->Add(description, 1, wxEXPAND | wxALL, FromDIP(5));
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->SetAffirmativeButton(closeButton);
    buttons->SetCancelButton(cancelButton);
    buttons->Realize();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(buttons, 0);
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(5));
    sizer->AddSpacer(10);
    SetSizer(sizer);

    Bind(wxEVT_BUTTON, &GeneNotesDialog::OnClose, this, wxID_OK);
    Bind(wxEVT_BUTTON, &GeneNotesDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &GeneNotesDialog::OnCloseWindow, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editor->Undo(); }, wxID_UNDO);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editor->Redo(); }, wxID_REDO);
    Bind(wxEVT_TOGGLEBUTTON, &GeneNotesDialog::OnToggleBold, this, wxID_BOLD);
    Bind(wxEVT_TOGGLEBUTTON, &GeneNotesDialog::OnToggleItalic, this, wxID_ITALIC);
    Bind(wxEVT_TOGGLEBUTTON, &GeneNotesDialog::OnToggleUnderline, this, wxID_UNDERLINE);
    Bind(wxEVT_BUTTON, &GeneNotesDialog::OnColour, this, IdColour);
    // The lists are held as plain wxControl pointers, so both kinds of selection event are bound
    // and the handlers need not know which one a list sends.
    for (const wxEventTypeTag<wxCommandEvent>& type : {wxEVT_CHOICE, wxEVT_COMBOBOX})
    {
        Bind(type, &GeneNotesDialog::OnFontFace, this, IdFace);
        Bind(type, &GeneNotesDialog::OnFontSize, this, IdSize);
    }
    for (const int id : {wxID_BOLD, wxID_ITALIC, wxID_UNDERLINE})
        Bind(wxEVT_UPDATE_UI, &GeneNotesDialog::OnUpdateToggles, this, id);
    for (const int id : {IdFace, IdSize, IdColour})
        Bind(wxEVT_UPDATE_UI, &GeneNotesDialog::OnUpdateFormatControls, this, id);
    // Typed text has taken up the pending style, so from here on the toolbar reads the style at
    // the caret again.
    editor->Bind(wxEVT_TEXT,
                 [this](wxCommandEvent& event)
                 {
                     modified = true;
                     pendingStyleSet = false;
                     event.Skip();
                 });
    editor->Bind(wxEVT_RICHTEXT_SELECTION_CHANGED,
                 [this](wxRichTextEvent& event)
                 {
                     pendingStyleSet = false;
                     event.Skip();
                 });
    editor->Bind(wxEVT_KEY_DOWN, &GeneNotesDialog::OnEditorKeyDown, this);

    LoadRtfIntoControl(notes, editor);
    // The baseline is read back from the control and not copied from the notes: plain text, or RTF
    // that WriteRtf words differently, would otherwise count as changed at once. The flag is
    // cleared after loading, because loading may itself raise text events that set it.
    loadedRtf = GetNotesRtf();
    modified = false;
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

void GeneNotesDialog::CreateToolbar()
{
    toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, "toolbar");
    const auto addText = [this](const wxString& text)
    {
        toolbar->AddControl(
            new wxStaticText(toolbar, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "staticText"), "");
    };
    addText("Font:");
    faceList = ChoiceControlUtils::CreateChoiceControl(toolbar, IdFace, FaceNames(), 0);
    faceList->SetMinSize(wxSize(FromDIP(120), -1));
    toolbar->AddControl(faceList, "");
    addText("   ");
    addText("Size:");
    sizeList = ChoiceControlUtils::CreateChoiceControl(toolbar, IdSize, ToArray(NoteFontSizeTexts()),
                                                       IndexOf(NoteFontSizeTexts(), "12"));
    sizeList->SetMinSize(wxSize(FromDIP(60), -1));
    toolbar->AddControl(sizeList, "");
    addText("   ");
    const wxFont guiFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    boldToggle = MakeToggle(toolbar, wxID_BOLD, "B", guiFont.Bold());
    toolbar->AddControl(boldToggle, "");
    italicToggle = MakeToggle(toolbar, wxID_ITALIC, "I", guiFont.Italic());
    toolbar->AddControl(italicToggle, "");
    underlineToggle = MakeToggle(toolbar, wxID_UNDERLINE, "U", guiFont.Underlined());
    toolbar->AddControl(underlineToggle, "");
    addText("   ");
    colourButton = new wxButton(toolbar, IdColour, "Color", wxDefaultPosition, wxSize(FromDIP(75), -1), 0,
                                wxDefaultValidator, "button");
    colourButton->SetBackgroundColour(*wxBLACK);
    colourButton->SetForegroundColour(*wxWHITE);
    toolbar->AddControl(colourButton, "");
    // Realize lays out the controls added so far, so it stays last.
    toolbar->Realize();
}

std::string GeneNotesDialog::GetNotesRtf() const
{
    // An empty editor gives an empty string and not an RTF document without text, so a caller can
    // tell an emptied note by its length.
    if (!editor || editor->GetLastPosition() <= 0)
        return {};
    return WriteRtf(DocumentOfControl(*editor));
}

// EndModal may only be called while the dialog runs modally; otherwise the code is just recorded
// and the window is not closed here.
void GeneNotesDialog::Finish(int code)
{
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// Only raises the flag and never lowers it: a note that was typed in and then undone to its loaded
// content still counts as modified.
void GeneNotesDialog::NoteChangeOnClose()
{
    if (editor && GetNotesRtf() != loadedRtf)
        modified = true;
}

void GeneNotesDialog::OnClose(wxCommandEvent&)
{
    NoteChangeOnClose();
    Finish(wxID_OK);
}

void GeneNotesDialog::OnCancel(wxCommandEvent&)
{
    // No comparison is needed here, since ShowGeneNotesDialog drops the content for any result but
    // wxID_OK.
    Finish(wxID_CANCEL);
}

void GeneNotesDialog::OnCloseWindow(wxCloseEvent& event)
{
    NoteChangeOnClose();
    // The toolkit's own handling presses Cancel.
    event.Skip();
}

bool GeneNotesDialog::GetStyleAtCaret(wxRichTextAttr& style) const
{
    if (!editor)
        return false;
    // The control counts its caret as the position of the character before it. The adjustment
    // steps forward at the start of a paragraph, so that the style read belongs to this paragraph
    // and not to the one above.
    const long position = editor->GetAdjustedCaretPosition(editor->GetCaretPosition());
    if (!editor->GetStyle(position, style))
        return false;
    // Only attributes that the default style sets are laid over, so a waiting colour alone leaves
    // the face and size found at the caret.
    if (editor->IsDefaultStyleShowing())
        style.Apply(editor->GetDefaultStyleEx());
    return true;
}

// The face, size and colour handlers change one attribute of this copy and pass the whole style to
// ApplyStyle, so the other attributes travel along.
wxRichTextAttr GeneNotesDialog::StyleAtCaretOrDefault() const
{
    wxRichTextAttr style;
    if (GetStyleAtCaret(style))
        return style;
    // Unscaled, so that a note reads the same on every display.
    style = AttributesOfStyle(RichTextStyle());
    style.SetFontFamily(wxFONTFAMILY_ROMAN);
    return style;
}

// Restyles the selection at once, or makes the style the default for text typed next and remembers
// it for the toolbar. Focus goes back to the editor so that typing can go on. The flag is set in
// both cases, so a style chosen without a selection counts as a change even if nothing is typed
// with it.
void GeneNotesDialog::ApplyStyle(const wxRichTextAttr& style)
{
    long from = 0;
    long to = 0;
    if (editor->HasSelection())
    {
        editor->GetSelection(&from, &to);
        editor->SetStyle(from, to, style);
        pendingStyleSet = false;
    }
    else
    {
        editor->SetDefaultStyle(style);
        pendingStyleSet = true;
        pendingStyle = style;
    }
    editor->SetFocus();
    modified = true;
}

// Follows the editor's own toggling calls, which change the selection or, without one, the default
// style. In the second case that default is copied, so that the face, size and colour controls
// show what the next character will get.
void GeneNotesDialog::AfterToggle()
{
    if (!editor->HasSelection())
    {
        pendingStyleSet = true;
        pendingStyle = editor->GetDefaultStyleEx();
    }
    editor->SetFocus();
    modified = true;
}

void GeneNotesDialog::OnToggleBold(wxCommandEvent&)
{
    if (!editor)
        return;
    editor->ApplyBoldToSelection();
    AfterToggle();
}

void GeneNotesDialog::OnToggleItalic(wxCommandEvent&)
{
    if (!editor)
        return;
    editor->ApplyItalicToSelection();
    AfterToggle();
}

void GeneNotesDialog::OnToggleUnderline(wxCommandEvent&)
{
    if (!editor)
        return;
    editor->ApplyUnderlineToSelection();
    AfterToggle();
}

void GeneNotesDialog::OnColour(wxCommandEvent&)
{
    if (!editor)
        return;
    wxRichTextAttr style = StyleAtCaretOrDefault();
    // The colour chooser opens on the text's own colour, or on black where the style carries no
    // valid one.
    const wxColour start =
        style.HasTextColour() && style.GetTextColour().IsOk() ? style.GetTextColour() : *wxBLACK;
    const std::optional<wxColour> chosen = GetPrompt().ChooseColour(this, start);
    if (!chosen)
        return;
    style.SetTextColour(*chosen);
    ApplyStyle(style);
}

void GeneNotesDialog::OnFontFace(wxCommandEvent&)
{
    const wxString face = ChoiceControlUtils::GetString(faceList, ChoiceControlUtils::GetSelection(faceList));
    if (face.empty() || !editor)
        return;
    wxRichTextAttr style = StyleAtCaretOrDefault();
    style.SetFontFaceName(face);
    ApplyStyle(style);
}

void GeneNotesDialog::OnFontSize(wxCommandEvent&)
{
    const wxString text = ChoiceControlUtils::GetString(sizeList, ChoiceControlUtils::GetSelection(sizeList));
    // Text that does not parse as a size leaves the note and its modified flag alone.
    const std::optional<int> size = ParseNoteFontSize(text.utf8_string());
    if (!size || !editor)
        return;
    wxRichTextAttr style = StyleAtCaretOrDefault();
    style.SetFontPointSize(*size);
    ApplyStyle(style);
}

// The editor decides what the toggles show, whatever state a click left them in. SetValue raises
// no toggle event, so this does not lead back into the toggle handlers.
void GeneNotesDialog::OnUpdateToggles(wxUpdateUIEvent& event)
{
    if (!editor)
        return;
    switch (event.GetId())
    {
    case wxID_BOLD:
        boldToggle->SetValue(editor->IsSelectionBold());
        break;
    case wxID_ITALIC:
        italicToggle->SetValue(editor->IsSelectionItalics());
        break;
    case wxID_UNDERLINE:
        underlineToggle->SetValue(editor->IsSelectionUnderlined());
        break;
    }
}

void GeneNotesDialog::OnUpdateFormatControls(wxUpdateUIEvent& event)
{
    wxRichTextAttr style;
    // The pending style comes first, as it describes text not typed yet. With neither a pending
    // style nor one at the caret, the controls keep what they show.
    if (pendingStyleSet)
        style = pendingStyle;
    else if (!GetStyleAtCaret(style))
        return;
    const auto select = [](wxControl* list, const wxString& text)
    {
        // A face or size missing from the list leaves the selection as it was. Update events come
        // repeatedly, so a value already selected is not set again.
        const int index = ChoiceControlUtils::FindString(list, text);
        if (index >= 0 && index != ChoiceControlUtils::GetSelection(list))
            ChoiceControlUtils::SetSelection(list, index);
    };
    switch (event.GetId())
    {
    case IdFace:
        if (style.HasFontFaceName() && !style.GetFontFaceName().empty())
            select(faceList, style.GetFontFaceName());
        break;
    case IdSize:
        if (style.HasFontPointSize())
            select(sizeList, wxString::Format("%d", style.GetFontSize()));
        break;
    case IdColour:
    {
        const wxColour colour =
            style.HasTextColour() && style.GetTextColour().IsOk() ? style.GetTextColour() : *wxBLACK;
        // The button's background doubles as the record of the colour last shown, so repeated
        // update events end here without a repaint.
        if (colour == colourButton->GetBackgroundColour())
            break;
        colourButton->SetBackgroundColour(colour);
        colourButton->SetForegroundColour(
            TakesBlackLabel(colour.Red(), colour.Green(), colour.Blue()) ? *wxBLACK : *wxWHITE);
        colourButton->Refresh();
        break;
    }
    }
}

void GeneNotesDialog::OnEditorKeyDown(wxKeyEvent& event)
{
    // After a Backspace the next typed character takes the style of the text before the caret.
    if (event.GetKeyCode() == WXK_BACK && !editor->HasSelection() && editor->GetCaretPosition() > 0)
    {
        // At key-down the character is not deleted yet, so the style is read later, once the
        // editor has handled the key. The old caret position goes along to show how far the
        // deletion went.
        const long caretBefore = editor->GetCaretPosition();
        CallAfter([this, caretBefore] { AfterBackspace(caretBefore); });
    }
    event.Skip();
}

void GeneNotesDialog::AfterBackspace(long caretBefore)
{
    const long caret = editor->GetCaretPosition();
    // Acts when the caret moved back by exactly one: from 8 to 7, the style at 6 becomes the
    // default. From 8 to 3 nothing is changed, and from 1 to 0 the branch below takes the basic
    // style.
    if (caret >= 1 && caret == caretBefore - 1)
    {
        wxRichTextAttr style;
        if (editor->GetStyle(caret - 1, style))
        {
            editor->SetDefaultStyle(style);
            pendingStyleSet = false;
        }
    }
    else if (caret == 0)
    {
        editor->SetDefaultStyle(editor->GetBasicStyle());
        pendingStyleSet = false;
    }
}

std::optional<std::string> ShowGeneNotesDialog(wxWindow* parent, const std::string& notes)
{
    GeneNotesDialog dialog(parent, notes);
    // Both tests are needed: Close also returns wxID_OK for an untouched note, and a changed note
    // can still be cancelled.
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || !dialog.IsModified())
        return std::nullopt;
    return dialog.GetNotesRtf();
}
