/*
 * Builds connection objects by kind and works out which kind reaches the later engine.
 * ReadEngineTransportSigns gathers what the machine shows, and ChooseEngineConnectionType turns
 * those signs into a kind without touching the machine itself. CreateConnection then makes the
 * object for that kind.
 */
#include "connection/ConnectionFactory.h"

#include "connection/C1C2SocketConnection.h"
#include "connection/EngineObjects.h"
#include "connection/OLEConnection.h"
#include "connection/RunningEngines.h"
#include "connection/SharedBlock.h"
#include "connection/SharedMemoryConnection.h"
#include "connection/SocketConnection.h"
#include "connection/TcpListenerTable.h"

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

EngineTransportSigns ReadEngineTransportSigns()
{
    EngineTransportSigns signs;
    for (const std::string& game : GetKnownGameNames())
        signs.sharedMemory = signs.sharedMemory || SharedMapping::Exists(SharedBlock::MappingName(game));
    signs.portFile = FindEnginePortFile().has_value();
    const int port = ReadEnginePortFile();
    // The range is this one port, looked up even without a port file; an empty result counts as
    // not listening.
    const std::optional<std::set<int>> listening = ReadListeningPorts(port, port);
    signs.portListening = listening && listening->contains(port);
    return signs;
}

ConnectionType ChooseEngineConnectionType(const EngineTransportSigns& signs)
{
    // With sharedMemory and portListening both true the answer is SharedMemory; with portFile
    // alone it is Socket.
    if (!signs.sharedMemory && (signs.portFile || signs.portListening))
        return ConnectionType::Socket;
    return ConnectionType::SharedMemory;
}

} // namespace CreatureConnection
