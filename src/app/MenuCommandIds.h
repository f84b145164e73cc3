#pragma once

// Command identifiers of the main window's menus. The key bindings name them, so the menus and
// the bindings must take them from this one list; the values themselves are never stored.
enum MenuCommandId : int
{
    IdFileNew = 6001,
    IdFileNewWindow = 6002,
    IdFileOpen = 6003,
    IdFileSave = 6004,
    IdFileSaveAs = 6005,
    IdFileClose = 6011,
    IdEditCut = 6036,
    IdEditCopy = 6037,
    IdEditPaste = 6038,
    IdEditPasteReplace = 6039,
    IdEditPasteReplaceSelected = 6040,
    IdEditPasteAsNew = 6041,
    IdEditSelectAll = 6043,
    IdEditBatchEditAll = 6047,
    IdEditBatchEditSelective = 6048,
    IdEditFind = 6049,
    IdEditJumpToGene = 6051,
    IdToolsGeneLibrary = 6066,
};
