#include "app/BrannockApp.h"

wxIMPLEMENT_APP(BrannockApp);
