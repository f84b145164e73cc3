/*
 * Passes each call straight on to the genome window, adding no checks or state of its own. The
 * window is held by reference and so has to outlive this object, and its full type is needed only
 * here, which lets the header get by with a declaration.
 */
#include "ui/mainwindow/WindowEditHost.h"

#include "ui/mainwindow/MainWindow.h"

Genome* WindowEditHost::GetGenome() const
{
    return window.GetGenome();
}

GeneEditorPageHost* WindowEditHost::GetGeneEditorPage() const
{
    return window.GetGeneEditorPage();
}

void WindowEditHost::UpdateTitle()
{
    window.UpdateTitle();
}

void WindowEditHost::UpdateStatusBar()
{
    window.UpdateStatusBar();
}

void WindowEditHost::RefreshAfterGenomeChange()
{
    window.RefreshAfterGenomeChange();
}

void WindowEditHost::RefreshGeneLabels()
{
    window.RefreshGeneLabels();
}

void WindowEditHost::RebuildGenesMenu()
{
    window.RebuildGenesMenu();
}

void WindowEditHost::ShowGeneAt(std::size_t position)
{
    window.ShowGeneAt(position);
}

void WindowEditHost::LogWarning(const std::string& text)
{
    window.LogWarning(text);
}

void WindowEditHost::ShowWarning(const std::string& text)
{
    window.ShowWarning(text);
}
