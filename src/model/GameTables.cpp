/*
 * Maps the small integers and lobe tokens of the three game generations to display names. In every
 * table but the lobe one the index is the number being named, so an entry put in, taken out or
 * moved renames those after it. GetGeneSubtypeName, GetLifeStageName and GetStimulusName choose a
 * table by gene type or version number, check the range and fall back to a substitute text or, for
 * a subtype, an empty view. Code that indexes an array directly has to check the range itself. The
 * names are string literals, so views of them stay valid for the whole run.
 */
#include "model/GameTables.h"

#include <string>

namespace
{

// Stimuli 0 to 35 of version 1: 24 to 27 are spare actions and 28 to 35 the eight involuntary
// actions. The size is written out, so a surplus entry does not compile, but a missing one leaves
// an empty view at the end, which GetStimulusName would return as an empty name.
constexpr std::array<std::string_view, 36> C1StimulusNames{"Disappointment",
                                                           "Pointer patted me",
                                                           "Creature patted me",
                                                           "Pointer slapped me",
                                                           "Creature slapped me",
                                                           "Object is approaching",
                                                           "Object is retreating",
                                                           "I've hit a wall",
                                                           "New object in view",
                                                           "Heard unrecognised speech",
                                                           "Heard user speak",
                                                           "Heard creature speak",
                                                           "I am quiescent (periodic)",
                                                           "I've Activated1",
                                                           "I've Activated2",
                                                           "I've Deactivated",
                                                           "I am approaching (periodic)",
                                                           "I have retreated",
                                                           "I have Got",
                                                           "I have Dropped",
                                                           "I've stated need",
                                                           "I am Resting (periodic)",
                                                           "I am sleeping (periodic)",
                                                           "I am travelling (periodic)",
                                                           "<spare action 3>",
                                                           "<spare action 4>",
                                                           "<spare action 5>",
                                                           "<spare action 6>",
                                                           "Involuntary action 0",
                                                           "Involuntary action 1",
                                                           "Involuntary action 2",
                                                           "Involuntary action 3",
                                                           "Involuntary action 4",
                                                           "Involuntary action 5",
                                                           "Involuntary action 6",
                                                           "Involuntary action 7"};

constexpr std::array<std::string_view, 46> C2StimulusNames{"Disappointment",
                                                           "Pointer patted me",
                                                           "Creature patted me",
                                                           "Pointer slapped me",
                                                           "Creature slapped me",
                                                           "Object is approaching",
                                                           "Object is retreating",
                                                           "I've hit a wall",
                                                           "New object in view",
                                                           "Heard unrecognised speech",
                                                           "Heard user speak",
                                                           "Heard creature speak",
                                                           "I am quiescent (periodic)",
                                                           "I've Activated1",
                                                           "I've Activated2",
                                                           "I've Deactivated",
                                                           "I am approaching (periodic)",
                                                           "I have retreated",
                                                           "I have Got",
                                                           "I have Dropped",
                                                           "I've stated need",
                                                           "I am Resting (periodic)",
                                                           "I am sleeping (periodic)",
                                                           "I am travelling (periodic)",
                                                           "I've been pushed",
                                                           "I've been hit",
                                                           "I've eaten something",
                                                           "<spare action 6>",
                                                           "Involuntary action 0",
                                                           "Involuntary action 1",
                                                           "Involuntary action 2",
                                                           "Involuntary action 3",
                                                           "Involuntary action 4",
                                                           "Involuntary action 5",
                                                           "Involuntary action 6",
                                                           "Involuntary action 7",
                                                           "Approaching edge",
                                                           "Retreating from edge",
                                                           "Falling through air",
                                                           "Impact after fall",
                                                           "Pointer spoken 'Yes'",
                                                           "Creature spoken 'Yes'",
                                                           "Pointer spoken 'No'",
                                                           "Creature spoken 'No'",
                                                           "I've performed aggression",
                                                           "I've mated"};

// Numbers 0 to 45 keep the places they have in the version 2 table, with partly different wording,
// and 46 to 98 follow. Names in square brackets, at 5, 6, 8 and 36 to 38, are marked deprecated
// but hold their places, as removing one would shift every later number. The twenty smells take 55
// to 74, so smell n is stimulus 55 + n: smell 19 is 74, and "Patience" follows at 75.
constexpr std::array<std::string_view, 99> C3StimulusNames{"Disappointment",
                                                           "Pointer pats me",
                                                           "Creature pats me",
                                                           "Pointer slaps me",
                                                           "Creature slaps me",
                                                           "[It approaches DEPRECATED]",
                                                           "[It retreats DEPRECATED]",
                                                           "I bump into wall",
                                                           "[New obj DEPRECATED]",
                                                           "Unrecognized word",
                                                           "Heard user speak",
                                                           "Heard creature speak",
                                                           "I am quiescent (periodic)",
                                                           "I've Activated1",
                                                           "I've Activated2",
                                                           "I've Deactivated",
                                                           "I am approaching (periodic)",
                                                           "I have retreated",
                                                           "I have Got",
                                                           "I have Dropped",
                                                           "I've stated need",
                                                           "I am Resting (periodic)",
                                                           "I am sleeping (periodic)",
                                                           "I am travelling (periodic)",
                                                           "I've been pushed",
                                                           "I've been hit",
                                                           "I've eaten something",
                                                           "<spare action>",
                                                           "involuntary action 0",
                                                           "involuntary action 1",
                                                           "involuntary action 2",
                                                           "involuntary action 3",
                                                           "involuntary action 4",
                                                           "involuntary action 5",
                                                           "involuntary action 6",
                                                           "involuntary action 7",
                                                           "[Approaching edge DEPRECATED]",
                                                           "[Retreating from edge DEPRECATED]",
                                                           "[Falling through air DEPRECATED]",
                                                           "Impact post fall",
                                                           "Pointer has spoken 'Yes'",
                                                           "Creature has spoken 'Yes'",
                                                           "Pointer has spoken 'No'",
                                                           "Creature has spoken 'No'",
                                                           "I've performed a hit",
                                                           "I've mated",
                                                           "I've been tickled by the opposite sex",
                                                           "I've been tickled by the same sex",
                                                           "Need to stay",
                                                           "Need to enter",
                                                           "Need to exit",
                                                           "Need to go up",
                                                           "Need to go down",
                                                           "Need to go left",
                                                           "Need to go right",
                                                           "Reached smell 0",
                                                           "Reached smell 1",
                                                           "Reached smell 2",
                                                           "Reached smell 3",
                                                           "Reached smell 4",
                                                           "Reached smell 5",
                                                           "Reached smell 6",
                                                           "Reached smell 7",
                                                           "Reached smell 8",
                                                           "Reached smell 9",
                                                           "Reached smell 10",
                                                           "Reached smell 11",
                                                           "Reached smell 12",
                                                           "Reached smell 13",
                                                           "Reached smell 14",
                                                           "Reached smell 15",
                                                           "Reached smell 16",
                                                           "Reached smell 17",
                                                           "Reached smell 18",
                                                           "Reached smell 19",
                                                           "Patience",
                                                           "Discomfort",
                                                           "Eaten plant",
                                                           "Eaten fruit",
                                                           "Eaten food",
                                                           "Eaten animal",
                                                           "Eaten detritus",
                                                           "Consume alcohol",
                                                           "Interacted with dangerous plant",
                                                           "Interacted friendly plant",
                                                           "Played with bug",
                                                           "Played with critter",
                                                           "Hit critter",
                                                           "Played with dangerous animal",
                                                           "Activated button",
                                                           "Activated machine",
                                                           "Got machine",
                                                           "Hit machine",
                                                           "Got creature egg",
                                                           "Travelled in lift",
                                                           "Travelled through external(meta) door",
                                                           "Travelled through internal door",
                                                           "Played with toy",
                                                           "Drop everything"};

struct LobeTokenName
{
    std::string_view token;
    std::string_view displayName;
};

// Unlike the other tables this one is searched by token, so the order of its rows carries no
// meaning as long as no token appears twice; with a duplicate, the first row would win. Eight rows
// are inputs, two are outputs, and the last four carry no such mark. The outer braces are the
// array's and the inner ones those of the built-in array it wraps, needed because each row is
// itself braced.
constexpr std::array<LobeTokenName, 14> LobeTokenNames{{
    {"verb", "Verb (input)"},
    {"noun", "Noun (input)"},
    {"visn", "Vision (input)"},
    {"smel", "Smell (input)"},
    {"driv", "Drive (input)"},
    {"detl", "Detail (input)"},
    {"situ", "Situation (input)"},
    {"forf", "Friends and Foe (input)"},
    {"attn", "Attention (output)"},
    {"decn", "Decision (output)"},
    {"comb", "Combination"},
    {"prox", "Proximity"},
    {"resp", "Response"},
    {"stim", "Stimulus"},
}};

} // namespace

