/*
 * Holds the pieces every window-setting document shares: parsing a buffer into a
 * TSettingsDocument, the "Form" placement section, a grid's column order kept as tags, log cell
 * colour pairs, and AppSetting file reading and writing. A reader takes a document from
 * FormSettingReadDocument and then reads its sections; a writer fills a document and finishes with
 * FormSettingWriteStream. The file helpers treat a missing program folder or missing file as
 * nothing to do and put open or save failures on the status line. ApplyAppSettingFile and
 * WriteAppSettingDocument join the file and document layers for a window's creation and
 * destruction.
 */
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
// The one section name that both the placement reader and the placement writer use.
const QString kForm = QStringLiteral("Form");
} // namespace

bool FormSettingReadDocument(const QByteArray& stream, TSettingsDocument& doc, QString* errorText) {
    return doc.loadFromBytes(stream, errorText);
}

void FormSettingReadFormSection(const TSettingsDocument& doc, IFormPlacement& form, bool restorePosition,
                                const TFormPlacementRules& rules) {
    if (restorePosition) {
        // A missing Top or Left keeps the window's current value; Top is set before Left.
        form.SetTop(doc.readInteger(kForm, QStringLiteral("Top"), form.Top()));
        form.SetLeft(doc.readInteger(kForm, QStringLiteral("Left"), form.Left()));
        if (rules.resizable) {
            // Unlike Top and Left, a missing Width or Height falls back to the rules' default
            // size, not to the current size.
            form.SetWidth(doc.readInteger(kForm, QStringLiteral("Width"), rules.defaultWidth));
            form.SetHeight(doc.readInteger(kForm, QStringLiteral("Height"), rules.defaultHeight));
        }
    }
    // A missing FirstTime counts as true, so a document without a Form section centres the window;
    // this runs whatever restorePosition says and overrides the Top and Left just read.
    if (doc.readBool(kForm, QStringLiteral("FirstTime"), true)) {
        const QPoint centre = form.CenteredPos();
        form.SetLeft(centre.x());
        form.SetTop(centre.y());
    }
    // Runs last, so the desktop check sees the final position after restoring or centring.
    form.KeepOnDesktop();
}

void FormSettingWriteFormSection(TSettingsDocument& doc, const IFormPlacement& form, const TFormPlacementRules& rules) {
    // FirstTime is always written false, so a window that has saved once is not centred again on
    // the next read.
    FormSettingWritePlacementKeys(doc, form, rules);
    FormSettingWriteFirstTime(doc);
}

void FormSettingWritePlacementKeys(TSettingsDocument& doc, const IFormPlacement& form,
                                   const TFormPlacementRules& rules) {
    int top = form.Top();
    int left = form.Left();
    int width = form.Width();
    int height = form.Height();
    // All four values are replaced together, so a minimised or maximised window stores its normal
    // bounds rather than its current ones.
    if (rules.storeNormalBounds) {
        const TFormNormalBounds b = form.NormalBounds();
        top = b.Top;
        left = b.Left;
        width = b.Width;
        height = b.Height;
    }
    doc.writeInteger(kForm, QStringLiteral("Top"), top);
    doc.writeInteger(kForm, QStringLiteral("Left"), left);
    // Width and Height are written only for a resizable window, matching the reader, which reads
    // them only then.
    if (rules.resizable) {
        doc.writeInteger(kForm, QStringLiteral("Width"), width);
        doc.writeInteger(kForm, QStringLiteral("Height"), height);
    }
}

void FormSettingWriteFirstTime(TSettingsDocument& doc) { doc.writeBool(kForm, QStringLiteral("FirstTime"), false); }

namespace {
// Entries of the stored column order; 999 is no entry. Grids have far fewer columns.
constexpr int kColumnOrderTableSize = 128;
// The sentinel doubles as readInteger's default, so a missing key and a stored 999 both mean no
// entry.
constexpr int kNoColumnEntry = 999;
QString HeaderIndexKey(int i) { return QStringLiteral("HeaderIndex%1").arg(i); }
} // namespace

void FormSettingWriteColumnOrder(TSettingsDocument& doc, const QString& section, int count,
                                 const std::function<int(int position)>& tagAt) {
    // Stores the tag at each display position, position i under key HeaderIndex<i>.
    for (int i = 0; i < count; ++i)
        doc.writeInteger(section, HeaderIndexKey(i), tagAt(i));
}

