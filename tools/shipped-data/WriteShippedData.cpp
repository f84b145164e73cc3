#include <cstdio>

#include "ShippedDataFiles.h"

// Writes the program's shipped data files: brannock_write_shipped_data <table folder> <data folder>.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <table folder> <data folder>\n", argv[0]);
        return 2;
    }
    std::string failure;
    if (!WriteShippedDataFiles(argv[1], argv[2], failure))
    {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return 0;
}
