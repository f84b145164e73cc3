#include <gtest/gtest.h>

#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"

TEST_F(MainWindowFixture, an_exported_creature_opens_and_saves_back_into_its_container)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    const std::string copy = folder.WritableCopy(creature, "lilo.creature");
    Genome expected;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, lilo.string(), expected));
    if (!reader.GetWarnings().empty())
        prompt.Answer(PromptAnswer::Ok);
    Open(copy);
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), expected.GetGeneCount());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo"));

    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 5, false));
    wxCommandEvent save(wxEVT_MENU, 6004);
    window->ProcessWindowEvent(save);
    EXPECT_FALSE(window->GetGenome()->IsModified());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo"));
    Genome saved;
    GenomeReader savedReader;
    ASSERT_TRUE(LoadGenomeFile(savedReader, copy, saved));
    EXPECT_EQ(saved.GetGeneCount(), expected.GetGeneCount() - 1);
}

TEST_F(MainWindowFixture, an_agents_file_without_genomes_says_so)
{
    BRANNOCK_REQUIRE_FIXTURE(agents, "containers/rubber_ball.agents");
    prompt.Answer(PromptAnswer::Ok);
    window->OpenFile(wxString::FromUTF8(agents.string()), false, wxString());
    EXPECT_FALSE(window->IsLoading());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "No Genomes Found");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(window->GetGenome(), nullptr);
}
