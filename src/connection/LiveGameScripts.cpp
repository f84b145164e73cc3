/*
 * Builds CAOS scripts by appending fixed blocks of commands to one string, with the few variable
 * parts written in as numbers or quoted text. The blocks talk to each other through the script's
 * own state: the current targ and the va variables, so their order matters and a block may rely on
 * what an earlier one stored. The scripts also share state in the game through the baskets (2 32
 * 3). Hatching writes the creature into a basket's ov03 and its name into ov04, and removal finds
 * the basket by ov03 and frees it again.
 */
#include "connection/LiveGameScripts.h"

#include <initializer_list>

namespace CreatureConnection
{

namespace
{

// The line feed after every command also separates it from the next block, so blocks can be joined
// without further care.
void AppendLines(std::string& script, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
    {
        script += line;
        script += '\n';
    }
}

void AppendLine(std::string& script, const std::string& line)
{
    script += line;
    script += '\n';
}

// Finds a free basket slot of the nestery and keeps a placeholder there.
void AppendEggSlotBlock(std::string& script)
{
    // A basket is free when its ov02 refers to itself. va14 stops the search at the first one,
    // since the enum still visits the rest. The new placeholder becomes targ, so the basket is
    // kept in va12 and targeted again before ov02 is pointed at the placeholder; from then on the
    // basket no longer counts as free.
    AppendLines(script, {"setv va14 0", "enum 2 32 3", "doif ov02 eq targ and va14 eq 0", "setv va10 posl",
                         "setv va11 post", "addv va10 23", "addv va11 20", "seta va12 targ",
                         "new: simp 2 10 1000 \"aegg\" 1 4 9900", "attr 32", "mvto va10 va11",
                         "seta va13 targ", "targ va12", "seta ov02 va13", "setv va14 1", "endi", "next"});
}

// The image is passed as text because it may be a number or an expression such as "rand 0 3",
// which the game works out. The new egg becomes targ, and the blocks that follow act on it.
void AppendEggLine(std::string& script, const std::string& image)
{
    AppendLine(script, "new: simp 2 14 6 \"aegg\" 4 " + image + " 9000");
}

// Acts on targ, so it has to come right after the egg has been made.
void AppendEggPlacementBlock(std::string& script)
{
    AppendLines(script,
                {"mvto rand 1790 1840 1160", "attr 198", "clik 4 5 -1", "elas 0", "accg 9", "tick 10"});
}

// Overwrites va00 and leaves targ on the 2 14 5 agent, or on null when there is none. Commands
// meant for the egg must therefore come before this block.
void AppendEggPassengerBlock(std::string& script)
{
    AppendLines(script, {"seta va00 targ", "rtar 2 14 5", "doif targ ne null", "spas targ va00", "endi"});
}

// Needs the creature as targ, because spcs chooses between the boys' and the girls' list. The
// entries are counted from 0, so one is taken off the count: with 20 names the roll is from 0 to
// 19. The chosen name ends up in va61.
void AppendCatalogueNameBlock(std::string& script)
{
    AppendLines(script, {"doif spcs eq 1", "doif reaq \"boys\" eq 1", "sets va91 \"boys\"", "else",
                         "sets va91 \"default_boys\"", "endi", "else", "doif reaq \"girls\" eq 1",
                         "sets va91 \"girls\"", "else", "sets va91 \"default_girls\"", "endi", "endi",
                         "setv va90 rean va91", "subv va90 1", "sets va61 read va91 rand 0 va90"});
}

// Puts the name in a speech bubble above the new creature, one letter object per character.
void AppendNameBubbleBlock(std::string& script)
{
    // Expects the creature in va50 and its name in va61, and takes the first free basket whose
    // ov00 is 1. Letters are 12 apart and start half the text's width left of the basket's centre:
    // 5 characters give 5 * 12 / 2 = 30. A space makes no object, and a 4 by 4 letter is killed,
    // but both still advance by 12. The block ends inside the else of "doif va60 eq 1", with "doif
    // gnus eq 1" open around it, so the caller must add the else commands and two endi.
    AppendLines(script, {"targ va50",
                         "doif gnus eq 1",
                         "setv va60 0",
                         "enum 2 32 3",
                         "doif ov00 eq 1 and ov02 eq targ and va60 eq 0",
                         "seta va66 targ",
                         "setv va60 1",
                         "endi",
                         "next",
                         "doif va60 eq 1",
                         "enum 2 32 3",
                         "doif pose ne 0",
                         "anim [2 1 0]",
                         "endi",
                         "next",
                         "targ va66",
                         "anim [0 1 2]",
                         "sets ov04 va61",
                         "seta ov03 va50",
                         "seta ov02 null",
                         "setv ov00 0",
                         "setv va62 posl",
                         "setv va63 post",
                         "addv va62 8",
                         "addv va63 6",
                         "setv va64 posx",
                         "setv va65 posb",
                         "targ va50",
                         "setv va51 spcs",
                         "setv va52 face",
                         "new: simp 2 10 1000 face 1000 0 9902",
                         "attr 48",
                         "tick 5",
                         "mvto va62 va63",
                         "seta ov02 va50",
                         "pose va52",
                         "mesg wrt+ targ 12345 10 1 0",
                         "setv va67 strl va61",
                         "setv va68 va67",
                         "mulv va68 12",
                         "divv va68 2",
                         "subv va64 va68",
                         "setv va69 0",
                         "doif va67 gt 0",
                         "reps va67",
                         "addv va69 1",
                         "setv va70 char va61 va69",
                         "doif va70 ne 32",
                         "doif va51 eq 2",
                         "new: simp 2 30 6 \"littlealphabet\" 1 va70 9002",
                         "else",
                         "new: simp 2 30 6 \"littlealphabetblue\" 1 va70 9002",
                         "endi",
                         "doif wdth eq 4 and hght eq 4",
                         "kill targ",
                         "else",
                         "attr 48",
                         "seta ov00 va50",
                         "mvto va64 va65",
                         "endi",
                         "endi",
                         "addv va64 12",
                         "repe",
                         "endi",
                         "else"});
}

// Shows the 2 26 3 agents whose ov00 equals the option and makes them clickable.
void AppendShowCotBlock(std::string& script, int option)
{
    AppendLine(script, "enum 2 26 3");
    AppendLine(script, "doif ov00 eq " + std::to_string(option));
    AppendLines(script, {"show 1", "attr 6", "clik 4 5 -1", "endi", "next"});
}

void AppendHeadstoneBlock(std::string& script)
{
    // Needs va50 to va52 and va58 set, and the creature still alive as an agent, since its name
    // comes from the history when no basket was found. The loop draws random 2 6 6 agents until
    // one shows pose 7; on the 40th draw the pose is forced to 7, so the loop ends even if none
    // had it. The totl test ensures there is something to draw. The stone's place is that agent's
    // posx and post, shifted by its posl: at 7431, 50 less across and 110 less down.
    AppendLines(script, {"doif va52 eq 1",
                         "targ va51",
                         "sets va54 ov04",
                         "else",
                         "targ va50",
                         "sets va54 hist name gtos 0",
                         "endi",
                         "doif va58 eq 1 and totl 2 6 6 gt 0",
                         "setv va20 0",
                         "loop",
                         "rtar 2 6 6",
                         "addv va20 1",
                         "doif va20 eq 40",
                         "pose 7",
                         "endi",
                         "untl pose eq 7",
                         "pose 0",
                         "tick 300",
                         "setv va00 posx",
                         "setv va01 post",
                         "doif posl eq 7191",
                         "subv va01 80",
                         "elif posl eq 7431",
                         "subv va00 50",
                         "subv va01 110",
                         "elif posl eq 7600",
                         "subv va00 50",
                         "subv va01 110",
                         "elif posl eq 7770",
                         "subv va00 120",
                         "subv va01 90",
                         "endi",
                         "new: simp 2 6 7 \"graveblocksofrock\" 4 rand 0 3 1",
                         "mvto va00 va01",
                         "doif va54 ne \"\"",
                         "mesg wrt+ targ 256 va54 0 0",
                         "endi",
                         "endi"});
}

void AppendFreeBasketBlock(std::string& script)
{
    // Does nothing when va52 is 0. Otherwise it clears the basket and keeps the number of
    // placeholders level with the number of eggs (2 14 6). With 2 eggs and 1 placeholder held by
    // the baskets, this basket receives a new placeholder; with 2 and 2, its ov02 is set to
    // itself, which is the mark of a free basket that the egg and hatch blocks look for.
    AppendLines(script, {"doif va52 eq 1",
                         "targ va51",
                         "etch 2 10 1000",
                         "kill targ",
                         "next",
                         "targ va51",
                         "anim [2 1 0]",
                         "setv ov00 1",
                         "seta ov01 null",
                         "seta ov03 null",
                         "setv va00 posl",
                         "setv va01 post",
                         "addv va00 22",
                         "addv va01 20",
                         "setv va02 0",
                         "enum 2 32 3",
                         "doif ov02 ne null",
                         "targ ov02",
                         "doif gnus eq 10 and spcs eq 1000",
                         "addv va02 1",
                         "endi",
                         "endi",
                         "next",
                         "doif va02 lt totl 2 14 6",
                         "new: simp 2 10 1000 \"aegg\" 1 4 9900",
                         "attr 32",
                         "mvto va00 va01",
                         "seta va00 targ",
                         "else",
                         "seta va00 va51",
                         "endi",
                         "targ va51",
                         "seta ov02 va00",
                         "endi",
                         "endi"});
}

// va00 counts the creatures of the genus plus all eggs, va55 and va56 its species 1 and 2. An egg
// is laid when the total is at most 1, or below 4 with one of the two species absent: three
// creatures of species 1 and no eggs give an egg, four give none. The passenger block overwrites
// va00, which is harmless only because the tests are over by then.
void AppendRestockBlock(std::string& script, std::int32_t genus)
{
    const std::string g = std::to_string(genus);
    AppendLine(script, "doif va58 eq 1");
    AppendLine(script, "setv va00 totl 4 " + g + " 0");
    AppendLines(script, {"addv va00 totl 2 14 6", "setv va55 0", "setv va56 0"});
    AppendLine(script, "enum 4 " + g + " 1");
    AppendLines(script, {"addv va55 1", "next"});
    AppendLine(script, "enum 4 " + g + " 2");
    AppendLines(script, {"addv va56 1", "next", "setv va57 0", "doif va55 eq 0 or va56 eq 0",
                         "doif va00 lt 4", "setv va57 1", "endi", "endi", "doif va00 le 1 or va57 eq 1"});
    AppendEggSlotBlock(script);
    AppendEggLine(script, "rand 0 3");
    AppendEggPlacementBlock(script);
    AppendEggPassengerBlock(script);
    AppendLines(script, {"endi", "endi"});
}

} // namespace

std::string QuoteCaosString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        // The backslash needs its own escape, or one at the end of the text would swallow the
        // closing quote. The text a"b comes out as "a\"b".
        switch (c)
        {
        case '\t':
            quoted += "\\t";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\'':
            quoted += "\\'";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        default:
            // Without the cast, bytes above 0x7F would be negative where char is signed, and
            // accented letters would be dropped as control bytes.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                quoted += c;
            break;
        }
    }
    quoted += '"';
    return quoted;
}

