/*
 * Keeps copied genes in one process-wide store and mirrors them as text onto the system clipboard.
 * A copy fills the store first and formats the text from it; a paste prefers gene text that parses
 * from the system clipboard and falls back to the store. Reading and clearing go through
 * OpenClipboard, which is empty while GeneDragCount is above zero, so during a drag the store
 * alone answers.
 */
#include "io/GeneClipboard.h"

#include "utils/Log.h"

int GeneDragCount = 0;

namespace
{

SystemTextClipboard* systemClipboard = nullptr;

// Opens the system clipboard for one operation and closes it on every way out.
class OpenClipboard
{
public:
    // A running drag, a missing clipboard and a failed Open all end in a null pointer, so callers
    // have one condition to test.
    OpenClipboard() : clipboard(GeneDragCount < 1 ? systemClipboard : nullptr)
    {
        if (clipboard && !clipboard->Open())
            clipboard = nullptr;
    }
    ~OpenClipboard()
    {
        if (clipboard)
            clipboard->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;

    SystemTextClipboard* operator->() const { return clipboard; }
    explicit operator bool() const { return clipboard != nullptr; }

    // Call this after testing the object for true, since it uses the pointer unchecked.
    std::optional<std::string> Text() const
    {
        if (!clipboard->HasText())
            return std::nullopt;
        return clipboard->GetText();
    }

private:
    SystemTextClipboard* clipboard;
};

} // namespace

void SetSystemTextClipboard(SystemTextClipboard* clipboard)
{
    systemClipboard = clipboard;
}

ClipboardGeneData& GetProcessGeneClipboard()
{
    static ClipboardGeneData instance;
    return instance;
}

void CopyGenesToClipboard(const std::vector<std::uint64_t>& positions, const Genome* genome, bool cut)
{
    ClipboardGeneData& data = GetProcessGeneClipboard();
    data.CaptureSelection(positions, genome, cut);
    if (data.genes.empty())
        return;
    // The system clipboard mirrors every copy, also while a drag runs.
    PutTextOnSystemClipboard(FormatGeneClipboardText(data));
}

bool PutTextOnSystemClipboard(const std::string& text)
{
    if (!systemClipboard || !systemClipboard->Open())
        return false;
    systemClipboard->SetText(text);
    systemClipboard->Close();
    return true;
}

ClipboardGeneData& GetClipboardGenes()
{
    static ClipboardGeneData parsed;
    // The genes handed out by the previous call end here, even when this call returns the
    // process-wide store.
    parsed.Clear();
    const OpenClipboard clipboard;
    if (!clipboard)
        return GetProcessGeneClipboard();
    const std::optional<std::string> text = clipboard.Text();
    if (!text)
        return GetProcessGeneClipboard();
    std::string problem;
    if (ParseGeneClipboardText(*text, parsed, &problem))
        return parsed;
    // Text without the magic line leaves the problem empty, so ordinary text on the clipboard logs
    // nothing.
    if (!problem.empty())
        LogWarning("Gene clipboard text not used: " + problem);
    return GetProcessGeneClipboard();
}

bool HasClipboardGenes()
{
    {
        const OpenClipboard clipboard;
        if (clipboard)
            if (const std::optional<std::string> text = clipboard.Text();
                text && HasGeneClipboardMagic(*text))
                return true;
    }
    return !GetProcessGeneClipboard().genes.empty();
}

void ClearGeneClipboard()
{
    GetProcessGeneClipboard().Clear();
    const OpenClipboard clipboard;
    if (!clipboard)
        return;
    if (const std::optional<std::string> text = clipboard.Text(); text && HasGeneClipboardMagic(*text))
        clipboard->Clear();
}