// Indexed by gene type, with the same numbers that GetGeneSubtypeName takes as its type. The array
// itself checks nothing, so a type that may lie outside 0 to 3 has to be tested before operator[]
// is used.
const std::array<std::string_view, 4> GeneTypeNames{"Brain", "Biochemistry", "Creature", "Organ"};

// Names a gene's subtype within its type, or gives an empty view when there is no name for it.
// Type 1 with subtype 5 is "NeuroEmitter"; type 0 with subtype 5 is empty, as the brain list ends
// at 2. Unlike the fallback texts for stimuli and life stages, the empty view carries no number to
// show, so a caller that wants one has to add it.
std::string_view GetGeneSubtypeName(int type, int subtype)
{
    // "Organ" here is subtype 1 of type 0, not the gene type of the same name, which is 3 in
    // GeneTypeNames.
    static constexpr std::array<std::string_view, 3> brain{"Lobe", "Organ", "Tract"};
    static constexpr std::array<std::string_view, 6> biochemistry{"Chemical Receptor",
                                                                  "Chemical Emitter",
                                                                  "Chemical Reaction",
                                                                  "Chemical Half-Lives",
                                                                  "Chemical Initial Concentration",
                                                                  "NeuroEmitter"};
    // Counted across the rows, "Instinct" is 5, "Pigment" 6, "Pigment Bleed" 7 and "Facial
    // Expression" 8.
    static constexpr std::array<std::string_view, 9> creature{
        "Stimulus", "Genus",         "Appearance",       "Pose", "Gait", "Instinct",
        "Pigment",  "Pigment Bleed", "Facial Expression"};
    // The three lists have different lengths and so different types; the conditional needs one
    // common type, which is why each is turned into a span. A type other than 0, 1 or 2, including
    // 3 for organs, selects the empty span.
    const std::span<const std::string_view> names = type == 0 ? std::span<const std::string_view>(brain)
                                                    : type == 1
                                                        ? std::span<const std::string_view>(biochemistry)
                                                    : type == 2 ? std::span<const std::string_view>(creature)
                                                                : std::span<const std::string_view>();
    // The sign is tested before the cast, so the comparison by size sees only non-negative
    // numbers. With the empty span the size is 0 and every subtype ends here.
    if (subtype < 0 || static_cast<std::size_t>(subtype) >= names.size())
        return {};
    return names[static_cast<std::size_t>(subtype)];
}

