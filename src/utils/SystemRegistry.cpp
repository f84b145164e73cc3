/*
 * Hands out one registry for the user and one for the machine: the one a test has installed or,
 * while that pointer is null, a Wine registry that lives until the process ends.
 */
#include "utils/SystemRegistry.h"

#include <atomic>
#include <filesystem>

#include "utils/WineRegistry.h"

namespace
{

std::atomic<UserRegistry*> testRegistry{nullptr};
std::atomic<UserRegistry*> testMachineRegistry{nullptr};

// A file of the user's Wine prefix; empty without a prefix, which leaves its registry empty.
std::filesystem::path WinePrefixFile(const char* name)
{
    const std::filesystem::path prefix = FindWinePrefix();
    return prefix.empty() ? prefix : prefix / name;
}

} // namespace

UserRegistry& GetUserRegistry()
{
    UserRegistry* registry = testRegistry.load();
    if (registry)
        return *registry;
    // Built at the first call that finds no test registry, so the prefix is looked up once and a
    // later change of it goes unnoticed.
    static WineRegistry wine(WinePrefixFile("user.reg"), FindWinePrefix());
    return wine;
}

void SetUserRegistryForTesting(UserRegistry* registry)
{
    // The registry must outlive its use here, as only the pointer is kept.
    testRegistry.store(registry);
}

UserRegistry& GetMachineRegistry()
{
    UserRegistry* registry = testMachineRegistry.load();
    if (registry)
        return *registry;
    static WineRegistry wine(WinePrefixFile("system.reg"), FindWinePrefix());
    return wine;
}

void SetMachineRegistryForTesting(UserRegistry* registry)
{
    testMachineRegistry.store(registry);
}
