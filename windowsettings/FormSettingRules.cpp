#include "windowsettings/FormSettingRules.h"

#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/FileHelpers.h"
#include "core/TSettingsDocument.h"
#include "windowsettings/IFormPlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {
const QString kForm = QStringLiteral("Form");
} // namespace

bool FormSettingReadDocument(const QByteArray& stream, TSettingsDocument& doc, QString* errorText) {
    return doc.loadFromBytes(stream, errorText);
}

void FormSettingReadFormSection(const TSettingsDocument& doc, IFormPlacement& form, bool restorePosition,
                                const TFormPlacementRules& rules) {
    if (restorePosition) {
        form.SetTop(doc.readInteger(kForm, QStringLiteral("Top"), form.Top()));
        form.SetLeft(doc.readInteger(kForm, QStringLiteral("Left"), form.Left()));
        if (rules.resizable) {
            form.SetWidth(doc.readInteger(kForm, QStringLiteral("Width"), rules.defaultWidth));
            form.SetHeight(doc.readInteger(kForm, QStringLiteral("Height"), rules.defaultHeight));
        }
    }
    if (doc.readBool(kForm, QStringLiteral("FirstTime"), true)) {
        const QPoint centre = form.CenteredPos();
        form.SetLeft(centre.x());
        form.SetTop(centre.y());
    }
    form.KeepOnDesktop();
}

void FormSettingWriteFormSection(TSettingsDocument& doc, const IFormPlacement& form, const TFormPlacementRules& rules) {
    FormSettingWritePlacementKeys(doc, form, rules);
    FormSettingWriteFirstTime(doc);
}

void FormSettingWritePlacementKeys(TSettingsDocument& doc, const IFormPlacement& form,
                                   const TFormPlacementRules& rules) {
    int top = form.Top();
    int left = form.Left();
    int width = form.Width();
    int height = form.Height();
    if (rules.storeNormalBounds) {
        const TFormNormalBounds b = form.NormalBounds();
        top = b.Top;
        left = b.Left;
        width = b.Width;
        height = b.Height;
    }
    doc.writeInteger(kForm, QStringLiteral("Top"), top);
    doc.writeInteger(kForm, QStringLiteral("Left"), left);
    if (rules.resizable) {
        doc.writeInteger(kForm, QStringLiteral("Width"), width);
        doc.writeInteger(kForm, QStringLiteral("Height"), height);
    }
}

void FormSettingWriteFirstTime(TSettingsDocument& doc) { doc.writeBool(kForm, QStringLiteral("FirstTime"), false); }

namespace {
// Entries of the stored column order; 999 is no entry. Grids have far fewer columns.
constexpr int kColumnOrderTableSize = 128;
constexpr int kNoColumnEntry = 999;
QString HeaderIndexKey(int i) { return QStringLiteral("HeaderIndex%1").arg(i); }
} // namespace

void FormSettingWriteColumnOrder(TSettingsDocument& doc, const QString& section, int count,
                                 const std::function<int(int position)>& tagAt) {
    for (int i = 0; i < count; ++i)
        doc.writeInteger(section, HeaderIndexKey(i), tagAt(i));
}

void FormSettingReadColumnOrder(const TSettingsDocument& doc, const QString& section, int count,
                                const std::function<int(int position)>& tagAt,
                                const std::function<void(int from, int to)>& move) {
    count = std::clamp(count, 0, kColumnOrderTableSize);
    std::array<int, kColumnOrderTableSize> entries;
    entries.fill(kNoColumnEntry);
    for (int i = 0; i < count; ++i)
        entries[std::size_t(i)] = doc.readInteger(section, HeaderIndexKey(i), kNoColumnEntry);
    for (int i = 0; i + 1 < count; ++i) {
        if (entries[std::size_t(i)] == kNoColumnEntry)
            continue;
        // Only a column after position i moves; one already there or placed earlier stays.
        for (int p = i + 1; p < count; ++p) {
            if (tagAt(p) == entries[std::size_t(i)]) {
                move(p, i);
                break;
            }
        }
    }
}

void FormSettingWriteStream(const TSettingsDocument& doc, QByteArray& stream) { stream = doc.toBytes(); }

bool LoadSettingFileBytes(const QString& path, QByteArray& bytes, QString* errorText) {
    bytes.clear();
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("設定ファイルを開けません：%1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool SaveSettingFileBytes(const QString& path, const QByteArray& bytes, QString* errorText) {
    if (WriteFileReplacing(path, bytes))
        return true;
    if (errorText)
        *errorText = QStringLiteral("設定ファイルを保存できません：%1").arg(QDir::toNativeSeparators(path));
    return false;
}

QString AppSettingFilePath(const QString& fileName) {
    return AppPath().isEmpty() ? QString() : AppPath() + QStringLiteral("AppSetting/") + fileName;
}

bool ReadAppSettingFile(const QString& fileName, QByteArray& bytes) {
    const QString path = AppSettingFilePath(fileName);
    QString error;
    if (!path.isEmpty() && LoadSettingFileBytes(path, bytes, &error))
        return true;
    if (!error.isEmpty())
        AddAppStatusMessage(error);
    return false;
}

bool WriteAppSettingFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = AppSettingFilePath(fileName);
    QString error;
    if (path.isEmpty() || SaveSettingFileBytes(path, bytes, &error))
        return true;
    AddAppStatusMessage(error);
    qWarning("%s", qUtf8Printable(error));
    return false;
}

void ApplyAppSettingFile(const QString& fileName, const QString& windowCaption,
                         const std::function<bool(const QByteArray&)>& apply) {
    QByteArray bytes;
    if (!ReadAppSettingFile(fileName, bytes))
        return;
    if (!apply(bytes))
        AddAppStatusMessage(QStringLiteral("%1の設定ファイル(%2)が壊れているため、既定の設定で表示します。")
                                .arg(windowCaption, fileName));
}

void WriteAppSettingDocument(const QString& fileName, const std::function<QByteArray()>& build) {
    if (AppSettingFilePath(fileName).isEmpty())
        return;
    WriteAppSettingFile(fileName, build());
}
