#pragma once

#include <QByteArray>
#include <QString>

struct TEnvironmentalSettingValues;

// The program settings document (root "EnvironmentalSetting", file
// "AppSetting\Environmental.Setting", never an archive part). It keeps no placement. Callers hold
// FormSettingLock around each call (see FormSettingLock.h).

// Replaces the buffer's content with the document: "System"/"Restriction_Stanby" True first,
// then every setting in the order of its sections.
void EnvironmentalSetting_DetailToStream(QByteArray& Stream, const TEnvironmentalSettingValues& values);

// Reads the document into values: every key the document lacks takes the document's default
// (TEnvironmentalSettingValues::DocumentDefaults), whatever values held before. The stored
// standby restriction is never read: sleep is always held off. False when the bytes are not a
// well-formed document: values is left alone and errorText says why.
bool EnvironmentalSetting_StreamToDetail(const QByteArray& Stream, TEnvironmentalSettingValues& values,
                                         QString* errorText = nullptr);
