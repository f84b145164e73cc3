/*
 * Turns stored gene values into the names a user reads, and typed names back into stored values. A
 * formatter takes the value with its gene, finds the genome, generation or game version through
 * the gene, and picks the matching name table; where a name depends on another field, it reads
 * that field through the shared registry. Formatters answer a failure with a fixed "Invalid ..."
 * text, while parsers let the exception reach the caller. Parsers return their result as a
 * std::uint8_t inside std::any, the type the byte setters cast to.
 */
#include "registry/NamedValueConverters.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GeneDetailsText.h"
#include "model/LocusNames.h"
#include "model/NeuronNamesRegistry.h"
#include "model/TargetGame.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "model/svrules/SVRule.h"
#include "model/svrules/SVRuleText.h"
#include "registry/FieldValueConverters.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneContext.h"
#include "registry/GeneFieldRegistry.h"
#include "utils/AsciiText.h"

namespace
{

// Stands for "no value" in the chemical, organ, tissue, lobe, drive and stimulus neuron texts, so
// 255 is tested there before any name lookup.
constexpr std::uint8_t NoneByte = 255;
// The two limits belong together: a longer text is cut to 47 characters and gets three dots, which
// makes 50 again.
constexpr std::size_t LongestRuleText = 50;
constexpr std::size_t ShortenedRuleText = 47;

// Runs a formatter body; any failure inside gives the fallback text.
template <typename Body> std::string Guarded(std::string_view fallback, Body&& body)
{
    // Catches everything, including the std::bad_any_cast of a holder of the wrong type and the
    // error of a missing field, so the lambdas need no checks of their own.
    try
    {
        return body();
    }
    catch (...)
    {
        return std::string(fallback);
    }
}

// Accepts a holder of exactly std::uint8_t; even an int of 5 throws std::bad_any_cast. The
// formatters call it inside Guarded for that reason.
std::uint8_t ByteOf(const std::any& value)
{
    return std::any_cast<std::uint8_t>(value);
}

std::string Decimal(int number)
{
    return std::to_string(number);
}

std::string NameWithNumber(const std::string& name, int number)
{
    return name + " (" + Decimal(number) + ")";
}

// A name that is just the number is not repeated.
std::string ChemicalText(unsigned int chemical, const GameVersion* version)
{
    const std::string& name = GetChemicalName(static_cast<int>(chemical), version);
    return name == Decimal(static_cast<int>(chemical)) ? name
                                                       : NameWithNumber(name, static_cast<int>(chemical));
}

// Generation 0 counts as neither, so callers then take the same branch as for DNA3.
bool IsDna1OrDna2(int generation)
{
    return generation == 1 || generation == 2;
}

// After leading blanks, a digit, or a sign and a digit: a text the number rule reads.
bool StartsWithNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return false;
    std::size_t at = start;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    // The size check comes first because a lone "+" leaves the position at the end of the text.
    // "-5" passes; "+" and "Lobe 3" don't.
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Another field of the same gene, read through the registry so that these converters need no
// gene class.
std::any ReadOwnField(const Gene* gene, const std::string& key)
{
    // The gene must not be null. Initialize comes before the lookup because the search relies on
    // the registered definitions.
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const GeneFieldDefinition* definition = registry.FindField(gene->GetClassName(), key);
    if (!definition || !definition->getter)
        throw std::runtime_error("the gene has no field " + key);
    return definition->getter(gene);
}

// Turns a missing field or a holder of another type into an empty result, so that callers can fall
// back to the lobe's or neuron's number instead of failing as a whole.
std::optional<std::string> LobeIdOf(const Gene* lobe)
{
    try
    {
        return std::any_cast<std::string>(ReadOwnField(lobe, "lobe_id"));
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::string NeuronWord(int neuron)
{
    return "Neuron " + Decimal(neuron);
}

std::span<const std::string_view> DecisionNamesOf(int generation)
{
    if (generation == 1)
        return C1DecisionNames;
    if (generation == 2)
        return C2DecisionNames;
    // Any generation other than 1 and 2 gets the C3 names, 0 included.
    return C3DecisionNames;
}

std::string DecisionText(std::uint8_t decision, int generation)
{
    const std::span<const std::string_view> names = DecisionNamesOf(generation);
    // The decision is used directly as an index, so the bound is checked first; a number past the
    // table is still shown in the text.
    if (decision < names.size())
        return std::string(names[decision]);
    return "Unknown action (" + Decimal(decision) + ")";
}

// Cuts after whole UTF-8 characters, so that a user's chemical or variable name inside the text
// is never split.
std::string ShortenRuleText(const std::string& text)
{
    std::size_t characters = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them counts characters
        // rather than bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Reached at the first byte of the 48th character, when 47 have been counted; cutting
        // there keeps 47 whole characters.
        if (characters == ShortenedRuleText)
            cut = i;
        ++characters;
    }
    // The cut is already set for texts of 48 to 50 characters, but they still fit and are returned
    // whole. At 51 characters the result is the first 47 and the dots.
    if (characters <= LongestRuleText)
        return text;
    return text.substr(0, cut) + "...";
}

// Exact, case-sensitive search. The position found is itself the byte to store, so the order of
// the name tables must not change.
template <std::size_t Size>
std::optional<std::size_t> PositionOf(const std::array<std::string_view, Size>& names,
                                      const std::string& text)
{
    const auto it = std::ranges::find(names, text);
    if (it == names.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

bool IsOneOf(const std::string& className, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, className) != names.end();
}

} // namespace

std::string FormatChemicalFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Chemical",
                   [&]
                   {
                       const std::uint8_t chemical = ByteOf(value);
                       // ParseChemicalFieldValue reads both special texts back, "(none)" as 255
                       // and "<nothing>" as 0, so the wording has to stay the same on both sides.
                       if (chemical == NoneByte)
                           return std::string("(none)");
                       if (chemical == 0)
                           return std::string("<nothing>");
                       return ChemicalText(chemical, GameVersionOf(gene));
                   });
}

