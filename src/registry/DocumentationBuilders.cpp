/*
 * Puts together help texts that several gene classes share and turns short argument lists into
 * documentation records. The text functions all go through Join and return finished strings. The
 * function objects are bound once to a registry and a class name, and each call then passes its
 * records straight to RegisterFieldDocumentation. They keep references and not copies, so the
 * strings given to a constructor must be named objects that live as long as the function object
 * does.
 */
#include "registry/DocumentationBuilders.h"

#include "registry/GeneFieldRegistry.h"

namespace FieldHelp
{

std::string Join(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

std::vector<std::string> DendriteTypeKeys(std::string_view suffix)
{
    return {Join({"den0_", suffix}), Join({"den1_", suffix})};
}

// The lead-in is followed by a comma, so it has to be an opening clause with a capital and no
// punctuation at its end.
std::string GaitSelectionText(std::string_view leadIn)
{
    return Join({"Selects the gait this gene defines. ", leadIn,
                 ", gait receptors in 'Creature > Sensorimotor' choose the gait with the strongest signal "
                 "above zero. Otherwise, the creature uses 'Normal' gait."});
}

// Starts with a blank because it is meant to be added to a sentence that already stands.
std::string ColorBleedExtensionText(std::string_view name)
{
    return Join({" Starting at 128, each enabled extension moves ", name,
                 " halfway toward its value, in genome order."});
}

// For "rotation" and C3 the text speaks of genes "from the stage in use" and ends with "can turn
// pixels white."; for another key and C2 it leaves the stage out and ends with "distorts red and
// blue."
std::string PigmentBleedCombinationText(std::string_view fieldKey, std::uint8_t game)
{
    const bool rotation = fieldKey == "rotation";
    // Any game but C2 gets the second pair of endings, so a mask of several games would not be
    // told apart here.
    const std::string_view ending =
        game == C2 ? (rotation ? "scrambles colors." : "distorts red and blue.")
                   : (rotation ? "can turn pixels white." : "can force red and blue to maximum.");
    return Join({" Starting at 128, applicable genes", game == C3 ? " from the stage in use" : "",
                 " move the result halfway toward each value, in genome order. Eight or more low values can "
                 "combine to 0, which ",
                 ending});
}

RegisterWithC1Sentence::RegisterWithC1Sentence(const std::string& sentence, GeneFieldRegistry& registry,
                                               const std::string& className)
    : sentence(sentence), registry(registry), className(className)
{
}

// Splits by game. A record for C1C3, a mask of 5, becomes one for 1 with the sentence added and
// one for 4 with its text unchanged. A mask of 1 gives only the first, and a mask of 0 registers
// nothing.
void RegisterWithC1Sentence::operator()(GeneFieldDocumentation record) const
{
    if ((record.games & C1) != 0)
    {
        // A copy, because the original is still needed for the remaining games.
        GeneFieldDocumentation c1 = record;
        c1.games = C1;
        c1.text += sentence;
        registry.RegisterFieldDocumentation(className, std::move(c1));
    }
    record.games = static_cast<std::uint8_t>(record.games & ~C1);
    if (record.games != 0)
        registry.RegisterFieldDocumentation(className, std::move(record));
}

namespace
{

// The note comes before the text in the parameters but after it in the record. Both are string
// views, so exchanging them in a call compiles without complaint.
GeneFieldDocumentation LocusRecord(const std::string& section, std::uint8_t games, std::string key,
                                   std::string_view note, std::string_view text)
{
    return {section, "Locus", games, AllTargets, {std::move(key)}, {}, std::string(text), std::string(note)};
}

} // namespace

RegisterReceptorLocusRecord::RegisterReceptorLocusRecord(GeneFieldRegistry& registry,
                                                         const std::string& className,
                                                         const std::string& section)
    : registry(registry), className(className), section(section)
{
}

// The suffix is only the tail of the key: "a" registers "locus/a".
void RegisterReceptorLocusRecord::operator()(std::uint8_t games, std::string_view suffix,
                                             std::string_view note, std::string_view text) const
{
    registry.RegisterFieldDocumentation(className,
                                        LocusRecord(section, games, Join({"locus/", suffix}), note, text));
}

RegisterEmitterLocusRecord::RegisterEmitterLocusRecord(GeneFieldRegistry& registry,
                                                       const std::string& className,
                                                       const std::string& section)
    : registry(registry), className(className), section(section)
{
}

// Unlike the receptor's version, nothing is put in front of the key, so the caller has to spell it
// out in full.
void RegisterEmitterLocusRecord::operator()(std::uint8_t games, std::string_view key, std::string_view note,
                                            std::string_view text) const
{
    registry.RegisterFieldDocumentation(className, LocusRecord(section, games, std::string(key), note, text));
}

} // namespace FieldHelp
