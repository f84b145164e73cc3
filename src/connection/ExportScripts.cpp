/*
 * Names and places a genome file, builds the scripts that make an egg or a creature from it, and
 * patches egg-hatching scripts to read the variant from the egg. The placed file's name without
 * ".gen" becomes the moniker that the Build functions insert as it is, so it has to be free of
 * quotes and blanks before it gets there. The Build and patch functions work on text alone; disk
 * access lies in the folder lookup, the name checks and PlaceGenomeFile. The state kept between
 * calls is the folder lookup that tests may replace.
 */
#include "connection/ExportScripts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "connection/C1C2InstallationFolders.h"
#include "connection/DirectoryKeys.h"
#include "connection/LiveGameScripts.h"
#include "io/AtomicFile.h"

namespace CreatureConnection
{

const char* const ShortGenomeNamesExhaustedMessage =
    "Every generated genome filename is already in use in the Genetics folder. Move an unused .gen file "
    "with a name made of one digit and three capital letters out of the folder and try again.";
const char* const InvalidParentMonikerMessage = "The parent moniker must be exactly 4 letters or digits.";

namespace
{

// 17576 triples, which with ten leading digits make up the whole range of short names.
constexpr std::uint64_t LetterTriples = 26 * 26 * 26;
constexpr const char* WhiteSpace = " \t\r\n\v\f";

// Holds the replacement lookup in a function-local static and hands out a reference, so the setter
// can assign through it. An empty function means the real lookup.
std::function<GenomePlacementFolders(int)>& PlacementFoldersOverride()
{
    static std::function<GenomePlacementFolders(int)> lookup;
    return lookup;
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined reads as no
    // file.
    return std::filesystem::is_regular_file(path, error);
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string::npos)
        return {};
    // A character that is not white space was found above, so the search from the end cannot fail.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Moves each " keyword " onto a line of its own where it stands outside a string literal.
std::string BreakBeforeKeywords(const std::string& text)
{
    static const char* const keywords[] = {"doif", "endi", "else", "loop", "untl",
                                           "next", "targ", "newc", "wait", "stop"};
    std::string result = text;
    // Each keyword gets its own pass over the result of the pass before: "a doif b endi c" becomes
    // "a", "doif b" and "endi c" on three lines.
    for (const char* keyword : keywords)
    {
        const std::string pattern = std::string(" ") + keyword + " ";
        std::string next;
        bool inString = false;
        for (std::size_t i = 0; i < result.size(); ++i)
        {
            const char c = result[i];
            if (inString)
            {
                next += c;
                // The character after a backslash is copied along with it, so an escaped quote
                // does not end the literal.
                if (c == '\\' && i + 1 < result.size())
                    next += result[++i];
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (result.compare(i, pattern.size(), pattern) == 0)
            {
                // The line break takes the place of the blank before the keyword. The keyword and
                // the blank after it are copied by the following rounds, and that blank can still
                // open a match for the next keyword.
                next += '\n';
                continue;
            }
            next += c;
        }
        result = std::move(next);
    }
    return result;
}

// Each ordinary graphic takes 8 images of "eggs", so graphic 3 with genus 0 gives new: simp 3 4 1
// "eggs" 8 24 2000. Graphics 17 and 18 use the other sprite with 7 images each, from 1 and from 8,
// and decide the species before the genus is looked at: graphic 17 gives species 2 whatever the
// genus.
std::string EggPictureLine(const ExportScriptInputs& inputs)
{
    std::string sprite = "eggs";
    int count = 8;
    int first = inputs.graphic * 8;
    int species = 1;
    int layer = 2000;
    if (inputs.graphic == 17 || inputs.graphic == 18)
    {
        sprite = "greneggmask";
        count = 7;
        first = inputs.graphic == 17 ? 1 : 8;
        species = inputs.graphic == 17 ? 2 : 3;
        layer = 10;
    }
    else if (inputs.genus == 1 || inputs.genus == 2)
    {
        species = inputs.genus + 1;
        layer = 10;
    }
    return "new: simp 3 4 " + std::to_string(species) + " \"" + sprite + "\" " + std::to_string(count) + " " +
           std::to_string(first) + " " + std::to_string(layer) + "\n";
}

} // namespace

// The bytes 1 and 2 give 1 * 31 + 2 = 33. Genomes with the same first 64 bytes share a seed, and
// FindFreeShortGenomeName then steps past the names already present.
std::uint64_t LayEggNameSeed(const ByteVector& dna)
{
    std::uint64_t seed = 0;
    for (std::size_t i = 0; i < dna.size() && i < 64; ++i)
        seed = seed * 31 + dna[i];
    return seed;
}

// The last decimal digit of the seed picks the leading digit and the rest picks the starting
// triple, read as a number in base 26. Seed 33 starts at digit 3 and triple 3, so it tries "3AAD",
// then "3AAE" and so on, wrapping from "3ZZZ" to "3AAA"; after "3AAC" it moves on to "4AAD".
std::optional<std::string> FindFreeShortGenomeName(std::uint64_t seed, const std::string& folder)
{
    const std::uint64_t digit = seed % 10;
    const std::uint64_t start = (seed / 10) % LetterTriples;
    for (std::uint64_t k = 0; k < 10; ++k)
    {
        for (std::uint64_t i = 0; i < LetterTriples; ++i)
        {
            const std::uint64_t t = (start + i) % LetterTriples;
            const std::string candidate{
                static_cast<char>('0' + (digit + k) % 10), static_cast<char>('A' + t / 676),
                static_cast<char>('A' + (t / 26) % 26), static_cast<char>('A' + t % 26)};
            if (folder.empty() || !FileExists(std::filesystem::path(folder) / (candidate + ".gen")))
                return candidate;
        }
    }
    return std::nullopt;
}

std::string SanitizeFileStem(const std::string& text)
{
    std::string stem = std::filesystem::path(text).stem().string();
    // A path that ends in '/' has no stem, so "a/b/" is used whole and becomes "a_b_".
    if (stem.empty())
        stem = text;
    for (char& c : stem)
    {
        const auto byte = static_cast<unsigned char>(c);
        // The test for 128 keeps the answer independent of the locale. A UTF-8 letter of two bytes
        // becomes two underscores, and "my norn.v2.gen" becomes "my_norn.v2".
        if (byte >= 128 || !(std::isalnum(byte) || c == '-' || c == '.' || c == '_'))
            c = '_';
    }
    return stem;
}

std::string MakeLaterEngineGenomeFileName(const std::string& stem,
                                          const std::function<bool(const std::string&)>& isInUse,
                                          std::int64_t seconds)
{
    // Each call draws a new number for an empty stem, so the timed name below carries a different
    // one from the plain name that was in use.
    const auto base = [&stem]
    { return stem.empty() ? "random_" + std::to_string(std::rand() % 100000) : stem; };
    const std::string name = "bk_" + base() + ".gen";
    if (!isInUse(name))
        return name;
    // A placed genome replaces whatever file has its name, so the timed name is checked too.
    const std::string timed = "bk_" + base() + "_" + std::to_string(seconds);
    std::string candidate = timed + ".gen";
    // With stem "x" and 5 seconds the names tried are "bk_x.gen", "bk_x_5.gen", "bk_x_5_2.gen" and
    // "bk_x_5_3.gen". The loop ends only when isInUse answers false.
    for (int count = 2; isInUse(candidate); ++count)
        candidate = timed + "_" + std::to_string(count) + ".gen";
    return candidate;
}

GenomePlacementFolders FindGenomePlacementFolders(int connectedGame)
{
    if (const auto& lookup = PlacementFoldersOverride())
        return lookup(connectedGame);
    GenomePlacementFolders folders;
    if (connectedGame == 1 || connectedGame == 2)
    {
        folders.writeFolder = GetC1C2RegistryDirectory(connectedGame, "Genetics Directory");
        folders.searchFolders = {folders.writeFolder};
        return folders;
    }
    folders.writeFolder = GetGameDirectory("Genetics Directory", "");
    folders.searchFolders = GetGameDirectories("Genetics Directory", "");
    // The folder written to must be searched as well, or a new name could hit a file there.
    // Listing it twice does no harm.
    folders.searchFolders.push_back(folders.writeFolder);
    return folders;
}

void SetGenomePlacementFoldersForTesting(std::function<GenomePlacementFolders(int)> lookup)
{
    PlacementFoldersOverride() = std::move(lookup);
}

bool IsGenomeFileNameInUse(const std::vector<std::string>& folders, const std::string& fileName)
{
    // An empty folder is skipped; joined with the name it would mean the current directory.
    for (const std::string& folder : folders)
        if (!folder.empty() && FileExists(std::filesystem::path(folder) / fileName))
            return true;
    return false;
}

std::optional<std::string> PlaceGenomeFile(const std::string& folder, const std::string& fileName,
                                           const ByteVector& dna)
{
    if (folder.empty())
        return std::nullopt;
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // The bytes go to a neighbouring name first, so a failed write leaves an existing genome at
    // the final path as it was.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return std::nullopt;
        file.write(reinterpret_cast<const char*>(dna.data()), static_cast<std::streamsize>(dna.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // therefore tested after the close.
        file.close();
        if (!file)
        {
            std::remove(temporary.c_str());
            return std::nullopt;
        }
    }
    if (!ReplaceFileWithTemporary(temporary, path))
    {
        std::remove(temporary.c_str());
        return std::nullopt;
    }
    return path;
}

bool IsShortMoniker(std::string_view text)
{
    if (text.size() != 4)
        return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128)
            return false;
    return true;
}

// Neither pads nor checks: "abcde" gives "ABCD" and "ab" gives "AB", which IsShortMoniker would
// refuse.
std::string ShortParentMoniker(const std::string& parent)
{
    std::string moniker = parent.substr(0, 4);
    for (char& c : moniker)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return moniker;
}

std::string BuildC1EggScript(const ExportScriptInputs& inputs)
{
    // Graphics up to 5 start at images 0 to 40 in steps of 8; higher ones fall back to image 0.
    const int first = inputs.graphic < 6 ? inputs.graphic * 8 : 0;
    std::string script = "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 " + std::to_string(first) +
                         " 90 0,setv clas 33882624,setv attr 67,anim [0123],";
    script += inputs.virgin ? "new: gene tokn " + inputs.moniker + " 0 obv0,"
                            : "new: gene tokn " + inputs.moniker + " tokn " +
                                  ShortParentMoniker(inputs.parent) + " obv0,";
    script += "setv obv1 " + std::to_string(inputs.sex) + ",tick 2400,mvto 2600 870,endm";
    return script;
}

std::string BuildC2EggScript(const ExportScriptInputs& inputs)
{
    const bool nornClass = inputs.genus == 0 || inputs.layAsNornEgg;
    std::string script = "inst,sys: wtop,new: simp eggs 8 " + std::to_string(inputs.graphic * 8) +
                         " 90 0,sys: camt,setv clas " + (nornClass ? "33882624" : "33882880") +
                         ",setv attr 195,anim [0123],";
    // The parent goes in as typed, without the shortening and upper-casing of the Creatures 1
    // script, so the caller has to pass a moniker that is already valid.
    script += inputs.virgin ? "new: gene tokn " + inputs.moniker + " 0 obv0,"
                            : "new: gene tokn " + inputs.moniker + " tokn " + inputs.parent + " obv0,";
    script += "setv obv1 " + std::to_string(inputs.sex) + ",tick 2400,mvto 4964 735,slim,setv grav 1,endm";
    return script;
}

std::string BuildLaterEngineEggScript(const ExportScriptInputs& inputs)
{
    std::string script = "inst\n" + EggPictureLine(inputs) +
                         "pose 0\nattr 195\nbhvr 32\nelas 10\nfric 100\naero 10\naccg 4\nperm 60\n";
    // Either way the genome ends up in slot 1 of the egg: a virgin birth loads it there directly,
    // otherwise both parents are loaded into slots 2 and 3 first and crossed into 1.
    if (inputs.virgin)
        script += "gene load targ 1 \"" + inputs.moniker + "\"\n";
    else
        script += "gene load targ 2 \"" + inputs.moniker + "\"\ngene load targ 3 " +
                  QuoteCaosString(inputs.parent) + "\ngene cros targ 1 targ 2 targ 3 0 0 0 0\n";
    script += "setv ov01 " + std::to_string(inputs.sex) + "\n";
    // Scripts changed by PatchEggHatchingScript read this name as the variant of the baby.
    if (inputs.variant != 0)
        script += "setv name \"bk_variant\" " + std::to_string(inputs.variant) + "\n";
    script += "tick 900\ndoif gnam = \"Docking Station\"\n  mvto 893 9167\nelse\n  mvto 580 900\nendi\n"
              "anim [0 1 2 3]\nslow\n";
    return script;
}

std::string BuildLaterEngineCreatureScript(const ExportScriptInputs& inputs, const std::string& name)
{
    std::string script = "inst\n";
    if (inputs.virgin)
        script += "gene load pntr 1 \"" + inputs.moniker + "\"\n";
    else
        script += "gene load pntr 2 \"" + inputs.moniker + "\"\ngene load pntr 3 " +
                  QuoteCaosString(inputs.parent) + "\ngene cros pntr 1 pntr 2 pntr 3 0 0 0 0\n";
    // Slot 1 must be filled before this command, which makes the creature from it. The variant is
    // passed here directly, so no "bk_variant" is needed.
    script +=
        "new: crea 4 pntr 1 " + std::to_string(inputs.sex) + " " + std::to_string(inputs.variant) + "\n";
    script +=
        "accg game \"c3_creature_accg\"\nbhvr game \"c3_creature_bhvr\"\nattr game \"c3_creature_attr\"\n"
        "perm game \"c3_creature_perm\"\ndrea 100\ndoif gnam = \"Docking Station\"\n  mvft 893 9167\nelse\n"
        "  mvft 580 900\nendi\naslp 0\nborn\nnorn targ\n";
    if (!name.empty())
        script += "hist name gtos 0 " + QuoteCaosString(name) + "\n";
    script += "slow\n";
    return script;
}

// A virgin creature is made straight from the moniker; with a parent, the crossed genome is first
// made into var0. Moniker "1ABC" with sex 1 and generation 1 gives "inst new: crea tokn 1ABC 1
// drea 100 mcrt 2591 927 dde: live evnt targ slim setv norn targ endm".
std::string BuildC1C2CreatureScript(const ExportScriptInputs& inputs, int generation)
{
    const std::string sex = std::to_string(inputs.sex);
    std::string script = "inst ";
    script += inputs.virgin ? "new: crea tokn " + inputs.moniker + " " + sex + " "
                            : "new: gene tokn " + inputs.moniker + " tokn " +
                                  ShortParentMoniker(inputs.parent) + " var0 new: crea var0 " + sex + " ";
    script += "drea 100 ";
    script += generation == 1 ? "mcrt 2591 927 " : "mcrt 4900 800 ";
    script += "dde: live evnt targ slim ";
    if (generation == 2)
        script += "setv grav 1 ";
    script += "setv norn targ endm";
    return script;
}

const std::vector<EggHatchingScript>& EggHatchingScripts()
{
    static const std::vector<EggHatchingScript> scripts{{3, 4, 0, 1000, "incubator hatching"},
                                                        {3, 4, 1, 9, "norn egg timer"},
                                                        {3, 4, 0, 9, "grendel/ettin egg timer"}};
    return scripts;
}

namespace
{
// Compared as plain text, so case and single blanks must agree exactly. Slot 1 and ov01 are what
// BuildLaterEngineEggScript fills in the egg; the final 0 is the variant that the patch replaces.
constexpr std::string_view FixedVariantTarg = "newc 4 targ 1 ov01 0";
constexpr std::string_view FixedVariantOwnr = "newc 4 ownr 1 ov01 0";
} // namespace

bool EggHatchingScriptNeedsPatch(const std::string& source)
{
    return source.find("newc") != std::string::npos && (source.find(FixedVariantTarg) != std::string::npos ||
                                                        source.find(FixedVariantOwnr) != std::string::npos);
}

std::string NormaliseWorldScriptBody(std::string source)
{
    std::string text = Trim(source);
    if (text.starts_with("scrp "))
    {
        const std::size_t lineEnd = text.find_first_of("\r\n");
        // After "\r\n" the '\n' is left over here and goes with the last Trim.
        if (lineEnd != std::string::npos)
            text.erase(0, lineEnd + 1);
    }
    // Repeats because a body may end in more than one "endm": "a endm\nendm" loses the last one,
    // then the line break and the other, leaving "a".
    while (text.ends_with("endm") || text.ends_with("endm\n") || text.ends_with("endm\r\n"))
    {
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else if (text.ends_with("\n"))
            text.pop_back();
        text = Trim(text);
        if (text.ends_with("endm"))
            text.resize(text.size() - 4);
    }
    return Trim(text);
}

std::optional<std::string> PatchEggHatchingScript(const std::string& source)
{
    const std::string body = NormaliseWorldScriptBody(source);
    if (body.find("newc") == std::string::npos)
        return std::nullopt;
    std::string patched;
    std::size_t lineStart = 0;
    for (;;)
    {
        const std::size_t lineEnd = body.find('\n', lineStart);
        std::string line =
            body.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        if (line.find("newc") != std::string::npos)
        {
            ReplaceAll(line, FixedVariantTarg, "newc 4 targ 1 ov01 name \"bk_variant\"");
            ReplaceAll(line, FixedVariantOwnr, "newc 4 ownr 1 ov01 name \"bk_variant\"");
        }
        patched += line;
        if (lineEnd == std::string::npos)
            break;
        // A line break is put back only where one was found, so a body without a replacement stays
        // identical and the comparison below can tell.
        patched += '\n';
        lineStart = lineEnd + 1;
    }
    // Compared before the line breaks are added, since those alone could make an unchanged script
    // look patched.
    if (patched == body)
        return std::nullopt;
    // The line "newc 4 targ 1 ov01 0" ends up as "newc 4" and, on the next line, "targ 1 ov01 name
    // "bk_variant"".
    return BreakBeforeKeywords(patched);
}

} // namespace CreatureConnection
