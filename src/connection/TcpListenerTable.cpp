#include "connection/TcpListenerTable.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace CreatureConnection
{

namespace
{

constexpr const char* ListenState = "0A";

// Adds the listening ports of one table; false when it cannot be read.
bool ReadTable(const std::filesystem::path& path, int first, int last, std::set<int>& ports)
{
    std::ifstream table(path);
    if (!table)
        return false;
    std::string line;
    std::getline(table, line); // the column headings
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        if (!(fields >> slot >> local >> remote >> state) || state != ListenState)
            continue;
        const std::size_t colon = local.rfind(':');
        if (colon == std::string::npos)
            continue;
        const int port = static_cast<int>(std::strtol(local.c_str() + colon + 1, nullptr, 16));
        if (port >= first && port <= last)
            ports.insert(port);
    }
    return !table.bad();
}

} // namespace

std::optional<std::set<int>> ReadListeningPorts(int first, int last, const std::filesystem::path& folder)
{
    std::set<int> ports;
    if (!ReadTable(folder / "tcp", first, last, ports))
        return std::nullopt;
    // A kernel without IPv6 has no table for it, which leaves the IPv4 ports as the whole answer.
    std::error_code error;
    const std::filesystem::path ipv6 = folder / "tcp6";
    if (std::filesystem::exists(ipv6, error) && !ReadTable(ipv6, first, last, ports))
        return std::nullopt;
    return ports;
}

} // namespace CreatureConnection
