#pragma once

// The counting engine: turns the sampled machine lines into games, coins, payouts and bonuses,
// writes the live status records and the games and bonus logs, and tells the display items,
// windows and tools what changed through the narrow interfaces of TEngineLinks. One instance for
// the whole run; everything runs on the user-interface thread except the shared sample buffer's
// producer.
//
// The per-sample path allocates nothing, makes no virtual call and tells nobody anything unless
// a line changed; a run over a full buffer is a tight loop.

#include "capture/IEngineDisplay.h"
#include "capture/MachineConfigFile.h"
#include "capture/TEngineLinks.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureTypes.h"
#include "core/IDataCaptureStateProvider.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// One entry of a bonus judgment table: the counter it stands for, its threshold (100,000 when
// the model disables it) and whether the model enables it.
struct TBonusTypeJudgmentItem {
    std::int32_t CounterIndex = 0;
    std::int32_t Threshold = 0;
    bool Enabled = false;
};
using TBonusTypeJudgmentTable = TBonusTypeJudgmentItem[6];

// Debounce state of one line: consecutive samples that differed from the debounced state, and
// how many must be exceeded to take an ON or an OFF.
struct TPinDataDelayChangeCount {
    Word Count = 0;
    Word OnThreshold = 10;
    Word OffThreshold = 10;
};

// Game starts an OFF of a bonus pin is still held in expert mode; -1 when not armed.
struct TSignalOFF_HoldGamesCount {
    std::int32_t Hold_BIG = 0;
    std::int32_t Hold_REG = 0;
    std::int32_t Hold_ART = 0;
    std::int32_t Hold_OPT = 0;
};

// Pin mask and bit number of each signal (bit number 9 when the signal has no line).
struct TSignalPinBit {
    Word bitBIG = 0;
    Word bitREG = 0;
    Word bitART = 0;
    Word bitOPT = PinBit::VirtualOPT;
    std::int32_t PinNoIdxBIG = 9;
    std::int32_t PinNoIdxREG = 9;
    std::int32_t PinNoIdxART = 9;
    std::int32_t PinNoIdxOPT = 9;
};

// Reads a model file into a definition; the engine's hook for the model-file reader.
// It fills the raw bytes of the file it read and says why when the file is not usable.
using TMachineConfigReader = bool (*)(const QString& fileName, TXMLMachineConfigSetting& setting, QString* errorText,
                                      QByteArray* rawBytes);

class TForm_DataCapture : public QObject, public IDataCaptureStateProvider {
    Q_OBJECT
public:
    // Registers itself as the status line's capture-state provider while it exists.
    explicit TForm_DataCapture(const TEngineLinks& links = {}, QObject* parent = nullptr);
    ~TForm_DataCapture() override;

    const TEngineLinks& links() const { return m_links; }
    void setLinks(const TEngineLinks& links) { m_links = links; }

    // ---- Processing -------------------------------------------------------------------------
    // The 200 ms tick: one processing run, unless a run is still going or processing is held.
    void Timer_DataProcessMainTimer();
    // One processing run: takes the shared sample buffer and counts every sample in it.
    void DataCaptureMain();
    // The last run of a capture that is stopping: counts the samples still waiting, after the
    // device side has stopped delivering. Nothing when called from inside a run (a stop the
    // run itself caused) or while processing is held (the samples are counted at the release).
    // A device error latched behind the samples is not reported: the capture ends anyway.
    void ProcessRemainingSamples();
    // A capture start empties the shared buffer. Samples of the capture before that still wait
    // there (it stopped while processing was held) are counted now, or, where that cannot be,
    // set aside and counted first by the next run.
    void SetAsideWaitingSamples();
    void SetBonusFlagForcedON(Word NewForcedOnFlag);

    // Holds the processing tick while an operation replaces or writes out what the run writes
    // (data reset, play-data load and save, which let timers fire). Samples wait in the shared
    // buffer meanwhile (it holds about 224 seconds) and are counted when the last hold ends.
    class TProcessingHold {
    public:
        explicit TProcessingHold(TForm_DataCapture* engine);
        ~TProcessingHold();
        TProcessingHold(TProcessingHold&& other) noexcept;
        TProcessingHold(const TProcessingHold&) = delete;
        TProcessingHold& operator=(const TProcessingHold&) = delete;
        TProcessingHold& operator=(TProcessingHold&&) = delete;

    private:
        TForm_DataCapture* m_engine;
    };
    [[nodiscard]] TProcessingHold HoldDataProcessing() { return TProcessingHold(this); }
    bool isDataProcessingHeld() const { return m_processingHold > 0; }

