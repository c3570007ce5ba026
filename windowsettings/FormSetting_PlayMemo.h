#pragma once

#include <QByteArray>

class IFormPlacement;

// The memo window's document (root "FormSetting_PlayMemo", file and archive part
// "FormPlayMemo.Setting"): section "Form" with the window's restored-state "Top", "Left",
// "Width", "Height", then "SplitPos" (the height of the machine-information memo above the
// splitter) and "FirstTime".
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

constexpr int kPlayMemoDefaultWidth = 400;
constexpr int kPlayMemoDefaultHeight = 400;
constexpr int kPlayMemoDefaultSplitPos = 150;

// Replaces the buffer's content with the document.
void FormSetting_PlayMemo_DetailToStream(QByteArray& Stream, const IFormPlacement& form, int SplitPos);
// Applies the document to the window. Only with RestorePosition are the placement and SplitPos
// taken (a missing "SplitPos" gives 150); otherwise SplitPos is left as it is. False when the
// bytes are not a well-formed document: nothing is applied then.
bool FormSetting_PlayMemo_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition,
                                         int& SplitPos);
