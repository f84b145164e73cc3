#pragma once

#include "utils/UserRegistry.h"

// The process-wide registries. On Linux each is the user's Wine registry where there is one and
// empty otherwise; tests install a filled one.

UserRegistry& GetUserRegistry();
// Not owned; null brings the process-wide registry back.
void SetUserRegistryForTesting(UserRegistry* registry);
// The same reader over the local machine's keys (HKEY_LOCAL_MACHINE), paths relative to that root.
UserRegistry& GetMachineRegistry();
void SetMachineRegistryForTesting(UserRegistry* registry);
