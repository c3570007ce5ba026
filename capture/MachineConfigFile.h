#pragma once

// Reader and writer of model-definition files (*.rwktmc): one TXMLMachineConfigSetting as a
// settings document with the root "MachineConfig".
//
// Nothing here throws. A file that is missing, unreadable, not XML or not a model definition
// leaves the record "not usable" (UsableMachineConfigFile false, every other field as it was)
// and, when errorText is given, says why in a sentence the caller can put into its message.
#include "capture/TXMLMachineConfigSetting.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The full reader. Returns setting.UsableMachineConfigFile. Job_AddSeparatePointOnSlumpGraph
// is not part of the file and is never touched.
bool ReadMachineConfig(const QByteArray& bytes, TXMLMachineConfigSetting& setting, QString* errorText = nullptr);
// The header reader for file lists: on a valid file it sets only UsableMachineConfigFile,
// MachineName, MachineConfigMemo and the two names of AdditionalLoadFiles.
bool ReadMachineConfigFileInfo(const QByteArray& bytes, TXMLMachineConfigSetting& setting,
                               QString* errorText = nullptr);

// Read the whole file, then the reader above. rawBytes receives the file as it was read (empty
// when it could not be read), for the copy the play data keeps.
bool LoadMachineConfigFile(const QString& fileName, TXMLMachineConfigSetting& setting, QString* errorText = nullptr,
                           QByteArray* rawBytes = nullptr);
bool LoadMachineConfigFileInfo(const QString& fileName, TXMLMachineConfigSetting& setting,
                               QString* errorText = nullptr);
// True when the file holds a usable model definition.
bool CheckMachineConfigFile(const QString& fileName);

// The file's bytes for the record: zone 0 starts at game 1, the names and captions are trimmed.
QByteArray MachineConfigToBytes(const TXMLMachineConfigSetting& setting);
// Creates or replaces the file. A failed save keeps the previous file and returns false.
bool SaveMachineConfigFile(const QString& fileName, const TXMLMachineConfigSetting& setting,
                           QString* errorText = nullptr);

// The layout and model-memo files a model names, as paths inside Layout/ and PlayMemo/.
// Empty names and names that would leave their folder give nothing; open these files only
// through these two.
std::optional<QString> MachineConfigLayoutFilePath(const TXMLMachineConfigSetting& setting);
std::optional<QString> MachineConfigMemoFilePath(const TXMLMachineConfigSetting& setting);
