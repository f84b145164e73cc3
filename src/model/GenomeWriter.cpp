#include "model/GenomeWriter.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <span>
#include <vector>

#include "model/DnaFormat.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"

#include "model/GameVersion.h"
#include "model/Gene.h"

namespace
{

constexpr std::uint8_t MarkerBytes[2][4] = {{'g', 'e', 'n', 'e'}, {'g', 'e', 'n', 'd'}};
constexpr std::size_t NoMarks = static_cast<std::size_t>(-1);

// A gene or end marker starting at or after the header, where the games would take it for one.
bool HoldsMarkerAfterHeader(std::span<const std::uint8_t> output, std::size_t headerSize)
{
    return DnaFormat::FindNextMarker(output, headerSize) != DnaFormat::NoMarker;
}

std::string DescribeGene(const Gene& gene, std::size_t position)
{
    return "Gene " + std::to_string(position) + " (" + gene.GetTypeName() + ")";
}

void AppendBytes(ByteVector& to, std::span<const std::uint8_t> from, std::size_t begin = 0)
{
    if (begin < from.size())
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(begin), from.end());
}

} // namespace

struct GenomeWriter::SaveState
{
    ByteVector current;
    // For each gene a read-back has marked, one byte per byte of its current bytes.
    ByteVector editedMarks;
};

struct GenomeWriter::GeneRecord
{
    // Where the gene as it is written now (marker, header and body) lies in the current bytes.
    std::size_t currentBegin = 0;
    // Where the gene's output lies in the image.
    std::size_t outputBegin = 0;
    // Stored bytes of the gene when it was read as this genome's generation.
    const GeneSourceBytes* source = nullptr;
    // Where the gene's marks begin in the edited marks; NoMarks while none is marked.
    std::size_t marksBegin = NoMarks;
    std::uint32_t currentSize = 0;
    std::uint32_t outputSize = 0;
    // The gene ended early in its file, and its fields must now be written whole.
    bool writeInFull = false;
    // The gene is written now exactly as its load serialisation, so its current bytes are the
    // source's written bytes and the current bytes hold no copy of them.
    bool currentIsLoaded = false;
    // The output is the stored bytes of a gene that was read from them alone and is written as it
    // was read, so a read-back would read exactly what the load read.
    bool readsAsLoaded = false;

    // Unchanged since it was read from its stored bytes alone, and no byte of it marked.
    bool WrittenAsLoaded(const SaveState& state) const
    {
        if (!source || marksBegin != NoMarks || source->GetStoredBytes().size() < currentSize)
            return false;
        // Current bytes that are the written bytes have their size.
        if (currentIsLoaded)
            return true;
        const std::span<const std::uint8_t> loaded = source->GetWrittenBytes();
        return loaded.size() == currentSize &&
               std::equal(loaded.begin(), loaded.end(),
                          state.current.begin() + static_cast<std::ptrdiff_t>(currentBegin));
    }
    std::span<const std::uint8_t> Current(const SaveState& state) const
    {
        if (currentIsLoaded)
            return source->GetWrittenBytes();
        return {state.current.data() + currentBegin, currentSize};
    }
    // Copies the current bytes into the current bytes of the save, for a record about to lose its source.
    void KeepCurrent(SaveState& state)
    {
        if (!currentIsLoaded)
            return;
        currentBegin = state.current.size();
        AppendBytes(state.current, source->GetWrittenBytes());
        currentIsLoaded = false;
    }
    std::span<const std::uint8_t> Output(const ByteVector& image) const
    {
        return {image.data() + outputBegin, outputSize};
    }
    bool Edited(const SaveState& state, std::size_t p) const
    {
        return marksBegin != NoMarks && state.editedMarks[marksBegin + p] != 0;
    }
    void MarkEdited(SaveState& state, std::size_t p)
    {
        if (marksBegin == NoMarks)
        {
            marksBegin = state.editedMarks.size();
            state.editedMarks.resize(marksBegin + currentSize, 0);
        }
        state.editedMarks[marksBegin + p] = 1;
    }
    // The read-back gene has the stored bytes of this output and the current bytes as its load
    // serialisation, all of them: the fields of an output cut short are read from the bytes after
    // it, which are other bytes wherever the gene has been copied to.
    bool AgreesWith(const GeneSourceBytes& read, const SaveState& state) const
    {
        const std::span<const std::uint8_t> current = Current(state);
        return read.GetStoredBytes().size() == outputSize &&
               std::ranges::equal(current, read.GetWrittenBytes());
    }
};

