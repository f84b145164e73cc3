#pragma once

#include <optional>
#include <string>

#include <wx/dialog.h>
#include <wx/richtext/richtextbuffer.h>

class wxButton;
class wxControl;
class wxKeyEvent;
class wxRichTextCtrl;
class wxRichTextEvent;
class wxToggleButton;
class wxToolBar;
class wxUpdateUIEvent;

// The modal editor of one gene's notes: a rich-text editor under a toolbar of face, size, bold,
// italic, underline and colour. Notes open as RTF or as plain text and always come back as RTF
// (empty for an emptied editor). The dialog changes nothing itself: its caller stores the text.
class GeneNotesDialog : public wxDialog
{
public:
    // Identifiers of the toolbar's own controls.
    enum : int
    {
        IdColour = 7000,
        IdFace = 7001,
        IdSize = 7002,
    };

    // The notes are UTF-8, RTF or plain text.
    GeneNotesDialog(wxWindow* parent, const std::string& notes);

    // The editor's content as RTF (UTF-8); empty when the editor is empty.
    std::string GetNotesRtf() const;
    // The notes changed: typed, formatted, or different from what was loaded.
    bool IsModified() const { return modified; }
    wxRichTextCtrl* GetEditor() const { return editor; }

private:
    void CreateToolbar();
    void Finish(int code);
    void NoteChangeOnClose();
    // The style at the caret, with a default style waiting there laid over it; false when the
    // editor has none there.
    bool GetStyleAtCaret(wxRichTextAttr& style) const;
    // As GetStyleAtCaret, else the default note style.
    wxRichTextAttr StyleAtCaretOrDefault() const;
    void ApplyStyle(const wxRichTextAttr& style);
    void AfterToggle();

    void OnClose(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnToggleBold(wxCommandEvent& event);
    void OnToggleItalic(wxCommandEvent& event);
    void OnToggleUnderline(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnFontFace(wxCommandEvent& event);
    void OnFontSize(wxCommandEvent& event);
    void OnUpdateToggles(wxUpdateUIEvent& event);
    void OnUpdateFormatControls(wxUpdateUIEvent& event);
    void OnEditorKeyDown(wxKeyEvent& event);
    void AfterBackspace(long caretBefore);

    std::string loadedRtf;
    bool modified = false;
    wxRichTextCtrl* editor = nullptr;
    wxToolBar* toolbar = nullptr;
    wxControl* faceList = nullptr;
    wxControl* sizeList = nullptr;
    wxToggleButton* boldToggle = nullptr;
    wxToggleButton* italicToggle = nullptr;
    wxToggleButton* underlineToggle = nullptr;
    wxButton* colourButton = nullptr;
    // A toolbar action set the editor's default style while nothing was selected.
    bool pendingStyleSet = false;
    wxRichTextAttr pendingStyle;
};

// The notes editor on the notes (UTF-8), shown modally through the prompt. The edited notes (RTF,
// UTF-8; empty for an emptied editor) when the user closed it with Close after a change; none
// when cancelled or unchanged.
std::optional<std::string> ShowGeneNotesDialog(wxWindow* parent, const std::string& notes);
