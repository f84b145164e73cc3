// Settings files from anywhere, loaded, saved and loaded again as the program does. The repaired
// text the toolkit's file configuration is given holds no repeated keys and, when nothing changed,
// saves to the lines it was given: every well-formed entry of a group (the line of its key that
// counts) reaches it in that group byte for byte, a line left out or cut is named, what it is given
// converts whole as UTF-8, and the saved file loads again without a word and to the same text. Then
// the file goes through the program's file configuration itself: every entry that a reading from
// the toolkit's documented rules finds (ReferenceSettingsReading.h) reads with that value, and after
// some entries are removed and some written anew, a save and a load keep exactly the others. Last,
// the toolkit reads the same bytes itself, as a file configuration on the file does: every entry it
// reads, the program reads with the same value and keeps through a save and a load, unless the
// toolkit reads it otherwise from the lines the program keeps, where the program must have named a
// damaged line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>

#include "ReferenceSettingsReading.h"
#include "ScratchFile.h"
#include "app/AtomicFileConfig.h"
#include "utils/SettingsText.h"
#include "utils/Utf8.h"

namespace
{

// An entry line and the group line it falls under, both as the reader is given them.
using GroupedEntry = std::pair<std::string_view, std::string_view>;
// Stands for the line of an entry that the reader is given as the toolkit reads it.
constexpr std::string_view AsReadByTheToolkit = "(as read)";

std::string_view GroupName(const SettingsLine& line)
{
    return line.kind == SettingsLine::Kind::Group ? line.name : std::string_view();
}

// What the configuration is given of a file.
std::string Loaded(const std::string& text, RepairedSettingsText& repaired)
{
    repaired = RepairSettingsText(text);
    return DropRepeatedKeyLines(repaired.text);
}

// The program's repair of the text, against its own reading of the lines.
void CheckRepairedText(const std::string& text)
{
    RepairedSettingsText repaired;
    const std::string loaded = Loaded(text, repaired);
    Require(loaded.find('\0') == std::string::npos && IsValidUtf8(loaded),
            "the configuration is given UTF-8 text without a NUL byte");

    // The well-formed entries of the file with their groups, in order, without the earlier lines of
    // a key its group repeats; and the first line left out or cut. A line looks up the entry of its
    // name; a name that starts with "!" makes one without the "!" that later lines cannot change,
    // so they are left out, and such a line is left out where the entry it makes is there already.
    const std::vector<SettingsLine> lines = ReadSettingsLines(text);
    std::vector<GroupedEntry> expected;
    struct Held
    {
        bool unchangeable;
        std::size_t expected;
    };
    std::map<std::pair<std::string, std::string>, Held> held;
    std::size_t firstChanged = 0;
    std::string_view group;
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const SettingsLine& line = lines[i];
        if (line.kind == SettingsLine::Kind::LeftOut || line.kept != whole || line.givenAsRead)
        {
            Require(!line.damage.empty(), "a line left out or cut says why");
            if (firstChanged == 0)
                firstChanged = i + 1;
        }
        if (line.kind == SettingsLine::Kind::Group)
            group = GroupName(line);
        if (line.kind != SettingsLine::Kind::Entry)
            continue;
        Require(line.kept == whole, "an entry is kept whole or left out");
        const std::string groupKey = SettingsGroupKey(group);
        const std::string name = SettingsNameKey(line.name);
        // A line the toolkit reads otherwise than written is given to it as it reads it: its
        // value is the toolkit's reading, which the checks further on hold against the toolkit.
        const std::string_view entry = line.givenAsRead ? AsReadByTheToolkit : whole;
        if (const auto found = held.find({groupKey, name}); found != held.end())
        {
            // No later line changes an entry marked with "!": such a line is left out.
            if (found->second.unchangeable)
            {
                if (firstChanged == 0)
                    firstChanged = i + 1;
                continue;
            }
            expected[found->second.expected] = {};
            found->second.expected = expected.size();
            expected.emplace_back(group, entry);
            continue;
        }
        const bool unchangeable = name.starts_with('!');
        if (!held.try_emplace({groupKey, unchangeable ? name.substr(1) : name},
                              Held{unchangeable, expected.size()})
                 .second)
        {
            if (firstChanged == 0)
                firstChanged = i + 1;
            continue;
        }
        expected.emplace_back(group, entry);
    }
    std::erase(expected, GroupedEntry());
    Require(repaired.damagedLine == firstChanged, "the first line left out or cut is named, and only that");

