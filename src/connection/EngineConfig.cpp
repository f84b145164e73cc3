/*
 * Reads configuration text into a key-to-value map and finds the machine.cfg to read. A file is
 * loaded whole, then parsed line by line, each line giving up to two tokens and an optional
 * comment. One malformed line stops the parse.
 */
#include "connection/EngineConfig.h"

#include <sstream>
#include <string_view>

#include "connection/LeadingInteger.h"
#include "connection/RunningEngines.h"
#include "io/FileSystem.h"

namespace CreatureConnection
{

namespace
{

// Space and the range from tab to carriage return, independent of the locale.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void SkipBlanks(std::string_view line, std::size_t& i)
{
    while (i < line.size() && IsBlank(line[i]))
        ++i;
}

// One key or value from the position; false for a quoted token with an unknown escape.
bool ReadConfigToken(std::string_view line, std::size_t& i, std::string& token)
{
    token.clear();
    // An empty token is no error; the position stays on the '#', which lets ParseLine see the
    // comment.
    if (i >= line.size() || line[i] == '#')
        return true;
    if (line[i] != '"')
    {
        // A bare token ends only at a blank, so "a#b" is one token and its '#' starts no comment.
        while (i < line.size() && !IsBlank(line[i]))
            token.push_back(line[i++]);
        return true;
    }
    ++i;
    while (i < line.size())
    {
        const char c = line[i++];
        if (c == '"')
            return true;
        if (c != '\\')
        {
            token.push_back(c);
            continue;
        }
        // A backslash at the end of the line is dropped with the unfinished token.
        if (i >= line.size())
            return true;
        switch (line[i++])
        {
        case '"':
            token.push_back('"');
            break;
        case '\\':
            token.push_back('\\');
            break;
        case 'n':
            token.push_back('\n');
            break;
        case 'r':
            token.push_back('\r');
            break;
        case 't':
            token.push_back('\t');
            break;
        default:
            return false;
        }
    }
    return true;
}

// Blank and comment lines pass and store nothing. A key alone on its line stores an empty value.
bool ParseLine(std::string_view line, EngineConfig& config)
{
    std::size_t i = 0;
    SkipBlanks(line, i);
    std::string key;
    if (!ReadConfigToken(line, i, key))
        return false;
    SkipBlanks(line, i);
    // A comment straight after the key, as in "key # note", is malformed.
    if (i < line.size() && !key.empty() && line[i] == '#')
        return false;
    std::string value;
    if (!ReadConfigToken(line, i, value))
        return false;
    SkipBlanks(line, i);
    // Only a comment may follow the value, so a value with spaces must be quoted: key My Folder
    // fails.
    if (i < line.size() && line[i] != '#')
        return false;
    // A repeated key overwrites the earlier value.
    if (!key.empty())
        config[key] = std::move(value);
    return true;
}

} // namespace

bool ParseEngineConfig(std::istream& input, EngineConfig& config)
{
    config.clear();
    std::string line;
    while (std::getline(input, line))
    {
        // Files with CRLF line ends would otherwise leave the carriage return inside an unclosed
        // quoted token.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!ParseLine(line, config))
            return false;
    }
    // Reaching the end also stops the loop, so only the bad state counts as a read error.
    return !input.bad();
}

std::optional<std::string> ReadConfigFileText(const std::string& path)
{
    // Far above any real configuration file; a pipe or a folder in its place is never opened.
    constexpr std::size_t MaxConfigBytes = 16u * 1024u * 1024u;
    const FileReadResult file = ReadRegularFile(path, MaxConfigBytes);
    if (!file.IsRead())
        return std::nullopt;
    return std::string(file.bytes.begin(), file.bytes.end());
}

bool ReadEngineConfigFile(EngineConfig& config, const std::string& path)
{
    const std::string file = path.empty() ? GetMachineCfgPath("") : path;
    if (file.empty())
        return false;
    const std::optional<std::string> text = ReadConfigFileText(file);
    if (!text)
        return false;
    // The map is first touched here, after the whole text has been read; a malformed line still
    // leaves it partly filled.
    std::istringstream input(*text);
    return ParseEngineConfig(input, config);
}

// The folder must come without a trailing separator, as one is added unconditionally.
std::string GetMachineCfgPath(const std::string& folder, char separator)
{
    const std::string directory = folder.empty() ? FindRunningEngineDirectory() : folder;
    if (directory.empty())
        return {};
    return directory + separator + "machine.cfg";
}

int ReadConfigInteger(const EngineConfig& config, const std::string& key)
{
    const auto found = config.find(key);
    return found == config.end() ? 0 : ReadLeadingInteger(found->second);
}

} // namespace CreatureConnection
