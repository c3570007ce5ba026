#pragma once

#include "core/ui/TDeferredBuild.h"
#include "extras/SubCounterTypes.h"

#include <QByteArray>
#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TFPSubCounter_Setting;
class TForm_SubCounter;
struct TSubCounterSettingValues;

// The window "サブカウンタの設定": how the eight sub counters count, which keys and gamepad
// inputs drive them and which operation sounds play. It owns the settings in force and pushes
// every change into the sub-counter window and its tiles; its pages store what they show only
// through their "適用" buttons. It reads and writes the sub-counter settings document (user
// files *.SubCounterSetting, the play-data part "SubCounter.data") and the counters' status
// text ("SubCounterStatus.data"), keeps a copy of the document as written last for the
// incremental backups, and shows the action-log line it shares with the sub-counter window.
// Created once at start-up, right after the sub-counter window; nothing is written at exit.
// Its pages are built at its first show or at the first call that needs their controls (an
// apply, a document read); until then the pointers to their controls are null and the settings
// in force live in the window alone.
class TForm_SubCounterSetting : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 562;
    static constexpr int kClientHeight = 401;

    // subCounter: the sub-counter window (outlives this one; nullptr: settings stay here only).
    explicit TForm_SubCounterSetting(TForm_SubCounter* subCounter, QWidget* parent = nullptr);
    ~TForm_SubCounterSetting() override;

    void setVisible(bool visible) override;
    // Builds the pages now unless they are built already.
    void BuildPages();
    bool PagesBuilt() const { return m_pages.Built(); }

    // ---- The settings in force ----
    TSubCounterSetting_NEW_v2 GetNowSubCounterSettingDetail(int CounterIndex) const;
    void SetNewSubCounterSettingDetail(int CounterIndex, const TSubCounterSetting_NEW_v2& NewSetting);
    TKeyBoardKeyAssign GetNowKeyBoardSettingDetail() const { return CounterKeyAssignDetail; }
    void SetNewKeyBoardSettingDetail(const TKeyBoardKeyAssign& NewSetting);
    TGamePadAssign GetNowGamePadSettingDetail() const { return GamePadSettingDetail; }
    void SetNewGamePadSettingDetail(const TGamePadAssign& NewSetting);
    TSESetting_Common GetNowSESettingDetail() const { return SECommonSetting; }
    void SetNewSESettingDetail(const TSESetting_Common& NewSetting);
    // Sum and point counters lose themselves and automatic counters as targets; then the backup
    // copy is written anew.
    void SettingConsistencyCheck();
    // The sub-counter window recomputes its sum and point counters.
    void CalcSubCounterSums();
    // "yy/mm/dd hh:mm:ss " + message on this window's and the sub-counter window's status bar.
    void AddSubCounterActionLog(const QString& message);
    QString ActionLogText() const;

    // ---- The document and the status text ----
    // The document of the settings in force and the counters as they stand.
    bool SubCounterSetting_DetailToStream(QByteArray& SaveSettingStream) const;
    // Reads a document and applies it part by part as the pages' "適用" would (each logged),
    // then the counters' values and running flags it holds. False when the bytes are no
    // document: nothing changes, errorText says why.
    bool SubCounterSetting_StreamToDetail(const QByteArray& LoadSettingStream, QString* errorText = nullptr);
    // The play-data part: as above, then "設定内容をデータファイルから読み込みました。".
    bool SubCounterSetting_LoadFromMemoryStream(const QByteArray& LoadMemoryStream, bool ChangeCounterValue = true);
    // A settings file of the user (full path).
    bool SubCounterSetting_LoadFromFile(const QString& LoadFileName, QString* errorText = nullptr);
    // Saved under the name with its extension made ".SubCounterSetting" (through a temporary file).
    bool SubCounterSetting_SaveToFile(const QString& SaveFileName, QString* errorText = nullptr);
    // The copy of the document as written at its last rebuild (the incremental backup's part).
    void SubCounterSetting_BackupSettingXML_WriteToStream(QByteArray& TargetStream) const;
    // The counters' values and running flags as the status text.
    bool SubCounterStatus_WriteToStream(QByteArray& TargetStream) const;
    // Sets the eight counters from a status text and recomputes the sums. False when the text
    // is unreadable: no counter changes, errorText says why.
    bool SubCounterStatus_LoadFromStream(const QByteArray& SourceStream, QString* errorText = nullptr);

    // ---- Pages ----
    void RefreshKeyBoardAssign();
    void ApplyKeyBoardAssign();
    void RefreshGamePadAssign();
    void ApplyGamePadAssign();
    void RefreshSESetting();
    void ApplySESetting();
    TFPSubCounter_Setting* SettingSub_SubCounter(int index) {
        BuildPages();
        return SettingSub_SubCounters[std::size_t(index)];
    }

    // The menu.
    void Action_LoadSubCounterSettingExecute();
    void Action_SaveSubCounterSettingExecute();

    QAction* Action_LoadSubCounterSetting = nullptr;
    QAction* Action_SaveSubCounterSetting = nullptr;
    QAction* Action_ShowSubCounter = nullptr;
    QTabWidget* TabControl_Main = nullptr;
    QTabWidget* TabControl_Operation = nullptr;
    QTabWidget* TabControl_SubCounter = nullptr;
    std::array<QComboBox*, kSubCounterCount + 1> PopupBox_KeyUp{};
    std::array<QComboBox*, kSubCounterCount + 1> PopupBox_KeyDown{};
    QPushButton* Button_KeyBoard_Apply = nullptr;
    QCheckBox* Switch_UseGamePad = nullptr;
    QComboBox* PopupBox_GamePadID = nullptr;
    QCheckBox* Switch_UsePOV = nullptr;
    QComboBox* PopupBox_CountUpButton = nullptr;
    QComboBox* PopupBox_CountDownButton = nullptr;
    QPushButton* Button_GamePad_Apply = nullptr;
    QCheckBox* Switch_SE_CursorMove = nullptr;
    QCheckBox* Switch_SE_SubCounterClicked = nullptr;
    QPushButton* Button_SE_Apply = nullptr;
    QLabel* Label_Status_ActionLog = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildPagesNow();
    QWidget* BuildOperationPages();
    QWidget* BuildKeyBoardPage();
    QWidget* BuildGamePadPage();
    QWidget* BuildSoundPage();
    QWidget* BuildCounterPages();
    void SetDefaultSubCounterSetting();
    void RebuildBackupCopy();
    TSubCounterSettingValues CurrentValues() const;
    void ApplyCounterStatus(const std::array<TSubCounterStatus, kSubCounterCount>& status);

    TForm_SubCounter* m_subCounter;
    std::array<TSubCounterSetting_NEW_v2, kSubCounterCount> CounterSettingDetail;
    TKeyBoardKeyAssign CounterKeyAssignDetail;
    TGamePadAssign GamePadSettingDetail;
    TSESetting_Common SECommonSetting;
    QByteArray workSubConterSettingXMLStream;
    std::array<TFPSubCounter_Setting*, kSubCounterCount> SettingSub_SubCounters{};
    TDeferredBuild m_pages{[this] { BuildPagesNow(); }};
};
