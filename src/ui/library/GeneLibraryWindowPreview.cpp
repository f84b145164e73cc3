/*
 * Fills the preview pane from the selected snippet: its metadata, a tree of its genes and, on
 * demand, the fields of a gene. UpdatePreview takes the metadata from the list entry and has
 * LoadPreview read the file, which also copies the genes into a private Genome. Fields are
 * formatted from that genome only when a gene item is first expanded. The loaded snippet, the
 * genome and the file's stamp are kept as members, so selecting the same unchanged file again
 * reads nothing.
 */
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "io/GeneLibrary.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/library/GeneLibraryWindow.h"
#include "view/library/LibraryTexts.h"

namespace
{

// The gene item's index in the previewed snippet and whether its fields are listed yet.
class PreviewGeneData final : public wxTreeItemData
{
public:
    explicit PreviewGeneData(std::size_t index) : geneIndex(index) {}

    // Used for both previewSnippet->genes and previewGenome, which agree only while
    // previewGenomeReady is true.
    std::size_t geneIndex;
    bool fieldsLoaded = false;
};

// A tool tip with the whole text only when the label cuts it short.
void SetCutShortToolTip(wxStaticText* label, const wxString& text)
{
    // A 120 pixel label with a 180 pixel text gets the tip, a 200 pixel one doesn't. A width of 0
    // tells nothing about the cut, so it gives no tip either.
    const int textWidth = label->GetTextExtent(text).GetWidth();
    const int width = label->GetSize().GetWidth();
    if (width > 0 && width < textWidth)
        label->SetToolTip(text);
    else
        label->UnsetToolTip();
}

} // namespace

void GeneLibraryWindow::UpdatePreview()
{
    const LibraryEntry* entry = GetSelectedEntry();
    // Without an entry the count is taken as 0, so the buttons always match the emptied preview.
    const LibraryButtonStates states = ButtonStatesFor(entry ? GetSelectedEntries().size() : 0);
    insertButton->Enable(states.insert);
    copyButton->Enable(states.copy);
    deleteButton->Enable(states.remove);
    expandAllButton->Enable(states.expandAll);
    collapseAllButton->Enable(states.collapseAll);
    editButton->Enable(states.edit);
    if (!entry)
    {
        nameValue->SetLabel(wxEmptyString);
        genesValue->SetLabel(wxEmptyString);
        tagsValue->SetLabel(wxEmptyString);
        createdValue->SetLabel(wxEmptyString);
        nameValue->UnsetToolTip();
        tagsValue->UnsetToolTip();
        descriptionBox->Clear();
        geneDetailsLabel->SetLabel("Gene Details:");
        geneTree->DeleteAllItems();
        return;
    }
    const SnippetMetadata& metadata = entry->metadata;
    const wxString name = wxString::FromUTF8(metadata.name);
    nameValue->SetLabel(name);
    SetCutShortToolTip(nameValue, name);
    genesValue->SetLabel(wxString::Format("%llu", static_cast<unsigned long long>(metadata.geneCount)));
    createdValue->SetLabel(wxString::FromUTF8(metadata.created));
    const wxString tags = wxString::FromUTF8(SnippetTagsText(metadata.tags));
    tagsValue->SetLabel(tags);
    if (metadata.tags.empty())
        tagsValue->UnsetToolTip();
    else
        SetCutShortToolTip(tagsValue, tags);
    descriptionBox->SetValue(wxString::FromUTF8(metadata.description));
    // Cleared before LoadPreview, because the items' indexes belong to the snippet it may replace.
    geneTree->DeleteAllItems();
    const wxTreeItemId root = geneTree->AddRoot("Genes");
    geneDetailsLabel->SetLabel(wxString::FromUTF8(GeneDetailsLabel(metadata.gameVersion)));
    LoadPreview(*entry);
    // The metadata came with the list entry, so the gene count can still be shown when the file
    // itself can't be loaded.
    if (!previewSnippet)
    {
        geneTree->AppendItem(root, wxString::Format("Contains %llu genes",
                                                    static_cast<unsigned long long>(metadata.geneCount)));
        geneTree->AppendItem(root, "(Failed to load details)");
        return;
    }
    for (std::size_t i = 0; i < previewSnippet->genes.size(); ++i)
    {
        const Gene* gene = previewSnippet->genes[i].get();
        // There may be fewer captions than genes; a gene beyond the last caption gets none.
        const SnippetCaption* caption =
            i < previewSnippet->captions.size() ? &previewSnippet->captions[i] : nullptr;
        const std::string text =
            gene ? SnippetGeneItemText(gene->GetType(), gene->GetSubtype(), gene->GetId(), caption)
                 : std::string("(empty)");
        const wxTreeItemId item =
            geneTree->AppendItem(root, wxString::FromUTF8(text), -1, -1, new PreviewGeneData(i));
        // Shows the expand button on an item that has no children yet; OnTreeItemExpanding adds
        // them. When the genome isn't ready the genes are listed but can't be opened.
        if (previewGenomeReady)
            geneTree->SetItemHasChildren(item, true);
    }
}