// Either way the genome to use ends up in slot 1 of the agent. With two parents, slots 2 and 3
// hold them just for the crossing and are emptied afterwards.
void AppendGeneLoadCommands(std::string& script, const std::string& agent, const ParentGenomeNames& names)
{
    if (names.father.empty())
    {
        AppendLine(script, "gene load " + agent + " 1 " + QuoteCaosString(names.mother));
        return;
    }
    AppendLine(script, "gene load " + agent + " 2 " + QuoteCaosString(names.mother));
    AppendLine(script, "gene load " + agent + " 3 " + QuoteCaosString(names.father));
    AppendLine(script, "gene cros " + agent + " 1 " + agent + " 2 " + agent + " 3 0 0 0 0");
    AppendLine(script, "gene kill " + agent + " 2");
    AppendLine(script, "gene kill " + agent + " 3");
}

std::string BuildEggPlacementScript(const ParentGenomeNames& names, std::uint32_t eggImage,
                                    bool storeSexAndVariant, std::int32_t sex, std::int32_t variant)
{
    std::string script = "inst\n";
    AppendEggSlotBlock(script);
    // An image of 3 is written as "3", while 4 or more becomes a roll made by the game when the
    // script runs.
    AppendEggLine(script, eggImage <= 3 ? std::to_string(eggImage) : "rand 0 3");
    AppendEggPlacementBlock(script);
    AppendGeneLoadCommands(script, "targ", names);
    // These values have to be set while the egg is still targ, which the passenger block below
    // changes.
    if (storeSexAndVariant)
    {
        AppendLine(script, "setv ov90 " + std::to_string(sex));
        AppendLine(script, "setv ov91 " + std::to_string(variant));
    }
    AppendEggPassengerBlock(script);
    return script;
}

