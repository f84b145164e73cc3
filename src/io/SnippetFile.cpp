/*
 * Saves and loads a snippet as a single file: a 12-byte header, the metadata as JSON, then the
 * serialized genes up to the end. Saving builds all the bytes in memory, writes them to a
 * temporary file and commits that to the target. Loading follows the file order, since the genes
 * begin where the metadata ends; the metadata can be read alone, and a full read goes on from
 * there with the same stream. Messages of failed steps are left in the snippet itself.
 */
#include "io/SnippetFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "io/AtomicFile.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

namespace
{

constexpr char Magic[4] = {'G', 'S', 'N', 'P'};
constexpr std::uint32_t FormatVersion = 1;
// Magic, version and metadata length, four bytes each.
constexpr std::uint64_t HeaderSize = 12;
// Far above any real library's metadata; a larger length is a damaged or hostile file.
constexpr std::uint32_t MaximumMetadataSize = 16U * 1024U * 1024U;

// Lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00. ReadUInt32 is the
// mirror of this.
void AppendUInt32(ByteVector& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

bool ReadUInt32(std::istream& in, std::uint32_t& value)
{
    unsigned char bytes[4];
    // The caller's value is left alone when fewer than four bytes remain.
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        return false;
    // Each byte is widened before its shift, because 0x80 or more moved up by 24 bits would not
    // fit a signed int.
    value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

std::string Quoted(const std::string& text)
{
    return std::string(1, '"').append(EscapeJsonString(text)).append(1, '"');
}

// The write argument turns one item into JSON text and may itself build an array, which is how the
// rule notes nest. No items give "[]".
template <typename Items, typename Write> std::string JsonArray(const Items& items, Write write)
{
    std::string result = "[";
    bool first = true;
    for (const auto& item : items)
    {
        if (!first)
            result += ", ";
        first = false;
        result += write(item);
    }
    return result + "]";
}

std::string RuleNoteJson(const RuleNoteRecord& record)
{
    return "{\"rule\": " + std::to_string(record.ruleIndex) +
           ", \"general\": " + Quoted(record.notes.generalNote) +
           ", \"annotations\": " + JsonArray(record.notes.lineNotes, Quoted) + "}";
}

// An empty result means failure, with the error set. A good result holds at least the header and
// so is never empty, which WriteSnippetFile relies on.
ByteVector BuildFileBytes(const GeneSnippet& snippet, std::string& error)
{
    ByteVector bytes(std::begin(Magic), std::end(Magic));
    AppendUInt32(bytes, FormatVersion);
    const std::string json = BuildSnippetMetadataJson(snippet);
    // The length in bytes stands ahead of the JSON, so the reader knows where the genes begin.
    AppendUInt32(bytes, static_cast<std::uint32_t>(json.size()));
    bytes.insert(bytes.end(), json.begin(), json.end());

    const GameVersion* version = GameVersionRegistry::Instance().FindByName(snippet.gameVersion);
    if (!version)
    {
        error = "Snippet has no known game version";
        return {};
    }
    // The writer serializes a genome, so the genes are cloned into a temporary one and nulls are
    // left out.
    Genome genome;
    genome.SetGameVersion(version);
    for (const std::unique_ptr<Gene>& gene : snippet.genes)
        if (gene)
            genome.AddGene(gene->Clone());
    GenomeWriter writer(version);
    const ByteVector genes = writer.Serialize(genome);
    if (genes.empty())
    {
        error = "Failed to serialize genes: " + writer.GetError();
        return {};
    }
    bytes.insert(bytes.end(), genes.begin(), genes.end());
    return bytes;
}

} // namespace

std::string EscapeJsonString(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char byte : text)
    {
        switch (byte)
        {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\r':
            result += "\\r";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and pass for control characters. As it is, they are copied unchanged.
            if (static_cast<unsigned char>(byte) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
                result += escaped;
            }
            else
            {
                result += byte;
            }
        }
    }
    return result;
}

std::string BuildSnippetMetadataJson(const GeneSnippet& snippet)
{
    const auto caption = [](const SnippetCaption& entry) {
        return "{\"caption\": " + Quoted(entry.caption) + ", \"annotation\": " + Quoted(entry.annotation) +
               "}";
    };
    const auto notes = [](const std::vector<RuleNoteRecord>& records)
    { return JsonArray(records, RuleNoteJson); };
    std::string json = "{\n";
    json += "  \"name\": " + Quoted(snippet.name) + ",\n";
    json += "  \"description\": " + Quoted(snippet.description) + ",\n";
    json += "  \"tags\": " + JsonArray(snippet.tags, Quoted) + ",\n";
    json += "  \"created\": " + Quoted(snippet.created) + ",\n";
    json += "  \"author\": " + Quoted(snippet.author) + ",\n";
    json += "  \"gene_count\": " + std::to_string(snippet.geneCount) + ",\n";
    json += "  \"game_version\": " + Quoted(snippet.gameVersion) + ",\n";
    json += "  \"captions\": " + JsonArray(snippet.captions, caption) + ",\n";
    // One inner array per list entry, so a gene without notes shows as [] and later genes keep
    // their positions.
    json += "  \"rule_notes\": " + JsonArray(snippet.ruleNotes, notes) + "\n";
    return json + "}";
}

// The snippet is taken non-const only so that its error can be set.
bool WriteSnippetFile(GeneSnippet& snippet, const std::string& targetPath)
{
    snippet.error.clear();
    if (snippet.genes.empty())
    {
        snippet.error = "Cannot save empty snippet";
        return false;
    }
    if (snippet.name.empty())
    {
        snippet.error = "Snippet must have a name";
        return false;
    }
    ByteVector bytes;
    try
    {
        // Built in full before a file is opened, so a snippet that cannot be serialized never
        // reaches the disk.
        bytes = BuildFileBytes(snippet, snippet.error);
    }
    catch (const std::exception& raised)
    {
        snippet.error = std::string("Failed to serialize snippet: ") + raised.what();
        return false;
    }
    // BuildFileBytes has already set the error.
    if (bytes.empty())
        return false;

    TemporaryFile file(targetPath);
    if (!file.IsOpen())
    {
        snippet.error = "Failed to open file for writing: " + file.GetPath();
        return false;
    }
    const std::string temporaryPath = file.GetPath();
    // Closed ahead of the commit, so a write that fails only on closing is noticed before the
    // target is replaced.
    if (!file.Write(bytes) || !file.Close())
    {
        snippet.error = "Failed to write file: " + temporaryPath;
        return false;
    }
    if (!file.Commit())
    {
        snippet.error = "Failed to replace " + targetPath;
        return false;
    }
    return true;
}

namespace
{

// Opens the file and reads up to the parsed metadata, leaving the stream on the gene data.
bool ReadHeaderAndMetadata(GeneSnippet& snippet, const std::string& path, std::ifstream& in,
                           std::uint64_t& geneDataSize)
{
    snippet.error.clear();
    in.open(path, std::ios::binary);
    if (!in)
    {
        snippet.error = "Failed to open file for reading: " + path;
        return false;
    }
    // Emptied only once the file is open: a path that cannot be opened leaves the old contents in
    // place, while a later failure leaves no genes from before.
    snippet.genes.clear();
    // The cast assigns only the metadata part of the snippet, which is why the genes are cleared
    // separately.
    static_cast<SnippetMetadata&>(snippet) = SnippetMetadata();

    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which would become a huge size as an unsigned number.
    const std::uint64_t fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0, std::ios::beg);