// Leaves previewSnippet null when the load fails. A null snippet never counts as a cache hit, so a
// failed file is tried again at the next selection.
void GeneLibraryWindow::LoadPreview(const LibraryEntry& entry)
{
    // The error codes keep the two file calls from throwing when the file is gone; an error in
    // either one rules out the cache.
    std::error_code timeError;
    std::error_code sizeError;
    const std::filesystem::path file(entry.path);
    const auto time = std::filesystem::last_write_time(file, timeError);
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    const std::int64_t fileTime = timeError ? std::numeric_limits<std::int64_t>::min()
                                            : static_cast<std::int64_t>(time.time_since_epoch().count());
    const std::uint64_t fileSize = sizeError ? std::numeric_limits<std::uint64_t>::max() : size;
    if (previewSnippet && previewPath == entry.path && !timeError && !sizeError &&
        fileTime == previewFileTime && fileSize == previewFileSize)
        return;
    previewSnippet = GeneLibrary::Instance().LoadSnippet(entry.path);
    previewGenome = std::make_unique<Genome>();
    previewGenomeReady = false;
    previewPath = entry.path;
    previewFileTime = fileTime;
    previewFileSize = fileSize;
    if (!previewSnippet)
        return;
    previewGenome->SetGameVersion(GameVersionRegistry::Instance().FindByName(previewSnippet->gameVersion));
    previewGenome->BeginBatchUpdate();
    try
    {
        // Thrown to reach the handler below, so an unknown version ends in the same cleanup as a
        // gene that can't be added.
        if (!previewGenome->GetGameVersion())
            throw std::runtime_error("no game version");
        // Clones, because the snippet keeps its own genes for the item texts.
        for (const std::unique_ptr<Gene>& gene : previewSnippet->genes)
            if (gene)
                previewGenome->AddGene(gene->Clone());
        // A null gene is skipped above and would shift the later indexes: of 3 genes with one null
        // only 2 arrive, 2 is not 3, and the fields stay closed.
        previewGenomeReady = previewGenome->GetGeneCount() == previewSnippet->genes.size();
        previewGenome->EndBatchUpdate();
    }
    catch (const std::exception&)
    {
        // The batch has to be ended on this path too, before the half-filled genome is emptied.
        previewGenome->EndBatchUpdate();
        previewGenome->Clear();
        previewGenomeReady = false;
    }
}

void GeneLibraryWindow::OnTreeItemExpanding(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    auto* data = dynamic_cast<PreviewGeneData*>(geneTree->GetItemData(item));
    if (!data || data->fieldsLoaded || !previewGenomeReady || !previewGenome)
        return;
    // Set before the fields are read, so collapsing and expanding again neither doubles the lines
    // nor repeats a failed attempt.
    data->fieldsLoaded = true;
    if (data->geneIndex >= previewGenome->GetGeneCount() || !previewGenome->GetGene(data->geneIndex))
        return;
    try
    {
        for (const auto& [label, value] :
             GeneFieldRegistry::Instance().GetFormattedFields(previewGenome->GetGene(data->geneIndex)))
            geneTree->AppendItem(item, wxString::FromUTF8(label + ": " + value));
    }
    catch (const std::exception&)
    {
        geneTree->AppendItem(item, "(Failed to load fields)");
    }
    // A gene without fields loses its expand button once that is known.
    if (geneTree->GetChildrenCount(item, false) == 0)
        geneTree->SetItemHasChildren(item, false);
}

void GeneLibraryWindow::OnExpandAll(wxCommandEvent&)
{
    // Expanding sends the expanding event for the gene items, so this also loads the fields not
    // read so far.
    if (geneTree->GetRootItem().IsOk() && geneTree->GetChildrenCount(geneTree->GetRootItem(), false) > 0)
        geneTree->ExpandAll();
}

void GeneLibraryWindow::OnCollapseAll(wxCommandEvent&)
{
    const wxTreeItemId root = geneTree->GetRootItem();
    if (!root.IsOk())
        return;
    wxTreeItemIdValue cookie;
    // Only the root's direct children are collapsed; the root stays open, so the gene list remains
    // visible.
    for (wxTreeItemId child = geneTree->GetFirstChild(root, cookie); child.IsOk();
         child = geneTree->GetNextChild(root, cookie))
        geneTree->Collapse(child);
}
