/*
 * Adds catalogue import and export to the page of chemical names. Both commands first ask
 * CatalogueCommandsEnabled whether they may run, leave the format to the catalogue reader or
 * writer, and report the outcome in a message box unless the user cancels. An import writes into
 * the shared VersionNameDataStore and then has the page and the window's gene list show the new
 * names. An export fills a template from the data folder with the names of the page's game
 * version.
 */
#include "ui/pages/BiochemistryPanel.h"

#include <fstream>
#include <iterator>

#include <wx/button.h>
#include <wx/sizer.h>

#include "io/AtomicFile.h"
#include "io/ChemicalCatalogue.h"
#include "model/GameVersion.h"
#include "model/VersionNameData.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "utils/DataDirectoryManager.h"

namespace
{
enum CatalogueCommand
{
    IdImport = 8111,
    IdExport,
};

const char* const CatalogueWildcard = "Catalogue files (*.catalogue)|*.catalogue|All files (*.*)|*.*";
} // namespace

BiochemistryPanel::BiochemistryPanel(wxWindow* parent, PageHost* window)
    : NameListPanel(parent, window, NameListKind::Chemicals)
{
    wxBoxSizer* row = GetButtonRow();
    // The new buttons take the parent of the row's first button, because the windows of one sizer
    // must share a parent. This needs the row's first item to be a window and not a spacer.
    wxWindow* buttonParent = row->GetItem(std::size_t{0})->GetWindow()->GetParent();
    // In front of "Save", the last item.
    row->Insert(row->GetItemCount() - 1, new wxButton(buttonParent, IdImport, "Import From Catalogue"), 0,
                wxALL, FromDIP(2));
    // The count is read again because the first insertion moved the last item: in a row of three,
    // Import goes in at 2, the count becomes 4, and Export goes in at 3, between Import and the
    // last button.
    row->Insert(row->GetItemCount() - 1, new wxButton(buttonParent, IdExport, "Export As Catalogue"), 0,
                wxALL, FromDIP(2));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ImportFromCatalogue(); }, IdImport);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ExportAsCatalogue(); }, IdExport);
    // The toolkit sends these events again and again, so the buttons follow a change of game
    // version without being told of it.
    for (int id : {IdImport, IdExport})
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CatalogueCommandsEnabled()); },
            id);
}

bool BiochemistryPanel::CatalogueCommandsEnabled() const
{
    // Without a game version nothing could be stored: an import would report names it dropped.
    const GameVersion* version = GetVersion();
    return version && version->GetVersionNumber() == 3;
}

void BiochemistryPanel::ImportFromCatalogue()
{
    const GameVersion* version = GetVersion();
    // Asked again although the button is greyed out, since the method is public and can be called
    // without the button.
    if (!CatalogueCommandsEnabled())
        return;
    FileChoice choice;
    choice.parent = this;
    choice.message = "Import Chemical Names from Catalogue";
    choice.wildcard = CatalogueWildcard;
    const wxString path = GetPrompt().ChooseFile(choice);
    if (path.empty())
        return;
    ChemicalCatalogueNames catalogue;
    switch (ReadChemicalCatalogue(path.ToStdString(), catalogue))
    {
    case CatalogueImportResult::Unreadable:
        ShowMessageBox(this, "Import Error",
                       "Failed to parse catalogue file:\n\n" + wxString::FromUTF8(catalogue.error),
                       PromptIcon::Error);
        return;
    case CatalogueImportResult::NoArray:
        ShowMessageBox(this, "Import Error", "The catalogue file has no \"chemical_names\" array.",
                       PromptIcon::Error);
        return;
    case CatalogueImportResult::Read:
        break;
    }
    PromptMessage question;
    question.parent = this;
    question.caption = "Confirm Import";
    question.text = wxString::Format(
        "Import %d chemical names from catalogue?\n\nThis will replace current chemical names.",
        catalogue.importedCount);
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    // Writes every number below ChemicalNameCount, whatever importedCount says, so the names array
    // must hold at least that many entries. Nothing is stored before the user has answered Yes.
    for (int number = 0; number < ChemicalNameCount; ++number)
        store.SetChemicalName(version, number, catalogue.names[static_cast<std::size_t>(number)]);
    // Comes after the whole loop, so that the page and the gene list see the finished set of names
    // and not a mixture.
    NamesChanged();
    if (GetWindow())
        GetWindow()->RefreshGeneListNames();
    ShowMessageBox(
        this, "Import Complete",
        wxString::Format("Successfully imported %d chemical names from catalogue.", catalogue.importedCount),
        PromptIcon::Information);
}

void BiochemistryPanel::ExportAsCatalogue()
{
    if (!CatalogueCommandsEnabled())
        return;
    const std::string templatePath =
        DataDirectoryManager::Instance().FindDataFile("C3/ChemicalNames.catalogue");
    std::ifstream in(templatePath, std::ios::binary);
    if (templatePath.empty() || !in)
    {
        ShowMessageBox(this, "Export Error",
                       "Couldn't read the chemical catalogue template:\n" + wxString::FromUTF8(templatePath),
                       PromptIcon::Error);
        return;
    }
    // Binary mode and stream buffer iterators keep each byte of the template, white space and line
    // ends included.
    const std::string templateText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> names;
    for (int number = 0; number < ChemicalNameCount; ++number)
        names.push_back(GetChemicalName(number, GetVersion()));
    std::string text;
    std::string error;
    // The text is built before a path is asked for, so an unusable template is reported without a
    // file dialog.
    if (!WriteChemicalCatalogue(templateText, names, text, error))
    {
        ShowMessageBox(this, "Export Error",
                       "The chemical catalogue template can't be used:\n" + wxString::FromUTF8(templatePath) +
                           "\n\n" + wxString::FromUTF8(error),
                       PromptIcon::Error);
        return;
    }
    FileChoice choice;
    choice.parent = this;
    choice.message = "Export Chemical Names as Catalogue";
    choice.fileName = "ChemicalNames.catalogue";
    choice.wildcard = CatalogueWildcard;
    choice.save = true;
    const wxString path = GetPrompt().ChooseFile(choice);
    if (path.empty())
        return;
    // The span only views the bytes of text, which must stay unchanged until the write returns.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (WriteFileAtomically(path.ToStdString(), std::span<const std::uint8_t>(bytes, text.size())))
        ShowMessageBox(this, "Export Complete", "Successfully exported chemical names to:\n" + path,
                       PromptIcon::Information);
    else
        ShowMessageBox(this, "Export Error", "Couldn't write the catalogue file:\n" + path,
                       PromptIcon::Error);
}
