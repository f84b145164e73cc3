#pragma once

#include <cstddef>

#include <wx/dialog.h>

class Genome;
class MainWindow;

// Until the new-gene dialog lands: a modeless dialog that keeps where its genes would go and
// says that genes cannot be created yet.
class NewGeneDialog final : public wxDialog
{
public:
    static constexpr std::size_t AtEnd = static_cast<std::size_t>(-1);

    NewGeneDialog(MainWindow* window, Genome* genome, std::size_t insertPosition);

    std::size_t GetInsertPosition() const { return insertPosition; }

private:
    std::size_t insertPosition;
};