// Stages 0 to 6 of version 1. Positions 2 and 3 are "Youth" and "Adolescent", the other way round
// from the table below, so a stage number must be looked up in the table of its own version.
const std::array<std::string_view, 7> C1LifeStageNames{"Embryo", "Child",  "Youth", "Adolescent",
                                                       "Adult",  "Senior", "Old"};
// GetLifeStageName uses this table for each version number other than 1. "Old" is stage 5 here and
// stage 6 in version 1, where 5 is "Senior". The wrap length comes from this table too, so a
// change of size would also change how large stages wrap.
const std::array<std::string_view, 7> C2C3LifeStageNames{"Embryo", "Child", "Adolescent", "Youth",
                                                         "Adult",  "Old",   "Senile"};

// These numbers are not gene types: "Creature" is 1 here but 2 in GeneTypeNames, although "Brain"
// is 0 in both.
const std::array<std::string_view, 4> LocusOrganNames{"Brain", "Creature", "Current Organ",
                                                      "Current Reaction"};
const std::array<std::string_view, 6> CreatureTissueNames{"Somatic", "Circulatory",  "Reproductive",
                                                          "Immune",  "Sensorimotor", "Drive levels"};

// Drives 0 to 15, six to a row. The last three are placeholders that keep the numbers 13 to 15
// named.
const std::array<std::string_view, 16> C1DriveNames{
    "PAIN",       "NEEDFORPLEASURE", "HUNGER",          "COLDNESS",     "HOTNESS", "TIREDNESS",
    "SLEEPINESS", "LONELINESS",      "OVERCROWDEDNESS", "FEAR",         "BOREDOM", "ANGER",
    "SEX DRIVE",  "NOTALLOCATED2",   "NOTALLOCATED3",   "NOTALLOCATED4"};
