#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "io/GeneClipboardText.h"

class Genome;

// The system clipboard's text as the gene clipboard needs it; the toolkit supplies the real one
// and tests a fake. Open is paired with Close by every caller.
class SystemTextClipboard
{
public:
    virtual ~SystemTextClipboard() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool HasText() = 0;
    // None when the text cannot be read.
    virtual std::optional<std::string> GetText() = 0;
    // Replaces the clipboard's content.
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// Null (the start) leaves the genes in this process only.
void SetSystemTextClipboard(SystemTextClipboard* clipboard);

// The process-wide gene clipboard, mirrored onto the system clipboard as gene clipboard text.
ClipboardGeneData& GetProcessGeneClipboard();

// Raised by a running gene drag and by a drop being handled: the system clipboard is then left alone
// and the process-wide clipboard holds the dragged or dropped genes.
extern int GeneDragCount;

void CopyGenesToClipboard(const std::vector<std::uint64_t>& positions, const Genome* genome, bool cut);
// The genes a paste gets: those of the system clipboard's gene text when it has any, else the
// process-wide clipboard. Valid until the next call.
ClipboardGeneData& GetClipboardGenes();
bool HasClipboardGenes();
// Plain text for other programs (a copy of genes as text); false when the clipboard does not open.
bool PutTextOnSystemClipboard(const std::string& text);

// After a cut has been pasted: empties the process-wide clipboard and takes the gene text, and
// only gene text, off the system clipboard.
void ClearGeneClipboard();
