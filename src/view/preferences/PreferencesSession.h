#pragma once

// What the preferences dialog does to the settings, step by step; the session decides the order.
class PreferencesSteps
{
public:
    virtual ~PreferencesSteps() = default;
    // Writes the settings file; a failure is shown by the step itself.
    virtual void SaveFile() = 0;
    // Keeps what only memory holds (last folders, script results), for a discard.
    virtual void TakeSnapshot() = 0;
    // Controls into the settings, and what takes effect at once, before the file is written.
    virtual void StoreControls() = 0;
    // Settings into the controls.
    virtual void LoadControls() = 0;
    // Reads the file again, puts the snapshot back, reloads the key bindings and tooltips.
    virtual void ReadFileAgain() = 0;
    // The built-in values in memory, the key bindings reloaded from them, every tab refilled.
    virtual void ResetToDefaults() = 0;
    virtual void SendApplied() = 0;
    virtual bool AskDiscard() = 0;
    virtual bool AskReset() = 0;
    virtual void Finish(bool ok) = 0;
    virtual void EnableApply(bool enabled) = 0;
};

// The preferences' life: written when opened and at every apply, never by Cancel or a reset; a
// Cancel after changes reads the file back, so what went straight into the settings is undone.
class PreferencesSession
{
public:
    explicit PreferencesSession(PreferencesSteps& steps) : steps(steps) {}

    void Open();
    void MarkModified();
    bool IsModified() const { return modified; }
    void Ok();
    void Apply();
    void Cancel();
    void ResetToDefaults();

private:
    void ApplyStep();

    PreferencesSteps& steps;
    bool modified = false;
};
