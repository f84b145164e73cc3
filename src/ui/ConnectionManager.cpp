/*
 * Set only stores the pointer; Shutdown deletes it, so the manager must have been created with
 * new.
 */
#include "ui/ConnectionManager.h"

namespace
{

ConnectionManager* manager = nullptr;

} // namespace

ConnectionManager* ConnectionManager::Get()
{
    return manager;
}

void ConnectionManager::Set(ConnectionManager* newManager)
{
    manager = newManager;
}

void ConnectionManager::StartDetection() {}

void ConnectionManager::Shutdown()
{
    delete manager;
    manager = nullptr;
}
