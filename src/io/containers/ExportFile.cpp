/*
 * Finds the genome inside an export file by searching for its class record rather than parsing the
 * surrounding objects. Reading and replacing both start with LoadSection, which loads the whole
 * file and gives the section's position p; the other fields are taken at fixed distances from p.
 * Replacing rebuilds the file in memory from the old bytes on either side of the genome, then
 * swaps it in through a temporary file.
 */
#include "io/containers/ExportFile.h"

#include <algorithm>
#include <span>

#include "io/AtomicFile.h"
#include "io/containers/ContainerFileReader.h"
#include "io/containers/LittleEndian.h"

namespace
{

// Tag, schema and name length take 2 bytes each, and the name takes 7.
constexpr std::size_t ClassRecordSize = 13;
// The class record's 13 bytes, then genome length (4), moniker (4), value (4) and one byte; the
// genome starts at p + 26.
constexpr std::size_t SectionHeaderSize = 26;
constexpr std::uint32_t MaximumGenomeLength = 10000000;
constexpr std::string_view ClassName = "CGenome";

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The largest size_t, which no position in a file held in memory can equal.
constexpr std::size_t NoSection = static_cast<std::size_t>(-1);

// The position of the first CGenome class record followed by at least one more byte.
std::size_t FindGenomeSection(const ByteVector& file)
{
    if (file.size() <= ClassRecordSize)
        return NoSection;
    // Tries every byte position, as the record has no fixed place or alignment. The bound keeps
    // all 13 bytes of the comparison inside the file.
    for (std::size_t p = 0; p + ClassRecordSize < file.size(); ++p)
    {
        if (file[p] == 0xFF && file[p + 1] == 0xFF && ReadU16LE(file.data() + p + 4) == ClassName.size() &&
            std::equal(ClassName.begin(), ClassName.end(), file.begin() + static_cast<std::ptrdiff_t>(p + 6)))
            return p;
    }
    return NoSection;
}

// Reads the file and finds its section; the error text names what went wrong.
bool LoadSection(const ContainerSource& source, const char* openFailureText, ByteVector& file,
                 std::size_t& section, std::string& errorText)
{
    if (!ReadWholeContainerFile(source, file, openFailureText, errorText))
        return false;
    section = FindGenomeSection(file);
    if (section == NoSection)
    {
        errorText = "No CGenome section found in export file";
        return false;
    }
    return true;
}

} // namespace

bool ReadExportFileGenome(ExportFileInfo& info, const ContainerSource& source, ByteVector& genome)
{
    info = ExportFileInfo();
    genome.clear();
    ByteVector file;
    std::size_t p = 0;
    if (!LoadSection(source, "Failed to open file: ", file, p, info.errorText))
        return false;
    // The search guarantees 14 bytes from p, enough for the schema. The fields behind the class
    // record must wait for the header check below.
    info.schemaNumber = ReadU16LE(file.data() + p + 2);
    const std::uint64_t size = file.size();
    if (p + SectionHeaderSize > size)
    {
        info.errorText = "CGenome section truncated (header too short)";
        return false;
    }
    const std::uint32_t length = ReadU32LE(file.data() + p + 13);
    // Refuses an empty genome or an implausible length before anything is copied.
    if (length == 0 || length > MaximumGenomeLength)
    {
        info.errorText = "Invalid genome length: " + std::to_string(length);
        return false;
    }
    info.moniker.assign(file.begin() + static_cast<std::ptrdiff_t>(p + 17),
                        file.begin() + static_cast<std::ptrdiff_t>(p + 21));
    info.valueAfterMoniker = ReadU32LE(file.data() + p + 21);
    info.byteBeforeGenome = file[p + 25];
    // The sum is made in 64 bits so that it cannot wrap where size_t has 32. The moniker and the
    // two values are already set by now and stay set if this fails.
    if (std::uint64_t(p) + SectionHeaderSize + length > size)
    {
        info.errorText = "CGenome section truncated (genome data extends past end of file)";
        return false;
    }
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(p + SectionHeaderSize);
    genome.assign(start, start + length);
    return true;
}

bool ReplaceExportFileGenome(std::string& errorText, const std::string& path, const ByteVector& genome)
{
    errorText.clear();
    ByteVector file;
    std::size_t p = 0;
    if (!LoadSection(path, "Failed to open file for reading: ", file, p, errorText))
        return false;
    const std::uint64_t size = file.size();
    if (p + SectionHeaderSize > size)
    {
        errorText = "CGenome header truncated";
        return false;
    }
    // The first byte after the old genome: with p = 100 and an old length of 500 it is 626.
    const std::uint64_t oldEnd = std::uint64_t(p) + SectionHeaderSize + ReadU32LE(file.data() + p + 13);
    if (oldEnd > size)
    {
        errorText = "CGenome genome data extends past end of file";
        return false;
    }
    std::span<const std::uint8_t> genes(genome);
    // Only the view moves past the marker; the caller's genome stays unchanged. The remainder must
    // still begin with "gene", so "dna2gene..." is stored from its fifth byte on.
    if (StartsWith(genes, "dna2") || StartsWith(genes, "dna3"))
        genes = genes.subspan(4);
    if (!StartsWith(genes, "gene"))
    {
        errorText = "Invalid genome data: does not start with 'gene' marker";
        return false;
    }
    // The archive's later objects follow the genome; they are kept whole, even when they are
    // only zero bytes.
    ByteVector rewritten(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(p + 13));
    const auto length = static_cast<std::uint32_t>(genes.size());
    AppendU32LE(rewritten, length);
    // The 9 bytes from p + 17 to p + 25 are copied as they were, so the section keeps its old
    // moniker whatever genome goes in.
    rewritten.insert(rewritten.end(), file.begin() + static_cast<std::ptrdiff_t>(p + 17),
                     file.begin() + static_cast<std::ptrdiff_t>(p + SectionHeaderSize));
    rewritten.insert(rewritten.end(), genes.begin(), genes.end());
    rewritten.insert(rewritten.end(), file.begin() + static_cast<std::ptrdiff_t>(oldEnd), file.end());

    TemporaryFile temporary(path);
    if (!temporary.IsOpen())
    {
        errorText = "Failed to open file for writing: " + temporary.GetFailureOr(temporary.GetPath());
        return false;
    }
    if (!temporary.Write(rewritten) || !temporary.Close())
    {
        errorText = "Failed to write to file: " + temporary.GetFailureOr(temporary.GetPath());
        return false;
    }
    if (!temporary.Commit())
    {
        errorText = "Failed to replace " + temporary.GetFailureOr(path);
        return false;
    }
    return true;
}