void GenomeWriter::Reset()
{
    bytes.clear();
    writePosition = 0;
    errorText.clear();
    geneStarts.clear();
}

void GenomeWriter::ComposeOutput(GeneRecord& record, const SaveState& state, ByteVector& image)
{
    const std::span<const std::uint8_t> current = record.Current(state);
    record.outputBegin = image.size();
    record.readsAsLoaded = false;
    if (!record.source)
    {
        AppendBytes(image, current);
        record.outputSize = record.currentSize;
        return;
    }
    const std::span<const std::uint8_t> stored = record.source->GetStoredBytes();
    const std::span<const std::uint8_t> loaded = record.source->GetWrittenBytes();
    if (current.size() != loaded.size())
    {
        AppendBytes(image, current);
        if (stored.size() >= loaded.size())
            AppendBytes(image, stored, loaded.size());
    }
    else
    {
        AppendBytes(image, current);
        std::uint8_t* output = image.data() + record.outputBegin;
        const std::size_t reusable = std::min(current.size(), stored.size());
        for (std::size_t p = 0; p < reusable; ++p)
        {
            if (!record.Edited(state, p) && current[p] == loaded[p])
                output[p] = stored[p];
        }
        if (stored.size() >= loaded.size())
        {
            AppendBytes(image, stored, loaded.size());
        }
        else if (!record.writeInFull &&
                 std::equal(current.begin() + static_cast<std::ptrdiff_t>(stored.size()), current.end(),
                            loaded.begin() + static_cast<std::ptrdiff_t>(stored.size())))
        {
            // The fields the game took from the following genes are unchanged: keep the stored length.
            image.resize(record.outputBegin + stored.size());
        }
    }
    record.outputSize = static_cast<std::uint32_t>(image.size() - record.outputBegin);
}

bool GenomeWriter::ResolveProblem(GeneRecord& record, SaveState& state, std::size_t genePosition,
                                  const Genome& genome, const ByteVector& image,
                                  const GeneticErrorList* readErrors, const GeneSourceBytes* readSource)
{
    const std::span<const std::uint8_t> current = record.Current(state);
    if (record.source && readSource && !current.empty() && record.outputSize != 0 &&
        readSource->GetWrittenBytes().size() == current.size())
    {
        bool marked = false;
        const std::size_t limit = std::min<std::size_t>(current.size(), record.outputSize);
        for (std::size_t p = 0; p < limit; ++p)
        {
            if (!record.Edited(state, p) && readSource->GetWrittenBytes()[p] != current[p])
            {
                record.MarkEdited(state, p);
                marked = true;
            }
        }
        if (marked)
            return true;
    }
    if (record.source)
    {
        if (record.outputSize < current.size() && !record.writeInFull)
        {
            record.writeInFull = true;
        }
        else
        {
            record.KeepCurrent(state);
            record.source = nullptr;
        }
        return true;
    }

    const Gene& gene = *genome.GetGene(genePosition);
    const std::string description = DescribeGene(gene, genePosition);
    const std::size_t headerSize = static_cast<std::size_t>(gameVersion->GetGeneHeaderSize());
    if (HoldsMarkerAfterHeader(record.Output(image), headerSize))
    {
        const auto& own = gene.GetSourceBytes();
        if (own && own->GetStoredBytes().size() < own->GetWrittenBytes().size())
        {
            errorText =
                description +
                " ends early in the loaded file, and the game reads its last fields from the genes after "
                "it. Those fields have been edited, but they can't be written out in full because they "
                "contain a gene marker.";
        }
        else
        {
            errorText =
                description +
                " contains the bytes \"gene\" or \"gend\", which the game reads as a gene marker. Change "
                "the value that holds them.";
        }
        return false;
    }
    errorText = "Brannock could not save " + description + " without changing how the game reads it.";
    if (readErrors)
    {
        const auto& groups = readErrors->GetGroups();
        if (const auto it = groups.find(genePosition); it != groups.end())
        {
            for (const GeneticError& error : it->second.errors)
            {
                errorText += " " + error.fieldName + " is " +
                             GeneticError::FormatValue(error, error.storedValue) + ", outside " +
                             GeneticError::ValidRangeText(error) + ", so the game reads it as " +
                             GeneticError::FormatValue(error, error.readValue) + ".";
            }
        }
    }
    return false;
}