// The first thirteen drives match version 1. From 13 on, "INJURY", "SUFFOCATION" and "THIRST"
// stand where version 1 has its placeholders, and "STRESS" at 16 makes this table one longer, so
// code walking both must use each table's own size.
const std::array<std::string_view, 17> C2DriveNames{
    "PAIN",       "NEEDFORPLEASURE", "HUNGER",          "COLDNESS", "HOTNESS", "TIREDNESS",
    "SLEEPINESS", "LONELINESS",      "OVERCROWDEDNESS", "FEAR",     "BOREDOM", "ANGER",
    "SEX DRIVE",  "INJURY",          "SUFFOCATION",     "THIRST",   "STRESS"};
// A numbering of its own: hunger is split into 1 to 3, so "COLDNESS" moves from 3 to 4 and "SEX
// DRIVE" from 12 to 13. "COMFORT" is 14, the last drive that the pair check in
// EngineReadAnalysis.cpp counts as one the game reads; 15 to 19 lie past it.
const std::array<std::string_view, 20> C3DriveNames{"PAIN",
                                                    "HUNGER FOR PROTEIN",
                                                    "HUNGER FOR CARB",
                                                    "HUNGER FOR FAT",
                                                    "COLDNESS",
                                                    "HOTNESS",
                                                    "TIREDNESS",
                                                    "SLEEPINESS",
                                                    "LONELINESS",
                                                    "CROWDEDNESS",
                                                    "FEAR",
                                                    "BOREDOM",
                                                    "ANGER",
                                                    "SEX DRIVE",
                                                    "COMFORT",
                                                    "UP",
                                                    "DOWN",
                                                    "EXIT",
                                                    "ENTER",
                                                    "WAIT"};

const std::array<std::string_view, 16> C1DecisionNames{
    "Default (quiescent)", "Activate 1 it", "Activate 2 it",   "Deactivate it",     "Approach it",
    "Retreat from it",     "Get it",        "Drop all",        "Say what you need", "Rest",
    "Travel west",         "Travel east",   "<unallocated 1>", "<unallocated 2>",   "<unallocated 3>",
    "<unallocated 4>"};
// Decisions 0 to 11 stand for the same actions as in version 1, though some are worded
// differently. 12 and 13 are "Eat it" and "Hit it", which leaves two placeholders, and the entry
// at 16 says that there is no decision, so the size is not the number of actions.
const std::array<std::string_view, 17> C2DecisionNames{"Default (quiescent)",
                                                       "Activate 1 it",
                                                       "Activate2 it",
                                                       "Deactivate it",
                                                       "Approach it",
                                                       "Retreat frm it",
                                                       "Get it",
                                                       "Drop all",
                                                       "Say what you need",
                                                       "Rest",
                                                       "Travel west",
                                                       "Travel east",
                                                       "Eat it",
                                                       "Hit it",
                                                       "<unallocated1>",
                                                       "<unallocated2>",
                                                       "(no decision)"};
