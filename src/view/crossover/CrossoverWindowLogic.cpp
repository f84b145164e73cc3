/*
 * Takes the crossover window's decisions as plain functions: values come in, and a list, a set of
 * states or a message goes out. They cover the partners on offer, whether a check can run, which
 * controls are on and how the out-of-order genes are sorted. The kind of a GenomeSource tells
 * which of its fields count: 0 is no genome, 1 a file with an optional container name, 2 an open
 * window by number. CrossoverRerun alone keeps state, a stale flag and a timer that are set on a
 * change and cleared when a run starts.
 */
#include "view/crossover/CrossoverWindowLogic.h"

#include <algorithm>
#include <cctype>

#include "utils/AsciiText.h"
#include "view/crossover/CrossoverSide.h"

namespace
{
int CompareNoCase(const std::string& a, const std::string& b)
{
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i)
    {
        // std::tolower is defined only for unsigned char values and EOF, so a negative char has to
        // be cast first.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal beginning the shorter text sorts first, so "Eye" comes before "eye 2".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// -2 without a crossover point, -1 for one the game can't reach, else the genes it affects.
std::int64_t PointKey(const Crossover::Analysis& analysis, std::int32_t point)
{
    if (point < 0)
        return -2;
    const Crossover::CrossoverPoint& crossover = analysis.points[static_cast<std::size_t>(point)];
    return crossover.reachable ? crossover.EffectGenes() : -1;
}

// The marks -2 and -1 from PointKey are raised to 0, because a missing or unreachable point does
// no harm: -1 and 5 give 5, -2 and -1 give 0.
std::int64_t WorstOfPoints(const Crossover::Analysis& analysis, const Crossover::Match& match)
{
    return std::max<std::int64_t>(std::max<std::int64_t>(PointKey(analysis, match.thisPoint), 0),
                                  std::max<std::int64_t>(PointKey(analysis, match.partnerPoint), 0));
}

// A match without a recorded count reads as 0, so rows can be sorted even if the statistics hold
// no counts.
std::int64_t CountOf(const Crossover::OffspringStatistics& statistics, std::int32_t match)
{
    const auto index = static_cast<std::size_t>(match);
    return index < statistics.matchCounts.size() ? statistics.matchCounts[index] : 0;
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& LabelAt(const SideLabels& labels, int side, std::size_t position)
{
    static const std::string none;
    const auto& list = labels[static_cast<std::size_t>(side)];
    return position < list.size() ? list[position].label : none;
}
} // namespace

// Compares only the fields that belong to the kind, so a leftover path doesn't make two window
// sources differ. Two sources of kind 0 are equal, while a kind outside 0 to 2 equals nothing, not
// even itself.
bool IsSameSource(const GenomeSource& a, const GenomeSource& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == 2)
        return a.windowNumber == b.windowNumber;
    if (a.kind == 1)
        return a.path == b.path && a.containerName == b.containerName;
    return a.kind == 0;
}

// texts and sources grow together in add, so one index, selected included, fits both. A file
// partner or the "no partner" row comes first, the open windows follow in the order given, and a
// partner window missing from them goes last.
PartnerChoices BuildPartnerChoices(const GenomeSource& partner, const std::string& partnerTitle,
                                   const std::vector<PartnerWindowEntry>& windows)
{
    PartnerChoices choices;
    std::int32_t selected = -1;
    const auto add = [&](const std::string& text, const GenomeSource& source)
    {
        // The size before the push is the index that the new row is about to get.
        if (IsSameSource(source, partner))
            selected = static_cast<std::int32_t>(choices.texts.size());
        choices.texts.push_back(text);
        choices.sources.push_back(source);
    };
    if (partner.kind == 1)
        add(partnerTitle, partner);
    else if (partner.kind == 0)
        add("(No partner chosen)", partner);
    for (const PartnerWindowEntry& window : windows)
    {
        if (window.isOwner || !window.hasGenome)
            continue;
        GenomeSource source;
        source.kind = 2;
        source.windowNumber = window.number;
        add(FormatWindowSourceLabel(window.number, window.genomeName), source);
    }
    // The source added here is the partner itself, so add also selects the row.
    if (partner.kind == 2 && selected < 0)
        add(partnerTitle + " (no longer open)", partner);
    // A kind from 0 to 2 has its row selected by now; for others this turns -1 into the first row.
    choices.selected = std::max(selected, 0);
    return choices;
}

// The first test that fails supplies the message. The flag is false only while this window's own
// genome is missing or can't be built; trouble with the partner leaves it true beside a message.
// The versions are compared last, since partnerVersion matters only once a partner is chosen.
CrossoverRunDecision DecideCrossoverRun(bool hasGenome, bool sideBuilt, const std::string& buildError,
                                        std::int32_t partnerKind, int thisVersion, int partnerVersion)
{
    if (!hasGenome)
        return {false, "This window has no genome to check."};
    if (!sideBuilt)
        return {false, buildError};
    if (partnerKind == 0)
        return {true, "Choose a second genome to run the crossover check."};
    if (thisVersion != partnerVersion)
        return {true, FormatGameMismatchMessage(DescribeDnaVersion(thisVersion),
                                                DescribeDnaVersion(partnerVersion))};
    return {true, std::string()};
}

// A choice that doesn't fit the game is dropped: ostrandEdition with version 3 sets no bit. The
// version ranges match those in DecideCrossoverControls and must stay in step, or a control would
// be offered that has no effect on the run.
Crossover::SimulationOptions CrossoverSimulationOptions(bool checkPossible, bool randomEvents,
                                                        bool ostrandEdition, int version)
{
    Crossover::SimulationOptions options = 0;
    if (checkPossible && randomEvents && version >= 1 && version <= 3)
        options |= Crossover::OptionRandomEvents;
    if (checkPossible && ostrandEdition && version == 2)
        options |= Crossover::OptionC2OstrandEdition;
    return options;
}

CrossoverControlStates DecideCrossoverControls(bool hasAnalysis, std::int32_t partnerKind,
                                               std::int32_t thisKind, bool checkPossible, int version,
                                               bool randomEvents)
{
    CrossoverControlStates states;
    states.breedEnabled = hasAnalysis;
    // Reloading needs something to read again, either a chosen partner or a file behind this
    // genome.
    states.reloadEnabled = partnerKind != 0 || thisKind == 1;
    states.randomEventsEnabled = checkPossible && version >= 1 && version <= 3;
    // The box shows a tick only while it can be used, though randomEvents itself stays as the
    // caller has it.
    states.randomEventsChecked = states.randomEventsEnabled && randomEvents;
    states.ostrandShown = checkPossible && version == 2;
    return states;
}

// A path without a slash comes back whole, and one that ends in a slash gives an empty name.
std::string FileNameOfPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An owner's name goes before everything else, even if it is empty. Otherwise a file "a/b.egg"
// with the container name "c" gives "b.egg (c)".
std::string CrossoverGenomeTitle(bool hasOwner, const std::string& ownerGenomeName,
                                 const GenomeSource& thisSource)
{
    if (hasOwner)
        return ownerGenomeName;
    if (thisSource.kind != 1)
        return "This genome";
    std::string title = FileNameOfPath(thisSource.path);
    if (!thisSource.containerName.empty())
        title += " (" + thisSource.containerName + ")";
    return title;
}

std::string CrossoverFrameTitle(const std::string& genomeTitle)
{
    return genomeTitle.empty() ? "Crossover analysis" : "Crossover analysis - " + genomeTitle;
}

// Names and positions start from the lowest, while the effect and percentage columns start with
// the largest values on top.
bool GeneOrderColumnStartsAscending(std::int32_t column)
{
    return column >= 0 && column <= 3;
}

// Returns indices into analysis.matches, for out-of-order matches only, so a row can be traced
// back to its match after sorting. The chosen column decides first, and a fixed chain of
// tie-breakers settles the rest.
std::vector<std::int32_t> OrderGeneOrderRows(const Crossover::Analysis& analysis,
                                             const Crossover::OffspringStatistics& statistics,
                                             const SideLabels& labels, std::int32_t sortColumn,
                                             bool ascending)
{
    std::vector<std::int32_t> rows;
    for (std::size_t i = 0; i < analysis.matches.size(); ++i)
        if (analysis.matches[i].outOfOrder)
            rows.push_back(static_cast<std::int32_t>(i));
    // Gives a three-way result rather than a plain "less", so the sort below can tell a tie from a
    // difference and turn the direction round.
    const auto columnOrder = [&](std::int32_t a, std::int32_t b) -> int
    {
        const Crossover::Match& x = analysis.matches[static_cast<std::size_t>(a)];
        const Crossover::Match& y = analysis.matches[static_cast<std::size_t>(b)];
        const auto order = [](std::int64_t p, std::int64_t q) { return p == q ? 0 : p < q ? -1 : 1; };
        switch (sortColumn)
        {
        case 0:
            return CompareNoCase(LabelAt(labels, 0, x.thisPosition), LabelAt(labels, 0, y.thisPosition));
        case 1:
            return CompareNoCase(LabelAt(labels, 1, x.partnerPosition),
                                 LabelAt(labels, 1, y.partnerPosition));
        case 2:
            return order(static_cast<std::int64_t>(x.thisPosition),
                         static_cast<std::int64_t>(y.thisPosition));
        case 3:
            return order(static_cast<std::int64_t>(x.partnerPosition),
                         static_cast<std::int64_t>(y.partnerPosition));
        case 4:
            return order(PointKey(analysis, x.thisPoint), PointKey(analysis, y.thisPoint));
        case 5:
            return order(PointKey(analysis, x.partnerPoint), PointKey(analysis, y.partnerPoint));
        case 6:
            return order(CountOf(statistics, a), CountOf(statistics, b));
        // An unknown column makes all rows tie, which leaves the order to the tie-breakers.
        default:
            return 0;
        }
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::int32_t a, std::int32_t b)
                     {
                         const int byColumn = columnOrder(a, b);
                         // Descending order flips the test and not the finished list, so the
                         // tie-breakers below keep their own direction either way.
                         if (byColumn != 0)
                             return ascending ? byColumn < 0 : byColumn > 0;
                         const std::int64_t countA = CountOf(statistics, a);
                         const std::int64_t countB = CountOf(statistics, b);
                         // Ties go by the most affected offspring, then by the worst point, then
                         // by the position in this genome, whether ascending is set or not.
                         if (countA != countB)
                             return countA > countB;
                         const Crossover::Match& x = analysis.matches[static_cast<std::size_t>(a)];
                         const Crossover::Match& y = analysis.matches[static_cast<std::size_t>(b)];
                         const std::int64_t worstA = WorstOfPoints(analysis, x);
                         const std::int64_t worstB = WorstOfPoints(analysis, y);
                         if (worstA != worstB)
                             return worstA > worstB;
                         return x.thisPosition < y.thisPosition;
                     });
    return rows;
}

