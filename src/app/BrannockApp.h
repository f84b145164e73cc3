#pragma once

#include <wx/app.h>

// The application object: opens the first top-level window.
class BrannockApp : public wxApp
{
public:
    bool OnInit() override;
};