    // ---- Capture control --------------------------------------------------------------------
    // From the capture menu and the start-up: refuses a full games or bonus log, probes the
    // FTDI driver, starts at once on the only FT245RL, and otherwise lets the user choose.
    void DataCapture_Start();
    // Stops the running capture through the device in use.
    void DataCapture_Stop();
    // Whether the FTDI driver can be used (FTD2XXDLL_isOK); tells the user when it cannot.
    bool FTD2XX_DLL_Check();
    // Capture runs (the device control's isWorkingDataReadThread); false without one.
    bool NowDataCaptureRunning() const;

    // IDataCaptureStateProvider
    bool isMachineConfigUsable() const override { return DataCaptureMachineConfig.UsableMachineConfigFile; }
    bool isDataCaptureRunning() const override { return NowDataCaptureRunning(); }

    // ---- Snapshot of the live state (the play-data file's last status) ------------------------
    // Fills the snapshot's fields; bytes it does not own stay as the caller supplied them.
    void SaveNowDataCaptureStatusToBuffer(TDataCaptureNowStatus_NEW_d1& SaveDataCaptureStatus) const;
    // Restores the live state from a snapshot. A snapshot whose counts or indexes do not fit
    // the logs, or whose games, coin or bonus counts lie beyond any play, is refused: false,
    // and nothing changed.
    bool LoadNowDataCaptureStatusFromBuffer(const TDataCaptureNowStatus_NEW_d1& LoadDataCaptureStatus);
    static bool SnapshotFitsTheLogs(const TDataCaptureNowStatus_NEW_d1& status);
    // What LoadNowDataCaptureStatusFromBuffer takes: the two checks above it.
    static bool SnapshotCanLoad(const TDataCaptureNowStatus_NEW_d1& status);
    // A games-log record from outside (an archive) whose game or coin counts lie beyond any play
    // would make the figures worked out from it overflow: such a record is refused.
    static bool GamesLogRecordCountsFit(const TGamesLogData_New_d1& record);

    // ---- One-second timers and the automatic backup ------------------------------------------
    void Timer_CounterBlinkTimer();
    void Timer_TextInfomationRenewTimer();
    void Timer_AutoBackupTimer();

    // ---- Live figures -----------------------------------------------------------------------
    // Returns false when the user declined (AskedReset) and nothing changed.
    bool DataReset(bool AskedReset);
    void CounterValueAllRenew();
    void BonusRatioReCalcAll();
    void BonusValueSetNewValue(int BonusIndex, int NewValue);
    void BonusChainNowCountSetValue(int NewValue);
    void BonusChainBestCountSetValue(int NewValue);
    bool NowDataClearExecuting() const { return workNowDataClearExecuting; }

    // ---- Model definition -------------------------------------------------------------------
    // Loads a model file and makes it the definition in use; false when the file is not usable,
    // in which case the previous definition, its raw bytes and everything derived stay.
    bool LoadDataCaptureMachineConfig(const QString& ConfigFileName);
    // Takes an already-read definition with the raw bytes of its file (the same steps as a load).
    bool ApplyMachineConfig(const TXMLMachineConfigSetting& fresh, const QByteArray& rawBytes);
    // The reader LoadDataCaptureMachineConfig uses (the model-file reader by default).
    void setMachineConfigReader(TMachineConfigReader reader) { m_machineConfigReader = reader; }
    // Why the latest LoadDataCaptureMachineConfig did not take its file (empty after a success).
    const QString& LastMachineConfigLoadError() const { return m_lastMachineConfigError; }

    // ---- Engine state (names as the rest of the program knows them) --------------------------
    QTimer Timer_DataProcessMain;
    QTimer Timer_CounterBlink;
    QTimer Timer_TextInfomationRenew;
    // Its period is the program settings' backup cycle.
    QTimer Timer_AutoBackup;
    std::mutex DataCaptureMainCriticalSection;
    bool DataCaptureMainIsWorked = false;
    int DataCaptureMainSkip = 0;
    int DetectLimit_NextGameStart = 1170;
    std::unique_ptr<std::uint8_t[]> USBPortData;

    TBonusTypeJudgmentTable BonusTypeJudgmentTable_BIG_CoinCount{};
    TBonusTypeJudgmentTable BonusTypeJudgmentTable_REG_CoinCount{};
    TBonusTypeJudgmentTable BonusTypeJudgmentTable_ART_CoinCount{};
    TBonusTypeJudgmentTable BonusTypeJudgmentTable_BIG_GamesCount{};
    TBonusTypeJudgmentTable BonusTypeJudgmentTable_REG_GamesCount{};
    TBonusTypeJudgmentTable BonusTypeJudgmentTable_ART_GamesCount{};

