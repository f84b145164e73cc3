/*
 * Reads, builds and edits egg files as whole byte vectors in memory. ParseEggHeader is the centre:
 * it turns a loaded file into offsets and lengths that are proved to lie inside it, and the genome
 * readers and replacers index the bytes on the strength of that check. The public mother, father
 * and label functions are thin choices of parent over two shared helpers. Writing goes through
 * WriteWholeFile, reached only after the input has passed its checks. Failures return false with a
 * text in the info or the error string.
 */
#include "io/containers/EggFile.h"

#include <algorithm>
#include <cctype>

#include "io/AtomicFile.h"
#include "io/containers/ContainerFileReader.h"

namespace
{

// The fixed fields alone: 4 + 1 + 1 + 8 + 4 + 4 bytes up to the description length at 22, that
// length's 4 bytes, and the mother genome's 4-byte length, which makes 30 with an empty
// description and genome.
constexpr std::size_t MinimumEggSize = 30;
constexpr std::uint32_t MonikerCount = 26 * 36 * 36 * 36;
constexpr std::string_view MonikerAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// Does no range check; the caller must have shown that at + count stays within the bytes.
std::string BytesAt(const ByteVector& bytes, std::uint64_t at, std::uint64_t count)
{
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    return std::string(start, start + static_cast<std::ptrdiff_t>(count));
}

bool IsEggGenome(const ByteVector& genome)
{
    // Compares without looking at the genome's size, so it may run only after the size test in the
    // return below.
    const auto startsWith = [&genome](std::string_view marker)
    { return std::equal(marker.begin(), marker.end(), genome.begin()); };
    return genome.size() >= 4 && (startsWith("gene") || startsWith("dna2"));
}

bool IsMoniker(const std::string& moniker)
{
    // The cast matters because isalnum is undefined for negative values, which a plain char above
    // 127 can be.
    return moniker.size() == 4 &&
           std::all_of(moniker.begin(), moniker.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The search is case-sensitive. A four-byte moniker is too short to hold the word, so a "Mother
// (...)" label from ReadEggFileInfo cannot match by accident.
bool IsFatherLabel(const std::string& label)
{
    return label.find("Father") != std::string::npos;
}

bool ReadEgg(EggFileInfo& info, const ContainerSource& source, ByteVector& file)
{
    // ParseEggHeader does not reset the info itself, so values from an earlier egg would otherwise
    // survive a failed read.
    info = EggFileInfo();
    return ReadWholeContainerFile(source, file, "Failed to open file: ", info.errorText) &&
           ParseEggHeader(info, file);
}

// The genome is cleared before anything can fail, so a false return leaves it empty. The info is
// filled either way, as far as parsing got.
bool ReadEggGenome(EggFileInfo& info, const ContainerSource& source, bool father, ByteVector& genome)
{
    genome.clear();
    ByteVector file;
    if (!ReadEgg(info, source, file))
        return false;
    if (father && !info.hasFather)
    {
        info.errorText = "No father genome in this egg file";
        return false;
    }
    const std::uint64_t offset = father ? info.fatherGenomeOffset : info.motherGenomeOffset;
    const std::uint64_t length = father ? info.fatherGenomeLength : info.motherGenomeLength;
    // ParseEggHeader has already rejected a file whose genome runs past its end, so this range
    // needs no further check.
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(offset);
    genome.assign(start, start + static_cast<std::ptrdiff_t>(length));
    return true;
}

// The order protects the file: the new genome is checked before the old file is read, and the
// write comes last, after the header and the wanted parent are confirmed. A missing father is an
// error; none is added here.
bool ReplaceEggGenome(std::string& errorText, const std::string& path, bool father, const ByteVector& genome)
{
    errorText.clear();
    if (!IsEggGenome(genome))
    {
        errorText = "Invalid genome data: must start with 'dna2' or 'gene'";
        return false;
    }
    ByteVector file;
    if (!ReadWholeFile(path, file, errorText))
        return false;
    EggFileInfo info;
    if (!ParseEggHeader(info, file))
    {
        errorText = info.errorText;
        return false;
    }
    if (father && !info.hasFather)
    {
        errorText = "No father genome in this egg file";
        return false;
    }
    ByteVector spliced;
    if (father)
        SpliceEggGenome(spliced, file, info.fatherGenomeOffset, info.fatherGenomeLength, genome);
    else
        SpliceEggGenome(spliced, file, info.motherGenomeOffset, info.motherGenomeLength, genome);
    return WriteWholeFile(path, spliced, errorText);
}

} // namespace

// Walks the file front to back with q as the position of the next length field. With a 5-byte
// description and a 300-byte mother genome, q starts at 31, the genome lies at 35 to 334, q
// becomes 335 and a father genome would start at 339. Fields are filled as they are met, so a
// failure can leave the info partly set.
bool ParseEggHeader(EggFileInfo& info, const ByteVector& file)
{
    const std::uint64_t size = file.size();
    if (size < MinimumEggSize)
    {
        info.errorText = "File too small to be a valid egg file";
        return false;
    }
    if (BytesAt(file, 0, 4) != "eggf")
    {
        info.errorText = "Invalid egg file header (expected 'eggf')";
        return false;
    }
    info.sex = file[4];
    info.hatcheryImage = file[5];
    info.motherMoniker = BytesAt(file, 14, 4);
    info.fatherMoniker = BytesAt(file, 18, 4);
    // The four moniker bytes alone decide whether a father genome is expected; one nonzero byte is
    // enough.
    info.hasFather = std::any_of(file.begin() + 18, file.begin() + 22, [](std::uint8_t b) { return b != 0; });

    const std::uint64_t descriptionLength = ReadU32LE(file.data() + 22);
    // The length was widened to 64 bits, so adding 26 to a value near the 32-bit limit cannot wrap
    // and slip past this test.
    if (26 + descriptionLength > size)
    {
        info.errorText = "Description extends past end of file";
        return false;
    }
    info.description = BytesAt(file, 26, descriptionLength);
    std::uint64_t q = 26 + descriptionLength;

    if (q + 4 > size)
    {
        info.errorText = "File truncated before mother genome size";
        return false;
    }
    info.motherGenomeOffset = q + 4;
    info.motherGenomeLength = ReadU32LE(file.data() + q);
    q = info.motherGenomeOffset + info.motherGenomeLength;
    if (q > size)
    {
        info.errorText = "Mother genome data extends past end of file";
        return false;
    }
    if (!info.hasFather)
    {
        info.fatherGenomeOffset = 0;
        info.fatherGenomeLength = 0;
        return true;
    }
    if (q + 4 > size)
    {
        info.errorText = "File truncated before father genome size";
        return false;
    }
    info.fatherGenomeOffset = q + 4;
    info.fatherGenomeLength = ReadU32LE(file.data() + q);
    if (info.fatherGenomeOffset + info.fatherGenomeLength > size)
    {
        info.errorText = "Father genome data extends past end of file";
        return false;
    }
    return true;
}

bool ReadEggFileInfo(EggFileInfo& info, const ContainerSource& source, std::vector<std::string>& labels)
{
    labels.clear();
    ByteVector file;
    if (!ReadEgg(info, source, file))
        return false;
    labels.push_back("Mother (" + info.motherMoniker + ")");
    if (info.hasFather)
        labels.push_back("Father (" + info.fatherMoniker + ")");
    return true;
}

bool ReadEggMotherGenome(EggFileInfo& info, const ContainerSource& source, ByteVector& genome)
{
    return ReadEggGenome(info, source, false, genome);
}

bool ReadEggFatherGenome(EggFileInfo& info, const ContainerSource& source, ByteVector& genome)
{
    return ReadEggGenome(info, source, true, genome);
}

bool ReadEggParentGenome(EggFileInfo& info, const ContainerSource& source, const std::string& label,
                         ByteVector& genome)
{
    return ReadEggGenome(info, source, IsFatherLabel(label), genome);
}

bool ReplaceEggMotherGenome(std::string& errorText, const std::string& path, const ByteVector& genome)
{
    return ReplaceEggGenome(errorText, path, false, genome);
}

bool ReplaceEggFatherGenome(std::string& errorText, const std::string& path, const ByteVector& genome)
{
    return ReplaceEggGenome(errorText, path, true, genome);
}

bool ReplaceEggParentGenome(std::string& errorText, const std::string& path, const std::string& label,
                            const ByteVector& genome)
{
    return ReplaceEggGenome(errorText, path, IsFatherLabel(label), genome);
}

// Checks everything before building a byte of the image. An empty father genome means no father,
// and any father moniker given is then ignored; a father genome that is present needs both a valid
// marker and a valid moniker.
bool WriteEggFile(std::string& errorText, const std::string& path, const EggFileContents& contents)
{
    errorText.clear();
    if (!IsEggGenome(contents.motherGenome))
    {
        errorText = "Mother genome is empty or invalid: must start with 'dna2' or 'gene'.";
        return false;
    }
    if (!IsMoniker(contents.motherMoniker))
    {
        errorText = "The mother moniker must be exactly 4 letters or digits.";
        return false;
    }
    const bool hasFather = !contents.fatherGenome.empty();
    if (hasFather && !IsEggGenome(contents.fatherGenome))
    {
        errorText = "Father genome is invalid: must start with 'dna2' or 'gene'.";
        return false;
    }
    if (hasFather && !IsMoniker(contents.fatherMoniker))
    {
        errorText = "The father moniker must be exactly 4 letters or digits.";
        return false;
    }
    ByteVector image = {'e', 'g', 'g', 'f', contents.sex, contents.hatcheryImage};
    // These eight bytes bring the image to 14, the offset at which ParseEggHeader looks for the
    // mother's moniker.
    AppendU32LE(image, 0);
    AppendU32LE(image, 0);
    image.insert(image.end(), contents.motherMoniker.begin(), contents.motherMoniker.end());
    // Four zero bytes are what the parser takes for a missing father, so this choice must agree
    // with whether a father genome is appended below.
    if (hasFather)
        image.insert(image.end(), contents.fatherMoniker.begin(), contents.fatherMoniker.end());
    else
        AppendU32LE(image, 0);
    AppendU32LE(image, static_cast<std::uint32_t>(contents.description.size()));
    image.insert(image.end(), contents.description.begin(), contents.description.end());
    AppendU32LE(image, static_cast<std::uint32_t>(contents.motherGenome.size()));
    image.insert(image.end(), contents.motherGenome.begin(), contents.motherGenome.end());
    if (hasFather)
    {
        AppendU32LE(image, static_cast<std::uint32_t>(contents.fatherGenome.size()));
        image.insert(image.end(), contents.fatherGenome.begin(), contents.fatherGenome.end());
    }
    return WriteWholeFile(path, image, errorText);
}

// Hashes the data with 32-bit FNV-1a to pick a starting number, then counts upwards from it. The
// same data therefore yields the same moniker as long as the same names are taken.
std::string GenerateEggMoniker(const ByteVector& data, const std::function<bool(const std::string&)>& isTaken)
{
    std::uint32_t hash = 0x811C9DC5u;
    for (std::uint8_t b : data)
    {
        hash ^= b;
        hash *= 16777619u;
    }
    // Reducing before the loop keeps the counter far from 32-bit wrap-around, so the loop meets
    // each possible moniker exactly once.
    hash %= MonikerCount;
    for (std::uint32_t tried = 0; tried < MonikerCount; ++tried, ++hash)
    {
        // Read as a mixed-base number: one letter, then three base-36 digits. For c = 49383 the
        // digits are 1, 2, 3 and 27, which gives "bcd1".
        const std::uint32_t c = hash % MonikerCount;
        std::string candidate;
        candidate += static_cast<char>('a' + c / 46656);
        candidate += MonikerAlphabet[(c / 1296) % 36];
        candidate += MonikerAlphabet[(c / 36) % 36];
        candidate += MonikerAlphabet[c % 36];
        // An empty predicate accepts the first candidate.
        if (!isTaken || !isTaken(candidate))
            return candidate;
    }
    return {};
}

// The offset must be at least 4 and the old genome must lie within the file. With offset 35 and
// length 300, bytes 0 to 30 are kept, the new length and genome follow, and copying resumes at
// byte 335. The output must be a different vector from the file and the genome, since it is
// overwritten first.
void SpliceEggGenome(ByteVector& output, const ByteVector& file, std::uint64_t offset, std::uint64_t length,
                     const ByteVector& genome)
{
    const auto lengthField = file.begin() + static_cast<std::ptrdiff_t>(offset - 4);
    output.assign(file.begin(), lengthField);
    AppendU32LE(output, static_cast<std::uint32_t>(genome.size()));
    output.insert(output.end(), genome.begin(), genome.end());
    output.insert(output.end(), file.begin() + static_cast<std::ptrdiff_t>(offset + length), file.end());
}

bool ReadWholeFile(const std::string& path, ByteVector& bytes, std::string& errorText)
{
    return ReadWholeContainerFile(path, bytes, "Failed to open file for reading: ", errorText);
}

bool WriteWholeFile(const std::string& path, const ByteVector& bytes, std::string& errorText)
{
    TemporaryFile temporary(path);
    if (!temporary.IsOpen())
    {
        errorText = "Failed to open file for writing: " + temporary.GetFailureOr(temporary.GetPath());
        return false;
    }
    // Commit is reached only after both the write and the close have succeeded, so an incomplete
    // temporary never replaces the target.
    if (!temporary.Write(bytes) || !temporary.Close())
    {
        errorText = "Failed to write to file: " + temporary.GetFailureOr(temporary.GetPath());
        return false;
    }
    if (!temporary.Commit())
    {
        errorText = "Failed to replace file: " + temporary.GetFailureOr(path);
        return false;
    }
    return true;
}
