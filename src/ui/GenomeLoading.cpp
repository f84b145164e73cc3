#include "ui/GenomeLoading.h"

#include <wx/filename.h>

#include "utils/StoredText.h"

namespace
{

wxString LowerExtension(const wxString& path)
{
    return wxFileName(path).GetExt().Lower();
}

} // namespace

wxString FromEightBitText(const std::string& text)
{
    return wxString::FromUTF8(DecodeStoredText(text));
}

bool HasEndingIgnoringCase(const wxString& path, const char* ending)
{
    return path.Lower().EndsWith(ending);
}

bool IsMultiGenomeContainer(const wxString& path)
{
    const wxString extension = LowerExtension(path);
    return extension == "agents" || extension == "egg";
}

bool IsOpenableGenomeFile(const wxString& path)
{
    static const char* const Extensions[] = {"gen", "creature", "agents", "exp", "exp2", "egg"};
    const wxString extension = LowerExtension(path);
    for (const char* accepted : Extensions)
    {
        if (extension == accepted)
            return true;
    }
    return false;
}
