#pragma once

#include <optional>
#include <string>
#include <vector>

#include "view/GenomeCommandRules.h"
#include "view/GenomeDocument.h"

struct SaveAsPlace;

// Whether an egg in a running game still waits to hatch; its genome file becomes a living
// creature's inherited genome the moment it hatches.
enum class LiveEggStatus : int
{
    Pending = 0,
    Gone = 1,          // hatched or removed
    MaybeHatching = 2, // a creature hatches and the game cannot say from which egg
    Unknown = 3,       // the game could not be asked; the error text says why
};

// What the running game said of the document's egg.
struct EggCheck
{
    LiveEggStatus status = LiveEggStatus::Unknown;
    std::string error; // why the game could not say, for Unknown
};

// Another genome window, as a message names it.
struct OtherWindow
{
    int number = 0;
    std::string title;
};

// A save that could overwrite or lose work, asked before it goes on.
enum class SaveRisk
{
    ReplaceExisting,  // the Save As name, with its extension added, names a file that exists
    ChangedOnDisk,    // the file (or its captions) changed since it was read or saved
    EggStatusUnknown, // the game could not say whether the egg still waits
    GenusGeneChanged, // a waiting egg's edited Genus gene will hatch
};

// What the session tells the user on its way through an operation.
enum class SessionNotice
{
    NoGenomeToSave,
    SaveAsOntoContainer, // Save As would replace the archive the genome lives in
    OpenInOtherWindow,   // the Save As file is another window's
    LiveCreatureFile,    // Save As onto a living creature's genome file
    EggGone,             // before a save: the egg hatched or was removed
    EggMaybeHatching,    // before a save: a creature hatches, from which egg is unknown
    SaveFailed,          // text, then the writer's words in detail
    CaptionWarning,      // the genome is written; the text says what became of its captions
    EggUnknownAfterSave, // detail: why the game could not say
    EggMaybeHatchedAfterSave,
    EggGoneAfterSave,
    NotSavedYet,         // Revert: the genome has no file to read again
    RevertFileGone,      // Revert: text, the file no longer there
    FileNotFound,        // text: the path to open
    GenomeNotFound,      // text: the genome name the container no longer holds
    ContainerUnreadable, // text: why the container gave no genome
    NoGenomesFound,      // text: which kind of container holds none
    RecoverySetGone,     // the set the user took was gone meanwhile
    LoadFailed,          // text: what the reader said of the file
    LoadException,       // text: what went wrong on the worker; empty when nobody knows
    OpenFailed,          // the loaded genome could not be shown; detail: the eight-bit reason, if any
    ReaderNotes,         // text: what the reader noted of the genome, a blank line apart; stays last
};

struct SessionMessage
{
    SessionNotice notice;
    std::string text;   // UTF-8: a file name, or the words of the session
    std::string detail; // eight-bit words of the writer, or the game's UTF-8 reply for the egg
    OtherWindow window; // for OpenInOtherWindow
};

// The questions an operation of the session asks on its way, each answered as data; the window
// answers them with its message boxes and file dialogs, tests from a script. Paths are UTF-8.
class SessionQuestions
{
public:
    // "Save changes ...?" before a modified genome is replaced or closed.
    virtual DiscardAnswer AskDiscard(const std::string& question) = 0;
    // The name Save As writes, as the user typed it; empty when cancelled. The place is where the
    // document's file is; none while untitled.
    virtual std::string AskSaveAsName(const std::optional<SaveAsPlace>& place) = 0;
    // The Save As name was accepted: later ones start in its folder.
    virtual void RememberSaveFolder(const std::string& path) = 0;
    // True to save although the save carries the risk; the text names the file or says what changed.
    virtual bool AskSaveAnyway(SaveRisk risk, const std::string& text) = 0;
    // Whether the document's egg still waits in the running game.
    virtual EggCheck CheckEgg(int game, const std::string& moniker) = 0;
    // Another window showing the genome file at the path.
    virtual std::optional<OtherWindow> FindOtherWindowShowing(const std::string& path) = 0;
    // Raises another window that shows the file (the genome of that name in it); true when one did,
    // and this one is to leave it there.
    virtual bool RaiseOtherWindowShowing(const std::string& path, const std::string& genomeName) = 0;
    // The genome of an ".agents" or ".egg" file to open; none when cancelled.
    virtual std::optional<std::string> ChooseContainerGenome(const std::vector<std::string>& names,
                                                             bool egg) = 0;
    // True to read back the unsaved work a recovery set kept; the question names it.
    virtual bool AskRecover(const std::string& question) = 0;
    // True to lose the unsaved changes and read the file again.
    virtual bool AskRevert() = 0;
    // The game a new genome is for; none when cancelled.
    virtual std::optional<NewGenomeChoice> ChooseNewGenomeKind() = 0;
    // The window is going: a load's outcome is of no use.
    virtual bool IsClosing() = 0;
    // Autorecovery is on and the window stays: unsaved work may be copied now.
    virtual bool IsAutoSaveAllowed() = 0;
    virtual void Tell(const SessionMessage& message) = 0;

protected:
    ~SessionQuestions() = default;
};

// What the session announces to the window; every call comes on the GUI thread.
class SessionListener
{
public:
    // Another genome is about to replace the document's (load, new, revert): what works on the
    // outgoing genome alone lets go of it.
    virtual void OnGenomeReplacing() = 0;
    // The document's genome was replaced: read from a file, recovered, or made new.
    virtual void OnGenomeReplaced(GenomeArrival arrival) = 0;
    // The path, the modified mark or the live state changed: the title and the status bar.
    virtual void OnDocumentStateChanged() = 0;
    // A save was written: Recent Files, and the recovery copy of what it left unsaved.
    virtual void OnSaveFinished() = 0;
    // Revert goes on: the gene dialogs close without writing.
    virtual void OnRevertStarting() = 0;
    // A worker reads a genome: the window shows it is busy until the outcome is here.
    virtual void OnLoadStarted() = 0;
    virtual void OnLoadSettled() = 0;
    // An open is over: with the genome shown (what was asked to show in it comes now), or not.
    virtual void OnOpenEnded(bool genomeShown) = 0;

protected:
    ~SessionListener() = default;
};
