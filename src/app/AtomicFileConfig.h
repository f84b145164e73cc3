#pragma once

#include <string>

#include <wx/fileconf.h>

// The toolkit's file configuration, saved the way every file of the program is: the whole text
// goes to a temporary file that replaces the old one only once it is complete and on disk. (The
// toolkit's own flush deletes the old file before it moves the new one in, and syncs nothing.)
// Lines that repeat a key of their group are dropped when the file is read, keeping the value the
// toolkit reads, so that removing or changing that key really removes or changes it; so are lines
// with an empty key, which the toolkit cannot hold. Changes are
// written by Flush only, never by the destructor.
class AtomicFileConfig : public wxFileConfig
{
public:
    // Reads the file at the path, when there is one that can be read.
    explicit AtomicFileConfig(const std::string& path);

    // Writes the whole configuration; false when that failed (see GetFlushFailure).
    bool Flush(bool currentOnly = false) override;
    // The cause of the last failed flush, naming the file; empty after a successful one.
    const std::string& GetFlushFailure() const { return flushFailure; }

private:
    std::string path;
    std::string flushFailure;
};

// The ini text without the earlier lines of a key that a group repeats and without empty keys.
std::string DropRepeatedKeyLines(const std::string& text);
