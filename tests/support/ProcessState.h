#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"

// Keeps a copy of a process-wide object and puts it back at the end of the scope.
template <typename Object> class RestoredAtEnd
{
public:
    explicit RestoredAtEnd(Object& object) : object(object), saved(object) {}
    ~RestoredAtEnd() { object = saved; }
    RestoredAtEnd(const RestoredAtEnd&) = delete;
    RestoredAtEnd& operator=(const RestoredAtEnd&) = delete;

private:
    Object& object;
    Object saved;
};

// The data folders the process uses, and whether their one clean-up ran, put back at the end of
// the scope.
class RestoredDataFolders
{
public:
    RestoredDataFolders();
    ~RestoredDataFolders();
    RestoredDataFolders(const RestoredDataFolders&) = delete;
    RestoredDataFolders& operator=(const RestoredDataFolders&) = delete;

private:
    std::string userFolder;
    std::string executableFolder;
    bool cleanupDone;
};

// The core's process-wide state as a test found it: the names it read or was given, and its data
// folders.
struct CoreProcessState
{
    RestoredAtEnd<NeuronNamesRegistry> neuronNames{NeuronNamesRegistry::Instance()};
    RestoredAtEnd<VersionNameDataStore> versionNames{VersionNameDataStore::Instance()};
    RestoredDataFolders dataFolders;
};

// Puts the process-wide state back after every test, so that no test sees what an earlier one
// left behind, whatever the order the tests run in.
template <typename State> class RestoreStateAfterEachTest : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override { state.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { state.reset(); }

    static void Install()
    {
        testing::UnitTest::GetInstance()->listeners().Append(new RestoreStateAfterEachTest);
    }

private:
    std::optional<State> state;
};
