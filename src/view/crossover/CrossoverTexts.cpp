/*
 * Words a finished analysis for the crossover window as sentences, cells and paragraphs, and
 * changes nothing in it. The helpers in the unnamed namespace supply the shared pieces, and the
 * public functions join them. Side 0 is this genome and side 1 the partner throughout, so 1 - side
 * is the other parent and both numbers index the two-element arrays. A negative point index means
 * that there is no crossover point, so it is tested before points is read; reachability comes next
 * and the effect last.
 */
#include "view/crossover/CrossoverTexts.h"

#include <algorithm>

#include "utils/NumberText.h"

using Crossover::Analysis;
using Crossover::CrossoverPoint;
using Crossover::Effect;

namespace
{
const char* Subject(int side)
{
    return side == 0 ? "This genome" : "Partner";
}
const char* Owner(int side)
{
    return side == 0 ? "this genome's" : "the partner's";
}

// Counts one for each entry in missing, whereas Extra adds up the counts inside its entries: two
// entries in extra with counts 2 and 1 make 3.
std::size_t Skipped(const Effect& effect)
{
    return effect.missing.size();
}
std::int64_t Extra(const Effect& effect)
{
    std::int64_t extra = 0;
    for (const auto& copy : effect.extra)
        extra += copy.count;
    return extra;
}

// A count with its noun, singular for exactly one.
template <typename Count> std::string Counted(Count count, const char* one, const char* many)
{
    // Zero takes the plural, as in "0 crossovers".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Position(const Analysis& a, int side, std::size_t position)
{
    return FormatGenePosition(a.strands[static_cast<std::size_t>(side)], position);
}
const GeneLabel& Label(const SideLabels& labels, int side, std::size_t position)
{
    return labels[static_cast<std::size_t>(side)][position];
}

// Gives count as a percentage of total: 1 of 8 with one decimal is 12.5%.
std::string Share(std::int32_t count, std::int32_t total, int decimals)
{
    // A total below 2 divides by 1. That changes nothing for a total of 1 and keeps a total of 0
    // from dividing by zero, so 0 of 0 comes out as zero percent.
    const double divisor = total >= 2 ? static_cast<double>(total) : 1.0;
    return FormatFixed(static_cast<double>(count) * 100.0 / divisor, decimals) + "%";
}

// Used only in the texts about the memory limit. Version 1 is decided before the option is looked
// at, and every other version gets one of the two C2 names.
std::string MachineWord(const Analysis& a, Crossover::SimulationOptions options)
{
    if (a.strands[0].version == 1)
        return "C1";
    return (options & Crossover::OptionC2OstrandEdition) != 0 ? "the C2 Ostrand Edition" : "stock C2";
}

// The key is worded from this genome's side alone, because the two genes of a match share it.
std::string PairSentence(const Analysis& a, const SideLabels& labels, const Crossover::Match& m)
{
    return "This genome: " + Label(labels, 0, m.thisPosition).label + " (" + Position(a, 0, m.thisPosition) +
           "). Partner: " + Label(labels, 1, m.partnerPosition).label + " (" +
           Position(a, 1, m.partnerPosition) +
           "). Matching type, subtype, and ID: " + FormatGeneKey(a, labels, 0, m.thisPosition) + ".";
}

// Tells what a crossover at one gene of the pair does when copying leaves parent s and resumes in
// parent o. The cases run from no point, to a point that can't be reached, to one without effect,
// to one with an effect, and each return guards what the later cases read.
std::string ExplainSide(const Analysis& a, const Crossover::Match& m, int s)
{
    const int o = 1 - s;
    const std::size_t q = s == 0 ? m.thisPosition : m.partnerPosition;
    const std::int32_t p = s == 0 ? m.thisPoint : m.partnerPoint;
    const std::string here = std::string(Owner(s)) + " " + Position(a, s, q);
    // A negative value says only that this pair has no point on side s. pointOfGene then tells
    // whether the gene is a crossover point all the same, one that resumes somewhere other than at
    // this pair's gene.
    if (p < 0)
    {
        // The match itself shows that its key occurs in the other parent, so there is a first
        // position to look up.
        const std::size_t first = a.firstPositions[static_cast<std::size_t>(o)][m.key];
        const std::string firstThere = std::string(Owner(o)) + " " + Position(a, o, first);
        // The first copy of a key is always a crossover point of its own; a crossover there
        // resumes at the other parent's first copy, which is not this pair's gene.
        if (a.pointOfGene[static_cast<std::size_t>(s)][q] >= 0)
            return "A crossover at " + here + " resumes copying at the first match in the other parent, " +
                   firstThere + ", not at this pair's gene.";
        // If genes at positions 5 and 6 share a key, only position 5 can hold a point, so a pair
        // that uses position 6 ends up here.
        return "A crossover can't occur at " + here +
               " because it's inside a run of genes with this type and ID. The first match in the other "
               "parent is " +
               firstThere + ".";
    }
    const CrossoverPoint& point = a.points[static_cast<std::size_t>(p)];
    const std::string there = std::string(Owner(o)) + " " + Position(a, o, point.resumePosition);
    // Tested before the effect, so that the text never promises a result for a crossover that
    // can't happen.
    if (!point.reachable)
        return "A crossover can't occur at " + here + ", as it's in the first 10 genes.";
    if (point.EffectEmpty())
        return "A crossover at " + here + " resumes copying at " + there +
               ". No genes are skipped or copied twice.";
    // The effect can't be empty any more, which DescribeCrossoverEffect relies on.
    return "A crossover at " + here + " resumes copying at " + there + ", so the offspring " +
           DescribeCrossoverEffect(a.PointEffect(static_cast<std::size_t>(p))) + ".";
}
} // namespace

// The number shown is the gene's scanIndex, not its place in the strand, so the position passed in
// and the number the user reads can differ.
std::string FormatGenePosition(const Crossover::Strand& strand, std::size_t position)
{
    const std::int32_t n = strand.genes[position].scanIndex;
    if (n < 0)
        return "(bytes before the first gene)";
    return "#" + std::to_string(n);
}

// The type name comes from the label and the ID from the strand, so both must describe the same
// position. BuildCrossoverSide leaves the type name empty for leading bytes and for parts of a cut
// gene, and those show their ID alone.
std::string FormatGeneKey(const Analysis& analysis, const SideLabels& labels, int side, std::size_t position)
{
    const unsigned id = analysis.strands[static_cast<std::size_t>(side)].genes[position].id;
    const std::string& type = Label(labels, side, position).typeName;
    if (type.empty())
        return "ID " + std::to_string(id);
    return type + ", ID " + std::to_string(id);
}

// The last return takes whatever the first two leave, so callers sort out an empty effect
// beforehand with EffectEmpty.
std::string DescribeCrossoverEffect(const Effect& effect)
{
    const std::size_t skipped = Skipped(effect);
    const std::int64_t extra = Extra(effect);
    if (skipped > 0 && extra > 0)
        return "skips " + Counted(skipped, "gene", "genes") + " and gets " +
               Counted(extra, "extra copy", "extra copies");
    if (skipped > 0)
        return "skips " + Counted(skipped, "gene", "genes");
    return "gets " + Counted(extra, "extra copy", "extra copies");
}

// The short form of ExplainSide for one table cell, with the same order of tests. It reads the
// counts kept in the point instead of building the full effect: 2 missing keys and 1 extra copy
// give "Skip 2; extra 1".
std::string FormatCrossoverEffectCell(const Analysis& analysis, const Crossover::Match& match, int side)
{
    const std::int32_t p = side == 0 ? match.thisPoint : match.partnerPoint;
    if (p < 0)
        return "No crossover";
    const CrossoverPoint& point = analysis.points[static_cast<std::size_t>(p)];
    if (!point.reachable)
        return "Too early";
    if (point.EffectEmpty())
        return "None";
    const std::int32_t skipped = point.missingKeys;
    const std::int32_t extra = point.extraCopies;
    if (skipped > 0 && extra > 0)
        return "Skip " + std::to_string(skipped) + "; extra " + std::to_string(extra);
    if (skipped > 0)
        return "Skip " + std::to_string(skipped);
    return "Extra " + std::to_string(extra);
}

std::string FormatShareTwoDecimals(std::int32_t count, std::int32_t total)
{
    return Share(count, total, 2);
}
std::string FormatShareOneDecimal(std::int32_t count, std::int32_t total)
{
    return Share(count, total, 1);
}

// Names the gene first, then adds either the reason why no crossover point exists here or what the
// point does. The two early returns come before points is read, since a gene without a counterpart
// or inside a run has no point to look up.
std::string DescribeStrandGene(const Analysis& analysis, const SideLabels& labels, int side,
                               std::size_t position)
{
    const auto s = static_cast<std::size_t>(side);
    const int o = 1 - side;
    std::string text = std::string(Subject(side)) + " " + Position(analysis, side, position) + ": " +
                       Label(labels, side, position).label + " (" +
                       FormatGeneKey(analysis, labels, side, position) + ")";
    // Key numbers are common to both parents, so the key of a gene on one side can look up the
    // count on the other.
    const std::size_t key = analysis.geneKeys[s][position];
    if (analysis.keyCounts[static_cast<std::size_t>(o)][key] == 0)
        return text + "\nThe other parent has no gene with this type and ID.";
    const std::int32_t p = analysis.pointOfGene[s][position];
    if (p < 0)
        return text + "\nOnly the first gene in this consecutive group with the same type, subtype, and ID "
                      "can be a crossover point.";
    const CrossoverPoint& point = analysis.points[static_cast<std::size_t>(p)];
    // The resume position belongs to the other parent's strand, so it is formatted with o and not
    // with side.
    const std::string resume = Position(analysis, o, point.resumePosition);
    if (!point.reachable)
        text += "\nA crossover can't occur here: the first crossover comes after at least 10 genes.";
    else if (point.EffectEmpty())
        text += "\nAt a crossover here, copying resumes at the other parent's " + resume +
                ". No genes are skipped or copied twice.";
    else
        text += "\nAt a crossover here, copying resumes at the other parent's " + resume +
                ". The offspring " +
                DescribeCrossoverEffect(analysis.PointEffect(static_cast<std::size_t>(p))) + ".";
    // A point can lack a match of its own, which shows as a negative index, so that is tested
    // before matches is read.
    const std::int32_t m = analysis.matchOfPoint[static_cast<std::size_t>(p)];
    if (m >= 0 && analysis.matches[static_cast<std::size_t>(m)].outOfOrder)
        text += "\nThis gene does not align between the two parents.";
    return text;
}

// Gives both directions of one match in the wording of the table cells, where
// ExplainCrossoverAtMatch uses full sentences.
std::string DescribeCrossoverPoint(const Analysis& analysis, const SideLabels& labels, std::size_t matchIndex)
{
    const Crossover::Match& m = analysis.matches[matchIndex];
    return PairSentence(analysis, labels, m) +
           "\nCrossover from this genome: " + FormatCrossoverEffectCell(analysis, m, 0) +
           "\nCrossover from partner: " + FormatCrossoverEffectCell(analysis, m, 1);
}

// The pair sentence has to stay first, because the window sets the first paragraph apart. One
// paragraph for each direction follows, and the recommendation comes last. The paragraph about
// other positions is the optional one, which makes the result four or five long.
std::vector<std::string> ExplainCrossoverAtMatch(const Analysis& analysis, const SideLabels& labels,
                                                 std::size_t matchIndex)
{
    const Crossover::Match& m = analysis.matches[matchIndex];
    std::vector<std::string> paragraphs{PairSentence(analysis, labels, m), ExplainSide(analysis, m, 0),
                                        ExplainSide(analysis, m, 1)};
    // The counts are kept per side, index 0 for this genome and 1 for the partner. When both are
    // zero the paragraph is dropped, as its list would be empty.
    const std::int32_t c0 = analysis.matchPointCounts[matchIndex][0];
    const std::int32_t c1 = analysis.matchPointCounts[matchIndex][1];
    if (c0 + c1 > 0)
    {
        std::string list;
        if (c0 > 0)
            list = Counted(c0, "other position", "other positions") + " in this genome";
        if (c1 > 0)
        {
            // The joining word is needed only if this genome has already put something into the
            // list.
            if (!list.empty())
                list += " and ";
            list += Counted(c1, "other position", "other positions") + " in the partner";
        }
        // The singular needs a sum of exactly one. One position on each side gives "Crossovers at
        // 1 other position in this genome and 1 other position in the partner".
        paragraphs.push_back(std::string(c0 + c1 == 1 ? "A crossover at " : "Crossovers at ") + list +
                             " can skip these genes or copy them twice.");
    }
    paragraphs.push_back("Recommendation: If these are the same gene, align their order in both genomes. If "
                         "they're different genes with the same type and ID, give one an unused ID.");
    return paragraphs;
}

// The order of the titles is a contract: OrderGeneOrderRows and GeneOrderColumnStartsAscending
// take column numbers counted in this order, so moving a title means changing both of them.
std::vector<std::string> GeneOrderColumnTitles()
{
    return {"This gene",      "Partner gene",    "Here #",    "Partner #",
            "Crossover here", "Crossover there", "% affected"};
}

std::vector<std::string> CrossoverEffectColumnTitles()
{
    return {"From", "Effect", "Here #", "Partner #", "This gene", "Partner gene"};
}

// One copy is put in words and other counts get a sign, so 3 gives "+3 copies".
std::string FormatExtraCopiesCell(std::int32_t copies)
{
    if (copies == 1)
        return "Extra copy";
    return "+" + std::to_string(copies) + " copies";
}

std::string GeneMenuItemLabel(bool partner, bool show)
{
    return std::string(show ? "Show" : "Open") + (partner ? " Partner Gene" : " This Gene");
}

// Weighs two separate findings: risky comes from the crossover points of the analysis,
// statistics.affected from the simulated offspring. The reassuring headline needs both to be zero,
// and either one alone leads to the percentages. The details are then put together by appending,
// with the limits at the end.
CrossoverSummaryTexts DescribeCrossoverSummary(const Analysis& analysis,
                                               const Crossover::OffspringStatistics& statistics,
                                               Crossover::SimulationOptions options,
                                               std::string_view thousandsSeparator)
{
    // A point that can't be reached is not risky, whatever effect it carries.
    const auto risky = static_cast<std::size_t>(
        std::count_if(analysis.points.begin(), analysis.points.end(),
                      [](const CrossoverPoint& point) { return point.reachable && !point.EffectEmpty(); }));
    const auto disordered =
        static_cast<std::size_t>(std::count_if(analysis.matches.begin(), analysis.matches.end(),
                                               [](const Crossover::Match& m) { return m.outOfOrder; }));
    const std::string verb = disordered == 1 ? "gene is" : "genes are";
    const bool randomEvents = (options & Crossover::OptionRandomEvents) != 0;

    CrossoverSummaryTexts texts;
    if (risky == 0 && statistics.affected == 0)
    {
        texts.headline =
            "No shared genes were lost and no extra copies were found in the simulated offspring.";
        // Genes can be out of order even with no risky point, so this case is worded apart from
        // the one where the order is the same.
        texts.explanation =
            disordered > 0
                ? std::to_string(disordered) + " matching " + verb +
                      " out of order, but no reachable crossover skips genes or copies them twice."
                : "Matching genes have the same order in both parents, so crossovers preserve that order.";
    }
    else
    {
        // With 250 affected of 10,000 simulations the headline opens with 2.5%.
        texts.headline = FormatShareOneDecimal(statistics.affected, statistics.simulations) +
                         " of simulated offspring had missing shared genes or extra copies. " +
                         FormatShareOneDecimal(statistics.severe, statistics.simulations) +
                         " affected 10 or more genes.";
        // Gene order is named as the cause as soon as one risky point exists, even if random
        // events are on as well. In the two later branches risky is zero, so statistics.affected
        // is what led here and the text has to look for another cause.
        if (risky > 0)
            texts.explanation =
                std::to_string(disordered) + " matching " + verb +
                " out of order. At a crossover, copying resumes at the first matching gene in the "
                "other parent. Genes between the two positions can be skipped or copied twice.";
        else if (randomEvents)
            texts.explanation =
                "Gene order causes no skipped genes or extra copies here. Random events allowed by "
                "gene flags can still change the offspring.";
        else
            texts.explanation =
                "No crossover directly skips genes or copies them twice. Some simulated genomes ended early.";
    }

    // This text ends with a space, so the sentence about random events can follow directly.
    texts.details =
        "Based on " + GroupThousands(statistics.simulations, thousandsSeparator) +
        " simulations. Genes are matched by type, subtype, and ID. Missing means absent from the child "
        "but present in both parents. Extra means more copies than either parent. ";
    if (analysis.RandomEventsPossible(options))
        texts.details +=
            FormatShareOneDecimal(statistics.withRandomEvents, statistics.simulations) +
            " had a random deletion or duplication allowed by gene flags. Byte mutations are not "
            "simulated.";
    else
        texts.details += "Random gene deletions and duplications are excluded.";
    // Both limit sentences bring their own leading space, because neither branch above ends with
    // one. They appear only for counts above zero.
    if (statistics.lengthLimited > 0)
        texts.details += " " + std::to_string(statistics.lengthLimited) +
                         " reached the C3/DS genome length limit and stopped copying.";
    if (statistics.memoryLimited > 0)
        texts.details += " " + std::to_string(statistics.memoryLimited) + " exceeded " +
                         MachineWord(analysis, options) + "'s genome memory allocation.";
    return texts;
}

// Tells the offspring's story in a fixed order: starting parent, number of crossovers, genes lost
// or gained, random events, and the limit that ended copying.
std::string DescribeOffspring(const Analysis& analysis, const Crossover::Offspring& offspring,
                              Crossover::SimulationOptions options)
{
    // The starting parent is read from the first segment, so there must be at least one.
    if (offspring.segments.empty())
        return {};
    std::string text = std::string("Started with ") +
                       (offspring.segments.front().side != 0 ? "the partner" : "this genome") + ". " +
                       Counted(offspring.events.size(), "crossover", "crossovers") + ".";
    const std::size_t m = Skipped(offspring.effect);
    const std::int64_t x = Extra(offspring.effect);
    // The four branches cover each pairing of missing and extra genes; the last is left with
    // missing genes and no extra copies.
    if (m == 0 && x == 0)
        text += " No shared genes are missing and no extra copies were found.";
    else if (m > 0 && x > 0)
        text += " Missing " + Counted(m, "shared gene", "shared genes") + "; " +
                Counted(x, "extra copy", "extra copies") + ".";
    else if (m == 0)
        text += " Found " + Counted(x, "extra copy", "extra copies") + ".";
    else
        text += " Missing " + Counted(m, "shared gene", "shared genes") + ".";
    // Both counts are given once either is above zero, so one deletion alone reads "1 deletion, 0
    // duplications".
    if (offspring.deletions != 0 || offspring.duplications != 0)
        text += " Random gene events: " + Counted(offspring.deletions, "deletion", "deletions") + ", " +
                Counted(offspring.duplications, "duplication", "duplications") + ".";
    // At most one of the two sentences is added, and other stop reasons add none.
    if (offspring.stopReason == Crossover::StopLengthLimit)
        text += " Copying stopped at the C3/DS genome length limit.";
    else if (offspring.stopReason == Crossover::StopMemoryLimit)
        text += " The genome exceeded " + MachineWord(analysis, options) + "'s memory allocation.";
    return text;
}

// s is the parent that copying leaves and o the one it goes on in. event.position counts in the
// strand of s and event.resumePosition in that of o, so each must be formatted with its own side.
std::string DescribeOffspringCrossover(const Analysis& analysis, const Crossover::CrossoverEvent& event)
{
    const int s = event.side;
    const int o = 1 - s;
    std::string text = std::string("At this crossover, copying moved from ") + Owner(s) + " " +
                       Position(analysis, s, event.position) + " to " + Owner(o) + " " +
                       Position(analysis, o, event.resumePosition) + ".";
    // Event kinds other than these two add no sentence.
    if (event.kind == Crossover::EventDeletion)
        text += " A random deletion skipped the incoming parent's gene.";
    else if (event.kind == Crossover::EventDuplication)
        text += " A random duplication copied the outgoing parent's gene too.";
    return text;
}

// bandIndex is printed as it is given, while the source gene goes through Position and shows its
// scan number, so the two numbers count in different ways.
std::string DescribeOffspringGene(const Analysis& analysis, const SideLabels& labels, std::size_t bandIndex,
                                  int side, std::size_t position, bool extraCopy)
{
    std::string text = "Offspring gene " + std::to_string(bandIndex) + " came from " + Owner(side) + " " +
                       Position(analysis, side, position) + ": " + Label(labels, side, position).label + ".";
    if (extraCopy)
        text += "\nThis is an extra copy.";
    return text;
}

std::string FormatWindowSourceLabel(std::int32_t windowNumber, const std::string& genomeName)
{
    return "Window " + std::to_string(windowNumber) + ": " + genomeName;
}

std::string FormatWindowClosedMessage(std::int32_t windowNumber)
{
    return "Window " + std::to_string(windowNumber) + " is no longer open.";
}

// DecideCrossoverRun passes the names from DescribeDnaVersion here, so a version that the registry
// doesn't know still reads as "DNA version" and its number.
std::string FormatGameMismatchMessage(const std::string& thisGame, const std::string& partnerGame)
{
    return "This genome is from " + thisGame + "; the partner is from " + partnerGame +
           ". Choose two genomes from the same game.";
}

std::string FormatCannotReadMessage(const std::string& sourceName, const std::string& reason)
{
    return sourceName + " can't be read: " + reason;
}

// ChooseContainerGenome gives this as its error when the remembered genome is gone from the
// container.
std::string FormatNoLongerContainsMessage(const std::string& sourceName, const std::string& innerName)
{
    return sourceName + " no longer contains " + innerName + ".";
}

std::string GroupThousands(std::int32_t number, std::string_view separator)
{
    // Widening to 64 bits before negating matters for the lowest 32-bit number, whose positive
    // counterpart doesn't fit in 32 bits. The sign is put back at the end, so it is never counted
    // as a digit.
    std::string digits = std::to_string(number < 0 ? -static_cast<std::int64_t>(number) : number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A separator goes in where the digits still to come are a multiple of three. In "1234567"
        // that is before index 1 and index 4, which gives 1,234,567, and i > 0 keeps "123" from
        // starting with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return number < 0 ? "-" + grouped : grouped;
}
