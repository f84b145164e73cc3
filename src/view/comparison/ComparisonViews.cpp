/*
 * Turns the outcome of comparing two genomes into plain text, rows, widths and tree nodes, and
 * leaves the drawing to its callers. The differences drive two tables: a details table with a row
 * for every differing field, and a summary table with one status text per difference, plus a tree
 * for a single difference. GetCaptionTexts makes the captions that the row and cell builders are
 * handed. Column numbers are positions in DetailsColumns and SummaryColumns, so those arrays and
 * the code that fills, sorts and sizes by number have to keep the same order. Nothing here changes
 * between calls.
 */
#include "view/comparison/ComparisonViews.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "registry/GeneComparison.h"
#include "utils/NumberText.h"
#include "utils/TextEncoding.h"

namespace
{

// Counted in decoded characters, not bytes, and without the dots that ShortenValueText adds.
constexpr std::size_t ShortenedLength = 100;

// Empty when this side lacks the gene or its genome has no annotations. The lookup uses the type,
// subtype and id held in the difference, so both sides are asked with the same key and only their
// annotations can make the captions differ.
std::string CaptionOf(const Genome* genome, const Gene* gene, const GeneDifference& difference)
{
    if (!genome || !gene || genome->GetAnnotations().GetCount() < 1)
        return "";
    return genome->GetGeneCaption(difference.geneType, difference.geneSubtype, difference.geneId);
}

// A negative position means the gene is absent on that side. Position 0 is a real one and prints
// as "0".
std::string PositionCell(std::int32_t position)
{
    return position < 0 ? "--" : std::to_string(position);
}

// True for the kinds that have a gene on both sides. The code relies on this to choose between a
// field by field account and a single entry for a whole gene.
bool IsPair(const GeneDifference& difference)
{
    return difference.kind == DifferenceKind::CHANGED || difference.kind == DifferenceKind::REORDERED;
}

// Compares by character code, so case matters and "Z" comes before "a". The result is brought to
// -1, 0 or 1, as std::string::compare promises no more than a sign.
int CompareTexts(const std::string& a, const std::string& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Changed and reordered genes share a rank because the gutter shows "~" for both; sorting by that
// column keeps them together after the "+" and "-" rows.
int KindRank(DifferenceKind kind)
{
    switch (kind)
    {
    case DifferenceKind::ADDED:
        return 0;
    case DifferenceKind::REMOVED:
        return 1;
    case DifferenceKind::CHANGED:
    case DifferenceKind::REORDERED:
        return 2;
    }
    return 3;
}

// A gene missing on one side sorts after the real positions in ascending order, instead of before
// position 0 as its negative number would. Two missing ones compare equal.
std::int64_t SortPosition(std::int32_t position)
{
    return position < 0 ? std::numeric_limits<std::int32_t>::max() : position;
}

// Brings a visibility list of any length to count entries: missing ones start hidden, surplus ones
// are cut before the search, so a mark beyond the last column doesn't count as a shown one. A
// table with no visible column can't result from an empty list: it then shows every column or the
// default ones. The columns pointer must cover count entries.
std::vector<bool> SettleVisibility(std::vector<bool> shown, std::size_t count, bool allWhenNone,
                                   const ComparisonColumn* columns)
{
    shown.resize(count, false);
    if (std::find(shown.begin(), shown.end(), true) != shown.end())
        return shown;
    for (std::size_t column = 0; column < count; ++column)
        shown[column] = allWhenNone || columns[column].shownByDefault;
    return shown;
}

// Decides which genes count as organs for the organ number. A game version below 3 accepts the
// gene whatever its flags; otherwise, and also when the genome has no version, a gene with flag
// bit 32 set is passed over.
bool QualifiesAsOrgan(const Gene* gene, const Genome& genome)
{
    if (!gene || gene->GetType() != 3 || gene->GetSubtype() != 0)
        return false;
    const GameVersion* version = genome.GetGameVersion();
    const bool carriedCounts = version && version->GetVersionNumber() < 3;
    return carriedCounts || (gene->GetFlags() & 32) == 0;
}

DetailsTreeNode Line(std::string text, bool bold = false)
{
    DetailsTreeNode node;
    node.text = std::move(text);
    node.bold = bold;
    return node;
}

// The organ line and the genome that answers for the gene's neighbourhood.
void AppendOrganAndChemicalLines(const ComparisonResult& result, const GeneDifference& difference,
                                 std::vector<DetailsTreeNode>& lines)
{
    // Gene, position and genome are chosen to match: a pair answers from the left side, an added
    // gene from the right. The position is an index into the genome, so mixing sides would
    // describe a different gene's surroundings.
    const Gene* gene = difference.leftGene ? difference.leftGene : difference.rightGene;
    const std::int32_t position =
        difference.leftPosition >= 0 ? difference.leftPosition : difference.rightPosition;
    const Genome* genome = difference.leftGene && difference.leftPosition >= 0 ? result.leftGenome.get()
                                                                               : result.rightGenome.get();
    // A dynamic_cast of a null pointer gives null, so a difference without a gene falls through
    // here and adds no lines.
    const bool hasOrgan = dynamic_cast<const ReceptorGene*>(gene) || dynamic_cast<const EmitterGene*>(gene) ||
                          dynamic_cast<const ReactionGene*>(gene);
    if (hasOrgan && position >= 0 && genome)
    {
        const std::string description = DescribeOwningOrgan(genome, position, true, true);
        std::string line = "Organ: " + description;
        const auto count = static_cast<std::int32_t>(genome->GetGeneCount());
        // Walks back from the gene to the nearest organ at or before it. The start is clamped to
        // the last gene, so a position past the end can't index outside the genome, and an empty
        // genome skips the loop.
        for (std::int32_t at = std::min(position, count - 1); at >= 0; --at)
        {
            const Gene* candidate = genome->GetGene(static_cast<std::size_t>(at));
            if (!QualifiesAsOrgan(candidate, *genome))
                continue;
            const std::int32_t k = genome->FindGeneIndex(candidate);
            if (k >= 0)
            {
                // The number is the count of organs before this one, so it starts at 0. With
                // organs at 0, 4 and 9 and a gene at 6, the walk stops at 4, one organ lies before
                // it, and the line ends in " (1)".
                std::int32_t before = 0;
                for (std::int32_t p = 0; p < k; ++p)
                    before += QualifiesAsOrgan(genome->GetGene(static_cast<std::size_t>(p)), *genome) ? 1 : 0;
                line += " (" + std::to_string(before) + ")";
            }
            // Stops at the nearest organ even when its index wasn't found; going on would number
            // an earlier organ under this description.
            break;
        }
        lines.push_back(Line(line));
    }
    // -1 stands for no chemical, which is the case for reaction genes: they get the organ line
    // alone. Chemical 0 still gets its line.
    std::int32_t chemical = -1;
    if (const auto* receptor = dynamic_cast<const ReceptorGene*>(gene))
        chemical = receptor->GetChemical();
    else if (const auto* emitter = dynamic_cast<const EmitterGene*>(gene))
        chemical = emitter->GetChemical();
    if (chemical >= 0)
        lines.push_back(
            Line("Affects: " + GetChemicalName(chemical, genome ? genome->GetGameVersion() : nullptr)));
}

// Writes the node before its children, two more spaces in for every level, and ends each line with
// a newline, the last one too.
void AppendTreeText(const DetailsTreeNode& node, int depth, std::string& text)
{
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.text + "\n";
    for (const DetailsTreeNode& child : node.children)
        AppendTreeText(child, depth + 1, text);
}

} // namespace

// Equal captions appear once in the combined text, different ones as "left -> right", and a
// caption found on one side stands by itself. With none on either side all three texts are empty.
ComparisonCaptions GetCaptionTexts(const ComparisonResult& result, const GeneDifference& difference)
{
    ComparisonCaptions captions;
    captions.left = CaptionOf(result.leftGenome.get(), difference.leftGene, difference);
    captions.right = CaptionOf(result.rightGenome.get(), difference.rightGene, difference);
    if (!captions.left.empty() && !captions.right.empty())
        captions.combined =
            captions.left == captions.right ? captions.left : captions.left + " -> " + captions.right;
    else
        captions.combined = captions.left.empty() ? captions.right : captions.left;
    return captions;
}

std::string FormatComparisonStatus(const ComparisonResult& result)
{
    const DifferenceCounts counts = result.CountDifferences();
    return "Left: " + std::to_string(result.leftGeneCount) +
           " genes | Right: " + std::to_string(result.rightGeneCount) +
           " genes | Added: " + std::to_string(counts.added) +
           " | Removed: " + std::to_string(counts.removed) +
           " | Modified: " + std::to_string(counts.modified) +
           " | Reordered: " + std::to_string(counts.reordered);
}

// The number gets no scaling here, so ComputeSimilarity has to return a percentage and not a
// fraction.
std::string FormatSimilarity(const ComparisonResult& result)
{
    return FormatFixed(result.ComputeSimilarity(), 1) + "% similar";
}

// Only mode 0 gives the "Show" wording; any other value falls to "Open".
std::pair<std::string, std::string> OpenCommandLabels(long openMode)
{
    if (openMode == 0)
        return {"Show in Left Genome", "Show in Right Genome"};
    return {"Open in Left Genome", "Open in Right Genome"};
}

// The order is that of the values BuildDetailsRows puts into a row, and FitDetailsColumnWidths
// indexes its lists by it. A column added or moved here has to move there too. A base width of 0
// marks a column that keeps its present width when the others are fitted.
const std::array<ComparisonColumn, DetailsColumnCount>& DetailsColumns()
{
    // Number columns get their width from the font when the table is made.
    static const std::array<ComparisonColumn, DetailsColumnCount> columns = {{
        {"Left #", "leftnum", true, 0, 0},
        {"Right #", "rightnum", true, 0, 0},
        {"Gene ID", "geneid", true, 0, 0},
        {"Gene Type", "genetype", true, 150, 150},
        {"Field", "field", true, 200, 200},
        {"Left Value", "leftvalue", true, 220, 180},
        {"Right Value", "rightvalue", true, 220, 180},
        {"Status", "status", true, 80, 0},
        {"Combined Caption", "caption", true, 300, 260},
        {"Left Caption", "leftcaption", false, 220, 200},
        {"Right Caption", "rightcaption", false, 220, 200},
    }};
    return columns;
}

// The index of an entry is the column number SummaryCellText and CompareSummaryRows switch on.
// Reordering the entries without both switches would put texts under the wrong heading or sort by
// another column.
const std::array<ComparisonColumn, SummaryColumnCount>& SummaryColumns()
{
    static const std::array<ComparisonColumn, SummaryColumnCount> columns = {{
        {"", "gutter", true, 20, 0},
        {"Gene Type", "genetype", true, 120, 0},
        {"Gene ID", "geneid", true, 65, 0},
        {"Left #", "leftnum", true, 65, 0},
        {"Right #", "rightnum", true, 65, 0},
        {"Description", "description", true, 380, 0},
        {"Combined Caption", "caption", false, 260, 0},
        {"Left Caption", "leftcaption", false, 200, 0},
        {"Right Caption", "rightcaption", false, 200, 0},
    }};
    return columns;
}

// When no column is left visible, all of them come back, including the left and right captions
// that are hidden by default.
std::vector<bool> SettleDetailsColumnVisibility(std::vector<bool> shown)
{
    return SettleVisibility(std::move(shown), DetailsColumnCount, true, DetailsColumns().data());
}

// When no column is left visible, the default set returns, so the three caption columns stay
// hidden.
std::vector<bool> SettleSummaryColumnVisibility(std::vector<bool> shown)
{
    return SettleVisibility(std::move(shown), SummaryColumnCount, false, SummaryColumns().data());
}

// Cuts between decoded characters, so a multi-byte UTF-8 sequence isn't split. A text of exactly
// 100 characters comes back unchanged; one of 101 becomes its first 100 and three dots.
std::string ShortenValueText(const std::string& text)
{
    const std::u32string decoded = DecodeUtf8(text);
    if (decoded.size() <= ShortenedLength)
        return text;
    std::string shortened;
    for (std::size_t k = 0; k < ShortenedLength; ++k)
        AppendUtf8(shortened, decoded[k]);
    return shortened + "...";
}

// Must agree with the number of rows BuildDetailsRows makes, since FindDifferenceOfDetailsRow
// finds a difference by adding these counts up. A change to one needs the same change in the
// other.
std::int32_t DetailsRowCount(const GeneDifference& difference)
{
    if (!IsPair(difference))
        return 1;
    const std::int32_t differing = difference.CountDifferingFields();
    if (differing > 0)
        return differing;
    // A gene that only moved still gets its "(position only)" row; a changed one without differing
    // fields takes no row at all.
    return difference.kind == DifferenceKind::REORDERED ? 1 : 0;
}

std::vector<DetailsRow> BuildDetailsRows(const GeneDifference& difference, const ComparisonCaptions& captions)
{
    std::vector<DetailsRow> rows;
    const std::string left = PositionCell(difference.leftPosition);
    const std::string right = PositionCell(difference.rightPosition);
    const std::string id = std::to_string(difference.geneId);
    const std::string type = difference.GeneTypeName();
    if (!IsPair(difference))
    {
        const bool added = difference.kind == DifferenceKind::ADDED;
        rows.push_back({left, right, id, type, "(entire gene)", added ? "---" : "(removed)",
                        added ? "(added)" : "---", added ? "ADDED" : "REMOVED", captions.combined,
                        captions.left, captions.right});
        return rows;
    }
    // The first row of a gene carries its positions, id, type and captions; the rows below leave
    // those cells blank, so that the fields read as one group. The test is on rows being empty,
    // not on the field's index, because equal fields ahead of it are skipped.
    for (const FieldDifference& field : difference.fieldDifferences)
    {
        if (!field.differs)
            continue;
        const bool first = rows.empty();
        rows.push_back({first ? left : "", first ? right : "", first ? id : "", first ? type : "",
                        field.fieldName + (field.onlyInOneVersion ? " [!]" : ""),
                        ShortenValueText(field.leftValue), ShortenValueText(field.rightValue),
                        field.onlyInOneVersion ? "VERSION" : "CHANGED", first ? captions.combined : "",
                        first ? captions.left : "", first ? captions.right : ""});
    }
    if (rows.empty() && difference.kind == DifferenceKind::REORDERED)
        rows.push_back({left, right, id, type, "(position only)",
                        "Pos " + std::to_string(difference.leftPosition),
                        "Pos " + std::to_string(difference.rightPosition), "REORDERED", captions.combined,
                        captions.left, captions.right});
    return rows;
}

// Adds up row counts until the row falls inside a difference's span. With counts 1, 3, 0 and 2,
// row 3 belongs to index 1 and row 4 to index 3, as an empty span can't match. A negative row, or
// one past the end such as 6, gives -1.
std::int32_t FindDifferenceOfDetailsRow(const std::vector<GeneDifference>& shown, std::int32_t row)
{
    if (row < 0)
        return -1;
    std::int32_t first = 0;
    for (std::size_t k = 0; k < shown.size(); ++k)
    {
        const std::int32_t count = DetailsRowCount(shown[k]);
        if (row >= first && row < first + count)
            return static_cast<std::int32_t>(k);
        first += count;
    }
    return -1;
}

// Shrinks the columns that have a base width until the shown ones fit the client width. -1 in the
// result means the width isn't to be changed: hidden columns, those without a base width, and all
// of them when the input lists are too short or the client width isn't positive.
std::vector<int> FitDetailsColumnWidths(const std::vector<bool>& shown, const std::vector<int>& presentWidths,
                                        int clientWidth, double pixelsPerDip)
{
    std::vector<int> widths(DetailsColumnCount, -1);
    if (shown.size() < DetailsColumnCount || presentWidths.size() < DetailsColumnCount || clientWidth <= 0)
        return widths;
    const auto pixels = [&](int dips) { return static_cast<int>(std::lround(dips * pixelsPerDip)); };
    int fixed = 0;
    int total = 0;
    for (std::size_t column = 0; column < DetailsColumnCount; ++column)
    {
        if (!shown[column])
            continue;
        if (DetailsColumns()[column].baseWidth == 0)
            fixed += presentWidths[column];
        else
            total += pixels(DetailsColumns()[column].baseWidth);
    }
    if (total == 0)
        return widths;
    // Fixed columns and a small margin come off first. At one pixel per DIP, a client width of 350
    // with 94 fixed leaves 250; base widths of 200 and 300 then scale by 0.5 to 100 and 150. The
    // scale doesn't exceed 1, so spare room isn't filled, and with no room left the base widths
    // stay.
    const int available = clientWidth - fixed - pixels(6);
    const double scale = available > 0 && available < total ? static_cast<double>(available) / total : 1.0;
    for (std::size_t column = 0; column < DetailsColumnCount; ++column)
        if (shown[column] && DetailsColumns()[column].baseWidth != 0)
            widths[column] =
                std::max(pixels(60), static_cast<int>(scale * pixels(DetailsColumns()[column].baseWidth)));
    return widths;
}

// A reordered gene reads "Order changed" without a look at its fields. For a changed one the field
// count decides the wording.
std::string DescribeDifferenceStatus(const GeneDifference& difference)
{
    switch (difference.kind)
    {
    case DifferenceKind::REORDERED:
        return "Order changed";
    case DifferenceKind::REMOVED:
        return "Only in left genome";
    case DifferenceKind::ADDED:
        return "Only in right genome";
    case DifferenceKind::CHANGED:
        break;
    }
    std::int32_t count = 0;
    std::string names;
    for (const FieldDifference& field : difference.fieldDifferences)
    {
        if (!field.differs)
            continue;
        // Every differing field is counted but only the first three are named. Three give "3
        // fields changed (a, b, c)"; a fourth drops the names, leaving "4 fields changed".
        if (++count <= 3)
            names += (names.empty() ? "" : ", ") + field.fieldName;
    }
    if (count == 0)
        return "No field changes";
    if (count == 1)
        return "1 field changed (" + names + ")";
    if (count <= 3)
        return std::to_string(count) + " fields changed (" + names + ")";
    return std::to_string(count) + " fields changed";
}

std::string SummaryCellText(const GeneDifference& difference, std::size_t column,
                            const ComparisonCaptions& captions)
{
    switch (column)
    {
    case 0:
        return difference.kind == DifferenceKind::ADDED     ? "+"
               : difference.kind == DifferenceKind::REMOVED ? "-"
               : IsPair(difference)                         ? "~"
                                                            : "";
    case 1:
        return difference.GeneTypeName();
    case 2:
        return std::to_string(difference.geneId);
    case 3:
        return PositionCell(difference.leftPosition);
    case 4:
        return PositionCell(difference.rightPosition);
    case 5:
        return DescribeDifferenceStatus(difference);
    case 6:
        return captions.combined;
    case 7:
        return captions.left;
    case 8:
        return captions.right;
    default:
        return "";
    }
}

// Compares for ascending order. An unknown column makes all rows equal. The captions must belong
// to a and b in that order, as they are passed separately.
int CompareSummaryRows(const GeneDifference& a, const GeneDifference& b, std::size_t column,
                       const ComparisonCaptions& captionsA, const ComparisonCaptions& captionsB)
{
    const auto sign = [](std::int64_t value) { return value < 0 ? -1 : value > 0 ? 1 : 0; };
    switch (column)
    {
    case 0:
        return sign(KindRank(a.kind) - KindRank(b.kind));
    case 1:
        return CompareTexts(a.GeneTypeName(), b.GeneTypeName());
    case 2:
        // Ids compare as numbers, so 9 comes before 10.
        return sign(static_cast<int>(a.geneId) - static_cast<int>(b.geneId));
    case 3:
        return sign(SortPosition(a.leftPosition) - SortPosition(b.leftPosition));
    case 4:
        return sign(SortPosition(a.rightPosition) - SortPosition(b.rightPosition));
    case 5:
        // The status compares as text, so "10 fields changed" comes before "2 fields changed".
        return CompareTexts(DescribeDifferenceStatus(a), DescribeDifferenceStatus(b));
    case 6:
        return CompareTexts(captionsA.combined, captionsB.combined);
    case 7:
        return CompareTexts(captionsA.left, captionsB.left);
    case 8:
        return CompareTexts(captionsA.right, captionsB.right);
    default:
        return 0;
    }
}

// The information node always comes first; a second node follows with the fields of a one-sided
// gene or the changes of a pair. Bold marks what differs between the genomes, and showAllFields
// adds what doesn't.
std::vector<DetailsTreeNode> BuildDetailsTree(const ComparisonResult& result,
                                              const GeneDifference& difference, bool showAllFields)
{
    std::vector<DetailsTreeNode> nodes;
    DetailsTreeNode information = Line("Gene Information");
    information.expanded = true;
    std::vector<DetailsTreeNode>& lines = information.children;
    lines.push_back(Line("Type: " + difference.GeneTypeName()));
    const ComparisonCaptions captions = GetCaptionTexts(result, difference);
    if (!captions.left.empty() && !captions.right.empty() && captions.left != captions.right)
        lines.push_back(Line("Caption: " + captions.left + " -> " + captions.right, true));
    else if (!captions.left.empty() || !captions.right.empty())
        lines.push_back(Line("Caption: " + (captions.left.empty() ? captions.right : captions.left)));
    lines.push_back(Line("Gene ID: " + std::to_string(difference.geneId)));
    AppendOrganAndChemicalLines(result, difference, lines);
    // These may be negative for a side without the gene, but the one-sided cases below print just
    // the side that has it.
    const std::string left = std::to_string(difference.leftPosition);
    const std::string right = std::to_string(difference.rightPosition);
    switch (difference.kind)
    {
    case DifferenceKind::CHANGED:
    case DifferenceKind::REORDERED:
        lines.push_back(difference.leftPosition == difference.rightPosition
                            ? Line("Position: " + left)
                            : Line("Position: " + left + " -> " + right, true));
        break;
    case DifferenceKind::REMOVED:
        lines.push_back(Line("Position: " + left + " (left only)", true));
        break;
    case DifferenceKind::ADDED:
        lines.push_back(Line("Position: " + right + " (right only)", true));
        break;
    }
    nodes.push_back(std::move(information));

    if (!IsPair(difference))
    {
        const Gene* gene =
            difference.kind == DifferenceKind::ADDED ? difference.rightGene : difference.leftGene;
        // A one-sided gene has nothing to compare with, so its own fields are listed on request;
        // otherwise the tree ends after the information node.
        if (showAllFields && gene)
        {
            const auto fields = GetFormattedFields(*gene);
            if (!fields.empty())
            {
                DetailsTreeNode node = Line("Fields");
                node.expanded = true;
                for (const auto& [name, value] : fields)
                    node.children.push_back(Line(name + ": " + value));
                nodes.push_back(std::move(node));
            }
        }
        return nodes;
    }
    if (difference.fieldDifferences.empty())
        return nodes;
    DetailsTreeNode changes = Line("Field Changes");
    changes.expanded = true;
    for (const FieldDifference& field : difference.fieldDifferences)
    {
        if (field.differs)
        {
            // A pose string is compared position by position, so marking the characters shows
            // where two long, similar strings part. Each side is marked against the other. Unlike
            // in the details table, values aren't shortened here.
            const bool pose = field.fieldName == "Pose String";
            const std::string leftValue =
                pose ? MarkDifferingCharacters(field.leftValue, field.rightValue) : field.leftValue;
            const std::string rightValue =
                pose ? MarkDifferingCharacters(field.rightValue, field.leftValue) : field.rightValue;
            changes.children.push_back(Line(field.fieldName + ": " + leftValue + " -> " + rightValue, true));
        }
        else if (showAllFields)
        {
            // The field doesn't differ, so the left value speaks for both sides and the line isn't
            // bold.
            changes.children.push_back(Line(field.fieldName + ": " + field.leftValue));
        }
    }
    nodes.push_back(std::move(changes));
    return nodes;
}

// Writes collapsed nodes too; the bold and expanded marks leave no trace in the text.
std::string FormatDetailsTreeText(const std::vector<DetailsTreeNode>& nodes)
{
    std::string text;
    for (const DetailsTreeNode& node : nodes)
        AppendTreeText(node, 0, text);
    return text;
}

// Returns a with brackets around each character that differs from b at the same index: "1230"
// against "1330" gives "1[2]30". The shorter text counts as padded with spaces, so "12" against
// "123" gives "12[ ]" and the reverse "12[3]". Nothing is realigned after an insertion, so the
// characters behind it are compared shifted. It works on bytes, which suits single-byte text.
std::string MarkDifferingCharacters(const std::string& a, const std::string& b)
{
    std::string marked;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const char ca = i < a.size() ? a[i] : ' ';
        const char cb = i < b.size() ? b[i] : ' ';
        if (ca == cb)
            marked += ca;
        else
            marked += std::string("[") + ca + "]";
    }
    return marked;
}
