/*
 * Words genetic errors for a dialog's cells and summary line and for a plain text report. The
 * functions keep no state: each builds its text from its arguments alone. The report takes a
 * finished summary line as its input, so the caller formats that first and both places can show
 * the same sentence.
 */
#include "view/reports/GeneticErrorsText.h"

#include "analysis/FindingText.h"

namespace
{

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

std::string_view GeneticErrorsTargetGameName(TargetGame game)
{
    switch (game)
    {
    case TargetGame::CreaturesVillagePlayground:
        return "Creatures Village / Playground";
    case TargetGame::CreaturesAdventures:
        return "Creatures Adventures";
    // Every target without a case of its own gets this name, so a new game needs its case here.
    default:
        return "Creatures 3 / Docking Station";
    }
}

std::string FormatGeneticErrorsSummary(std::int32_t count, std::optional<TargetGame> target)
{
    // Zero takes the plural too: "0 genetic errors detected during genome loading".
    const std::string plural = count == 1 ? "" : "s";
    if (!target)
        return std::to_string(count) + " genetic error" + plural + " detected during genome loading";
    const std::string game(GeneticErrorsTargetGameName(*target));
    if (count == 0)
        return "No genetic errors for " + game;
    return std::to_string(count) + " genetic error" + plural + " for " + game;
}

std::string FormatGeneticErrorGene(const GeneticErrorGroup& group)
{
    return "#" + std::to_string(group.genePosition) + " - " + group.categoryName + " (" + group.typeName +
           ")";
}

std::string GeneticErrorDescription(const GeneticError& error)
{
    // The first match wins, so the order of the tests matters. An engine note comes before
    // everything derived from the field's name.
    const std::string& name = error.fieldName;
    if (!error.engineNote.empty())
        return EscapeInvalidText(error.engineNote);
    if (name.starts_with("Pose Char"))
        return error.readValue == 'X' ? "The engine reads this as X (keep the current angle or direction)"
                                      : "The engine folds this byte into its pose character range";
    if (name == "Pigment Channel")
        return "0=Red, 1=Green, 2=Blue";
    if (name == "Organ Type")
        return "0=Brain, 1=Creature, 2=Current Organ, 3=Current Reaction";
    // Tested ahead of "Chemical", so a name holding both words is described as a proportion.
    if (Contains(name, "Proportion"))
        return "Proportion in chemical reaction";
    // Lobe and tissue IDs are no chemicals.
    if (Contains(name, "Chemical"))
        return "Chemical ID number";
    if (name == "Intensity Level" || name == "Intensity")
        return "0=minimum, 255=maximum";
    if (Contains(name, "Threshold") || Contains(name, "Nominal") || Contains(name, "Gain"))
        return "Biochemistry parameter";
    return "Value out of range";
}

std::string FormatGeneticErrorsReport(const std::string& summary, const GeneticErrorList& errors)
{
    std::string report = "Genetic Errors Report\n=====================\n\n";
    report += summary + "\n\n";
    report += std::string(GeneticErrorsExplanation) + "\n\n";
    for (const auto& [position, group] : errors.GetGroups())
    {
        // Each gene makes a heading, its errors indented by two spaces and an empty line. Without
        // groups the report ends after the explanation.
        report +=
            "Gene #" + std::to_string(position) + " - " + group.categoryName + " (" + group.typeName + "):\n";
        // Escaped as a whole line, after the error has been put into words.
        for (const GeneticError& error : group.errors)
            report += "  " + EscapeInvalidText(GeneticError::ReportLine(error)) + "\n";
        report += "\n";
    }
    return report;
}
