#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Bytes.h"

// What the export page sends to a running game to lay an egg or make a creature from the open
// genome, and how it names and places that genome in the game's Genetics folder. The script texts
// are 8-bit text as the engine reads it.
namespace CreatureConnection
{

// The seed of a Lay Egg's short name: s = s * 31 + b over the first 64 bytes, wrapping.
std::uint64_t LayEggNameSeed(const ByteVector& dna);

// The first name of one digit and three capital letters (without ".gen") from the seed whose
// ".gen" file is missing from the folder; the first candidate for an empty folder; nothing when
// every one of the 175,760 names exists.
std::optional<std::string> FindFreeShortGenomeName(std::uint64_t seed, const std::string& folder);
extern const char* const ShortGenomeNamesExhaustedMessage;

// The name part of a path (no folder, no extension), or the whole text when that is empty, with
// every byte other than an ASCII letter, digit, '-', '.' or '_' made '_'.
std::string SanitizeFileStem(const std::string& text);

// "bk_" + stem + ".gen", or with "_" + seconds before ".gen" when that is in use, and then "_2",
// "_3"... after the seconds until a name is free; an empty stem gives "random_" and a number of
// the C library's generator.
std::string MakeLaterEngineGenomeFileName(const std::string& stem,
                                          const std::function<bool(const std::string&)>& isInUse,
                                          std::int64_t seconds);

// Where a placed genome goes, and the folders whose files a new name must not collide with.
struct GenomePlacementFolders
{
    std::string writeFolder;
    std::vector<std::string> searchFolders;
};
// For connected game 1 or 2 that game's registry folder; otherwise the running engine's folders.
GenomePlacementFolders FindGenomePlacementFolders(int connectedGame);
// Tests give the folders; an empty function restores the lookup.
void SetGenomePlacementFoldersForTesting(std::function<GenomePlacementFolders(int)> lookup);

bool IsGenomeFileNameInUse(const std::vector<std::string>& folders, const std::string& fileName);
// Writes the bytes to folder/fileName through "<path>.tmp", replacing a file of that name; the
// path written, or nothing (and no temporary file left) on failure.
std::optional<std::string> PlaceGenomeFile(const std::string& folder, const std::string& fileName,
                                           const ByteVector& dna);

// Four ASCII letters or digits: what a Creatures 1 or 2 script can name as a moniker.
bool IsShortMoniker(std::string_view text);
// The typed parent moniker as Creatures 1 and 2 scripts use it: at most its first 4 bytes,
// upper-cased.
std::string ShortParentMoniker(const std::string& parent);
extern const char* const InvalidParentMonikerMessage;

// The page's choices for one egg or creature; moniker is the placed file name without ".gen".
struct ExportScriptInputs
{
    std::string moniker;
    bool virgin = true;
    std::string parent;
    std::int32_t sex = 0;
    std::int32_t variant = 0;
    std::int32_t graphic = 0;
    std::int32_t genus = 0;
    bool layAsNornEgg = false;
};

// The parent of the Creatures 1 and 2 scripts must be a short moniker (after ShortParentMoniker for
// Creatures 1 and the creature script); the later engine's is quoted.
std::string BuildC1EggScript(const ExportScriptInputs& inputs);
std::string BuildC2EggScript(const ExportScriptInputs& inputs);
std::string BuildLaterEngineEggScript(const ExportScriptInputs& inputs);
// The name is UTF-8; empty leaves the creature unnamed.
std::string BuildLaterEngineCreatureScript(const ExportScriptInputs& inputs, const std::string& name);
std::string BuildC1C2CreatureScript(const ExportScriptInputs& inputs, int generation);

// The egg-hatching scripts of the later engine that take the variant from the egg's "bk_variant".
struct EggHatchingScript
{
    int family;
    int genus;
    int species;
    int event;
    const char* label;
};
const std::vector<EggHatchingScript>& EggHatchingScripts();
// The script still makes its baby with the fixed variant 0.
bool EggHatchingScriptNeedsPatch(const std::string& source);
// The source without its "scrp" line and "endm", trimmed.
std::string NormaliseWorldScriptBody(std::string source);
// The body to install after "scrp f g s e\n", or nothing when the script needs no change. Line
// breaks go before the flow keywords, outside the script's string literals.
std::optional<std::string> PatchEggHatchingScript(const std::string& source);

} // namespace CreatureConnection
