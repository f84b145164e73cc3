#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/GeneWriter.h"
#include "utils/Bytes.h"

class GameVersion;
class Genome;
class GeneSourceBytes;
class GeneticErrorList;

// Writes DNA images, gene by gene through the gene writer it is.
//
// A genome is written back from the bytes its genes were read from wherever they are unchanged,
// so an unedited genome saves byte for byte. Every image is read back before it is handed out;
// where the games would read a gene differently, the writer reuses less of the stored bytes and
// tries again, and refuses with a message naming the gene when no image can express it.
class GenomeWriter : public GeneWriter
{
public:
    explicit GenomeWriter(const GameVersion* version = nullptr) : GeneWriter(version) {}

    // The genome's DNA image; empty with the reason in the error text on failure.
    ByteVector Serialize(const Genome& genome);
    bool WriteGenome(const Genome& genome);

    const std::string& GetError() const { return errorText; }
    // After a whole genome was written: where each gene's marker lies in the image, in gene order.
    const std::vector<std::size_t>& GetGeneStarts() const { return geneStarts; }
    // The failure of whatever takes the image further (a file that cannot be written), so that
    // callers find every failure in the writer's error text.
    void SetError(std::string text) { errorText = std::move(text); }

private:
    struct GeneRecord;
    // The bytes every gene is written as now, one after the other, and the marks of the bytes
    // whose stored byte must not be reused.
    struct SaveState;

    void Reset();
    // A gene's output is one of three: its current bytes, when it has no stored bytes of this
    // generation or its length changed (the stored bytes the load found past the loaded length
    // follow them); its stored bytes as they stand, when it is unchanged since it was read; or
    // its current bytes with every byte that is not marked edited and still serialises as loaded
    // taken from the stored bytes.
    static void ComposeOutput(GeneRecord& record, const SaveState& state, ByteVector& image);
    // Reads back the genes whose output the load did not read as they are written now; false
    // with the error text when the image cannot be read back.
    bool ReadBackGenes(std::vector<GeneRecord>& records, SaveState& state, const Genome& genome,
                       const ByteVector& image, std::vector<std::size_t>& problems);
    bool ReadBackWholeImage(std::vector<GeneRecord>& records, SaveState& state, const Genome& genome,
                            const ByteVector& image, std::vector<std::size_t>& problems);
    // A gene the read-back reads differently takes one step per pass, the first that applies: the
    // bytes where the read-back differs from its current bytes are marked edited, so that their
    // stored bytes are no longer reused; a gene that ended early in its file is written in full;
    // its stored bytes are dropped altogether. A gene written from its current bytes alone that
    // still reads differently is refused, with a message naming it.
    bool ResolveProblem(GeneRecord& record, SaveState& state, std::size_t genePosition, const Genome& genome,
                        const ByteVector& image, const GeneticErrorList* readErrors,
                        const GeneSourceBytes* readSource);

    std::string errorText;
    std::vector<std::size_t> geneStarts;
};

// The genome's DNA for its own game version; the writer's error text goes to error when given.
ByteVector SerializeGenomeDNA(const Genome& genome, std::string* error = nullptr);
