/*
 * Reads and writes three binary name files, each made of length-prefixed texts that are told apart
 * by position alone. Loading takes the whole file into memory and then fills a VersionNameData
 * record entry by entry, so a file that ends early leaves the remaining entries at their defaults.
 * Saving takes the lists from VersionNameDataStore, builds the complete image in memory and hands
 * it to an atomic write. Both directions share the read failure text in the record: loading sets
 * it, and saving is refused while it is not empty.
 */
#include "io/NameFiles.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "model/GameVersion.h"
#include "model/VersionNameData.h"
#include "utils/Bytes.h"
#include "utils/DataDirectoryManager.h"
#include "utils/StoredText.h"

namespace
{

// The largest length the two-byte prefix can hold, 0xFFFF.
constexpr std::size_t MaximumNameSize = 65535;
// Far beyond the largest name file: 512 names of at most 65535 bytes each.
constexpr std::size_t MaximumFileSize = 64u << 20;

// Only grows the list: entries already there, such as defaults, stay, and a longer list is not
// cut.
void EnsureSize(std::vector<std::string>& list, std::size_t size)
{
    if (list.size() < size)
        list.resize(size);
}

// Builds a name file image; a text its length field cannot hold makes the whole save fail.
class NameFileImage
{
public:
    // The prefix goes low byte first: a text of 300 bytes gets 44, 1, since 300 is 1 * 256 + 44.
    // The size is checked before anything is appended, because a larger one would lose its high
    // bits and misplace every text after it.
    void PutText(const std::string& text)
    {
        if (text.size() > MaximumNameSize)
            throw std::length_error("a name is too long for the name file");
        bytes.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    // Writes the entries from first up to, but not including, end. A list shorter than end is
    // filled up with empty texts, two zero bytes each, since the reader finds a name only by
    // counting those before it.
    void PutTexts(const std::vector<std::string>& list, int first, int end)
    {
        static const std::string empty;
        for (int i = first; i < end; ++i)
            PutText(static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : empty);
    }
    void PutU32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }

    ByteVector bytes;
};

// Refused while the group's file could not be read, so that it is never replaced by defaults.
template <typename Build>
bool SaveNameFile(const std::string& path, const std::string& readFailure, std::string* failure, Build build)
{
    const auto fail = [&](std::string text)
    {
        if (failure)
            *failure = std::move(text);
        return false;
    };
    if (!readFailure.empty())
        return fail("The names were not saved, since the names file could not be read: " + readFailure);
    // The image is complete before the file is touched, so a build that throws leaves the old file
    // as it was.
    NameFileImage image;
    try
    {
        build(image);
    }
    catch (const std::exception&)
    {
        return fail(path + ": a name is longer than the names file can hold");
    }
    std::string writeFailure;
    if (!WriteFileAtomically(path, image.bytes, &writeFailure))
        return fail("Error writing names: " + writeFailure);
    return true;
}

// The whole name file as a stream; nothing when it is missing or cannot be read whole, and then
// the reason (empty for a missing file) in readFailure.
std::optional<std::istringstream> OpenNameFile(const char* name, const GameVersion* version,
                                               std::string& readFailure)
{
    const FileReadResult file = ReadRegularFile(
        DataDirectoryManager::Instance().FindVersionDataFile(name, GetVersionNumberOrLatest(version)),
        MaximumFileSize);
    // Assigned whatever the outcome, so the result of an earlier attempt does not linger.
    readFailure = file.failure;
    if (!file.IsRead())
        return std::nullopt;
    return std::istringstream(std::string(file.bytes.begin(), file.bytes.end()), std::ios::binary);
}

} // namespace

// The text is assigned only after all its bytes have arrived, so a stream that ends inside the
// prefix or the body leaves it untouched.
bool ReadLengthPrefixedString(std::istream& stream, std::string& text)
{
    char length[2];
    if (!stream.read(length, 2))
        return false;
    // The casts matter where plain char is signed: a byte from 0x80 up would otherwise set all the
    // higher bits. Bytes 0x2C 0x01 give 44 + 256 = 300.
    const std::size_t size = static_cast<std::size_t>(static_cast<unsigned char>(length[0]) |
                                                      (static_cast<unsigned char>(length[1]) << 8));
    if (size == 0)
        return true;
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return false;
    text = DecodeStoredText(bytes);
    return true;
}

// Once the file is open the result is true even if its texts stop early; the entries before that
// point are then replaced and the others stay.
bool LoadChemicalNamesFile(const GameVersion* version, VersionNameData& record)
{
    if (!version)
        return false;
    std::optional<std::istringstream> file =
        OpenNameFile("chemicals.txt", version, record.chemicalsReadFailure);
    if (!file)
        return false;
    std::istream& in = *file;
    EnsureSize(record.chemicalNames, ChemicalNameCount);
    EnsureSize(record.chemicalCaptions, ChemicalNameCount);
    for (int i = 0; i < ChemicalNameCount; ++i)
    {
        if (!ReadLengthPrefixedString(in, record.chemicalNames[static_cast<std::size_t>(i)]))
            return true;
    }
    // Captions are read only behind four zero bytes. When these are absent or differ, the names
    // already read stay and the captions keep their defaults.
    unsigned char marker[4];
    if (!in.read(reinterpret_cast<char*>(marker), 4) || (marker[0] | marker[1] | marker[2] | marker[3]) != 0)
        return true;
    // Chemical 0 has no caption in the file.
    for (int i = 1; i < ChemicalNameCount; ++i)
    {
        if (!ReadLengthPrefixedString(in, record.chemicalCaptions[static_cast<std::size_t>(i)]))
            break;
    }
    return true;
}