    // Saved as it was given, then loaded again.
    std::vector<GroupedEntry> given;
    group = {};
    for (const SettingsLine& line : ReadSettingsLines(loaded))
    {
        Require(line.damage.empty(), "every line the configuration is given is well formed");
        if (line.kind == SettingsLine::Kind::Group)
            group = GroupName(line);
        else if (line.kind == SettingsLine::Kind::Entry)
            given.emplace_back(group, line.kept);
    }
    const auto loadsAs = [](const GroupedEntry& given, const GroupedEntry& expected)
    {
        return given.first == expected.first &&
               (expected.second.data() == AsReadByTheToolkit.data() || given.second == expected.second);
    };
    Require(std::equal(given.begin(), given.end(), expected.begin(), expected.end(), loadsAs),
            "each well-formed entry loads in its group, byte for byte, and nothing else");
    RepairedSettingsText again;
    Require(Loaded(loaded, again) == loaded, "a saved file loads again to the same text");
    Require(again.damagedLine == 0, "a saved file loads without a notice");
}

// Whether the configuration reads the entry with its value; says what it read when not.
bool ReadsAs(const wxConfigBase& config, const reference::Entry& entry)
{
    wxString value;
    const bool read = config.Read(wxString::FromUTF8("/" + entry.group + "/" + entry.name), &value);
    if (read && value.utf8_string() == entry.value)
        return true;
    std::fprintf(stderr, "entry [%s] \"%s\": expected \"%s\", read %s\"%s\"\n", entry.group.c_str(),
                 entry.name.c_str(), entry.value.c_str(), read ? "" : "nothing ",
                 value.utf8_string().c_str());
    return false;
}

bool Holds(const wxConfigBase& config, const reference::Entry& entry)
{
    return config.HasEntry(wxString::FromUTF8("/" + entry.group + "/" + entry.name));
}

bool SameSetting(const reference::Entry& one, const reference::Entry& other)
{
    return one.groupKey == other.groupKey && one.nameKey == other.nameKey;
}

// What the save does to an entry: keep it, remove it, or remove it and write its value anew, in
// turn. The toolkit writes a name that ends in white space with that space escaped, and reads
// such a name back without it, so those are not written anew.
enum class Change
{
    Keep,
    Remove,
    Rewrite,
};
Change ChangeOf(const reference::Entry& entry, std::size_t index)
{
    const auto change = static_cast<Change>(index % 3);
    const bool endsInSpace = entry.name.back() == ' ' || entry.name.back() == '\t' ||
                             entry.name.back() == '\v' || entry.name.back() == '\f';
    return change == Change::Rewrite && endsInSpace ? Change::Keep : change;
}

// The file read, changed and saved by the program's file configuration, and read again.
void CheckAgainstReference(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = Scratch().Path("preferences.ini");
    static const std::string backup = Scratch().Path("preferences.ini.damaged");
    ScratchFolder::Write(path, data, size);
    const std::vector<reference::Entry> expected =
        reference::ReadSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    {
        AtomicFileConfig config(path);
        for (const reference::Entry& entry : expected)
            Require(ReadsAs(config, entry),
                    "a well-formed entry reads with the value the toolkit's rules give it");
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const wxString name = wxString::FromUTF8("/" + expected[i].group + "/" + expected[i].name);
            const Change change = ChangeOf(expected[i], i);
            if (change != Change::Keep)
                Require(config.DeleteEntry(name, false), "a well-formed entry can be removed");
            if (change == Change::Rewrite)
                Require(config.Write(name, wxString::FromUTF8(expected[i].value)), "an entry can be written");
        }
        Require(config.Flush(), "the settings save");
    }
    const ByteVector saved = ScratchFolder::Read(path);
    const std::vector<reference::Entry> savedEntries =
        reference::ReadSettings(std::string_view(reinterpret_cast<const char*>(saved.data()), saved.size()));
    const AtomicFileConfig again(path);
    Require(again.GetDamageNotice().empty(), "a saved file loads without a notice");
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (ChangeOf(expected[i], i) == Change::Remove)
        {
            if (Holds(again, expected[i]))
                std::fprintf(stderr, "entry [%s] \"%s\" is back\n", expected[i].group.c_str(),
                             expected[i].name.c_str());
            Require(!Holds(again, expected[i]), "a removed entry stays removed after a save and a load");
            continue;
        }
        Require(ReadsAs(again, expected[i]), "an entry keeps its value through a save and a load");
        // The toolkit may write an entry below a group line that the rules leave unjudged (one of
        // "[./]", which it takes for the root), so only a value they read is compared.
        const auto savedEntry = std::ranges::find_if(savedEntries, [&](const reference::Entry& entry)
                                                     { return SameSetting(entry, expected[i]); });
        if (savedEntry != savedEntries.end() && savedEntry->value != expected[i].value)
            std::fprintf(stderr, "entry [%s] \"%s\" reads \"%s\" from the saved file\n",
                         expected[i].group.c_str(), expected[i].name.c_str(), savedEntry->value.c_str());
        Require(savedEntry == savedEntries.end() || savedEntry->value == expected[i].value,
                "a saved entry reads by the toolkit's rules with its value");
    }
    std::remove(backup.c_str());
}

