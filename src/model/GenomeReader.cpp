/*
 * Turns the bytes of a genome file into Gene objects and hands them to a Genome. Parse detects the
 * version from the file's start, then walks from marker to marker, with ReadGene making each gene
 * from its header and body until the end marker is met. Each gene keeps a share of the source
 * block, so its original bytes stay available after the load. Failures leave a message in
 * errorText, while oddities that the game tolerates become warnings. ReadGeneAt reads one gene
 * again from the same data, without adding it to the genome.
 */
#include "model/GenomeReader.h"

#include <span>

#include "model/DnaFormat.h"
#include "model/GeneFactory.h"
#include "model/GeneWriter.h"

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"

void GenomeReader::AssignData(ByteVector bytes)
{
    // The block is shared with the genes, whose source bytes point into its image. New data
    // therefore gets a new block, and genes of an earlier load keep the old one.
    source = std::make_shared<GenomeSourceBlock>(std::move(bytes));
    data = source->GetImage();
    warnings.clear();
    geneticErrorCount = 0;
    readPosition = 0;
    endPosition = data.size();
    errorText.clear();
    geneticErrors.Clear();
}

namespace
{

std::string DescribeMarker(std::span<const std::uint8_t> data)
{
    // The four bytes as they are, with anything unprintable escaped.
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < DnaFormat::MarkerSize; ++i)
    {
        // Data shorter than a marker is filled up with zeros, so the two bytes "ab" are shown as
        // ab\x00\x00. A backslash is escaped as well, so it can't be confused with the start of an
        // escape.
        const std::uint8_t b = i < data.size() ? data[i] : 0;
        if (b >= 32 && b <= 126 && b != '\\')
        {
            text += static_cast<char>(b);
        }
        else
        {
            text += "\\x";
            text += hex[b >> 4];
            text += hex[b & 0xF];
        }
    }
    return text;
}

std::string TypeNameOf(std::uint8_t type, std::uint8_t subtype)
{
    const GeneTypeInfo* info = FindGeneTypeInfo(type, subtype);
    return std::string(info ? info->displayName : "Unknown");
}

std::string JoinPositions(const std::vector<std::size_t>& positions)
{
    std::string joined;
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        if (i > 0)
            joined += ", ";
        joined += std::to_string(positions[i]);
    }
    return joined;
}

} // namespace

bool GenomeReader::LoadFromBytes(ByteVector bytes, Genome& genome)
{
    AssignData(std::move(bytes));
    return Parse(genome);
}

// Tries the stored type pair first and falls back to the pair the game reads, which is the stored
// one modulo the version's counts. With 3 types, a stored type 4 is read as 4 % 3 = 1. The subtype
// is folded by the count of the type as read, so the type must be folded first. Both counts must
// be above zero.
std::unique_ptr<Gene> GenomeReader::CreateGeneForHeader(std::uint8_t storedType, std::uint8_t storedSubtype,
                                                        std::size_t genePosition,
                                                        std::string& unsupportedTypes)
{
    const int typeCount = versionFacts.typeCount;
    const auto readType = static_cast<std::uint8_t>(storedType % typeCount);
    const int subtypeCount = versionFacts.subtypeCounts[readType];
    const auto readSubtype = static_cast<std::uint8_t>(storedSubtype % subtypeCount);

    std::unique_ptr<Gene> gene = CreateGene(storedType, storedSubtype);
    if (gene)
    {
        // A type of another generation keeps its stored type; the game reads it as another.
        if (storedType != readType || storedSubtype != readSubtype)
        {
            unsupportedTypes += "\n  Gene " + std::to_string(genePosition) + ", " + gene->GetTypeName() +
                                ", read as " + TypeNameOf(readType, readSubtype);
        }
        SetCurrentGene(gene.get(), genePosition);
        return gene;
    }
    // No gene class exists for the stored pair, so the gene is made as the game would read it.
    gene = CreateGene(readType, readSubtype);
    if (!gene)
    {
        errorText = "Can't create gene number #" + std::to_string(genePosition) +
                    " (Type=" + std::to_string(readType) + ", SubType=" + std::to_string(readSubtype) + ")";
        return nullptr;
    }
    SetCurrentGene(gene.get(), genePosition);
    // The results are not needed, because the gene already has the folded pair; the calls are made
    // for what they record about the stored values.
    FoldAndRecord(storedType, 0, typeCount - 1, 0xFF, "Gene Type");
    FoldAndRecord(storedSubtype, 0, subtypeCount - 1, 0xFF, "Gene Subtype");
    return gene;
}

