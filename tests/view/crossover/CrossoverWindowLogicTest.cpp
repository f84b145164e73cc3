/*
 * Tests the decisions behind the crossover window without opening one: partner choices, run
 * messages, control states, titles, genomes inside containers, table layout and the delayed rerun
 * after edits. Most tests are tables of cases that pass plain values to one function and compare
 * the returned struct or text. Genome sources are built with a kind of 1 for a file, 2 for an open
 * window and 0 for none. The rerun test replaces the real timer with ManualTimer, so time moves
 * only when the test advances it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../analysis/crossover/CrossoverTestStrands.h"
#include "view/crossover/CrossoverWindowLogic.h"

namespace
{
// The second argument is the name of a genome inside the file at path, as in "/g/ball.agents" with
// "ball.gen". It stays empty for a file that is itself a genome.
GenomeSource FileSource(const std::string& path, const std::string& container = std::string())
{
    return {1, path, container, false, 0};
}

GenomeSource WindowSource(std::int32_t number)
{
    return {2, std::string(), std::string(), false, number};
}

// A clock of its own: the timer fires when the test moves time past its deadline.
class ManualTimer : public CrossoverRerun::Timer
{
public:
    // Starting again overwrites the earlier deadline, so a restart postpones the tick instead of
    // adding a second one.
    void StartOnce(int milliseconds) override { deadline = now + milliseconds; }
    void Stop() override { deadline = -1; }
    // Moves time on; true when the timer fired on the way.
    bool Advance(int milliseconds)
    {
        now += milliseconds;
        // A deadline of -1 means the timer is not running. Reaching the deadline exactly counts as
        // firing, so a 100 ms timer fires after Advance(100).
        if (deadline < 0 || now < deadline)
            return false;
        // Records the deadline rather than the current time, so the result is exact even when the
        // step overshoots it.
        firedAt = deadline;
        // One tick for each start: the timer stays idle until StartOnce is called again.
        deadline = -1;
        return true;
    }
    int now = 0;
    int deadline = -1;
    int firedAt = -1;
};
} // namespace

TEST(CrossoverWindowLogic, partner_chooser_entries)
{
    // Windows 1 and 4 appear in none of the expected lists: window 1 has its last flag set, and
    // window 4 has no genome and its first flag clear.
    const std::vector<PartnerWindowEntry> windows = {{1, "mum.gen", true, true},
                                                     {2, "Untitled genome", true, false},
                                                     {3, "dad.gen", true, false},
                                                     {4, "empty", false, false}};
    struct Case
    {
        const char* name;
        GenomeSource partner;
        std::vector<std::string> texts;
        std::int32_t selected;
    };
    // An open window partner is already listed, so only the selection moves. The others need an
    // entry of their own: the placeholder and a file go first, a closed window goes last with a
    // remark.
    const Case cases[] = {
        {"no partner", {}, {"(No partner chosen)", "Window 2: Untitled genome", "Window 3: dad.gen"}, 0},
        {"open window partner", WindowSource(3), {"Window 2: Untitled genome", "Window 3: dad.gen"}, 1},
        {"closed window partner",
         WindowSource(7),
         {"Window 2: Untitled genome", "Window 3: dad.gen", "Window 7: x.gen (no longer open)"},
         2},
        {"file partner",
         FileSource("/g/x.gen"),
         {"Window 7: x.gen", "Window 2: Untitled genome", "Window 3: dad.gen"},
         0},
    };
    for (const Case& c : cases)
    {
        const PartnerChoices choices = BuildPartnerChoices(c.partner, "Window 7: x.gen", windows);
        EXPECT_EQ(choices.texts, c.texts) << c.name;
        EXPECT_EQ(choices.selected, c.selected) << c.name;
        // Texts and sources are parallel lists. This must be an assertion that ends the test,
        // because the next line indexes the sources by the selected row.
        ASSERT_EQ(choices.sources.size(), choices.texts.size()) << c.name;
        // The selected row must lead back to the partner it was built from, including the empty
        // source behind "(No partner chosen)".
        EXPECT_TRUE(IsSameSource(choices.sources[static_cast<std::size_t>(c.selected)], c.partner)) << c.name;
    }
}

TEST(CrossoverWindowLogic, sources_compare_by_what_they_name)
{
    EXPECT_TRUE(IsSameSource(WindowSource(3), WindowSource(3)));
    EXPECT_FALSE(IsSameSource(WindowSource(3), WindowSource(4)));
    GenomeSource live = FileSource("/a.agents", "x.gen");
    // The open flag is state, not identity: a source that differs in nothing else still compares
    // as the same.
    live.openFlag = true;
    EXPECT_TRUE(IsSameSource(live, FileSource("/a.agents", "x.gen")));
    // Names inside a container are compared with case, so "x.gen" and "X.gen" are two different
    // genomes.
    EXPECT_FALSE(IsSameSource(FileSource("/a.agents", "x.gen"), FileSource("/a.agents", "X.gen")));
    EXPECT_FALSE(IsSameSource(FileSource("/a.gen"), GenomeSource{}));
    EXPECT_TRUE(IsSameSource(GenomeSource{}, GenomeSource{}));
}

TEST(CrossoverWindowLogic, messages_instead_of_a_check)
{
    struct Case
    {
        bool hasGenome;
        bool built;
        std::int32_t partnerKind;
        int thisVersion;
        int partnerVersion;
        bool checkPossible;
        const char* message;
    };
    // The rows follow the order of precedence: no genome, a genome that can't be written, no
    // partner, different games, then an empty message when the check can run. The first row also
    // fails to build and still reports the missing genome. checkPossible concerns this genome
    // alone, so it stays true without a partner or with one from another game.
    const Case cases[] = {
        {false, false, 2, 3, 3, false, "This window has no genome to check."},
        {true, false, 2, 3, 3, false, "cannot write"},
        {true, true, 0, 3, 0, true, "Choose a second genome to run the crossover check."},
        {true, true, 2, 2, 3, true,
         "This genome is from Creatures 2; the partner is from Creatures 3. Choose two genomes from the same "
         "game."},
        {true, true, 1, 1, 2, true,
         "This genome is from Creatures 1; the partner is from Creatures 2. Choose two genomes from the same "
         "game."},
        {true, true, 1, 3, 3, true, ""},
    };
    for (const Case& c : cases)
    {
        const CrossoverRunDecision decision = DecideCrossoverRun(
            c.hasGenome, c.built, "cannot write", c.partnerKind, c.thisVersion, c.partnerVersion);
        EXPECT_EQ(decision.message, c.message);
        EXPECT_EQ(decision.checkPossible, c.checkPossible) << c.message;
    }
}

TEST(CrossoverWindowLogic, options_and_control_states)
{
    using namespace Crossover;
    EXPECT_EQ(CrossoverSimulationOptions(true, true, true, 2), OptionRandomEvents | OptionC2OstrandEdition);
    // The same flags as above but version 3: the Ostrand option drops out because it applies to
    // version 2 only.
    EXPECT_EQ(CrossoverSimulationOptions(true, true, true, 3), OptionRandomEvents);
    EXPECT_EQ(CrossoverSimulationOptions(true, false, true, 2), OptionC2OstrandEdition);
    // A false first argument switches off both options, whatever the other flags say.
    EXPECT_EQ(CrossoverSimulationOptions(false, true, true, 2), 0);
    EXPECT_EQ(CrossoverSimulationOptions(true, true, false, 4), 0);

    struct Case
    {
        const char* name;
        bool hasAnalysis;
        std::int32_t partnerKind;
        std::int32_t thisKind;
        bool checkPossible;
        int version;
        bool randomEvents;
        CrossoverControlStates expected;
    };
    // The expected values are breed, reload, random events enabled, random events checked and
    // Ostrand shown. Breed needs an analysis, while reload needs a source on either side, so the
    // cover page can reload without a partner. The fresh window shows random events unchecked
    // although the stored choice is true, because no check is possible yet.
    const Case cases[] = {
        {"fresh window", false, 0, 0, false, 0, true, {false, false, false, false, false}},
        {"C2 without partner", false, 0, 0, true, 2, true, {false, false, true, true, true}},
        {"C3 with results", true, 2, 0, true, 3, true, {true, true, true, true, false}},
        {"random events unchecked", true, 1, 0, true, 3, false, {true, true, true, false, false}},
        {"cover page without partner", false, 0, 1, true, 1, true, {false, true, true, true, false}},
    };
    for (const Case& c : cases)
    {
        const CrossoverControlStates states = DecideCrossoverControls(
            c.hasAnalysis, c.partnerKind, c.thisKind, c.checkPossible, c.version, c.randomEvents);
        EXPECT_EQ(states.breedEnabled, c.expected.breedEnabled) << c.name;
        EXPECT_EQ(states.reloadEnabled, c.expected.reloadEnabled) << c.name;
        EXPECT_EQ(states.randomEventsEnabled, c.expected.randomEventsEnabled) << c.name;
        EXPECT_EQ(states.randomEventsChecked, c.expected.randomEventsChecked) << c.name;
        EXPECT_EQ(states.ostrandShown, c.expected.ostrandShown) << c.name;
    }
}

TEST(CrossoverWindowLogic, titles)
{
    // The name of a live window wins. Otherwise the title comes from the source: the file name
    // without its folder, followed by the inner genome's name in brackets if there is one, or
    // "This genome" when there is no source.
    EXPECT_EQ(CrossoverGenomeTitle(true, "mum.gen", GenomeSource{}), "mum.gen");
    EXPECT_EQ(CrossoverGenomeTitle(false, "", GenomeSource{}), "This genome");
    EXPECT_EQ(CrossoverGenomeTitle(false, "", FileSource("/g/ball.agents", "ball.gen")),
              "ball.agents (ball.gen)");
    EXPECT_EQ(CrossoverGenomeTitle(false, "", FileSource("/g/mum.gen")), "mum.gen");
    EXPECT_EQ(CrossoverFrameTitle("mum.gen"), "Crossover analysis - mum.gen");
    EXPECT_EQ(CrossoverFrameTitle(""), "Crossover analysis");
}

TEST(CrossoverWindowLogic, genomes_inside_containers)
{
    EXPECT_EQ(ContainerKindOfPath("/g/BALL.AGENTS"), GenomeContainerKind::Agents);
    EXPECT_EQ(ContainerKindOfPath("/g/x.EGG"), GenomeContainerKind::Egg);
    // Only the last extension decides, and its case is ignored, so "x.egg.gen" is a plain genome
    // while "x.EGG" is an egg.
    EXPECT_EQ(ContainerKindOfPath("/g/x.egg.gen"), GenomeContainerKind::Plain);
    EXPECT_EQ(ContainerKindOfPath("/g/x.creature"), GenomeContainerKind::Plain);

    using Action = ContainerChoice::Action;
    struct Case
    {
        std::vector<std::string> choices;
        std::string remembered;
        Action action;
        std::string name;
        std::string error;
    };
    // An empty remembered name means nothing was chosen before: a single genome is taken and
    // several lead to a question. A remembered name must match exactly, so "B.gen" fails against
    // "b.gen" instead of asking again.
    const Case cases[] = {
        {{}, "", Action::Fail, "", "ball.agents does not contain a genome."},
        {{"a.gen"}, "", Action::Take, "a.gen", ""},
        {{"a.gen", "b.gen"}, "", Action::Ask, "", ""},
        {{"a.gen", "b.gen"}, "b.gen", Action::Take, "b.gen", ""},
        {{"a.gen", "b.gen"}, "B.gen", Action::Fail, "", "ball.agents no longer contains B.gen."},
    };
    for (const Case& c : cases)
    {
        const ContainerChoice choice = ChooseContainerGenome(c.choices, c.remembered, "ball.agents");
        EXPECT_EQ(choice.action, c.action) << c.remembered;
        EXPECT_EQ(choice.name, c.name);
        EXPECT_EQ(choice.error, c.error);
    }
}

TEST(CrossoverWindowLogic, key_positions_and_column_widths)
{
    // Key 7 occurs five times in this genome and once in the partner, and key 9 only in the
    // partner. Both keys are therefore in the analysis, which is what ends the two searches below.
    const auto analysis = Analyze(KeyStrand({7, 7, 7, 7, 7, 8}), KeyStrand({7, 9}));
    std::size_t seven = 0;
    while (!(analysis->keys[seven] == Crossover::GeneKey{7, 0, 0}))
        ++seven;
    std::size_t nine = 0;
    while (!(analysis->keys[nine] == Crossover::GeneKey{9, 0, 0}))
        ++nine;
    // Three positions at most are written out here and the rest are counted: #0, #1, #2, then 2
    // more. A key the parent lacks gives "-".
    EXPECT_EQ(FormatKeyPositions(*analysis, 0, seven), "#0, #1, #2 and 2 more");
    EXPECT_EQ(FormatKeyPositions(*analysis, 1, seven), "#0");
    EXPECT_EQ(FormatKeyPositions(*analysis, 0, nine), "-");

    // The width left after the fixed columns and the reserve is split in two: 1000 - 400 - 4 =
    // 596, so 298 each. With 401 - 100 - 4 = 297 the odd pixel goes to the second column. When
    // nothing is left, both columns keep the minimum of 130.
    EXPECT_EQ(FitNameColumns(1000, 400, 4, 130).first, 298);
    EXPECT_EQ(FitNameColumns(1000, 400, 4, 130).second, 298);
    EXPECT_EQ(FitNameColumns(401, 100, 4, 130).first, 148);
    EXPECT_EQ(FitNameColumns(401, 100, 4, 130).second, 149);
    EXPECT_EQ(FitNameColumns(300, 400, 4, 130).first, 130);
    EXPECT_EQ(FitNameColumns(300, 400, 4, 130).second, 130);
}

TEST(CrossoverWindowLogic, gene_order_rows_worst_first_unless_sorted)
{
    // Two swapped pairs: A B C against B A C, and D E against E D.
    const auto analysis = Analyze(KeyStrand({20, 21, 22, 23, 24, 25, 1, 2, 3, 4, 5}),
                                  KeyStrand({20, 21, 22, 23, 24, 25, 2, 1, 3, 5, 4}));
    std::vector<std::int32_t> outOfOrder;
    for (std::size_t m = 0; m < analysis->matches.size(); ++m)
        if (analysis->matches[m].outOfOrder)
            outOfOrder.push_back(static_cast<std::int32_t>(m));
    // With fewer than two rows, the order checks below would pass without proving anything.
    ASSERT_GE(outOfOrder.size(), 2u);
    Crossover::OffspringStatistics statistics;
    statistics.simulations = 100;
    // The counts are indexed by match, so the list must be as long as the matches and not as the
    // out-of-order subset.
    statistics.matchCounts.assign(analysis->matches.size(), 0);
    // The last listed match is blamed most, so it goes first.
    statistics.matchCounts[static_cast<std::size_t>(outOfOrder.back())] = 9;
    SideLabels labels;
    for (int side = 0; side < 2; ++side)
        for (std::size_t g = 0; g < analysis->strands[static_cast<std::size_t>(side)].genes.size(); ++g)
            labels[static_cast<std::size_t>(side)].push_back({"gene " + std::to_string(g), "", {}});

    // Column -1 means that no column was chosen, which puts the most blamed match first.
    const std::vector<std::int32_t> worstFirst = OrderGeneOrderRows(*analysis, statistics, labels, -1, false);
    ASSERT_EQ(worstFirst.size(), outOfOrder.size());
    EXPECT_EQ(worstFirst.front(), outOfOrder.back());

    // Rows are match indexes. This turns them into positions in this genome, the value that column
    // 2 is expected to sort by.
    const auto positionsOf = [&](const std::vector<std::int32_t>& rows)
    {
        std::vector<std::size_t> positions;
        for (std::int32_t row : rows)
            positions.push_back(analysis->matches[static_cast<std::size_t>(row)].thisPosition);
        return positions;
    };
    const std::vector<std::size_t> ascending =
        positionsOf(OrderGeneOrderRows(*analysis, statistics, labels, 2, true));
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    const std::vector<std::size_t> descending =
        positionsOf(OrderGeneOrderRows(*analysis, statistics, labels, 2, false));
    // Reading the list backwards turns descending order into ascending order, and equal positions
    // are still accepted.
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    EXPECT_TRUE(GeneOrderColumnStartsAscending(0));
    EXPECT_FALSE(GeneOrderColumnStartsAscending(6));
}

TEST(CrossoverWindowLogic, a_burst_of_edits_reruns_once_after_the_last)
{
    ManualTimer timer;
    CrossoverRerun rerun(timer);
    int runs = 0;
    for (int edit = 0; edit < 10; ++edit)
    {
        rerun.GenomeChanged();
        EXPECT_TRUE(rerun.IsStale());
        // The edits fall at 0, 100, and so on up to 900 ms. The last step is 0, so the clock
        // stands at the last edit when the loop ends. No tick on the way means that each edit
        // postponed the run.
        if (timer.Advance(edit < 9 ? 100 : 0))
            ++runs;
    }
    EXPECT_EQ(runs, 0);
    while (!timer.Advance(10))
        ASSERT_LT(timer.now, 5000);
    rerun.RunStarted();
    // Measured from the last edit at 900 ms. Had the delay counted from the first edit, the tick
    // would be due 900 ms earlier.
    EXPECT_EQ(timer.firedAt, 900 + CrossoverRerun::DelayMilliseconds);
    EXPECT_FALSE(rerun.IsStale());
    // A run started by other means drops the pending tick.
    rerun.GenomeChanged();
    rerun.RunStarted();
    EXPECT_FALSE(timer.Advance(1000));
}
