// Stand-ins until the container formats are read: each reports that it cannot open its kind.
#include "io/containers/ContainerGenomes.h"

bool ReadCreatureGenome(std::string& errorText, const std::string&, ByteVector&)
{
    errorText = "reading .creature files is not available in this version";
    return false;
}

bool ReadEggMotherGenome(EggInformation& information, const std::string&, ByteVector&)
{
    information.errorText = "reading .egg files is not available in this version";
    return false;
}

bool ReadExportFileGenome(ExportInformation& information, const std::string&, ByteVector&)
{
    information.errorText = "reading export files is not available in this version";
    return false;
}
