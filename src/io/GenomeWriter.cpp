/*
 * Serializes genes and whole genomes, reusing the bytes a gene was loaded from wherever its fields
 * are unchanged. WriteGenome composes each gene, assembles an image and reads it back, then
 * resolves differences and tries again until the image reads as intended or a problem cannot be
 * solved. Serialize and SaveToFile wrap that loop, and the first returns the bytes while the
 * second replaces a file. Single genes are serialized by a separate short-lived writer, so the
 * genome writer's own buffer is not disturbed.
 */
#include "io/GenomeWriter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "io/AtomicFile.h"
#include "io/DnaFormat.h"
#include "io/GenomeReader.h"
#include "model/Genome.h"

#include "model/GameVersion.h"
#include "model/Gene.h"

int GenomeWriter::GetVersionNumber(int fallback) const
{
    return gameVersion ? gameVersion->GetVersionNumber() : fallback;
}

// Overwrites a byte inside the buffer, or extends the buffer up to the write position. With 3
// bytes held and position 5, two zeros fill the gap and the value lands at index 5. The write
// position itself is not moved here.
void GenomeWriter::WriteByteElsewhere(std::uint8_t value)
{
    if (writePosition < bytes.size())
    {
        bytes[writePosition] = value;
        return;
    }
    bytes.resize(writePosition, 0);
    bytes.push_back(value);
}

void GenomeWriter::WriteUInt16(std::uint16_t value)
{
    WriteByte(static_cast<std::uint8_t>(value >> 8));
    WriteByte(static_cast<std::uint8_t>(value & 0xFF));
}

void GenomeWriter::WriteBool(int value)
{
    // Only the low byte decides: 256 is written as 0, while 2 is written as 1.
    WriteByte((value & 0xFF) != 0 ? 1 : 0);
}

