#include "app/AtomicFileConfig.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/mstream.h>
#include <wx/sstream.h>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "utils/BuildSettings.h"

namespace
{

// Far beyond any settings file.
constexpr std::size_t MaximumSettingsFileSize = 16u << 20;

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string ReadSettingsText(const std::string& path)
{
    const FileReadResult file = ReadRegularFile(path, MaximumSettingsFileSize);
    return file.IsRead() ? std::string(file.bytes.begin(), file.bytes.end()) : std::string();
}

// The text of the file as a stream, which the configuration reads whole while it is constructed.
struct SettingsText
{
    explicit SettingsText(std::string text)
        : text(std::move(text)), stream(this->text.data(), this->text.size())
    {
    }
    std::string text;
    wxMemoryInputStream stream;
};

wxInputStream& StreamOf(SettingsText&& settings)
{
    return settings.stream;
}

} // namespace

std::string DropRepeatedKeyLines(const std::string& text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    // The last line of each key of each group is the one that counts. Only entries have a key:
    // group lines, comments and blank lines are all kept.
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::size_t> lastLine;
    std::vector<std::optional<Key>> keys(lines.size());
    std::string group;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string_view line = Trim(lines[i]);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[')
        {
            group = std::string(line);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        keys[i] = Key{group, std::string(Trim(line.substr(0, equals)))};
        lastLine[*keys[i]] = i;
    }
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (keys[i] && lastLine.at(*keys[i]) != i)
            continue;
        kept.append(lines[i]);
        if (i + 1 < lines.size() || text.back() == '\n')
            kept.push_back('\n');
    }
    return kept;
}

RepairedSettingsText RepairSettingsText(const std::string& text)
{
    RepairedSettingsText repaired;
    repaired.text.reserve(text.size());
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = std::string_view(text).substr(start, end - start);
        const bool lineEnded = end < text.size();
        start = end + 1;
        ++number;
        std::string_view line = whole;
        // The toolkit's text conversion takes a byte order mark off before the lines are read.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r\v\f"), line.size()));
        std::string_view kept = whole;
        std::string damage;
        // The toolkit ends a line at a carriage return too, so it would read a line break there
        // that this repair does not see; carriage returns at the end only end the line.
        if (whole.substr(0, whole.find_last_not_of('\r') + 1).find('\r') != std::string_view::npos)
            damage = "a carriage return splits the line";
        else if (line.empty() || line.front() == ';' || line.front() == '#')
        {
        }
        else if (line.front() == '[')
        {
            std::size_t close = 1;
            for (; close < line.size() && line[close] != ']'; ++close)
            {
                if (line[close] == '\\')
                    ++close;
            }
            const std::string_view after = close < line.size() ? line.substr(close + 1) : std::string_view();
            const std::size_t next = after.find_first_not_of(" \t");
            if (close >= line.size())
                damage = "the group name has no closing \"]\"";
            else if (next != std::string_view::npos && after[next] != ';' && after[next] != '#')
            {
                damage = "text follows the group name";
                kept = whole.substr(0, static_cast<std::size_t>(line.data() - whole.data()) + close + 1);
            }
        }
        else
        {
            std::size_t equals = 0;
            for (; equals < line.size() && line[equals] != '='; ++equals)
            {
                if (line[equals] == '\\')
                    ++equals;
            }
            if (equals >= line.size())
                damage = "the line has no \"=\"";
            else if (line.substr(0, equals).find_first_not_of(" \t\v\f") == std::string_view::npos)
                damage = "the entry has no name";
        }
        if (!damage.empty() && repaired.damagedLine == 0)
        {
            repaired.damagedLine = number;
            repaired.damage = damage;
        }
        if (!damage.empty() && kept == whole)
            continue;
        repaired.text.append(kept);
        if (lineEnded)
            repaired.text.push_back('\n');
    }
    return repaired;
}

struct AtomicFileConfig::FileText
{
    std::string original;
    RepairedSettingsText repaired;
};

AtomicFileConfig::FileText AtomicFileConfig::ReadFile(const std::string& path)
{
    FileText file{ReadSettingsText(path), {}};
    file.repaired = RepairSettingsText(file.original);
    return file;
}

AtomicFileConfig::AtomicFileConfig(const std::string& path) : AtomicFileConfig(path, ReadFile(path)) {}

AtomicFileConfig::AtomicFileConfig(const std::string& path, FileText&& file)
    : wxFileConfig(StreamOf(SettingsText(DropRepeatedKeyLines(file.repaired.text))), wxConvAuto()), path(path)
{
    if (file.repaired.damagedLine == 0)
        return;
    damageNotice = "The settings file " + path + " is damaged at line " +
                   std::to_string(file.repaired.damagedLine) + ": " + file.repaired.damage + ".\n\n" +
                   std::string(ProductName) +
                   " leaves that line out. The next time it saves its settings, it writes a clean file and "
                   "keeps the damaged one as " +
                   GetBackupPath() + ".";
    damagedText = std::move(file.original);
}

bool AtomicFileConfig::Flush(bool /*currentOnly*/)
{
    wxStringOutputStream text;
    if (!Save(text, wxConvUTF8))
    {
        flushFailure = path + ": the settings could not be put into text";
        return false;
    }
    flushFailure.clear();
    if (damagedText)
    {
        const auto* damaged = reinterpret_cast<const std::uint8_t*>(damagedText->data());
        if (!WriteFileAtomically(GetBackupPath(), std::span(damaged, damagedText->size()), &flushFailure))
            return false;
        damagedText.reset();
    }
    const wxScopedCharBuffer utf8 = text.GetString().utf8_str();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    return WriteFileAtomically(path, std::span(bytes, utf8.length()), &flushFailure);
}
