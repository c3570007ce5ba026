#pragma once

#include <QString>

class QWidget;
class TDialog_MyDialog;

// The shared message dialog. Every window reports through it.

// The one dialog of the program, created on first use.
TDialog_MyDialog* MsgDialog();
// Shows the dialog modally; returns 1 OK, 6 Yes, 7 No or 2 (frame closed).
int ShowMsgDialog(int type, const QString& caption, const QString& text);
// Shows the dialog without waiting (notices the caller closes again with CloseMsgDialog).
// With an owner the notice is that window's own: it stays over it, modal to it, until the user
// answers it, however the user clicks about (a failure reported while the window is in use), and
// goes with the window; CloseMsgDialog leaves it.
void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text, QWidget* owner = nullptr);
void CloseMsgDialog();

// The system beep for a message type (1/6 information, 2/5 warning, 3/7 error, 4 question);
// the platform has a single beep, so every type sounds the same. Never fails.
void PlayMessageBeep(int beepType);