void GenomeWriter::WriteFixedString4(const std::string& text)
{
    // Longer text is cut after four bytes and shorter text is padded with zeros, so the field
    // keeps its width.
    for (std::size_t i = 0; i < 4; ++i)
        WriteByte(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void GenomeWriter::WriteSVRuleBytes(const ByteVector& rule)
{
    // The rule takes up 48 bytes whatever the vector's length, matching what ReadSVRuleBytes
    // consumes.
    for (std::size_t i = 0; i < 48; ++i)
        WriteByte(i < rule.size() ? rule[i] : 0);
}

ByteVector GenomeWriter::GetWrittenBytes() const
{
    // Bytes beyond the write position are not part of the result, and the buffer stays in place.
    return ByteVector(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(writePosition));
}

ByteVector GenomeWriter::TakeWrittenBytes()
{
    // Cuts off what lies beyond the write position, then hands the buffer over without a copy and
    // leaves the writer empty for the next use.
    bytes.resize(writePosition);
    ByteVector taken = std::move(bytes);
    bytes.clear();
    writePosition = 0;
    return taken;
}

// Writes the marker, the header fields in file order, then the body. Mutability and variant bytes
// exist only in versions that have them; without a version both are left out.
void GenomeWriter::WriteGene(const Gene& gene)
{
    for (char c : {'g', 'e', 'n', 'e'})
        WriteByte(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : {gene.GetType(), gene.GetSubtype(), gene.GetId(), gene.GetGeneration(),
                           gene.GetSwitchOn(), gene.GetFlags()})
        WriteByte(b);
    if (gameVersion && gameVersion->HasMutationWeighting())
        WriteByte(gene.GetMutabilityDegree());
    if (gameVersion && gameVersion->HasVariant())
        WriteByte(gene.GetVariant());
    gene.SerializeToGenome(*this);
}

void GenomeWriter::Restart(const GameVersion* version)
{
    bytes.clear();
    writePosition = 0;
    errorText.clear();
    // The version is set anew here, whereas Reset keeps the one the writer had.
    gameVersion = version;
}

ByteVector SerializeGeneDNA(const Gene& gene, const GameVersion* version)
{
    GenomeWriter writer(version);
    writer.WriteGene(gene);
    return writer.TakeWrittenBytes();
}

namespace
{

// The second row closes the list of genes in a genome image.
constexpr std::uint8_t MarkerBytes[2][4] = {{'g', 'e', 'n', 'e'}, {'g', 'e', 'n', 'd'}};

// A gene or end marker starting at or after the header, where the games would take it for one.
bool HoldsMarkerAfterHeader(const ByteVector& output, std::size_t headerSize)
{
    // The search starts behind the header because the gene's own marker at the front would
    // otherwise be found every time.
    const std::size_t found = DnaFormat::FindNextMarker(output, headerSize);
    return found != DnaFormat::NoMarker;
}

std::string DescribeGene(const Gene& gene, std::size_t position)
{
    return "Gene " + std::to_string(position) + " (" + gene.GetTypeName() + ")";
}

void AppendBytes(ByteVector& to, std::span<const std::uint8_t> from, std::size_t begin = 0)
{
    // A start at or beyond the end appends nothing, so callers need not check for an empty
    // remainder.
    if (begin < from.size())
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(begin), from.end());
}

} // namespace

// Working state of one gene during WriteGenome. It lives across passes, so what one pass learns
// about a gene shapes how the next pass composes it.
struct GenomeWriter::GeneRecord
{
    // The gene as it is written now: marker, header and body.
    ByteVector current;
    // Stored bytes of the gene when it was read as this genome's generation.
    std::shared_ptr<const GeneSourceBytes> source;
    // Positions where the stored byte must not be reused.
    std::vector<bool> edited;
    // The gene ended early in its file, and its fields must now be written whole.
    bool writeInFull = false;
    // What goes into the image for this gene, composed again in every pass.
    ByteVector output;
};

// Every gene is written as the bytes it was read from, unchanged since, and was read from them
// alone (it did not end early): a read-back would read exactly what the load read, so it can be
// skipped. Leading bytes holding a marker would move the genes and need the read-back.
bool GenomeWriter::ReadsAsLoaded(const std::vector<GeneRecord>& records, const ByteVector& leading)
{
    if (DnaFormat::FindNextMarker(leading, 0) != DnaFormat::NoMarker)
        return false;
    return std::all_of(records.begin(), records.end(),
                       [](const GeneRecord& record)
                       {
                           // Two comparisons are needed: the fields must serialize as they did
                           // after loading, and the composed bytes must equal the stored ones. The
                           // size test rules out genes that took their last fields from the genes
                           // behind them.
                           return record.source &&
                                  record.source->storedBytes.size() >= record.source->writtenBytes.size() &&
                                  std::ranges::equal(record.current, record.source->writtenBytes) &&
                                  std::ranges::equal(record.output, record.source->storedBytes);
                       });
}

void GenomeWriter::Reset()
{
    bytes.clear();
    writePosition = 0;
    errorText.clear();
}

// Merges the gene's present fields with its stored bytes, so that an unchanged field keeps its
// exact byte even if that byte was folded on reading. If 250 was read as 1 and the field is still
// 1, 250 is written again; if it is now 2, 2 is written.
ByteVector GenomeWriter::ComposeOutput(const GeneRecord& record) const
{
    const ByteVector& current = record.current;
    // Nothing to reuse: the gene is written purely from its fields.
    if (!record.source)
        return current;
    const std::span<const std::uint8_t> stored = record.source->storedBytes;
    const std::span<const std::uint8_t> loaded = record.source->writtenBytes;
    // With a different length the positions no longer correspond, so no stored byte is reused.
    // Only the bytes behind the loaded fields, which the gene does not interpret, are carried
    // over.
    if (current.size() != loaded.size())
    {
        ByteVector output = current;
        if (stored.size() >= loaded.size())
            AppendBytes(output, stored, loaded.size());
        return output;
    }
    ByteVector output = current;
    // The stored bytes may be fewer than the fields, so the comparison stops at the shorter of the
    // two.
    const std::size_t reusable = std::min(current.size(), stored.size());
    for (std::size_t p = 0; p < reusable; ++p)
    {
        if (!record.edited[p] && current[p] == loaded[p])
            output[p] = stored[p];
    }
    if (stored.size() >= loaded.size())
    {
        AppendBytes(output, stored, loaded.size());
    }
    else if (!record.writeInFull &&
             std::equal(current.begin() + static_cast<std::ptrdiff_t>(stored.size()), current.end(),
                        loaded.begin() + static_cast<std::ptrdiff_t>(stored.size())))
    {
        // The fields the game took from the following genes are unchanged: keep the stored length.
        output.resize(stored.size());
    }
    return output;
}

// Takes one step away from the stored bytes and returns true to ask for another pass. The steps
// run from mild to drastic: stop reusing single bytes, write an early-ending gene in full, drop
// the source altogether. With no source left, it sets the error text and returns false. The marker
// check passes no read-back, so the first step is skipped there.
bool GenomeWriter::ResolveProblem(GeneRecord& record, std::size_t genePosition, const Genome& genome,
                                  const GenomeReader* readBack, const Genome* readBackGenome)
{
    if (record.source && readBackGenome && genePosition < readBackGenome->GetGeneCount() &&
        !record.current.empty() && !record.output.empty())
    {
        const auto& readSource = readBackGenome->GetGene(genePosition)->GetSourceBytes();
        // Positions can be compared one by one only if the gene read back serializes to the same
        // length.
        if (readSource && readSource->writtenBytes.size() == record.current.size())
        {
            bool marked = false;
            const std::size_t limit = std::min(record.current.size(), record.output.size());
            for (std::size_t p = 0; p < limit; ++p)
            {
                // The reused byte no longer reads as the field's present value here, so the next
                // pass writes the present value. Already marked positions are skipped, so each
                // round marks something new or moves on to the next step.
                if (!record.edited[p] && readSource->writtenBytes[p] != record.current[p])
                {
                    record.edited[p] = true;
                    marked = true;
                }
            }
            if (marked)
                return true;
        }
    }
    if (record.source)
    {
        // Writing in full is tried once. If the gene is still a problem, the next call drops its
        // source.
        if (record.output.size() < record.current.size() && !record.writeInFull)
            record.writeInFull = true;
        else
            record.source = nullptr;
        return true;
    }

    const Gene& gene = *genome.GetGene(genePosition);
    const std::string description = DescribeGene(gene, genePosition);
    const std::size_t headerSize = static_cast<std::size_t>(gameVersion->GetGeneHeaderSize());
    if (HoldsMarkerAfterHeader(record.output, headerSize))
    {
        // The gene itself is asked, because the record's source is null by the time this point is
        // reached. The answer only selects the wording of the message.
        const auto& own = gene.GetSourceBytes();
        if (own && own->storedBytes.size() < own->writtenBytes.size())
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
    if (readBack)
    {
        // The read-back files its genetic errors by gene position, so the fields folded in this
        // gene can be named with their stored value, valid range and resulting value.
        const auto& groups = readBack->GetGeneticErrors().GetGroups();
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

// On success the image is in bytes, with the write position at its end. On failure errorText holds
// the reason. The genome itself is not modified.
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
    const ByteVector& trailing = genome.GetTrailingBytes();
    // Bytes behind the end marker are kept only if at least one is not zero; pure zero padding is
    // dropped.
    const bool keepTrailing =
        std::any_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b != 0; });
    const int versionNumber = gameVersion->GetVersionNumber();

    std::vector<GeneRecord> records(genome.GetGeneCount());
    for (std::size_t k = 0; k < records.size(); ++k)
    {
        const Gene& gene = *genome.GetGene(k);
        records[k].current = SerializeGeneDNA(gene, gameVersion);
        records[k].edited.assign(records[k].current.size(), false);
        const auto& source = gene.GetSourceBytes();
        // Stored bytes of another DNA version follow that version's layout, so such a gene is
        // written from its fields alone.
        if (source && source->dnaVersion == versionNumber)
            records[k].source = source;
    }

    // Each pass either marks new edited bytes, writes a gene in full for the first time or drops
    // a source, so the loop ends. All problem genes of a pass are resolved together: a gene's
    // read-back depends on its own bytes only, since every gene starts where it was placed.
    for (;;)
    {
        std::vector<std::size_t> problems;
        for (std::size_t k = 0; k < records.size(); ++k)
        {
            records[k].output = ComposeOutput(records[k]);
            // Markers are dealt with before any image is built, because a stray one would split
            // the gene on reading and shift all genes behind it.
            if (HoldsMarkerAfterHeader(records[k].output, headerSize))
                problems.push_back(k);
        }
        if (!problems.empty())
        {
            for (std::size_t k : problems)
            {
                if (!ResolveProblem(records[k], k, genome, nullptr, nullptr))
                    return false;
            }
            continue;
        }

        // The order is fixed: file marker, leading bytes, genes, end marker, trailing bytes.
        ByteVector image(fileMarker.begin(), fileMarker.end());
        AppendBytes(image, genome.GetLeadingBytes());
        for (const GeneRecord& record : records)
            AppendBytes(image, record.output);
        image.insert(image.end(), MarkerBytes[1], MarkerBytes[1] + 4);
        if (keepTrailing)
            AppendBytes(image, trailing);

        // Saves a complete parse for a genome whose genes are all unedited.
        if (ReadsAsLoaded(records, genome.GetLeadingBytes()))
        {
            bytes = std::move(image);
            writePosition = bytes.size();
            return true;
        }

        GenomeReader readBack;
        Genome readBackGenome;
        if (!readBack.LoadFromBytes(image, readBackGenome))
        {
            errorText = "The saved genome could not be read back: " + readBack.GetError();
            return false;
        }
        // Only positions present on both sides are compared. A differing gene count is judged
        // further down, once no single gene is a problem any more, since resolving a gene can also
        // correct the count.
        const std::size_t compared = std::min(records.size(), readBackGenome.GetGeneCount());
        for (std::size_t k = 0; k < compared; ++k)
        {
            const GeneRecord& record = records[k];
            const auto& read = readBackGenome.GetGene(k)->GetSourceBytes();
            const std::size_t agreeing = std::min(read->storedBytes.size(), record.current.size());
            // The two length tests must come first: they ensure that the byte comparison stays
            // inside writtenBytes. Bytes beyond the stored length of an early-ending gene are not
            // compared.
            const bool same = read->storedBytes.size() == record.output.size() &&
                              read->writtenBytes.size() == record.current.size() &&
                              std::equal(record.current.begin(),
                                         record.current.begin() + static_cast<std::ptrdiff_t>(agreeing),
                                         read->writtenBytes.begin());
            if (!same)
                problems.push_back(k);
        }
        if (!problems.empty())
        {
            for (std::size_t k : problems)
            {
                if (!ResolveProblem(records[k], k, genome, &readBack, &readBackGenome))
                    return false;
            }
            continue;
        }
        if (readBackGenome.GetGeneCount() != records.size())
        {
            errorText = "The saved genome read back with " + std::to_string(readBackGenome.GetGeneCount()) +
                        " genes instead of " + std::to_string(records.size());
            return false;
        }
        bytes = std::move(image);
        writePosition = bytes.size();
        return true;
    }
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
    // Returns a copy, so the image also remains in the writer. Each failure returns an empty
    // vector, which a success cannot give because the image holds at least the end marker.
    return GetWrittenBytes();
}

bool GenomeWriter::SaveToFile(const std::string& path, const Genome& genome)
{
    Reset();
    if (genome.GetGeneCount() == 0)
    {
        errorText = "Cannot save a genome with no genes";
        return false;
    }
    // The image is built and checked before the temporary file is opened, so a genome that cannot
    // be written does not touch the disk.
    if (!WriteGenome(genome))
        return false;
    TemporaryFile file(path);
    if (!file.IsOpen())
    {
        errorText = "Error opening temporary file: " + file.GetPath();
        return false;
    }
    if (!file.Write(std::span(bytes.data(), writePosition)) || !file.Close())
    {
        errorText = "Error writing genome to temporary file: " + file.GetPath();
        return false;
    }
    if (!file.Commit())
    {
        errorText = "Error replacing genome file: " + path;
        return false;
    }
    return true;
}

ByteVector SerializeGenomeDNA(const Genome& genome, std::string* error)
{
    GenomeWriter writer;
    ByteVector dna = writer.Serialize(genome);
    // Assigned on success too, so a message from an earlier call does not linger in the caller's
    // string.
    if (error)
        *error = writer.GetError();
    return dna;
}
