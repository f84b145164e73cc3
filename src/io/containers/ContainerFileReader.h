#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "utils/Bytes.h"

// Where a container is read from: its file, or the file's bytes when an open has read them whole
// already, so that listing it, reading a genome and its captions and taking their digests go back
// to the disk no more. The path still names the file in messages. The bytes are not owned.
struct ContainerSource
{
    // A path alone is the file itself, so every caller that names a file reads it as before.
    ContainerSource(std::string path, const ByteVector* image = nullptr) : path(std::move(path)), image(image)
    {
    }

    std::string path;
    const ByteVector* image;
};

// A game file opened for reading at a position of our own, through the replaceable file system
// (io/FileSystem.h), so tests can fail its calls. Only a regular file opens: a FIFO or
// a device named like a container would block the load or never end. Reads report how many
// bytes they got, so a file that shrinks under us reads short instead of past its end.
class ContainerFileReader
{
public:
    ContainerFileReader() = default;
    ~ContainerFileReader();
    ContainerFileReader(const ContainerFileReader&) = delete;
    ContainerFileReader& operator=(const ContainerFileReader&) = delete;

    // False when the path cannot be opened or is no regular file. A source holding the file's
    // bytes reads them instead and always opens.
    bool Open(const ContainerSource& source);

    std::uint64_t GetSize() const { return size; }
    std::uint64_t GetPosition() const { return position; }
    // Bytes from the position to the end; 0 once the position is past the end.
    std::uint64_t GetBytesLeft() const { return position < size ? size - position : 0; }
    bool AtEnd() const { return position >= size; }

    // Reads up to count bytes at the position and moves past them; the count of bytes read.
    std::size_t Read(std::uint8_t* destination, std::size_t count);
    // Reads exactly count bytes into the vector (resized to count); false when fewer arrive.
    bool ReadExactly(ByteVector& bytes, std::size_t count);
    void Skip(std::uint64_t count) { position += count; }

private:
    void Close();

    int descriptor = -1;
    const ByteVector* image = nullptr;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    // Where the descriptor stands; differs from the position after a skip.
    std::uint64_t filePosition = 0;
};

// Whole-file reads of container files stop here: no game file comes near it, and a larger one
// would only be read to be refused.
constexpr std::uint64_t MaximumContainerFileSize = 1073741824;

// Reads the whole regular file, at most MaximumContainerFileSize bytes. A file that cannot be
// opened gives openFailurePrefix followed by the path, one that cannot be read whole
// "Failed to read file data".
bool ReadWholeContainerFile(const ContainerSource& source, ByteVector& bytes,
                            std::string_view openFailurePrefix, std::string& errorText);