std::string FormatStimulusChemicalFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Chemical",
                   [&]
                   {
                       const int stored = ByteOf(value);
                       int chemical = stored;
                       // In DNA3 the stored byte is a rotated chemical number: 255 stands for 0,
                       // 108 to 254 for 1 to 147, and 0 to 107 for 148 to 255. So 108 gives 108 -
                       // 107 = 1 and 107 gives 107 + 148 = 255. Each chemical has exactly one
                       // stored byte. In the other generations the byte is the chemical number
                       // itself.
                       if (GenerationOf(gene) == 3)
                           chemical = stored == 255 ? 0 : stored >= 108 ? stored - 107 : stored + 148;
                       return ChemicalText(static_cast<unsigned int>(chemical), GameVersionOf(gene));
                   });
}

std::string FormatOrganFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Organ",
                   [&]
                   {
                       const std::uint8_t organ = ByteOf(value);
                       const Genome* genome = GenomeOf(gene);
                       // Codes 2 and 3 are relative to the gene's place in the genome. Without a
                       // genome the position is -1 and their texts stay without the part in
                       // parentheses.
                       const int position = genome ? genome->FindGeneIndex(gene) : -1;
                       switch (organ)
                       {
                       case 0:
                           return std::string("Brain");
                       case 1:
                           return std::string("Creature");
                       case 2:
                       {
                           std::string text = "Current Organ";
                           if (position >= 0)
                           {
                               const std::string owner = DescribeOwningOrgan(genome, position, true, true);
                               // An owner that is empty or "[no organ]" would add nothing, so the
                               // plain text is kept.
                               if (!owner.empty() && owner != "[no organ]")
                                   text += " (" + owner + ")";
                           }
                           return text;
                       }
                       case 3:
                       {
                           std::string text = "Current Reaction";
                           const Gene* reaction =
                               position >= 0 ? FindCurrentReactionGene(genome, position) : nullptr;
                           if (reaction)
                           {
                               std::string id = Decimal(reaction->GetId());
                               // Pads the ID with zeros to three digits: 7 becomes 007 and 42
                               // becomes 042. The unsigned subtraction relies on an ID of at most
                               // three digits.
                               id.insert(0, 3 - id.size(), '0');
                               const std::string caption = genome->GetGeneCaption(
                                   reaction->GetType(), reaction->GetSubtype(), reaction->GetId());
                               if (!caption.empty())
                                   id += " " + caption;
                               text += " (" + id + ")";
                           }
                           return text;
                       }
                       case NoneByte:
                           return std::string("(none)");
                       default:
                           return "Organ " + Decimal(organ);
                       }
                   });
}

