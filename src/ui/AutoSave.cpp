/*
 * Names, writes, finds, reads and deletes auto-save sets: a genome file, a ".meta" file beside it
 * and, where there are captions, a ".captions.gno" file. The path of a set is computed from the
 * document's path, so the same document leads to the same set again. WriteAutoSave writes the
 * ".meta" file last and AutoSaveExists asks for both it and the genome, so a first save that stops
 * halfway does not count as a set.
 */
#include "ui/AutoSave.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "io/AtomicFile.h"

namespace fs = std::filesystem;

namespace
{

// Keeps a genome's name inside a container from adding folders or odd characters to the name.
std::string FileNamePart(std::string_view text)
{
    // Works byte by byte: "my norn/1" becomes "my_norn_1", and a UTF-8 letter of two bytes becomes
    // two underscores.
    std::string part;
    for (char character : text)
    {
        const bool plain = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                           (character >= '0' && character <= '9') || character == '-' || character == '.';
        part += plain ? character : '_';
    }
    return part;
}

// Cuts at the last dot only: "a.b.gen" gives "a.b", while ".gen" stays whole instead of becoming
// empty.
std::string StemOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsFile(const std::string& path)
{
    // With an error code the test does not throw for a path that cannot be examined; it just gives
    // false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool WriteBytes(const std::string& path, const ByteVector& bytes)
{
    return WriteFileAtomically(path, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

} // namespace

// The hash is part of the auto-save file names, so any change to it would leave existing sets
// unfound. The product wraps at 64 bits by design.
std::uint64_t Fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char byte : bytes)
    {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits, which
        // would make the hash depend on the platform's char.
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// The readable name is for people; the hash tells apart files of the same name in different
// folders. A genome in a container adds its own name to both.
std::string AutoSavePathFor(const std::string& folder, const std::string& documentPath,
                            const std::string& containerGenomeName)
{
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(documentPath), error);
    if (error)
        absolute = fs::path(documentPath);
    // Settles "." and ".." by text alone, so "x/../a.gen" and "a.gen" share one set, but a
    // symbolic link and its target do not.
    const fs::path normalised = absolute.lexically_normal();
    std::string hashed = normalised.string();
    std::string name = StemOf(normalised.filename().string());
    if (!containerGenomeName.empty())
    {
        // A NUL cannot stand in a path, so no path and genome name hash like another pair.
        hashed += '\0';
        hashed += containerGenomeName;
        name += "_" + FileNamePart(StemOf(containerGenomeName));
    }
    // Sixteen hexadecimal digits, padded with zeros, and the closing NUL.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(hashed)));
    return (fs::path(folder) / ("Corvessa_" + name + "_" + hash + ".gen.autosave")).string();
}

std::string UntitledAutoSavePath(const std::string& folder, int windowNumber)
{
    return (fs::path(folder) / ("Corvessa_untitled_" + std::to_string(windowNumber) + ".gen.autosave"))
        .string();
}

bool AutoSaveExists(const std::string& autoSavePath)
{
    return IsFile(autoSavePath) && IsFile(autoSavePath + ".meta");
}

void DeleteAutoSaveSet(const std::string& autoSavePath)
{
    // The error is ignored on purpose of the loop: a file that is missing or cannot be removed
    // does not keep the others from being deleted.
    std::error_code error;
    for (const char* suffix : {"", ".meta", ".captions.gno"})
        fs::remove(autoSavePath + suffix, error);
}

// Returns at least three lines, so callers can index the document, time and genome name lines; a
// missing ".meta" file gives three empty ones.
std::vector<std::string> ReadAutoSaveMeta(const std::string& autoSavePath)
{
    std::vector<std::string> lines;
    std::ifstream in(autoSavePath + ".meta", std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        // The lines end in CR LF and getline removes only the LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    lines.resize(std::max<std::size_t>(lines.size(), 3));
    return lines;
}

// Failures do not reach the caller: a failed genome write returns before the ".meta" file is
// touched, and an exception is only printed.
void WriteAutoSave(const AutoSaveJob& job)
{
    try
    {
        if (!WriteBytes(job.autoSavePath, job.genomeBytes))
            return;
        if (!job.captionBytes.empty())
            WriteBytes(job.autoSavePath + ".captions.gno", job.captionBytes);
        const std::string meta =
            job.documentLine + "\r\n" + job.timeLine + "\r\n" + job.genomeNameLine + "\r\n";
        WriteBytes(job.autoSavePath + ".meta", ByteVector(meta.begin(), meta.end()));
    }
    catch (const std::exception& error)
    {
        std::printf("Auto-save exception: %s\n", error.what());
    }
}
