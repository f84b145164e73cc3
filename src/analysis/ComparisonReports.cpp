// The HTML and CSV reports of a genome comparison.
#include "analysis/ComparisonReports.h"

#include <charconv>
#include <ctime>
#include <span>

#include "analysis/GenomeComparison.h"
#include "io/AtomicFile.h"
#include "model/GameVersion.h"
#include "utils/NumberText.h"

namespace
{

// The whole report goes to disk in one atomic write, so a failed export leaves no half file.
bool WriteReport(const std::string& path, const std::string& text)
{
    // The size comes from the string, not from a terminator, so the file gets exactly the bytes
    // built. The result of the write is handed on by both exports as their own.
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// One CSS rule with its colours for light and dark mode. The declarations carry no final
// semicolon, because AppendStyleSheet adds it.
struct StyleRule
{
    const char* selector;
    const char* declarations;
    // Null when the rule needs no dark variant. Otherwise it lists just the properties that
    // differ, and the rest carry over from the light rule.
    const char* dark;
};

// Order matters, because of two selectors of equal weight the later one wins. A summary card has
// both a kind class and stat-card, so its background comes from the later .stat-card while the
// text colour of the kind stays. Likewise tr:hover has to follow the rule for even rows, or those
// rows would show no highlight.
const StyleRule StyleRules[] = {
    {"*", "box-sizing: border-box", nullptr},
    {"body",
     "font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, sans-serif; font-size: 13px; "
     "line-height: 1.5; color: #333; max-width: 1400px; margin: 0 auto; padding: 15px; background: #f5f5f5",
     "color: #e0e0e0; background: #1a1a1a"},
    {"h1",
     "font-size: 1.75em; color: #2c3e50; border-bottom: 3px solid #3498db; padding-bottom: 8px; "
     "margin-bottom: 20px",
     "color: #e0e0e0; border-bottom-color: #4a9eff"},
    {"h2",
     "font-size: 1.3em; color: #34495e; margin-top: 20px; border-bottom: 2px solid #95a5a6; padding-bottom: "
     "6px",
     "color: #d0d0d0; border-bottom-color: #666"},
    {".summary-box",
     "background: white; border-radius: 6px; padding: 12px; margin-bottom: 15px; box-shadow: 0 2px 4px "
     "rgba(0,0,0,0.1)",
     "background: #2a2a2a; box-shadow: 0 2px 4px rgba(0,0,0,0.3)"},
    {".info-note",
     "background: #e8f4f8; border-left: 4px solid #3498db; padding: 10px 12px; margin: 10px 0; "
     "border-radius: "
     "4px; font-size: 0.95em",
     "background: #1a3a4a; border-left-color: #4a9eff; color: #b8d4e8"},
    {".gene-diff",
     "background: white; border-radius: 5px; padding: 10px; margin-bottom: 10px; box-shadow: 0 1px 3px "
     "rgba(0,0,0,0.1)",
     "background: #2a2a2a; box-shadow: 0 1px 3px rgba(0,0,0,0.3)"},
    {".gene-header",
     "font-weight: bold; font-size: 1em; margin-bottom: 8px; padding: 6px; border-radius: 4px", nullptr},
    {".added", "background: #d4edda; color: #155724", "background: #1a3d1a; color: #90ee90"},
    {".removed", "background: #f8d7da; color: #721c24", "background: #3d1a1a; color: #ff9090"},
    {".modified", "background: #d1ecf1; color: #0c5460", "background: #1a2a3d; color: #90d0ff"},
    {".reordered", "background: #fff3cd; color: #856404", "background: #3d3d1a; color: #ffee90"},
    {".gene-info", "font-size: 0.85em; color: #666; margin: 4px 0", "color: #999"},
    {"table", "border-collapse: collapse; width: 100%; margin-top: 8px; background: white; font-size: 0.95em",
     "background: #2a2a2a"},
    {"th, td", "border: 1px solid #ddd; padding: 6px 8px; text-align: left", "border-color: #444"},
    {"th", "background-color: #34495e; color: white; font-weight: 600",
     "background-color: #3a3a3a; color: #e0e0e0"},
    {"tr:nth-child(even)", "background-color: #e9ecef", "background-color: #252525"},
    {"tr:hover", "background-color: #fff3cd", "background-color: #3a3a1a"},
    {".stats-grid",
     "display: grid; grid-template-columns: repeat(auto-fit, minmax(130px, 1fr)); gap: 8px; margin: 15px 0",
     nullptr},
    {".stat-card",
     "background: white; padding: 8px; border-radius: 5px; box-shadow: 0 2px 4px rgba(0,0,0,0.1); "
     "text-align: "
     "center",
     "background: #2a2a2a; box-shadow: 0 2px 4px rgba(0,0,0,0.3)"},
    {".stat-value", "font-size: 1.3em; font-weight: bold; margin: 4px 0", nullptr},
    {".stat-label", "color: #666; font-size: 0.8em", "color: #999"},
    {".footer",
     "text-align: center; color: #999; font-size: 0.75em; margin-top: 30px; padding: 15px; border-top: 1px "
     "solid #ddd",
     "color: #666; border-top-color: #444"},
    {".footer a", "color: #3498db; text-decoration: none", nullptr},
    {".footer a:hover", "text-decoration: underline", nullptr},
};

void AppendStyleSheet(std::string& out)
{
    for (const StyleRule& rule : StyleRules)
        out += std::string(rule.selector) + " { " + rule.declarations + "; }\n";
    // A media query adds no weight to its selectors, so the dark rules override the light ones
    // only because they come after them.
    out += "@media (prefers-color-scheme: dark) {\n";
    for (const StyleRule& rule : StyleRules)
        if (rule.dark)
            out += std::string("  ") + rule.selector + " { " + rule.dark + "; }\n";
    out += "}\n";
}

// The words must equal the class selectors in StyleRules, or gene headers and summary cards lose
// their colours. CHANGED maps to "modified", not to its own name.
const char* KindClassWord(DifferenceKind kind)
{
    switch (kind)
    {
    case DifferenceKind::ADDED:
        return "added";
    case DifferenceKind::REMOVED:
        return "removed";
    case DifferenceKind::CHANGED:
        return "modified";
    // Leaving the switch here lets the last return serve this kind and also any value outside the
    // enum, so the function gives a word on every path.
    case DifferenceKind::REORDERED:
        break;
    }
    return "reordered";
}

// Same scheme as KindClassWord with capitals for the spreadsheet. ExportCsv writes "Modified"
// itself for its rows per field, so a change of that word has to be made in both places.
const char* KindCsvWord(DifferenceKind kind)
{
    switch (kind)
    {
    case DifferenceKind::ADDED:
        return "Added";
    case DifferenceKind::REMOVED:
        return "Removed";
    case DifferenceKind::CHANGED:
        return "Modified";
    case DifferenceKind::REORDERED:
        break;
    }
    return "Reordered";
}

void AppendGenomeLine(std::string& out, const char* label, const std::string& name, std::int32_t geneCount,
                      const Genome* genome)
{
    // The name is shown without its folders and escaped, since a file name may hold an ampersand
    // or an angle bracket. The label is inserted as it is and has to be plain text.
    out += std::string("<p><strong>") + label + ":</strong> " + EscapeHtml(FileNameFromPath(name)) + " (" +
           std::to_string(geneCount) + " genes)";
    // A side without a genome, or whose genome has no known version, still gets its line, only
    // without the version badge.
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    if (version && !version->GetDisplayName().empty())
        out += " <span style=\"color: #3498db; font-weight: bold;\">[" +
               EscapeHtml(version->GetDisplayName()) + "]</span>";
    out += "</p>\n";
}

// A negative position means the gene is absent on that side. Left 5 and right -1 give "Gene 5", 5
// and 5 also give "Gene 5", 5 and 9 give "Gene 5 -> 9", -1 and 9 give "Gene 9", and two negatives
// give no note.
std::string PositionNote(std::int32_t left, std::int32_t right)
{
    const std::string open = " <span style=\"font-weight:normal;\">(Gene ";
    if (left >= 0 && (right < 0 || right == left))
        return open + std::to_string(left) + ")</span>";
    if (left >= 0)
        return open + std::to_string(left) + " -> " + std::to_string(right) + ")</span>";
    if (right >= 0)
        return open + std::to_string(right) + ")</span>";
    return "";
}

// Writes one gene as a coloured header and, for a changed gene only, a table of its fields. Other
// kinds end after the header. ExportHtml decides beforehand which genes reach this point.
void AppendGeneBlock(std::string& out, const GeneDifference& difference)
{
    out += "<div class=\"gene-diff\">\n";
    out += std::string("<div class=\"gene-header ") + KindClassWord(difference.kind) + "\">" +
           EscapeHtml(difference.GeneTypeName()) + " #" + std::to_string(difference.geneId) +
           PositionNote(difference.leftPosition, difference.rightPosition) + "</div>\n";
    if (difference.kind == DifferenceKind::CHANGED)
    {
        out += "<table>\n<tr><th>Field</th><th>Left Value</th><th>Right Value</th></tr>\n";
        for (const FieldDifference& field : difference.fieldDifferences)
        {
            // The list can also hold fields that are equal on both sides; they are left out here
            // and in the CSV.
            if (!field.differs)
                continue;
            out += "<tr class=\"changed-field\"><td><strong>" + EscapeHtml(field.fieldName);
            // Both alternatives close the strong element and the cell opened just above, so an
            // edit to one must keep its closing tags.
            out += field.onlyInOneVersion ? "</strong> <span style=\"color: #ff9800; font-size: "
                                            "0.85em;\">[!] version-specific</span></td>"
                                          : "</strong></td>";
            out += "<td>" + EscapeHtml(field.leftValue) + "</td><td>" + EscapeHtml(field.rightValue) +
                   "</td></tr>\n";
        }
        out += "</table>\n";
    }
    out += "</div>\n";
}

std::string LocalTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Starts empty, so a failed conversion of the time yields an empty string rather than stray
    // characters. With a four-digit year the format needs 19 characters and a terminator, which
    // fits.
    char text[32] = "";
    if (localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// True only if the whole text is a number: "-1.5" is, "-1.5x" and an empty text are not. The
// parser ignores the locale, so the decimal sign is a point. A value too large for a double also
// counts as no number.
bool IsNumber(const std::string& text)
{
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars rejects a leading plus sign, so it is stepped over first to let "+3" count as a
    // number.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

} // namespace

std::string FileNameFromPath(const std::string& path)
{
    // Both separators count on every platform, so a path written on Windows is cut correctly
    // elsewhere too. A path that ends in a separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Commas and line breaks need no further care once the field is quoted. The text a"b becomes
// "a""b", and an empty text becomes two quotes, a fact the record function in ExportCsv relies on.
std::string QuoteCsvField(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string GuardCsvFormula(const std::string& text)
{
    // "-5" passes unchanged because it is a number, while "-A1" becomes "'-A1". This has to run
    // before QuoteCsvField, since afterwards the first character is the quote and the test would
    // not match.
    if (text.empty() || std::string_view("=+-@\t\r").find(text[0]) == std::string_view::npos ||
        IsNumber(text))
        return text;
    return "'" + text;
}

// Builds the page in memory from top to bottom and writes it once at the end. The caller has
// already filtered the list in shown; the two hide flags filter nothing here and only add a note
// that tells the reader about it.
bool ComparisonResult::ExportHtml(const std::vector<GeneDifference>& shown, bool hidePositionOnly,
                                  bool hideBrainUpdateTime, std::string_view homePage,
                                  const std::string& path) const
{
    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
           "<title>Genome Comparison Report</title>\n<style>\n";
    AppendStyleSheet(out);
    out += "</style>\n</head>\n<body>\n";
    out += "<h1>Genome Comparison Report</h1>\n<div class=\"summary-box\">\n<h2>Summary</h2>\n";
    AppendGenomeLine(out, "Left genome", leftName, leftGeneCount, leftGenome.get());
    AppendGenomeLine(out, "Right genome", rightName, rightGeneCount, rightGenome.get());
    out += "<p><strong>Similarity:</strong> " + FormatFixed(ComputeSimilarity(), 1) + "%</p>\n";
    const GameVersion* leftVersion = leftGenome ? leftGenome->GetGameVersion() : nullptr;
    const GameVersion* rightVersion = rightGenome ? rightGenome->GetGameVersion() : nullptr;
    // The note needs a known version on both sides; if one is unknown, nothing is claimed about a
    // mismatch.
    if (leftVersion && rightVersion && leftVersion->GetVersionNumber() != rightVersion->GetVersionNumber())
        out += "<div class=\"info-note\" style=\"background: #fff3cd; border-left-color: #ff9800;\">"
               "<strong>[!] Cross-Version Comparison:</strong> You are comparing genomes from different game "
               "versions. Some fields may only exist in one version and will be marked accordingly.</div>\n";
    if (hidePositionOnly)
        out += "<div class=\"info-note\"><strong>Note:</strong> Position-only changes are hidden in this "
               "report.</div>\n";
    if (hideBrainUpdateTime)
        out += "<div class=\"info-note\"><strong>Note:</strong> Brain update time changes are hidden in this "
               "report.</div>\n";
    out += "</div>\n<div class=\"stats-grid\">\n";
    // CountDifferences isn't given the filtered list, so the cards don't depend on what shown
    // holds.
    const DifferenceCounts counts = CountDifferences();
    const std::pair<DifferenceKind, std::int32_t> cards[] = {{DifferenceKind::ADDED, counts.added},
                                                             {DifferenceKind::REMOVED, counts.removed},
                                                             {DifferenceKind::CHANGED, counts.modified},
                                                             {DifferenceKind::REORDERED, counts.reordered}};
    // Labels and cards are matched by index, so their order and the loop's limit of 4 must change
    // together.
    const char* const labels[] = {"Added Genes", "Removed Genes", "Modified Genes", "Reordered Genes"};
    for (std::size_t card = 0; card < 4; ++card)
        out += std::string("<div class=\"stat-card ") + KindClassWord(cards[card].first) +
               "\">\n  <div class=\"stat-label\">" + labels[card] + "</div>\n  <div class=\"stat-value\">" +
               std::to_string(cards[card].second) + "</div>\n</div>\n";
    out += "</div>\n<h2>Detailed Differences</h2>\n";
    bool anyBlock = false;
    for (const GeneDifference& difference : shown)
    {
        const bool pair =
            difference.kind == DifferenceKind::CHANGED || difference.kind == DifferenceKind::REORDERED;
        // Added and removed genes pass without this test. A changed or reordered gene is dropped
        // when HasDifferingField finds nothing to show.
        if (pair && !difference.HasDifferingField())
            continue;
        AppendGeneBlock(out, difference);
        anyBlock = true;
    }
    // Tests the blocks written, not whether shown is empty, so the note also appears when every
    // entry was skipped.
    if (!anyBlock)
        out += "<div class=\"info-note\">No differences match the current filters.</div>\n";
    out += "<div class=\"footer\">\nGenerated on " + LocalTimestamp() + " by " + ProductCreditHtml(homePage) +
           "\n</div>\n";
    out += "</body>\n</html>\n";
    return WriteReport(path, out);
}

// Writes all stored differences, whatever filter the HTML report was given. A changed gene gives
// one row for each differing field, and other kinds give one row with the last three columns
// empty.
bool ComparisonResult::ExportCsv(const std::string& path) const
{
    const auto record = [](std::initializer_list<std::string> fields)
    {
        std::string line;
        for (const std::string& field : fields)
        {
            // A quoted field has at least two characters, so the line is empty only before the
            // first field. An empty first field would still be followed by its comma.
            if (!line.empty())
                line += ',';
            line += QuoteCsvField(field);
        }
        return line + "\n";
    };
    std::string out = record({"Difference Type", "Gene Type", "Gene ID", "Left Position", "Right Position",
                              "Field", "Left Value", "Right Value"});
    for (const GeneDifference& difference : differences)
    {
        const std::string typeName = GuardCsvFormula(difference.GeneTypeName());
        const std::string id = std::to_string(difference.geneId);
        // Positions are written as stored, so a negative number appears for a side without the
        // gene. These cells are made by to_string and need no formula guard.
        const std::string left = std::to_string(difference.leftPosition);
        const std::string right = std::to_string(difference.rightPosition);
        // A changed gene with an empty field list falls through to the single row below, so it
        // isn't lost. One whose listed fields are all equal writes no row.
        if (difference.kind == DifferenceKind::CHANGED && !difference.fieldDifferences.empty())
        {
            for (const FieldDifference& field : difference.fieldDifferences)
                if (field.differs)
                    out += record({"Modified", typeName, id, left, right, GuardCsvFormula(field.fieldName),
                                   GuardCsvFormula(field.leftValue), GuardCsvFormula(field.rightValue)});
            continue;
        }
        out += record({KindCsvWord(difference.kind), typeName, id, left, right, "", "", ""});
    }
    return WriteReport(path, out);
}
