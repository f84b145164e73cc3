#pragma once

// Command identifiers of the main window's menus. The key bindings name them and other windows
// send them, so the menus, the bindings and the handlers must take them from this one list; the
// values themselves are never stored.
enum MenuCommandId : int
{
    IdFileNew = 6001,
    IdFileNewWindow = 6002,
    IdFileOpen = 6003,
    IdFileSave = 6004,
    IdFileSaveAs = 6005,
    IdFileSaveChemicals = 6006,
    IdFileSavePoses = 6007,
    IdFileSaveVariables = 6008,
    IdFileSaveNeurology = 6009,
    IdFileCreateEgg = 6010,
    IdFileClose = 6011,
    IdFileRevert = 6012,
    // One per recent-file position: IdFileRecentFirst + position.
    IdFileRecentFirst = 6013,
    IdFileRecentLast = 6032,
    IdFileClearRecent = 6033,
    IdEditCut = 6036,
    IdEditCopy = 6037,
    IdEditPaste = 6038,
    IdEditPasteReplace = 6039,
    IdEditPasteReplaceSelected = 6040,
    IdEditPasteAsNew = 6041,
    IdEditPasteAfterSelection = 6042,
    IdEditSelectAll = 6043,
    IdEditDelete = 6044,
    IdEditNewGene = 6045,
    IdEditEditGene = 6046,
    IdEditBatchEditAll = 6047,
    IdEditBatchEditSelective = 6048,
    IdEditFind = 6049,
    IdEditJumpToGene = 6051,
    IdViewChromosomeMap = 6052,
    IdToolsAllGeneDetails = 6053,
    IdViewAllNotes = 6054,
    // The three target games in value order.
    IdViewTargetGameFirst = 6055,
    IdViewTargetGameLast = 6057,
    IdToolsOptions = 6058,
    IdToolsResetHeaders = 6059,
    IdToolsValidate = 6060,
    IdToolsCompare = 6061,
    IdToolsCheckAgainstSnippet = 6062,
    IdToolsCrossover = 6063,
    IdToolsMutate = 6064,
    IdToolsSaveDefaultCaptions = 6065,
    IdToolsGeneLibrary = 6066,
    IdLiveWorldMap = 6067,
    // The Genes menu's entries for open gene dialogs, numbered anew at every rebuild.
    IdGenesFirstEntry = 10000,
    IdGenesCloseAll = 15000,
};