// Shares what the other columns leave: 700 wide with 280 and 19 taken leaves 401, split into 200
// and 201. The minimum goes before the fit, so with 100 left and a minimum of 80 both columns get
// 80 and together exceed the space.
NameColumnWidths FitNameColumns(int clientWidth, int otherColumns, int margin, int minimum)
{
    const int remaining = clientWidth - otherColumns - margin;
    NameColumnWidths widths;
    widths.first = std::max(minimum, remaining / 2);
    widths.second = std::max(minimum, remaining - widths.first);
    return widths;
}

// Lists at most three positions and counts the others, so five positions end in "and 2 more". A
// key that this side lacks gives "-".
std::string FormatKeyPositions(const Crossover::Analysis& analysis, int side, std::size_t key)
{
    const auto& byKey = analysis.keyPositions[static_cast<std::size_t>(side)];
    if (key >= byKey.size() || byKey[key].empty())
        return "-";
    const std::vector<std::size_t>& positions = byKey[key];
    std::string text;
    const std::size_t shown = std::min<std::size_t>(positions.size(), 3);
    for (std::size_t i = 0; i < shown; ++i)
    {
        if (i > 0)
            text += ", ";
        text += FormatGenePosition(analysis.strands[static_cast<std::size_t>(side)], positions[i]);
    }
    if (positions.size() > 3)
        text += " and " + std::to_string(positions.size() - 3) + " more";
    return text;
}

