/*
 * Works out which breed a genome shows and finds the files that belong to it. The genus gene gives
 * the genus, and the Appearance genes give the breed slots, which FormatBreedLetter turns into the
 * ends of file stems. DetermineGenomeBreed names one breed from the head, while FindBreedFiles
 * collects the breeds of all body parts and searches the folders in the order given. It
 * lower-cases breeds, stems and extensions before comparing them.
 */
#include "io/containers/BreedFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "model/Genome.h"
#include "model/genes/AppearanceGene.h"
#include "model/genes/GenusGene.h"
#include "utils/AsciiText.h"

namespace fs = std::filesystem;

namespace
{

constexpr std::uint8_t HeadRegion = 0;
constexpr int FemaleGenusOffset = 4;

// The first genus gene in gene order decides; a genome without one yields 0, the same as a real
// genus 0.
std::uint32_t CreatureGenus(const Genome& genome)
{
    for (std::size_t i = 0; i < genome.GetGeneCount(); ++i)
    {
        if (const auto* genus = dynamic_cast<const GenusGene*>(genome.GetGene(i)))
            return genus->GetGenus();
    }
    return 0;
}

// The pointers belong to the genome and hold only while its genes stay in place.
std::vector<const AppearanceGene*> AppearanceGenes(const Genome& genome)
{
    std::vector<const AppearanceGene*> genes;
    for (std::size_t i = 0; i < genome.GetGeneCount(); ++i)
    {
        if (const auto* appearance = dynamic_cast<const AppearanceGene*>(genome.GetGene(i)))
            genes.push_back(appearance);
    }
    return genes;
}

std::string HeadStem(std::uint32_t genusDigit, const std::string& breedLetter)
{
    return std::string("a") + static_cast<char>('0' + genusDigit) + "0" + breedLetter;
}

// Whether a lower-cased stem names a body part of the genus in one of the breeds.
bool IsBreedStem(const std::string& stem, std::uint32_t genus, const std::set<std::string>& breeds)
{
    // The length test comes first because the code below reads three characters and cuts after
    // them. With genus 1 and breed "d", "b51d" passes: 5 is 1 + 4, the female digit, and "d" is
    // left after the age digit.
    if (stem.size() != 4 && stem.size() != 5)
        return false;
    const char male = static_cast<char>('0' + genus);
    const char female = static_cast<char>('0' + genus + FemaleGenusOffset);
    return stem[0] >= 'a' && stem[0] <= 'q' && (stem[1] == male || stem[1] == female) && stem[2] >= '0' &&
           stem[2] <= '9' && breeds.count(stem.substr(3)) > 0;
}

// The matching files of one folder, in byte order of their paths.
std::vector<std::string> MatchingFilesIn(const std::string& folder, std::uint32_t genus,
                                         const std::set<std::string>& breeds,
                                         const std::set<std::string>& extensions)
{
    std::vector<std::string> matches;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    // A folder that cannot be listed never enters the loop, and an error on the way ends it with
    // the matches so far kept. typeError is separate so that a failed check skips just that entry.
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error))
    {
        std::error_code typeError;
        if (!entries->is_regular_file(typeError))
            continue;
        const std::string name = entries->path().filename().string();
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string extension = ToLowerAscii(std::string_view(name).substr(dot + 1));
        if (extensions.count(extension) > 0 &&
            IsBreedStem(ToLowerAscii(std::string_view(name).substr(0, dot)), genus, breeds))
            matches.push_back(entries->path().string());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(matches.begin(), matches.end());
    return matches;
}

} // namespace

std::string FormatBreedLetter(std::uint32_t n)
{
    if (n <= 25)
        return std::string(1, static_cast<char>('a' + n));
    char text[16];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(n));
    return std::string(text, 2);
}

BreedInfo DetermineGenomeBreed(const Genome& genome)
{
    BreedInfo breed;
    breed.genus = CreatureGenus(genome);
    const AppearanceGene* chosen = nullptr;
    const AppearanceGene* firstHead = nullptr;
    for (const AppearanceGene* gene : AppearanceGenes(genome))
    {
        if (gene->GetRegion() != HeadRegion)
            continue;
        if (!firstHead)
            firstHead = gene;
        if (gene->GetGenus() == breed.genus)
        {
            chosen = gene;
            break;
        }
    }
    // Only the slot comes from the fallback gene; the stems still use the creature's own genus.
    // Without a head gene the slot is 0, letter "a". Genus 1 and slot 3 give "a10d.c16" for the
    // male and "a50d.c16" for the female.
    if (!chosen)
        chosen = firstHead;
    breed.breedSlot = chosen ? chosen->GetVariety() : 0;
    breed.breedLetter = FormatBreedLetter(breed.breedSlot);
    breed.maleHeadStem = HeadStem(breed.genus, breed.breedLetter);
    breed.femaleHeadStem = HeadStem(breed.genus + FemaleGenusOffset, breed.breedLetter);
    breed.maleHeadFile = breed.maleHeadStem + ".c16";
    breed.femaleHeadFile = breed.femaleHeadStem + ".c16";
    breed.valid = true;
    return breed;
}

const std::vector<std::string>& SpriteFileExtensions()
{
    static const std::vector<std::string> extensions = {"s32", "c16"};
    return extensions;
}

std::vector<std::string> FindBreedFiles(const Genome& genome, const std::vector<std::string>& folders,
                                        const std::vector<std::string>& extensions)
{
    const std::uint32_t genus = CreatureGenus(genome);
    std::set<std::string> breeds;
    // Regions are not tested here, so a creature with parts of several breeds gets the files of
    // each.
    for (const AppearanceGene* gene : AppearanceGenes(genome))
    {
        if (gene->GetGenus() == genus)
            breeds.insert(ToLowerAscii(FormatBreedLetter(gene->GetVariety())));
    }
    if (breeds.empty())
        breeds.insert(ToLowerAscii(DetermineGenomeBreed(genome).breedLetter));
    std::set<std::string> lowerExtensions;
    for (const std::string& extension : extensions)
        lowerExtensions.insert(ToLowerAscii(extension));

    std::vector<std::string> result;
    std::set<std::string> namesTaken;
    for (const std::string& folder : folders)
    {
        if (folder.empty())
            continue;
        for (const std::string& path : MatchingFilesIn(folder, genus, breeds, lowerExtensions))
        {
            // The extension is part of the name, so "a10d.s32" and "a10d.c16" are both kept.
            if (namesTaken.insert(ToLowerAscii(fs::path(path).filename().string())).second)
                result.push_back(path);
        }
    }
    return result;
}
