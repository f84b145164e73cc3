#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/GeneSnippet.h"

// One snippet file of the library and the metadata read from it.
struct LibraryEntry
{
    std::string path;
    SnippetMetadata metadata;
};

// The gene library: one ".snippet" file per snippet in the "Library" folder of the per-user data
// folder, and the list of what the last scan found there. Listing reads only each file's header
// and metadata; genes are read when one snippet is asked for. GUI thread only.
//
// Lists handed out point into the entries and stay valid until the next scan, save, update,
// import or delete.
class GeneLibrary
{
public:
    static GeneLibrary& Instance();

    GeneLibrary() = default;
    GeneLibrary(const GeneLibrary&) = delete;
    GeneLibrary& operator=(const GeneLibrary&) = delete;

    std::string GetLibraryDirectory() const;
    // Creates the folder (owner-only) and its parents when missing; true when it exists afterwards.
    bool EnsureLibraryDirectory();
    // Unreadable files are left out without a message.
    void Scan();

    const std::vector<LibraryEntry>& GetEntries() const { return entries; }
    const std::string& GetLastError() const { return lastError; }

    std::unique_ptr<GeneSnippet> LoadSnippet(const std::string& path);
    // Writes a new file named after the snippet, with "_1", "_2"... before the extension when
    // taken; never overwrites a file.
    bool SaveSnippet(GeneSnippet& snippet, std::string& writtenPath);
    // Rewrites the file at the path, whatever the snippet is called now.
    bool UpdateSnippet(const std::string& path, GeneSnippet& snippet);
    // Removes the file and its entries at once, without a scan.
    bool DeleteSnippet(const std::string& path);
    // Reads a snippet file from anywhere and saves it anew under its own name.
    bool ImportSnippet(const std::string& sourcePath, std::string& writtenPath);
    // Copies the file byte for byte, replacing the destination.
    bool ExportSnippet(const std::string& path, const std::string& destinationPath);

    // Words starting with "#" must each equal a tag; the other words, joined by single blanks,
    // must occur in the name, the description or a tag. Letter case is ignored throughout.
    std::vector<const LibraryEntry*> Search(const std::string& query, const std::string& versionFilter) const;
    // By lower-cased tag.
    std::map<std::string, int> GetAllTagCounts() const;
    std::map<std::string, int> GetTagCounts(const std::string& versionFilter) const;
    // An empty filter passes everything; a snippet without a game version counts as "c3".
    static bool VersionMatches(const std::string& gameVersion, const std::string& filter);

private:
    std::vector<LibraryEntry> entries;
    std::string lastError;
};
