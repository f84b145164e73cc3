/*
 * Reads a container through a file descriptor or from bytes already in memory, behind one position
 * that callers move by reading and skipping. Open picks the source and resets the state, Read
 * serves both kinds, and ReadWholeContainerFile joins them into one call. The descriptor's own
 * offset is tracked apart from the position and brought into line only when a read needs it.
 */
#include "io/containers/ContainerFileReader.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/FileSystem.h"

ContainerFileReader::~ContainerFileReader()
{
    Close();
}

void ContainerFileReader::Close()
{
    if (descriptor >= 0)
        GetFileSystem().Close(descriptor);
    descriptor = -1;
    image = nullptr;
}

bool ContainerFileReader::Open(const ContainerSource& source)
{
    // A reader can be opened again: the old descriptor goes first, and a failed open leaves size
    // 0, so AtEnd holds.
    Close();
    size = 0;
    position = 0;
    filePosition = 0;
    if (source.image)
    {
        image = source.image;
        size = image->size();
        return true;
    }
    const std::string& path = source.path;
    // Non-blocking, so that opening a FIFO returns at once; the mode is irrelevant for a file.
    descriptor = GetFileSystem().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (descriptor < 0)
        return false;
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        Close();
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

std::size_t ContainerFileReader::Read(std::uint8_t* destination, std::size_t count)
{
    if (image)
    {
        // After a skip past the end, size 10 and position 12 leave 0 bytes, so nothing is copied.
        const std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(count, GetBytesLeft()));
        std::copy_n(image->data() + position, got, destination);
        position += got;
        return got;
    }
    if (descriptor < 0 || count == 0)
        return 0;
    // Skipped data is passed over with one seek before the next read.
    if (filePosition != position)
    {
        if (::lseek(descriptor, static_cast<off_t>(position), SEEK_SET) < 0)
            return 0;
        filePosition = position;
    }
    std::size_t done = 0;
    while (done < count)
    {
        const ssize_t got = GetFileSystem().Read(descriptor, destination + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file or an error ends the loop; the bytes that came before still count.
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    position += done;
    filePosition = position;
    return done;
}

bool ContainerFileReader::ReadExactly(ByteVector& bytes, std::size_t count)
{
    bytes.resize(count);
    const std::size_t got = Read(bytes.data(), count);
    // Trimmed to what arrived, so a short read leaves no zero padding.
    bytes.resize(got);
    return got == count;
}

bool ReadWholeContainerFile(const ContainerSource& source, ByteVector& bytes,
                            std::string_view openFailurePrefix, std::string& errorText)
{
    bytes.clear();
    ContainerFileReader reader;
    if (!reader.Open(source))
    {
        errorText = std::string(openFailurePrefix) + source.path;
        return false;
    }
    // The size is checked first, so an oversized file is refused before memory is taken for it. An
    // empty file succeeds with no bytes.
    if (reader.GetSize() > MaximumContainerFileSize ||
        !reader.ReadExactly(bytes, static_cast<std::size_t>(reader.GetSize())))
    {
        errorText = "Failed to read file data";
        return false;
    }
    return true;
}
