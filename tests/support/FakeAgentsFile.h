#pragma once

#include <string>
#include <vector>

#include "utils/Bytes.h"
#include "view/ContainerGenomeSource.h"

// An ".agents" file whose genome blocks the test keeps: it lists the names, reads the block, and
// records what a save writes into it. The real files come back when it goes.
struct FakeAgentsFile
{
    FakeAgentsFile()
    {
        ContainerGenomeSource source;
        source.listAgentsGenomes =
            [this](std::string&, const ContainerSource&, std::vector<std::string>& found)
        {
            found = names;
            return true;
        };
        source.readAgentsGenome =
            [this](std::string&, const ContainerSource&, const std::string&, ByteVector& bytes)
        {
            bytes = block;
            return true;
        };
        source.replaceAgentsGenome =
            [this](std::string&, const ContainerSource&, const std::string& name, const ByteVector& bytes)
        {
            writtenName = name;
            block = bytes;
            ++writes;
            return true;
        };
        SetContainerGenomeSourceForTesting(source);
    }
    ~FakeAgentsFile() { SetContainerGenomeSourceForTesting({}); }
    FakeAgentsFile(const FakeAgentsFile&) = delete;
    FakeAgentsFile& operator=(const FakeAgentsFile&) = delete;

    std::vector<std::string> names{"norn.gen"};
    ByteVector block;
    std::string writtenName;
    int writes = 0;
};
