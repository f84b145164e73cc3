#pragma once

#include <filesystem>
#include <optional>
#include <set>

namespace CreatureConnection
{

// The local ports between first and last that some socket listens on, from the kernel's tables of
// IPv4 and IPv6 TCP sockets (tcp and tcp6 in the folder, /proc/net by default). Nothing when the
// IPv4 table cannot be read, or the IPv6 table is there but cannot be read: then the caller has
// no filter and must try every port.
std::optional<std::set<int>> ReadListeningPorts(int first, int last,
                                                const std::filesystem::path& folder = "/proc/net");

} // namespace CreatureConnection
