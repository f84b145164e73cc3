#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "connection/SharedBlock.h"

#include "io/NameFiles.h"
#include "model/VersionNameData.h"
#include "support/FixtureWatch.h"
#include "support/ProcessState.h"
#include "support/TempFolder.h"

// BRANNOCK_TEST_LOCALE runs the suite under another locale (a comma-decimal one in CI), so that
// no number the model prints or parses may depend on it.
int main(int argc, char** argv)
{
    if (const char* name = std::getenv("BRANNOCK_TEST_LOCALE"); name && *name)
    {
        try
        {
            std::locale::global(std::locale(name));
        }
        catch (const std::runtime_error&)
        {
            std::fprintf(stderr, "The test locale %s is not installed (run scripts/setup).\n", name);
            return 1;
        }
        std::setlocale(LC_ALL, name);
    }
    // The fake engines' objects carry the run's own prefix, out of the way of a game or another run.
    CreatureConnection::SharedBlock::ObjectNamePrefix() = "brannock-test-" + std::to_string(::getpid()) + "-";
    const TempFolder home;
    UsePrivateHome(home);
    // No test may read the developer's own Wine registry.
    ::setenv("WINEPREFIX", "/nonexistent/brannock-test-wine-prefix", 1);
    VersionNameDataStore::Instance().SetNameFileReader(ReadVersionNameFiles);
    testing::InitGoogleTest(&argc, argv);
    RestoreStateAfterEachTest<CoreProcessState>::Install();
    const FixtureWatch& fixtures = FixtureWatch::Install();
    return fixtures.EndOfRun(RUN_ALL_TESTS());
}
