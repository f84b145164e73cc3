#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "undo/Command.h"

class Genome;

// The header values the bulk header editor hands over, each applied only when its flag is set.
struct BulkHeaderEditValues
{
    bool applySwitchOn = false;
    bool applyDuplicable = false;
    bool applyMutable = false;
    bool applyRemovable = false;
    bool applyMutabilityWeighting = false;
    bool applySex = false;
    bool applyDoNotExpress = false;
    bool applyVariant = false;
    std::uint8_t switchOn = 0;
    bool duplicable = false;
    bool isMutable = false;
    bool removable = false;
    std::uint8_t mutabilityWeighting = 0;
    // 0 both sexes, 1 male only, 2 female only.
    std::int32_t sex = 0;
    bool doNotExpress = false;
    std::uint8_t variant = 0;
};

// Applies one set of header values to many genes: switch-on stage, flags, mutability weighting
// and expression variant; type, subtype, id and body stay as they are. The old values are taken
// once, when the operation is made, so every undo restores the same values.
class BulkHeaderEditOperation : public Command
{
public:
    // Positions outside the gene list are left out.
    BulkHeaderEditOperation(Genome* genome, const std::vector<std::size_t>& positions,
                            const BulkHeaderEditValues& values);

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;
    GenomeEdit GetLastEdit() const override { return lastEdit; }

private:
    struct SavedGeneHeader
    {
        std::uint64_t uniqueID = 0;
        std::uint8_t switchOn = 0;
        std::uint8_t flags = 0;
        std::uint8_t mutabilityWeighting = 0;
        std::uint8_t variant = 0;
    };

    void CaptureOldHeaders();
    void ApplyValues();
    void AnnounceChange();

    // Not owned.
    Genome* genome;
    std::vector<std::uint64_t> geneIDs;
    BulkHeaderEditValues values;
    std::vector<SavedGeneHeader> savedHeaders;
    bool executed = false;
    // Set by each Execute and Undo.
    GenomeEdit lastEdit;
};