// The same names as the first sixteen of version 2, without "(no decision)". Index 16 is valid
// there and past the end here, so the version has to be settled before a decision is looked up.
const std::array<std::string_view, 16> C3DecisionNames{"Default (quiescent)",
                                                       "Activate 1 it",
                                                       "Activate2 it",
                                                       "Deactivate it",
                                                       "Approach it",
                                                       "Retreat frm it",
                                                       "Get it",
                                                       "Drop all",
                                                       "Say what you need",
                                                       "Rest",
                                                       "Travel west",
                                                       "Travel east",
                                                       "Eat it",
                                                       "Hit it",
                                                       "<unallocated1>",
                                                       "<unallocated2>"};

// Names a life stage and adds the number passed in when a different one was looked up. For version
// 3, stage 8 becomes 8 % 7 = 1 and gives "Child (8)"; for version 2 the same 8 gives "Never (8)".
// Stage 1 gives plain "Child", so a wrapped stage can be told from a direct one.
std::string GetLifeStageName(int versionNumber, int stage)
{
    const int wrapSize = static_cast<int>(C2C3LifeStageNames.size());
    // The comparison is strict, so 7 itself is not wrapped and reads "Never (7)". 14 wraps to 0
    // and gives "Embryo (14)", and 255 wraps to 3 and gives "Youth (255)". Negative stages do not
    // wrap.
    const int effective = (versionNumber >= 3 && stage > wrapSize) ? stage % wrapSize : stage;
    const auto& names = versionNumber == 1 ? C1LifeStageNames : C2C3LifeStageNames;
    // The range test uses the wrapped number, while the text shows the one passed in: -1 gives
    // "Never (-1)".
    if (effective < 0 || effective >= static_cast<int>(names.size()))
        return "Never (" + std::to_string(stage) + ")";
    std::string name(names[static_cast<std::size_t>(effective)]);
    if (effective != stage)
        name += " (" + std::to_string(stage) + ")";
    return name;
}

// Looks a token up in the lobe table: "driv" gives "Drive (input)". The whole token has to match,
// case included, so "Driv" gets the same fallback as an unknown or empty one. The result does not
// tell such lobes apart and is no key for finding a lobe again.
std::string GetLobeTokenDisplayName(std::string_view token)
{
    for (const LobeTokenName& entry : LobeTokenNames)
    {
        if (entry.token == token)
            return std::string(entry.displayName);
    }
    return "user defined lobe";
}

// The span refers to a table with static storage, so it may be kept; its size, 36, is the bound
// for stimulus numbers of version 1.
std::span<const std::string_view> GetC1StimulusNames()
{
    return C1StimulusNames;
}

std::span<const std::string_view> GetC2StimulusNames()
{
    return C2StimulusNames;
}

std::span<const std::string_view> GetC3StimulusNames()
{
    return C3StimulusNames;
}

std::string GetStimulusName(int stimulus, int versionNumber)
{
    // The spans have one type whatever the table's length, so the conditional can pick among
    // tables of 36, 46 and 99 names. Version numbers 1 and 2 are matched exactly, and anything
    // else, 0 included, falls to the longest table.
    const std::span<const std::string_view> names = versionNumber == 2   ? GetC2StimulusNames()
                                                    : versionNumber == 1 ? GetC1StimulusNames()
                                                                         : GetC3StimulusNames();
    // Valid indexes end one below the size: for version 3, 98 is "Drop everything" and 99 falls
    // through to the numbered text.
    if (stimulus >= 0 && static_cast<std::size_t>(stimulus) < names.size())
        return std::string(names[static_cast<std::size_t>(stimulus)]);
    return "Stimulus " + std::to_string(stimulus);
}
