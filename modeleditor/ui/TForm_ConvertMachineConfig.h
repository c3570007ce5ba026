#pragma once

#include "core/ui/TDeferredBuild.h"
#include "modeleditor/TPrevGenModelFile.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TForm_MachineConfigEditor;
struct TXMLMachineConfigSetting;

// The converter of previous-generation model files ("*.mcnf"): the user picks the old file,
// checks and completes what was read on the setting pages, and the wizard loads the converted
// model into the editor's pages. It writes no file and never changes the old one; closing it any
// other way than "設定を反映する" leaves the editor untouched. Not modal; every show starts over.
// Its pages are built at its first show or at the first call that needs them; the pointers to
// their controls stay null until then.
class TForm_ConvertMachineConfig : public QWidget {
    Q_OBJECT
public:
    // The pages in order; the numbers are the page numbers the wizard's texts use.
    enum Page { P00, P01, P02, P03, P04, P05, P06, P07, P08, P09, P10, P11, P99, PageCount };

    explicit TForm_ConvertMachineConfig(QWidget* parent = nullptr);
    ~TForm_ConvertMachineConfig() override;

    // The editor the result goes into (not owned); set once the editor exists.
    void SetMachineConfigEditor(TForm_MachineConfigEditor* editor) { m_editor = editor; }

    void setVisible(bool visible) override;
    // Builds the pages now unless they are built already.
    void BuildPages();
    bool PagesBuilt() const { return m_pages.Built(); }

    void ConvertSettingReset();
    int CurrentPage() const;
    // The click handler of every navigation button.
    void Button_Page00_FormCloseClick(QPushButton* Sender);
    void Button_Page01_Reference_SourceMachineConfigClick();
    void Edit_Page01_SourceMachineConfig_FileNameChange();
    // Converts the pages into a model record; false with a message when it cannot.
    bool BuildConvertedSetting(TXMLMachineConfigSetting& out, QString* error) const;

    QString LastVisitedFolder;
    TPrevGenModelFile SourceMachineConfig;

    QStackedWidget* TabControl_Main = nullptr;
    QPushButton* NextButton[PageCount] = {};
    QPushButton* BackButton[PageCount] = {};
    QPushButton* Button_Page99_ReflectSetting = nullptr;
    QLineEdit* Edit_Page01_SourceMachineConfig_FileName = nullptr;
    QPushButton* Button_Page01_Reference_SourceMachineConfig = nullptr;

    // Page 02.
    QLineEdit* Edit_MachineBasicMemo_MachineName = nullptr;
    QLineEdit* Edit_MachineBasicMemo_SettingMemo = nullptr;
    QLineEdit* Edit_BonusCounter_Caption[4] = {};
    QComboBox* PopupBox_BonusCounter_BonusType[4] = {};
    QComboBox* PopupBox_BonusCounter_RatioCalcBase[4] = {};
    QCheckBox* Switch_BonusRatio_UseRatioCalcItem[4] = {};
    QComboBox* PopupBox_BonusRatio_RatioCalcBase = nullptr;
    QDoubleSpinBox* NumberBox_MachineSettingRatio_Value[6] = {};
    QCheckBox* Switch_MachineSettingRatio_UseSettingRatio[6] = {};
    // Page 03: BIG, REG, ART.
    QComboBox* PopupBox_NewPinAssign_Signal[3] = {};
    // "元の設定": one block per old line (PIN3, PIN4, PIN5, PIN7, PIN8), enabled when the line is.
    struct TSourceSettingBlock {
        QWidget* Layout_SourceSetting = nullptr;
        QLabel* Label_UseSignalProcess = nullptr;
        QLabel* Label_ExceptPin = nullptr;
        QLabel* Label_CountUpTimingType = nullptr;
        QLabel* Label_AddCounter = nullptr;
    };
    TSourceSettingBlock SourceSetting[PrevGenPinCount];

    // Pages 04/06/08 and 05/07/09 of one signal type.
    struct TPinPages {
        // The controls of page 1 and of page 2; disabled for a type set to "使用しない".
        QWidget* Layout_Base1 = nullptr;
        QWidget* Layout_Base2 = nullptr;
        QLabel* Label_SignalDetectPin = nullptr;
        QCheckBox* Switch_ExceptBonusType_BonusXX = nullptr;
        QCheckBox* Switch_ExceptBonusType_BonusYY = nullptr;
        QComboBox* PopupBox_CounterAddTiming_Select = nullptr;
        QStackedWidget* TabControl_CounterAddTiming = nullptr;
        QComboBox* PopupBox_CountAddTiming_SignalOn_AddCounter = nullptr;
        QLabel* Label_CounterName[4] = {};
        QSpinBox* NumberBox_Threshold[4] = {};
        QCheckBox* Switch_ThresholdEnable[4] = {};
        QCheckBox* Switch_Job_BonusStart_Games1st_CountReset = nullptr;
        QCheckBox* Switch_Job_BonusStart_ShowGetCoinInBonus = nullptr;
        QComboBox* PopupBox_Job_BonusStart_GetCoinsFix_FixType = nullptr;
        QSpinBox* NumberBox_Job_BonusStart_GetCoinsFix_FixValue = nullptr;
        QCheckBox* Switch_Job_InBonus_TotalGames_CountAdd = nullptr;
        QCheckBox* Switch_Job_InBonus_Games1st_CountAdd = nullptr;
        QCheckBox* Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset = nullptr;
        QCheckBox* Switch_Job_BonusEnd_Games1st_CountReset = nullptr;
    };
    TPinPages PinPages[3];

    // Pages 10 and 11: the virtual signal.
    QCheckBox* Switch_Expert_CountPayoutGames_UseSetting = nullptr;
    QCheckBox* Switch_Expert_CountPayoutGames_ExceptPin[3] = {};
    QSpinBox* NumberBox_Expert_CountPayoutGames_Start_CheckLength = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_Start_ThresholdGames = nullptr;
    QComboBox* PopupBox_OPT_AddCounter = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_End_CheckLength = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_End_ThresholdGames = nullptr;
    QWidget* Group_OPT_Settings = nullptr;
    QCheckBox* OPT_Job_BonusStart_Games1st_CountReset = nullptr;
    QCheckBox* OPT_Job_BonusStart_ShowGetCoinInBonus = nullptr;
    QCheckBox* OPT_Job_InBonus_TotalGames_CountAdd = nullptr;
    QCheckBox* OPT_Job_InBonus_Games1st_CountAdd = nullptr;
    QCheckBox* OPT_Job_BonusEnd_Games1st_CountReset = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildPage(Page page, const QString& title, QWidget* body);
    QWidget* buildPage02();
    QWidget* buildPage03();
    QWidget* buildPinPage1(int type);
    QWidget* buildPinPage2(int type);
    QWidget* buildPage10();
    QWidget* buildPage11();
    void showPage(int page);
    void readPages02And03();
    void readPinPages();
    void pinPagesSettingReset(int type);
    bool page02ValueCheckOK() const;
    bool page03ValueCheckOK() const;
    int chosenPin(int type) const;
    void reflectSetting();
    void BuildPagesNow();

    TForm_MachineConfigEditor* m_editor = nullptr;
    TDeferredBuild m_pages{[this] { BuildPagesNow(); }};
};
