#pragma once

#include <QString>

class IFormPlacement;
class QByteArray;
class QWidget;

// A window's placement document kept in AppSetting\ (read when the window is created, written
// when it goes), through the document's own reader and writer, each under FormSettingLock.
using TFormPlacementReader = bool (*)(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition);
using TFormPlacementWriter = void (*)(QByteArray& Stream, const IFormPlacement& form);

// Applies AppSetting\<fileName> to the window with its position restored. No file: nothing
// happens. A document that does not read is said on the status line with brokenText.
void ReadFormPlacementFile(QWidget* form, const QString& fileName, TFormPlacementReader reader,
                           const QString& brokenText);
// Writes the window's document to AppSetting\<fileName>, replacing the file; nothing without a
// program folder.
void WriteFormPlacementFile(QWidget* form, const QString& fileName, TFormPlacementWriter writer);
