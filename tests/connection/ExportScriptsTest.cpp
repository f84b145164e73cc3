/*
 * Covers the export of a genome to a game: choosing a free file name, placing the file, and
 * building the script that makes the game lay an egg or create a creature from it. The earlier
 * games use four-character names, the later engine longer "bk_" names. The script builders share
 * one ExportScriptInputs, which several tests change step by step, so later checks in a test
 * depend on the fields set before them. The final tests cover patching a game's own hatching
 * script so that it uses the variant stored in an exported egg.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "connection/ExportScripts.h"
#include "support/TempFolder.h"
#include "utils/Fnv1a.h"

using namespace CreatureConnection;

namespace
{

ExportScriptInputs Inputs(const std::string& moniker)
{
    ExportScriptInputs inputs;
    inputs.moniker = moniker;
    return inputs;
}

} // namespace

TEST(ExportScripts, short_names_follow_the_seed_and_skip_files_in_use)
{
    // The result equals a running hash with factor 31: (97 * 31 + 98) * 31 + 99 = 96354.
    EXPECT_EQ(LayEggNameSeed(ByteVector{'a', 'b', 'c'}), 96354u);
    // The last decimal digit of the seed leads the name and the rest becomes three letters in base
    // 26. For 96354 the digit is 4 and 9635 = 14 * 676 + 6 * 26 + 15, which gives O, G, P.
    EXPECT_EQ(FindFreeShortGenomeName(96354, ""), "4OGP");
    EXPECT_EQ(Fnv1a64("bk_Alpha.gen"), 1711848877257952669ULL);
    EXPECT_EQ(FindFreeShortGenomeName(Fnv1a64("bk_Alpha.gen"), ""), "9EJY");

    TempFolder folder;
    // Here the digit is 7 and the rest is 123456. Modulo 17576, the number of three-letter groups,
    // that leaves 424 = 0 * 676 + 16 * 26 + 8, or AQI. Once that file exists, the next name is one
    // letter on.
    EXPECT_EQ(FindFreeShortGenomeName(1234567, folder.Path().string()), "7AQI");
    WriteFileBytes(folder.Path() / "7AQI.gen", {1});
    EXPECT_EQ(FindFreeShortGenomeName(1234567, folder.Path().string()), "7AQJ");
    // The letters wrap within a digit before the digit moves on.
    WriteFileBytes(folder.Path() / "7ZZZ.gen", {1});
    // 17575 is the last letter group, ZZZ, so the search has to wrap to AAA and keep the 7.
    EXPECT_EQ(FindFreeShortGenomeName(7 + 10 * 17575, folder.Path().string()), "7AAA");
}

// The seed reads at most the first 64 bytes, so a longer genome gets the same name as its first 64
// bytes alone.
TEST(ExportScripts, the_first_seed_bytes_alone_name_a_lay_egg)
{
    ByteVector dna(64, 1);
    const std::uint64_t seed = LayEggNameSeed(dna);
    dna.push_back(200);
    EXPECT_EQ(LayEggNameSeed(dna), seed);
}

// Folder and extension are removed first, then each unsafe byte becomes one underscore. Space and
// # therefore give two, and so does the single letter é, which takes two bytes in UTF-8.
TEST(ExportScripts, file_stems_keep_only_safe_bytes)
{
    EXPECT_EQ(SanitizeFileStem("/home/a/My Norn #2.gen"), "My_Norn__2");
    EXPECT_EQ(SanitizeFileStem("norn.alpha"), "norn");
    EXPECT_EQ(SanitizeFileStem("my norn"), "my_norn");
    EXPECT_EQ(SanitizeFileStem("N\xC3\xA9.gen"), "N__");
}

// Names are tried in order: plain, with the time, then with the time and a counter that starts at
// 2. An empty stem is replaced by "random_" and a generated part, so the test checks just the
// beginning and end of that name.
TEST(ExportScripts, later_engine_names_add_the_time_when_the_first_is_in_use)
{
    const auto never = [](const std::string&) { return false; };
    EXPECT_EQ(MakeLaterEngineGenomeFileName("My_Norn__2", never, 1700000000), "bk_My_Norn__2.gen");
    const auto first = [](const std::string& name) { return name == "bk_My_Norn__2.gen"; };
    EXPECT_EQ(MakeLaterEngineGenomeFileName("My_Norn__2", first, 1700000000), "bk_My_Norn__2_1700000000.gen");
    const auto firstTwo = [](const std::string& name)
    { return name == "bk_a.gen" || name == "bk_a_1700000000.gen"; };
    EXPECT_EQ(MakeLaterEngineGenomeFileName("a", firstTwo, 1700000000), "bk_a_1700000000_2.gen");
    const std::string random = MakeLaterEngineGenomeFileName("", never, 0);
    EXPECT_TRUE(random.starts_with("bk_random_") && random.ends_with(".gen")) << random;
}

TEST(ExportScripts, placing_a_genome_replaces_a_file_and_leaves_no_temporary_behind)
{
    TempFolder folder;
    WriteFileBytes(folder.Path() / "bk_a.gen", {9, 9, 9, 9});
    const auto path = PlaceGenomeFile(folder.Path().string(), "bk_a.gen", {1, 2, 3});
    ASSERT_TRUE(path);
    EXPECT_EQ(ReadFileBytes(*path), (ByteVector{1, 2, 3}));
    // Checking the whole folder listing also proves that no ".tmp" file was left after the move.
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"bk_a.gen"});
    EXPECT_TRUE(IsGenomeFileNameInUse({"", folder.Path().string()}, "bk_a.gen"));
    EXPECT_FALSE(IsGenomeFileNameInUse({folder.Path().string()}, "bk_b.gen"));

    EXPECT_FALSE(PlaceGenomeFile("", "bk_a.gen", {1}));
    // A missing target folder is a failure; it is not created.
    EXPECT_FALSE(PlaceGenomeFile((folder.Path() / "missing").string(), "bk_a.gen", {1}));
    // A folder where the file should be: the temporary file is written, the move fails.
    std::filesystem::create_directory(folder.Path() / "taken.gen");
    // An entry inside keeps the folder from being empty, so it cannot be deleted or replaced like
    // a plain file.
    std::filesystem::create_directory(folder.Path() / "taken.gen" / "x");
    EXPECT_FALSE(PlaceGenomeFile(folder.Path().string(), "taken.gen", {1}));
    // A failed move must clean up its temporary file as well.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "taken.gen.tmp"));
}

TEST(ExportScripts, creatures_2_egg_scripts)
{
    ExportScriptInputs inputs = Inputs("4OGP");
    EXPECT_EQ(BuildC2EggScript(inputs),
              "inst,sys: wtop,new: simp eggs 8 0 90 0,sys: camt,setv clas 33882624,setv attr 195,anim [0123],"
              "new: gene tokn 4OGP 0 obv0,setv obv1 0,tick 2400,mvto 4964 735,slim,setv grav 1,endm");
    // Genus 1 adds 256 to the class number: 33882624 + 256 = 33882880. Setting layAsNornEgg brings
    // back the number of genus 0 while the genus itself stays 1.
    inputs.genus = 1;
    EXPECT_NE(BuildC2EggScript(inputs).find("setv clas 33882880,"), std::string::npos);
    inputs.layAsNornEgg = true;
    EXPECT_NE(BuildC2EggScript(inputs).find("setv clas 33882624,"), std::string::npos);
    inputs.virgin = false;
    inputs.parent = "ALIC";
    // Each egg picture takes eight frames, so graphic 3 starts at frame 24. With virgin false, the
    // parent's token takes the place of the 0 after the genome's own token.
    inputs.graphic = 3;
    EXPECT_NE(BuildC2EggScript(inputs).find("new: simp eggs 8 24 90 0,"), std::string::npos);
    EXPECT_NE(BuildC2EggScript(inputs).find("new: gene tokn 4OGP tokn ALIC obv0,"), std::string::npos);
}

TEST(ExportScripts, creatures_1_egg_scripts)
{
    ExportScriptInputs inputs = Inputs("4OGP");
    inputs.virgin = false;
    inputs.parent = "alice";
    // Graphic 7 is beyond the six pictures and falls back to frame 0. It does not wrap round,
    // which would give frame 8.
    inputs.graphic = 7;
    inputs.sex = 2;
    EXPECT_EQ(BuildC1EggScript(inputs),
              "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 0 90 0,setv clas 33882624,setv attr 67,"
              "anim [0123],new: gene tokn 4OGP tokn ALIC obv0,setv obv1 2,tick 2400,mvto 2600 870,endm");
    // Six egg pictures: graphic 5 is the last with frames of its own.
    for (const auto& [graphic, line] :
         {std::pair{5, "new: simp eggs 8 40 90 0,"}, {6, "new: simp eggs 8 0 90 0,"}})
    {
        inputs.graphic = graphic;
        EXPECT_NE(BuildC1EggScript(inputs).find(line), std::string::npos) << graphic;
    }
    // A parent name is cut to four characters and put in capitals, since the script writes it
    // without quotes. For the same reason IsShortMoniker refuses spaces and quotes and demands
    // exactly four characters.
    EXPECT_EQ(ShortParentMoniker("alice"), "ALIC");
    EXPECT_TRUE(IsShortMoniker("AL1C"));
    for (const char* bad : {"", "ALI", "AL C", "AL\"C", "ALICE"})
        EXPECT_FALSE(IsShortMoniker(bad)) << bad;
}

TEST(ExportScripts, later_engine_egg_scripts)
{
    ExportScriptInputs inputs = Inputs("bk_Alpha");
    inputs.graphic = 2;
    EXPECT_EQ(
        BuildLaterEngineEggScript(inputs),
        "inst\nnew: simp 3 4 1 \"eggs\" 8 16 2000\npose 0\nattr 195\nbhvr 32\nelas 10\nfric 100\naero 10\n"
        "accg 4\nperm 60\ngene load targ 1 \"bk_Alpha\"\nsetv ov01 0\ntick 900\n"
        "doif gnam = \"Docking Station\"\n  mvto 893 9167\nelse\n  mvto 580 900\nendi\nanim [0 1 2 "
        "3]\nslow\n");
    struct Case
    {
        int graphic;
        int genus;
        const char* line;
    };
    // Genus 0, 1 and 2 normally give 1, 2 and 3 as the third number, but graphics 17 and 18 set it
    // themselves: graphic 18 gives 3 for genus 0 and graphic 17 gives 2 for genus 2. Those two
    // also use another sprite file, seven frames each, starting at 1 and 8. The last number is
    // 2000 when the third is 1 and 10 in these rows.
    for (const Case& c :
         {Case{18, 0, "new: simp 3 4 3 \"greneggmask\" 7 8 10\n"},
          Case{17, 2, "new: simp 3 4 2 \"greneggmask\" 7 1 10\n"},
          Case{1, 1, "new: simp 3 4 2 \"eggs\" 8 8 10\n"}, Case{0, 2, "new: simp 3 4 3 \"eggs\" 8 0 10\n"}})
    {
        inputs.graphic = c.graphic;
        inputs.genus = c.genus;
        EXPECT_NE(BuildLaterEngineEggScript(inputs).find(c.line), std::string::npos) << c.line;
    }
    inputs.variant = 1;
    EXPECT_NE(BuildLaterEngineEggScript(inputs).find("setv name \"bk_variant\" 1\n"), std::string::npos);
    inputs.variant = 3;
    inputs.virgin = false;
    // The quotes in this name must come out escaped, or they would end the string early and the
    // rest would run as script commands.
    inputs.parent = "dad\" kill norn \"";
    const std::string crossed = BuildLaterEngineEggScript(inputs);
    EXPECT_NE(crossed.find("setv name \"bk_variant\" 3\n"), std::string::npos);
    // With two parents the genomes load into slots 2 and 3 and are crossed into slot 1, the slot
    // that a virgin egg loads directly.
    EXPECT_NE(crossed.find("gene load targ 2 \"bk_Alpha\"\ngene load targ 3 \"dad\\\" kill norn \\\"\"\n"
                           "gene cros targ 1 targ 2 targ 3 0 0 0 0\n"),
              std::string::npos)
        << crossed;
}

TEST(ExportScripts, later_engine_creature_scripts)
{
    ExportScriptInputs inputs = Inputs("bk_Alpha");
    // Sex and variant become the last two numbers of the "new: crea" line, in that order.
    inputs.sex = 1;
    inputs.variant = 2;
    const std::string script = BuildLaterEngineCreatureScript(inputs, "");
    EXPECT_TRUE(script.starts_with("inst\ngene load pntr 1 \"bk_Alpha\"\nnew: crea 4 pntr 1 1 2\n"))
        << script;
    EXPECT_TRUE(script.ends_with("born\nnorn targ\nslow\n"));
    EXPECT_EQ(script.find("hist name"), std::string::npos);
    // The naming line goes in after "norn targ", once the creature exists, and is left out when
    // there is no name.
    EXPECT_TRUE(BuildLaterEngineCreatureScript(inputs, "Bob")
                    .ends_with("norn targ\nhist name gtos 0 \"Bob\"\nslow\n"));
}

TEST(ExportScripts, creatures_1_and_2_creature_scripts)
{
    ExportScriptInputs inputs = Inputs("9EJY");
    // The second argument is the game's number. The script for 2 sets gravity and the one for 1
    // does not, and each has its own coordinates.
    EXPECT_EQ(BuildC1C2CreatureScript(inputs, 2), "inst new: crea tokn 9EJY 0 drea 100 mcrt 4900 800 dde: "
                                                  "live evnt targ slim setv grav 1 setv norn targ "
                                                  "endm");
    // A crossed genome is first built into var0 and the creature is then made from var0, whereas a
    // virgin one is named directly by its token.
    inputs.virgin = false;
    inputs.parent = "alice";
    EXPECT_EQ(
        BuildC1C2CreatureScript(inputs, 1),
        "inst new: gene tokn 9EJY tokn ALIC var0 new: crea var0 0 drea 100 mcrt 2591 927 dde: live evnt targ "
        "slim setv norn targ endm");
}

TEST(ExportScripts, egg_hatching_scripts_take_the_variant_from_the_egg)
{
    const std::string source = "scrp 3 4 1 9\r\ninst\r\nnewc 4 targ 1 ov01 0\r\nendm\r\n";
    EXPECT_TRUE(EggHatchingScriptNeedsPatch(source));
    // The patch drops the "scrp" header and the closing "endm", and replaces the fixed variant 0
    // with the "bk_variant" value that BuildLaterEngineEggScript stores on the egg.
    EXPECT_EQ(PatchEggHatchingScript(source), "inst\r\nnewc 4\ntarg 1 ov01 name \"bk_variant\"");

    // A script that already reads "bk_variant" is left alone, so patching twice changes nothing.
    const std::string patched = "inst newc 4 targ 1 ov01 name \"bk_variant\" endm";
    EXPECT_FALSE(EggHatchingScriptNeedsPatch(patched));
    EXPECT_FALSE(PatchEggHatchingScript(patched));
    // The match is on exact text: a second space after "newc" is enough for the script to be left
    // as it is.
    EXPECT_FALSE(EggHatchingScriptNeedsPatch("newc  4 targ 1 ov01 0"));
    EXPECT_FALSE(PatchEggHatchingScript("inst\nnewc  4 targ 1 ov01 0\nendm"));
    EXPECT_FALSE(EggHatchingScriptNeedsPatch("newv 4 targ 1 ov01 0"));

    // The line breaks go before keywords of the script, never into its texts.
    EXPECT_EQ(
        PatchEggHatchingScript("doif 1 = 1 newc 4 ownr 1 ov01 0 sets va00 \"a stop here\" endi wait 1 endm"),
        "doif 1 = 1\nnewc 4 ownr 1 ov01 name \"bk_variant\" sets va00 \"a stop here\"\nendi\nwait 1");
}

TEST(ExportScripts, world_script_bodies_lose_their_header_and_endm)
{
    // Both closing "endm" lines go, not just the last. A header with no line after it is kept,
    // since removing it would leave no body.
    EXPECT_EQ(NormaliseWorldScriptBody("  scrp 3 4 0 9\ninst\nendm\nendm\n"), "inst");
    EXPECT_EQ(NormaliseWorldScriptBody("scrp 3 4 0 9"), "scrp 3 4 0 9");
    EXPECT_EQ(NormaliseWorldScriptBody("inst\nstop"), "inst\nstop");
}
