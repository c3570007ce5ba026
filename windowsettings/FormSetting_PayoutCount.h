#pragma once

// The payout count window's settings document (root "FormSetting_PayoutCount", file and archive
// part "FormPayoutCount.Setting", user files "*.PayoutCountSetting"): the window's placement and
// size, then the shown rows "PayoutCount00" .. "PayoutCount17". The settings window's
// selection-clearing switch is not kept.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

#include <QByteArray>

class IPayoutCountSettingTarget;

// Replaces the buffer's content with the document: the window's normal (restored) placement.
void FormSetting_PayoutCount_DetailToStream(QByteArray& Stream, const IPayoutCountSettingTarget& target);
// Applies the document; a missing row key shows every row but the zero row. False when the bytes
// are not a well-formed document: nothing is applied then.
bool FormSetting_PayoutCount_StreamToDetail(const QByteArray& Stream, IPayoutCountSettingTarget& target,
                                            bool RestorePosition);

inline constexpr const char16_t* kPayoutCountSettingFileName = u"FormPayoutCount.Setting";
inline constexpr const char16_t* kPayoutCountUserSettingFolder = u"FormSetting/FormPayoutCount";
inline constexpr const char16_t* kPayoutCountUserSettingExtension = u"PayoutCountSetting";
