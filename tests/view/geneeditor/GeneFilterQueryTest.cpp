/*
 * Parses filter texts and runs them against small genomes built in memory. Listed carries the
 * whole path: ParseGeneFilterQuery turns the text into a GeneFilterQuery, PrepareGeneFilterQuery
 * is run on it with the genome, and GeneFilterMatcher then tests one gene after another. Expected
 * results are gene positions counted from 0, so the order of the Add calls in a test fixes its
 * numbers, and a gene added in the middle shifts those after it. Some tests build the same genes
 * for DNA2 and DNA3, because one query can list different genes in each.
 */
#include "view/geneeditor/GeneFilterQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analysis/AnalysisGenomes.h"
#include "analysis/GeneReferenceResolver.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/HalfLivesGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/StimulusGene.h"

namespace
{
// The version is the DNA generation handed to the parser, and a number of -1 means that the value
// gave no usable number.
struct ParseCase
{
    const char* text;
    int version;
    int kind;
    int number;
};

// Every gene of the genome that the query lists, by position.
std::vector<std::size_t> Listed(const Genome& genome, const std::string& text)
{
    GeneReferenceResolver resolver(&genome);
    // A genome without a game version is parsed as version 0, which is none of the generations 1
    // to 3.
    const int version = genome.GetGameVersion() ? genome.GetGameVersion()->GetVersionNumber() : 0;
    GeneFilterQuery query = ParseGeneFilterQuery(text, version);
    // Parsing sees nothing but the text and the version, so whatever depends on the genome has to
    // be settled here, before the first call of Matches.
    PrepareGeneFilterQuery(query, &genome, resolver);
    GeneFilterMatcher matcher(&genome, resolver, nullptr);
    std::vector<std::size_t> positions;
    // Walking upwards yields ascending positions, the order in which the expected lists have to be
    // written.
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
        if (matcher.Matches(*genome.GetGene(position), query))
            positions.push_back(position);
    return positions;
}

using Positions = std::vector<std::size_t>;
} // namespace

TEST(GeneFilterQuery, KeysAliasesCaseAndSpacesParseAlike)
{
    // A known key keeps its kind even when its value is unusable: chemical_ref:300 stays a
    // ChemicalRef with -1, as 300 does not fit in a byte. Spaces after the colon are dropped, but
    // a space before the key turns the whole text into plain text, as does an unknown key. Youth
    // is stage 2 in DNA1 and 3 later, which is why the parser needs the version.
    const ParseCase cases[] = {
        {"chemical_ref:5", 3, GeneFilterKind::ChemicalRef, 5},
        {"chem_ref:5", 3, GeneFilterKind::ChemicalRef, 5},
        {"CHEMICAL_REF:5", 3, GeneFilterKind::ChemicalRef, 5},
        {"chemical_ref: 5 ", 3, GeneFilterKind::ChemicalRef, 5},
        {"chemical_ref:300", 3, GeneFilterKind::ChemicalRef, -1},
        {"chem:7", 3, GeneFilterKind::Chemical, 7},
        {" chemical_ref:5", 3, GeneFilterKind::PlainText, -1},
        {"colour:red", 3, GeneFilterKind::PlainText, -1},
        {"type:creature", 3, GeneFilterKind::Type, 2},
        {"type:2", 3, GeneFilterKind::Type, 2},
        {"type:biochem", 3, GeneFilterKind::Type, 1},
        {"type:4", 3, GeneFilterKind::Type, -1},
        {"type:fish", 3, GeneFilterKind::Type, -1},
        {"stage:youth", 1, GeneFilterKind::Stage, 2},
        {"stage:youth", 2, GeneFilterKind::Stage, 3},
        {"stage:youth", 3, GeneFilterKind::Stage, 3},
        {"stage:adult", 1, GeneFilterKind::Stage, 4},
        {"stage:adult", 3, GeneFilterKind::Stage, 4},
        {"generation:3", 3, GeneFilterKind::Generation, 3},
        {"gen:-1", 3, GeneFilterKind::Generation, -1},
        {"mutability:12", 3, GeneFilterKind::Mutability, 12},
        {"var:1", 3, GeneFilterKind::Variant, 1},
        {"requires:12a", 3, GeneFilterKind::Requires, -1},
        {"depends:4", 3, GeneFilterKind::Depends, 4},
        {"lobe:driv", 3, GeneFilterKind::Lobe, -1},
    };
    for (const ParseCase& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        const GeneFilterQuery query = ParseGeneFilterQuery(entry.text, entry.version);
        EXPECT_EQ(query.kind, entry.kind);
        EXPECT_EQ(query.number, entry.number);
    }
    // The value is kept in lower case and trimmed, so that names can be compared without regard to
    // case.
    EXPECT_EQ(ParseGeneFilterQuery("CHEMICAL_REF:  Glucose ", 3).text, "glucose");
    // For plain text this field stays empty; it holds the value of a key.
    EXPECT_EQ(ParseGeneFilterQuery("hunger", 3).text, "");
}

