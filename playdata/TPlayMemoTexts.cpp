/*
 * Holds the text of each memo kind and its last autosaved text, and moves them between files,
 * archive streams and the window. Every load goes through SetText, which emits MemoChanged only
 * when the text actually changes. Every load also goes through ReportDecoding, which posts a
 * status-line message when the bytes were not plain Unicode. Autosave state compares m_text with
 * m_autoSaved, which changes only on a successful autosave load or write. One shared instance
 * comes from PlayMemoTexts().
 */
#include "playdata/TPlayMemoTexts.h"

#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString ShownName(const QString& fileName) { return QDir::toNativeSeparators(fileName); }
} // namespace

void TPlayMemoTexts::SetText(TPlayMemoKind kind, const QString& text) {
    // When the text is the same, no signal is emitted.
    if (m_text[kind] == text)
        return;
    m_text[kind] = text;
    emit MemoChanged(kind);
}

TPlayMemoDecoding TPlayMemoTexts::MemoLoadStream(TPlayMemoKind kind, const QByteArray& stream) {
    TPlayMemoDecoding decoding;
    SetText(kind, PlayMemoBytesToText(stream, &decoding));
    // The archive part name is used as the source, because a stream has no file name to show.
    ReportDecoding(decoding, PlayMemoArchivePartName());
    return decoding;
}

TPlayMemoLoadResult TPlayMemoTexts::MemoLoadFile(TPlayMemoKind kind, const QString& fileName) {
    TPlayMemoLoadResult result;
    // Missing and unreadable files return before SetText, so the memo keeps its text; only a
    // Loaded result replaces it.
    if (!QFileInfo(fileName).isFile()) {
        result.status = TPlayMemoLoadResult::Missing;
        result.errorText = QStringLiteral("メモファイルが見つかりません：%1").arg(ShownName(fileName));
        return result;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = TPlayMemoLoadResult::Unreadable;
        result.errorText = QStringLiteral("メモファイルを読み込めません：%1").arg(ShownName(fileName));
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A failed readAll is not reported by its return value, so the device's error state is checked
    // after it.
    if (file.error() != QFileDevice::NoError) {
        result.status = TPlayMemoLoadResult::Unreadable;
        result.errorText = QStringLiteral("メモファイルを読み込めません：%1").arg(ShownName(fileName));
        return result;
    }
    result.status = TPlayMemoLoadResult::Loaded;
    SetText(kind, PlayMemoBytesToText(bytes, &result.decoding));
    ReportDecoding(result.decoding, ShownName(fileName));
    return result;
}

bool TPlayMemoTexts::MemoSaveFile(TPlayMemoKind kind, const QString& fileName, QString* errorText) const {
    QString why;
    if (WriteFileReplacing(fileName, MemoSaveStream(kind), &why))
        return true;
    // The reason from WriteFileReplacing goes in parentheses, before the file name.
    if (errorText)
        *errorText = QStringLiteral("メモファイルを保存できません（%1）：%2").arg(why, ShownName(fileName));
    return false;
}

QString TPlayMemoTexts::AutoSaveFileName(TPlayMemoKind kind) {
    switch (kind) {
    case pmkCommonMemo: return QStringLiteral("#LastCommonMemo.Txt");
    case pmkMachineInfoMemo: return QStringLiteral("#LastMachineInfoMemo.Txt");
    default: return QStringLiteral("#LastPlayMemo.Txt");
    }
}

QString TPlayMemoTexts::AutoSaveFilePath(TPlayMemoKind kind) {
    // AppPath() is joined with no separator added. An empty AppPath gives an empty path, which the
    // callers treat as nothing to load or save.
    return AppPath().isEmpty() ? QString() : AppPath() + QStringLiteral("PlayMemo/") + AutoSaveFileName(kind);
}

void TPlayMemoTexts::LoadAutoSaveFiles() {
    for (int k = 0; k < kPlayMemoKinds; ++k) {
        const auto kind = TPlayMemoKind(k);
        const QString path = AutoSaveFilePath(kind);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        const TPlayMemoLoadResult result = MemoLoadFile(kind, path);
        // A failed load leaves m_autoSaved as it was and only posts the error to the status line.
        if (result.ok())
            m_autoSaved[kind] = m_text[kind];
        else
            AddAppStatusMessage(result.errorText);
    }
}

bool TPlayMemoTexts::SaveAutoSaveFile(TPlayMemoKind kind, QString* errorText) {
    const QString path = AutoSaveFilePath(kind);
    // With no program folder, the save counts as done and nothing is written; m_autoSaved is not
    // touched.
    if (path.isEmpty())
        return true;
    if (!MemoSaveFile(kind, path, errorText))
        return false;
    m_autoSaved[kind] = m_text[kind];
    return true;
}

TPlayMemoLoadResult TPlayMemoTexts::LoadMachineInfoMemoFromModel(const QString& storedName) {
    TPlayMemoLoadResult result;
    // A blank name returns the default result (Missing, with no text) and posts nothing. A
    // resolved path that is not a file does the same.
    if (storedName.trimmed().isEmpty())
        return result;
    // A name that ResolveStoredName cannot place under PlayMemo/ gives no value. It is refused,
    // and the refusal is posted to the status line.
    const std::optional<QString> path = ResolveStoredName(storedName, QStringLiteral("PlayMemo/"));
    if (!path) {
        result.status = TPlayMemoLoadResult::Refused;
        result.errorText =
            QStringLiteral("機種情報メモファイルの指定がPlayMemoフォルダの外を指しているため読み込みません：%1")
                .arg(storedName);
        AddAppStatusMessage(result.errorText);
        return result;
    }
    if (!QFileInfo(*path).isFile())
        return result;
    result = MemoLoadFile(pmkMachineInfoMemo, *path);
    if (!result.ok())
        AddAppStatusMessage(result.errorText);
    return result;
}

void TPlayMemoTexts::ReportDecoding(TPlayMemoDecoding decoding, const QString& source) const {
    switch (decoding) {
    // Unicode is the normal case and posts nothing.
    case TPlayMemoDecoding::Unicode: return;
    case TPlayMemoDecoding::Ansi:
        AddAppStatusMessage(QStringLiteral("メモをShift_JIS(CP932)のテキストとして読み込みました：%1").arg(source));
        return;
    case TPlayMemoDecoding::Damaged:
        AddAppStatusMessage(
            QStringLiteral("メモに読み込めない文字があったため、読み込めた部分だけを表示しています：%1").arg(source));
        return;
    }
}

TPlayMemoTexts& PlayMemoTexts() {
    // A function-local static: it is created on the first call and shared by every caller.
    static TPlayMemoTexts texts;
    return texts;
}