std::string FormatTissueFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Tissue",
                   [&]
                   {
                       const std::uint8_t tissue = ByteOf(value);
                       // The class name decides the meaning of the tissue, so a missing gene has
                       // to be handled before it is asked for.
                       if (!gene)
                           return tissue == NoneByte ? std::string("(none)") : "Tissue " + Decimal(tissue);
                       const std::string className = gene->GetClassName();
                       const Genome* genome = GenomeOf(gene);
                       // For receptors and emitters the tissue's name depends on the organ, which
                       // is read from the gene as it stands now. This comes before the test for
                       // 255, so GetTissueName receives that value too.
                       if (IsOneOf(className, {"ReceptorGene", "EmitterGene"}))
                           return GetTissueName(std::any_cast<std::uint8_t>(ReadOwnField(gene, "organ")),
                                                tissue, genome);
                       if (tissue == NoneByte)
                           return std::string("(none)");
                       if (genome && IsOneOf(className, {"InstinctGene", "StimulusGene", "BrainLobeGene",
                                                         "BrainTractGene", "NeuroEmitterGene"}))
                       {
                           const std::vector<std::string> names =
                               BuildBrainTissueNames(genome, genome->GetGameVersion());
                           // The tissue is an index into the brain's tissue names; a number past
                           // their end falls through to the plain "Tissue" text.
                           if (tissue < names.size())
                               return names[tissue];
                       }
                       return "Tissue " + Decimal(tissue);
                   });
}

std::string FormatLocusFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Locus",
                   [&]
                   {
                       const std::uint8_t locus = ByteOf(value);
                       // Genes other than receptors and emitters keep these starting values: 255
                       // for organ and tissue, and the receptor kind.
                       std::uint8_t organ = NoneByte;
                       std::uint8_t tissue = NoneByte;
                       LocusKind kind = LocusKind::Receptor;
                       const std::string className = gene ? gene->GetClassName() : std::string();
                       if (IsOneOf(className, {"ReceptorGene", "EmitterGene"}))
                       {
                           // A locus number has its meaning only within an organ and tissue, so
                           // both are read from the same gene. Changing either can therefore
                           // change the text of an unchanged locus.
                           organ = std::any_cast<std::uint8_t>(ReadOwnField(gene, "organ"));
                           tissue = std::any_cast<std::uint8_t>(ReadOwnField(gene, "tissue"));
                           if (className == "EmitterGene")
                               kind = LocusKind::Emitter;
                       }
                       return GetLocusName(organ, tissue, locus, kind, GenomeOf(gene));
                   });
}

