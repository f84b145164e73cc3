#include "app/AtomicFileConfig.h"

#include <map>
#include <string_view>
#include <vector>

#include <wx/mstream.h>
#include <wx/sstream.h>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"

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
    // The last line of each key of each group is the one that counts.
    std::map<std::pair<std::string, std::string>, std::size_t> lastLine;
    std::vector<std::pair<std::string, std::string>> keys(lines.size());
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
        keys[i] = {group, std::string(Trim(line.substr(0, equals)))};
        // A line without a key names nothing the configuration can hold.
        lastLine[keys[i]] = keys[i].second.empty() ? lines.size() : i;
    }
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const auto found = lastLine.find(keys[i]);
        if (found != lastLine.end() && found->second != i)
            continue;
        kept.append(lines[i]);
        if (i + 1 < lines.size() || text.back() == '\n')
            kept.push_back('\n');
    }
    return kept;
}

AtomicFileConfig::AtomicFileConfig(const std::string& path)
    : wxFileConfig(StreamOf(SettingsText(DropRepeatedKeyLines(ReadSettingsText(path)))), wxConvAuto()),
      path(path)
{
}

bool AtomicFileConfig::Flush(bool /*currentOnly*/)
{
    wxStringOutputStream text;
    if (!Save(text, wxConvUTF8))
    {
        flushFailure = path + ": the settings could not be put into text";
        return false;
    }
    const wxScopedCharBuffer utf8 = text.GetString().utf8_str();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    flushFailure.clear();
    return WriteFileAtomically(path, std::span(bytes, utf8.length()), &flushFailure);
}
