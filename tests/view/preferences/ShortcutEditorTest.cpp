/*
 * Drives the shortcut editor without a window: a test starts recording for an action, hands in
 * keys and checks the outcome, the button labels and the pending changes. The Editor fixture
 * supplies three actions with their defaults and a lookup of the current bindings. A recorded key
 * goes straight to a pending change, or to a conflict that ResolveConflict settles. Changes stay
 * pending until TakePendingChanges hands them over.
 */
#include "view/preferences/ShortcutEditor.h"

#include <gtest/gtest.h>

namespace
{
using Outcome = ShortcutEditor::KeyOutcome;

// The editor's callback holds this and reads bound. So bound is declared first, to exist before
// the editor and outlive it, and an Editor must stay where it was made: a copy would still look up
// the bindings of the first one.
struct Editor
{
    std::map<std::string, std::string> bound{{"file.new", "Ctrl+N"}, {"file.open", "Ctrl+O"}, {"edit.x", ""}};
    ShortcutEditor editor{{{"file.new", "New Genome", "Ctrl+N"},
                           {"file.open", "Open Genome", "Ctrl+O"},
                           {"edit.x", "Paste Selected", ""}},
                          [this](const std::string& id) { return bound[id]; }};
};

// Text and flags are set independently: nothing derives ctrl or shift from a text such as
// "Ctrl+N", so a caller must pass both.
RecordedKey Key(std::string text, bool ctrl = false, bool shift = false)
{
    RecordedKey key;
    key.text = std::move(text);
    key.ctrl = ctrl;
    key.shift = shift;
    return key;
}
} // namespace

TEST(ShortcutEditor, KeysWhileRecording)
{
    struct Case
    {
        const char* what;
        RecordedKey key;
        Outcome outcome;
        const char* label; // of file.open afterwards
    };
    RecordedKey ctrlAlone;
    ctrlAlone.modifierAlone = true;
    ctrlAlone.ctrl = true;
    RecordedKey backspace = Key("Backspace");
    backspace.backspace = true;
    RecordedKey shiftBackspace = Key("Shift+Backspace", false, true);
    shiftBackspace.backspace = true;
    RecordedKey escape = Key("Esc");
    escape.escape = true;
    // The text is the same as for the bare key; only the meta flag tells them apart. It makes this
    // key a shortcut to record instead of the end of recording.
    RecordedKey metaEscape = Key("Esc");
    metaEscape.escape = true;
    metaEscape.meta = true;
    const Case cases[] = {
        {"Ctrl alone", ctrlAlone, Outcome::Ignored, "Press a key combo..."},
        {"unnamed key", Key(""), Outcome::Ignored, "Press a key combo..."},
        {"Ctrl+Shift+K", Key("Ctrl+Shift+K", true, true), Outcome::Changed, "Ctrl+Shift+K"},
        {"F5", Key("F5"), Outcome::Changed, "F5"},
        {"bare Esc", escape, Outcome::Ended, "Ctrl+O"},
        {"Meta+Esc", metaEscape, Outcome::Changed, "Esc"},
        {"bare Backspace", backspace, Outcome::Changed, "(none)"},
        {"Shift+Backspace", shiftBackspace, Outcome::Changed, "Shift+Backspace"},
        {"its own key", Key("Ctrl+O", true), Outcome::Changed, "Ctrl+O"},
    };
    for (const Case& c : cases)
    {
        Editor e;
        e.editor.StartRecording("file.open");
        EXPECT_EQ(e.editor.HandleKey(c.key), c.outcome) << c.what;
        EXPECT_EQ(e.editor.GetButtonLabel("file.open"), c.label) << c.what;
        // Only Changed leaves something pending. That includes the action's own key: Ctrl+O
        // recorded over Ctrl+O is still a change.
        EXPECT_EQ(e.editor.HasPendingChanges(), c.outcome == Outcome::Changed) << c.what;
    }
}

TEST(ShortcutEditor, NothingRecordingPassesKeysOn)
{
    Editor e;
    EXPECT_EQ(e.editor.HandleKey(Key("Esc")), Outcome::PassOn);
    EXPECT_EQ(e.editor.GetButtonLabel("edit.x"), "(none)");
}

TEST(ShortcutEditor, ConflictAsksAndMovesTheKeyOnlyOnYes)
{
    for (bool reassign : {false, true})
    {
        Editor e;
        e.editor.StartRecording("file.open");
        // An assertion that stops the test, as the question and the answer below make sense only
        // while a conflict is open.
        ASSERT_EQ(e.editor.HandleKey(Key("Ctrl+N", true)), Outcome::Conflict);
        EXPECT_EQ(e.editor.GetConflictQuestion(),
                  "\"Ctrl+N\" is already used by \"New Genome\".\n\nReassign it to this action? The other "
                  "action will lose its shortcut.");
        // With No the recording ends and both actions keep their keys. With Yes file.open takes
        // Ctrl+N and file.new is left with none.
        EXPECT_EQ(e.editor.ResolveConflict(reassign), reassign ? Outcome::Changed : Outcome::Ended);
        EXPECT_FALSE(e.editor.IsRecording());
        EXPECT_EQ(e.editor.GetButtonLabel("file.new"), reassign ? "(none)" : "Ctrl+N");
        EXPECT_EQ(e.editor.GetButtonLabel("file.open"), reassign ? "Ctrl+N" : "Ctrl+O");
        EXPECT_EQ(e.editor.HasPendingChanges(), reassign);
    }
}

TEST(ShortcutEditor, ResetsTakeDefaultsAndLeaveOtherRecordings)
{
    Editor e;
    // A binding that differs from the default shows which one Reset takes: the label must become
    // Ctrl+N, not F9.
    e.bound["file.new"] = "F9";
    e.editor.StartRecording("file.open");
    e.editor.Reset("file.new");
    EXPECT_EQ(e.editor.GetButtonLabel("file.new"), "Ctrl+N");
    EXPECT_EQ(e.editor.GetButtonLabel("file.open"), "Press a key combo...");
    // Resetting the action that is being recorded ends the recording, unlike the reset of file.new
    // above.
    e.editor.Reset("file.open");
    EXPECT_FALSE(e.editor.IsRecording());

    e.editor.StartRecording("edit.x");
    e.editor.ResetAll();
    EXPECT_FALSE(e.editor.IsRecording());
    const auto changes = e.editor.TakePendingChanges();
    // ResetAll leaves an entry for each of the three actions, even edit.x with its empty default
    // and file.open, whose default equals its binding.
    EXPECT_EQ(changes, (std::map<std::string, std::string>{
                           {"edit.x", ""}, {"file.new", "Ctrl+N"}, {"file.open", "Ctrl+O"}}));
    EXPECT_FALSE(e.editor.HasPendingChanges());
}
