// Genome files: the DNA reader of every generation, then the validator over whatever it read.
#include <cstddef>
#include <cstdint>

#include "analysis/GenomeValidator.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Genome genome;
    GenomeReader reader;
    if (!reader.LoadFromBytes(ByteVector(data, data + size), genome))
        return 0;
    ValidateGenome(ValidationContext{&genome});
    return 0;
}
