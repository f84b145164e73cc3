// The fields of the appearance gene. Their ranges and texts differ between the generations, so
// each key is registered once per group of generations.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/genes/AppearanceGene.h"
#include "registry/EnumerationFields.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/MemberFields.h"

namespace
{

// Builds the definitions of the appearance gene's fields and hands them to the registry. Each
// builder starts from AppearanceField, then adds a formatter that turns the held number into its
// choice text and a parser that goes the other way. The generation ranges of one key don't
// overlap, so a generation meets a single definition of it. Region and species fields bind
// themselves to the gene's getter and setter, while the variety fields are bound in the
// registration loop.
constexpr char ClassName[] = "AppearanceGene";

// Covers what the fields share: the "Appearance" section, a choice control and a minimum of 0. The
// caller still has to add the binding, formatter and parser.
GeneFieldDefinition AppearanceField(std::string key, std::string label, std::string shortLabel,
                                    double maxValue, std::int32_t firstGeneration,
                                    std::int32_t lastGeneration, ChoiceTexts choices)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), std::move(shortLabel), "Appearance",
                  GeneFieldValueKind::Enumeration, GeneFieldControlKind::Choice, 0.0, maxValue);
    definition.minGameVersion = firstGeneration;
    definition.maxGameVersion = lastGeneration;
    // Must be set before UseChoices runs, which copies the choices out of the definition.
    definition.choices = std::move(choices);
    return definition;
}

// Formats and parses by the definition's own choices, each keeping a copy of them; the parser
// also takes the alias texts.
void UseChoices(GeneFieldDefinition& definition, ChoiceTexts aliases = {})
{
    // The lambda owns its copy, so it stays valid when the definition is copied or moved into the
    // registry.
    definition.formatter = [choices = definition.choices](const std::any& value, const Gene*)
    { return ChoiceOrUnknown(choices, value); };
    definition.parser = [choices = definition.choices, aliases = std::move(aliases)](const std::string& text)
    {
        // Aliases are tried first and must match exactly. With {4, "Tail"} the text "Tail" gives
        // 4, although the choice itself reads "Tail + create".
        for (const auto& [number, alias] : aliases)
        {
            if (alias == text)
                return std::any(number);
        }
        return std::any(ChoiceOrDecimal(choices, text));
    };
}

// Only firstGeneration selects the texts, so a range must not span generations 2 and 3.
GeneFieldDefinition RegionField(std::int32_t firstGeneration, std::int32_t lastGeneration)
{
    const bool dna3 = firstGeneration >= 3;
    ChoiceTexts choices = {{0, "Head"}, {1, "Body"}, {2, "Legs"}, {3, "Arms"}};
    if (dna3)
    {
        choices.emplace(4, "Tail");
        choices.emplace(5, "Hair");
    }
    else
    {
        choices.emplace(4, "Tail + create");
    }
    // The maximum equals the highest choice number: 5 with "Hair", otherwise 4.
    GeneFieldDefinition definition = AppearanceField("region", "Body Area", "Area", dna3 ? 5.0 : 4.0,
                                                     firstGeneration, lastGeneration, std::move(choices));
    BindEnumeration(definition, &AppearanceGene::GetRegion, &AppearanceGene::SetRegion);
    // Older genomes also take the later name of the tail.
    UseChoices(definition, dna3 ? ChoiceTexts{} : ChoiceTexts{{4, "Tail"}});
    return definition;
}

// The value must hold exactly a std::int32_t; any_cast throws std::bad_any_cast for another type
// or an empty value.
std::int32_t HeldNumber(const std::any& value)
{
    return std::any_cast<std::int32_t>(value);
}

// "A-" to "Z-" for 0 to 25.
std::string LetterText(std::int32_t number)
{
    // There is no range check here, so callers pass 0 to 25 only.
    return {static_cast<char>('A' + number), '-'};
}

// A letter form: at least two characters, the second a "-", the first 'A' to 'Z'.
std::optional<std::int32_t> ReadLetter(const std::string& text)
{
    // The size test must come first, as it guards text[1]. Characters after the "-" are ignored,
    // so "C-" and "C-x" both give 2; "c-" is no letter form.
    if (text.size() >= 2 && text[1] == '-' && text[0] >= 'A' && text[0] <= 'Z')
        return text[0] - 'A';
    return std::nullopt;
}

// Always gives two uppercase digits: 26 is 0x1A and gives "1A", 254 gives "FE".
std::string TwoHexDigits(std::int32_t number)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Keeps the low byte, so both table indexes stay within 0 to 15 even for a negative number.
    const unsigned int low = static_cast<unsigned int>(number) & 0xFF;
    return {digits[low >> 4], digits[low & 0xF]};
}

