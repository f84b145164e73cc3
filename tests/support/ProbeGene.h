#pragma once

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "GeneFieldRegistryTestAccess.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/FieldValueConverters.h"

// A small gene class for the tests of the gene base and the field registry. It reports the
// class name it is made with, so one C++ class stands for several registered classes; its
// header pair is the gait gene's, which every generation has.
class ProbeGene final : public Gene
{
public:
    explicit ProbeGene(std::string className = "ProbeGene") : className(std::move(className))
    {
        SetType(2);
        SetSubtype(4);
    }
    ProbeGene(const ProbeGene&) = default;

    std::uint8_t level = 0;
    float rate = 0.0f;
    // Only in DNA3.
    std::uint8_t late = 0;
    // Only in DNA1.
    std::uint8_t early = 0;
    // One option group.
    bool modeA = false;
    bool modeB = false;
    std::uint8_t raw = 0;
    std::uint8_t hidden = 0;
    // Equal when in the same tens.
    std::uint8_t approx = 0;
    // A text field whose holder carries a pointer, as the DNA1/DNA2 rule fields do.
    std::array<std::uint8_t, 2> rule{};
    std::uint8_t flagsByte = 0;

    ByteVector GetBodyBytes() const override { return {level, late, early, raw}; }
    bool SetBodyBytes(const ByteVector& bytes, std::size_t& position) override
    {
        if (position + 4 > bytes.size())
            return false;
        level = bytes[position];
        late = bytes[position + 1];
        early = bytes[position + 2];
        raw = bytes[position + 3];
        position += 4;
        return true;
    }
    std::string GetSummary() const override { return "Probe"; }
    bool IsValid() const override { return true; }
    std::unique_ptr<Gene> Clone() const override { return std::make_unique<ProbeGene>(*this); }
    std::int32_t GetBodySize() const override { return 4; }
    std::string GetClassName() const override { return className; }
    bool DeserializeFromGenome(GeneByteReader&) override { return true; }
    void SerializeToGenome(GeneByteWriter&) const override {}
    std::int32_t GetMinimumGameVersion() const override { return 1; }

private:
    std::string className;
};

inline const ProbeGene* AsProbe(const Gene* gene)
{
    return static_cast<const ProbeGene*>(gene);
}

inline ProbeGene* AsProbe(Gene* gene)
{
    return static_cast<ProbeGene*>(gene);
}

