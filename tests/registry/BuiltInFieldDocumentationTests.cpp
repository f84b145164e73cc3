/*
 * Checks the help records that the gene field registry holds for its gene classes, and the
 * builders that compose such records. Small helpers initialize the shared registry and look
 * records up by class, generation and target, and tables state the expected counts, titles, masks
 * and wording. Records are told apart by address, so one that covers several generations counts
 * once. The registry is a single instance shared by the tests, so records meant to be accepted go
 * to newly made probe classes, while the faulty ones aimed at a built-in class must leave it
 * unchanged.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"
#include "support/GeneFieldRegistryTestAccess.h"
#include "support/ProbeGene.h"

namespace
{

using namespace FieldHelp;

// The loops over this array decide which targets get checked, so a target left out here would go
// unnoticed by them.
const TargetGame Targets[] = {TargetGame::Creatures3DockingStation, TargetGame::CreaturesVillagePlayground,
                              TargetGame::CreaturesAdventures};

// These are the same 19 classes that the count table below lists. A class missing here would
// escape the check that a second Initialize adds nothing.
const char* const GeneClasses[] = {
    "AppearanceGene", "BrainLobeGene",
    "BrainOrganGene", "BrainTractGene",
    "EmitterGene",    "FacialExpressionGene",
    "GaitGene",       "GenusGene",
    "HalfLivesGene",  "InitialConcentrationGene",
    "InstinctGene",   "NeuroEmitterGene",
    "OrganGene",      "PigmentBleedGene",
    "PigmentGene",    "PoseGene",
    "ReactionGene",   "ReceptorGene",
    "StimulusGene",
};

GeneFieldRegistry& Registry()
{
    // Initializing on each call lets a test run alone or in any order. That relies on a repeated
    // Initialize adding nothing, which the first test confirms.
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return registry;
}

std::vector<const GeneFieldDocumentation*> Help(const std::string& className, int generation,
                                                TargetGame target = TargetGame::Creatures3DockingStation)
{
    return Registry().GetFieldDocumentation(className, generation, target);
}

// Every record the lookups can hand out for the class, each once.
std::set<const GeneFieldDocumentation*> AllRecords(const std::string& className)
{
    // The set holds addresses, so a record returned for three generations and three targets goes
    // in once, while two records with equal contents stay two. Its order follows the addresses and
    // says nothing about registration order.
    std::set<const GeneFieldDocumentation*> records;
    for (int generation = 1; generation <= 3; ++generation)
        for (const TargetGame target : Targets)
            for (const GeneFieldDocumentation* record : Help(className, generation, target))
                records.insert(record);
    return records;
}

bool IsHeader(const GeneFieldDocumentation* record)
{
    // The section title is the one mark that separates header help from a class's own help, so
    // renaming that section would shift the counts below from header to own.
    return record->section == "Gene Header";
}

const GeneFieldDocumentation* Find(const std::string& className, const std::string& key, int generation,
                                   TargetGame target = TargetGame::Creatures3DockingStation)
{
    return Registry().FindFieldDocumentation(className, key, generation, target);
}

TEST(BuiltInFieldDocumentation, initialize_throws_nothing_and_a_second_call_adds_nothing)
{
    // Takes the instance directly, because the Registry helper would already have called
    // Initialize outside the EXPECT_NO_THROW. If another test ran first, this call is itself a
    // repeated one and must still pass.
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    EXPECT_NO_THROW(registry.Initialize());
    std::vector<std::size_t> before;
    for (const char* className : GeneClasses)
        before.push_back(AllRecords(className).size());
    EXPECT_NO_THROW(registry.Initialize());
    std::vector<std::size_t> after;
    for (const char* className : GeneClasses)
        after.push_back(AllRecords(className).size());
    EXPECT_EQ(before, after);
}

TEST(BuiltInFieldDocumentation, faulty_brain_lobe_records_are_refused_with_their_reason)
{
    // Builds a record that varies only in its games and keys. The fixed title "X" is what the
    // expected messages quote.
    const auto record =
        [](std::uint8_t games, std::vector<std::string> fieldKeys, std::vector<std::string> extraKeys)
    {
        return GeneFieldDocumentation{
            "Faulty", "X", games, AllTargets, std::move(fieldKeys), std::move(extraKeys), "."};
    };
    struct Case
    {
        GeneFieldDocumentation record;
        std::string reason;
    };
    // Each row breaks one rule, and the reason must name that rule. A C1C3 record fails because
    // lobe_id is absent from C1 alone, so a key has to exist in each generation the record covers.
    // The x_position row collides with the built-in "X, Y" record for C1C2, so an overlap in one
    // generation is enough to be refused.
    const Case cases[] = {
        {record(0, {"width"}, {}), "invalid games"},
        {record(C2, {"foo"}, {}), "no field for key foo"},
        {record(C1C3, {"lobe_id"}, {}), "lobe_id is not in C1"},
        {record(C2, {}, {"width/x"}), "width/x belongs in field keys"},
        {record(C2, {}, {"x", "x"}), "empty or repeated key x"},
        {record(C1, {"x_position"}, {}), "x_position is already explained by \"X, Y\""},
    };
    const std::set<const GeneFieldDocumentation*> before = AllRecords("BrainLobeGene");
    for (const Case& c : cases)
    {
        // A plain try block is used instead of EXPECT_THROW because the message is compared as
        // well. A record that is accepted by mistake is reported, and the loop goes on to the
        // remaining rows.
        try
        {
            Registry().RegisterFieldDocumentation("BrainLobeGene", c.record);
            ADD_FAILURE() << "accepted: " << c.reason;
        }
        catch (const std::logic_error& error)
        {
            EXPECT_EQ(std::string(error.what()), "BrainLobeGene help \"X\": " + c.reason);
        }
    }
    // Equal sets mean that none of the refused records was stored halfway, and also that the
    // existing records kept their addresses.
    EXPECT_EQ(AllRecords("BrainLobeGene"), before);
}

TEST(BuiltInFieldDocumentation, every_class_has_its_records_for_each_generation_and_target)
{
    // The arrays are indexed by generation minus one and hold what a single lookup returns,
    // whichever target is asked for. The last two members count distinct records over all
    // generations and targets, so they need not be the sum of the arrays.
    struct Seen
    {
        const char* className;
        std::size_t own[3];
        std::size_t header[3];
        std::size_t allOwn;
        std::size_t allHeader;
    };
    // The distinct count falls below the sum when generations share a record: ReactionGene returns
    // 5, 5 and 5 but has 14 records, not 15. It rises above the sum when targets have records of
    // their own: FacialExpressionGene returns 7 in C3 for each target, yet has 14.
    const Seen table[] = {
        {"BrainLobeGene", {32, 42, 11}, {8, 10, 11}, 77, 17},
        {"StimulusGene", {9, 9, 9}, {8, 10, 11}, 21, 13},
        {"GenusGene", {3, 3, 3}, {8, 10, 11}, 7, 17},
        {"AppearanceGene", {2, 3, 3}, {8, 10, 11}, 8, 13},
        {"PoseGene", {17, 17, 17}, {8, 10, 11}, 36, 13},
        {"GaitGene", {2, 2, 2}, {8, 10, 11}, 4, 13},
        {"InstinctGene", {5, 5, 5}, {8, 10, 11}, 15, 13},
        {"PigmentGene", {5, 2, 2}, {8, 10, 11}, 7, 17},
        {"PigmentBleedGene", {0, 2, 2}, {8, 10, 11}, 4, 17},
        {"FacialExpressionGene", {0, 0, 7}, {8, 9, 11}, 14, 16},
        {"OrganGene", {0, 5, 5}, {8, 10, 11}, 8, 20},
        {"BrainOrganGene", {0, 5, 5}, {8, 10, 11}, 10, 17},
        {"BrainTractGene", {0, 0, 18}, {8, 10, 11}, 18, 13},
        {"ReceptorGene", {19, 28, 31}, {8, 11, 12}, 50, 15},
        {"EmitterGene", {27, 41, 35}, {8, 11, 12}, 74, 16},
        {"ReactionGene", {5, 5, 5}, {8, 11, 12}, 14, 20},
        {"HalfLivesGene", {2, 2, 2}, {8, 10, 11}, 3, 14},
        {"InitialConcentrationGene", {2, 2, 2}, {8, 10, 11}, 3, 14},
        {"NeuroEmitterGene", {0, 0, 5}, {8, 9, 11}, 5, 14},
    };
    std::size_t own = 0;
    std::size_t header = 0;
    for (const Seen& row : table)
    {
        for (int generation = 1; generation <= 3; ++generation)
        {
            for (const TargetGame target : Targets)
            {
                const auto records = Help(row.className, generation, target);
                const auto headers = static_cast<std::size_t>(std::ranges::count_if(records, IsHeader));
                // The subtraction is unsigned but cannot wrap, because the headers were counted
                // within the same list.
                EXPECT_EQ(records.size() - headers, row.own[generation - 1])
                    << row.className << " C" << generation << " target " << static_cast<int>(target);
                EXPECT_EQ(headers, row.header[generation - 1]) << row.className << " C" << generation;
                // The gene header comes last.
                EXPECT_TRUE(std::is_partitioned(records.begin(), records.end(),
                                                [](const GeneFieldDocumentation* r) { return !IsHeader(r); }))
                    << row.className;
            }
        }
        const std::set<const GeneFieldDocumentation*> all = AllRecords(row.className);
        const auto allHeaders = static_cast<std::size_t>(std::ranges::count_if(all, IsHeader));
        EXPECT_EQ(all.size() - allHeaders, row.allOwn) << row.className;
        EXPECT_EQ(allHeaders, row.allHeader) << row.className;
        own += all.size() - allHeaders;
        header += allHeaders;
    }
    // The totals are the sums of the last two columns, so a changed record count has to be entered
    // in its row and here.
    EXPECT_EQ(own, 378u);
    EXPECT_EQ(header, 292u);
}

TEST(BuiltInFieldDocumentation, keys_find_the_record_of_their_generation_and_target)
{
    // The generation and target say what to ask for, while the games and targets masks say what
    // the found record must cover. A lookup for generation 2 can therefore expect C1C2 or
    // AllGames.
    struct Lookup
    {
        const char* className;
        const char* key;
        int generation;
        TargetGame target;
        // Empty when no record may explain the key.
        const char* title;
        const char* note;
        std::uint8_t games;
        std::uint8_t targets;
    };
    const TargetGame ds = TargetGame::Creatures3DockingStation;
    const TargetGame village = TargetGame::CreaturesVillagePlayground;
    const TargetGame adventures = TargetGame::CreaturesAdventures;
    // A part after a slash selects one bit or choice of a field, and the match is exact: "locus"
    // is found in generation 3, but "locus/cold" gives null there instead of falling back to it.
    // Bit 5 of the two wiring flags has a separate title per dendrite type. The drive3_weight rows
    // find two records whose masks, 3 and 4, share no bit.
    const Lookup lookups[] = {
        {"BrainLobeGene", "lobe/number", 1, ds, "Lobe #", "", C1, AllTargets},
        {"BrainLobeGene", "lobe/number", 2, ds, "Lobe #", "", C2, AllTargets},
        {"BrainLobeGene", "lobe/number", 3, ds, "", "", 0, 0},
        {"BrainLobeGene", "x_position", 2, ds, "X, Y", "", C1C2, AllTargets},
        {"BrainLobeGene", "den1_wiring_flags/6", 2, ds, "Fanout dendrite 0", "", C2, AllTargets},
        {"BrainLobeGene", "den0_wiring_flags/5", 2, ds, "Split lobe by dtype (D0)", "", C2, AllTargets},
        {"BrainLobeGene", "den1_wiring_flags/5", 2, ds, "Split lobe by dtype (D1)", "", C2, AllTargets},
        {"BrainLobeGene", "den0_wiring_flags/7", 2, ds, "", "", 0, 0},
        {"BrainLobeGene", "den0_wiring_flags/0", 1, ds, "", "", 0, 0},
        {"BrainLobeGene", "den1_migration/2", 1, ds, "Migrate all dendrites if ANY is loose", "", C1,
         AllTargets},
        {"BrainLobeGene", "den1_initial_strength_max", 2, ds, "Min. Strength, Max. Strength", "", C1C2,
         AllTargets},
        {"BrainLobeGene", "den0_charge_back_prop_rule", 1, ds, "", "", 0, 0},
        {"EmitterGene", "locus", 1, ds, "Locus", "Unsupported value", AllGames, AllTargets},
        {"EmitterGene", "locus", 2, village, "Locus", "Unsupported value", AllGames, AllTargets},
        {"EmitterGene", "locus", 3, adventures, "Locus", "Unsupported value", AllGames, AllTargets},
        {"EmitterGene", "locus/cold", 3, ds, "", "", 0, 0},
        {"EmitterGene", "locus/muscles", 2, ds, "Locus", "Creature > Somatic > Muscle energy used", C2,
         AllTargets},
        {"EmitterGene", "flags", 2, ds, "", "", 0, 0},
        {"EmitterGene", "affects", 1, ds, "", "", 0, 0},
        {"ReactionGene", "reactant2_chemical", 3, ds, "Reactant chemical", "", C2C3, AllTargets},
        {"ReactionGene", "reactants", 2, ds, "", "", 0, 0},
        {"NeuroEmitterGene", "lobe1", 1, ds, "", "", 0, 0},
        {"NeuroEmitterGene", "amount4", 2, ds, "", "", 0, 0},
        {"NeuroEmitterGene", "amount4", 3, ds, "Amount", "", C3, AllTargets},
        {"StimulusGene", "sensory_neuron", 3, village, "Reaction", "", C3, AllTargets},
        {"StimulusGene", "sensory_neuron", 2, ds, "Sensory Neuron", "", C2, AllTargets},
        {"AppearanceGene", "genus", 1, ds, "", "", 0, 0},
        {"FacialExpressionGene", "drive3_weight", 3, village, "Amount 3", "", C3, 3},
        {"FacialExpressionGene", "drive3_weight", 3, adventures, "Amount 3", "", C3, 4},
        {"ReceptorGene", "tissue", 3, ds, "Tissue", "Brain", C3, AllTargets},
        {"ReceptorGene", "locus/same_value", 1, ds, "", "", 0, 0},
        {"ReceptorGene", "affects", 3, ds, "Affects", "", C3, AllTargets},
        {"BrainTractGene", "dst_upper_bound", 3, ds, "Start Neuron, End Neuron", "", C3, AllTargets},
        {"BrainTractGene", "random_dendrites", 3, ds, "", "", 0, 0},
        {"PoseGene", "pose_string/tail_root", 1, ds, "Tail Root", "", C1, AllTargets},
        {"PoseGene", "pose_string", 3, ds, "Pose string (16)", "", C3, AllTargets},
        {"HalfLivesGene", "half_life", 3, ds, "Half-life", "", C3, AllTargets},
        {"GenusGene", "header/caption", 1, ds, "Gene name", "", AllGames, AllTargets},
        {"OrganGene", "is_male_only", 2, ds, "M", "", C2, AllTargets},
        {"GaitGene", "expression_variant", 2, ds, "", "", 0, 0},
        {"ReceptorGene", "header/organ", 1, ds, "", "", 0, 0},
        {"ReceptorGene", "header/organ", 2, ds, "Organ", "", C2, AllTargets},
        {"NoSuchGene", "switch_on", 3, ds, "", "", 0, 0},
    };
    for (const Lookup& l : lookups)
    {
        const GeneFieldDocumentation* found = Find(l.className, l.key, l.generation, l.target);
        const std::string where =
            std::string(l.className) + " " + l.key + " C" + std::to_string(l.generation);
        // An empty title marks a row that expects null. Its note and masks are placeholders that
        // are not compared, and the loop moves on before anything is dereferenced.
        if (*l.title == '\0')
        {
            EXPECT_EQ(found, nullptr) << where;
            continue;
        }
        // ASSERT ends the test here, because the next lines read through the pointer.
        ASSERT_NE(found, nullptr) << where;
        EXPECT_EQ(found->title, l.title) << where;
        EXPECT_EQ(found->note, l.note) << where;
        EXPECT_EQ(found->games, l.games) << where;
        EXPECT_EQ(found->targets, l.targets) << where;
    }
    // The gene exists in C3 genomes only.
    for (const char* key : {"lobe1", "neuron2", "chemical3", "amount4", "bio_tick_rate"})
        for (int generation = 1; generation <= 2; ++generation)
            EXPECT_EQ(Find("NeuroEmitterGene", key, generation), nullptr) << key;
}

TEST(BuiltInFieldDocumentation, texts_hold_their_fixed_wording)
{
    struct Text
    {
        const char* className;
        const char* key;
        int generation;
        // The text begins (or, with ending set, ends) with this.
        std::string piece;
        // Choosing one end lets a row pin down a fixed sentence while the rest of the text stays
        // free to change.
        bool ending;
    };
    // Where a piece begins with a space, the sentence must follow other text and be properly
    // separated from it. Several rows hold near twins that are easily mixed up: the instinct limit
    // is 20, 256 or 255 depending on the generation, and the rotation and swap texts for C2 differ
    // in their last words.
    const Text texts[] = {
        {"ReactionGene", "rate", 2, " At 128 and above, it never reacts.", true},
        {"PigmentBleedGene", "rotation", 2,
         "in genome order. Eight or more low values can combine to 0, which scrambles colors.", true},
        {"PigmentBleedGene", "swap", 2,
         "in genome order. Eight or more low values can combine to 0, which distorts red and blue.", true},
        {"PigmentBleedGene", "rotation", 3,
         " Starting at 128, applicable genes from the stage in use move the result halfway toward each "
         "value, in "
         "genome order. Eight or more low values can combine to 0, which can turn pixels white.",
         true},
        {"PigmentBleedGene", "swap", 3, "which can force red and blue to maximum.", true},
        {"PigmentGene", "gext", 1, "Requires C1 1.0.3 or later.", false},
        {"PigmentGene", "gext_swap", 1,
         " Starting at 128, each enabled extension moves swap halfway toward its value, in genome order.",
         true},
        {"InstinctGene", "lobe2", 1, "Selects the lobe for this input. '<NOT USED>' omits the input. ",
         false},
        {"InstinctGene", "lobe3", 2, "Selects the lobe for this input. '<NOT USED>' omits the input. ",
         false},
        {"InstinctGene", "switch_on", 1, " Only 20 instincts can wait at once. Extra genes are skipped.",
         true},
        {"InstinctGene", "switch_on", 2, " Only 256 instincts can wait at once. Extra genes are skipped.",
         true},
        {"InstinctGene", "switch_on", 3, " Only 255 instincts can wait at once. Extra genes are skipped.",
         true},
        {"GaitGene", "gait_number", 3,
         "Selects the gait this gene defines. When walking, gait receptors in 'Creature > Sensorimotor' "
         "choose the "
         "gait with the strongest signal above zero. Otherwise, the creature uses 'Normal' gait.",
         false},
        {"BrainLobeGene", "relative_update_time", 3, std::string(UpdateOrderText), false},
        {"BrainTractGene", "update_at_time", 3, std::string(UpdateSlotText), false},
        {"BrainLobeGene", "den0_relax_sus", 1,
         " Brain receptors can replace this value. Lobes 0-5 don't use it.", true},
        {"BrainLobeGene", "den0_relax_sus", 2, "susceptible. Brain receptors can replace this value.", true},
        {"BrainLobeGene", "celltype_state_rule", 1, " Lobes 0-5 don't use it.", true},
        {"EmitterGene", "is_mutable", 3, " The Ostrand Edition protects 'Variant' by default.", true},
        {"EmitterGene", "is_mutable", 2, "'Dup' and 'Cut' work independently.", true},
        {"PigmentBleedGene", "is_ignored", 3,
         " If no Pigment Bleed genes apply at a stage, the engine searches earlier stages.", true},
        {"PigmentGene", "is_ignored", 3,
         " If no Pigment genes apply at a stage, the engine searches earlier stages.", true},
        {"OrganGene", "is_male_only", 1,
         "Applies this gene only to males. Females can still inherit it and pass it to offspring.", false},
        {"OrganGene", "is_male_only", 3, "Creates this organ only in males. In females, ", false},
    };
    for (const Text& t : texts)
    {
        const GeneFieldDocumentation* found = Find(t.className, t.key, t.generation);
        const std::string where =
            std::string(t.className) + " " + t.key + " C" + std::to_string(t.generation);
        // Stops at a missing record, since the checks below dereference it. When the wording
        // differs, they print the whole text, because the piece alone would not show what changed.
        ASSERT_NE(found, nullptr) << where;
        if (t.ending)
            EXPECT_TRUE(found->text.ends_with(t.piece)) << where << ": " << found->text;
        else
            EXPECT_TRUE(found->text.starts_with(t.piece)) << where << ": " << found->text;
    }
    // "From the stage in use" is the C3 bleed's alone.
    for (const GeneFieldDocumentation* record : AllRecords("PigmentBleedGene"))
    {
        if (IsHeader(record))
            continue;
        // Comparing two truth values checks both directions: a record for C3 alone must contain
        // the phrase, and a record with another mask must not.
        EXPECT_EQ(record->text.find(" from the stage in use") != std::string::npos, record->games == C3)
            << record->text;
    }
    // A C3 brain organ says only that the game doesn't use it, also in the header fields for C3 alone.
    for (const TargetGame target : Targets)
    {
        for (const GeneFieldDocumentation* record : Help("BrainOrganGene", 3, target))
        {
            // Header records that also serve C1 or C2 keep their general text and are skipped.
            // What remains is the class's own records and the header records whose mask is exactly
            // C3.
            if (IsHeader(record) && record->games != C3)
                continue;
            EXPECT_EQ(record->text, BrainOrganUnusedText) << record->title;
        }
    }
}

// A class of its own for every case, so that one case's records never meet another's.
std::string FreshProbeClass()
{
    // The counter lives as long as the program, so names do not repeat between tests either: the
    // first call gives HelpBuilderProbe1Gene, the next HelpBuilderProbe2Gene.
    static int counter = 0;
    const std::string name = "HelpBuilderProbe" + std::to_string(++counter) + "Gene";
    GeneFieldRegistryTestAccess::BeginGeneClass(name);
    GeneFieldRegistryTestAccess::RegisterCommonHeaderFields(name);
    // Help keys must belong to a registered field, so this one field is what lets "locus",
    // "locus/x" and "locus/gait" be documented. Without it, registration would be refused for lack
    // of a field.
    GeneFieldRegistryTestAccess::RegisterField(name, ProbeByteField("locus", "Locus", &ProbeGene::level));
    return name;
}

TEST(BuiltInFieldDocumentation, the_c1_sentence_goes_to_a_c1_record_of_its_own)
{
    // Pairs the mask handed to the builder with the records that should come out of it, as mask
    // and text.
    struct Case
    {
        std::uint8_t games;
        std::vector<std::pair<std::uint8_t, std::string>> registered;
    };
    // C1 is split off only when the mask holds other games too: AllGames becomes a C1 record with
    // the added sentence and a C2C3 record without it, while C1 alone stays one record. A mask of
    // 0 registers nothing and throws nothing, unlike a direct registration, which refuses it as
    // invalid games.
    const Case cases[] = {
        {C1C2, {{C1, "Text. Note."}, {C2, "Text."}}},
        {C1, {{C1, "Text. Note."}}},
        {C2, {{C2, "Text."}}},
        {C3, {{C3, "Text."}}},
        {AllGames, {{C1, "Text. Note."}, {C2C3, "Text."}}},
        {0, {}},
    };
    // The sentence is joined on as it stands, so it brings its own leading space: "Text." becomes
    // "Text. Note.".
    const std::string note = " Note.";
    for (const Case& c : cases)
    {
        const std::string className = FreshProbeClass();
        const RegisterWithC1Sentence registerWithNote(note, Registry(), className);
        registerWithNote({"Section", "Label", c.games, 3, {"locus/x"}, {"topic"}, "Text.", "Qualifier"});
        // In registration order: a record first met for the lowest generation it covers.
        std::vector<const GeneFieldDocumentation*> records;
        // A vector with a linear search keeps the order of first meeting, which AllRecords would
        // lose by sorting addresses. For AllGames, generation 1 yields the C1 record, generation 2
        // the C2C3 record, and generation 3 meets that one again and skips it.
        for (int generation = 1; generation <= 3; ++generation)
            for (const GeneFieldDocumentation* record : Help(className, generation))
                if (!IsHeader(record) && std::ranges::find(records, record) == records.end())
                    records.push_back(record);
        // Copying mask and text into pairs lets one comparison check the number, order and
        // contents of the records together.
        std::vector<std::pair<std::uint8_t, std::string>> registered;
        for (const GeneFieldDocumentation* record : records)
            registered.emplace_back(record->games, record->text);
        EXPECT_EQ(registered, c.registered) << static_cast<int>(c.games);
        // Splitting may change the mask and the text but nothing else, so both halves must carry
        // the same label, targets, keys and qualifier.
        for (const GeneFieldDocumentation* record : records)
        {
            EXPECT_EQ(record->title, "Label");
            EXPECT_EQ(record->targets, 3);
            EXPECT_EQ(record->fieldKeys, std::vector<std::string>{"locus/x"});
            EXPECT_EQ(record->extraKeys, std::vector<std::string>{"topic"});
            EXPECT_EQ(record->note, "Qualifier");
        }
    }
}

TEST(BuiltInFieldDocumentation, builders_compose_keys_and_texts)
{
    // One name is expanded into a key for each dendrite type, type 0 first. A part after a slash
    // stays at the end, so "migration/0" still points at a choice of the prefixed field.
    EXPECT_EQ(DendriteTypeKeys("source"), (std::vector<std::string>{"den0_source", "den1_source"}));
    EXPECT_EQ(DendriteTypeKeys("migration/0"),
              (std::vector<std::string>{"den0_migration/0", "den1_migration/0"}));
    // Only the exact key "rotation" takes the rotation ending.
    EXPECT_TRUE(PigmentBleedCombinationText("rotation_extra", C2).ends_with("which distorts red and blue."));
    // The comparison is on the whole key: "rotation_extra" merely begins with "rotation" and gets
    // the other ending.
    EXPECT_TRUE(PigmentBleedCombinationText("rotation", C2).ends_with("which scrambles colors."));

    const std::string className = FreshProbeClass();
    const std::string section = "Attachment";
    const RegisterReceptorLocusRecord receptorLocus(Registry(), className, section);
    // The receptor builder takes the bare name "gait" and makes the key "locus/gait" from it,
    // whereas the emitter builder below is given the complete key "locus".
    receptorLocus(C1, "gait", "Creature > Gait", "Gait help.");
    const RegisterEmitterLocusRecord emitterLocus(Registry(), className, section);
    emitterLocus(C1, "locus", "Unsupported value", "Catch-all help.");
    // The call passed no title and no target mask, so "Locus" and AllTargets come from the
    // builder, and the section comes from its constructor.
    const GeneFieldDocumentation* gait = Find(className, "locus/gait", 1);
    ASSERT_NE(gait, nullptr);
    EXPECT_EQ(gait->title, "Locus");
    EXPECT_EQ(gait->section, "Attachment");
    EXPECT_EQ(gait->note, "Creature > Gait");
    EXPECT_EQ(gait->targets, AllTargets);
    EXPECT_TRUE(gait->extraKeys.empty());
    ASSERT_NE(Find(className, "locus", 1), nullptr);
    EXPECT_EQ(Find(className, "locus", 1)->text, "Catch-all help.");
    try
    {
        // The earlier record covers C1 and this one C1C2, so they overlap in C1 and the whole
        // record is refused. The message names "Locus" twice because the builder gives both
        // records that title.
        receptorLocus(C1C2, "gait", "Again", "Twice.");
        ADD_FAILURE() << "a key explained twice was accepted";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  className + " help \"Locus\": locus/gait is already explained by \"Locus\"");
    }
    try
    {
        // This builder passes a mask of 0 on to the registry, which refuses it, where the C1
        // sentence builder above quietly registers nothing.
        emitterLocus(0, "locus/x", "", "No games.");
        ADD_FAILURE() << "games 0 was accepted";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(std::string(error.what()), className + " help \"Locus\": invalid games");
    }
}

} // namespace
