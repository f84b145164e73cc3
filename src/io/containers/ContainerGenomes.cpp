// Stand-ins until the container formats are read: each reports that it cannot open its kind.
#include "io/containers/ContainerGenomes.h"

// The genome vector stays as the caller passed it; the false result and the message are the whole
// answer.
bool ReadCreatureGenome(std::string& errorText, const std::string&, ByteVector&)
{
    errorText = "reading .creature files is not available in this version";
    return false;
}

bool ReadEggMotherGenome(EggInformation& information, const std::string&, ByteVector&)
{
    // The message goes into the information struct, as this call has no separate error parameter.
    information.errorText = "reading .egg files is not available in this version";
    return false;
}

bool ReadExportFileGenome(ExportInformation& information, const std::string&, ByteVector&)
{
    information.errorText = "reading export files is not available in this version";
    return false;
}

std::string FindAgentsNotesChunk(std::string& errorText, const std::string&, const std::string&)
{
    errorText = "reading .agents files is not available in this version";
    // An empty name can also mean that a container has no captions, so the message is what marks
    // this as a failure.
    return {};
}

bool ReadAgentsFileChunk(std::string& errorText, const std::string&, const std::string&, ByteVector&)
{
    errorText = "reading .agents files is not available in this version";
    return false;
}

bool StoreAgentsFileChunk(std::string& errorText, const std::string&, const std::string&, const ByteVector&,
                          bool)
{
    // Nothing is written, so a container at the path keeps its contents.
    errorText = "writing .agents files is not available in this version";
    return false;
}
