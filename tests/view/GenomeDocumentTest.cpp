/*
 * Exercises GenomeDocument without a window: how it is bound to a file, a container or a game's
 * live genome, and what it then decides about saving, discarding, reverting, recovery sets and
 * recent files. Most tests build a document through a helper, change its state, and compare its
 * decisions with a table. The later ones use real temporary folders, where digests recorded when a
 * file is read are compared with the disk before it is written over. There the order matters: bind
 * the path, record the disk state, and only then adopt a recovered set.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/TempFolder.h"
#include "utils/Sha256.h"
#include "view/AutoSave.h"
#include "view/GenomeDocument.h"

namespace
{

// Both live kinds set liveGenome. What separates them is the moniker: a waiting egg has one and
// may be saved in place, while a living creature here has none and may not.
enum class Binding
{
    PlainFile,
    LiveCreature,
    WaitingEgg,
};

// A Container document still has a file path of its own. The container's path is kept beside it
// and is the one shown and watched.
enum class Place
{
    Untitled,
    GenomeFile,
    Container,
};

// Builds a document in the state a finished load leaves: the genome is installed first as Read, so
// it counts as unmodified, and then the binding is applied. With hasGenome false the binding is
// still made, which lets tests show that a path alone is not enough to save.
GenomeDocument MakeDocument(Binding binding, Place place = Place::GenomeFile, bool hasGenome = true)
{
    GenomeDocument document(binding != Binding::PlainFile);
    if (hasGenome)
        document.InstallGenome(std::make_unique<Genome>(), GenomeArrival::Read);
    DocumentBinding loaded;
    loaded.liveGenome = binding != Binding::PlainFile;
    if (binding == Binding::WaitingEgg)
    {
        // The moniker is what makes this a waiting egg. Leaving it empty would give the same
        // document as LiveCreature.
        loaded.liveMoniker = "001-egg-abcde-fghij-klmno-pqrst";
        loaded.liveGame = 3;
    }
    if (place == Place::Container)
        loaded.containerPath = "/games/Alpha.creature";
    document.BindLoaded(place == Place::Untitled ? "" : "/games/Alpha.gen", loaded);
    return document;
}

// Holds both answers about saving, since they can differ: a living creature is not allowed a plain
// save, yet its action is SaveAs and not Nothing.
struct SaveCase
{
    const char* name;
    Binding binding;
    bool hasGenome;
    Place place;
    bool allowed;
    SaveAction action;
};

} // namespace

TEST(GenomeDocument, save_refuses_a_living_creatures_file_and_routes_the_rest)
{
    // The order of precedence shows in the rows: no genome gives Nothing whatever the binding, a
    // living creature gives SaveAs even in a container, and after that an empty path, a container
    // or a plain file picks the route.
    const SaveCase cases[] = {
        {"no genome", Binding::PlainFile, false, Place::GenomeFile, false, SaveAction::Nothing},
        {"untitled", Binding::PlainFile, true, Place::Untitled, true, SaveAction::SaveAs},
        {"plain file", Binding::PlainFile, true, Place::GenomeFile, true, SaveAction::ToFile},
        {"container", Binding::PlainFile, true, Place::Container, true, SaveAction::IntoContainer},
        {"living creature", Binding::LiveCreature, true, Place::GenomeFile, false, SaveAction::SaveAs},
        {"living creature's container", Binding::LiveCreature, true, Place::Container, false,
         SaveAction::SaveAs},
        {"waiting egg", Binding::WaitingEgg, true, Place::GenomeFile, true, SaveAction::ToFile},
        {"waiting egg, no genome", Binding::WaitingEgg, false, Place::GenomeFile, false, SaveAction::Nothing},
    };
    for (const SaveCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const GenomeDocument document = MakeDocument(entry.binding, entry.place, entry.hasGenome);
        EXPECT_EQ(document.IsSaveAllowed(), entry.allowed);
        EXPECT_EQ(document.DecideSave(), entry.action);
    }
}

TEST(GenomeDocument, save_as_onto_its_own_file_is_refused_only_for_a_living_creature)
{
    struct Case
    {
        const char* name;
        Binding binding;
        bool ownFile;
        SaveAsAction action;
    };
    // An egg saved onto its own file is written in place and so stays bound to the game, while
    // saving it elsewhere makes a plain file. For a plain document the target makes no difference.
    const Case cases[] = {
        {"creature, own file", Binding::LiveCreature, true, SaveAsAction::RefuseLiveCreature},
        {"creature, other file", Binding::LiveCreature, false, SaveAsAction::SaveAsPlainFile},
        {"egg, own file", Binding::WaitingEgg, true, SaveAsAction::SaveInPlace},
        {"egg, other file", Binding::WaitingEgg, false, SaveAsAction::SaveAsPlainFile},
        {"plain, own file", Binding::PlainFile, true, SaveAsAction::SaveAsPlainFile},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(MakeDocument(entry.binding).DecideSaveAs(entry.ownFile), entry.action);
    }
    // Both conditions are needed: the document must be in a container, and the chosen target must
    // be that same file.
    EXPECT_TRUE(MakeDocument(Binding::PlainFile, Place::Container).IsSaveAsOntoContainer(true));
    EXPECT_FALSE(MakeDocument(Binding::PlainFile, Place::Container).IsSaveAsOntoContainer(false));
    EXPECT_FALSE(MakeDocument(Binding::PlainFile).IsSaveAsOntoContainer(true));
}

TEST(GenomeDocument, a_saved_copy_is_no_longer_the_games_and_a_failed_one_is_bound_again)
{
    GenomeDocument document = MakeDocument(Binding::WaitingEgg, Place::Container);
    // Replaces the game number 3 set by MakeDocument with 2, so the check below proves that this
    // value survived, not a default.
    document.SetLiveMoniker("egg", 2);
    // The returned binding is the sole record here of the live state and container just given up.
    // A caller whose write may fail has to keep it for RestoreBinding.
    const DocumentBinding earlier = document.BecomePlainFile();
    EXPECT_FALSE(document.IsLiveGenome());
    EXPECT_FALSE(document.HasLiveMoniker());
    EXPECT_FALSE(document.IsInContainer());
    EXPECT_EQ(document.GetLiveGame(), 2) << "the game keeps its value";
    // With the container dropped, the shown path falls back to the file path that was underneath
    // all along.
    EXPECT_EQ(document.GetShownPath(), "/games/Alpha.gen");
    EXPECT_EQ(document.DecideSave(), SaveAction::ToFile);

    document.RestoreBinding(earlier);
    EXPECT_EQ(document.GetLiveMoniker(), "egg");
    EXPECT_EQ(document.GetShownPath(), "/games/Alpha.creature");
    EXPECT_EQ(document.DecideSave(), SaveAction::IntoContainer);

    // Clears the path and the container together, so even a genome that came from a container now
    // needs Save As.
    document.BecomeUntitled();
    EXPECT_TRUE(document.GetShownPath().empty());
    EXPECT_EQ(document.DecideSave(), SaveAction::SaveAs);
}

TEST(GenomeDocument, a_load_binds_the_document_and_keeps_the_game_without_a_moniker)
{
    GenomeDocument document(false);
    document.InstallGenome(std::make_unique<Genome>(), GenomeArrival::Read);
    // Sets a game with an empty moniker, the state in which the following load must leave the game
    // number alone.
    document.SetLiveMoniker("", 2);
    DocumentBinding creature;
    creature.liveGenome = true;
    creature.liveGame = 0;
    // This binding has no moniker, so its liveGame of 0 is not taken over and the earlier 2
    // remains. The second load brings a moniker, and with it the game changes to 3.
    document.BindLoaded("/games/Beta.gen", creature);
    EXPECT_TRUE(document.IsLiveGenome());
    EXPECT_EQ(document.GetLiveGame(), 2);
    EXPECT_EQ(document.DecideSave(), SaveAction::SaveAs);

    DocumentBinding egg;
    egg.liveGenome = true;
    egg.liveMoniker = "egg2";
    egg.liveGame = 3;
    egg.containerPath = "/games/Beta.egg";
    egg.containerGenomeName = "Father";
    document.BindLoaded("/games/Beta.egg", egg);
    EXPECT_EQ(document.GetLiveMoniker(), "egg2");
    EXPECT_EQ(document.GetLiveGame(), 3);
    EXPECT_EQ(document.GetContainerGenomeName(), "Father");
    EXPECT_EQ(document.DecideSave(), SaveAction::IntoContainer);
}

TEST(GenomeDocument, unsaved_changes_are_asked_about_and_saved_the_way_the_file_allows)
{
    struct Case
    {
        const char* name;
        Binding binding;
        DiscardAnswer answer;
        DiscardStep step;
    };
    const Case cases[] = {
        {"save a plain file", Binding::PlainFile, DiscardAnswer::Save, DiscardStep::SaveFirst},
        {"save a waiting egg", Binding::WaitingEgg, DiscardAnswer::Save, DiscardStep::SaveFirst},
        {"save a living creature", Binding::LiveCreature, DiscardAnswer::Save, DiscardStep::SaveAsFirst},
        {"discard", Binding::LiveCreature, DiscardAnswer::Discard, DiscardStep::GoOn},
        {"cancel", Binding::PlainFile, DiscardAnswer::Cancel, DiscardStep::Stay},
    };
    // DecideDiscard without an answer looks at the modified mark: Ask after MarkModified, GoOn
    // after MarkSaved. With an answer it follows the answer, as the last check shows by passing
    // one while the document counts as saved.
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        GenomeDocument document = MakeDocument(entry.binding);
        document.MarkModified();
        EXPECT_EQ(document.DecideDiscard(), DiscardStep::Ask);
        document.MarkSaved();
        EXPECT_EQ(document.DecideDiscard(), DiscardStep::GoOn);
        EXPECT_EQ(document.DecideDiscard(entry.answer), entry.step);
    }
}

namespace
{

// What happens to a document, as the window does it.
enum class Step
{
    Read,         // a genome read from the document's file
    Create,       // New Genome
    Recover,      // a genome read from a recovery set
    Edit,         // an edit the window marks
    CommandEdit,  // an edit command marking the genome itself
    Save,         // a save that wrote the file
    FailedSaveAs, // a Save As whose write failed
};

void Apply(GenomeDocument& document, Step step)
{
    // The reader clears the genome it fills, which marks it.
    auto arrived = std::make_unique<Genome>();
    // The mark is set on purpose before the genome is handed over. A Read or Created arrival has
    // to clear it, or a freshly opened file would ask to be saved.
    arrived->SetModified(true);
    switch (step)
    {
    case Step::Read:
        document.InstallGenome(std::move(arrived), GenomeArrival::Read);
        break;
    case Step::Create:
        // Gives up the old path before the new genome arrives, so a save goes to Save As and not
        // over the file that was open before.
        document.BecomeUntitled();
        document.InstallGenome(std::move(arrived), GenomeArrival::Created);
        break;
    case Step::Recover:
        // Handed over unmarked, the opposite of the other arrivals, so the modified state expected
        // afterwards can come only from GenomeArrival::Recovered.
        document.InstallGenome(std::make_unique<Genome>(), GenomeArrival::Recovered);
        break;
    case Step::Edit:
        document.MarkModified();
        break;
    case Step::CommandEdit:
        // Goes past the document and marks the genome directly. The document must notice it, so it
        // cannot rely on its own MarkModified alone.
        document.GetGenome()->SetModified(true);
        break;
    case Step::Save:
        document.MarkSaved();
        break;
    case Step::FailedSaveAs:
        // The inner call runs first and gives up the binding, and the outer call puts it back. The
        // modified mark must come through both unchanged, since nothing was written.
        document.RestoreBinding(document.BecomePlainFile());
        break;
    }
}

} // namespace

TEST(GenomeDocument, the_modified_mark_follows_loads_edits_saves_and_new_genomes)
{
    struct Case
    {
        const char* name;
        Binding binding;
        std::vector<Step> steps;
        bool modified;
        SaveAction save;
    };
    // The steps run from left to right on one document, so the last one that touches the mark
    // decides. Read, Edit, Read ends unmodified because the second read replaces the edited
    // genome, while Read, Edit, FailedSaveAs stays modified.
    const Case cases[] = {
        {"nothing open", Binding::PlainFile, {}, false, SaveAction::Nothing},
        {"fresh load", Binding::PlainFile, {Step::Read}, false, SaveAction::ToFile},
        {"edit", Binding::PlainFile, {Step::Read, Step::Edit}, true, SaveAction::ToFile},
        {"edit command", Binding::PlainFile, {Step::Read, Step::CommandEdit}, true, SaveAction::ToFile},
        {"saved", Binding::PlainFile, {Step::Read, Step::Edit, Step::Save}, false, SaveAction::ToFile},
        {"failed save",
         Binding::PlainFile,
         {Step::Read, Step::Edit, Step::FailedSaveAs},
         true,
         SaveAction::ToFile},
        {"reverted", Binding::PlainFile, {Step::Read, Step::Edit, Step::Read}, false, SaveAction::ToFile},
        {"new genome", Binding::PlainFile, {Step::Read, Step::Edit, Step::Create}, false, SaveAction::SaveAs},
        {"recovered", Binding::PlainFile, {Step::Recover}, true, SaveAction::ToFile},
        {"recovered, then saved", Binding::PlainFile, {Step::Recover, Step::Save}, false, SaveAction::ToFile},
        {"living creature edited", Binding::LiveCreature, {Step::Read, Step::Edit}, true, SaveAction::SaveAs},
        {"waiting egg edited", Binding::WaitingEgg, {Step::Read, Step::Edit}, true, SaveAction::ToFile},
        {"living creature made new",
         Binding::LiveCreature,
         {Step::Read, Step::Edit, Step::Create},
         false,
         SaveAction::SaveAs},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Starts without a genome, so the steps alone bring one in and the row with no steps
        // covers an empty document.
        GenomeDocument document = MakeDocument(entry.binding, Place::GenomeFile, false);
        for (Step step : entry.steps)
            Apply(document, step);
        EXPECT_EQ(document.IsModified(), entry.modified);
        EXPECT_EQ(document.DecideDiscard(), entry.modified ? DiscardStep::Ask : DiscardStep::GoOn);
        // Autosaving needs the argument to be true as well as unsaved changes. With false, an
        // edited document is left alone too.
        EXPECT_EQ(document.ShouldAutoSave(true), entry.modified);
        EXPECT_FALSE(document.ShouldAutoSave(false));
        EXPECT_EQ(document.DecideSave(), entry.save);
    }
}

TEST(GenomeDocument, revert_and_the_caption_reload_go_back_only_to_a_file_of_its_own)
{
    struct Case
    {
        const char* name;
        Binding binding;
        Place place;
        bool hasGenome;
        bool modified;
        bool fileExists;
        bool canRevert;
        bool offersSavedGenome;
        CaptionReload reload; // once the caption settings changed
    };
    // CanRevert needs a genome, an existing file and no live binding. OffersSavedGenome needs
    // unsaved changes as well, so "saved file" can revert but offers nothing.
    const Case cases[] = {
        {"saved file", Binding::PlainFile, Place::GenomeFile, true, false, true, true, false,
         CaptionReload::Reload},
        {"edited file", Binding::PlainFile, Place::GenomeFile, true, true, true, true, true,
         CaptionReload::AskFirst},
        {"file gone", Binding::PlainFile, Place::GenomeFile, true, true, false, false, false,
         CaptionReload::AskFirst},
        {"container", Binding::PlainFile, Place::Container, true, true, true, true, true,
         CaptionReload::AskFirst},
        {"untitled", Binding::PlainFile, Place::Untitled, true, true, false, false, false,
         CaptionReload::Keep},
        {"living creature", Binding::LiveCreature, Place::GenomeFile, true, true, true, false, false,
         CaptionReload::AskFirst},
        {"waiting egg", Binding::WaitingEgg, Place::GenomeFile, true, false, true, false, false,
         CaptionReload::Reload},
        {"no genome", Binding::PlainFile, Place::GenomeFile, false, false, true, false, false,
         CaptionReload::Keep},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        GenomeDocument document = MakeDocument(entry.binding, entry.place, entry.hasGenome);
        if (entry.modified)
            document.MarkModified();
        EXPECT_EQ(document.CanRevert(entry.fileExists), entry.canRevert);
        EXPECT_EQ(document.OffersSavedGenome(entry.fileExists), entry.offersSavedGenome);
        // The caption reload is not told whether the file exists and does not exclude live
        // genomes. With a genome and a path, the modified mark chooses between AskFirst and
        // Reload; without either of them the answer is Keep.
        EXPECT_EQ(document.DecideCaptionReload(true), entry.reload);
        EXPECT_EQ(document.DecideCaptionReload(false), CaptionReload::Keep);
    }
}

TEST(GenomeDocument, only_a_change_to_the_watched_file_or_its_captions_asks_before_they_are_written_over)
{
    struct Case
    {
        const char* name;
        Place place;
        DiskDigests recorded; // when the document was read
        bool sameAsWatched;
        bool writesCaptions;
        DiskDigests current; // now
        std::string question;
    };
    // The shared end of the messages starts with a space, because the rows put a subject and "has"
    // in front of it.
    const std::string tail = " changed on disk since this window opened or last saved it. Saving now "
                             "will replace those changes.\n\nSave anyway?";
    // The digest that means there is no captions file. It differs from an empty digest, which
    // means nothing was recorded: going from this value to "c2" is a change, while an empty record
    // asks nothing.
    const std::string none(NoCaptionsDigest);
    // A changed genome is reported ahead of changed captions, so when both differ one question
    // names the genome file. Captions count only if the save writes them, and nothing counts if
    // the target is not the watched file. In the "container genome" row the digest goes from "aa"
    // to empty, and that counts as a change too.
    const Case cases[] = {
        {"unchanged", Place::GenomeFile, {"aa", "c1"}, true, true, {"aa", "c1"}, ""},
        {"changed", Place::GenomeFile, {"aa", "c1"}, true, true, {"bb", "c1"}, "Alpha.gen has" + tail},
        {"genome and captions changed",
         Place::GenomeFile,
         {"aa", "c1"},
         true,
         true,
         {"bb", "c2"},
         "Alpha.gen has" + tail},
        {"captions changed",
         Place::GenomeFile,
         {"aa", "c1"},
         true,
         true,
         {"aa", "c2"},
         "The captions file Alpha.gno has" + tail},
        {"captions made meanwhile",
         Place::GenomeFile,
         {"aa", none},
         true,
         true,
         {"aa", "c2"},
         "The captions file Alpha.gno has" + tail},
        {"captions the save leaves alone", Place::GenomeFile, {"aa", "c1"}, true, false, {"aa", "c2"}, ""},
        {"another file", Place::GenomeFile, {"aa", "c1"}, false, true, {"bb", "c2"}, ""},
        {"nothing recorded", Place::GenomeFile, {"", ""}, true, true, {"bb", "c2"}, ""},
        {"container genome",
         Place::Container,
         {"aa", "c1"},
         true,
         true,
         {"", "c1"},
         "Alpha.creature has" + tail},
        {"container captions",
         Place::Container,
         {"aa", "c1"},
         true,
         true,
         {"aa", none},
         "The captions file Alpha.creature.gno has" + tail},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        GenomeDocument document = MakeDocument(Binding::PlainFile, entry.place);
        // The digests are handed over as functions, not values, so the document can leave them
        // uncalled when it has nothing to compare.
        document.RecordDiskState(
            {[&] { return entry.recorded.genome; }, [&] { return entry.recorded.captions; }});
        EXPECT_EQ(document.GetWatchedPath(), document.GetShownPath());
        EXPECT_EQ(document.OverwriteQuestion(
                      document.GetShownPath(), entry.sameAsWatched, entry.writesCaptions,
                      {[&] { return entry.current.genome; }, [&] { return entry.current.captions; }}),
                  entry.question);
    }

    // In a file of several genomes only the document's genome and its captions count.
    struct SeveralCase
    {
        const char* container;
        const char* genomeName;
        DiskDigests current;
        std::string question;
    };
    // The wording follows where the captions live. For an agents file the question names the
    // genome's captions inside it, while for an egg it names a separate file built from the
    // container's name and the genome's name in lower case: Clutch.egg and Father give
    // Clutch.egg.father.gno.
    const SeveralCase several[] = {
        {"/games/Pack.AGENTS", "norn.gen", {"", "c1"}, "The genome norn.gen in Pack.AGENTS has" + tail},
        {"/games/Pack.AGENTS",
         "norn.gen",
         {"aa", "c2"},
         "The captions of the genome norn.gen in Pack.AGENTS have changed on disk since this window opened "
         "or last saved them. Saving now will replace those changes.\n\nSave anyway?"},
        {"/games/Clutch.egg", "Father", {"bb", "c1"}, "The genome Father in Clutch.egg has" + tail},
        {"/games/Clutch.egg", "Father", {"aa", "c2"}, "The captions file Clutch.egg.father.gno has" + tail},
    };
    for (const SeveralCase& entry : several)
    {
        SCOPED_TRACE(entry.question);
        GenomeDocument document(false);
        DocumentBinding binding;
        binding.containerPath = entry.container;
        binding.containerGenomeName = entry.genomeName;
        // The container is its own file path here and no genome is installed, since the overwrite
        // question depends on the binding and the digests alone.
        document.BindLoaded(binding.containerPath, binding);
        document.RecordDiskState({[] { return std::string("aa"); }, [] { return std::string("c1"); }});
        EXPECT_EQ(document.OverwriteQuestion(
                      entry.container, true, true,
                      {[&] { return entry.current.genome; }, [&] { return entry.current.captions; }}),
                  entry.question);
    }

    GenomeDocument untitled(false);
    // Throws if it is called, which proves that an untitled document does not try to read a
    // digest. With nothing recorded, a later question about a real path stays empty.
    const auto noFile = []() -> std::string { throw std::logic_error("no file to read"); };
    untitled.RecordDiskState({noFile, noFile});
    EXPECT_TRUE(untitled.GetWatchedPath().empty());
    EXPECT_EQ(
        untitled.OverwriteQuestion("/games/Alpha.gen", true, true,
                                   {[] { return std::string("bb"); }, [] { return std::string("c2"); }}),
        "");
}

namespace
{

// A set left behind under the name, as a copy of the program that crashed leaves one.
void LeaveSet(const std::string& setPath, const std::string& time, bool withCaptions)
{
    // Puts the files on disk without claiming the name, so the tests can control claiming and
    // writing separately. Captions are either one byte or empty, and the base digests are not set.
    WriteAutoSave(
        {{1, 2, 3}, withCaptions ? ByteVector{9} : ByteVector{}, setPath, "/games/Alpha.gen", time, ""});
}

} // namespace

TEST(GenomeDocument, the_recovery_set_follows_the_documents_name_and_only_its_own_set_is_deleted)
{
    const TempFolder recovery;
    const std::string folder = recovery.Path().string();
    GenomeDocument document = MakeDocument(Binding::PlainFile, Place::Untitled);
    EXPECT_EQ(document.AutoSaveSetName(folder, 2), UntitledAutoSavePath(folder, 2));
    // Claiming returns the place the document really got, which need not be the one asked for, so
    // the set has to be written to the returned path.
    const std::string untitled = document.ClaimAutoSaveSet(document.AutoSaveSetName(folder, 2));
    EXPECT_EQ(untitled, UntitledAutoSavePath(folder, 2));
    LeaveSet(untitled, "one", false);

    // A second window of the same name gets a place of its own.
    GenomeDocument other = MakeDocument(Binding::PlainFile, Place::Untitled);
    // Asks for the very name the first document still holds, and must be given a different one, or
    // two windows would overwrite each other's work.
    const std::string otherPlace = other.ClaimAutoSaveSet(UntitledAutoSavePath(folder, 2));
    EXPECT_NE(otherPlace, untitled);
    LeaveSet(otherPlace, "two", false);

    // Saved under a name: the next autosave starts a set of that name, and the untitled one goes.
    document.SetFilePath("/games/Alpha.gen");
    // With a path, the set's name comes from that path, and the number that went into the untitled
    // name plays no part.
    const std::string named = document.AutoSaveSetName(folder, 2);
    EXPECT_EQ(named, AutoSavePathFor(folder, "/games/Alpha.gen", ""));
    // Moving the claim to the new name also deletes the set held until now. Otherwise the old
    // untitled copy would be offered for recovery later, although its work has a name.
    EXPECT_EQ(document.ClaimAutoSaveSet(named), named);
    EXPECT_FALSE(AutoSaveExists(untitled));
    EXPECT_TRUE(AutoSaveExists(otherPlace)) << "another window's set";

    LeaveSet(named, "three", false);
    // Removes the files and gives up the claim in one step, as the next two checks show.
    document.DeleteHeldAutoSaveSet();
    EXPECT_FALSE(document.HoldsAutoSaveSet());
    EXPECT_FALSE(AutoSaveExists(named));
    other.DeleteHeldAutoSaveSet();
}

TEST(GenomeDocument, a_left_behind_set_is_offered_and_replaced_only_once_a_fresh_one_is_written)
{
    const TempFolder recovery;
    const std::string folder = recovery.Path().string();
    const std::string untitled = UntitledAutoSavePath(folder, 1);
    // With nothing on disk there is no offer. The second argument is the name used in the
    // question, and an empty one gives "an untitled genome".
    EXPECT_FALSE(GenomeDocument::FindRecovery(untitled, ""));

    LeaveSet(untitled, "Thu 04:00", true);
    {
        // The offer itself holds the set while it exists, so a second search finds nothing.
        // Leaving this block lets go of it, and the search after the block succeeds again.
        const std::optional<RecoveryOffer> asked = GenomeDocument::FindRecovery(untitled, "");
        ASSERT_TRUE(asked);
        EXPECT_FALSE(GenomeDocument::FindRecovery(untitled, "")) << "another window is asking about it";
    }
    std::optional<RecoveryOffer> offer = GenomeDocument::FindRecovery(untitled, "");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->question, "Recover unsaved changes to an untitled genome?\nLast autosave at Thu 04:00.");
    EXPECT_FALSE(GenomeDocument::FindRecovery(AutoSavePathFor(folder, "/games/Alpha.gen", ""), "Alpha"));

    // Recovered as the untitled document it was: the fresh copy goes into the same set.
    GenomeDocument document = MakeDocument(Binding::PlainFile, Place::Untitled);
    // Returns the path of the set's captions, to be read with the recovered genome. For a set
    // without captions, as further down, the result is empty.
    EXPECT_EQ(document.HoldRecoveredSet(std::move(*offer)), untitled + ".captions.gno");
    // False means the next autosave goes into the recovered set itself, so there is no older set
    // to drop afterwards.
    EXPECT_FALSE(document.AdoptRecoveredSet(document.AutoSaveSetName(folder, 1)));
    EXPECT_EQ(document.ClaimAutoSaveSet(document.AutoSaveSetName(folder, 1)), untitled);

    // Recovered into a named document: the recovered set stays until the fresh one is on disk.
    const std::string named = AutoSavePathFor(folder, "/games/Alpha.gen", "");
    LeaveSet(named, "Fri 05:00", false);
    offer = GenomeDocument::FindRecovery(named, "Alpha");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->question, "Recover unsaved changes to Alpha?\nLast autosave at Fri 05:00.");
    GenomeDocument renamed = MakeDocument(Binding::PlainFile, Place::Untitled);
    EXPECT_EQ(renamed.HoldRecoveredSet(std::move(*offer)), "");
    // The new path gives the next autosave another name than the recovered set has, so
    // AdoptRecoveredSet returns true and two sets are in play until the older one is dropped.
    renamed.SetFilePath("/games/Beta.gen");
    const std::string fresh = renamed.AutoSaveSetName(folder, 1);
    EXPECT_TRUE(renamed.AdoptRecoveredSet(fresh));
    ASSERT_EQ(renamed.ClaimAutoSaveSet(fresh), fresh);
    // The fresh name is claimed but nothing has been written there. Deleting the recovered set now
    // would lose the only copy of the work, so it has to stay.
    renamed.DropRecoveredSet();
    EXPECT_TRUE(AutoSaveExists(named)) << "the fresh set was never written";

    LeaveSet(named, "Fri 05:00", false);
    // That the set is offered again shows that the earlier DropRecoveredSet gave up its hold on
    // it, even though it kept the files.
    offer = GenomeDocument::FindRecovery(named, "Alpha");
    ASSERT_TRUE(offer);
    renamed.HoldRecoveredSet(std::move(*offer));
    EXPECT_TRUE(renamed.AdoptRecoveredSet(fresh));
    // This time the fresh set is on disk before the drop, so the recovered one can go.
    LeaveSet(fresh, "Fri 05:01", false);
    renamed.DropRecoveredSet();
    EXPECT_FALSE(AutoSaveExists(named));
    EXPECT_TRUE(AutoSaveExists(fresh));
    renamed.DeleteHeldAutoSaveSet();
    document.DeleteHeldAutoSaveSet();
}

namespace
{

// What a window hands its document: the file's digest and its captions' as they are on disk now.
DiskDigestReader ReaderOf(const GenomeDocument& document)
{
    // The functions refer to the document and ask for its path when they are called, not now. The
    // path must be bound before they are used, and the document must still exist.
    return {[&document] { return Sha256HexOfFile(document.GetWatchedPath()); },
            [&document] { return document.ReadCaptionsDigest(); }};
}

GenomeDocument OpenedOn(const std::string& path)
{
    GenomeDocument document(false);
    document.InstallGenome(std::make_unique<Genome>(), GenomeArrival::Read);
    document.BindLoaded(path, DocumentBinding());
    // Has to follow BindLoaded, because the reader takes the watched path from the document and
    // there is none before that.
    document.RecordDiskState(ReaderOf(document));
    return document;
}

std::string AskedBeforeSaving(const GenomeDocument& document)
{
    // Asks as a save onto the document's own file that also writes captions, so a change to either
    // one can raise the question.
    return document.OverwriteQuestion(document.GetFilePath(), true, true, ReaderOf(document));
}

} // namespace

TEST(GenomeDocument, a_second_copy_saving_only_captions_over_the_firsts_is_asked_first)
{
    const TempFolder files;
    const std::string genome = files.File("c3-lilo.gen");
    WriteFileBytes(genome, {1, 2, 3});
    WriteFileBytes(files.File("c3-lilo.gno"), {7});
    // Both documents record the same digests, genome {1, 2, 3} and captions {7}. What follows
    // depends on which of them records again after a write.
    GenomeDocument first = OpenedOn(genome);
    GenomeDocument second = OpenedOn(genome);

    // The first renames a gene and saves: only the captions file changes.
    EXPECT_EQ(AskedBeforeSaving(first), "");
    WriteFileBytes(files.File("c3-lilo.gno"), {7, 1});
    // Recording again after its own save keeps the first document from taking that write for a
    // change made elsewhere. The second still has the digest of {7} while the disk holds {7, 1},
    // so it asks.
    first.RecordDiskState(ReaderOf(first));

    EXPECT_EQ(AskedBeforeSaving(second),
              "The captions file c3-lilo.gno has changed on disk since this window opened or last saved it. "
              "Saving now will replace those changes.\n\nSave anyway?");
    EXPECT_EQ(AskedBeforeSaving(first), "");

    // Captions that were not there when the second read the file count as a change too, and the
    // captions file is found whatever the case of its name.
    const std::string other = files.File("norn.gen");
    WriteFileBytes(other, {4});
    // Opened while no captions exist, the document records NoCaptionsDigest, not an empty digest.
    // That is why a captions file appearing later can be told from one that was not looked at.
    GenomeDocument before = OpenedOn(other);
    EXPECT_EQ(before.GetWatchedDigests().captions, NoCaptionsDigest);
    WriteFileBytes(files.File("NORN.GNO"), {8});
    EXPECT_EQ(AskedBeforeSaving(before),
              "The captions file NORN.GNO has changed on disk since this window opened or last saved it. "
              "Saving now will replace those changes.\n\nSave anyway?");
}

namespace
{

// What a copy's autosave of the document's unsaved work leaves behind when the copy is killed.
std::string LeaveWorkOf(const GenomeDocument& document, const std::string& folder, bool olderBuild)
{
    const std::string set = AutoSavePathFor(folder, document.GetFilePath(), "");
    AutoSaveJob job{{9, 9}, {}, set, document.GetFilePath(), "Fri 05:00", ""};
    // A set of an older build keeps both digest fields empty. Otherwise the set carries the
    // digests the document recorded on opening, which describe the file the edits started from,
    // not the file as it is now.
    if (!olderBuild)
    {
        job.baseGenomeDigestLine = document.GetWatchedDigests().genome;
        job.baseCaptionsDigestLine = document.GetWatchedDigests().captions;
    }
    WriteAutoSave(job);
    return set;
}

// A new copy opens the file and says yes to the recovery.
GenomeDocument RecoveredFrom(const std::string& set, const std::string& path)
{
    std::optional<RecoveryOffer> offer = GenomeDocument::FindRecovery(set, "c3-lilo");
    EXPECT_TRUE(offer);
    GenomeDocument document(false);
    // A failed EXPECT does not stop the function, and moving out of an empty optional would be
    // undefined, so an empty document is returned instead.
    if (!offer)
        return document;
    document.HoldRecoveredSet(std::move(*offer));
    document.InstallGenome(std::make_unique<Genome>(), GenomeArrival::Recovered);
    document.BindLoaded(path, DocumentBinding());
    // Records the file as it is now. The adoption below must come after it, because recording
    // replaces the digests to compare with and would wipe out those brought by the set.
    document.RecordDiskState(ReaderOf(document));
    document.AdoptRecoveredSet(set);
    return document;
}

} // namespace

TEST(GenomeDocument, a_recovered_genome_is_compared_with_the_file_its_unsaved_work_was_based_on)
{
    const TempFolder files;
    const TempFolder recovery;
    const std::string path = files.File("c3-lilo.gen");
    const std::string changed =
        "c3-lilo.gen has changed on disk since this window opened or last saved it. Saving now will replace "
        "those changes.\n\nSave anyway?";
    WriteFileBytes(path, {1, 2, 3});

    // Copy B edits and is killed; copy A saves meanwhile; a new copy recovers B's work.
    std::string set = LeaveWorkOf(OpenedOn(path), recovery.Path().string(), false);
    // Entries 3 and 4 of the set's meta data hold the genome and captions digests the work was
    // based on.
    EXPECT_EQ(ReadAutoSaveMeta(set)[3], Sha256HexOfFile(path));
    EXPECT_EQ(ReadAutoSaveMeta(set)[4], NoCaptionsDigest);
    // The work was based on {1, 2, 3} and the file now holds {1, 2}. Compared with the file as the
    // new copy found it there would be no difference, so the question can come only from the
    // digest kept in the set.
    WriteFileBytes(path, {1, 2});
    GenomeDocument recovered = RecoveredFrom(set, path);
    EXPECT_EQ(AskedBeforeSaving(recovered), changed);
    // Saved after the question: from then on what it wrote counts.
    recovered.RecordDiskState(ReaderOf(recovered));
    EXPECT_EQ(AskedBeforeSaving(recovered), "");
    recovered.DeleteHeldAutoSaveSet();

    // Nothing saved meanwhile: nothing to ask. Captions A saved meanwhile are asked about.
    set = LeaveWorkOf(OpenedOn(path), recovery.Path().string(), false);
    recovered = RecoveredFrom(set, path);
    EXPECT_EQ(AskedBeforeSaving(recovered), "");
    recovered.DeleteHeldAutoSaveSet();
    set = LeaveWorkOf(OpenedOn(path), recovery.Path().string(), false);
    // The set was based on a file without captions, so captions written before the recovery count
    // as a change even though the genome bytes are the same.
    WriteFileBytes(files.File("c3-lilo.gno"), {7});
    recovered = RecoveredFrom(set, path);
    EXPECT_EQ(AskedBeforeSaving(recovered),
              "The captions file c3-lilo.gno has changed on disk since this window opened or last saved it. "
              "Saving now will replace those changes.\n\nSave anyway?");
    recovered.DeleteHeldAutoSaveSet();
}

TEST(GenomeDocument, a_set_of_an_older_build_compares_with_the_file_unless_the_file_is_newer)
{
    const TempFolder files;
    const TempFolder recovery;
    const std::string path = files.File("c3-lilo.gen");
    WriteFileBytes(path, {1, 2, 3});

    std::string set = LeaveWorkOf(OpenedOn(path), recovery.Path().string(), true);
    EXPECT_EQ(ReadAutoSaveMeta(set)[3], "");
    // With no digests in the set, the times decide. Setting the file one minute older than the set
    // avoids depending on how fast the test runs or how finely the disk keeps time.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(set) - std::chrono::minutes(1));
    GenomeDocument recovered = RecoveredFrom(set, path);
    EXPECT_EQ(AskedBeforeSaving(recovered), "") << "the file as it is now";
    // From the recovery on, the digests of the file as it was found serve as the base, so a later
    // write is noticed as usual.
    WriteFileBytes(path, {1, 2});
    EXPECT_NE(AskedBeforeSaving(recovered), "");
    recovered.DeleteHeldAutoSaveSet();

    // Written after the set's copy, the file may hold another copy's save: always asked.
    set = LeaveWorkOf(OpenedOn(path), recovery.Path().string(), true);
    // One minute newer than the set is enough to ask, although the bytes have not changed since
    // the set was written. Without a base digest the document cannot tell that.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(set) + std::chrono::minutes(1));
    recovered = RecoveredFrom(set, path);
    EXPECT_EQ(AskedBeforeSaving(recovered),
              "c3-lilo.gen has changed on disk since this window opened or last saved it. Saving now will "
              "replace those changes.\n\nSave anyway?");
    recovered.DeleteHeldAutoSaveSet();
}

TEST(GenomeDocument, a_live_genome_stays_out_of_recent_files_and_is_taken_out_where_it_was)
{
    const GenomeDocument plain = MakeDocument(Binding::PlainFile);
    EXPECT_TRUE(plain.BelongsInRecentFiles());
    EXPECT_FALSE(MakeDocument(Binding::PlainFile, Place::Untitled).BelongsInRecentFiles());
    std::vector<std::string> recent{"/games/Alpha.gen", "/games/Beta.gen"};
    // KeepOutOfRecentFiles edits the list in place and returns whether it took anything out. For a
    // plain file it leaves the list as it is.
    EXPECT_FALSE(plain.KeepOutOfRecentFiles(recent));
    EXPECT_EQ(recent.size(), 2u);

    for (Binding live : {Binding::LiveCreature, Binding::WaitingEgg})
    {
        const GenomeDocument document = MakeDocument(live);
        EXPECT_FALSE(document.BelongsInRecentFiles());
        // The same file appears in two spellings. Both have to go, so entries are compared by the
        // path they lead to and not letter by letter, and the unrelated one stays.
        recent = {"/games/Beta.gen", "/games/./Alpha.gen", "/games/Alpha.gen"};
        EXPECT_TRUE(document.KeepOutOfRecentFiles(recent));
        EXPECT_EQ(recent, std::vector<std::string>{"/games/Beta.gen"});
        // The second call finds nothing left to remove, so it returns false.
        EXPECT_FALSE(document.KeepOutOfRecentFiles(recent));
    }
    // Saved as a file of its own, the genome is no longer the game's.
    GenomeDocument saved = MakeDocument(Binding::LiveCreature);
    // Clears the live binding before the new path is set. That binding is what kept the genome off
    // the list, as the loop above shows for both live kinds.
    saved.BecomePlainFile();
    saved.SetFilePath("/home/Copy.gen");
    EXPECT_TRUE(saved.BelongsInRecentFiles());
}

TEST(GenomeDocument, a_plain_file_opened_again_as_a_creatures_becomes_live_and_is_never_saved_over)
{
    GenomeDocument document = MakeDocument(Binding::PlainFile);
    // Returns true because the document changed from plain to live. It gets no moniker, so from
    // here on it acts like a living creature and a plain save is refused.
    ASSERT_TRUE(document.BecomeLive());
    EXPECT_TRUE(document.IsLiveGenome());
    EXPECT_FALSE(document.IsSaveAllowed());
    EXPECT_EQ(document.DecideSave(), MakeDocument(Binding::LiveCreature).DecideSave());
    EXPECT_FALSE(document.BelongsInRecentFiles());
    std::vector<std::string> recent{"/games/Alpha.gen", "/games/Beta.gen"};
    EXPECT_TRUE(document.KeepOutOfRecentFiles(recent));
    EXPECT_EQ(recent, std::vector<std::string>{"/games/Beta.gen"});

    // Already the game's: a waiting egg keeps its moniker and may still be saved.
    GenomeDocument egg = MakeDocument(Binding::WaitingEgg);
    // False means it was live already and nothing was changed. Had the moniker been cleared, the
    // egg would count as a living creature and could no longer be saved.
    EXPECT_FALSE(egg.BecomeLive());
    EXPECT_TRUE(egg.HasLiveMoniker());
    EXPECT_TRUE(egg.IsSaveAllowed());
}
