#pragma once

#include <memory>

#include "connection/IConnection.h"

namespace CreatureConnection
{

// A new connection of the kind, with default settings: shared memory for Default and
// SharedMemory, OLE automation, an SFC-CAOS/1 socket, and the TCP script port for Socket and any
// number that names no kind.
std::unique_ptr<IConnection> CreateConnection(ConnectionType type);

// What this machine shows of a running engine of the later games.
struct EngineTransportSigns
{
    // The block of a known game's shared-memory interface exists.
    bool sharedMemory = false;
    // The engine's port file names a port.
    bool portFile = false;
    // Something listens on the engine's TCP port.
    bool portListening = false;
};
EngineTransportSigns ReadEngineTransportSigns();

// The kind of connection to reach the later engine through: shared memory where the engine
// publishes it (a Windows engine, the program's own imitation), else the TCP script port where
// the port file or the listener table shows one (openc2e publishes only that), else shared memory.
ConnectionType ChooseEngineConnectionType(const EngineTransportSigns& signs);

} // namespace CreatureConnection
