#pragma once

#include <optional>

#include <wx/string.h>

struct SaveOutcome;
class GenomeSession;
class SettingsView;
class wxWindow;

// What the questions and messages of a save need from the window they belong to.
class DocumentSaverHost
{
public:
    // Another genome window, as a message names it.
    struct OtherWindow
    {
        int number;
        wxString title;
    };

    virtual wxWindow* GetFrame() = 0;
    virtual SettingsView* GetSettings() const = 0;
    // The game whose genetics folder Save As opens without a file or a folder of the settings:
    // the cover's choice, else the genome's; none without either.
    virtual std::optional<int> GetShownGame() const = 0;
    // Another window showing the genome file at the path.
    virtual std::optional<OtherWindow> GetOtherWindowShowing(const wxString& path) const = 0;
    // A written save: Recent Files, the title and the status bar follow, and the recovery copy of
    // what it left unsaved.
    virtual void FinishSave() = 0;

protected:
    ~DocumentSaverHost() = default;
};

// Save, Save As and the question before unsaved work is given up, with every question and
// message on the way; what is written and when follows the session's rules.
class DocumentSaver
{
public:
    DocumentSaver(GenomeSession& session, DocumentSaverHost& host) : session(session), host(host) {}

    // True when the caller may go on replacing or closing the genome.
    bool ConfirmDiscardChanges(const wxString& question);
    void Save();
    bool SaveAs();

private:
    bool SaveToFile(const wxString& path);
    bool SaveIntoContainer();
    // False when the egg's state keeps the genome from being written over its file.
    bool ConfirmEggStillWaiting(const wxString& path, bool& eggWasPending);
    void TellEggStatusAfterSave();
    // False after telling the user why nothing was written; a captions' warning is told too.
    bool ShowSaveOutcome(const SaveOutcome& outcome);
    // Captions are saved with the genome unless the settings keep to the default caption files.
    bool WritesCaptions() const;
    bool ConfirmOverwriteIfChangedOnDisk(const wxString& path);

    GenomeSession& session;
    DocumentSaverHost& host;
};
