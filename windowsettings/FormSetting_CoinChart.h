#pragma once

// The coin chart window's settings document (root "FormSetting_CoinChart", file and archive part
// "FormCoinChart.Setting", user files "*.CoinChartSetting"): the window's placement and size, then
// the chart's colours, gradient, line widths and automatic reload, in sections written in that
// order. The view choices (games range, coin range, expectation line) are not kept.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

#include <QByteArray>

class ICoinChartSettingTarget;

// Replaces the buffer's content with the document: the window's normal (restored) placement.
void FormSetting_CoinChart_DetailToStream(QByteArray& Stream, const ICoinChartSettingTarget& target);
// Applies the document, each key pushed into its control right after it is read, so the chart is
// recoloured key by key. False when the bytes are not a well-formed document: nothing is applied
// then.
bool FormSetting_CoinChart_StreamToDetail(const QByteArray& Stream, ICoinChartSettingTarget& target,
                                          bool RestorePosition);

// The window-setting file in AppSetting\ and the user files' folder and extension.
inline constexpr const char16_t* kCoinChartSettingFileName = u"FormCoinChart.Setting";
inline constexpr const char16_t* kCoinChartUserSettingFolder = u"FormSetting/FormCoinChart";
inline constexpr const char16_t* kCoinChartUserSettingExtension = u"CoinChartSetting";
