#pragma once

#include "playdata/IPlayDataArchiveParts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

// Stands in for the windows whose settings and memo travel in a play-data archive. A save takes
// the documents held here (small well-formed ones by default); a load records what it applied.
// Settings documents that do not parse are refused, as the real readers refuse them.
class TRecordingArchiveParts : public IPlayDataArchiveParts {
public:
    TRecordingArchiveParts();

    // What a save receives, by part name ("SubCounter.data", "FormMain.Setting", ...).
    QHash<QString, QByteArray> toSave;
    // A part whose writer fails (empty: none).
    QString failingWriter;
    bool useSavedFormPos = false;

    // Every call by name in order, and what each load applied, by part name.
    QStringList calls;
    QHash<QString, QByteArray> applied;
    QList<bool> restorePositions;

    bool SubCounterSetting_DetailToStream(QByteArray& Stream) override;
    bool SubCounterStatus_WriteToStream(QByteArray& Stream) override;
    bool BouLinkSetting_DetailToStream(QByteArray& Stream) override;
    bool SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream) override;
    bool SubCounterStatus_LoadFromStream(const QByteArray& Stream) override;
    bool BouLinkSetting_LoadFromMemoryStream(const QByteArray& Stream) override;
    bool PlayMemo_MemoSaveStream(QByteArray& Stream) override;
    bool PlayMemo_MemoLoadStream(const QByteArray& Stream) override;
    bool FormSetting_DetailToStream(TArchiveFormDocument document, QByteArray& Stream) override;
    bool FormSetting_StreamToDetail(TArchiveFormDocument document, const QByteArray& Stream,
                                    bool RestorePosition) override;
    bool UseDataLogSavedFormPos() const override { return useSavedFormPos; }

    // A small settings document with the given root, as the windows write them.
    static QByteArray SettingsDocument(const QString& root, int value);

private:
    bool give(const QString& part, QByteArray& stream);
    bool take(const QString& part, const QByteArray& stream, bool mustParse);
};