TEST(GeneFilterQuery, RangesNeuronsAndFlagsParse)
{
    const GeneFilterQuery range = ParseGeneFilterQuery("id:10-20", 3);
    EXPECT_EQ(range.rangeMinimum, 10);
    EXPECT_EQ(range.rangeMaximum, 20);
    // A half-written range gives neither a range nor a single id, so the 10 is not used alone.
    const GeneFilterQuery badRange = ParseGeneFilterQuery("id:10-", 3);
    EXPECT_EQ(badRange.rangeMinimum, -1);
    EXPECT_EQ(badRange.number, -1);

    // The first number is the lobe and the second the neuron; without a second one the field stays
    // -1.
    const GeneFilterQuery neuron = ParseGeneFilterQuery("neuron_ref:1:3", 3);
    EXPECT_EQ(neuron.number, 1);
    EXPECT_EQ(neuron.secondNumber, 3);
    EXPECT_EQ(ParseGeneFilterQuery("neuron_ref:1", 3).secondNumber, -1);

    // Both masks use the bits m = 1, d = 2 and c = 4. A flag in neither mask may have either
    // value.
    struct FlagCase
    {
        const char* text;
        int required;
        int forbidden;
    };
    // A dash forbids the flag whose place it takes, so m-c requires 1 | 4 and forbids 2. Flags
    // that are merely left out, as m in dc, are not restricted. An exclamation mark forbids the
    // letter after it, and a malformed text clears both masks, even where a valid letter follows
    // as in !!m.
    const FlagCase flagCases[] = {
        {"flags:m-c", 1 | 4, 2}, {"flags:---", 0, 7}, {"flags:mdc", 7, 0}, {"flags:dc", 2 | 4, 0},
        {"flags:!m", 0, 1},      {"flags:m!d", 1, 2}, {"flags:x", 0, 0},   {"flags:!", 0, 0},
        {"flags:!!m", 0, 0},     {"flags:", 0, 0},
    };
    for (const FlagCase& entry : flagCases)
    {
        const GeneFilterQuery query = ParseGeneFilterQuery(entry.text, 3);
        EXPECT_EQ(query.requiredFlags, entry.required) << entry.text;
        EXPECT_EQ(query.forbiddenFlags, entry.forbidden) << entry.text;
    }
}

TEST(GeneFilterQuery, HintsNameEveryOfferedKeyAndNothingElse)
{
    // A single space, not an empty string, is the answer for a text without a hint.
    for (std::string_view key : GeneFilterChoiceKeys)
        EXPECT_NE(GetGeneFilterHint(key), " ") << key;
    EXPECT_EQ(GetGeneFilterHint("organ_ref:"), "Genes that belong to this organ");
    // The alias is parsed like its long form but has no hint of its own.
    EXPECT_EQ(GetGeneFilterHint("chem:"), " ");
    EXPECT_EQ(GetGeneFilterHint("(All)"), " ");
    EXPECT_EQ(GetGeneFilterHint(""), " ");
}

