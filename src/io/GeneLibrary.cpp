/*
 * Keeps the list of snippet files in step with a folder on disk and answers searches from that
 * list alone. Scan fills the entries; the methods that save, import or update end in another scan,
 * while deleting drops the matching entries directly. Searches and tag counts read no files, so
 * they see the folder as the last scan or delete left it. Operations that can fail leave a message
 * in lastError, which the public file operations clear when they start.
 */
#include "io/GeneLibrary.h"

#include <algorithm>
#include <filesystem>

#include "io/SnippetFile.h"
#include "utils/AsciiText.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"

namespace fs = std::filesystem;

namespace
{

// Follows links, so a link to a regular file counts. The error overload turns a missing or
// unreachable path into false instead of an exception.
bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

GeneLibrary& GeneLibrary::Instance()
{
    // Created at the first call and shared by every caller of Instance.
    static GeneLibrary library;
    return library;
}

std::string GeneLibrary::GetLibraryDirectory() const
{
    return (fs::path(DataDirectoryManager::Instance().GetUserDataFolder()) / "Library").string();
}

bool GeneLibrary::EnsureLibraryDirectory()
{
    const std::string folder = GetLibraryDirectory();
    std::error_code error;
    // An existing folder is accepted as it is, and lastError is written only on failure. Callers
    // clear the old message themselves before they come here.
    if (fs::is_directory(folder, error))
        return true;
    if (CreatePrivateFolders(folder))
        return true;
    lastError = "Failed to create Library directory: " + folder;
    return false;
}

void GeneLibrary::Scan()
{
    // Emptying the list first means that an early return leaves an empty library rather than stale
    // entries. A missing folder is no error: it gives an empty list and no message.
    entries.clear();
    lastError.clear();
    const std::string folder = GetLibraryDirectory();
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    fs::directory_iterator listing(folder, error);
    if (error)
    {
        lastError = "Failed to open Library directory: " + folder;
        return;
    }
    for (const fs::directory_entry& file : listing)
    {
        const std::string fileName = file.path().filename().string();
        std::error_code fileError;
        // Files with a leading dot are passed over, and the extension is compared with its letter
        // case, so "a.SNIPPET" is not listed.
        if (fileName.starts_with(".") || !fileName.ends_with(".snippet") || !file.is_regular_file(fileError))
            continue;
        GeneSnippet snippet;
        if (!ReadSnippetMetadata(snippet, file.path().string()))
            continue;
        // Only the metadata part of the snippet is moved into the entry; the rest goes away with
        // the local object.
        entries.push_back({file.path().string(), std::move(static_cast<SnippetMetadata&>(snippet))});
    }
    // Ties by path, so that the order does not hang on the folder listing.
    std::sort(entries.begin(), entries.end(),
              [](const LibraryEntry& left, const LibraryEntry& right)
              {
                  // Names are compared in lower case, so "Ears" and "ears" tie and the path
                  // decides between them.
                  const std::string leftName = ToLowerAscii(left.metadata.name);
                  const std::string rightName = ToLowerAscii(right.metadata.name);
                  return leftName != rightName ? leftName < rightName : left.path < right.path;
              });
}

std::unique_ptr<GeneSnippet> GeneLibrary::LoadSnippet(const std::string& path)
{
    lastError.clear();
    auto snippet = std::make_unique<GeneSnippet>();
    if (ReadSnippetFile(*snippet, path))
        return snippet;
    // The message has to be copied out here, because the snippet holding it is destroyed on
    // return.
    lastError = snippet->error;
    return nullptr;
}

// Finds a free file name, writes the snippet there and rescans. writtenPath is set only after a
// successful write, so on failure the caller's string keeps its old value.
bool GeneLibrary::SaveSnippet(GeneSnippet& snippet, std::string& writtenPath)
{
    lastError.clear();
    if (!EnsureLibraryDirectory())
        return false;
    const std::string fileName = SnippetFileNameFor(snippet);
    // Splitting at the last dot keeps earlier dots in the stem: "a.b.snippet" gives "a.b" and
    // "snippet", and the first alternative is then "a.b_1.snippet".
    const std::size_t dot = fileName.rfind('.');
    const std::string stem = fileName.substr(0, dot);
    const std::string extension = fileName.substr(dot + 1);
    const fs::path folder = GetLibraryDirectory();
    std::string candidate = (folder / fileName).string();
    for (int suffix = 1;; ++suffix)
    {
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (!fs::exists(fs::symlink_status(candidate, error)))
            break;
        candidate = (folder / (stem + "_" + std::to_string(suffix) + "." + extension)).string();
    }
    if (!WriteSnippetFile(snippet, candidate))
    {
        lastError = snippet.error;
        return false;
    }
    writtenPath = candidate;
    // Rebuilds the list so that the new file appears at its sorted place. The result speaks for
    // the written file, not for the scan.
    Scan();
    return true;
}

bool GeneLibrary::UpdateSnippet(const std::string& path, GeneSnippet& snippet)
{
    lastError.clear();
    if (!WriteSnippetFile(snippet, path))
    {
        lastError = snippet.error;
        return false;
    }
    // The name, tags or version may have changed, so the entry is read again and the list sorted
    // anew.
    Scan();
    return true;
}

bool GeneLibrary::DeleteSnippet(const std::string& path)
{
    lastError.clear();
    if (!FileExists(path))
    {
        lastError = "Snippet file does not exist: " + path;
        return false;
    }
    std::error_code error;
    if (!fs::remove(path, error))
    {
        lastError = "Failed to delete snippet file: " + path;
        return false;
    }
    // Entries are matched by the exact path text, so pass the path as the entry spells it. Erasing
    // shifts the later entries, and pointers from an earlier Search no longer hold.
    std::erase_if(entries, [&path](const LibraryEntry& entry) { return entry.path == path; });
    return true;
}

// The source is parsed completely before anything is written, so a file that does not read never
// reaches the library. Importing a file whose name is taken yields a suffixed copy.
bool GeneLibrary::ImportSnippet(const std::string& sourcePath, std::string& writtenPath)
{
    lastError.clear();
    if (!FileExists(sourcePath))
    {
        lastError = "Source file does not exist: " + sourcePath;
        return false;
    }
    if (!EnsureLibraryDirectory())
        return false;
    GeneSnippet snippet;
    if (!ReadSnippetFile(snippet, sourcePath))
    {
        lastError = "Failed to load snippet: " + snippet.error;
        return false;
    }
    return SaveSnippet(snippet, writtenPath);
}

// The snippet is not parsed and need not be among the entries; the path only has to name a regular
// file.
bool GeneLibrary::ExportSnippet(const std::string& path, const std::string& destinationPath)
{
    lastError.clear();
    if (!FileExists(path))
    {
        lastError = "Source snippet does not exist: " + path;
        return false;
    }
    std::error_code error;
    if (!fs::copy_file(path, destinationPath, fs::copy_options::overwrite_existing, error))
    {
        lastError = "Failed to export snippet to: " + destinationPath;
        return false;
    }
    return true;
}

bool GeneLibrary::VersionMatches(const std::string& gameVersion, const std::string& filter)
{
    if (filter.empty())
        return true;
    return ToLowerAscii(gameVersion.empty() ? std::string_view("c3") : std::string_view(gameVersion)) ==
           ToLowerAscii(filter);
}

// Splits the query into tag terms and free text, then keeps the entries that pass version, tags
// and text, in list order. For example, "#Norn big  ears" gives the tag term "norn" and the text
// "big ears", which must occur as one phrase. An empty query passes every entry of the version.
std::vector<const LibraryEntry*> GeneLibrary::Search(const std::string& query,
                                                     const std::string& versionFilter) const
{
    std::vector<std::string> tagTerms;
    std::string freeText;
    std::size_t position = 0;
    while (true)
    {
        position = query.find_first_not_of(" \t\r\n\v\f", position);
        if (position == std::string::npos)
            break;
        // The last word has no blank after it; the minimum turns npos into the query's length, and
        // the next search for a word then ends the loop.
        const std::size_t end = std::min(query.find_first_of(" \t\r\n\v\f", position), query.size());
        const std::string word = query.substr(position, end - position);
        position = end;
        // A lone "#" is too short to name a tag and goes into the free text.
        if (word.size() >= 2 && word[0] == '#')
        {
            tagTerms.push_back(ToLowerAscii(word.substr(1)));
        }
        else
        {
            if (!freeText.empty())
                freeText += ' ';
            freeText += word;
        }
    }
    freeText = ToLowerAscii(freeText);

    std::vector<const LibraryEntry*> found;
    for (const LibraryEntry& entry : entries)
    {
        const SnippetMetadata& metadata = entry.metadata;
        if (!VersionMatches(metadata.gameVersion, versionFilter))
            continue;
        std::vector<std::string> tags;
        for (const std::string& tag : metadata.tags)
            tags.push_back(ToLowerAscii(tag));
        const bool hasTags = std::all_of(tagTerms.begin(), tagTerms.end(),
                                         [&tags](const std::string& term)
                                         { return std::find(tags.begin(), tags.end(), term) != tags.end(); });
        if (!hasTags)
            continue;
        // Free text may match part of a tag, whereas a tag term has to equal a whole one.
        if (!freeText.empty() && ToLowerAscii(metadata.name).find(freeText) == std::string::npos &&
            ToLowerAscii(metadata.description).find(freeText) == std::string::npos &&
            std::none_of(tags.begin(), tags.end(),
                         [&freeText](const std::string& tag)
                         { return tag.find(freeText) != std::string::npos; }))
            continue;
        found.push_back(&entry);
    }
    return found;
}

std::map<std::string, int> GeneLibrary::GetAllTagCounts() const
{
    return GetTagCounts("");
}

std::map<std::string, int> GeneLibrary::GetTagCounts(const std::string& versionFilter) const
{
    std::map<std::string, int> counts;
    for (const LibraryEntry& entry : entries)
        if (VersionMatches(entry.metadata.gameVersion, versionFilter))
            for (const std::string& tag : entry.metadata.tags)
                ++counts[ToLowerAscii(tag)];
    return counts;
}