// Only the ending of the path decides, in upper or lower case; the file is not opened.
GenomeContainerKind ContainerKindOfPath(const std::string& path)
{
    if (EndsWithIgnoringCase(path, ".agents"))
        return GenomeContainerKind::Agents;
    if (EndsWithIgnoringCase(path, ".egg"))
        return GenomeContainerKind::Egg;
    return GenomeContainerKind::Plain;
}

// Ends in one of three ways: an error text, a name to take, or a request to ask the user. The
// error returns set no action, so callers have to look at error as well.
ContainerChoice ChooseContainerGenome(const std::vector<std::string>& choices, const std::string& remembered,
                                      const std::string& displayName)
{
    ContainerChoice choice;
    if (choices.empty())
    {
        choice.error = displayName + " does not contain a genome.";
        return choice;
    }
    // A remembered name is taken or reported as gone, and never swapped for another genome, even
    // if just one is left.
    if (!remembered.empty())
    {
        if (std::find(choices.begin(), choices.end(), remembered) == choices.end())
        {
            choice.error = FormatNoLongerContainsMessage(displayName, remembered);
            return choice;
        }
        choice.action = ContainerChoice::Action::Take;
        choice.name = remembered;
        return choice;
    }
    if (choices.size() == 1)
    {
        choice.action = ContainerChoice::Action::Take;
        choice.name = choices.front();
        return choice;
    }
    choice.action = ContainerChoice::Action::Ask;
    return choice;
}

// Only marks the result as out of date and starts the delay. stale stays true until RunStarted,
// whatever becomes of the timer.
void CrossoverRerun::GenomeChanged()
{
    stale = true;
    timer.StartOnce(DelayMilliseconds);
}

// Belongs at the start of a run, however it was set off. Stopping the timer keeps a waiting delay
// from asking for a second run over the same changes, and clearing stale at the start lets a
// change during the run set it again.
void CrossoverRerun::RunStarted()
{
    timer.Stop();
    stale = false;
}
