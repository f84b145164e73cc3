/*
 * Looks a file up by scanning its folder once and keeping the best match so far, so the result
 * does not depend on the order readdir gives. The cheap tests on the name come before the one that
 * may need a stat call.
 */
#include "utils/FileNames.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

#include "utils/AsciiText.h"

namespace
{

std::function<void(const std::string&)>& ListingObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

bool IsRegularFile(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return true;
    // Some file systems do not report a type, and a link must be followed to learn its target's;
    // only these two cases need stat.
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    struct stat info
    {
    };
    const std::string path = folder + "/" + entry.d_name;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void SetFolderListingObserverForTesting(std::function<void(const std::string&)> observer)
{
    ListingObserver() = std::move(observer);
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name)
{
    const std::string base = folder.empty() ? std::string(".") : folder;
    if (ListingObserver())
        ListingObserver()(base);
    DIR* listing = ::opendir(base.c_str());
    if (!listing)
        return {};
    std::optional<std::string> best;
    // readdir is fast on folders of tens of thousands of files; names are compared before any
    // string is made.
    while (const dirent* entry = ::readdir(listing))
    {
        const std::string_view entryName(entry->d_name);
        // Of "norn.gen" and "Norn.gen" the second wins, since "N" (0x4E) sorts before "n" (0x6E).
        if (entryName.size() != name.size() || !EqualsIgnoreCaseAscii(entryName, name) ||
            (best && *best <= entryName) || !IsRegularFile(base, *entry))
            continue;
        best = std::string(entryName);
    }
    ::closedir(listing);
    if (!best)
        return {};
    return folder.empty() ? *best : (std::filesystem::path(folder) / *best).string();
}
