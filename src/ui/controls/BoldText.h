#pragma once

class wxStaticText;

// Turns the text bold and makes room for it: the toolkit measures a label in the font it had
// when made, so a bolder one would be cut or wrapped.
void BoldText(wxStaticText* text);
