/*
 * Finds the running application through its services interface and turns toolkit strings into
 * UTF-8 bytes.
 */
#include "ui/ApplicationAccess.h"

#include <wx/app.h>

#include "ui/ApplicationServices.h"

ApplicationServices* Application()
{
    return dynamic_cast<ApplicationServices*>(wxTheApp);
}

std::string PathBytes(const wxString& path)
{
    return std::string(path.utf8_str());
}
