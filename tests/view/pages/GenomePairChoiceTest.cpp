/*
 * Checks how the two genomes for a comparison or a crossover check are chosen. DecideGenomePair
 * gets the tool, the selected genomes, whether the window holds a genome, and a callback that asks
 * for a file. Each table row scripts the callback's answers and states the expected decision. The
 * dialogs asked for are compared too, with their order and titles, so a needless question fails as
 * surely as a wrong pair.
 */
#include <gtest/gtest.h>

#include "view/pages/GenomePairChoice.h"

namespace
{

using Action = PairDecision::Action;

// One recorded file request. It has no equality operator, so the loop at the end compares its
// members one by one.
struct AskedDialog
{
    std::string title;
    bool startInWindowGame;
};

} // namespace

TEST(GenomePairChoice, the_selection_the_window_genome_and_the_dialogs_decide_the_pair)
{
    // The second member marks a live genome. Paths answered by a dialog come back with it false,
    // which is why b can stand for an answer.
    const SelectedGenome a{"/g/a.gen", false};
    const SelectedGenome b{"/g/b.gen", false};
    const SelectedGenome live{"/w/live.gen", true};
    const struct
    {
        const char* name;
        // The tool doesn't change which genomes are taken, but it selects the dialog titles and
        // the messages.
        PairTool tool;
        // Two or more selected genomes settle the pair without a dialog; those after the second
        // are ignored.
        std::vector<SelectedGenome> selected;
        // Matters when fewer than two genomes are selected: the window genome then takes one side
        // of the pair.
        bool windowGenome;
        std::vector<std::string> answers; // one per dialog, "" cancels
        // The flag is true where nothing is selected and a partner for the window genome is
        // sought.
        std::vector<AskedDialog> asked;
        Action action;
        // With RunWithWindow the first stays empty and the second holds the other genome. Both are
        // empty when nothing is to run.
        SelectedGenome first, second;
        // Filled for ShowFailure and ShowSameFile, empty for the other actions.
        std::string message;
    } cases[] = {
        {"two selected, the third ignored",
         PairTool::Compare,
         {a, b, live},
         true,
         {},
         {},
         Action::RunPair,
         a,
         b,
         ""},
        {"two selected keep their live flags",
         PairTool::Crossover,
         {live, a},
         false,
         {},
         {},
         Action::RunPair,
         live,
         a,
         ""},
        {"one selected with a window genome",
         PairTool::Compare,
         {live},
         true,
         {},
         {},
         Action::RunWithWindow,
         {},
         live,
         ""},
        {"one selected without a path",
         PairTool::Crossover,
         {{"", true}},
         true,
         {},
         {},
         Action::ShowFailure,
         {},
         {},
         "Failed to determine files to check"},
        {"one selected, the partner asked for",
         PairTool::Compare,
         {live},
         false,
         {"/g/b.gen"},
         {{"Choose second genome to compare with", false}},
         Action::RunPair,
         live,
         b,
         ""},
        {"one selected, the partner dialog cancelled",
         PairTool::Crossover,
         {a},
         false,
         {""},
         {{"Choose genome to check crossover against", false}},
         Action::Cancelled,
         {},
         {},
         ""},
        {"one selected, the partner the same file",
         PairTool::Compare,
         {a},
         false,
         {"/g/a.gen"},
         {{"Choose second genome to compare with", false}},
         Action::ShowSameFile,
         {},
         {},
         "Cannot compare a genome with itself. Please select different genomes."},
        {"nothing selected, a window genome",
         PairTool::Compare,
         {},
         true,
         {"/g/b.gen"},
         {{"Choose genome to compare with", true}},
         Action::RunWithWindow,
         {},
         b,
         ""},
        {"nothing selected, a window genome, cancelled",
         PairTool::Crossover,
         {},
         true,
         {""},
         {{"Choose partner genome for crossover check", true}},
         Action::Cancelled,
         {},
         {},
         ""},
        {"nothing at all, two dialogs",
         PairTool::Crossover,
         {},
         false,
         {"/g/a.gen", "/g/b.gen"},
         {{"Choose the first genome for the crossover check", false},
          {"Choose partner genome for crossover check", false}},
         Action::RunPair,
         a,
         b,
         ""},
        {"nothing at all, the first dialog cancelled",
         PairTool::Compare,
         {},
         false,
         {""},
         {{"Choose first genome to compare", false}},
         Action::Cancelled,
         {},
         {},
         ""},
        {"nothing at all, the second dialog cancelled",
         PairTool::Compare,
         {},
         false,
         {"/g/a.gen", ""},
         {{"Choose first genome to compare", false}, {"Choose second genome to compare", false}},
         Action::Cancelled,
         {},
         {},
         ""},
        {"the same file twice",
         PairTool::Crossover,
         {},
         false,
         {"/g/a.gen", "/g/a.gen"},
         {{"Choose the first genome for the crossover check", false},
          {"Choose partner genome for crossover check", false}},
         Action::ShowSameFile,
         {},
         {},
         "Choose two different genomes for the crossover check."},
        {"the same file in another case is another file",
         PairTool::Compare,
         {a, {"/g/A.gen", false}},
         false,
         {},
         {},
         Action::RunPair,
         a,
         {"/g/A.gen", false},
         ""},
        {"a selected genome without a path",
         PairTool::Compare,
         {a, {"", true}},
         false,
         {},
         {},
         Action::ShowFailure,
         {},
         {},
         "Failed to determine files to compare"},
    };
    for (const auto& test : cases)
    {
        // Both are fresh for each row, so no answer or request carries over to the next.
        std::vector<AskedDialog> asked;
        std::size_t answered = 0;
        const PairDecision decision = DecideGenomePair(
            test.tool, test.selected, test.windowGenome,
            [&](const PairFileRequest& request)
            {
                // The request is recorded before it is answered. Once the answers run out an empty
                // path is returned, which cancels, so an unexpected extra dialog ends in a failed
                // count below and not in a read past the end.
                asked.push_back({request.title, request.startInWindowGame});
                return answered < test.answers.size() ? test.answers[answered++] : std::string();
            });
        EXPECT_EQ(decision.action, test.action) << test.name;
        EXPECT_EQ(decision.first, test.first) << test.name;
        EXPECT_EQ(decision.second, test.second) << test.name;
        EXPECT_EQ(decision.message, test.message) << test.name;
        // The loop below indexes both lists by the same i, so unequal sizes must stop the test
        // here.
        ASSERT_EQ(asked.size(), test.asked.size()) << test.name;
        for (std::size_t i = 0; i < asked.size(); ++i)
        {
            EXPECT_EQ(asked[i].title, test.asked[i].title) << test.name;
            EXPECT_EQ(asked[i].startInWindowGame, test.asked[i].startInWindowGame) << test.name;
        }
    }
}