std::string FormatLobeFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Lobe",
                   [&]
                   {
                       // A holder may already contain the lobe's text, which is then shown as it
                       // is. The pointer form of any_cast makes this a test and not a failure.
                       if (const auto* text = std::any_cast<std::string>(&value))
                           return *text;
                       const std::uint8_t lobe = ByteOf(value);
                       if (lobe == NoneByte)
                           return std::string("(none)");
                       if (const Genome* genome = GenomeOf(gene))
                       {
                           if (IsDna1OrDna2(GenerationOf(gene)))
                           {
                               std::string name = GetDefaultLobeName(lobe);
                               // "Custom" is the answer for a number without a default name; such
                               // a lobe is shown by its number instead.
                               if (name != "Custom")
                                   return name;
                           }
                           else if (const std::vector<BrainLobeGene*> lobes =
                                        genome->GetLobeGenesByTissue(lobe);
                                    !lobes.empty())
                           {
                               // If several lobe genes share the tissue number, the first one
                               // gives the name. ParseLobeFieldValueInGenome looks at the same
                               // gene, so the text shown leads back to its number.
                               if (std::optional<std::string> id = LobeIdOf(lobes.front()))
                                   return *id;
                           }
                       }
                       return "Lobe " + Decimal(lobe);
                   });
}

std::string FormatDriveFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Drive",
                   [&]
                   {
                       const std::uint8_t drive = ByteOf(value);
                       if (drive == NoneByte)
                           return std::string("<None>");
                       // In DNA1 and DNA2 the byte is looked up as a chemical number, in DNA3 as a
                       // position in the list of drives.
                       if (IsDna1OrDna2(GenerationOf(gene)))
                           return GetChemicalName(drive, GameVersionOf(gene));
                       if (drive < C3DriveNames.size())
                           return std::string(C3DriveNames[drive]);
                       return std::string("Invalid Drive");
                   });
}

std::string FormatDecisionScriptFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Decision Script",
                   [&] { return DecisionText(ByteOf(value), GenerationOf(gene)); });
}

std::string FormatStimulusNeuronFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Response",
                   [&]
                   {
                       const std::uint8_t neuron = ByteOf(value);
                       if (neuron == NoneByte)
                           return std::string("<none>");
                       const int generation = GenerationOf(gene);
                       // DNA1 and DNA2 name the byte as a neuron of lobe 5; otherwise it is read
                       // as a decision and named from the decision table.
                       if (IsDna1OrDna2(generation))
                           return GetNeuronDisplayName(neuron, 5, GenomeOf(gene), false);
                       return DecisionText(neuron, generation);
                   });
}

std::string FormatNeuronFieldValue(const std::any& value, const Gene*)
{
    return Guarded("Invalid Neuron", [&] { return NeuronWord(ByteOf(value)); });
}

std::string FormatLifeStageFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Stage",
                   [&]
                   {
                       const int generation = GenerationOf(gene);
                       // Generation 0 has no stage names of its own here and uses those of
                       // generation 3.
                       return GetLifeStageName(generation == 0 ? 3 : generation, ByteOf(value));
                   });
}

std::string FormatStimulusFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Stimulus",
                   [&]
                   {
                       const int generation = GenerationOf(gene);
                       // As with life stages, generation 0 is looked up as 3.
                       return GetStimulusName(ByteOf(value), generation == 0 ? 3 : generation);
                   });
}

std::string FormatFacialExpressionFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Expression",
                   [&]
                   {
                       const std::uint8_t expression = ByteOf(value);
                       const Genome* genome = GenomeOf(gene);
                       const std::span<const std::string_view> names = GetFacialExpressionNames(
                           genome ? static_cast<std::int32_t>(genome->GetTargetGame()) : 0);
                       // The remainder keeps the index inside the table, which must not be empty.
                       // With six names, expression 8 would show the name at position 2, while the
                       // number in parentheses remains 8.
                       return NameWithNumber(std::string(names[expression % names.size()]), expression);
                   });
}

std::string FormatGaitFieldValue(const std::any& value, const Gene*)
{
    return Guarded("Invalid Gait", [&] { return "Gait " + Decimal(ByteOf(value)); });
}

