#pragma once

#include <QByteArray>

class IFormPlacement;

// The main window's placement document (root "FormSetting_MainForm", file and archive part
// "FormMain.Setting"): section "Form" with "Top", "Left" and "FirstTime" only. The main
// window's size is not kept here, and its current position is what is stored (a minimised
// main window stores where it is at that moment).
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

// Replaces the buffer's content with the document.
void FormSetting_MainForm_DetailToStream(QByteArray& Stream, const IFormPlacement& form);
// Applies the document to the window. False when the bytes are not a well-formed document:
// nothing is applied then.
bool FormSetting_MainForm_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition);
