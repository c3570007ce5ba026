#pragma once

#include "core/SharedTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class IFormPlacement;
class TSettingsDocument;

// What every window-setting document shares: the section "Form" with the window's placement
// and "FirstTime", and how a document travels through a byte buffer (the memory stream of
// the callers: a file's or an archive part's bytes).

// How a window's placement is kept.
struct TFormPlacementRules {
    // The user can change the window's size: "Width" and "Height" are kept too, and a
    // document without them gives these defaults.
    bool resizable = false;
    int defaultWidth = 0;
    int defaultHeight = 0;
    // The writer stores the restored-state bounds (a minimised or maximised window keeps its
    // normal placement); false: the position the window has at that moment.
    bool storeNormalBounds = true;
};

// Reader steps 1 to 3: parses the buffer as a settings document. The root's name is not
// compared, so a document of another window reads like this one's and each key it lacks
// takes its default. False (nothing to apply) when the bytes are not a well-formed document;
// errorText says why.
bool FormSettingReadDocument(const QByteArray& stream, TSettingsDocument& doc, QString* errorText = nullptr);

// Reader steps 4 to 6: with restorePosition Top then Left (and for a resizable window Width and
// Height) from the document, each missing key keeping the current value (the default size for
// Width and Height); "FirstTime" (missing = True) centres the window, Left then Top, whatever
// restorePosition says; last the desktop check.
void FormSettingReadFormSection(const TSettingsDocument& doc, IFormPlacement& form, bool restorePosition,
                                const TFormPlacementRules& rules);

// Writer step 3: "Top", "Left" (then "Width", "Height" for a resizable window) and
// "FirstTime" False.
void FormSettingWriteFormSection(TSettingsDocument& doc, const IFormPlacement& form, const TFormPlacementRules& rules);
// The two halves of step 3, for a document that keeps a key of its own between them.
void FormSettingWritePlacementKeys(TSettingsDocument& doc, const IFormPlacement& form,
                                   const TFormPlacementRules& rules);
void FormSettingWriteFirstTime(TSettingsDocument& doc);

// The column order of a log grid in a section of keys "HeaderIndex<position>" whose values are the
// tags of the columns standing there (tags never change, so they name columns wherever the user
// moved them). The writer stores positions 0 .. count - 1. The reader moves, for each position in
// turn, the first column after it that carries the stored tag to it; a missing entry, a tag that
// names no column or one that stands at an earlier position leaves that position as it is.
void FormSettingWriteColumnOrder(TSettingsDocument& doc, const QString& section, int count,
                                 const std::function<int(int position)>& tagAt);
void FormSettingReadColumnOrder(const TSettingsDocument& doc, const QString& section, int count,
                                const std::function<int(int position)>& tagAt,
                                const std::function<void(int from, int to)>& move);

// Writer step 5: the buffer's whole content becomes the document.
void FormSettingWriteStream(const TSettingsDocument& doc, QByteArray& stream);

// Settings files in AppSetting\ and user files. A missing file is not an error: false
// without errorText, and the caller does not call the reader.
bool LoadSettingFileBytes(const QString& path, QByteArray& bytes, QString* errorText = nullptr);
// Written through a temporary file and renamed, so a failed write keeps the previous file.
bool SaveSettingFileBytes(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// A settings file in AppSetting\ by its name ("FormMain.Setting"); empty while no program
// folder is known (a window made in a test without one).
QString AppSettingFilePath(const QString& fileName);
// The bytes of an AppSetting\ file for its reader. False when there is nothing to read: no
// program folder or no file (not an error), or a file that cannot be opened (said on the
// status line).
bool ReadAppSettingFile(const QString& fileName, QByteArray& bytes);
// Writes an AppSetting\ file, replacing it; a failure is said on the status line. Nothing
// happens without a program folder.
bool WriteAppSettingFile(const QString& fileName, const QByteArray& bytes);

// A window's creation step: reads its AppSetting\ file and applies it with apply (which takes
// the settings lock around the document call). Nothing happens without the file; a document
// apply refuses as not well-formed is said on the status line, naming the window.
void ApplyAppSettingFile(const QString& fileName, const QString& windowCaption,
                         const std::function<bool(const QByteArray&)>& apply);
// A window's destruction step: writes the document build returns, replacing the file; nothing
// without a program folder.
void WriteAppSettingDocument(const QString& fileName, const std::function<QByteArray()>& build);

// The colour pairs of the log windows' cells, one "<stem>_TextColor" / "<stem>_BGColor" pair of
// keys per colour key in one section. The games log stores the normal rows' pair too; the bonus
// log has none, and its chance-zone text reads white where a document lacks it.
enum class TCellColorPairSet { GamesLog, BonusLog };
void FormSettingWriteCellColorPairs(TSettingsDocument& doc, const QString& section, TCellColorPairSet set,
                                    const std::function<TGridCellColor(TSlumpGraphTargetBonusType)>& get);
void FormSettingReadCellColorPairs(const TSettingsDocument& doc, const QString& section, TCellColorPairSet set,
                                   const std::function<void(TSlumpGraphTargetBonusType, TGridCellColor)>& put);