std::string BuildHatchCreatureScript(const ParentGenomeNames& names, std::int32_t sex, std::int32_t variant,
                                     const std::string& creatureName)
{
    std::string script = "inst\n";
    // The position is read before the creature is made, because new: crea moves targ away from the
    // 2 3 11 agent.
    AppendLines(script, {"rtar 2 3 11", "setv va00 posx", "setv va01 posy"});
    AppendGeneLoadCommands(script, "pntr", names);
    AppendLine(script, "new: crea 4 pntr 1 " + std::to_string(sex) + " " + std::to_string(variant));
    // va50 keeps hold of the newborn while targ moves to the creature selected so far. The closing
    // "norn targ" selects the newborn, and BuildRemoveCreatureScript acts on whichever creature is
    // selected.
    AppendLines(script,
                {"seta va50 targ", "doif spcs eq 1", "emit 12 0.5", "else",           "emit 13 0.5",
                 "endi",           "aslp 0",         "perm 90",     "mvft va00 va01", "attr 198",
                 "bhvr 11",        "accg 7",         "elas 0",      "born",           "doif norn ne null",
                 "targ norn",      "nohh",           "endi",        "targ va50",      "norn targ"});
    if (creatureName.empty())
        AppendCatalogueNameBlock(script);
    else
        AppendLine(script, "sets va61 " + QuoteCaosString(creatureName));
    AppendLine(script, "hist name gtos 0 va61");
    // The outs line falls into the else branch left open by the bubble block, so "no bubble" is
    // replied when a creature of genus 1 found no free basket. The two endi close that branch and
    // the genus test.
    AppendNameBubbleBlock(script);
    AppendLine(script, "outs " + QuoteCaosString("no bubble"));
    AppendLines(script, {"endi", "endi"});
    return script;
}

