#pragma once

#include <memory>

#include "connection/IConnection.h"

namespace CreatureConnection
{

// A new connection of the kind, with default settings: shared memory for Default and
// SharedMemory, OLE automation, an SFC-CAOS/1 socket, and the TCP script port for Socket and any
// number that names no kind.
std::unique_ptr<IConnection> CreateConnection(ConnectionType type);

} // namespace CreatureConnection
