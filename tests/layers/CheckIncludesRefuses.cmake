# Plants each kind of forbidden include in a small source tree and expects CheckIncludes.cmake to
# fail on it and name the file; the tree without them passes.
# Run as: cmake -DWORK_DIR=<empty folder to use> -P CheckIncludesRefuses.cmake
cmake_minimum_required(VERSION 3.22)

set(check "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake")
set(tree "${WORK_DIR}/src")
set(exceptions "${WORK_DIR}/exceptions.cmake")

# Every allowed kind once: within a layer, down the layers, beside the file, relative, in angle
# brackets, the toolkit in ui and app, system headers, one listed exception, the main window
# from its own folder and from app, a genome reader from the genome window and the view logic,
# the genome session from itself and the main window, a type of the windows named in the windows,
# and a view struct that is no window interface.
set(allowed
  [=[utils/Text.h|#include <string>]=]
  [=[model/Local.h|#include "utils/Text.h"]=]
  [=[model/Gene.h|#include "Local.h"]=]
  [=[model/genes/Organ.h|#include "../Gene.h"]=]
  [=[io/File.cpp|#include "../model/Gene.h"]=]
  [=[io/Dna.cpp|#include <sys/types.h>]=]
  [=[connection/Link.cpp|#  include   <utils/Text.h>]=]
  [=[view/Rows.cpp|#include "model/genes/Organ.h"]=]
  [=[ui/Window.h|#include <wx/frame.h>]=]
  [=[ui/Rows.cpp|#include "view/Rows.h"]=]
  [=[ui/Listed.cpp|#include "app/App.h"]=]
  [=[app/App.h|#include "wx/app.h"]=]
  [=[app/App.cpp|#include "../ui/Window.h"]=]
  [=[ui/mainwindow/MainWindow.h|#include <wx/frame.h>]=]
  [=[ui/mainwindow/MainWindowMenus.cpp|#include "MainWindow.h"]=]
  [=[app/Windows.cpp|#include "ui/mainwindow/MainWindow.h"]=]
  [=[ui/mainwindow/Opener.cpp|#include "io/GenomeFile.h"]=]
  [=[view/GenomeFileRead.cpp|#include "io/containers/PrayGenomes.h"]=]
  [=[view/GenomeSession.cpp|#include "GenomeSession.h"]=]
  [=[ui/mainwindow/MainWindowDocument.cpp|#include "view/GenomeSession.h"]=]
  [=[view/Catch.h|struct WindowCatchUp {}]=]
  [=[ui/pages/Panel.h|class GeneEditorPanel final : public Base {}]=]
  [=[ui/pages/Uses.cpp|void Show(GeneEditorPanel& page) {}]=]
  [=[undo/Edit.h|struct GenomeEdit {}]=])
set(listed [=[set(known_exceptions "ui/Listed.cpp -> app")]=])

set(forbidden
  [=[quoted|model/Planted.cpp|#include "ui/Window.h"]=]
  [=[angle brackets|model/Planted.cpp|#include <ui/Window.h>]=]
  [=[relative|model/genes/Planted.cpp|#include "../../ui/Window.h"]=]
  [=[relative through the same folder|io/Planted.cpp|# include "./../ui/Window.h"]=]
  [=[toolkit quoted|model/Planted.cpp|#include "wx/string.h"]=]
  [=[toolkit in angle brackets|registry/Planted.h|#include <wx/string.h>]=]
  [=[toolkit in the view logic|view/Planted.cpp|#include <wx/string.h>]=]
  [=[GTK in the view logic|view/Planted.cpp|#include <gtk/gtk.h>]=]
  [=[view up to ui|view/Planted.cpp|#include "ui/Window.h"]=]
  [=[core up to the view logic|analysis/Planted.cpp|#include "view/Rows.h"]=]
  [=[core upwards|model/Planted.cpp|#include "io/File.h"]=]
  [=[utils to another layer|utils/Planted.cpp|#include <model/Gene.h>]=]
  [=[ui up to app, unlisted|ui/Planted.cpp|#include "app/App.h"]=]
  [=[a folder outside the layers|extras/Planted.cpp|#include "utils/Text.h"]=]
  [=[the main window from a tool window|ui/tools/Planted.cpp|#include "ui/mainwindow/MainWindow.h"]=]
  [=[the main window, relative|ui/pages/Planted.cpp|#include "../mainwindow/MainWindow.h"]=]
  [=[a genome reader from a tool window|ui/comparison/Planted.cpp|#include "io/GenomeFile.h"]=]
  [=[captions from a dialog|ui/dialogs/Planted.cpp|#include "io/CaptionFileStorage.h"]=]
  [=[a container reader, relative|ui/crossover/Planted.cpp|#include "../../io/containers/PrayGenomes.h"]=]
  [=[the genome session from a page|ui/pages/Planted.cpp|#include "view/GenomeSession.h"]=]
  [=[the genome session from the view logic|view/pages/Planted.cpp|#include "../GenomeSession.h"]=]
  [=[a page host named in the undo layer|undo/commands/Planted.h|struct Planted : GeneEditorPageHost {}]=]
  [=[a dialog-manager host named in the undo layer|undo/Planted.cpp|void Close(GeneDialogManagerHost& dialogs) {}]=]
  [=[the window as edits reach it, in the undo layer|undo/Planted.h|void Refresh(EditHost* window) {}]=]
  [=[a window host declared in the view logic|view/Planted.h|struct EditHost {}]=]
  [=[a page interface declared in the view logic|view/geneeditor/Planted.h|class GeneEditorPageHost]=]
  [=[a dialog-manager interface in the view logic|view/Planted.h|class GeneDialogManagerHost final : public Base {}]=]
  [=[a window type named in the view logic|view/Planted.cpp|void Show(GeneEditorPanel& page) {}]=]
  [=[a window type named in the undo layer|undo/Planted.cpp|// Reaches the GeneEditorPanel.]=])

function(write_tree extra)
  file(REMOVE_RECURSE "${tree}")
  foreach(entry ${allowed} ${extra})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 text)
    file(WRITE "${tree}/${path}" "#pragma once\n${text}\n")
  endforeach()
endfunction()

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DEXCEPTIONS_FILE=${exceptions} -P ${check}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

set(faults "")
file(WRITE "${exceptions}" "${listed}\n")
write_tree("")
run_check(code out)
if(NOT code EQUAL 0)
  string(APPEND faults "The allowed includes were refused:\n${out}\n")
endif()

foreach(case ${forbidden})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 kind)
  list(GET parts 1 path)
  list(GET parts 2 text)
  write_tree("${path}|${text}")
  run_check(code out)
  string(FIND "${out}" "${path}:" named)
  if(code EQUAL 0 OR named EQUAL -1)
    string(APPEND faults "A forbidden include (${kind}) passed: ${path}: ${text}\n${out}\n")
  endif()
endforeach()

# A listed exception whose file no longer includes what it was listed for.
file(WRITE "${exceptions}" "${listed}\nlist(APPEND known_exceptions \"ui/Window.h -> app\")\n")
write_tree("")
run_check(code out)
string(FIND "${out}" "ui/Window.h -> app: no longer included" named)
if(code EQUAL 0 OR named EQUAL -1)
  string(APPEND faults "A listed exception no longer needed passed:\n${out}\n")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
