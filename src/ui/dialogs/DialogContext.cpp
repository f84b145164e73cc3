/*
 * Builds the contexts that gene dialogs work from and turns them back into live genes and window
 * titles. The three Make functions record keys, the number of the genome instance and the texts of
 * the title. From then on ResolveGene and GetBatchGenes look the keys up in whatever genome
 * GetGenome returns, once PassesGenomeTest has matched that number. UpdateTitle refreshes
 * position, names and organ before FormatDialogTitle puts them together. A new gene is owned by
 * the context itself and bypasses the key lookup.
 */
#include "ui/dialogs/DialogContext.h"

#include <wx/toplevel.h>

#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "view/dialogs/GeneDialogTexts.h"
#include "view/geneeditor/GeneNames.h"

DialogContext::DialogContext(DialogContext&& other) noexcept
{
    TakeFrom(other);
}

DialogContext& DialogContext::operator=(DialogContext&& other) noexcept
{
    // Without this test a self-assignment would have TakeFrom clear the strings, notes and batch
    // keys it had just moved.
    if (this != &other)
        TakeFrom(other);
    return *this;
}

// Defined here and not in the header, where Gene is only declared: destroying the unique_ptr needs
// the complete type.
DialogContext::~DialogContext() = default;

void DialogContext::TakeFrom(DialogContext& other) noexcept
{
    parent = other.parent;
    pageHost = other.pageHost;
    geneKey = other.geneKey;
    newGene = std::move(other.newGene);
    genePosition = other.genePosition;
    insertPosition = other.insertPosition;
    organText = std::move(other.organText);
    geneName = std::move(other.geneName);
    geneTypeLabel = std::move(other.geneTypeLabel);
    pendingName = std::move(other.pendingName);
    pendingNotes = std::move(other.pendingNotes);
    genomeInstance = other.genomeInstance;
    batchGeneKeys = std::move(other.batchGeneKeys);
    selectedFieldsOnly = other.selectedFieldsOnly;
    genome = other.genome;
    // Moved-from strings and vectors hold an unspecified value and a moved-from optional still
    // counts as set, so they are emptied by hand; the source then answers IsBatch with false. Its
    // plain pointers and numbers stay as they were.
    other.organText.clear();
    other.geneName.clear();
    other.geneTypeLabel.clear();
    other.pendingName.clear();
    other.pendingNotes.reset();
    other.batchGeneKeys.clear();
}

Genome* DialogContext::GetGenome() const
{
    if (pageHost && !newGene)
        return pageHost->GetDocument().GetGenome();
    return genome;
}

bool DialogContext::PassesGenomeTest(const Genome* current) const
{
    // Instance 0 accepts any genome that exists. With 7 recorded, a genome numbered 8 is refused,
    // even if one of its genes has the same key.
    return current && (genomeInstance == 0 || genomeInstance == current->GetInstanceNumber());
}

Gene* DialogContext::ResolveGene() const
{
    if (newGene)
        return newGene.get();
    // A batch context leaves geneKey at 0, so its first key stands for it here.
    const std::uint64_t key = batchGeneKeys.empty() ? geneKey : batchGeneKeys.front();
    const Genome* current = GetGenome();
    if (key == 0 || !PassesGenomeTest(current))
        return nullptr;
    return current->FindGeneByUniqueID(key);
}

std::vector<Gene*> DialogContext::GetBatchGenes() const
{
    std::vector<Gene*> genes;
    if (!IsBatch())
    {
        if (Gene* gene = ResolveGene())
            genes.push_back(gene);
        return genes;
    }
    const Genome* current = GetGenome();
    if (!PassesGenomeTest(current))
        return genes;
    for (const std::uint64_t key : batchGeneKeys)
    {
        // Keys 5, 9 and 12 with gene 9 deleted give the genes of 5 and 12, so the result can be
        // shorter than batchGeneKeys, or empty.
        if (Gene* gene = current->FindGeneByUniqueID(key))
            genes.push_back(gene);
    }
    return genes;
}

void DialogContext::FillNamesFromWindow(const Gene* gene)
{
    if (!pageHost || !gene)
        return;
    const bool hasPage = pageHost->GetGeneList() != nullptr;
    geneName = hasPage ? pageHost->GetGeneDisplayName(gene) : wxString("Unknown gene");
    geneTypeLabel = hasPage ? wxString::FromUTF8(GetGeneTypeCategoryName(gene)) : wxString("Unknown");
}

