#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "utils/Bytes.h"

// The readers take paths: each input goes into a file of a folder of this process's own, removed
// when the process ends normally.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/brannock-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
    }
    ~ScratchFolder()
    {
        for (const std::string& name : created)
            std::remove(name.c_str());
        ::rmdir(folder.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a file of that name in the folder; the file itself is not made.
    std::string Path(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        created.push_back(path);
        created.push_back(path + ".tmp");
        return path;
    }

    static void Write(const std::string& path, const std::uint8_t* data, std::size_t size)
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            std::abort();
        if (size > 0 && std::fwrite(data, 1, size, file) != size)
            std::abort();
        std::fclose(file);
    }

    static ByteVector Read(const std::string& path)
    {
        ByteVector bytes;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            return bytes;
        std::uint8_t buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
        return bytes;
    }

private:
    std::string folder;
    std::vector<std::string> created;
};

// The one folder of the process.
inline ScratchFolder& Scratch()
{
    static ScratchFolder folder;
    return folder;
}

// A broken promise of the code under test: libFuzzer reports the abort with the input.
inline void Require(bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}
