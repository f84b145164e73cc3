#pragma once

// Stand-in until the engine connection lands: the process-wide manager that start-up creates and
// shutdown stops. It detects no games yet and so starts no thread.
class ConnectionManager
{
public:
    // Null until start-up creates the manager, and again after Shutdown.
    static ConnectionManager* Get();
    static void Set(ConnectionManager* manager);

    ConnectionManager() = default;
    void StartDetection();
    // Stops detection and every connection, then deletes the manager.
    static void Shutdown();
};
