/*
 * Picks a four-character moniker by gathering the parent monikers of the eggs beside the output
 * path and in the eggs folder, then having GenerateEggMoniker test its candidates against that set
 * and the genetics folder. Both sides of the set comparison are lower case: collected monikers are
 * lowered on the way in, and the generator builds lower-case candidates. Nothing is reserved, so
 * the choice reflects the folders as they were when read.
 */
#include "io/containers/EggExport.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "io/containers/EggFile.h"

namespace
{

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The equivalence test needs files that exist. When it fails, as for an egg not yet written, the
// normalised absolute paths decide, so "x/../a.egg" still matches "a.egg".
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::absolute(a, error).lexically_normal() ==
           std::filesystem::absolute(b, error).lexically_normal();
}

} // namespace

void CollectEggMonikers(const std::string& folder, const std::string& target, std::set<std::string>& monikers)
{
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file(error) || path.filename().string().starts_with(".") ||
            path.extension() != ".egg" || SamePath(path, target))
            continue;
        EggFileInfo info;
        std::vector<std::string> labels;
        if (!ReadEggFileInfo(info, path.string(), labels))
            continue;
        monikers.insert(LowerAscii(info.motherMoniker));
        // Without a father the moniker is four zero bytes, which is no name to keep out of use.
        if (info.hasFather)
            monikers.insert(LowerAscii(info.fatherMoniker));
    }
}

std::string ChooseEggMoniker(const ByteVector& dna, const std::string& eggPath, const std::string& eggsFolder,
                             const std::string& geneticsFolder)
{
    std::set<std::string> monikers;
    CollectEggMonikers(std::filesystem::path(eggPath).parent_path().string(), eggPath, monikers);
    CollectEggMonikers(eggsFolder, eggPath, monikers);
    return GenerateEggMoniker(dna,
                              [&](const std::string& candidate)
                              {
                                  // The set is asked first, so the disk is touched only for
                                  // candidates that no collected egg carries.
                                  if (monikers.contains(candidate))
                                      return true;
                                  if (geneticsFolder.empty())
                                      return false;
                                  std::error_code error;
                                  return std::filesystem::is_regular_file(
                                      std::filesystem::path(geneticsFolder) / (candidate + ".gen"), error);
                              });
}