TEST(GeneFilterQuery, ChemicalReferencesFollowTheGeneration)
{
    // Positions in both rounds: 0 Instinct, 1 and 2 Stimulus, 3 HalfLives, 4 Receptor, 5 Reaction,
    // 6 and 7 Instinct.
    for (const GameVersion* version : {C2(), C3()})
    {
        SCOPED_TRACE(version->GetVersionNumber());
        auto genome = MakeGenome(version);
        AddGene<InstinctGene>(*genome, [](InstinctGene& gene) { gene.SetReinforcementDrive(3); });
        AddGene<StimulusGene>(*genome, [](StimulusGene& gene) { gene.SetChemical(0, 2); });
        AddGene<StimulusGene>(*genome, [](StimulusGene& gene) { gene.SetChemical(1, 110); });
        AddGene<HalfLivesGene>(*genome);
        // Chemical 0 counts as no reference, so this gene at position 4 appears in none of the
        // lists, not even for chemical_ref:0.
        AddGene<ReceptorGene>(*genome, [](ReceptorGene& gene) { gene.SetChemical(0); });
        AddGene<ReactionGene>(*genome, [](ReactionGene& gene) { gene.SetProduct2Chemical(5); });
        // The last drive of the first range and the first of the next.
        AddGene<InstinctGene>(*genome, [](InstinctGene& gene) { gene.SetReinforcementDrive(14); });
        AddGene<InstinctGene>(*genome, [](InstinctGene& gene) { gene.SetReinforcementDrive(15); });
        // Compares pointers, so C3() has to return the same object on each call.
        if (version == C3())
        {
            // In DNA3 a stored drive or stimulus number is not the chemical itself: drive 3 stands
            // for 148 + 3 = 151. The HalfLives gene at 3 answers each chemical asked for here.
            EXPECT_EQ(Listed(*genome, "chemical_ref:151"), (Positions{0, 3}));
            EXPECT_EQ(Listed(*genome, "chemical_ref:150"), (Positions{1, 3}));
            // Stimulus value 110 plus 148 is 258, which is 3 beyond 255, and chemical 3 is
            // expected.
            EXPECT_EQ(Listed(*genome, "chemical_ref:3"), (Positions{2, 3}));
            // Drive 14 still follows the offset, 148 + 14 = 162, but drive 15 jumps to 199.
            EXPECT_EQ(Listed(*genome, "chemical_ref:162"), (Positions{3, 6}));
            EXPECT_EQ(Listed(*genome, "chemical_ref:199"), (Positions{3, 7}));
        }
        else
        {
            // In DNA2 the stored numbers are the chemicals, with no offset.
            EXPECT_EQ(Listed(*genome, "chemical_ref:3"), (Positions{0, 3}));
            EXPECT_EQ(Listed(*genome, "chemical_ref:2"), (Positions{1, 3}));
            EXPECT_EQ(Listed(*genome, "chemical_ref:14"), (Positions{3, 6}));
            EXPECT_EQ(Listed(*genome, "chemical_ref:15"), (Positions{3, 7}));
        }
        EXPECT_EQ(Listed(*genome, "chemical_ref:5"), (Positions{3, 5}));
        EXPECT_EQ(Listed(*genome, "chemical_ref:0"), (Positions{3}));
    }
}

