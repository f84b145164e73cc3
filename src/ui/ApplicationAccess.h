#pragma once

#include <string>

#include <wx/string.h>

class ApplicationServices;

// What the windows reach of the application object; null while the application object is not
// the program's own (being built or taken down, or a tool).
ApplicationServices* Application();

// A path for the core's readers and writers: file names on Linux are bytes, held as UTF-8.
std::string PathBytes(const wxString& path);
