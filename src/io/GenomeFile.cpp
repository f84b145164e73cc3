/*
 * Turns a path into a genome and a genome back into a file. Loading picks a way to get the
 * genome's bytes by file extension, then hands them to the GenomeReader, so every format ends in
 * the same parsing step. Saving has the GenomeWriter build the complete image in memory before a
 * temporary file is opened. Both functions return false on failure and leave the reason in the
 * reader or writer they were given.
 */
#include "io/GenomeFile.h"

#include <filesystem>
#include <fstream>
#include <span>

#include "io/AtomicFile.h"
#include "io/containers/ContainerFileReader.h"
#include "io/containers/EggFile.h"
#include "io/containers/ExportFile.h"
#include "io/containers/PrayGenomes.h"
#include "model/DnaFormat.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "utils/AsciiText.h"
#include "utils/Sha256.h"

namespace
{

// Lists the genome chunks and extracts the first. An archive that reads well but holds none gets
// its own message, which also keeps names.front() from being called on an empty list.
bool ReadFirstAgentsGenome(GenomeReader& reader, const ContainerSource& source, ByteVector& image)
{
    std::string containerError;
    std::vector<std::string> names;
    if (!ListAgentsFileChunks(containerError, source, names))
    {
        reader.SetError("Failed to read .agents file: " + containerError);
        return false;
    }
    if (names.empty())
    {
        reader.SetError("No genome files (.gen) found in this .agents file.");
        return false;
    }
    if (!ReadAgentsFileChunk(containerError, source, names.front(), image))
    {
        reader.SetError("Failed to extract genome from .agents file: " + containerError);
        return false;
    }
    return true;
}

bool ReadImageFromFile(GenomeReader& reader, const std::string& path, ByteVector& image)
{
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (sizeError)
    {
        // A folder or anything else that is not a file with a size.
        reader.SetError("Error opening file: " + path);
        return false;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size > MaximumGenomeFileSize)
    {
        reader.SetError("File size (" + std::to_string(size) + " bytes) exceeds maximum (" +
                        std::to_string(MaximumGenomeFileSize) + " bytes). File may be corrupted.");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        reader.SetError("Error opening file: " + path);
        return false;
    }
    image.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(size));
    // The byte count is compared with the size asked for earlier, so a file that became shorter in
    // between is reported instead of leaving zeros at the end of the image. An empty file passes
    // here and is left for the reader to judge.
    const auto count = static_cast<std::uintmax_t>(in.gcount());
    if (count != size || in.bad())
    {
        reader.SetError("Error reading from file: " + path + " (read " + std::to_string(count) +
                        " bytes, expected " + std::to_string(size) + ")");
        return false;
    }
    return true;
}

} // namespace

bool LoadGenomeFile(GenomeReader& reader, const std::string& path, Genome& genome, std::string* fileDigest)
{
    // Drops the data and error text of an earlier load, so that any message found in the reader
    // afterwards belongs to this one.
    reader.AssignData({});
    if (fileDigest)
        fileDigest->clear();
    ByteVector image;
    std::error_code status;
    if (!std::filesystem::exists(path, status))
    {
        reader.SetError("Can't find file '" + path + "'");
        return false;
    }
    const std::string extension = LowerCaseExtension(path);
    // A container is read whole once and its genome taken from the bytes; one that cannot be
    // read so is left to its reader, which says why in its own words.
    ByteVector whole;
    // Reads the container into the outer buffer and sets the digest only if that worked. The
    // returned source points at this buffer, which therefore has to live outside the lambda, until
    // the genome has been extracted. Without the whole bytes the source carries just the path.
    const auto readContainer = [&]
    {
        std::string wholeError;
        const bool readWhole = ReadWholeContainerFile(path, whole, "", wholeError);
        if (readWhole && fileDigest)
            *fileDigest = Sha256Hex(whole.data(), whole.size());
        return ContainerSource(path, readWhole ? &whole : nullptr);
    };
    if (extension == "exp" || extension == "exp2")
    {
        ExportFileInfo information;
        if (!ReadExportFileGenome(information, readContainer(), image))
        {
            reader.SetError("Failed to extract genome from export file: " + information.errorText);
            return false;
        }
        // Such an export can hold its genome without a file marker. An image starting "gene"
        // becomes "dna2gene", so the reader meets the marker ahead of the first gene; an image
        // that starts otherwise is left alone.
        if (information.schemaNumber == 2 && DnaFormat::IsGeneMarkerAt(image, 0))
            image.insert(image.begin(), {'d', 'n', 'a', '2'});
    }
    else if (extension == "egg")
    {
        EggFileInfo information;
        if (!ReadEggMotherGenome(information, readContainer(), image))
        {
            reader.SetError("Failed to extract genome from egg file: " + information.errorText);
            return false;
        }
    }
    else if (extension == "creature")
    {
        std::string containerError;
        if (!ReadCreatureGenome(containerError, readContainer(), image))
        {
            reader.SetError("Failed to extract genome from .creature file: " + containerError);
            return false;
        }
    }
    else if (extension == "agents")
    {
        // No message is set here, since the helper has already put one into the reader.
        if (!ReadFirstAgentsGenome(reader, readContainer(), image))
            return false;
    }
    else if (!ReadImageFromFile(reader, path, image))
    {
        return false;
    }
    else if (fileDigest)
    {
        *fileDigest = Sha256Hex(image.data(), image.size());
    }
    if (reader.LoadFromBytes(std::move(image), genome))
        return true;
    // The reader's own message is more exact, so the general one is used only when there is none.
    if (reader.GetError().empty())
        reader.SetError("Failed to read genes from genome file");
    return false;
}

bool SaveGenomeFile(GenomeWriter& writer, const std::string& path, const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
    {
        writer.SetError("Cannot save a genome with no genes");
        return false;
    }
    const ByteVector image = writer.Serialize(genome);
    // An empty image means that Serialize failed and has set the error text already. Returning
    // here leaves the target file untouched.
    if (image.empty())
        return false;
    TemporaryFile file(path);
    if (!file.IsOpen())
    {
        writer.SetError("Error opening temporary file: " + file.GetFailure());
        return false;
    }
    // Writing and closing must both succeed before Commit, so that a partly written file never
    // replaces the target.
    if (!file.Write(std::span(image.data(), image.size())) || !file.Close())
    {
        writer.SetError("Error writing genome to temporary file: " + file.GetFailure());
        return false;
    }
    if (!file.Commit())
    {
        writer.SetError("Error replacing genome file: " + file.GetFailure());
        return false;
    }
    return true;
}
