#pragma once

// What the other windows contribute to a play-data archive and take back from it: the
// sub-counter and speech-link settings, the play memo and the window-setting documents. The
// program implements it over the real windows; tests use a recording fake.
//
// Writers fill the buffer given (replacing what it held) and return false when they could not
// produce their document; the save then fails and names the part. Readers take the bytes of the
// part and return false when the document is malformed: nothing is applied then, the load
// reports the part and goes on. Everything runs on the user-interface thread.

#include <QByteArray>

// The window-setting documents an archive carries, in the order the reader applies them.
enum class TArchiveFormDocument {
    MainForm,       // "FormMain.Setting"
    GamesLog,       // "FormGamesLog.Setting"
    BonusLog,       // "FormBonusLog.Setting"
    PayoutCount,    // "FormPayoutCount.Setting"
    PlayMemo,       // "FormPlayMemo.Setting"
    CoinChart,      // "FormCoinChart.Setting"
    SubCounter,     // "FormSubCounter.Setting"
    VirtualBalance, // "FormVirtualBalance.Setting"
    PinMonitor,     // "FormPinMonitor.Setting"
};
inline constexpr int kArchiveFormDocumentCount = 9;
// The part name of a document.
constexpr const char* ArchiveFormDocumentPartName(TArchiveFormDocument document) {
    switch (document) {
    case TArchiveFormDocument::MainForm: return "FormMain.Setting";
    case TArchiveFormDocument::GamesLog: return "FormGamesLog.Setting";
    case TArchiveFormDocument::BonusLog: return "FormBonusLog.Setting";
    case TArchiveFormDocument::PayoutCount: return "FormPayoutCount.Setting";
    case TArchiveFormDocument::PlayMemo: return "FormPlayMemo.Setting";
    case TArchiveFormDocument::CoinChart: return "FormCoinChart.Setting";
    case TArchiveFormDocument::SubCounter: return "FormSubCounter.Setting";
    case TArchiveFormDocument::VirtualBalance: return "FormVirtualBalance.Setting";
    case TArchiveFormDocument::PinMonitor: return "FormPinMonitor.Setting";
    }
    return "";
}

class IPlayDataArchiveParts {
public:
    virtual ~IPlayDataArchiveParts() = default;

    // Sub counters ("SubCounter.data", "SubCounterStatus.data") and speech link ("BouLink.data").
    virtual bool SubCounterSetting_DetailToStream(QByteArray& Stream) = 0;
    virtual bool SubCounterStatus_WriteToStream(QByteArray& Stream) = 0;
    virtual bool BouLinkSetting_DetailToStream(QByteArray& Stream) = 0;
    virtual bool SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream) = 0;
    virtual bool SubCounterStatus_LoadFromStream(const QByteArray& Stream) = 0;
    virtual bool BouLinkSetting_LoadFromMemoryStream(const QByteArray& Stream) = 0;

    // The play memo window's play-history memo ("Memo_PlayMemo.data").
    virtual bool PlayMemo_MemoSaveStream(QByteArray& Stream) = 0;
    virtual bool PlayMemo_MemoLoadStream(const QByteArray& Stream) = 0;

    // Window-setting documents. The implementation holds FormSettingLock around each call and
    // nothing else; the archive never holds it.
    virtual bool FormSetting_DetailToStream(TArchiveFormDocument document, QByteArray& Stream) = 0;
    virtual bool FormSetting_StreamToDetail(TArchiveFormDocument document, const QByteArray& Stream,
                                            bool RestorePosition) = 0;
    // The program setting UseDataLogSavedFormPos: loaded documents also restore positions.
    virtual bool UseDataLogSavedFormPos() const = 0;
};
