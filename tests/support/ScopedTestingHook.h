#pragma once

#include <type_traits>
#include <utility>

// Installs a testing hook for one scope and takes it out again at its end, also when a failed
// assertion ends the test early:
//     const ScopedTestingHook clock(SetPlayerDataClockForTesting, [&] { return now; });
template <typename Hook> class ScopedTestingHook
{
public:
    using Installer = void (*)(Hook);

    ScopedTestingHook(Installer install, std::type_identity_t<Hook> hook) : install(install)
    {
        install(std::move(hook));
    }
    ~ScopedTestingHook() { install(Hook{}); }
    ScopedTestingHook(const ScopedTestingHook&) = delete;
    ScopedTestingHook& operator=(const ScopedTestingHook&) = delete;

private:
    Installer install;
};