// Fills the header fields after the type pair, in the order they are stored. The version decides
// whether a mutability byte and a variant follow the first four bytes.
void GenomeReader::ReadHeaderRest(Gene& gene)
{
    // Taken at once where the data holds them; past its end a byte reads as 0, as ReadByte gives it.
    const std::span<const std::uint8_t> bytes = PeekBytes(versionFacts.hasMutationWeighting ? 5u : 4u);
    const auto byteAt = [&bytes](std::size_t index)
    { return index < bytes.size() ? bytes[index] : std::uint8_t{0}; };
    gene.SetId(byteAt(0));
    gene.SetGeneration(byteAt(1));
    gene.SetSwitchOn(byteAt(2));
    gene.SetFlags(byteAt(3));
    // Versions without mutation weighting store no such byte, so the gene gets 128 and nothing is
    // consumed for it.
    gene.SetMutabilityDegree(versionFacts.hasMutationWeighting ? byteAt(4) : 128);
    // Moves on by the bytes really taken, which are fewer than asked for when the data ends inside
    // the header.
    SkipPeekedBytes(bytes.size());
    // Recorded like any other folded value, so that a refused save can name it.
    gene.SetVariant(versionFacts.hasVariant ? static_cast<std::uint8_t>(ReadByteInRange(0, 8, "Variant"))
                                            : 0);
}

// Copies what the gene loop needs from the version, so that it isn't asked again for each gene.
// The copy is recognised by the version's address, so a repeated call with the same version
// returns at once.
void GenomeReader::TakeVersionFacts(const GameVersion& version)
{
    if (versionFacts.version == &version)
        return;
    versionFacts.version = &version;
    versionFacts.versionNumber = version.GetVersionNumber();
    versionFacts.typeCount = version.GetGeneTypeCount();
    // Types are read modulo the type count, so only those below it are looked up.
    for (int type = 0; type < versionFacts.typeCount && type < 256; ++type)
        versionFacts.subtypeCounts[static_cast<std::size_t>(type)] =
            version.GetSubtypeCount(static_cast<std::uint8_t>(type));
    versionFacts.hasMutationWeighting = version.HasMutationWeighting();
    versionFacts.hasVariant = version.HasVariant();
}

