/*
 * Keeps the list of saved data logs as a CSV file in UTF-8, one line per entry: save date, archive
 * name, model name. Load reads it through Parse into a fixed array of kEntries; Add pushes a new
 * entry to the front and drops the last one; Save writes it through Format. StateOf and
 * CheckStates set each entry's check bits by looking for the archive and the model and comparing
 * the archive's modified time with the stored date; the icon and CanLoad functions read those
 * bits.
 */
#include "playdata/DataLogSaveHistory.h"

#include "core/FileHelpers.h"
#include "playdata/DataFileManagerRules.h"

#include <QFile>
#include <QFileInfo>

namespace DataLogSaveHistoryFile {
namespace {

// Formatted by FormatSaveDate like the stored SaveDate, so StateOf can compare the two as strings.
QString FileModified(const std::optional<QString>& path) {
    if (!path)
        return {};
    const QFileInfo info(*path);
    if (!info.isFile())
        return {};
    return FormatSaveDate(info.lastModified());
}

QString QuotedIfNeeded(const QString& field) {
    // Only a comma or a double quote leads to quoting; e.g. a"b becomes "a""b".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Fields of one line: a field starting with a double quote runs to its closing quote (doubled
// quotes stand for one); any other field runs to the next comma. Windows names hold no double
// quote, so an old unquoted line never starts a field with one.
QStringList SplitLine(const QString& line) {
    QStringList fields;
    int i = 0;
    const int n = int(line.size());
    // Example: "a,b",c gives the fields a,b and c; x, gives "x" and an empty field; an empty line
    // gives one empty field.
    while (true) {
        QString field;
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // Anything between the closing quote and the next comma belongs to the field.
            while (i < n && line[i] != QLatin1Char(','))
                field += line[i++];
        } else {
            while (i < n && line[i] != QLatin1Char(','))
                field += line[i++];
        }
        fields << field;
        // A line ending in a comma reaches here with i == n after the comma, loops once more and
        // adds the trailing empty field.
        if (i >= n)
            break;
        ++i; // the comma
    }
    return fields;
}

} // namespace

QString FormatSaveDate(const QDateTime& time) { return time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")); }

QByteArray Format(const TEntries& entries) {
    QString text;
    for (const TDataLogSaveHistory& e : entries)
        text += QuotedIfNeeded(e.SaveDate) + QLatin1Char(',') + QuotedIfNeeded(e.SaveLogFileName) + QLatin1Char(',') +
                QuotedIfNeeded(e.UseMachineConfigFileName) + QLatin1String("\r\n");
    return text.toUtf8();
}

TEntries Parse(const QByteArray& utf8) {
    // Entries without a line stay value-initialised, lines beyond kEntries are ignored, and
    // value() turns a missing field into an empty string.
    TEntries entries{};
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Turns CR LF, a lone CR and LF all into LF, so files with any line ending split the same way.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int k = 0; k < kEntries && k < lines.size(); ++k) {
        const QStringList fields = SplitLine(lines[k]);
        TDataLogSaveHistory& e = entries[size_t(k)];
        e.SaveDate = fields.value(0);
        e.SaveLogFileName = fields.value(1);
        e.UseMachineConfigFileName = fields.value(2);
    }
    return entries;
}

int StateOf(const TDataLogSaveHistory& entry) {
    int check = 0;
    const std::optional<QString> archive = DataFileManagerRules::ArchivePath(entry.SaveLogFileName);
    if (DataFileManagerRules::IsFile(archive)) {
        check |= kArchiveExists;
        // Only a date equal to the saved one, to the second, counts as unchanged.
        if (FileModified(archive) == entry.SaveDate)
            check |= kArchiveUnchanged;
    }
    if (DataFileManagerRules::IsFile(DataFileManagerRules::ModelPath(entry.UseMachineConfigFileName)))
        check |= kModelExists;
    // Only these two combinations add an icon value: archive and model present but archive
    // changed, or all three bits.
    if (check == (kArchiveExists | kModelExists))
        check += kIconChanged;
    else if (check == (kArchiveExists | kArchiveUnchanged | kModelExists))
        check += kIconOK;
    return check;
}

void CheckStates(TEntries& entries) {
    for (TDataLogSaveHistory& e : entries)
        e.SaveLogFileCheck = StateOf(e);
}

int ModelIcon(int check) { return (check & kModelExists) ? kIconOK : kIconNG; }

// Missing archive: NG; present and unchanged: OK; present but changed: Changed.
int ArchiveIcon(int check) {
    if (!(check & kArchiveExists))
        return kIconNG;
    return (check & kArchiveUnchanged) ? kIconOK : kIconChanged;
}

// A changed archive can still be loaded; only the presence of both files is required.
bool CanLoad(int check) { return (check & kArchiveExists) && (check & kModelExists); }

void Add(TEntries& entries, const QString& saveLogFileName, const QString& useMachineConfigFileName) {
    // Copies from the end backwards, so each entry moves down one slot and the last one is
    // dropped.
    for (int k = kEntries - 1; k > 0; --k)
        entries[size_t(k)] = entries[size_t(k - 1)];
    TDataLogSaveHistory& e = entries[0];
    e = TDataLogSaveHistory{};
    e.SaveLogFileName = saveLogFileName;
    e.UseMachineConfigFileName = useMachineConfigFileName;
    // The date is the archive's modified time at this call (empty when it is not found), so the
    // archive should already be written for StateOf to see it as unchanged later.
    e.SaveDate = FileModified(DataFileManagerRules::ArchivePath(saveLogFileName));
}

bool Load(const QString& fileName, TEntries& entries) {
    // Cleared first, so both a missing file (true) and an unreadable file (false) leave an empty
    // list.
    entries = TEntries{};
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    entries = Parse(file.readAll());
    return true;
}

bool Save(const QString& fileName, const TEntries& entries, QString* errorText) {
    return WriteFileReplacing(fileName, Format(entries), errorText);
}

} // namespace DataLogSaveHistoryFile
