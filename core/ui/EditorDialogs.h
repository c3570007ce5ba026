#pragma once

class TColorButton;
class TDialog_ColorChoice;
class TDialog_FontSelect;
class TDialog_FontSelect_FontOnly;

// The colour dialog and the two font dialogs: one instance each for the run, shared by every
// settings window and layout-editor page. The program creates them in their place of the
// window order; a window that uses one first creates it otherwise (tests).
TDialog_ColorChoice* Dialog_ColorChoice();
TDialog_FontSelect* Dialog_FontSelect();
TDialog_FontSelect_FontOnly* Dialog_FontSelect_FontOnly();

// Makes a click on the colour button open the colour dialog on it.
void AttachColorChoiceDialog(TColorButton* button);