// Empties the genome first, so gene positions in the data and in the genome agree. A load that
// fails returns false with errorText set, and the genome keeps the genes read up to then.
bool GenomeReader::Parse(Genome& genome)
{
    // Without assigned data the parse runs on an empty block and ends with the message for an
    // empty genome.
    if (!source)
        AssignData({});
    genome.Clear();
    // Listeners hear of the whole load once, also of a load that fails half-way.
    const GenomeBatchUpdateScope batch(&genome);
    geneticErrorCount = 0;
    geneticErrors.Clear();
    errorText.clear();
    warnings.clear();
    readPosition = 0;
    targetGenome = &genome;

    if (data.empty())
    {
        errorText = "The genome is empty: it holds no bytes.";
        return false;
    }
    const GameVersion* version = DnaFormat::DetectGameVersion(data);
    if (!version)
    {
        errorText = "Unknown genome format. Expected 'gene' (C1), 'dna2' (C2), or 'dna3' (C3), but got: '" +
                    DescribeMarker(data) + "'";
        return false;
    }
    genome.SetGameVersion(version);
    TakeVersionFacts(*version);

    // Where the file has a marker of its own, the search starts behind it; otherwise the first
    // gene marker may stand at offset 0.
    const std::size_t searchStart = version->HasFileMarker() ? DnaFormat::MarkerSize : 0;
    std::size_t marker = DnaFormat::FindNextMarker(data, searchStart);
    if (marker == DnaFormat::NoMarker)
    {
        errorText = "No 'gene' or 'gend' marker found in the genome data.";
        return false;
    }
    // Bytes between the file marker and the first gene belong to no gene, so they are kept for the
    // genome to hold.
    ByteVector leading(data.begin() + static_cast<std::ptrdiff_t>(searchStart),
                       data.begin() + static_cast<std::ptrdiff_t>(marker));

    std::string unsupportedTypes;
    // The genes that end early, and where the read of each ended.
    std::vector<std::size_t> earlyEnding;
    std::vector<std::size_t> earlyReadEnds;

    // The genes go into the genome together; a load that fails leaves those read before it.
    std::vector<std::unique_ptr<Gene>> read;
    // Each round moves forward, because ReadGene looks for the next marker behind the current
    // gene's header. The loop ends at the end marker or at a gene that can't be read.
    while (!DnaFormat::IsEndMarkerAt(data, marker))
    {
        const std::size_t genePosition = read.size();
        std::size_t next = DnaFormat::NoMarker;
        std::unique_ptr<Gene> gene = ReadGene(marker, genePosition, unsupportedTypes, next);
        if (!gene)
        {
            genome.AppendGenesReadFromDna(std::move(read));
            return false;
        }
        // The body took bytes beyond the next marker. With the next marker at 140 and the read
        // ending at 150, the gene ends early and took 10 bytes from what follows. The next gene is
        // still read from 140.
        if (readPosition > next)
        {
            earlyEnding.push_back(genePosition);
            earlyReadEnds.push_back(readPosition);
        }
        read.push_back(std::move(gene));
        marker = next;
    }
    // Must come before the early ending warnings, which look the genes up in the genome by
    // position.
    genome.AppendGenesReadFromDna(std::move(read));

    // Everything behind the end marker is kept as trailing bytes.
    endPosition = marker + DnaFormat::MarkerSize;
    genome.SetUnparsedBytes(std::move(leading),
                            ByteVector(data.begin() + static_cast<std::ptrdiff_t>(endPosition), data.end()));

    if (!unsupportedTypes.empty())
    {
        warnings.push_back(
            "These gene types are unsupported in " + version->GetDisplayName() +
            ". Brannock displays their stored types. The list below shows the types the game uses.\n" +
            unsupportedTypes);
    }
    if (!earlyEnding.empty())
        AddEarlyEndingWarnings(genome, earlyEnding, earlyReadEnds);
    return true;
}

// Reads the gene at the marker and sets next to the marker that follows it. Null means failure,
// with the reason in errorText. The steps are in a fixed order: the type pair chooses the class,
// the rest of the header follows, then the gene reads its own body through this reader.
std::unique_ptr<Gene> GenomeReader::ReadGene(std::size_t marker, std::size_t genePosition,
                                             std::string& unsupportedTypes, std::size_t& next)
{
    readPosition = marker + DnaFormat::MarkerSize;
    const std::uint8_t storedType = ReadByte();
    const std::uint8_t storedSubtype = ReadByte();
    std::unique_ptr<Gene> gene =
        CreateGeneForHeader(storedType, storedSubtype, genePosition, unsupportedTypes);
    if (!gene)
        return nullptr;
    ReadHeaderRest(*gene);

    // The search for the next marker starts here, not where the body read ended, since a body may
    // read past that marker. Starting behind the header also keeps header bytes that happen to
    // spell a marker from being taken for one.
    const std::size_t headerEnd = readPosition;
    const bool bodyRead = gene->DeserializeFromGenome(*this);
    if (!bodyRead)
    {
        errorText = "Failed to read gene-specific data";
        return nullptr;
    }
    next = DnaFormat::FindNextMarker(data, headerEnd);
    if (next == DnaFormat::NoMarker)
    {
        errorText = "Gene #" + std::to_string(genePosition) + " at offset " + std::to_string(marker) +
                    " is not followed by a 'gene' or 'gend' marker.";
        return nullptr;
    }

    const int versionNumber = versionFacts.versionNumber;
    if (readAsStored && readPosition <= next)
    {
        // The writer gives back exactly the bytes read, so there is nothing to write.
        gene->SetSourceBytes(GenomeSourceBlock::Share(
            source, source->AddRecord(versionNumber, marker, next, readPosition - marker)));
    }
    else
    {
        // Some value was changed in reading or the read ran past the next marker, so the gene is
        // written out once and that result is recorded beside its stored bytes.
        loadSerialization.Restart(versionFacts.version);
        loadSerialization.WriteGene(*gene);
        gene->SetSourceBytes(GenomeSourceBlock::Share(
            source, source->AddRecord(versionNumber, marker, next, loadSerialization.ViewWrittenBytes())));
    }
    // Set last, after the header and body have filled the gene. A gene that can't see every change
    // to itself must not claim to be unchanged.
    gene->SetUnchangedSinceLoad(gene->SeesEveryChange());
    return gene;
}

