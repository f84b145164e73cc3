#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Genome;

// A creature's breed and the engine's files for it. Sprite and body-data files are named by a
// stem of 4 or 5 characters (body part "a"-"q", "a" the head; genus digit, plus 4 for a female;
// age digit; breed letter or two hexadecimal digits) and an extension ("s32" or "c16" for
// sprites, "att" for body data). All matching ignores the case of letters.

struct BreedInfo
{
    bool valid = false;
    std::uint32_t genus = 0;
    std::uint32_t breedSlot = 0;
    std::string breedLetter;
    std::string maleHeadStem;
    std::string femaleHeadStem;
    std::string maleHeadFile;
    std::string femaleHeadFile;
};

// "a" to "z" for 0 to 25, two upper-case hexadecimal digits beyond.
std::string FormatBreedLetter(std::uint32_t n);
// The breed of the genome's head: the first head Appearance gene of the creature's own genus,
// else the first head Appearance gene of any genus.
BreedInfo DetermineGenomeBreed(const Genome& genome);
// "s32" and "c16".
const std::vector<std::string>& SpriteFileExtensions();
// The genome's breed files in the folders, each folder's in sorted order; a file name found in
// an earlier folder hides the same name (in any case) in a later one. Folders that cannot be
// listed are skipped.
std::vector<std::string> FindBreedFiles(const Genome& genome, const std::vector<std::string>& folders,
                                        const std::vector<std::string>& extensions);
