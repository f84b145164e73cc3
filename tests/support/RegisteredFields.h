#pragma once

// Reaching the registered fields of real gene classes by key, for the tests of the class
// registrations.

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldRegistry.h"

// The definition of the key that the generation has (3 for 0); throws when there is none.
inline const GeneFieldDefinition& RegisteredField(const std::string& className, const std::string& key,
                                                  int generation)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    for (const GeneFieldDefinition& definition : registry.GetClassFields(className))
    {
        if (definition.key == key && definition.ExistsIn(generation == 0 ? 3 : generation))
            return definition;
    }
    throw std::logic_error(className + " has no field " + key + " in generation " +
                           std::to_string(generation));
}

// A new gene of the class in a genome of the generation (0: in no genome), reached through the
// definitions of its own generation.
template <typename GeneClass> class FieldProbe
{
public:
    explicit FieldProbe(int generation = 3) : generation(generation)
    {
        auto made = std::make_unique<GeneClass>();
        gene = made.get();
        if (generation == 0)
        {
            loose = std::move(made);
            return;
        }
        genome = std::make_unique<Genome>();
        genome->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(generation));
        genome->AddGene(std::move(made));
    }

    // Another gene of the class in the same genome.
    GeneClass& AddGene()
    {
        auto made = std::make_unique<GeneClass>();
        GeneClass& added = *made;
        genome->AddGene(std::move(made));
        return added;
    }

    const GeneFieldDefinition& Field(const std::string& key) const
    {
        return RegisteredField(gene->GetClassName(), key, generation);
    }
    std::any Get(const std::string& key) const { return Field(key).getter(gene); }
    void Set(const std::string& key, const std::any& value) { Field(key).setter(gene, value); }
    // The text of the field's current value.
    std::string Text(const std::string& key) const { return Format(key, Get(key)); }
    std::string Format(const std::string& key, const std::any& value) const
    {
        return Field(key).formatter(value, gene);
    }
    std::any Parse(const std::string& key, const std::string& text) const
    {
        return ParseFieldText(Field(key), text, gene);
    }
    template <typename Value> Value GetAs(const std::string& key) const
    {
        return std::any_cast<Value>(Get(key));
    }
    template <typename Value> Value ParseAs(const std::string& key, const std::string& text) const
    {
        return std::any_cast<Value>(Parse(key, text));
    }

    int generation;
    std::unique_ptr<Genome> genome;
    GeneClass* gene = nullptr;

private:
    std::unique_ptr<GeneClass> loose;
};
