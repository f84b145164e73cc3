/*
 * Checks ReadListeningPorts with made-up copies of the Linux tables tcp and tcp6, written to a
 * temporary folder that is passed in place of the real one. The tables are added and removed step
 * by step, so the order of the checks matters.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/TcpListenerTable.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

namespace
{

constexpr const char* Heading =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";

// 20101 is 4E85, 20105 is 4E89, 20111 is 4E8F; state 0A listens, 01 is an established connection.
constexpr const char* Ipv4 =
    "   0: 0100007F:4E85 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1\n"
    "   1: 0100007F:4E89 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000        0 2\n"
    "   2: 00000000:4E8F 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 3\n";
// Port 20105 listens here, while in the IPv4 table it is merely the local end of an established
// connection. It can therefore enter the result through this table alone.
constexpr const char* Ipv6 =
    "   0: 00000000000000000000000001000000:4E89 00000000000000000000000000000000:0000 0A 00000000:00000000 "
    "00:00000000 00000000  1000        0 4\n";

} // namespace

TEST(TcpListenerTable, listening_ports_of_the_range_from_both_tables)
{
    TempFolder net;
    std::ofstream(net.Path() / "tcp") << Heading << Ipv4;
    EXPECT_EQ(ReadListeningPorts(20101, 20110, net.Path()), (std::set<int>{20101}))
        << "a kernel without IPv6 has no tcp6 table";

    std::ofstream(net.Path() / "tcp6") << Heading << Ipv6;
    EXPECT_EQ(ReadListeningPorts(20101, 20110, net.Path()), (std::set<int>{20101, 20105}));
    // The upper end of the range is included: 20111 appears once the range reaches it.
    EXPECT_EQ(ReadListeningPorts(20101, 20111, net.Path()), (std::set<int>{20101, 20105, 20111}));

    std::filesystem::remove(net.Path() / "tcp");
    // A missing tcp table gives nullopt even though tcp6 is still there. That differs from an
    // empty set, which would say that nothing listens.
    EXPECT_EQ(ReadListeningPorts(20101, 20110, net.Path()), std::nullopt)
        << "without a table every port is tried";
}
