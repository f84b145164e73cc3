// The help texts of the pose gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// One position of the pose string and the first sentence of its help.
struct BodyPart
{
    // Left and right limbs share the same first sentence, so the label is what tells which side a
    // text is about.
    std::string_view label;
    // Joined after "pose_string/" to make the key of the part's records, so it carries no slash of
    // its own.
    std::string_view keySuffix;
    // Ends with a full stop and no space; the sentences joined after it bring their own leading
    // space.
    std::string_view firstSentence;
    // True for a part whose C1 text differs from its C2 text, so that the two games can't share
    // one record.
    bool tail;
};

} // namespace

// Registers eight hand-written records, then builds those of thirteen more body parts from a
// table: two records for an ordinary part and three for a tail part, 11 x 2 + 2 x 3 = 28, so 36 in
// all. With direction and head added, the thirteen rows account for the 15 settings that the pose
// string help lists.
void GeneFieldRegistry::RegisterPoseDocumentation()
{
    const std::string className = "PoseGene";
    const std::string information = "Pose Information";
    const std::string parts = "Show Individual Parts";
    const std::string bodyParts = "Body Parts";
    // Shared start of both head records. It ends without a space because the closing sentence for
    // each game starts with one.
    const std::string_view headBase = "Sets the head's tilt and direction. '?' looks toward a nearby target "
                                      "(IT); with no nearby target the head "
                                      "looks down. 'X' keeps the current head angle.";
    // Complete as it stands for C1; the C2C3 record appends the sentence on pose 58.
    const std::string_view poseNumber = "Chooses which pose this gene defines, for gaits and scripts. The "
                                        "game uses poses 0-11 when reaching for "
                                        "objects. When several genes define the same pose, the last to "
                                        "switch on wins; at the same stage, the last "
                                        "in genome order.";
    // Lists 15 settings: direction, head, body, six for the legs, four for the arms and two for
    // the tail. The C3 record appends the remark on a 16th character.
    const std::string_view poseString = "Sets the direction and the body-part angles, one character per "
                                        "setting, in this order: direction, head, "
                                        "body, left then right leg (thigh, shin, foot), left then right arm "
                                        "(humerus, radius), tail root, tail tip. "
                                        "'X' leaves a setting unchanged.";
    // Records that share a key have game masks that don't overlap, so a field gets one text per
    // game. Direction, for example, has one record for C1C2 and one for C3.
    const GeneFieldDocumentation records[] = {
        {information, "Pose Number", C1, AllTargets, {"pose_number"}, {}, std::string(poseNumber)},
        {information,
         "Pose Number",
         C2C3,
         AllTargets,
         {"pose_number"},
         {},
         Join({poseNumber, " The game also uses pose 58 when the creature falls unconscious."})},
        {information, "Pose string (15)", C1C2, AllTargets, {"pose_string"}, {}, std::string(poseString)},
        {information,
         "Pose string (16)",
         C3,
         AllTargets,
         {"pose_string"},
         {},
         Join({poseString, " The 16th character is not used."})},
        {parts,
         "Direction",
         C1C2,
         AllTargets,
         {"pose_string/direction"},
         {},
         "Which way the creature faces. '?' turns it left or right toward its target (IT); '!' turns it "
         "away; 'X' "
         "keeps the current direction, and so do '?' and '!' when there is no target. Part angles 0-3 are "
         "visible "
         "only when it faces left or right."},
        {parts,
         "Direction",
         C3,
         AllTargets,
         {"pose_string/direction"},
         {},
         "Which way the creature faces. '?' turns it left or right toward its target; '!' turns it away; 'X' "
         "keeps "
         "the current direction, and so do '?' and '!' when the creature's action needs no target."},
        {bodyParts,
         "Head",
         C1C2,
         AllTargets,
         {"pose_string/head"},
         {},
         Join({headBase, " Tilting is visible only when the body faces left or right."})},
        {bodyParts,
         "Head",
         C3,
         AllTargets,
         {"pose_string/head"},
         {},
         Join({headBase,
               " 'South (camera)' and 'North (away)' turn the head on its own only when the body faces "
               "left or right."})},
    };
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation(className, record);

    // Follows the pose string from its third setting on, since direction and head have their
    // records above.
    const BodyPart table[] = {
        {"Body", "body", "Sets how far forward the body leans.", false},
        {"Left Thigh", "left_thigh", "Sets how far forward or back the thigh points.", false},
        {"Left Shin", "left_shin", "Sets how far forward or back the shin points.", false},
        {"Left Foot", "left_foot", "Tilts the foot to point the toes down or up.", false},
        {"Right Thigh", "right_thigh", "Sets how far forward or back the thigh points.", false},
        {"Right Shin", "right_shin", "Sets how far forward or back the shin points.", false},
        {"Right Foot", "right_foot", "Tilts the foot to point the toes down or up.", false},
        {"Left Humerus", "left_humerus", "Moves the upper arm forward or back.", false},
        {"Left Radius", "left_radius", "Sets whether the forearm hangs down, points forward or is raised.",
         false},
        {"Right Humerus", "right_humerus", "Moves the upper arm forward or back.", false},
        {"Right Radius", "right_radius", "Sets whether the forearm hangs down, points forward or is raised.",
         false},
        {"Tail Root", "tail_root", "Raises or lowers the base of the tail.", true},
        {"Tail Tip", "tail_tip", "Raises or lowers the tip of the tail.", true},
    };
    // Part of the two records that every row gets. The extra C1 record of a tail part takes
    // sentenceC instead, which has its own remark about 'X', so the two are not combined.
    const std::string_view sentenceA = " Exact positions depend on the breed. 'X' keeps its current angle.";
    // Left out of the C3 records; there the help puts no such limit on when an angle can be seen.
    const std::string_view sentenceB =
        " These positions are visible only when the creature faces left or right.";
    const std::string_view sentenceC =
        " Stock C1 creatures have no tail, so this only affects breeds with tail "
        "sprites. 'X' keeps its current angle.";
    for (const BodyPart& part : table)
    {
        // For the left foot this gives "pose_string/left_foot". All records of one row use the
        // same key and differ in their games.
        const std::vector<std::string> key = {Join({"pose_string/", part.keySuffix})};
        const std::string rowText = Join({part.firstSentence, sentenceA});
        const std::string label(part.label);
        // The xor flips the lowest bit of the mask for a tail part and leaves the mask alone for
        // the others. With C1 as that bit, a tail part keeps only C2 here, and the C1 record at
        // the end of the loop fills the gap. This rests on the numeric value of the flag, not on
        // its name, so it has to be looked at again if the game flags are renumbered. The xor
        // yields an int, hence the cast back to a byte.
        const auto games = static_cast<std::uint8_t>((part.tail ? 1 : 0) ^ C1C2);
        RegisterFieldDocumentation(
            className, {bodyParts, label, games, AllTargets, key, {}, Join({rowText, sentenceB})});
        RegisterFieldDocumentation(className, {bodyParts, label, C3, AllTargets, key, {}, rowText});
        // The C1 text of a tail part puts the remark about breeds without a tail where the other
        // texts speak of exact positions.
        if (part.tail)
            RegisterFieldDocumentation(className, {bodyParts,
                                                   label,
                                                   C1,
                                                   AllTargets,
                                                   key,
                                                   {},
                                                   Join({part.firstSentence, sentenceC, sentenceB})});
    }
}