// A file as the toolkit reads it on its own: the file configuration on the path with the automatic
// converter, and no expansion of variables.
class ToolkitReading
{
public:
    explicit ToolkitReading(const std::string& path)
        : config(wxString(), wxString(), wxString::FromUTF8(path), wxString(), wxCONFIG_USE_LOCAL_FILE,
                 wxConvAuto())
    {
        config.SetExpandEnvVars(false);
        config.DisableAutoSave();
    }

    // Every entry by its full path, with the value a read of that path gives; one whose name is no
    // path of its own reads nothing and is not listed.
    std::map<wxString, wxString> Entries()
    {
        std::map<wxString, wxString> entries;
        std::vector<wxString> groups{"/"};
        while (!groups.empty())
        {
            const wxString group = groups.back();
            groups.pop_back();
            config.SetPath(group);
            const wxString prefix = group == "/" ? group : group + "/";
            wxString name;
            long index = 0;
            for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index))
                entries.emplace(prefix + name, wxString());
            for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
                groups.push_back(prefix + name);
        }
        config.SetPath("/");
        for (auto entry = entries.begin(); entry != entries.end();)
            entry = config.Read(entry->first, &entry->second) ? std::next(entry) : entries.erase(entry);
        return entries;
    }

    bool Reads(const wxString& key, const wxString& value) const
    {
        wxString read;
        return config.Read(key, &read) && read == value;
    }

private:
    wxFileConfig config;
};

void Report(const char* what, const wxString& key, const wxString& expected, const wxString& read)
{
    std::fprintf(stderr, "%s \"%s\": the toolkit reads \"%s\", the program \"%s\"\n", what,
                 key.utf8_string().c_str(), expected.utf8_string().c_str(), read.utf8_string().c_str());
}

// The file as the toolkit reads it, against the program's reading, its save and the next load.
void CheckAgainstToolkit(const std::uint8_t* data, std::size_t size)
{
    static const std::string original = Scratch().Path("original.ini");
    static const std::string kept = Scratch().Path("kept.ini");
    static const std::string path = Scratch().Path("program.ini");
    static const std::string backup = Scratch().Path("program.ini.damaged");
    ScratchFolder::Write(original, data, size);
    const std::map<wxString, wxString> toolkit = ToolkitReading(original).Entries();
    if (toolkit.empty())
        return;
    const RepairedSettingsText repaired =
        RepairSettingsText(DecodeSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    ScratchFolder::Write(kept, reinterpret_cast<const std::uint8_t*>(repaired.text.data()),
                         repaired.text.size());
    const ToolkitReading fromKeptLines(kept);

    ScratchFolder::Write(path, data, size);
    std::vector<std::pair<wxString, wxString>> expected;
    {
        AtomicFileConfig config(path);
        for (const auto& [key, value] : toolkit)
        {
            wxString read;
            if (!fromKeptLines.Reads(key, value))
            {
                if (config.GetDamageNotice().empty())
                    Report("entry", key, value, config.Read(key, &read) ? read : "(nothing)");
                Require(!config.GetDamageNotice().empty(),
                        "an entry the toolkit reads otherwise from the lines kept hangs on a line named");
                continue;
            }
            if (!config.Read(key, &read) || read != value)
                Report("entry", key, value, read);
            Require(config.Read(key, &read) && read == value, "an entry reads as the toolkit reads it");
            expected.emplace_back(key, value);
        }
        Require(config.Flush(), "the settings save");
    }
    const AtomicFileConfig again(path);
    const ToolkitReading saved(path);
    for (const auto& [key, value] : expected)
    {
        wxString read;
        if (!again.Read(key, &read) || read != value)
            Report("saved entry", key, value, read);
        Require(again.Read(key, &read) && read == value,
                "an entry keeps its value through a save and a load");
        Require(saved.Reads(key, value), "the toolkit reads a saved entry with its value");
    }
    std::remove(backup.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    // The toolkit's warnings about a file, and the assertions some of them trip, would go to the
    // terminal with a call stack for every input; what it reads is what is checked.
    wxLog::EnableLogging(false);
    wxSetAssertHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckRepairedText(std::string(reinterpret_cast<const char*>(data), size));
    CheckAgainstReference(data, size);
    CheckAgainstToolkit(data, size);
    return 0;
}