void FormSettingReadColumnOrder(const TSettingsDocument& doc, const QString& section, int count,
                                const std::function<int(int position)>& tagAt,
                                const std::function<void(int from, int to)>& move) {
    // A negative count becomes 0 and nothing moves; positions past the table size are ignored.
    count = std::clamp(count, 0, kColumnOrderTableSize);
    std::array<int, kColumnOrderTableSize> entries;
    entries.fill(kNoColumnEntry);
    for (int i = 0; i < count; ++i)
        entries[std::size_t(i)] = doc.readInteger(section, HeaderIndexKey(i), kNoColumnEntry);
    // The last position gets no pass, since no column stands after it to move there.
    for (int i = 0; i + 1 < count; ++i) {
        if (entries[std::size_t(i)] == kNoColumnEntry)
            continue;
        // Only a column after position i moves; one already there or placed earlier stays.
        for (int p = i + 1; p < count; ++p) {
            // Only the first match after i moves. Example: tags 5,7,9 stored as 9,5: position 0
            // finds 9 at position 2 and calls move(2, 0); position 1 then searches from position 2
            // onward for 5.
            if (tagAt(p) == entries[std::size_t(i)]) {
                move(p, i);
                break;
            }
        }
    }
}

// Assigns the whole buffer, so nothing that was in it before survives.
void FormSettingWriteStream(const TSettingsDocument& doc, QByteArray& stream) { stream = doc.toBytes(); }

bool LoadSettingFileBytes(const QString& path, QByteArray& bytes, QString* errorText) {
    // Cleared first, so every false return leaves bytes empty.
    bytes.clear();
    // A missing path or a directory returns false with errorText untouched, which
    // ReadAppSettingFile treats as silence.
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
    // errorText is written only when the replacing write fails.
    if (WriteFileReplacing(path, bytes))
        return true;
    if (errorText)
        *errorText = QStringLiteral("設定ファイルを保存できません：%1").arg(QDir::toNativeSeparators(path));
    return false;
}

QString AppSettingFilePath(const QString& fileName) {
    // The name is appended straight after AppPath plus "AppSetting/", as the test's own path
    // shows; with no program folder the path is empty.
    return AppPath().isEmpty() ? QString() : AppPath() + QStringLiteral("AppSetting/") + fileName;
}

bool ReadAppSettingFile(const QString& fileName, QByteArray& bytes) {
    const QString path = AppSettingFilePath(fileName);
    QString error;
    // error stays empty when there is no folder or no file, so only a file that cannot be opened
    // reaches the status line.
    if (!path.isEmpty() && LoadSettingFileBytes(path, bytes, &error))
        return true;
    if (!error.isEmpty())
        AddAppStatusMessage(error);
    return false;
}

bool WriteAppSettingFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = AppSettingFilePath(fileName);
    QString error;
    // An empty path counts as success: without a program folder there is nothing to write and
    // nothing to report.
    if (path.isEmpty() || SaveSettingFileBytes(path, bytes, &error))
        return true;
    AddAppStatusMessage(error);
    // A save failure also goes to the debug log, whereas a read failure only reaches the status
    // line.
    qWarning("%s", qUtf8Printable(error));
    return false;
}

void ApplyAppSettingFile(const QString& fileName, const QString& windowCaption,
                         const std::function<bool(const QByteArray&)>& apply) {
    QByteArray bytes;
    if (!ReadAppSettingFile(fileName, bytes))
        return;
    // When apply returns false, only a status message naming the caption and the file follows;
    // nothing is undone here.
    if (!apply(bytes))
        AddAppStatusMessage(QStringLiteral("%1の設定ファイル(%2)が壊れているため、既定の設定で表示します。")
                                .arg(windowCaption, fileName));
}

void WriteAppSettingDocument(const QString& fileName, const std::function<QByteArray()>& build) {
    // Checked before build, so no document is built when there is nowhere to store it.
    if (AppSettingFilePath(fileName).isEmpty())
        return;
    WriteAppSettingFile(fileName, build());
}

