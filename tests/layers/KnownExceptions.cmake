# The includes against the layers that the sources still hold, one entry a file and folder
# included. Take an entry off when its file no longer needs it; the check fails until then.
set(known_exceptions
  # The window, its pages and dialogs still reach the application itself.
  "ui/ApplicationAccess.cpp -> app"
  "ui/MainWindow.cpp -> app"
  "ui/MainWindowCommands.cpp -> app"
  "ui/MainWindowMenus.cpp -> app"
  "ui/MainWindowOpening.cpp -> app"
  "ui/MainWindowSaving.cpp -> app"
  "ui/MainWindowTexts.cpp -> app"
  "ui/controls/ChoiceControlUtils.cpp -> app"
  "ui/dialogs/NewGeneDialog.cpp -> app"
  "ui/geneeditor/GeneContextMenu.cpp -> app"
  "ui/geneeditor/GeneOperations.cpp -> app"
  "ui/geneeditor/NewGeneChoices.cpp -> app"
  "ui/pages/CoverPanel.cpp -> app"
  "ui/pages/GeneEditorPanel.cpp -> app"
  "ui/pages/GeneEditorPanelClipboard.cpp -> app"
  "ui/pages/GeneEditorPanelMenu.cpp -> app"
  # Genes compare and describe their fields through the field registry, which is built on them.
  "model/GeneComparison.cpp -> registry"
  "model/GeneDetailsText.cpp -> registry"
  "model/RateDescriptions.cpp -> registry"
)
