#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "io/GeneClipboard.h"

// A system clipboard in memory that insists on Open and Close being paired; it can be made to
// refuse opening, as a clipboard held by another program does.
class MemoryTextClipboard : public SystemTextClipboard
{
public:
    bool Open() override
    {
        if (!opens)
            return false;
        EXPECT_FALSE(open);
        open = true;
        return true;
    }
    void Close() override
    {
        EXPECT_TRUE(open);
        open = false;
    }
    bool HasText() override { return text.has_value(); }
    std::optional<std::string> GetText() override { return text; }
    void SetText(const std::string& value) override { text = value; }
    void Clear() override { text.reset(); }

    bool opens = true;
    bool open = false;
    std::optional<std::string> text;
};

// Installs the clipboard for a test's lifetime, with the process-wide gene clipboard emptied on
// both ends.
class ScopedMemoryClipboard
{
public:
    ScopedMemoryClipboard()
    {
        SetSystemTextClipboard(&clipboard);
        GetProcessGeneClipboard().Clear();
    }
    ~ScopedMemoryClipboard()
    {
        SetSystemTextClipboard(nullptr);
        GetProcessGeneClipboard().Clear();
        GeneDragCount = 0;
        EXPECT_FALSE(clipboard.open);
    }
    ScopedMemoryClipboard(const ScopedMemoryClipboard&) = delete;
    ScopedMemoryClipboard& operator=(const ScopedMemoryClipboard&) = delete;

    MemoryTextClipboard clipboard;
};