TEST(GeneFilterQuery, OrganMembershipStopsAtExpressedOrgansOnly)
{
    for (const GameVersion* version : {C2(), C3()})
    {
        SCOPED_TRACE(version->GetVersionNumber());
        auto genome = MakeGenome(version);
        AddGene<OrganGene>(*genome, [](OrganGene& gene) { gene.SetId(5); });
        AddGene<ReceptorGene>(*genome);
        AddGene<EmitterGene>(*genome);
        // A lobe in the middle neither belongs to the organ nor ends it: position 3 is missing
        // from the lists while the reaction at 4 is still in organ 5.
        AddLobe(*genome, "driv", 1);
        AddGene<ReactionGene>(*genome);
        AddGene<OrganGene>(*genome,
                           [](OrganGene& gene)
                           {
                               gene.SetId(6);
                               gene.SetFlags(GeneFlags::DoNotExpress);
                           });
        AddGene<ReceptorGene>(*genome);
        AddGene<OrganGene>(*genome, [](OrganGene& gene) { gene.SetId(7); });
        AddGene<ReactionGene>(*genome);
        if (version == C3())
        {
            // A carried organ starts no organ of its own.
            EXPECT_EQ(Listed(*genome, "organ_ref:5"), (Positions{0, 1, 2, 4, 6}));
            // In DNA3 the unexpressed organ at 5 is in no list, and the receptor after it stays
            // with organ 5. In DNA2 the same gene does start organ 6.
            EXPECT_EQ(Listed(*genome, "organ_ref:6"), Positions{});
        }
        else
        {
            EXPECT_EQ(Listed(*genome, "organ_ref:5"), (Positions{0, 1, 2, 4}));
            EXPECT_EQ(Listed(*genome, "organ_ref:6"), (Positions{5, 6}));
        }
        EXPECT_EQ(Listed(*genome, "organ_ref:7"), (Positions{7, 8}));
        // The note names organ 7, after which the start of that name, in any case, finds the same
        // genes as the number.
        genome->GetAnnotations().SetNote(3, 0, 7, "Liver", "");
        EXPECT_EQ(Listed(*genome, "organ_ref:liv"), (Positions{7, 8}));

        // Genes before the first organ belong to none.
        genome->InsertGene(std::make_unique<ReceptorGene>(), 0);
        for (const char* query : {"organ_ref:5", "organ_ref:6", "organ_ref:7"})
        {
            const Positions listed = Listed(*genome, query);
            EXPECT_EQ(std::find(listed.begin(), listed.end(), 0u), listed.end()) << query;
        }
    }
}

TEST(GeneFilterQuery, NeuronReferencesOfBrainReceptors)
{
    auto dna2 = MakeGenome(C2());
    AddLobe(*dna2, "perc", 0);
    AddLobe(*dna2, "driv", 1);
    AddLobe(*dna2, "attn", 2);
    // Organ 0 with tissue 1 points at the lobe numbered 1, and locus 22 is expected to mean its
    // neuron 3 in DNA2.
    AddGene<ReceptorGene>(*dna2,
                          [](ReceptorGene& gene)
                          {
                              gene.SetOrgan(0);
                              gene.SetTissue(1);
                              gene.SetLocus(22);
                          });
    EXPECT_EQ(Listed(*dna2, "neuron_ref:1:3"), Positions{3});
    // Without a neuron number the query lists nothing instead of the whole lobe.
    EXPECT_EQ(Listed(*dna2, "neuron_ref:1"), Positions{});

    auto dna3 = MakeGenome(C3());
    // Four loci share one neuron in DNA3: 12 / 4 and 15 / 4 both give 3, while 11 gives 2 and 16
    // gives 4. The loop therefore tests both edges. This genome has no lobe genes, so the
    // receptors start at position 0.
    for (int locus : {11, 12, 15, 16})
        AddGene<ReceptorGene>(*dna3,
                              [&](ReceptorGene& gene)
                              {
                                  gene.SetOrgan(0);
                                  gene.SetTissue(1);
                                  gene.SetLocus(static_cast<std::uint8_t>(locus));
                              });
    EXPECT_EQ(Listed(*dna3, "neuron_ref:1:3"), (Positions{1, 2}));
}