    char magic[4];
    if (!in.read(magic, 4) || !std::equal(magic, magic + 4, Magic))
    {
        snippet.error = "Invalid snippet file: wrong magic number";
        return false;
    }
    std::uint32_t version = 0;
    if (!ReadUInt32(in, version))
    {
        snippet.error = "Invalid snippet file: failed to read version";
        return false;
    }
    if (version != FormatVersion)
    {
        snippet.error = "Unsupported snippet file version: " + std::to_string(version);
        return false;
    }
    std::uint32_t metadataSize = 0;
    if (!ReadUInt32(in, metadataSize))
    {
        snippet.error = "Invalid snippet file: failed to read metadata size";
        return false;
    }
    // The length is checked against the file before anything is allocated for it.
    if (metadataSize > MaximumMetadataSize || metadataSize > fileSize - HeaderSize)
    {
        snippet.error = "Invalid snippet file: failed to read metadata";
        return false;
    }
    std::string metadata(metadataSize, '\0');
    if (!in.read(metadata.data(), metadataSize))
    {
        snippet.error = "Invalid snippet file: failed to read metadata";
        return false;
    }
    // A 100-byte file with 60 bytes of metadata leaves 28 for the genes. Twelve bytes were read
    // and the length was checked above, so the result cannot drop below zero and wrap.
    geneDataSize = fileSize - HeaderSize - metadataSize;
    return snippet.ParseMetadata(metadata);
}

} // namespace