namespace {
constexpr TAlphaColor kBlack = 0xFF000000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kLightGreen = 0xFF90EE90;
constexpr TAlphaColor kLightBlue = 0xFFADD8E6;
constexpr TAlphaColor kOrange = 0xFFFFA500;
constexpr TAlphaColor kRoyalBlue = 0xFF4169E1;
constexpr TAlphaColor kSlateGrey = 0xFF708090;

// One stored colour pair: the stem of its two key names, the colour key it belongs to, and the
// default a reader uses.
struct TColorPairKey {
    const char* stem;
    TSlumpGraphTargetBonusType key;
    TGridCellColor def;
};
// The defaults equal the colours of the settings windows' "リセット".
const TColorPairKey kColorPairs[] = {
    {"Normal", sgtbtNormal_Normal, {kBlack, kWhite}},
    {"BonusSignal_BIG", sgtbtSignal_BIG, {kWhite, kRed}},
    {"BonusSignal_REG", sgtbtSignal_REG, {kBlack, kLightGreen}},
    {"BonusSignal_ART", sgtbtSignal_ART, {kBlack, kLightBlue}},
    {"BonusSignal_OPT", sgtbtSignal_OPT, {kBlack, kOrange}},
    {"BonusSignal_NowChecking", sgtbtSignal_NowChecking, {kWhite, kRoyalBlue}},
    {"BonusSignal_NotReached", sgtbtSignal_NotReached, {kWhite, kSlateGrey}},
    {"BonusDetail_BIG", sgtbtDetail_BIG, {kWhite, kRed}},
    {"BonusDetail_NBB", sgtbtDetail_NBB, {kWhite, kRed}},
    {"BonusDetail_SBB", sgtbtDetail_SBB, {kWhite, kRed}},
    {"BonusDetail_HBB", sgtbtDetail_HBB, {kWhite, kRed}},
    {"BonusDetail_REG", sgtbtDetail_REG, {kBlack, kLightGreen}},
    {"BonusDetail_MID", sgtbtDetail_MID, {kBlack, kLightGreen}},
    {"BonusDetail_ART", sgtbtDetail_ART, {kBlack, kLightBlue}},
    {"BonusDetail_AT", sgtbtDetail_AT, {kBlack, kLightBlue}},
    {"BonusDetail_RT", sgtbtDetail_RT, {kBlack, kLightBlue}},
    {"BonusDetail_CT", sgtbtDetail_CT, {kBlack, kLightBlue}},
    {"BonusDetail_SIN", sgtbtDetail_SIN, {kBlack, kLightBlue}},
    {"BonusDetail_NEW", sgtbtDetail_NEW, {kBlack, kOrange}},
    {"BonusDetail_ETC", sgtbtDetail_ETC, {kBlack, kOrange}},
    {"BonusDetail_CZ", sgtbtDetail_ChanceZone, {kBlack, kOrange}},
    {"BonusDetail_CB", sgtbtDetail_ChanceBonus, {kBlack, kOrange}},
    {"BonusDetail_NowChecking", sgtbtDetail_NowChecking, {kWhite, kRoyalBlue}},
    {"BonusDetail_NotReached", sgtbtDetail_NotReached, {kWhite, kSlateGrey}},
    {"BonusCounter_Counter1", sgtbtCounter_Counter01, {kWhite, kRed}},
    {"BonusCounter_Counter2", sgtbtCounter_Counter02, {kBlack, kLightGreen}},
    {"BonusCounter_Counter3", sgtbtCounter_Counter03, {kBlack, kLightBlue}},
    {"BonusCounter_Counter4", sgtbtCounter_Counter04, {kBlack, kOrange}},
    {"BonusCounter_Counter5", sgtbtCounter_Counter05, {kBlack, kOrange}},
    {"BonusCounter_Counter6", sgtbtCounter_Counter06, {kBlack, kOrange}},
    {"BonusCounter_NowChecking", sgtbtCounter_NowChecking, {kWhite, kRoyalBlue}},
    {"BonusCounter_NotReached", sgtbtCounter_NotReached, {kWhite, kSlateGrey}},
};
// Guards the table's length: adding or removing a pair must update this count.
static_assert(std::size(kColorPairs) == 32);

template <typename Visit> void ForEachCellColorPair(TCellColorPairSet set, Visit visit) {
    for (const TColorPairKey& k : kColorPairs) {
        // The bonus log skips the normal rows' pair, so its documents hold 31 pairs against the
        // games log's 32.
        if (set == TCellColorPairSet::BonusLog && k.key == sgtbtNormal_Normal)
            continue;
        TGridCellColor def = k.def;
        // Bonus-log documents without it have always read a white chance-zone text.
        if (set == TCellColorPairSet::BonusLog && k.key == sgtbtDetail_ChanceZone)
            def.TextColor = kWhite;
        visit(QString::fromLatin1(k.stem), k.key, def);
    }
}
} // namespace

void FormSettingWriteCellColorPairs(TSettingsDocument& doc, const QString& section, TCellColorPairSet set,
                                    const std::function<TGridCellColor(TSlumpGraphTargetBonusType)>& get) {
    // The writer ignores the default and stores whatever get returns for each key.
    ForEachCellColorPair(set, [&](const QString& stem, TSlumpGraphTargetBonusType key, TGridCellColor) {
        const TGridCellColor pair = get(key);
        doc.writeColor(section, stem + QStringLiteral("_TextColor"), pair.TextColor);
        doc.writeColor(section, stem + QStringLiteral("_BGColor"), pair.BGColor);
    });
}

void FormSettingReadCellColorPairs(const TSettingsDocument& doc, const QString& section, TCellColorPairSet set,
                                   const std::function<void(TSlumpGraphTargetBonusType, TGridCellColor)>& put) {
    ForEachCellColorPair(set, [&](const QString& stem, TSlumpGraphTargetBonusType key, TGridCellColor def) {
        TGridCellColor pair;
        pair.TextColor = doc.readColor(section, stem + QStringLiteral("_TextColor"), def.TextColor);
        pair.BGColor = doc.readColor(section, stem + QStringLiteral("_BGColor"), def.BGColor);
        // put is called for every pair, with the default wherever a key is missing, so every
        // colour the set covers is replaced.
        put(key, pair);
    });
}