TEST(GeneFilterQuery, HeaderKeysMatchTheirFields)
{
    auto genome = MakeGenome(C3());
    struct Header
    {
        int id;
        int flags;
        int stage;
    };
    // The flag bits 8 and 16 stand for male and female. With neither or both of them set, a gene
    // counts as sex:both, which gives positions 0, 1 and 3.
    const Header headers[] = {{7, 1 | 4, 0}, {10, 7, 4}, {20, 8, 3}, {21, 8 | 16, 11}, {15, 16, 7}};
    for (const Header& header : headers)
        AddGene<ReceptorGene>(*genome,
                              [&](ReceptorGene& gene)
                              {
                                  gene.SetId(static_cast<std::uint8_t>(header.id));
                                  gene.SetFlags(static_cast<std::uint8_t>(header.flags));
                                  gene.SetSwitchOn(static_cast<std::uint8_t>(header.stage));
                              });
    // Both ends of a range are included, here 10 and 20, but a reversed range is not swapped and
    // lists nothing.
    EXPECT_EQ(Listed(*genome, "id:10-20"), (Positions{1, 2, 4}));
    EXPECT_EQ(Listed(*genome, "id:20-10"), Positions{});
    EXPECT_EQ(Listed(*genome, "id:7"), Positions{0});
    EXPECT_EQ(Listed(*genome, "flags:m-c"), Positions{0});
    EXPECT_EQ(Listed(*genome, "flags:mdc"), Positions{1});
    // A flags text that sets no mask matches no gene, rather than every gene.
    EXPECT_EQ(Listed(*genome, "flags:x"), Positions{});
    EXPECT_EQ(Listed(*genome, "sex:both"), (Positions{0, 1, 3}));
    EXPECT_EQ(Listed(*genome, "sex:male"), Positions{2});
    // Stage 11 wraps to 4 in DNA3; stage 7 does not wrap to 0.
    EXPECT_EQ(Listed(*genome, "stage:adult"), (Positions{1, 3}));
    EXPECT_EQ(Listed(*genome, "stage:0"), Positions{0});
    EXPECT_EQ(Listed(*genome, "subtype:receptor"), (Positions{0, 1, 2, 3, 4}));
    EXPECT_EQ(Listed(*genome, "subtype:0"), Positions{});
    EXPECT_EQ(Listed(*genome, "type:biochemistry"), (Positions{0, 1, 2, 3, 4}));
    EXPECT_EQ(Listed(*genome, "type:fish"), Positions{});
}

TEST(GeneFilterQuery, RequiresAndDependsListTheReferencedGenes)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "driv", 1);
    AddLobe(*genome, "verb", 2);
    AddTract(*genome, "driv", "verb");
    AddPose(*genome, 4);
    AddGait(*genome, {4});
    // The number is a gene position, not an id. The tract at 2 requires the two lobes it joins,
    // and depends asks the reverse: which genes need the one at 0.
    EXPECT_EQ(Listed(*genome, "requires:2"), (Positions{0, 1}));
    EXPECT_EQ(Listed(*genome, "depends:0"), Positions{2});
    EXPECT_EQ(Listed(*genome, "depends:3"), Positions{4});
    // Position 5 is one past the last gene and gives an empty list.
    EXPECT_EQ(Listed(*genome, "requires:5"), Positions{});
    // A reference key lists the definition as well as its users: the pose at 3 and the gait at 4.
    // The lobe key below lists the definition alone.
    EXPECT_EQ(Listed(*genome, "pose_ref:4"), (Positions{3, 4}));
    EXPECT_EQ(Listed(*genome, "lobe_ref:1"), (Positions{0, 2}));
    EXPECT_EQ(Listed(*genome, "lobe_ref:verb"), (Positions{1, 2}));
    EXPECT_EQ(Listed(*genome, "lobe:driv"), Positions{0});
    EXPECT_EQ(Listed(*genome, "tissue:2"), Positions{1});
}