std::string FormatPoseFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Pose",
                   [&]
                   {
                       const std::uint8_t pose = ByteOf(value);
                       const std::string& name = GetPoseName(pose, GameVersionOf(gene));
                       const std::string number = Decimal(pose);
                       // A pose without a name, or whose name is just its number, is shown as the
                       // number alone rather than as "5 (5)".
                       return name.empty() || name == number ? number : NameWithNumber(name, pose);
                   });
}

std::string FormatGaitPoseFieldValue(const std::any& value, const Gene* gene)
{
    // In a gait, pose 0 marks an empty place, so it is handled before the general pose text, which
    // would treat 0 like any other pose.
    return Guarded(
        "Invalid Pose",
        [&] { return ByteOf(value) == 0 ? std::string("<empty>") : FormatPoseFieldValue(value, gene); });
}

std::string FormatSVRuleFieldValue(const std::any& value, const Gene* gene)
{
    return Guarded("Invalid Rule",
                   [&]
                   {
                       // The holder must contain exactly a pointer to const SVRule; a pointer to a
                       // non-const rule counts as another type and gives "Invalid Rule". A null
                       // pointer of the right type gives "No Rule".
                       const SVRule* rule = std::any_cast<const SVRule*>(value);
                       if (!rule)
                           return std::string("No Rule");
                       const std::string text = FormatSVRule(*rule, GameVersionOf(gene));
                       return text.empty() ? std::string("(empty)") : ShortenRuleText(text);
                   });
}

std::string FormatC1C2SVRuleFieldValue(const std::any& value, const Gene*)
{
    return Guarded("Invalid Rule",
                   [&]
                   {
                       const C1C2SVRule* rule = nullptr;
                       // Takes the rule either by value or as a pointer to const. For a rule held
                       // by value, the pointer leads into the holder itself, so it is valid only
                       // as long as that value lives. Any other type throws in the second cast.
                       if (const auto* held = std::any_cast<C1C2SVRule>(&value))
                           rule = held;
                       else
                           rule = std::any_cast<const C1C2SVRule*>(value);
                       if (!rule)
                           return std::string("No Rule");
                       std::string text = rule->ToString();
                       return text.empty() ? std::string("(empty)") : text;
                   });
}

std::string GetNeuronDisplayName(std::uint8_t neuron, std::uint8_t lobe, const Genome* genome,
                                 bool useVerbAndNoun)
{
    if (lobe == NoneByte || !genome)
        return NeuronWord(neuron);
    const GameVersion* version = genome->GetGameVersion();
    std::string name;
    // DNA1 and DNA2 look names up by the lobe's number, all other cases by its ID. A genome
    // without a version also takes the second way.
    if (version && IsDna1OrDna2(version->GetVersionNumber()))
    {
        // A lobe number beyond the genome's computed layout has no neurons to name, so the plain
        // number is given.
        if (lobe >= ComputeLobeLayout(genome, nullptr, false).size())
            return NeuronWord(neuron);
        name = NeuronNamesRegistry::Instance().GetNeuronName(version, Decimal(lobe), neuron);
    }
    else
    {
        const BrainLobeGene* lobeGene = FindBrainLobeGene(genome, lobe, useVerbAndNoun);
        const std::optional<std::string> lobeId = lobeGene ? LobeIdOf(lobeGene) : std::nullopt;
        // Without a lobe gene, or without a readable ID, there is no key for the name lookup.
        if (!lobeId)
            return NeuronWord(neuron);
        name = NeuronNamesRegistry::Instance().GetNeuronName(version, *lobeId, neuron);
    }
    return name.empty() ? NeuronWord(neuron) : NameWithNumber(name, neuron);
}

std::string GetDecisionName(std::uint8_t decision, int verbNeuron)
{
    std::string name = DecisionText(decision, 3);
    // The note is limited to decisions 0 to 13; a higher decision keeps its bare name even when
    // the verb neuron is negative.
    if (decision <= 13 && verbNeuron < 0)
        name += " (no verb neuron)";
    return name;
}