    Word LastBonusFlag = 0;
    Word XorBonusFlag = 0;
    Word LastPinData = PinBit::AllOff;
    Word LastPinData_Backup = PinBit::AllOff;
    // Held apart so that this header, which most of the program includes, needs only the record's name.
    std::unique_ptr<TPinSignalChangeCount_NEW_d1> SignalChangeCount;
    TPinDataDelayChangeCount PinDataDelayChangeCount[8];
    TSignalOFF_HoldGamesCount SignalOFF_HoldGamesCount;
    Byte LastPinData_USBOriginalData = 0;
    Word CoinsInBonusShowMode = 0;
    Word LastFixedSignalData = PinBit::AllOff;
    Word workBonusFlagForcedOn = 0;
    Word workLastBonusFlagForcedOn = 0;
    int workBonusGetCoins_ShowRemainGames = -1;
    TCaptionLabelTextBonusMode workBonusGetCoins_LastBonusMode = cltbmNormal;
    TCaptionLabelTextBonusMode workBonusGetCoins_NowBonusMode = cltbmNormal;
    int workBonusGetCoins_ShowGamesLogIndex_BIG = -100;
    int workBonusGetCoins_ShowGamesLogIndex_REG = -100;
    int workBonusGetCoins_ShowGamesLogIndex_ART = -100;
    int workBonusGetCoins_ShowGamesLogIndex_OPT = -100;
    bool workNowDataClearExecuting = false;
    TSignalPinBit SignalCheckPinBit;
    int GamesLogDataCaptureLimitCount = 1000000;
    TXMLMachineConfigSetting DataCaptureMachineConfig;
    QByteArray BackupMachineConfigFile;
    bool UnsavedGamesDataLog = false;
    int AutoBackupFolderIndex = 0;
    bool FTD2XXDLL_isOK = false;

private:
    void FormCreate();
    void FormDestroy();
    // One run over what the buffer holds; a device error is reported when reportError.
    void ProcessRun(bool reportError);
    void ReleaseProcessingHold();
    bool RefuseStartWhenLogFull();

    // Samples (per-sample path).
    bool ProcessSample(std::uint8_t r);
    void RawWordChanged(Word W);
    Word DebounceSlow(Word W);
    void PinChangeStep(Word D, std::uint8_t r);
    Word FixedSignalStep(Word D, Word changed);
    void OptSignalRule(Word& F);
    void EndOfSampleStep(Word D, std::uint8_t r, Word F);

    // Bonuses. Each returns false when capture was stopped and the run must end.
    bool BonusEvents(Word& D, Word F, Word M);
    bool BonusStart(int s, Word D, Word F);
    bool BonusEnd(int s, Word& D, Word F);
    bool BonusLogHasRoom();
    void ShowJudgmentCandidates(const TBonusPinSetting& pin, TCounterImageType image);
    void WriteBonusRecord(int s, bool start, Word D, Word F, const TCoinsValue_New_d1& coinsAtEvent,
                          Word counterStatus);
    void LinkBonusEndToStart(int s, int endIndex, Word verdict, bool writeVerdict);
    void BonusChainCountUp(int s);
    void BonusGameCountResets(bool reset1st, bool reset2nd);
    int BonusJudgment(int s) const;
    void BonusStartGetCoinsFix(int s);
    void ReCheckAfterBonusEnd(int s, Word& D);
    void AddBonusMemo(int s, bool start, int counter, bool judged, int judgedCounter);
    Word SignalPinMask(int s) const;
    Word ExceptionSet(int s) const;

    // Games.
    bool GameStart(Word D, std::uint8_t r);
    void UpdateReleaseHoldCounters(std::uint8_t r);
    void StopCaptureLogFull(const QString& text);

    // Coins.
    void CoinIn();
    void CoinOut();
    void CoinDisplays();
    void PayoutClose();
    void CloseFixedFigures(int k);
    void OpenFixedFigures(int n);
    void ChainCountdownAtGameStart();
    void ChainOpenWait();
    void MainCoinCounterMode();
    void BonusGetCoinsCounterRefresh();
    void ShowTotalCoinCounter();
    void ShowPayoutRatio();
    void ShowCoinsInTextInfomationWindow();

    // Model.
    void DeriveFromMachineConfig();
    void ApplyAlwaysStepsOfModelLoad();

    // Helpers for the optional neighbours.
    void LogPinStateChange(int allStartGames, int totalGames, Word code);

    TEngineLinks m_links;
    TMachineConfigReader m_machineConfigReader = &LoadMachineConfigFile;
    QString m_lastMachineConfigError;
    // Lines whose debounce count is not 0: only these and the lines that differ need the slow
    // debounce.
    Word m_debouncePendingMask = 0;
    // A raw sample has been seen since the program started (0 is a real sample: every line ON).
    bool m_rawSampleSeen = false;
    // The run was ended by a capture stop from inside it (games log full).
    bool m_runStopped = false;
    int m_payoutEndWait = 585;
    int m_processingHold = 0;
    // Samples of an earlier capture taken out of the shared buffer at a start, not counted yet.
    std::vector<std::uint8_t> m_samplesSetAside;
    // Bit number of the line of BIG, REG, ART, OPT for the per-signal change counts.
    int m_signalChangeBitNumber[4] = {9, 9, 9, 9};
};