// Needs a genome that already has its version, and an offset where a gene marker stands. The
// caller owns the result. Notes on unsupported types and the next marker's position are dropped
// here, so no warning comes of them.
std::unique_ptr<Gene> GenomeReader::ReadGeneAt(Genome& genome, std::size_t marker, std::size_t genePosition)
{
    if (!source)
        AssignData({});
    targetGenome = &genome;
    errorText.clear();
    if (!genome.GetGameVersion() || !DnaFormat::IsGeneMarkerAt(data, marker))
    {
        errorText = "No gene at offset " + std::to_string(marker);
        return nullptr;
    }
    TakeVersionFacts(*genome.GetGameVersion());
    std::string unsupportedTypes;
    std::size_t next = DnaFormat::NoMarker;
    return ReadGene(marker, genePosition, unsupportedTypes, next);
}

// The two lists run in parallel: readEnds[i] is the offset where the read of gene earlyEnding[i]
// stopped. One warning names all such genes, and a second lists the later genes of the same type
// that they cover.
void GenomeReader::AddEarlyEndingWarnings(const Genome& genome, const std::vector<std::size_t>& earlyEnding,
                                          const std::vector<std::size_t>& readEnds)
{
    const bool one = earlyEnding.size() == 1;
    warnings.push_back(std::string(one ? "Gene " : "Genes ") + JoinPositions(earlyEnding) +
                       (one ? " ends" : " end") + " before all of " + (one ? "its" : "their") +
                       " fields are read, so the game takes the rest from the genes that follow, and so does "
                       "Brannock. Editing, moving or deleting those genes changes " +
                       (one ? "that gene's" : "those genes'") + " remaining fields in the saved genome.");

    // Every gene of the genome was read here, so its stored bytes say where in the data it starts.
    const auto startOf = [this, &genome](std::size_t position)
    {
        // Stored bytes point into the same image as data, so the difference of the pointers is the
        // gene's offset.
        return static_cast<std::size_t>(genome.GetGene(position)->GetSourceBytes()->GetStoredBytes().data() -
                                        data.data());
    };
    std::string covered;
    for (std::size_t i = 0; i < earlyEnding.size(); ++i)
    {
        const std::size_t early = earlyEnding[i];
        const Gene& gene = *genome.GetGene(early);
        // Starts ascend with position, so the scan can stop at the first gene at or behind the
        // read end. With a read end of 150 and later genes at 140 and 160, only the one at 140 is
        // looked at.
        for (std::size_t later = early + 1; later < genome.GetGeneCount() && startOf(later) < readEnds[i];
             ++later)
        {
            const Gene& other = *genome.GetGene(later);
            // Genes of other types are passed over, since the warning concerns the search for the
            // next gene of the same type. A gene reached by two early-ending genes is listed once
            // for each.
            if (other.GetType() == gene.GetType() && other.GetSubtype() == gene.GetSubtype())
                covered += "\n  Gene " + std::to_string(later) + ", covered by gene " + std::to_string(early);
        }
    }
    if (!covered.empty())
    {
        warnings.push_back(
            "Each listed gene starts inside the fields of the earlier gene shown beside it. After "
            "reading that earlier gene, the game skips the listed gene when looking for the next "
            "gene of the same type.\n" +
            covered);
    }
}
