#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/confbase.h>

// Every entry of a configuration as its full path ("Group/Sub/Name") and value, in UTF-8. The
// toolkit reads an entry by a path, so an entry whose own name holds "/" cannot be read and is not
// listed.
inline void AddConfigEntriesBelow(wxConfigBase& config, const std::string& prefix,
                                  std::map<std::string, std::string>& entries)
{
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie))
    {
        if (name.Contains('/'))
            continue;
        wxString value;
        config.Read(name, &value);
        entries[prefix + std::string(name.utf8_str())] = std::string(value.utf8_str());
    }
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, cookie); more; more = config.GetNextGroup(name, cookie))
        groups.push_back(name);
    for (const wxString& group : groups)
    {
        const wxString previous = config.GetPath();
        config.SetPath(group);
        AddConfigEntriesBelow(config, prefix + std::string(group.utf8_str()) + "/", entries);
        config.SetPath(previous);
    }
}

inline std::map<std::string, std::string> ConfigEntries(wxConfigBase& config)
{
    std::map<std::string, std::string> entries;
    const wxString previous = config.GetPath();
    config.SetPath("/");
    AddConfigEntriesBelow(config, "", entries);
    config.SetPath(previous);
    return entries;
}