bool GenomeWriter::ReadBackGenes(std::vector<GeneRecord>& records, SaveState& state, const Genome& genome,
                                 const ByteVector& image, std::vector<std::size_t>& problems)
{
    // Every gene starts where its output was placed, and a gene read as loaded reads only its own
    // bytes, so reading the others on their own reads what a read of the whole image would.
    GenomeReader readBack;
    readBack.AssignData(image);
    Genome readGenes;
    readGenes.SetGameVersion(gameVersion);
    std::vector<std::unique_ptr<Gene>> disagreeing;
    for (std::size_t k = 0; k < records.size(); ++k)
    {
        if (records[k].readsAsLoaded)
            continue;
        std::unique_ptr<Gene> read = readBack.ReadGeneAt(readGenes, records[k].outputBegin, k);
        if (!read)
        {
            errorText = "The saved genome could not be read back: " + readBack.GetError();
            return false;
        }
        if (!records[k].AgreesWith(*read->GetSourceBytes(), state))
        {
            problems.push_back(k);
            disagreeing.push_back(std::move(read));
        }
    }
    for (std::size_t i = 0; i < problems.size(); ++i)
    {
        const std::size_t k = problems[i];
        if (!ResolveProblem(records[k], state, k, genome, image, &readBack.GetGeneticErrors(),
                            disagreeing[i]->GetSourceBytes().get()))
            return false;
    }
    return true;
}

bool GenomeWriter::ReadBackWholeImage(std::vector<GeneRecord>& records, SaveState& state,
                                      const Genome& genome, const ByteVector& image,
                                      std::vector<std::size_t>& problems)
{
    GenomeReader readBack;
    Genome readBackGenome;
    if (!readBack.LoadFromBytes(image, readBackGenome))
    {
        errorText = "The saved genome could not be read back: " + readBack.GetError();
        return false;
    }
    const std::size_t compared = std::min(records.size(), readBackGenome.GetGeneCount());
    for (std::size_t k = 0; k < compared; ++k)
    {
        if (!records[k].AgreesWith(*readBackGenome.GetGene(k)->GetSourceBytes(), state))
            problems.push_back(k);
    }
    for (std::size_t k : problems)
    {
        if (!ResolveProblem(records[k], state, k, genome, image, &readBack.GetGeneticErrors(),
                            readBackGenome.GetGene(k)->GetSourceBytes().get()))
            return false;
    }
    if (problems.empty() && readBackGenome.GetGeneCount() != records.size())
    {
        errorText = "The saved genome read back with " + std::to_string(readBackGenome.GetGeneCount()) +
                    " genes instead of " + std::to_string(records.size());
        return false;
    }
    return true;
}

