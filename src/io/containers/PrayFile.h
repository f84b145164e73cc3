#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Bytes.h"

class ContainerFileReader;
struct ContainerSource;

// PRAY, the container of the later engine's ".creature" and ".agents" files: the magic "PRAY",
// then blocks up to the end of the file, each a 144-byte header (type, 128-byte name field,
// stored size, unpacked size, flags; integers 32-bit little-endian) and its data, zlib-compressed
// when flags bit 0 is set. A block read and written back unchanged keeps every byte, name-field
// bytes after the first NUL and unknown flag bits included.

constexpr std::size_t PrayChunkHeaderSize = 144;
constexpr std::size_t PrayChunkNameFieldSize = 128;
// A name this long still leaves the NUL that ends it in the field.
constexpr std::size_t PrayChunkMaximumNameSize = PrayChunkNameFieldSize - 1;
constexpr std::uint32_t PrayCompressedFlag = 1;
// A block is never inflated beyond this, whatever its header claims; no game file comes near it.
constexpr std::uint32_t MaximumUnpackedPrayChunkSize = 1073741824;

using PrayNameField = std::array<std::uint8_t, PrayChunkNameFieldSize>;

struct PrayChunk
{
    // Four raw bytes, compared case-sensitively.
    std::string type;
    PrayNameField nameField{};
    std::uint32_t storedSize = 0;
    // The name field up to its first NUL.
    std::string name;
    std::uint32_t unpackedSize = 0;
    std::uint32_t flags = 0;
    // As found in the file: still compressed when flags bit 0 is set.
    ByteVector storedData;
    // Set by a caller that put new, uncompressed data into replacementData.
    bool replaced = false;
    ByteVector replacementData;

    bool IsCompressed() const { return (flags & PrayCompressedFlag) != 0; }
};

// The header fields of a block from its 144 header bytes; no data.
PrayChunk ParsePrayChunkHeader(const std::uint8_t* header);
// The name field of a block this system creates: the first 127 bytes of the name at most, the
// rest NUL bytes.
PrayNameField MakePrayNameField(std::string_view name);
// False, with a message, for a name too long for the name field or holding a zero byte, which
// ends the name there: cut short, it would name another block than the one asked for.
bool CheckPrayBlockName(std::string_view name, std::string& errorText);
void AppendPrayChunkHeader(ByteVector& output, std::string_view type, const PrayNameField& nameField,
                           std::uint32_t storedSize, std::uint32_t unpackedSize, std::uint32_t flags);
// zlib's compress at its default level; the zlib result code (0 on success).
int CompressPrayData(const ByteVector& data, ByteVector& compressed);

// Opens a PRAY file and checks its magic. A file that cannot be opened gives openFailurePrefix
// followed by the path.
bool OpenPrayFile(ContainerFileReader& reader, const ContainerSource& source,
                  std::string_view openFailurePrefix, std::string& errorText);

// The checks every block header passes before its data is read. bytesLeft counts the bytes of
// the file after the header.
bool CheckPrayChunkSizes(std::uint32_t storedSize, std::uint32_t unpackedSize, bool compressed,
                         std::uint64_t bytesLeft, std::string& errorText);
// The output holds exactly unpackedSize bytes on success.
bool InflatePrayChunk(std::string& errorText, const ByteVector& compressed, std::uint32_t unpackedSize,
                      ByteVector& output);

// Every block as stored, in file order; nothing is inflated.
bool ReadPrayChunks(std::string& errorText, const std::string& path, std::vector<PrayChunk>& chunks);
// Writes the blocks through a temporary file that then replaces the target. Blocks not replaced
// are copied byte for byte; replaced ones are compressed when their flags ask for it.
bool WritePrayChunks(std::string& errorText, const std::string& path, const std::vector<PrayChunk>& chunks);