std::string BuildRemoveCreatureScript(bool headstone, std::optional<std::int32_t> restockGenus)
{
    std::string script;
    // The creature and its genus are stored first, since targ moves many times below and the
    // creature is gone by the end.
    AppendLines(script, {"inst", "seta va50 norn", "doif va50 ne null", "targ va50", "setv va53 gnus"});
    AppendLines(script, {"doif dead eq 0", "dead", "endi"});
    AppendLines(script, {"enum 2 32 44", "doif ov00 eq va50", "kill targ", "endi", "next", "enum 2 32 4",
                         "kill targ", "next"});
    // ov75 chooses the cot to show again: 1, 2, 3 and 4 stand for the options 0, 1, 2 and 1. Other
    // values show none.
    AppendLines(script, {"targ va50", "doif ov75 eq 1"});
    AppendShowCotBlock(script, 0);
    AppendLine(script, "elif ov75 eq 2");
    AppendShowCotBlock(script, 1);
    AppendLine(script, "elif ov75 eq 3");
    AppendShowCotBlock(script, 2);
    AppendLine(script, "elif ov75 eq 4");
    AppendShowCotBlock(script, 1);
    AppendLine(script, "endi");
    for (const char* held : {"ov76", "ov77"})
    {
        const std::string v = held;
        AppendLine(script, "targ va50");
        // The type is tested in a doif of its own, so a variable holding a number is not compared
        // with null.
        AppendLine(script, "doif type " + v + " eq 3");
        AppendLine(script, "doif " + v + " ne null");
        AppendLine(script, "targ " + v);
        AppendLines(script, {"mesg wrt+ targ 256 0 0 0", "endi", "endi"});
    }
    // Finds the basket that the hatch script tied to this creature through ov03. va51 and va52
    // carry the result to the headstone and basket blocks.
    AppendLines(script, {"setv va52 0", "enum 2 32 3", "doif ov03 eq va50 and va52 eq 0", "seta va51 targ",
                         "setv va52 1", "endi", "next"});
    // va58 is 0 for the genera 2 and 3 and 1 for others; it switches both the headstone and the
    // restocking.
    AppendLines(script, {"setv va58 0", "doif va53 ne 2 and va53 ne 3", "setv va58 1", "endi"});
    if (headstone)
        AppendHeadstoneBlock(script);
    AppendFreeBasketBlock(script);
    // The letters of the name bubble keep their creature in ov00. Killing the creature first turns
    // that into a null agent, whose type is -1, and this is how its letters are recognised.
    AppendLines(script, {"targ va50", "kill targ", "enum 2 30 6", "doif type ov00 eq -1", "kill targ", "endi",
                         "next"});
    // Restocking comes after the kill command and relies on va58 from above, which the blocks
    // between leave alone.
    if (restockGenus)
        AppendRestockBlock(script, *restockGenus);
    return script;
}

} // namespace CreatureConnection
