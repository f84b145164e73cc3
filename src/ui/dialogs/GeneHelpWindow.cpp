/*
 * Builds the read-only help window of a gene class and keeps the tool tips of value controls in
 * step with a user preference. Both take texts from GeneFieldRegistry: the window prints each
 * record it gets for class, generation and target game, while SetFromField looks up a single
 * record by gene and key. Tips pass through Set, which remembers window and text in one shared map
 * before showing them, so ApplyPreference can later walk that map and show or remove each tip
 * without asking the registry again.
 */
#include "ui/dialogs/GeneHelpWindow.h"

#include <map>
#include <utility>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/PageHost.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/dialogs/DialogKeys.h"
#include "view/dialogs/DialogPlacement.h"

namespace
{

// The style goes on after the text, over exactly the range between the old end and the new one, so
// earlier pieces keep their fonts. Null colours leave the control's own colours in place.
void Append(wxTextCtrl* text, const std::string& piece, const wxFont& font)
{
    const long start = text->GetLastPosition();
    text->AppendText(wxString::FromUTF8(piece));
    text->SetStyle(start, text->GetLastPosition(), wxTextAttr(wxNullColour, wxNullColour, font));
}

} // namespace

GeneHelpWindow::GeneHelpWindow(wxWindow* parent, const std::string& geneClassName, int generationNumber,
                               TargetGame target, const wxString& title)
    : BaseGeneDialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), target(target)
{
    auto* text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    const wxFont body = text->GetFont();
    wxFont label = body;
    label.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont heading = label;
    heading.SetFractionalPointSize(label.GetFractionalPointSize() * 1.2);

    bool first = true;
    // Runs before each block and leaves the gap out for the first one, so the text does not open
    // with blank lines.
    const auto separator = [&]
    {
        if (!first)
            Append(text, "\n\n", body);
        first = false;
    };
    std::string currentHeading;
    for (const GeneFieldDocumentation* record :
         GeneFieldRegistry::Instance().GetFieldDocumentation(geneClassName, generationNumber, target))
    {
        // A heading is printed when the section differs from the previous record's, so the order
        // of the records matters: sections A, A, B give two headings, but A, B, A would give
        // three. Leading records with an empty section get none.
        if (record->section != currentHeading)
        {
            currentHeading = record->section;
            separator();
            Append(text, currentHeading, heading);
        }
        separator();
        Append(text, record->title, label);
        if (!record->note.empty())
            Append(text, " (" + record->note + ")", label);
        Append(text, "\n" + record->text, body);
    }
    text->SetInsertionPoint(0);
    text->ShowPosition(0);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 1, wxEXPAND | wxALL, FromDIP(8));
    SetSizer(sizer);
    SetMinSize(FromDIP(wxSize(300, 240)));

    const ScreenRect placed =
        PlaceHelpWindow(ScreenRectOf(parent->GetScreenRect()), ScreenRectOf(WorkAreaFor(this)), FromDIP(8),
                        FromDIP(460), FromDIP(360));
    SetSize(placed.x, placed.y, placed.width, placed.height);

    // The toolkit's own close handling would only hide a modeless dialog, and ShowGeneHelpWindow
    // would then find the hidden window among the parent's children.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    DialogKeys::SetupDialogAccelerators(this);
}

void ShowGeneHelpWindow(wxWindow* parent, const std::string& geneClassName, int generationNumber,
                        TargetGame target, const wxString& title)
{
    // Iterates over a copy, so that a child leaving the parent's list during the loop cannot upset
    // the iteration.
    const wxWindowList children = parent->GetChildren();
    for (wxWindow* child : children)
    {
        auto* help = dynamic_cast<GeneHelpWindow*>(child);
        // A window waiting for its deletion is still a child of the parent; raising it would show
        // help that is about to vanish.
        if (!help || help->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(help)))
            continue;
        // Only the target game is compared: a window that is reused keeps the class, generation
        // and title it was built with.
        if (help->GetTargetGame() == target)
        {
            help->Show();
            help->Raise();
            return;
        }
        help->Destroy();
    }
    (new GeneHelpWindow(parent, geneClassName, generationNumber, target, title))->Show();
}

bool HasFieldDocumentation(const Gene* gene)
{
    if (!gene || !gene->GetGenome() || !gene->GetGameVersion())
        return false;
    return !GeneFieldRegistry::Instance().GetFieldDocumentationForGene(gene).empty();
}

namespace GeneValueTooltips
{

namespace
{

// What each window was given, with a weak reference so that a window destroyed without its
// destroy event reaching us (or a new window at a dead one's address) is never touched.
struct RememberedTip
{
    wxWeakRef<wxWindow> window;
    wxString text;
};

// Built on first use and shared by the functions of this namespace. The key is only an address;
// the weak reference in the value tells whether it still names the same window.
std::map<wxWindow*, RememberedTip>& Remembered()
{
    static std::map<wxWindow*, RememberedTip> tips;
    return tips;
}

// A window outside any settings view shows its tips; only settings that are found can turn them
// off.
bool TooltipsShown(const wxWindow* window)
{
    const SettingsView* settings = ContainingSettings(window);
    return !settings || settings->showGeneValueTooltips;
}

std::function<void(const Gene*, const std::string&)>& KeyObserver()
{
    static std::function<void(const Gene*, const std::string&)> observer;
    return observer;
}

void Apply(wxWindow* window, const wxString& text)
{
    if (TooltipsShown(window))
        window->SetToolTip(text);
    else
        window->UnsetToolTip();
}

} // namespace

void Set(wxWindow* window, const wxString& text)
{
    if (!window)
        return;
    RememberedTip& tip = Remembered()[window];
    // The reference is empty both in an entry just created and in one whose window has died, so
    // one test covers both, and setting a second tip on a living window does not bind the handler
    // again.
    if (!tip.window)
    {
        // New, or a dead window's address taken again: forget the tip once this window goes.
        window->Bind(wxEVT_DESTROY,
                     [window](wxWindowDestroyEvent& event)
                     {
                         // Destroy events travel up from child windows, so a child's end arrives
                         // here too; only the window's own may drop the entry.
                         if (event.GetEventObject() == window)
                             Remembered().erase(window);
                         event.Skip();
                     });
    }
    tip.window = window;
    tip.text = text;
    Apply(window, text);
}

void SetFromField(std::initializer_list<wxWindow*> windows, const Gene* gene, const std::string& fieldKey)
{
    // The observer hears the key before the lookup, so it also learns of keys that no record
    // documents.
    if (KeyObserver())
        KeyObserver()(gene, fieldKey);
    const GeneFieldDocumentation* record =
        GeneFieldRegistry::Instance().FindFieldDocumentationForGene(gene, fieldKey);
    if (!record)
        return;
    const wxString text = wxString::FromUTF8(record->text);
    for (wxWindow* window : windows)
        Set(window, text);
}

void ApplyPreference()
{
    std::map<wxWindow*, RememberedTip>& tips = Remembered();
    for (auto entry = tips.begin(); entry != tips.end();)
    {
        // Entries of dead windows are dropped along the way. Erasing already yields the next
        // entry, so only the living branch advances by itself.
        if (wxWindow* window = entry->second.window.get())
        {
            Apply(window, entry->second.text);
            ++entry;
        }
        else
        {
            entry = tips.erase(entry);
        }
    }
}

void SetKeyObserverForTesting(std::function<void(const Gene*, const std::string&)> observer)
{
    KeyObserver() = std::move(observer);
}

} // namespace GeneValueTooltips
