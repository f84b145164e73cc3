#pragma once

// The pages whose own issues have not landed yet, each with the constructor and the operations
// the main window calls on it.

#include "ui/pages/StandInPage.h"

class ExportPanel final : public StandInPage
{
public:
    explicit ExportPanel(wxWindow* parent) : StandInPage(parent, "Export") {}
};
