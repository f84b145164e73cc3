#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class Gene;

// What a field's value is and which type its value holder carries. The numbers are stored and
// compared by other code, so they must not change.
enum class GeneFieldValueKind : std::int32_t
{
    UInt8 = 0,
    UInt16 = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    // Text; the DNA1/DNA2 rule fields of a lobe hold a read-only rule pointer instead.
    String = 5,
    Bool = 6,
    Float = 7,
    Chemical = 8,
    Organ = 9,
    Tissue = 10,
    Lobe = 11,
    Drive = 12,
    Decision = 13,
    LifeStage = 14,
    UpdateTime = 15,
    Rule = 19,
    FlagSet = 21,
    Neuron = 23,
    // Computed from the genome, never written.
    Derived = 24,
    Moniker = 25,
    HalfLivesTable = 26,
    // One of the keys of the definition's choices, held as a signed 32-bit number.
    Enumeration = 27,
};

// Which control edits a field. Stored as numbers like the value kinds.
enum class GeneFieldControlKind : std::int32_t
{
    Spin = 0,
    Text = 1,
    Choice = 2,
    Slider = 3,
    CheckBox = 4,
    RuleEditor = 6,
    HalfLivesEditor = 8,
    StaticText = 10,
    // Display-only, or handled by the dialog itself.
    NoControl = 11,
};

// One field of a gene class. Values cross the accessors as std::any holding exactly the type
// the value kind names; setters take exactly that type and throw std::bad_any_cast otherwise.
// The accessors reach the gene's members without a class check: the registry hands them only
// genes of the class they were registered for.
struct GeneFieldDefinition
{
    using Getter = std::function<std::any(const Gene*)>;
    using Setter = std::function<void(Gene*, const std::any&)>;
    // The gene gives context (its genome's generation) and may be null.
    using Formatter = std::function<std::string(const std::any&, const Gene*)>;
    using Parser = std::function<std::any(const std::string&)>;
    // A parser for texts that name something only within the gene's genome; the gene may be null.
    using ContextParser = std::function<std::any(const std::string&, const Gene*)>;
    using Equality = std::function<bool(const Gene*, const Gene*)>;

    std::string key;
    std::string displayName;
    std::string shortLabel;
    std::string group;
    GeneFieldValueKind valueKind = GeneFieldValueKind::UInt8;
    GeneFieldControlKind controlKind = GeneFieldControlKind::Spin;
    // Bound the controls built from the definition, never the setter.
    double minValue = 0.0;
    double maxValue = 255.0;
    // Characters a text control takes; 0 = no limit.
    std::int32_t maxLength = 0;
    std::map<std::int32_t, std::string> choices;
    Getter getter;
    // Empty for fields that cannot be written.
    Setter setter;
    Formatter formatter;
    Parser parser;
    // Set where a text means something only within a genome (a DNA3 lobe ID); ParseFieldText
    // then reads texts through it in place of parser.
    ContextParser contextParser;
    // Compares the field of two genes directly in place of their values.
    Equality customEquality;
    bool readOnly = false;
    // Takes part in equality, differences, formatted fields and details texts.
    bool compared = true;
    std::int32_t minGameVersion = 1;
    // 999 = no upper limit.
    std::int32_t maxGameVersion = 999;
    // Shared by the bool fields that form one exclusive option group.
    std::string optionGroupKey;
    std::string optionGroupLabel;

    bool ExistsIn(int generation) const
    {
        return minGameVersion <= generation && generation <= maxGameVersion;
    }
};

// The field's value for a text meant for the gene (may be null), read in that gene's context.
// Throws FieldValueRefused, leaving everything as it was, for a text the field cannot resolve.
inline std::any ParseFieldText(const GeneFieldDefinition& field, const std::string& text, const Gene* gene)
{
    return field.contextParser ? field.contextParser(text, gene) : field.parser(text);
}