// One DNA3 genome whose genes each answer a key that no other test reaches.
TEST(GeneFilterQuery, DefinitionHeaderAndReferenceKeysListTheirGenes)
{
    auto genome = MakeGenome(C3());
    AddLobe(*genome, "decn", 2);
    BrainLobeGene* verb = AddLobe(*genome, "verb", 3);
    // A "store in chemical" line of the update rule, then the stop.
    verb->updateRule.lines[0] = {1, 7, 40};
    AddGene<EmitterGene>(*genome,
                         [](EmitterGene& gene)
                         {
                             gene.SetOrgan(1);
                             gene.SetChemical(40);
                         });
    AddGene<InitialConcentrationGene>(*genome, [](InitialConcentrationGene& gene) { gene.SetChemical(40); });
    AddGene<NeuroEmitterGene>(*genome,
                              [](NeuroEmitterGene& gene)
                              {
                                  gene.SetChemical(2, 40);
                                  // Sets 255 for each lobe first, so that only the input filled in
                                  // afterwards can answer a neuron query. The order matters, as
                                  // the loop would overwrite lobe 5.
                                  for (std::size_t input = 0; input < 3; ++input)
                                      gene.SetLobe(input, 255);
                                  gene.SetLobe(1, 5);
                                  gene.SetNeuron(1, 6);
                              });
    // The decision lobe's neuron 2 is the verb lobe's neuron 5.
    AddGene<InstinctGene>(*genome,
                          [](InstinctGene& gene)
                          {
                              for (std::size_t input = 0; input < InstinctGene::InputCount; ++input)
                                  gene.SetLobe(input, 255);
                              gene.SetLobe(2, 2);
                              gene.SetNeuron(2, 2);
                          });
    AddGene<HalfLivesGene>(*genome);
    AddGene<OrganGene>(*genome, [](OrganGene& gene) { gene.SetId(9); });
    AddGene<BrainOrganGene>(*genome, [](BrainOrganGene& gene) { gene.SetId(9); });
    AddPose(*genome, 12);
    AddGene<ReceptorGene>(*genome,
                          [](ReceptorGene& gene)
                          {
                              gene.SetOrgan(1);
                              gene.SetGeneration(4);
                              gene.SetMutabilityDegree(77);
                              gene.SetVariant(3);
                              gene.SetFlags(16);
                          });
    AddGene<OrganGene>(*genome, [](OrganGene& gene) { gene.SetId(8); });

    // Rows refer to these positions: 0 and 1 lobes, 2 Emitter, 3 InitialConcentration, 4
    // NeuroEmitter, 5 Instinct, 6 HalfLives, 7 Organ, 8 BrainOrgan, 9 pose, 10 Receptor, 11 Organ.
    // A key with an empty value lists each gene that defines such a thing, so chemical: includes
    // HalfLives at 6, which chemical:40 leaves out. The instinct at 5 answers to 3:5 and no longer
    // to the stored pair 2:2.
    const struct
    {
        const char* query;
        Positions listed;
    } rows[] = {
        {"chemical_ref:40", {1, 2, 3, 4, 6}},
        {"chemical_ref:41", {6}},
        {"chemical:40", {3}},
        {"chem:40", {3}},
        {"chemical:", {3, 6}},
        {"chemical:41", {}},
        {"organ:9", {7, 8}},
        {"organ:8", {11}},
        {"organ:", {7, 8, 11}},
        {"pose:12", {9}},
        {"pose:13", {}},
        {"gen:4", {10}},
        {"generation:4", {10}},
        {"mut:77", {10}},
        {"var:3", {10}},
        {"variant:3", {10}},
        {"sex:female", {10}},
        {"sex:f", {10}},
        {"neuron_ref:5:6", {4}},
        {"neuron_ref:3:5", {5}},
        {"neuron_ref:2:2", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Listed(*genome, row.query), row.listed) << row.query;
}
