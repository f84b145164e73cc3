#include "utils/FileNames.h"

#include <filesystem>
#include <optional>

#include "utils/AsciiText.h"

namespace fs = std::filesystem;

namespace
{

std::function<void(const std::string&)>& ListingObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

} // namespace

void SetFolderListingObserverForTesting(std::function<void(const std::string&)> observer)
{
    ListingObserver() = std::move(observer);
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name)
{
    const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
    if (ListingObserver())
        ListingObserver()(base.string());
    std::error_code error;
    fs::directory_iterator it(base, error);
    if (error)
        return {};
    std::optional<std::string> best;
    for (; it != fs::directory_iterator(); it.increment(error))
    {
        std::string entryName = it->path().filename().string();
        if (!EqualsIgnoreCaseAscii(entryName, name) || (best && *best <= entryName))
            continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            best = std::move(entryName);
    }
    if (error || !best)
        return {};
    return folder.empty() ? *best : (fs::path(folder) / *best).string();
}
