/*
 * Works out where a game keeps its files and which dialect its engine speaks.
 * BuildDirectoryEnvironment reads the configuration files and fills a DirectoryEnvironment with
 * values and callbacks; the decisions then ask the disk and registry mostly through that
 * structure, so other callbacks can stand in for a real machine. ResolvePath turns configured
 * paths into usable ones, including drive paths inside a Wine prefix. GetPlayerDataLayout puts a
 * short-lived cache, shared by the whole process and guarded by a mutex, in front of
 * DeterminePlayerDataLayout.
 */
#include "connection/DirectoryEnvironment.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include <filesystem>
#include <unistd.h>

#include "connection/LeadingInteger.h"
#include "utils/AsciiText.h"
#include "utils/SystemRegistry.h"

namespace CreatureConnection
{

namespace
{

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

std::string WithSeparator(std::string path, char separator)
{
    // An empty path stays empty: a separator alone would turn a relative path into one from the
    // root.
    if (!path.empty() && !EndsWithSeparator(path))
        path += separator;
    return path;
}

// The steady clock unless a test has put another in its place.
std::function<std::int64_t()>& PlayerDataClock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t NowNanoseconds()
{
    // An empty function means the steady clock, so setting an empty one ends the replacement.
    if (const auto& clock = PlayerDataClock())
        return clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string UnquoteUserDir(std::string value)
{
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // With HOME at /home/u, the quoted text $HOME/Docs becomes /home/u/Docs.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    const char* home = std::getenv("HOME");
    if (value.rfind("$HOME", 0) == 0)
        value = std::string(home ? home : "") + value.substr(5);
    return value;
}

} // namespace

std::optional<std::string> ReadGamewareRegistryValue(const std::string& gameKey, const std::string& valueName)
{
    std::optional<std::string> value =
        GetUserRegistry().ReadText("Software\\Gameware Development\\" + gameKey, valueName);
    // Cuts at the first null character or after 260 characters, whichever comes first. Without a
    // null character find gives npos, the largest value, so min picks 260. A missing value stays
    // missing and does not become an empty text.
    if (value)
        value = value->substr(0, std::min<std::size_t>(value->find('\0'), 260));
    return value;
}

// Tells whether a folder holds any world, as each world is a folder of its own. A folder that is
// missing or cannot be opened counts as having none. With countStartup false, a folder named
// Startup in any letter case is passed over.
bool HasSubdirectory(const std::string& folder, bool countStartup)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? std::string() : folder, error);
    if (error)
        return false;
    for (const auto& entry : entries)
    {
        std::error_code kindError;
        if (!entry.is_directory(kindError))
            continue;
        const std::string name = entry.path().filename().string();
        if (!countStartup && EqualsIgnoreCaseAscii(name, "Startup"))
            continue;
        return true;
    }
    return false;
}

bool IsDirectoryWritable(const std::string& folder)
{
    // A file of our own, made exclusively, so that no existing file or link is touched.
    std::string probe = WithSeparator(folder, '/') + "split_install_test.XXXXXX";
    // mkstemp writes the chosen name over the X characters in place, so the unlink below removes
    // exactly the file made here. Really creating a file also notices a read-only mount, which
    // permission bits alone would not show.
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(probe.c_str());
    return true;
}

std::string GetDocumentsDirectory()
{
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An XDG_CONFIG_HOME that is set but empty counts as unset, and .config below HOME is used.
    const std::string config = configHome && *configHome ? configHome
                               : home                    ? std::string(home) + "/.config"
                                                         : "";
    if (!config.empty())
    {
        std::istringstream dirs(ReadConfigFileText(config + "/user-dirs.dirs").value_or(std::string()));
        std::string line;
        while (std::getline(dirs, line))
        {
            constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=";
            if (line.rfind(Key, 0) == 0)
            {
                const std::string folder = UnquoteUserDir(line.substr(Key.size()));
                // An empty entry does not end the search: a later line may still name a folder,
                // and after the last line Documents below HOME is the fallback.
                if (!folder.empty())
                    return folder;
            }
        }
    }
    return home && *home ? std::string(home) + "/Documents" : std::string();
}

