#include "io/containers/ContainerFileReader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ContainerFileReader::~ContainerFileReader()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool ContainerFileReader::Open(const std::string& path)
{
    if (descriptor >= 0)
        ::close(descriptor);
    size = 0;
    position = 0;
    // Non-blocking, so that opening a FIFO returns at once; the mode is irrelevant for a file.
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(descriptor);
        descriptor = -1;
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

std::size_t ContainerFileReader::Read(std::uint8_t* destination, std::size_t count)
{
    std::size_t done = 0;
    while (descriptor >= 0 && done < count)
    {
        const ssize_t got =
            ::pread(descriptor, destination + done, count - done, static_cast<off_t>(position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    position += done;
    return done;
}

bool ContainerFileReader::ReadExactly(ByteVector& bytes, std::size_t count)
{
    bytes.resize(count);
    const std::size_t got = Read(bytes.data(), count);
    bytes.resize(got);
    return got == count;
}

bool ReadWholeContainerFile(const std::string& path, ByteVector& bytes, std::string_view openFailurePrefix,
                            std::string& errorText)
{
    bytes.clear();
    ContainerFileReader reader;
    if (!reader.Open(path))
    {
        errorText = std::string(openFailurePrefix) + path;
        return false;
    }
    if (reader.GetSize() > MaximumContainerFileSize ||
        !reader.ReadExactly(bytes, static_cast<std::size_t>(reader.GetSize())))
    {
        errorText = "Failed to read file data";
        return false;
    }
    return true;
}
