#pragma once

// Stand-in until the gene library lands: it makes sure the "Library" folder exists; scanning
// finds nothing yet.
class GeneLibrary
{
public:
    static GeneLibrary& Instance();

    // Creates the per-user "Library" folder when it is missing; a failure goes to the log.
    void EnsureLibraryDirectory();
    void Scan();
};
