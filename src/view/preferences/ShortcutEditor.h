#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// One row of the keyboard shortcuts list.
struct ShortcutRow
{
    std::string id;
    std::string displayName;
    std::string defaultAccelerator; // may be empty
};

// A key pressed while a shortcut is recorded, as the toolkit reports it.
struct RecordedKey
{
    bool backspace = false;
    bool escape = false;
    bool modifierAlone = false; // Shift, Alt or Control by itself
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool meta = false;
    std::string text; // the key as an accelerator text; empty when the key has no name
};

// The shortcuts edited in the preferences: which command records a key, and the changes that wait
// for OK or Apply. A change never reaches the key bindings before it is taken.
class ShortcutEditor
{
public:
    enum class KeyOutcome
    {
        PassOn,   // nothing records: the dialog's own keys work
        Ignored,  // the recording goes on
        Ended,    // recording ended with nothing changed
        Changed,  // a shortcut was set or cleared
        Conflict, // another command has the key: ask, then ResolveConflict
    };

    // The bindings' own accelerator of a command.
    using AcceleratorLookup = std::function<std::string(const std::string& id)>;

    ShortcutEditor(std::vector<ShortcutRow> rows, AcceleratorLookup bindings);

    const std::vector<ShortcutRow>& GetRows() const { return rows; }
    bool IsRecording() const { return !recording.empty(); }
    // The pending change, else the bindings' accelerator.
    std::string GetCurrentShortcut(const std::string& id) const;
    std::string GetButtonLabel(const std::string& id) const;
    void StartRecording(const std::string& id);

    KeyOutcome HandleKey(const RecordedKey& key);
    // The question of the last Conflict outcome.
    std::string GetConflictQuestion() const;
    // Yes moves the key to the recorded command (Changed); No ends the recording (Ended).
    KeyOutcome ResolveConflict(bool reassign);

    void Reset(const std::string& id);
    void ResetAll();
    // After the preferences' own reset: no pending change, no recording.
    void Discard();
    bool HasPendingChanges() const { return !pending.empty(); }
    // By command id; empties the changes.
    std::map<std::string, std::string> TakePendingChanges();

private:
    const ShortcutRow* FindRow(const std::string& id) const;
    void Assign(const std::string& text);

    std::vector<ShortcutRow> rows;
    AcceleratorLookup bindings;
    std::map<std::string, std::string> pending;
    std::string recording;
    std::string conflictText;
    std::string conflictId;
};
