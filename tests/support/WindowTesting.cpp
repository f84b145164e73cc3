#include "support/WindowTesting.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "io/GenomeFile.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "ui/mainwindow/MainWindow.h"
#include "undo/CommandHistory.h"

bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool WaitForLoad(MainWindow& window)
{
    return RunEventsUntil([&window] { return !window.IsLoading(); });
}

void RunCommand(MainWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.ProcessWindowEvent(command);
}

void EditThroughHistory(MainWindow& window)
{
    struct Touch final : Command
    {
        void Execute() override {}
        void Undo() override {}
        std::string GetDescription() const override { return "Touch"; }
        GenomeEdit GetLastEdit() const override
        {
            GenomeEdit edit;
            edit.refreshWindow = true;
            return edit;
        }
    };
    window.GetCommandHistory()->Execute(std::make_unique<Touch>());
}

void WriteGenomeFile(const std::string& path, const GameVersion* version, std::size_t genes)
{
    Genome genome;
    genome.SetGameVersion(version);
    for (std::size_t index = 0; index < genes; ++index)
        genome.AddGene(CreateGene(2, 1));
    WriteGenomeFile(path, genome);
}

void WriteGenomeFile(const std::string& path, const Genome& genome)
{
    GenomeWriter writer(genome.GetGameVersion());
    if (!SaveGenomeFile(writer, path, genome))
        throw std::runtime_error("test genome not written: " + writer.GetError());
}

std::vector<wxWindow*> Descendants(wxWindow* window)
{
    std::vector<wxWindow*> found;
    for (wxWindow* child : window->GetChildren())
    {
        found.push_back(child);
        for (wxWindow* inner : Descendants(child))
            found.push_back(inner);
    }
    return found;
}

std::string SaveScreenshot(wxWindow& window, const std::string& fileName)
{
    // Beside the test program, so a run from the source folder leaves nothing in it.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "screenshots";
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / fileName).string();
    GtkWidget* widget = window.GetHandle();
    // A control that changed since the last frame has its new size before it is drawn.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_check_resize(GTK_CONTAINER(widget));
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0)
        return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    gtk_widget_draw(widget, context);
    cairo_destroy(context);
    const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return saved ? path : std::string();
}