bool LoadPoseNamesFile(const GameVersion* version, VersionNameData& record)
{
    if (!version)
        return false;
    std::optional<std::istringstream> file = OpenNameFile("PoseName.txt", version, record.posesReadFailure);
    if (!file)
        return false;
    std::istream& in = *file;
    const int count = GetPoseNameCount(version);
    // Both lists are rebuilt only once the file is open, so a missing file leaves the record's
    // poses alone. A number name stays wherever the file has a zero length or ends early.
    record.poseNames = MakeNumberNames(count);
    record.poseCaptions.assign(static_cast<std::size_t>(count), std::string());
    for (int i = 0; i < count; ++i)
    {
        if (!ReadLengthPrefixedString(in, record.poseNames[static_cast<std::size_t>(i)]))
            return true;
    }
    for (int i = 0; i < count; ++i)
    {
        if (!ReadLengthPrefixedString(in, record.poseCaptions[static_cast<std::size_t>(i)]))
            break;
    }
    return true;
}

bool LoadVariableNamesFile(const GameVersion* version, VersionNameData& record)
{
    // Versions up to 2 are turned away before the file is looked for, which leaves
    // variablesReadFailure as it was.
    if (!version || version->GetVersionNumber() <= 2)
        return false;
    std::optional<std::istringstream> file =
        OpenNameFile("VariableName.txt", version, record.variablesReadFailure);
    if (!file)
        return false;
    std::istream& in = *file;
    EnsureSize(record.variableNames, VariableNameCount);
    for (int i = 0; i < VariableNameCount; ++i)
    {
        if (!ReadLengthPrefixedString(in, record.variableNames[static_cast<std::size_t>(i)]))
            break;
    }
    return true;
}

// The return values are not needed: each group leaves its own failure text in the record, and one
// group's failure does not stop the next.
void ReadVersionNameFiles(const GameVersion* version, VersionNameData& record)
{
    LoadChemicalNamesFile(version, record);
    LoadPoseNamesFile(version, record);
    if (version && version->GetVersionNumber() > 2)
        LoadVariableNamesFile(version, record);
}

bool SaveChemicalNames(const std::string& path, const GameVersion* version, std::string* failure)
{
    if (!version)
        return false;
    auto& store = VersionNameDataStore::Instance();
    const std::string readFailure = store.GetFilledData(version).chemicalsReadFailure;
    const bool saved =
        SaveNameFile(path, readFailure, failure,
                     [&](NameFileImage& image)
                     {
                         image.PutTexts(store.GetChemicalNames(version), 0, ChemicalNameCount);
                         // LoadChemicalNamesFile reads captions only after these four zero bytes,
                         // and its caption loop also starts at 1.
                         image.PutU32(0);
                         image.PutTexts(store.GetChemicalCaptions(version), 1, ChemicalNameCount);
                     });
    // Cleared only after the file is written, so a refused or failed save leaves the names marked
    // as changed.
    if (saved)
        store.GetVersionData(version).chemicalsModified = false;
    return saved;
}

bool SavePoseNames(const std::string& path, const GameVersion* version, std::string* failure)
{
    if (!version)
        return false;
    auto& store = VersionNameDataStore::Instance();
    // The same count bounds both blocks here and in LoadPoseNamesFile. Nothing separates the
    // blocks, so a different count would make names and captions run into each other.
    const int count = GetPoseNameCount(version);
    const std::string readFailure = store.GetFilledData(version).posesReadFailure;
    const bool saved = SaveNameFile(path, readFailure, failure,
                                    [&](NameFileImage& image)
                                    {
                                        image.PutTexts(store.GetPoseNames(version), 0, count);
                                        image.PutTexts(store.GetPoseCaptions(version), 0, count);
                                    });
    if (saved)
        store.GetVersionData(version).posesModified = false;
    return saved;
}

bool SaveVariableNames(const std::string& path, const GameVersion* version, std::string* failure)
{
    if (!version)
        return false;
    auto& store = VersionNameDataStore::Instance();
    const std::string readFailure = store.GetFilledData(version).variablesReadFailure;
    const bool saved = SaveNameFile(
        path, readFailure, failure,
        [&](NameFileImage& image) { image.PutTexts(store.GetVariableNames(version), 0, VariableNameCount); });
    if (saved)
        store.GetVersionData(version).variablesModified = false;
    return saved;
}

std::string CapNameText(std::string text)
{
    if (text.size() <= MaximumNameBytes)
        return text;
    // text[end] is the first byte to be dropped; it exists because the text is longer than the
    // limit. With a three-byte character at 65533 to 65535, end steps back from 65535 to its lead
    // byte at 65533, and the whole character goes.
    std::size_t end = MaximumNameBytes;
    // Back off continuation bytes so that no character is cut in two.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}