std::any ParseChemicalFieldValue(const std::string& text)
{
    // "nothing" is 0 and "none" is 255, two different stored values; the second is left to the
    // optional byte parser.
    if (text == "nothing" || text == "<nothing>")
        return std::uint8_t{0};
    return ParseOptionalByteFieldValue(text);
}

std::any ParseOptionalByteFieldValue(const std::string& text)
{
    if (text == "none" || text == "(none)")
        return NoneByte;
    return ParseByteFieldValue(text);
}

std::any ParseLobeFieldValue(const std::string& text)
{
    constexpr std::string_view LobeWord = "Lobe ";
    // Reads back the text the formatter gives a lobe without a name: "Lobe 12" is parsed as 12.
    if (text.starts_with(LobeWord))
        return ParseByteFieldValue(text.substr(LobeWord.size()));
    for (int lobe = 0; lobe < 255; ++lobe)
    {
        const std::string name = GetDefaultLobeName(static_cast<std::uint8_t>(lobe));
        // Default names fill the numbers from 0 upwards without a gap, as far as this search is
        // concerned: the first "Custom" ends it.
        if (name == "Custom")
            break;
        if (name == text)
            return static_cast<std::uint8_t>(lobe);
    }
    // Text that looks like a number goes to the byte parser, which judges it. Other text is
    // refused below with a message that speaks of lobes.
    if (text == "none" || text == "(none)" || StartsWithNumber(text))
        return ParseOptionalByteFieldValue(text);
    throw FieldValueRefused("\"" + text + "\" names no lobe: give a lobe's name or its number.");
}

std::any ParseLobeFieldValueInGenome(const std::string& text, const Gene* gene)
{
    const Genome* genome = GenomeOf(gene);
    if (genome && !IsDna1OrDna2(GenerationOf(gene)))
    {
        // Trailing blanks are dropped on both sides of the comparison, so an ID padded with blanks
        // matches the typed name without them.
        const std::string_view wanted = WithoutTrailingBlanks(text);
        // Stops before 255, which means no lobe. If two lobes have the same ID, the lower number
        // wins.
        for (int lobe = 0; lobe < NoneByte; ++lobe)
        {
            const std::vector<BrainLobeGene*> lobes =
                genome->GetLobeGenesByTissue(static_cast<std::uint8_t>(lobe));
            if (lobes.empty())
                continue;
            const std::optional<std::string> id = LobeIdOf(lobes.front());
            // An empty text matches nothing here, even if a lobe's ID consists of blanks, and is
            // left to the plain parser.
            if (id && !wanted.empty() && WithoutTrailingBlanks(*id) == wanted)
                return static_cast<std::uint8_t>(lobe);
        }
    }
    // Reached in DNA1 and DNA2, without a genome, or when no ID matched; default names, "Lobe 12"
    // and plain numbers are still understood there.
    return ParseLobeFieldValue(text);
}

std::any ParseDriveFieldValue(const std::string& text)
{
    // The text comes without a gene, so the lists are tried in a fixed order: C3, C2, then C1. A
    // name that stands in several lists gets its position in the first of them.
    std::optional<std::size_t> position = PositionOf(C3DriveNames, text);
    if (!position)
        position = PositionOf(C2DriveNames, text);
    if (!position)
        position = PositionOf(C1DriveNames, text);
    // Text found in no list is read as a number, so a failure there is reported by the byte
    // parser.
    return position ? static_cast<std::uint8_t>(*position) : ParseByteFieldValue(text);
}

std::any ParseLifeStageFieldValue(const std::string& text)
{
    // The list shared by C2 and C3 goes first; a C1 stage name counts only if it isn't in that
    // list. The position found is the stored stage, and other text is read as a number.
    std::optional<std::size_t> position = PositionOf(C2C3LifeStageNames, text);
    if (!position)
        position = PositionOf(C1LifeStageNames, text);
    return position ? static_cast<std::uint8_t>(*position) : ParseByteFieldValue(text);
}
