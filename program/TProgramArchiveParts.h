#pragma once

// What the windows of the program contribute to play-data archives and automatic backups, over
// the real windows: the speech-link settings, the play-history memo and the window documents of
// the main window, the games log, the memo window, the sub counters, the virtual balance and the
// pin monitor, the sub counters' settings and values, the bonus log, the payout count and the coin
// chart. A window that is gone (shutdown) or not there gives an empty part and takes any part
// without change, so that archives stay complete.

#include "playdata/IPlayDataArchiveParts.h"

class TForm_BonusLogSetting;
class TForm_BouLink_Setting;
class TForm_CoinChart_Setting;
class TForm_EnvironmentalSetting;
class TForm_GamesLogSetting;
class TForm_Main;
class TForm_PayoutCountSetting;
class TForm_PinMonitor;
class TForm_PlayMemo;
class TForm_SubCounter;
class TForm_VirtualBalance;
class TSubCounterArchiveParts;

class TProgramArchiveParts : public IPlayDataArchiveParts {
public:
    TForm_Main* main = nullptr;
    // The games log's document is the one its settings window owns.
    TForm_GamesLogSetting* gamesLogSetting = nullptr;
    TForm_PlayMemo* playMemo = nullptr;
    TForm_SubCounter* subCounter = nullptr;
    TForm_VirtualBalance* virtualBalance = nullptr;
    TForm_PinMonitor* pinMonitor = nullptr;
    TForm_BouLink_Setting* bouLink = nullptr;
    TForm_EnvironmentalSetting* settings = nullptr;
    TSubCounterArchiveParts* subCounterParts = nullptr;
    TForm_BonusLogSetting* bonusLogSetting = nullptr;
    TForm_PayoutCountSetting* payoutCountSetting = nullptr;
    TForm_CoinChart_Setting* coinChartSetting = nullptr;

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
    bool UseDataLogSavedFormPos() const override;
};
