/*
 * The constructor fills toSave with one document per archive part, and every writer and reader
 * override goes through give or take. give logs "write <part>", fails for failingWriter, and
 * otherwise hands out the held bytes. take logs "read <part>", checks that the bytes parse as a
 * settings document when required, then records them in applied. Form settings parts are named by
 * ArchiveFormDocumentPartName, and their loads also record the RestorePosition flag.
 */
#include "tests/support/TRecordingArchiveParts.h"

#include "core/TSettingsDocument.h"

namespace {
// Root names indexed by the TArchiveFormDocument value, so entry d belongs to form document d.
const char* const kDocumentRoots[kArchiveFormDocumentCount] = {
    "FormSetting_MainForm",    "FormSetting_GamesLog",       "FormSetting_BonusLog",
    "FormSetting_PayoutCount", "FormSetting_PlayMemo",       "FormSetting_CoinChart",
    "FormSetting_SubCounter",  "FormSetting_VirtuanBalance", "FormSetting_PinMonitor",
};
} // namespace

TRecordingArchiveParts::TRecordingArchiveParts() {
    // Values 1 and 2 make the sub-counter and BouLink documents distinguishable from each other
    // and from the form documents.
    toSave.insert(QStringLiteral("SubCounter.data"), SettingsDocument(QStringLiteral("SubCounterSetting"), 1));
    // The status part is plain key=value text rather than a settings document, so its loader calls
    // take with mustParse false.
    toSave.insert(QStringLiteral("SubCounterStatus.data"),
                  QByteArrayLiteral("SubCounter1Value=12\r\nSubCounter1AutoCountEnabled=True\r\n"));
    toSave.insert(QStringLiteral("BouLink.data"), SettingsDocument(QStringLiteral("BouLinkSetting"), 2));
    // A UTF-8 byte-order mark followed by two CRLF-terminated lines of non-ASCII text.
    toSave.insert(QStringLiteral("Memo_PlayMemo.data"),
                  QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral("台の挙動メモ\r\n二行目\r\n").toUtf8());
    // Form document d gets value 100 + d. For example, d = 2 writes Top 102 and Left 103.
    for (int d = 0; d < kArchiveFormDocumentCount; ++d)
        toSave.insert(QString::fromLatin1(ArchiveFormDocumentPartName(TArchiveFormDocument(d))),
                      SettingsDocument(QString::fromLatin1(kDocumentRoots[d]), 100 + d));
}

// Writes Top = value, Left = value + 1 and FirstTime = false into section "Form", then serialises
// the document.
QByteArray TRecordingArchiveParts::SettingsDocument(const QString& root, int value) {
    TSettingsDocument doc(root);
    doc.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), value);
    doc.writeInteger(QStringLiteral("Form"), QStringLiteral("Left"), value + 1);
    doc.writeBool(QStringLiteral("Form"), QStringLiteral("FirstTime"), false);
    return doc.toBytes();
}

bool TRecordingArchiveParts::give(const QString& part, QByteArray& stream) {
    // The call is logged before the failure check, so a failing writer still appears in calls.
    calls << QStringLiteral("write ") + part;
    if (part == failingWriter)
        return false;
    // A part missing from toSave yields an empty array, and the call still reports success.
    stream = toSave.value(part);
    return true;
}

bool TRecordingArchiveParts::take(const QString& part, const QByteArray& stream, bool mustParse) {
    calls << QStringLiteral("read ") + part;
    if (mustParse) {
        TSettingsDocument doc;
        // A document that does not parse returns false before anything is recorded, so applied
        // holds only accepted parts, while calls still shows the attempt.
        if (!doc.loadFromBytes(stream))
            return false;
    }
    // A repeated load of the same part replaces the earlier bytes.
    applied.insert(part, stream);
    return true;
}

bool TRecordingArchiveParts::SubCounterSetting_DetailToStream(QByteArray& Stream) {
    return give(QStringLiteral("SubCounter.data"), Stream);
}
bool TRecordingArchiveParts::SubCounterStatus_WriteToStream(QByteArray& Stream) {
    return give(QStringLiteral("SubCounterStatus.data"), Stream);
}
bool TRecordingArchiveParts::BouLinkSetting_DetailToStream(QByteArray& Stream) {
    return give(QStringLiteral("BouLink.data"), Stream);
}
// The settings and BouLink loads demand a parsable document; the status and memo loads accept any
// bytes.
bool TRecordingArchiveParts::SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream) {
    return take(QStringLiteral("SubCounter.data"), Stream, true);
}
bool TRecordingArchiveParts::SubCounterStatus_LoadFromStream(const QByteArray& Stream) {
    return take(QStringLiteral("SubCounterStatus.data"), Stream, false);
}
bool TRecordingArchiveParts::BouLinkSetting_LoadFromMemoryStream(const QByteArray& Stream) {
    return take(QStringLiteral("BouLink.data"), Stream, true);
}
bool TRecordingArchiveParts::PlayMemo_MemoSaveStream(QByteArray& Stream) {
    return give(QStringLiteral("Memo_PlayMemo.data"), Stream);
}
bool TRecordingArchiveParts::PlayMemo_MemoLoadStream(const QByteArray& Stream) {
    return take(QStringLiteral("Memo_PlayMemo.data"), Stream, false);
}
bool TRecordingArchiveParts::FormSetting_DetailToStream(TArchiveFormDocument document, QByteArray& Stream) {
    return give(QString::fromLatin1(ArchiveFormDocumentPartName(document)), Stream);
}
bool TRecordingArchiveParts::FormSetting_StreamToDetail(TArchiveFormDocument document, const QByteArray& Stream,
                                                        bool RestorePosition) {
    // The flag is recorded before the parse, so it is logged even for a document that is refused.
    restorePositions << RestorePosition;
    return take(QString::fromLatin1(ArchiveFormDocumentPartName(document)), Stream, true);
}