void DialogContext::UpdateTitle(const Gene* gene, wxTopLevelWindow* dialog, const wxString& typeWord)
{
    if (!gene || !dialog)
        return;
    const Genome* current = GetGenome();
    if (current)
    {
        const std::int32_t index = current->FindGeneIndex(gene);
        // A gene the genome does not hold keeps the position recorded before; cast, a negative
        // index would become a huge position.
        if (index >= 0)
            genePosition = static_cast<std::size_t>(index);
    }
    if (pageHost)
    {
        FillNamesFromWindow(gene);
        // A new gene has no place in the genome yet, so its organ text stays as it is.
        if (current && genePosition != NoPosition && !newGene)
            organText = wxString::FromUTF8(
                DescribeOwningOrgan(current, static_cast<std::int32_t>(genePosition), true, true));
    }
    dialog->SetTitle(FormatDialogTitle(*this, typeWord));
}

namespace
{

void FillOrgan(DialogContext& context, std::size_t position)
{
    const Genome* genome = context.pageHost ? context.pageHost->GetDocument().GetGenome() : nullptr;
    if (genome && position != DialogContext::NoPosition)
        context.organText =
            wxString::FromUTF8(DescribeOwningOrgan(genome, static_cast<std::int32_t>(position), true, true));
}

void RecordWindowGenome(DialogContext& context)
{
    if (context.pageHost && context.pageHost->GetDocument().GetGenome())
        context.genomeInstance = context.pageHost->GetDocument().GetGenome()->GetInstanceNumber();
}

} // namespace

DialogContext MakeDialogContext(wxWindow* parent, Gene* gene, std::size_t position)
{
    DialogContext context;
    context.parent = parent;
    context.geneKey = gene ? gene->GetUniqueID() : 0;
    context.genePosition = position;
    context.pageHost = ContainingPageHost(parent);
    // Outside a genome window the names stay empty and GetGenome returns null, so ResolveGene
    // finds nothing.
    if (!context.pageHost)
        return context;
    RecordWindowGenome(context);
    context.FillNamesFromWindow(gene);
    FillOrgan(context, position);
    return context;
}

DialogContext MakeNewGeneDialogContext(wxWindow* parent, std::unique_ptr<Gene> newGene, Genome* genome,
                                       std::size_t insertPosition)
{
    DialogContext context;
    context.parent = parent;
    context.newGene = std::move(newGene);
    context.genome = genome;
    context.insertPosition = insertPosition;
    context.pageHost = ContainingPageHost(parent);
    // Taken from the genome passed in and not from the window, because GetGenome answers with that
    // genome as long as newGene is held.
    if (genome)
        context.genomeInstance = genome->GetInstanceNumber();
    context.FillNamesFromWindow(context.newGene.get());
    return context;
}

DialogContext MakeBatchDialogContext(wxWindow* parent, const std::vector<Gene*>& genes,
                                     const std::vector<std::size_t>& positions, bool selectedFieldsOnly)
{
    DialogContext context;
    if (genes.empty() || genes.size() != positions.size())
        return context;
    // Checked before anything is filled in, so a refused batch comes back as a default context.
    // The null test covers the first gene too: it is visited first, before front() is dereferenced
    // for its type.
    for (const Gene* gene : genes)
    {
        if (!gene || gene->GetType() != genes.front()->GetType() ||
            gene->GetSubtype() != genes.front()->GetSubtype())
            return context;
    }
    context.parent = parent;
    context.genePosition = positions.front();
    context.selectedFieldsOnly = selectedFieldsOnly;
    for (const Gene* gene : genes)
        context.batchGeneKeys.push_back(gene->GetUniqueID());
    context.pageHost = ContainingPageHost(parent);
    if (!context.pageHost)
        return context;
    RecordWindowGenome(context);
    context.FillNamesFromWindow(genes.front());
    FillOrgan(context, positions.front());
    return context;
}

wxString FormatDialogTitle(const DialogContext& context, const wxString& typeWord)
{
    DialogTitleParts parts;
    parts.windowNumber = context.pageHost ? context.pageHost->GetWindowNumber() : 0;
    parts.isNewGene = context.IsNewGene();
    parts.batchGeneCount = context.batchGeneKeys.size();
    parts.genePosition = context.genePosition;
    parts.geneName = context.geneName.utf8_string();
    parts.geneTypeLabel = context.geneTypeLabel.utf8_string();
    return wxString::FromUTF8(FormatDialogTitle(parts, typeWord.utf8_string()));
}
