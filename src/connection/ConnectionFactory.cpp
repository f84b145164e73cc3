#include "connection/ConnectionFactory.h"

#include "connection/C1C2SocketConnection.h"
#include "connection/OLEConnection.h"
#include "connection/SharedMemoryConnection.h"
#include "connection/SocketConnection.h"

namespace CreatureConnection
{

std::unique_ptr<IConnection> CreateConnection(ConnectionType type)
{
    switch (type)
    {
    case ConnectionType::Default:
    case ConnectionType::SharedMemory:
        return std::make_unique<SharedMemoryConnection>();
    case ConnectionType::OLE:
        return std::make_unique<OLEConnection>();
    case ConnectionType::C1C2Socket:
        return std::make_unique<C1C2SocketConnection>();
    case ConnectionType::Socket:
        break;
    }
    return std::make_unique<SocketConnection>();
}

} // namespace CreatureConnection
