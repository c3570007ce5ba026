#pragma once

#include <QByteArray>

class IFormPlacement;

// The sub-counter window's placement document (root "FormSetting_SubCounter", file and archive
// part "FormSubCounter.Setting"): section "Form" with "Top", "Left" and "FirstTime" only. The
// window has a fixed size, so no size is kept, and its current position is what is stored.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

// Replaces the buffer's content with the document.
void FormSetting_SubCounter_DetailToStream(QByteArray& Stream, const IFormPlacement& form);
// Applies the document to the window. False when the bytes are not a well-formed document:
// nothing is applied then.
bool FormSetting_SubCounter_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition);