// Hexadecimal integer reading by the rules of decimal reading, with an optional "0x" after the
// sign; a text without hexadecimal digits gives 0.
std::int32_t ReadHexadecimal(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const auto isHexDigit = [&text](std::size_t at)
    {
        if (at >= text.size())
            return false;
        const char c = text[at];
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // The prefix is skipped only when a digit follows it. In "0x1A" reading starts at the "1"; in
    // "0xG" it starts at the "0" and gives 0.
    if ((text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") && isHexDigit(i + 2))
        i += 2;
    // Also stops a second sign, which from_chars would otherwise accept as a minus: "--5" gives 0.
    if (!isHexDigit(i))
        return 0;
    std::int64_t magnitude = 0;
    // Reading ends at the first other character, so "1A-" gives 26. A magnitude too large for 64
    // bits sets the error and gives 0.
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude, 16);
    if (error != std::errc{})
        return 0;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Checked after the sign is applied, so "-80000000" fits while "80000000" is one too large and
    // gives 0.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

// DNA1: "0/only", then "1-" to "9-".
GeneFieldDefinition Dna1VarietyField()
{
    ChoiceTexts choices = {{0, "0/only"}};
    for (std::int32_t number = 1; number <= 9; ++number)
        choices.emplace(number, std::to_string(number) + "-");
    GeneFieldDefinition definition =
        AppearanceField("variety", "Parts ID", "Parts", 9.0, 1, 1, std::move(choices));
    definition.formatter = [](const std::any& value, const Gene*)
    {
        const std::int32_t number = HeldNumber(value);
        if (number == 0)
            return std::string("0/only");
        // Numbers outside the choices are shown as plain decimals, which the parser's last step
        // reads.
        return number >= 1 && number <= 9 ? std::to_string(number) + "-" : std::to_string(number);
    };
    definition.parser = [](const std::string& text)
    {
        if (text == "0/only")
            return std::any(std::int32_t{0});
        // Takes "3-" as 3. "10-" has no "-" in second place and goes on to ReadDecimal.
        if (text.size() >= 2 && text[1] == '-' && text[0] >= '1' && text[0] <= '9')
            return std::any(std::int32_t{text[0] - '0'});
        return std::any(ReadDecimal(text));
    };
    return definition;
}

// Shared by DNA2 and DNA3, which name 0 to 25 alike.
ChoiceTexts LetterChoices()
{
    ChoiceTexts choices;
    for (std::int32_t number = 0; number <= 25; ++number)
        choices.emplace(number, LetterText(number));
    return choices;
}

// DNA2: "A-" to "Z-".
GeneFieldDefinition Dna2VarietyField()
{
    GeneFieldDefinition definition =
        AppearanceField("variety", "Parts ID", "Parts", 25.0, 2, 2, LetterChoices());
    definition.formatter = [](const std::any& value, const Gene*)
    {
        const std::int32_t number = HeldNumber(value);
        return number >= 0 && number <= 25 ? LetterText(number) : std::to_string(number);
    };
    // ReadDecimal runs even for a letter form, as value_or evaluates its argument first; the
    // letter still wins.
    definition.parser = [](const std::string& text)
    { return std::any(ReadLetter(text).value_or(ReadDecimal(text))); };
    return definition;
}

// DNA3: the letters for 0 to 25, then two hexadecimal digits ("1A" to "FE").
GeneFieldDefinition Dna3VarietyField()
{
    ChoiceTexts choices = LetterChoices();
    // Continues where the letters end and stops at 254, leaving 255 without a choice.
    for (std::int32_t number = 26; number <= 254; ++number)
        choices.emplace(number, TwoHexDigits(number));
    GeneFieldDefinition definition =
        AppearanceField("variety", "Parts ID", "Parts", 254.0, 3, 999, std::move(choices));
    definition.formatter = [](const std::any& value, const Gene*)
    {
        const std::int32_t number = HeldNumber(value);
        return number >= 0 && number <= 25 ? LetterText(number) : TwoHexDigits(number);
    };
    // The letter form must be tried first: "A-" is 0, but read as hexadecimal it would be 10. Bare
    // digits are hexadecimal here, so "10" gives 16, shown as "Q-".
    definition.parser = [](const std::string& text)
    { return std::any(ReadLetter(text).value_or(ReadHexadecimal(text))); };
    return definition;
}

// The species of the body parts; the fifth choice differs between DNA2 and DNA3.
GeneFieldDefinition AppearanceSpeciesField(const std::string& fifthChoice, std::int32_t firstGeneration,
                                           std::int32_t lastGeneration)
{
    ChoiceTexts choices = SpeciesChoices();
    choices.emplace(4, fifthChoice);
    GeneFieldDefinition definition =
        AppearanceField("genus", "Species to use for these body parts", "Species", 4.0, firstGeneration,
                        lastGeneration, std::move(choices));
    BindEnumeration(definition, &AppearanceGene::GetGenus, &AppearanceGene::SetGenus);
    UseChoices(definition);
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterAppearanceFields()
{
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    RegisterField(ClassName, RegionField(1, 2));
    RegisterField(ClassName, RegionField(3, 999));
    // Looping by value is needed, since the elements of the braced list are const and the binding
    // changes the definition.
    for (GeneFieldDefinition variety : {Dna1VarietyField(), Dna2VarietyField(), Dna3VarietyField()})
    {
        BindEnumeration(variety, &AppearanceGene::GetVariety, &AppearanceGene::SetVariety);
        RegisterField(ClassName, variety);
    }
    // Generation 1 gets no species field.
    RegisterField(ClassName, AppearanceSpeciesField("Female Norn parts (4)", 2, 2));
    RegisterField(ClassName, AppearanceSpeciesField("Norn (4)", 3, 999));
}
