/*
 * Describes three DNA generations behind one interface of sizes, limits and feature flags. The
 * concrete classes answer with constants, and only the subtype counts are looked up in tables.
 * Some answers of a class depend on one another: the header size has to agree with the mutation
 * weighting and variant answers, and the gene type count with the length of the subtype table. The
 * objects hold no state, so one instance can serve many genomes at once.
 */
#pragma once

#include <cstdint>
#include <string>

// One DNA generation: what its files and genes look like. Exactly one instance per generation
// exists (see GameVersionRegistry); everything else holds non-owning pointers and compares them
// by identity.
class GameVersion
{
public:
    // The registry destroys the versions through pointers to this base, which requires a virtual
    // destructor.
    virtual ~GameVersion() = default;

    virtual std::string GetDisplayName() const = 0;
    virtual std::string GetShortName() const = 0;
    virtual std::string GetDnaName() const = 0;
    virtual int GetVersionNumber() const = 0;
    // Where this is false, as for DNA1, the marker is the empty string; the other two generations
    // have a marker of four characters.
    virtual bool HasFileMarker() const = 0;
    virtual std::string GetFileMarker() const = 0;
    // Bytes from the first byte of the "gene" marker to the first body byte.
    virtual int GetGeneHeaderSize() const = 0;
    virtual int GetAuxCount() const = 0;
    virtual bool HasMutationWeighting() const = 0;
    virtual bool HasVariant() const = 0;
    virtual bool HasCarryFlag() const = 0;
    // Valid types run from 0 to this count minus 1.
    virtual int GetGeneTypeCount() const = 0;
    // Valid subtypes run from 0 to the result minus 1. A type the generation lacks gives 0, so no
    // subtype passes a less-than check against it.
    virtual int GetSubtypeCount(std::uint8_t geneType) const = 0;
    virtual bool GetAuxFlag() const = 0;
    virtual std::string GetSourcePathPrefix() const = 0;
};

// The version number of a version, or 3, the later engine's, for none.
inline int GetVersionNumberOrLatest(const GameVersion* version)
{
    // Callers need no null check, but they cannot tell a missing version from DNA3 by the result.
    return version ? version->GetVersionNumber() : 3;
}

class C1GameVersion final : public GameVersion
{
public:
    std::string GetDisplayName() const override { return "Creatures 1"; }
    std::string GetShortName() const override { return "C1"; }
    std::string GetDnaName() const override { return "DNA1"; }
    int GetVersionNumber() const override { return 1; }
    bool HasFileMarker() const override { return false; }
    std::string GetFileMarker() const override { return ""; }
    // The four marker bytes plus type, subtype, id, generation, switch-on and flags: 4 + 6 = 10.
    int GetGeneHeaderSize() const override { return 10; }
    int GetAuxCount() const override { return 4; }
    bool HasMutationWeighting() const override { return false; }
    bool HasVariant() const override { return false; }
    bool HasCarryFlag() const override { return false; }
    int GetGeneTypeCount() const override { return 3; }
    int GetSubtypeCount(std::uint8_t geneType) const override;
    bool GetAuxFlag() const override { return false; }
    std::string GetSourcePathPrefix() const override { return ""; }
};

class C2GameVersion final : public GameVersion
{
public:
    std::string GetDisplayName() const override { return "Creatures 2"; }
    std::string GetShortName() const override { return "C2"; }
    std::string GetDnaName() const override { return "DNA2"; }
    int GetVersionNumber() const override { return 2; }
    bool HasFileMarker() const override { return true; }
    std::string GetFileMarker() const override { return "dna2"; }
    // One byte more than DNA1, for the mutability degree: 4 + 7 = 11.
    int GetGeneHeaderSize() const override { return 11; }
    int GetAuxCount() const override { return 4; }
    bool HasMutationWeighting() const override { return true; }
    bool HasVariant() const override { return false; }
    bool HasCarryFlag() const override { return true; }
    // Type 3 is valid from this generation on, and the subtype table has a fourth entry for it.
    int GetGeneTypeCount() const override { return 4; }
    int GetSubtypeCount(std::uint8_t geneType) const override;
    bool GetAuxFlag() const override { return false; }
    std::string GetSourcePathPrefix() const override { return ""; }
};

class C3GameVersion final : public GameVersion
{
public:
    std::string GetDisplayName() const override { return "Creatures 3"; }
    std::string GetShortName() const override { return "C3"; }
    std::string GetDnaName() const override { return "DNA3"; }
    int GetVersionNumber() const override { return 3; }
    bool HasFileMarker() const override { return true; }
    std::string GetFileMarker() const override { return "dna3"; }
    // The variant byte comes on top of the DNA2 header: 4 + 8 = 12.
    int GetGeneHeaderSize() const override { return 12; }
    int GetAuxCount() const override { return 32; }
    bool HasMutationWeighting() const override { return true; }
    bool HasVariant() const override { return true; }
    bool HasCarryFlag() const override { return true; }
    int GetGeneTypeCount() const override { return 4; }
    int GetSubtypeCount(std::uint8_t geneType) const override;
    bool GetAuxFlag() const override { return true; }
    std::string GetSourcePathPrefix() const override { return ""; }
};