bool GenomeWriter::WriteGenome(const Genome& genome)
{
    gameVersion = genome.GetGameVersion();
    if (!gameVersion)
    {
        errorText = "The genome has no DNA version";
        return false;
    }
    const std::string fileMarker = gameVersion->HasFileMarker() ? gameVersion->GetFileMarker() : "";
    const std::size_t headerSize = static_cast<std::size_t>(gameVersion->GetGeneHeaderSize());
    const ByteVector& leading = genome.GetLeadingBytes();
    const ByteVector& trailing = genome.GetTrailingBytes();
    const bool keepTrailing =
        std::any_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b != 0; });
    // Leading bytes holding a marker would move the genes: only a read of the whole image tells.
    const bool leadingHoldsMarker = DnaFormat::FindNextMarker(leading, 0) != DnaFormat::NoMarker;
    const int versionNumber = gameVersion->GetVersionNumber();

    std::vector<GeneRecord> records(genome.GetGeneCount());
    std::size_t storedSize = 0;
    // Every gene is written into the one buffer, after the gene before it. A gene written as its
    // load serialisation is taken back out again, so the buffer holds only the genes that changed
    // and stays small however large the genome.
    bytes.clear();
    writePosition = 0;
    for (std::size_t k = 0; k < records.size(); ++k)
    {
        GeneRecord& record = records[k];
        const Gene& gene = *genome.GetGene(k);
        if (const auto& source = gene.GetSourceBytes(); source && source->GetDnaVersion() == versionNumber)
        {
            record.source = source.get();
            storedSize += source->GetStoredBytes().size();
        }
        else
        {
            storedSize += headerSize;
        }
        // A gene unchanged since load would write as its load serialisation: no need to write it to
        // find that out. Debug builds still write it, so that a test of any edit that changes a gene
        // in place and keeps its mark fails below instead of saving the gene as it was loaded.
        const bool unchanged = record.source && gene.IsUnchangedSinceLoad();
#ifdef NDEBUG
        if (unchanged)
        {
            record.currentIsLoaded = true;
            record.currentSize = static_cast<std::uint32_t>(record.source->GetWrittenBytes().size());
            continue;
        }
#endif
        record.currentBegin = writePosition;
        WriteGene(gene);
        record.currentSize = static_cast<std::uint32_t>(writePosition - record.currentBegin);
        if (record.source)
        {
            const std::span<const std::uint8_t> loaded = record.source->GetWrittenBytes();
            if (std::equal(loaded.begin(), loaded.end(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(record.currentBegin),
                           bytes.begin() + static_cast<std::ptrdiff_t>(writePosition)))
            {
                record.currentIsLoaded = true;
                writePosition = record.currentBegin;
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(writePosition), bytes.end());
            }
        }
        assert((!unchanged || record.currentIsLoaded) &&
               "a gene changed in place kept its unchanged-since-load mark");
    }
    SaveState state;
    bytes.resize(writePosition);
    state.current = std::move(bytes);
    bytes.clear();
    writePosition = 0;

    // Each pass either marks new edited bytes, writes a gene in full for the first time or drops
    // a source, so the loop ends. All problem genes of a pass are resolved together: a gene's
    // read-back depends on its own bytes only, since every gene starts where it was placed.
    ByteVector image;
    std::vector<std::size_t> problems;
    for (;;)
    {
        problems.clear();
        image.clear();
        image.reserve(fileMarker.size() + leading.size() + storedSize + state.current.size() + 4 +
                      trailing.size());
        image.insert(image.end(), fileMarker.begin(), fileMarker.end());
        AppendBytes(image, leading);
        bool readsAsLoaded = !leadingHoldsMarker;
        // Genes written as loaded lie one after the other in the loaded image, so their stored
        // bytes go into the image a run at a time.
        std::span<const std::uint8_t> run;
        const auto endRun = [&image, &run]
        {
            AppendBytes(image, run);
            run = {};
        };
        for (std::size_t k = 0; k < records.size(); ++k)
        {
            GeneRecord& record = records[k];
            record.readsAsLoaded = record.WrittenAsLoaded(state);
            if (record.readsAsLoaded)
            {
                const std::span<const std::uint8_t> stored = record.source->GetStoredBytes();
                record.outputBegin = image.size() + run.size();
                record.outputSize = static_cast<std::uint32_t>(stored.size());
                if (!run.empty() && run.data() + run.size() == stored.data())
                {
                    run = std::span(run.data(), run.size() + stored.size());
                }
                else
                {
                    endRun();
                    run = stored;
                }
                continue;
            }
            endRun();
            ComposeOutput(record, state, image);
            readsAsLoaded = false;
            if (HoldsMarkerAfterHeader(record.Output(image), headerSize))
                problems.push_back(k);
        }
        endRun();
        if (!problems.empty())
        {
            for (std::size_t k : problems)
            {
                if (!ResolveProblem(records[k], state, k, genome, image, nullptr, nullptr))
                    return false;
            }
            continue;
        }
        image.insert(image.end(), MarkerBytes[1], MarkerBytes[1] + 4);
        if (keepTrailing)
            AppendBytes(image, trailing);
        if (readsAsLoaded)
            break;
        const bool readBack = leadingHoldsMarker ? ReadBackWholeImage(records, state, genome, image, problems)
                                                 : ReadBackGenes(records, state, genome, image, problems);
        if (!readBack)
            return false;
        if (problems.empty())
            break;
    }
    bytes = std::move(image);
    writePosition = bytes.size();
    geneStarts.resize(records.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        geneStarts[k] = records[k].outputBegin;
    return true;
}

ByteVector GenomeWriter::Serialize(const Genome& genome)
{
    Reset();
    if (genome.GetGeneCount() == 0)
    {
        errorText = "Cannot serialize a genome with no genes";
        return {};
    }
    if (!WriteGenome(genome))
        return {};
    return TakeWrittenBytes();
}

ByteVector SerializeGenomeDNA(const Genome& genome, std::string* error)
{
    GenomeWriter writer;
    ByteVector dna = writer.Serialize(genome);
    if (error)
        *error = writer.GetError();
    return dna;
}
