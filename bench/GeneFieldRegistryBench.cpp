// Formatted fields and equality through the field registry over a synthetic DNA3 genome of
// 2,000 genes: the walks must not copy definitions with their stored callables.
#include <array>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"

// Measures two walks over the field registry: formatting every field of a gene, and comparing two
// genes for equality. A synthetic gene class gets its own field definitions, filed through the
// test access under its class name, and two genomes are filled with such genes from one formula.
// Both benchmarks fetch these genomes from a function-local static before their timed loops, so
// registration and construction happen once, on the first call, and stay out of the measurement.
class GeneFieldRegistryTestAccess
{
public:
    static void Register(const std::string& className, const std::vector<GeneFieldDefinition>& ownFields)
    {
        GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
        registry.Initialize();
        registry.BeginGeneClass(className);
        registry.RegisterCommonHeaderFields(className);
        for (const GeneFieldDefinition& definition : ownFields)
            registry.RegisterField(className, definition);
    }
};

namespace
{

constexpr std::size_t GeneCount = 2000;

class BenchGene final : public Gene
{
public:
    BenchGene()
    {
        SetType(2);
        SetSubtype(4);
    }
    // Clone copies through this constructor, so a clone carries both arrays along with the base
    // class's state.
    BenchGene(const BenchGene&) = default;

    std::array<std::uint8_t, 8> bytes{};
    std::array<float, 4> amounts{};

    // Only the eight bytes count as the body, which is why GetBodySize returns 8; the amounts are
    // reachable through the field getters alone.
    ByteVector GetBodyBytes() const override { return ByteVector(bytes.begin(), bytes.end()); }
    bool SetBodyBytes(const ByteVector&, std::size_t&) override { return false; }
    std::string GetSummary() const override { return "Bench"; }
    bool IsValid() const override { return true; }
    std::unique_ptr<Gene> Clone() const override { return std::make_unique<BenchGene>(*this); }
    std::int32_t GetBodySize() const override { return 8; }
    // Must stay the same string that RegisterBenchGene files the fields under.
    std::string GetClassName() const override { return "BenchGene"; }
    bool DeserializeFromGenome(GeneByteReader&) override { return true; }
    void SerializeToGenome(GeneByteWriter&) const override {}
    std::int32_t GetMinimumGameVersion() const override { return 1; }
};

void RegisterBenchGene()
{
    std::vector<GeneFieldDefinition> fields;
    for (std::size_t i = 0; i < 8; ++i)
    {
        GeneFieldDefinition field;
        field.key = "byte" + std::to_string(i + 1);
        field.displayName = "Byte " + std::to_string(i + 1);
        field.group = "Body";
        // The index is captured by value because the getter outlives the loop. The cast is
        // unchecked, so these definitions may only be applied to a BenchGene.
        field.getter = [i](const Gene* gene)
        { return std::any(static_cast<const BenchGene*>(gene)->bytes[i]); };
        field.formatter = FormatByteFieldValue;
        fields.push_back(field);
    }
    for (std::size_t i = 0; i < 4; ++i)
    {
        GeneFieldDefinition field;
        field.key = "amount" + std::to_string(i + 1);
        field.displayName = "Amount " + std::to_string(i + 1);
        field.group = "Body";
        field.valueKind = GeneFieldValueKind::Float;
        field.getter = [i](const Gene* gene)
        { return std::any(static_cast<const BenchGene*>(gene)->amounts[i]); };
        field.formatter = FormatFloatFieldValue;
        fields.push_back(field);
    }
    GeneFieldRegistryTestAccess::Register("BenchGene", fields);
}

std::unique_ptr<Genome> MakeGenome()
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    for (std::size_t n = 0; n < GeneCount; ++n)
    {
        auto gene = std::make_unique<BenchGene>();
        // IDs wrap after 255, so gene 256 has ID 0 again and IDs alone do not identify a gene
        // here.
        gene->SetId(static_cast<std::uint8_t>(n));
        // The cast keeps the low eight bits: for n = 40 and i = 3 the sum 283 is stored as 27.
        for (std::size_t i = 0; i < gene->bytes.size(); ++i)
            gene->bytes[i] = static_cast<std::uint8_t>(n * 7 + i);
        // Amounts run from 0 to 1 inclusive: n = 254 and i = 3 give 257 % 256 = 1, stored as
        // 1/255.
        for (std::size_t i = 0; i < gene->amounts.size(); ++i)
            gene->amounts[i] = static_cast<float>((n + i) % 256) / 255.0f;
        genome->AddGene(std::move(gene));
    }
    return genome;
}

struct BenchGenomes
{
    BenchGenomes()
    {
        RegisterBenchGene();
        // Both sides come from the same formula, so a comparison meets no differing byte or amount
        // at which it could stop early.
        left = MakeGenome();
        right = MakeGenome();
    }
    std::unique_ptr<Genome> left;
    std::unique_ptr<Genome> right;
};

const BenchGenomes& Genomes()
{
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count; the static keeps that from registering the class and building the genomes
    // again.
    static const BenchGenomes genomes;
    return genomes;
}

void FormattedFieldsOfEveryGene(benchmark::State& state)
{
    const Genome& genome = *Genomes().left;
    for (auto _ : state)
    {
        for (std::size_t n = 0; n < genome.GetGeneCount(); ++n)
            benchmark::DoNotOptimize(GetFormattedFields(*genome.GetGene(n)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(genome.GetGeneCount()));
}
BENCHMARK(FormattedFieldsOfEveryGene)->Unit(benchmark::kMillisecond);

void EqualsAtEveryPosition(benchmark::State& state)
{
    const Genome& left = *Genomes().left;
    const Genome& right = *Genomes().right;
    for (auto _ : state)
    {
        for (std::size_t n = 0; n < left.GetGeneCount(); ++n)
            benchmark::DoNotOptimize(Equals(*left.GetGene(n), *right.GetGene(n)));
    }
    // One item is a pair of genes, so an iteration counts 2,000 items, not 4,000.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(left.GetGeneCount()));
}
BENCHMARK(EqualsAtEveryPosition)->Unit(benchmark::kMillisecond);

} // namespace

BRANNOCK_BENCHMARK_MAIN()