// Fills the environment that the other functions here take. An empty path means the machine
// configuration is looked up by GetMachineCfgPath. On false the environment must not be used, as
// it may be only partly filled.
bool BuildDirectoryEnvironment(const std::string& machineCfgPath, detail::DirectoryEnvironment& environment)
{
    const std::string path = machineCfgPath.empty() ? GetMachineCfgPath("") : machineCfgPath;
    if (path.empty() || !ReadEngineConfigFile(environment.machineConfig, path))
        return false;
    const std::size_t slash = path.find_last_of("/\\");
    // The folder of the configuration file is the install folder: /games/a/machine.cfg gives
    // /games/a, and a bare file name gives the current folder.
    environment.installDirectory = slash == std::string::npos ? "." : path.substr(0, slash);
    std::error_code ignored;
    environment.separator = '/';
    if (const std::optional<std::string> userText =
            ReadConfigFileText(environment.installDirectory + "/user.cfg"))
    {
        std::istringstream userCfg(*userText);
        EngineConfig user;
        // A file that does not parse leaves no user configuration, the same as a missing file in a
        // new environment; DeterminePlayerDataLayout then gives no answer.
        environment.userConfig =
            ParseEngineConfig(userCfg, user) ? std::optional<EngineConfig>(std::move(user)) : std::nullopt;
    }
    environment.pathExists = [](const std::string& candidate)
    {
        std::error_code error;
        return std::filesystem::exists(candidate, error);
    };
    environment.isDirectory = [](const std::string& candidate)
    {
        std::error_code error;
        return std::filesystem::is_directory(candidate, error);
    };
    // Lets DeterminePlayerDataLayout go past its first test and consider Documents at all.
    environment.windowsEngine = true;
    environment.documentsDirectory = GetDocumentsDirectory();
    environment.hasSubdirectories = HasSubdirectory;
    environment.isDirectoryWritable = IsDirectoryWritable;
    environment.readRegistryValue = ReadGamewareRegistryValue;
    // Made absolute first, because a relative folder such as "." would not show the drive_c above
    // it.
    environment.winePrefix = FindWinePrefixOfFolder(
        std::filesystem::absolute(environment.installDirectory, ignored).lexically_normal().string());
    environment.findNameIgnoringCase = FindNameIgnoringCase;
    return true;
}

// Makes a configured path absolute against the install folder and normalises it as text, without
// following links. With the install folder /games/a and the separator /, the path ..\Worlds/./B
// becomes /games/Worlds/B. An empty path stays empty, so callers can still tell that nothing was
// configured.
std::string ResolvePath(const detail::DirectoryEnvironment& environment, const std::string& path)
{
    if (path.empty())
        return {};
    const char separator = environment.separator;
    const bool absolute = path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':');
    const std::string joined = absolute ? path : environment.installDirectory + separator + path;

    // Lexical normal form: one kind of separator, no empty or "." elements, ".." taking the
    // element before it; a network path keeps its two leading separators.
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    std::string root;
    std::size_t i = 0;
    // Exactly two leading separators mark a network path; three or more fall through to the last
    // branch and shrink to one.
    if (joined.size() > 1 && isSeparator(joined[0]) && isSeparator(joined[1]) &&
        (joined.size() == 2 || !isSeparator(joined[2])))
    {
        root = std::string(2, separator);
        i = 2;
    }
    else if (joined.size() > 1 && joined[1] == ':')
    {
        // C:\x gets a root of three characters, while C:x, relative to the drive's current folder,
        // gets only two and is neither rooted nor mapped into the prefix below.
        root = joined.substr(0, 2);
        i = 2;
        if (i < joined.size() && isSeparator(joined[i]))
            root += separator;
    }
    else if (isSeparator(joined[0]))
    {
        root = std::string(1, separator);
    }
    const bool rooted = !root.empty() && isSeparator(root.back());
    std::vector<std::string> elements;
    while (i < joined.size())
    {
        while (i < joined.size() && isSeparator(joined[i]))
            ++i;
        std::size_t end = i;
        while (end < joined.size() && !isSeparator(joined[end]))
            ++end;
        const std::string element = joined.substr(i, end - i);
        i = end;
        if (element.empty() || element == ".")
            continue;
        if (element == "..")
        {
            // Above a root there is nothing, so a surplus ".." is dropped there; in a relative
            // path it is kept, since it still has a meaning.
            if (!elements.empty() && elements.back() != "..")
                elements.pop_back();
            else if (!rooted)
                elements.push_back(element);
            continue;
        }
        elements.push_back(element);
    }
    // A Windows game under Wine names its folders by drive ("C:\\Program Files\\..."): they lie in
    // the prefix, and Wine finds each name there without regard to letter case.
    const bool drivePath = root.size() == 3 && root[1] == ':';
    if (drivePath && !environment.winePrefix.empty())
    {
        // The cast is needed because tolower is undefined for negative char values.
        const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(root[0])));
        // With the prefix /home/u/.wine, C:\Games becomes /home/u/.wine/drive_c/Games and D:\Games
        // becomes /home/u/.wine/dosdevices/d:/Games.
        root = environment.winePrefix + separator +
               (drive == 'c' ? std::string("drive_c") : std::string("dosdevices") + separator + drive + ':') +
               separator;
        std::string folder = root;
        for (std::string& element : elements)
        {
            if (environment.findNameIgnoringCase)
                element = environment.findNameIgnoringCase(folder, element);
            // Grows by the spelling found on disk, so the next name is looked up in the folder
            // that really exists.
            folder += element + separator;
        }
    }
    std::string normal = root;
    for (std::size_t k = 0; k < elements.size(); ++k)
    {
        if (k > 0)
            normal += separator;
        normal += elements[k];
    }
    // A trailing separator in the input is kept. With no elements the root already ends the path,
    // and a second separator would be one too many.
    if (isSeparator(joined.back()) && !elements.empty())
        normal += separator;
    return normal.empty() ? "." : normal;
}