inline GeneFieldDefinition ProbeByteField(std::string key, std::string label, std::uint8_t ProbeGene::*member)
{
    GeneFieldDefinition definition;
    definition.key = std::move(key);
    definition.displayName = std::move(label);
    definition.group = "Probe";
    definition.getter = [member](const Gene* gene) { return std::any(AsProbe(gene)->*member); };
    definition.setter = [member](Gene* gene, const std::any& value)
    { AsProbe(gene)->*member = std::any_cast<std::uint8_t>(value); };
    definition.formatter = FormatByteFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

inline GeneFieldDefinition ProbeModeField(std::string key, std::string shortLabel, bool ProbeGene::*member)
{
    GeneFieldDefinition definition;
    definition.key = std::move(key);
    definition.displayName = "Mode " + shortLabel;
    definition.shortLabel = std::move(shortLabel);
    definition.group = "Probe";
    definition.valueKind = GeneFieldValueKind::Bool;
    definition.optionGroupKey = "probe_mode";
    definition.optionGroupLabel = "Probe Mode";
    definition.getter = [member](const Gene* gene) { return std::any(AsProbe(gene)->*member); };
    definition.formatter = FormatBoolFieldValue;
    return definition;
}

// Registers the probe's fields once per class name: the header fields, then, in this order,
// "level", "rate", "late" (DNA3), "early" (DNA1), "stage" twice (DNA1-2 "Old Stage", then DNA3
// "Stage"), "mode_a" and "mode_b" (option group "Probe Mode"), "raw" (no formatter), "hidden"
// (not compared), "note" (group "UI"), "flags", "approx" (custom equality), "rule", "derived".
inline void RegisterProbeClass(const std::string& className)
{
    static std::set<std::string> registered;
    if (!registered.insert(className).second)
        return;
    // A probe that stands in for a real class leaves that class's fields alone: real genes of the
    // class would otherwise be read through the probe's getters.
    GeneFieldRegistry::Instance().Initialize();
    if (!GeneFieldRegistry::Instance().GetClassFields(className).empty())
        return;

    using Access = GeneFieldRegistryTestAccess;
    Access::BeginGeneClass(className);
    Access::RegisterCommonHeaderFields(className);
    Access::RegisterField(className, ProbeByteField("level", "Level", &ProbeGene::level));

    GeneFieldDefinition rate;
    rate.key = "rate";
    rate.displayName = "Rate";
    rate.group = "Probe";
    rate.valueKind = GeneFieldValueKind::Float;
    rate.getter = [](const Gene* gene) { return std::any(AsProbe(gene)->rate); };
    rate.setter = [](Gene* gene, const std::any& value)
    { AsProbe(gene)->rate = std::any_cast<float>(value); };
    rate.formatter = FormatFloatFieldValue;
    rate.parser = ParseFloatFieldValue;
    Access::RegisterField(className, rate);

    GeneFieldDefinition late = ProbeByteField("late", "Late", &ProbeGene::late);
    late.minGameVersion = 3;
    Access::RegisterField(className, late);
    GeneFieldDefinition early = ProbeByteField("early", "Early", &ProbeGene::early);
    early.maxGameVersion = 1;
    Access::RegisterField(className, early);

    GeneFieldDefinition oldStage = ProbeByteField("stage", "Old Stage", &ProbeGene::level);
    oldStage.maxGameVersion = 2;
    Access::RegisterField(className, oldStage);
    GeneFieldDefinition stage = ProbeByteField("stage", "Stage", &ProbeGene::level);
    stage.minGameVersion = 3;
    Access::RegisterField(className, stage);

    Access::RegisterField(className, ProbeModeField("mode_a", "A", &ProbeGene::modeA));
    Access::RegisterField(className, ProbeModeField("mode_b", "B", &ProbeGene::modeB));

    GeneFieldDefinition raw = ProbeByteField("raw", "Raw", &ProbeGene::raw);
    raw.formatter = nullptr;
    Access::RegisterField(className, raw);
    GeneFieldDefinition hidden = ProbeByteField("hidden", "Hidden", &ProbeGene::hidden);
    hidden.compared = false;
    Access::RegisterField(className, hidden);
    GeneFieldDefinition note = ProbeByteField("note", "Note", &ProbeGene::hidden);
    note.group = "UI";
    Access::RegisterField(className, note);
    Access::RegisterField(className, ProbeByteField("flags", "Flags", &ProbeGene::flagsByte));

    GeneFieldDefinition approx = ProbeByteField("approx", "Approx", &ProbeGene::approx);
    approx.customEquality = [](const Gene* a, const Gene* b)
    { return AsProbe(a)->approx / 10 == AsProbe(b)->approx / 10; };
    Access::RegisterField(className, approx);

    GeneFieldDefinition rule;
    rule.key = "rule";
    rule.displayName = "Rule";
    rule.group = "Probe";
    rule.valueKind = GeneFieldValueKind::String;
    rule.getter = [](const Gene* gene) { return std::any(&AsProbe(gene)->rule); };
    rule.formatter = [](const std::any& value, const Gene*)
    {
        const auto* bytes = std::any_cast<const std::array<std::uint8_t, 2>*>(value);
        return std::to_string((*bytes)[0]) + ":" + std::to_string((*bytes)[1]);
    };
    Access::RegisterField(className, rule);

    GeneFieldDefinition derived = ProbeByteField("derived", "Derived", &ProbeGene::raw);
    derived.valueKind = GeneFieldValueKind::Derived;
    Access::RegisterField(className, derived);
}

// A gene of a registered probe class, in a genome of the given generation (0: no genome).
struct PlacedProbe
{
    std::unique_ptr<Genome> genome;
    // Owns the gene when it is in no genome.
    std::unique_ptr<ProbeGene> loose;
    ProbeGene* gene = nullptr;
};

inline PlacedProbe MakePlacedProbe(int generation, const std::string& className = "ProbeGene")
{
    RegisterProbeClass(className);
    PlacedProbe placed;
    auto gene = std::make_unique<ProbeGene>(className);
    placed.gene = gene.get();
    if (generation == 0)
    {
        placed.loose = std::move(gene);
        return placed;
    }
    placed.genome = std::make_unique<Genome>();
    placed.genome->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(generation));
    placed.genome->AddGene(std::move(gene));
    return placed;
}
