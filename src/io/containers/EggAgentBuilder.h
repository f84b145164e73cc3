#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utils/Bytes.h"

class Genome;

// An egg agent: the PRAY file the later engine's egg layer offers as an egg. Its first block,
// "EGGS", holds a tag block describing the egg; one compressed "FILE" block follows for every file
// the egg needs (its genome, optionally captions, a father genome and the breed's images and body
// data).

struct EggAgentOptions
{
    std::string eggName;
    // Without ".gen".
    std::string geneticsFileName;
    // The frame the egg-layer icon shows; empty means "0".
    std::string animationString;
    bool includeCaptions = false;
    bool includeBreedFiles = false;
    bool blankIcon = false;
    // With neither blank nor custom, the icon is the breed's head sprite.
    bool customIcon = false;
    std::string maleImagePath;
    std::string femaleImagePath;
    std::vector<std::string> imageFolders;
    std::vector<std::string> bodyDataFolders;
    bool cross = false;
    std::string fatherGeneticsFileName;
    ByteVector fatherGenomeBytes;
    ByteVector fatherCaptionBytes;
    // Only used to find the father's breed files.
    const Genome* fatherGenome = nullptr;
};

struct AgentDependency
{
    enum Category : std::int32_t
    {
        Image = 2,
        Genetics = 3,
        BodyData = 4,
    };

    std::string fileName;
    std::int32_t category = Genetics;
    ByteVector data;
};

struct PrayOutputBlock
{
    std::string type;
    std::string name;
    // Uncompressed.
    ByteVector data;
    bool compress = false;
};

// The data of the "EGGS" block: the integer tags, then the string tags, each group sorted by
// name in byte order; counts, lengths and values 32-bit little-endian.
ByteVector SerializeEggTags(std::vector<std::pair<std::string, std::int32_t>> integerTags,
                            std::vector<std::pair<std::string, std::string>> stringTags);

// Writes the egg agent through a temporary file; on failure the output file stays as it was.
bool BuildEggAgent(std::string& errorText, const std::string& outputPath, const Genome& genome,
                   const EggAgentOptions& options);
