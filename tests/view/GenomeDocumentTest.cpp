#include <gtest/gtest.h>

#include "view/GenomeDocument.h"

namespace
{

enum class Binding
{
    PlainFile,
    LiveCreature,
    WaitingEgg,
};

GenomeDocument MakeDocument(Binding binding)
{
    GenomeDocument document(binding != Binding::PlainFile);
    if (binding == Binding::WaitingEgg)
        document.SetLiveMoniker("001-egg-abcde-fghij-klmno-pqrst", 3);
    return document;
}

struct SaveCase
{
    const char* name;
    Binding binding;
    bool hasGenome;
    bool hasFile;
    bool inContainer;
    bool allowed;
    SaveAction action;
};

} // namespace

TEST(GenomeDocument, save_refuses_a_living_creatures_file_and_routes_the_rest)
{
    const SaveCase cases[] = {
        {"no genome", Binding::PlainFile, false, true, false, false, SaveAction::Nothing},
        {"untitled", Binding::PlainFile, true, false, false, true, SaveAction::SaveAs},
        {"plain file", Binding::PlainFile, true, true, false, true, SaveAction::ToFile},
        {"container", Binding::PlainFile, true, true, true, true, SaveAction::IntoContainer},
        {"living creature", Binding::LiveCreature, true, true, false, false, SaveAction::SaveAs},
        {"living creature's container", Binding::LiveCreature, true, true, true, false, SaveAction::SaveAs},
        {"waiting egg", Binding::WaitingEgg, true, true, false, true, SaveAction::ToFile},
        {"waiting egg, no genome", Binding::WaitingEgg, false, true, false, false, SaveAction::Nothing},
    };
    for (const SaveCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const GenomeDocument document = MakeDocument(entry.binding);
        EXPECT_EQ(document.IsSaveAllowed(entry.hasGenome), entry.allowed);
        EXPECT_EQ(document.DecideSave(entry.hasGenome, entry.hasFile, entry.inContainer), entry.action);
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
}

TEST(GenomeDocument, a_saved_copy_is_no_longer_the_games_and_a_load_keeps_the_game_without_a_moniker)
{
    GenomeDocument document = MakeDocument(Binding::WaitingEgg);
    document.SetLiveMoniker("egg", 2);
    document.BecomePlainFile();
    EXPECT_FALSE(document.IsLiveGenome());
    EXPECT_FALSE(document.HasLiveMoniker());
    EXPECT_EQ(document.DecideSave(true, true, false), SaveAction::ToFile);

    document.BindLoaded(true, "", 3);
    EXPECT_TRUE(document.IsLiveGenome());
    EXPECT_EQ(document.GetLiveGame(), 2);
    EXPECT_EQ(document.DecideSave(true, true, false), SaveAction::SaveAs);

    document.BindLoaded(true, "egg2", 3);
    EXPECT_EQ(document.GetLiveMoniker(), "egg2");
    EXPECT_EQ(document.GetLiveGame(), 3);
    EXPECT_EQ(document.DecideSave(true, true, false), SaveAction::ToFile);
}
