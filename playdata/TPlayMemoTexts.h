#pragma once

// The three memos the user keeps beside the play: the common memo, the machine-information memo
// and the play-history memo. The memo window edits them; the play-data archive and the backups
// store the play-history memo and the loader replaces it, without any window. Each memo has an
// autosave file in PlayMemo\ that brings it back at the next start.

#include "playdata/PlayMemoText.h"

#include <QObject>
#include <QString>

enum TPlayMemoKind : int {
    pmkCommonMemo = 0,      // "共通メモ"
    pmkMachineInfoMemo = 1, // "機種情報メモ"
    pmkPlayMemo = 2,        // "プレイ履歴メモ", stored with the play data
};
constexpr int kPlayMemoKinds = 3;

// The archive part that holds the play-history memo.
inline QString PlayMemoArchivePartName() { return QStringLiteral("Memo_PlayMemo.data"); }

// What reading a memo file came to.
struct TPlayMemoLoadResult {
    enum Status { Loaded, Missing, Unreadable, Refused };
    Status status = Missing;
    TPlayMemoDecoding decoding = TPlayMemoDecoding::Unicode;
    QString errorText; // for Unreadable and Refused, in the program's words
    bool ok() const { return status == Loaded; }
};

class TPlayMemoTexts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString Text(TPlayMemoKind kind) const { return m_text[kind]; }
    // Replaces the text; MemoChanged tells the window when it differs.
    void SetText(TPlayMemoKind kind, const QString& text);

    // ---- Streams (archive parts): the memo as stored bytes ----
    QByteArray MemoSaveStream(TPlayMemoKind kind) const { return PlayMemoTextToBytes(m_text[kind]); }
    // Replaces the memo with the bytes read as text; says on the status line when they were not
    // clean text.
    TPlayMemoDecoding MemoLoadStream(TPlayMemoKind kind, const QByteArray& stream);

    // ---- Files ----
    // Replaces the memo with the file's text. A missing or unreadable file leaves the memo as it
    // is; a file that is not clean text loads what can be decoded, and the status line says so.
    TPlayMemoLoadResult MemoLoadFile(TPlayMemoKind kind, const QString& fileName);
    // Writes the memo to the file, replacing it through a temporary file.
    bool MemoSaveFile(TPlayMemoKind kind, const QString& fileName, QString* errorText = nullptr) const;

    // ---- Autosave files: AppPath + "PlayMemo/#Last...Memo.Txt" ----
    static QString AutoSaveFileName(TPlayMemoKind kind);
    // Empty while no program folder is known.
    static QString AutoSaveFilePath(TPlayMemoKind kind);
    // Loads each autosave file that exists, in the order common, machine information, play
    // history; they become the saved state.
    void LoadAutoSaveFiles();
    // Writes the memo's autosave file (also when the memo is empty). On failure the text stays
    // and errorText says why.
    bool SaveAutoSaveFile(TPlayMemoKind kind, QString* errorText = nullptr);
    // The memo differs from its autosave file (as last loaded or written).
    bool IsModifiedSinceAutoSave(TPlayMemoKind kind) const { return m_text[kind] != m_autoSaved[kind]; }

    // A model definition's memo file (its stored name, relative to PlayMemo\): replaces the
    // machine-information memo when the file exists. A name that leaves PlayMemo\ is refused.
    TPlayMemoLoadResult LoadMachineInfoMemoFromModel(const QString& storedName);

signals:
    void MemoChanged(int kind);

private:
    void ReportDecoding(TPlayMemoDecoding decoding, const QString& source) const;

    QString m_text[kPlayMemoKinds];
    QString m_autoSaved[kPlayMemoKinds];
};

// The program's memos.
TPlayMemoTexts& PlayMemoTexts();
