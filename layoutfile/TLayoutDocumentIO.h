#pragma once

#include "layoutfile/LayoutTables.h"

#include <QStringList>

#include <functional>

class ILayoutPageSink;
class ILayoutPageSource;
class TSettingsDocument;

// Reads a layout document into the pages and writes the pages into a layout document, both by
// walking the section list and the key tables.
namespace LayoutDocumentIO {

// The document's SettingVersion, 100 when it has none. Versions above the current one read like
// the current one.
int SettingVersion(const TSettingsDocument& doc);

// The load: the groups in load order, each section of a group in file order; `afterGroup` runs
// after each of the first ten groups (the load splash steps there). A missing section or key
// gives the row's default; a value that does not convert gives the default too.
void Read(const TSettingsDocument& doc, ILayoutPageSink& sink, const std::function<void()>& afterGroup = {});

// One section alone (the editor's own reads of a section, the tests).
void ReadSection(const TSettingsDocument& doc, const TLayoutSection& section, int version, ILayoutPageSink& sink);

// The picture file names the document holds (every file-name key of a section it knows, empty ones
// left out), as it stores them, in the order it holds them: the first key of the file first.
QStringList PictureNames(const TSettingsDocument& doc);

// The save: General, then every section in file order with every key of its table.
TSettingsDocument Write(ILayoutPageSource& source);

// The font keys of an item, as read: the size limited to what the font dialog offers.
TLayoutFont ReadItemFont(const TSettingsDocument& doc, const char* section);

// Font sizes an item may be given, in pixels.
inline constexpr int kMinFontPixelSize = 8;
inline constexpr int kMaxFontPixelSize = 128;

} // namespace LayoutDocumentIO
