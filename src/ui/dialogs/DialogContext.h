#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

class Gene;
class Genome;
class PageHost;
class wxTopLevelWindow;
class wxWindow;

// What a gene dialog is built from and keeps for its life: which gene, or which batch of genes,
// it edits in which window, a new gene it owns until OK puts it in, the name and notes staged for
// the gene, and the strings of its title. A dialog never keeps a gene pointer: it resolves its
// gene by key against the window's current genome whenever it needs it, so undo, deletion or
// another genome in the window cannot leave it dangling. Moved, never copied.
class DialogContext
{
public:
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

    DialogContext() = default;
    DialogContext(DialogContext&& other) noexcept;
    DialogContext& operator=(DialogContext&& other) noexcept;
    DialogContext(const DialogContext&) = delete;
    DialogContext& operator=(const DialogContext&) = delete;
    ~DialogContext();

    bool IsBatch() const { return !batchGeneKeys.empty(); }
    bool IsNewGene() const { return newGene != nullptr; }
    // The window's current genome, or for a new gene or without a window the genome it was made for.
    Genome* GetGenome() const;
    // The new gene, else the first batch gene or the gene of the key; null when it left the
    // genome or the window shows another genome since the context was built.
    Gene* ResolveGene() const;
    // The genes an OK applies to, in selection order; the genes that left the genome are skipped.
    std::vector<Gene*> GetBatchGenes() const;
    // Recomputes position, names and organ from the current genome and retitles the dialog.
    void UpdateTitle(const Gene* gene, wxTopLevelWindow* dialog, const wxString& typeWord);
    // The gene's name and category label as the window's gene list shows them.
    void FillNamesFromWindow(const Gene* gene);

    wxWindow* parent = nullptr;
    // The genome window the dialog belongs to; null outside one.
    PageHost* pageHost = nullptr;
    std::uint64_t geneKey = 0;
    std::unique_ptr<Gene> newGene;
    std::size_t genePosition = NoPosition;
    // NoPosition: at the end.
    std::size_t insertPosition = NoPosition;
    wxString organText = "[no organ]";
    wxString geneName;
    wxString geneTypeLabel;
    wxString pendingName;
    // Notes edited in the dialog (UTF-8 RTF), written on OK; absent until staged.
    std::optional<std::string> pendingNotes;
    // 0: none recorded.
    std::uint64_t genomeInstance = 0;
    std::vector<std::uint64_t> batchGeneKeys;
    bool selectedFieldsOnly = false;
    // The genome a new gene was made for.
    Genome* genome = nullptr;

private:
    void TakeFrom(DialogContext& other) noexcept;
    bool PassesGenomeTest(const Genome* current) const;
};

DialogContext MakeDialogContext(wxWindow* parent, Gene* gene, std::size_t position);
DialogContext MakeNewGeneDialogContext(wxWindow* parent, std::unique_ptr<Gene> newGene, Genome* genome,
                                       std::size_t insertPosition);
// A context without batch keys when the lists differ in length, hold a null gene or genes of
// more than one type.
DialogContext MakeBatchDialogContext(wxWindow* parent, const std::vector<Gene*>& genes,
                                     const std::vector<std::size_t>& positions, bool selectedFieldsOnly);

wxString FormatDialogTitle(const DialogContext& context, const wxString& typeWord);
