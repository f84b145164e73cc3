#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/SVRuleNotesManager.h"
#include "utils/Bytes.h"

class Gene;
class Genome;

// What an open gene dialog last saw of its gene, to tell after a genome change whether the
// dialog must reload everything, refresh its header only, or do nothing.
struct GeneSnapshot
{
    // Generation, switch-on stage, flags, mutability degree and variant.
    std::array<std::uint8_t, 5> headerBytes{};
    std::string caption;
    // Taken with a lobe's or tract's update time set to 0: a rescheduled brain component reloads
    // nothing, its update order shows elsewhere.
    ByteVector bodyBytes;
    std::vector<RuleNoteRecord> ruleNotes;
};

// The caption and rule notes come from the given genome, which is the dialog's.
GeneSnapshot MakeGeneSnapshot(const Gene& gene, const Genome* genome);
bool SnapshotContentDiffers(const GeneSnapshot& stored, const GeneSnapshot& fresh);
bool SnapshotHeaderDiffers(const GeneSnapshot& stored, const GeneSnapshot& fresh);

// How a dialog catches up with its gene after a change.
enum class SnapshotChange
{
    None,
    Header,
    Content,
};
SnapshotChange CompareSnapshots(const GeneSnapshot& stored, const GeneSnapshot& fresh);