// Stops where the genes begin: their bytes are neither read nor decoded.
bool ReadSnippetMetadata(GeneSnippet& snippet, const std::string& path)
{
    std::ifstream in;
    std::uint64_t geneDataSize = 0;
    return ReadHeaderAndMetadata(snippet, path, in, geneDataSize);
}

bool ReadSnippetFile(GeneSnippet& snippet, const std::string& path)
{
    std::ifstream in;
    std::uint64_t geneDataSize = 0;
    if (!ReadHeaderAndMetadata(snippet, path, in, geneDataSize))
        return false;
    // The size comes from the file's real length and not from a number stored in it.
    ByteVector genes(static_cast<std::size_t>(geneDataSize));
    if (!genes.empty() &&
        !in.read(reinterpret_cast<char*>(genes.data()), static_cast<std::streamsize>(genes.size())))
    {
        snippet.error = "Invalid snippet file: failed to read gene data";
        return false;
    }
    Genome genome;
    GenomeReader reader;
    if (!reader.LoadFromBytes(std::move(genes), genome))
    {
        snippet.error = "Failed to deserialize genes: " + reader.GetError();
        return false;
    }
    // The genome is local and goes away on return, so the snippet gets clones.
    for (const Gene* gene : genome.GetGenes())
        snippet.genes.push_back(gene->Clone());
    // The version and count found in the gene data replace what the metadata said.
    if (const GameVersion* loaded = genome.GetGameVersion())
        snippet.gameVersion = loaded->GetShortName();
    snippet.geneCount = snippet.genes.size();
    return true;
}

std::string SanitizeSnippetFileName(const std::string& name)
{
    static constexpr std::string_view Forbidden = "<>:\"/\\|?*";
    std::string kept;
    // Drops control characters and the characters listed above; bytes from 0x80 up stay, so UTF-8
    // names are kept.
    for (char byte : name)
        if (static_cast<unsigned char>(byte) >= 0x20 && Forbidden.find(byte) == std::string_view::npos)
            kept += byte;
    // Trimmed before spaces turn into underscores, or outer spaces would survive as underscores. "
    // My: gene?." is "  My gene." at this point and ends as "My_gene". A name with nothing left
    // becomes "snippet".
    const std::size_t first = kept.find_first_not_of(" .");
    if (first == std::string::npos)
        return "snippet";
    kept = kept.substr(first, kept.find_last_not_of(" .") - first + 1);
    for (char& byte : kept)
        if (byte == ' ')
            byte = '_';
    constexpr std::size_t Limit = 64;
    if (kept.size() <= Limit)
        return kept;
    // The name is longer than 64 bytes here, so index 64 exists. The cut moves back while it would
    // fall on a UTF-8 continuation byte: with a two-byte character at 63 and 64, the first 63
    // bytes are kept.
    for (std::size_t cut = Limit; cut >= 1; --cut)
        if ((static_cast<unsigned char>(kept[cut]) & 0xC0) != 0x80)
            return kept.substr(0, cut);
    return "snippet";
}

std::string SnippetFileNameFor(const GeneSnippet& snippet)
{
    // The suffix is added after the length limit, so the result can reach 72 bytes.
    return SanitizeSnippetFileName(snippet.name) + ".snippet";
}
