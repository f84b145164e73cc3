// The help texts of the genus gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Registers the texts of the fields that only this gene has. Those of the shared header come from
// RegisterHeaderDocumentation, which has its own rows for 'GenusGene'.
void GeneFieldRegistry::RegisterGenusDocumentation()
{
    // Every record copies this title, so the species and both monikers appear under one section,
    // apart from 'Gene Header'.
    const std::string section = "Species Gene";
    // The keys 'genus', 'mum' and 'dad' must match those given to the field definitions, as they
    // are what ties a text to its field. Species has one record per game because the advice on
    // sprites and voices differs. Each moniker has two, C1C2 and C3, the same division as its two
    // field definitions. For each key the records name every game once; a changed split must keep
    // that, without gaps or overlaps.
    const GeneFieldDocumentation records[] = {
        {section,
         "Species",
         C1,
         AllTargets,
         {"genus"},
         {},
         "Sets the creature's species: its body sprites, starting words, voice and action scripts. By "
         "default "
         "creatures mate only with their own species. Stock C1 has body sprites only for the Norn and the "
         "Grendel."},
        {section,
         "Species",
         C2,
         AllTargets,
         {"genus"},
         {},
         "Sets the creature's species: its default body sprites, starting words, voice and action scripts. "
         "By "
         "default creatures mate only with their own species. Appearance genes can override the body "
         "sprites. C2 "
         "has no Geat starting words and no Geat voice."},
        {section,
         "Species",
         C3,
         AllTargets,
         {"genus"},
         {},
         "Sets the creature's species: its default body sprites, starting words, voice and action scripts. "
         "By "
         "default creatures mate only with their own species. Appearance genes can override the body "
         "sprites."},
        {section,
         "Mother's Moniker",
         C1C2,
         AllTargets,
         {"mum"},
         {},
         "The mother's moniker, a unique ID, used for family recognition and parent records. Breeding and "
         "egg "
         "creation replace it in the new genome; hatching a genome file directly keeps it."},
        {section,
         "Mother's Moniker",
         C3,
         AllTargets,
         {"mum"},
         {},
         "The mother's moniker, a unique ID, used for the family relationship inputs of the Detail lobe. "
         "Breeding "
         "fills it in; the game clears it when it loads or clones a genome file. Stock brains ignore these "
         "inputs."},
        {section,
         "Father's Moniker",
         C1C2,
         AllTargets,
         {"dad"},
         {},
         "The father's moniker, a unique ID, used for family recognition and parent records. Breeding and "
         "egg "
         "creation replace it in the new genome; hatching a genome file directly keeps it."},
        {section,
         "Father's Moniker",
         C3,
         AllTargets,
         {"dad"},
         {},
         "The father's moniker, a unique ID, used for the family relationship inputs of the Detail lobe. "
         "Breeding "
         "fills it in; the game clears it when it loads or clones a genome file. Stock brains ignore these "
         "inputs."},
    };
    // The class name is given here and not in the records, so all seven go to the same gene.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("GenusGene", record);
}
