/*
 * Walks a table of raw kind numbers through CreateConnection and checks what each new connection
 * says of itself before anything has been connected. The numbers are cast to the enum, so values
 * it may not name can be tried too.
 */
#include <gtest/gtest.h>

#include "connection/ConnectionFactory.h"

using namespace CreatureConnection;

TEST(ConnectionFactory, every_kind_gives_a_fresh_connection)
{
    const struct
    {
        // Kind 2 reports SharedMemory just as 0 does, while -1, 5 and 7 all come back as Socket.
        int kind;
        ConnectionType reported;
    } rows[] = {
        {0, ConnectionType::SharedMemory}, {1, ConnectionType::Socket},     {2, ConnectionType::SharedMemory},
        {3, ConnectionType::OLE},          {4, ConnectionType::C1C2Socket}, {-1, ConnectionType::Socket},
        {5, ConnectionType::Socket},       {7, ConnectionType::Socket},
    };
    for (const auto& row : rows)
    {
        const auto connection = CreateConnection(static_cast<ConnectionType>(row.kind));
        ASSERT_TRUE(connection) << row.kind;
        const ConnectionStatus status = connection->GetStatus();
        EXPECT_EQ(status.connectionType, row.reported) << row.kind;
        EXPECT_EQ(status.state, ConnectionState::Disconnected) << row.kind;
        EXPECT_EQ(status.lastError, "") << row.kind;
        EXPECT_EQ(connection->GetSettings().serverName, "Docking Station") << row.kind;
        EXPECT_FALSE(connection->IsConnected()) << row.kind;
    }
}