std::string FindNameIgnoringCase(const std::string& folder, const std::string& name)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(folder) / name, error))
        return name;
    // Where several names differ only in case, the smallest in byte order wins, so the answer does
    // not depend on the order in which the folder is listed: WORLDS is taken before Worlds. With
    // no match the name comes back unchanged.
    std::string found;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error))
    {
        const std::string candidate = entries->path().filename().string();
        if (EqualsIgnoreCaseAscii(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    return found.empty() ? name : found;
}

std::string FindWinePrefixOfFolder(const std::string& folder)
{
    constexpr std::string_view DriveC = "/drive_c";
    for (std::size_t at = folder.find(DriveC); at != std::string::npos; at = folder.find(DriveC, at + 1))
    {
        const std::size_t after = at + DriveC.size();
        // The match must be a whole path element with something before it:
        // /home/u/.wine/drive_c/Games gives /home/u/.wine, while /home/u/drive_cache is passed
        // over. The outermost match wins.
        if (at > 0 && (after == folder.size() || folder[after] == '/'))
            return folder.substr(0, at);
    }
    return {};
}

std::string LookupConfigValue(const EngineConfig& config, const std::string& key)
{
    const auto found = config.find(key);
    // A missing key and an empty value look the same here; code that must tell them apart asks the
    // map itself, as DetectEngineDialect does for Dialect.
    return found == config.end() ? std::string() : found->second;
}

// Decides whether player data lies in Documents or in the install folder. An explicit
// SplitDirectory comes first, then worlds already present, then whether the install folder can be
// written. A missing Documents folder overrules them all. No value means that there is no user
// configuration to decide from.
std::optional<PlayerDataLayout> DeterminePlayerDataLayout(const detail::DirectoryEnvironment& environment)
{
    PlayerDataLayout layout;
    if (!environment.windowsEngine)
    {
        layout.reason = "only the Windows engine keeps player data in Documents";
        return layout;
    }
    if (!environment.userConfig)
        return std::nullopt;
    const char separator = environment.separator;
    const std::string candidate = environment.documentsDirectory + separator + "Creatures" + separator +
                                  LookupConfigValue(environment.machineConfig, "Game Name") + separator;

    if (const auto split = environment.userConfig->find("SplitDirectory");
        split != environment.userConfig->end())
    {
        layout.useDocuments = ReadLeadingInteger(split->second) != 0;
        layout.reason = layout.useDocuments ? "SplitDirectory=1 in user.cfg" : "SplitDirectory=0 in user.cfg";
    }
    else
    {
        std::string worlds = LookupConfigValue(environment.machineConfig, "Worlds Directory");
        // With neither directory configured this is plain "My Worlds", which ResolvePath places
        // below the install folder.
        if (worlds.empty())
            worlds =
                WithSeparator(LookupConfigValue(environment.machineConfig, "Main Directory"), separator) +
                "My Worlds";
        bool decided = false;
        // Startup counts as a world under Documents but not in the configured folder, so an
        // installation holding only Startup does not keep the game from its worlds in Documents.
        if (!environment.documentsDirectory.empty() &&
            environment.hasSubdirectories(candidate + "My Worlds", true) &&
            !environment.hasSubdirectories(ResolvePath(environment, worlds), false))
        {
            layout.useDocuments = true;
            layout.reason = "existing worlds found under Documents";
            decided = true;
        }
        if (!decided)
        {
            // This test creates a file for a moment, so it runs only when nothing before it has
            // decided.
            const bool writable = environment.isDirectoryWritable(environment.installDirectory);
            layout.useDocuments = !writable;
            layout.reason = writable ? "install directory is writable" : "install directory is not writable";
        }
    }
    // Also overrules SplitDirectory, because the path built above has no real base without a
    // Documents folder.
    if (environment.documentsDirectory.empty() && layout.useDocuments)
    {
        layout.useDocuments = false;
        layout.reason = "could not locate Documents folder";
    }
    if (layout.useDocuments)
        layout.documentsGameDirectory = candidate;
    return layout;
}

namespace
{

// Layouts found in the last second, by install folder.
struct PlayerDataLayoutCache
{
    struct Entry
    {
        std::int64_t time;
        std::optional<PlayerDataLayout> layout;
    };
    std::mutex mutex;
    std::map<std::string, Entry> entries;
};

PlayerDataLayoutCache& LayoutCache()
{
    static PlayerDataLayoutCache cache;
    return cache;
}

} // namespace

std::optional<PlayerDataLayout> GetPlayerDataLayout(const detail::DirectoryEnvironment& environment)
{
    PlayerDataLayoutCache& cache = LayoutCache();
    // Held while the layout is worked out, so simultaneous callers wait for one answer instead of
    // each probing the disk. A replacement clock is called under this lock and must not ask for a
    // layout itself.
    const std::lock_guard lock(cache.mutex);
    const std::int64_t now = NowNanoseconds();
    if (const auto found = cache.entries.find(environment.installDirectory); found != cache.entries.end())
    {
        const std::int64_t age = now - found->second.time;
        // An answer stored at 5.0 s still serves at 5.9 s and is renewed at 6.0 s. A negative age,
        // from a clock that went back, counts as expired.
        if (age >= 0 && age <= 999999999)
            return found->second.layout;
    }
    std::optional<PlayerDataLayout> layout = DeterminePlayerDataLayout(environment);
    // The install folder alone is the key, so a changed configuration for the same folder shows
    // only after the entry expires. The absence of a layout is remembered too.
    cache.entries[environment.installDirectory] = {now, layout};
    return layout;
}

void SetPlayerDataClockForTesting(std::function<std::int64_t()> clock)
{
    PlayerDataClock() = std::move(clock);
    // Times of one clock mean nothing to another.
    PlayerDataLayoutCache& cache = LayoutCache();
    const std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

// A Dialect entry in the machine configuration decides at once. Otherwise the game's name does,
// and for two of the names the folders below the bootstrap directory choose between 1 and 3.
int DetectEngineDialect(const detail::DirectoryEnvironment& environment)
{
    const EngineConfig& config = environment.machineConfig;
    if (config.contains("Dialect"))
        return ReadLeadingInteger(LookupConfigValue(config, "Dialect"));
    std::string bootstrap = LookupConfigValue(config, "Bootstrap Directory");
    if (bootstrap.empty())
    {
        std::string main = LookupConfigValue(config, "Main Directory");
        if (!main.empty())
        {
            // Stops at one character, so that a main directory of "/" is not emptied.
            while (main.size() > 1 && EndsWithSeparator(main))
                main.pop_back();
            bootstrap = main + "/Bootstrap";
        }
        else
        {
            bootstrap = "Bootstrap";
        }
    }
    bootstrap = ResolvePath(environment, bootstrap);
    const std::string game = LookupConfigValue(config, "Game Name");
    if (game == "Sea-Monkeys")
        return 2;
    if (game == "Creatures Adventures")
        return 3;
    // Other names get 0 before the disk is looked at.
    if (game != "Creatures Village" && game != "Creatures Playground")
        return 0;
    // The names tested below begin with a slash, so the folder must not end in one.
    while (bootstrap.size() > 1 && EndsWithSeparator(bootstrap))
        bootstrap.pop_back();
    if (!environment.isDirectory || !environment.isDirectory(bootstrap))
        return 1;
    const auto isDirectory = [&](const char* name) { return environment.isDirectory(bootstrap + name); };
    // These are tested before 001 Main: a folder with both 001 World and 001 Main gives 1, and 3
    // needs 001 Main with none of these present.
    if (isDirectory("/010 Docking Station") || isDirectory("/001 World") ||
        (environment.pathExists && environment.pathExists(bootstrap + "/monkeymap.2er")) ||
        isDirectory("/003 cav_merge") || isDirectory("/002 Playground"))
        return 1;
    return isDirectory("/001 Main") ? 3 : 1;
}

} // namespace CreatureConnection
