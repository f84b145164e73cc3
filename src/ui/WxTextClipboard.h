#pragma once

#include "io/GeneClipboard.h"

// The system clipboard through the toolkit, text as UTF-8 (the gene clipboard text is ASCII).
class WxTextClipboard : public SystemTextClipboard
{
public:
    bool Open() override;
    void Close() override;
    bool HasText() override;
    std::optional<std::string> GetText() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};
