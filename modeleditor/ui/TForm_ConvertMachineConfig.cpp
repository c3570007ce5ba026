/*
 * Runs a wizard that reads a previous-generation model file and turns it into the editor's current
 * setting. Its pages sit in one stacked widget built on first need through BuildPages, and every
 * Back, Next and reflect button funnels into Button_Page00_FormCloseClick, which checks a page
 * before leaving it. A read fills SourceMachineConfig and then, through readPages02And03 and
 * readPinPages, the page widgets, which the user may change. BuildConvertedSetting runs the
 * conversion and overwrites its result with what the pages show, and reflectSetting hands that to
 * the editor and closes.
 */
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"

#include "core/FileHelpers.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "modeleditor/PrevGenModelConversion.h"
#include "modeleditor/ui/MachineConfigEditorFields.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Items are added in array order, so a selected index is the position in this list and is stored
// as such (CounterContentTypeIndex). combo() is given 13, the length of this list.
const char16_t* const BonusTypeItems[] = {u"ＢＩＧ", u"ＮＢＢ", u"ＳＢＢ", u"ＨＢＢ", u"ＲＥＧ", u"ＭＩＤ", u"ＡＲＴ",
                                          u"ＡＴ",   u"ＲＴ",   u"ＣＴ",   u"ＳＩＮ", u"ＮＥＷ", u"ＥＴＣ"};
// Seven choices whose index is stored as RatioCalcBaseIndex and BonusRatioCalc1_CalcBaseIndex, and
// combo() is given 7 to match.
const char16_t* const RatioBaseItems[] = {u"総ゲーム数",
                                          u"ゲーム数（通常時累計）",
                                          u"ゲーム数（ＢＩＧ中累計）",
                                          u"ゲーム数（ＲＥＧ中累計）",
                                          u"ゲーム数（ＡＲＴ中累計）",
                                          u"累計スタート数",
                                          u"計算しない"};
// counterCombo uses all six digits, while the page 02 rows use only the first four.
const char16_t* const FullDigits[] = {u"１", u"２", u"３", u"４", u"５", u"６"};
// Signal types 1..3 as the pages name them, short and long.
const char16_t* const TypeShort[] = {u"信号種別１(主にBIG)", u"信号種別２(主にREG)", u"信号種別３(主にART)"};
const char16_t* const TypeLong[] = {u"信号種別１(主にBIGボーナス)", u"信号種別２(主にREGボーナス)",
                                    u"信号種別３(主にART)"};
// Maps page type t (0, 1, 2) to the BonusPinSetting slot it writes, so type 1's pages land in
// BonusPinSetting[bsiREG].
const int SignalIndex[3] = {bsiBIG, bsiREG, bsiART};

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// count must not exceed the array's length, because item i is read for every i below it.
QComboBox* combo(const char16_t* const* items, int count) {
    auto* c = new QComboBox;
    for (int i = 0; i < count; ++i)
        c->addItem(S(items[i]));
    return c;
}

// Six items, one per bonus counter, so index n means counter n+1. That index goes straight into
// CounterUp_SignalOn_UpCounterIndex.
QComboBox* counterCombo() {
    auto* c = new QComboBox;
    for (int n = 0; n < 6; ++n)
        c->addItem(QStringLiteral("ボーナスカウンタ") + S(FullDigits[n]));
    return c;
}

// QSpinBox clamps any later value to [lo, hi], so a file value of 40 put into a 2..29 box shows
// 29.
QSpinBox* spin(int lo, int hi, const QString& suffix = {}) {
    auto* s = new QSpinBox;
    s->setRange(lo, hi);
    s->setSuffix(suffix);
    return s;
}

// Small, word-wrapped text for the explanatory lines on the pages.
QLabel* note(const QString& text) {
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

// The group box takes the layout over as its own.
QGroupBox* group(const QString& title, QLayout* layout) {
    auto* g = new QGroupBox(title);
    g->setLayout(layout);
    return g;
}

// The constructor fixes the window to this size, so every page body has to fit within it.
constexpr int ClientWidth = 700;
constexpr int ClientHeight = 526;

} // namespace

// Only the window itself is set up here. The pages are built later through BuildPages, which every
// method that touches a page widget calls first.
TForm_ConvertMachineConfig::TForm_ConvertMachineConfig(QWidget* parent) : QWidget(parent, Qt::Window) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_ConvertMachineConfig"));
    setWindowTitle(QStringLiteral("機種定義ファイルコンバート"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    // Starting folder for the first file dialog. Each chosen file replaces it with that file's
    // folder.
    LastVisitedFolder = GetDesktopPath();
}

TForm_ConvertMachineConfig::~TForm_ConvertMachineConfig() { StepProgramCloseProgress(); }

// Pages are built before the base shows the window, because showing sends the show event, whose
// handler resets and selects page widgets.
void TForm_ConvertMachineConfig::setVisible(bool visible) {
    if (visible)
        BuildPages();
    QWidget::setVisible(visible);
}

void TForm_ConvertMachineConfig::BuildPages() { m_pages.Build(); }

// Each buildPage call appends to TabControl_Main, so a page's stack index is its position among
// these calls. showPage and the Next/Back arithmetic use Page values as those indexes, so pages
// must be added in Page order.
void TForm_ConvertMachineConfig::BuildPagesNow() {
    // root becomes the window's layout, with the heading band above the stack and the stack taking
    // all spare height.
    auto* root = new QVBoxLayout(this);
    auto* band = new QLabel(QStringLiteral("機種定義ファイルコンバート = Reelwick2用 から Reelwick-Next用へ ="));
    QFont bandFont = band->font();
    bandFont.setPixelSize(16);
    bandFont.setBold(true);
    band->setFont(bandFont);
    root->addWidget(band);
    TabControl_Main = new QStackedWidget;
    root->addWidget(TabControl_Main, 1);

    // Page 00.
    auto* title = new QVBoxLayout;
    title->addWidget(note(QStringLiteral("機種定義ファイルのコンバートを開始します。")));
    title->addWidget(
        note(QStringLiteral("Reelwick2の機種定義ファイルを読み込み、機種定義ファイルエディタへ反映させます。")));
    title->addWidget(
        note(QStringLiteral("機種定義ファイルエディタへ反映後、細かな点の調整及びファイル保存を行ってください。")));
    title->addStretch();
    auto* titleBody = new QWidget;
    titleBody->setLayout(title);
    buildPage(P00, {}, titleBody);

    // Page 01.
    auto* fileRow = new QHBoxLayout;
    Edit_Page01_SourceMachineConfig_FileName = new QLineEdit;
    Edit_Page01_SourceMachineConfig_FileName->setReadOnly(true);
    Edit_Page01_SourceMachineConfig_FileName->setPlaceholderText(
        QStringLiteral("参照ボタンから機種定義ファイルをを指定してください。"));
    Button_Page01_Reference_SourceMachineConfig = new QPushButton(QStringLiteral("参照"));
    fileRow->addWidget(Edit_Page01_SourceMachineConfig_FileName, 1);
    fileRow->addWidget(Button_Page01_Reference_SourceMachineConfig);
    auto* fileBox = new QVBoxLayout;
    fileBox->addLayout(fileRow);
    fileBox->addStretch();
    auto* fileBody = new QWidget;
    fileBody->setLayout(fileBox);
    buildPage(P01, QStringLiteral("変換元の機種定義ファイルの指定 (Reelwick2用機種定義ファイル)"), fileBody);
    // Any change of the read-only path, whether from the dialog or from clear(), decides again
    // whether Next on page 01 is enabled.
    connect(Edit_Page01_SourceMachineConfig_FileName, &QLineEdit::textChanged, this,
            &TForm_ConvertMachineConfig::Edit_Page01_SourceMachineConfig_FileNameChange);
    connect(Button_Page01_Reference_SourceMachineConfig, &QPushButton::clicked, this,
            &TForm_ConvertMachineConfig::Button_Page01_Reference_SourceMachineConfigClick);

    buildPage(P02, QStringLiteral("機種基本情報の設定"), buildPage02());
    buildPage(P03, QStringLiteral("PIN情報の処理"), buildPage03());
    // Each signal type gets two consecutive pages: type 0 gets P04 and P05, type 1 gets P06 and
    // P07, and type 2 gets P08 and P09.
    for (int t = 0; t < 3; ++t) {
        // buildPinPage1 connects to the page 02 counter widgets, so buildPage02 must run before
        // this loop.
        buildPage(Page(P04 + 2 * t), S(TypeShort[t]) + QStringLiteral("の信号処理設定 (1/2)"), buildPinPage1(t));
        buildPage(Page(P05 + 2 * t), S(TypeShort[t]) + QStringLiteral("の信号処理設定 (2/2)"), buildPinPage2(t));
    }
    buildPage(P10, QStringLiteral("仮想信号(コイン払出ゲーム回数によるボーナス状態変化)の処理設定 (1/2)"),
              buildPage10());
    buildPage(P11, QStringLiteral("仮想信号(コイン払出ゲーム回数によるボーナス状態変化)の処理設定 (2/2)"),
              buildPage11());

    auto* confirm = new QVBoxLayout;
    confirm->addWidget(note(QStringLiteral("変換した設定を機種定義ファイルエディタへ設定します。")));
    confirm->addWidget(
        note(QStringLiteral("機種定義ファイルエディタへ反映後、細かな点の調整及びファイル保存を行ってください。")));
    Button_Page99_ReflectSetting = new QPushButton(QStringLiteral("設定を反映する"));
    confirm->addWidget(Button_Page99_ReflectSetting, 0, Qt::AlignLeft);
    confirm->addStretch();
    auto* confirmBody = new QWidget;
    confirmBody->setLayout(confirm);
    buildPage(P99, {}, confirmBody);
    // The reflect button goes through the same dispatcher as Back and Next, which tells the
    // buttons apart by pointer.
    connect(Button_Page99_ReflectSetting, &QPushButton::clicked, this,
            [this] { Button_Page00_FormCloseClick(Button_Page99_ReflectSetting); });

    // Gives every widget its start value once all pages exist.
    ConvertSettingReset();
}

QWidget* TForm_ConvertMachineConfig::buildPage(Page page, const QString& title, QWidget* body) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    // An empty title, as on pages 00 and 99, leaves out the heading label.
    if (!title.isEmpty()) {
        auto* t = new QLabel(title);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        v->addWidget(t);
    }
    v->addWidget(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Page 00 gets no Back button and page 99 no Next button, so those two slots of BackButton and
    // NextButton are not set here.
    if (page != P00) {
        BackButton[page] = new QPushButton(QStringLiteral("戻る"));
        buttons->addWidget(BackButton[page]);
        // The lambda passes the button itself, so the dispatcher can tell which page and which
        // direction were chosen.
        connect(BackButton[page], &QPushButton::clicked, this,
                [this, page] { Button_Page00_FormCloseClick(BackButton[page]); });
    }
    if (page != P99) {
        NextButton[page] = new QPushButton(QStringLiteral("次へ"));
        buttons->addWidget(NextButton[page]);
        connect(NextButton[page], &QPushButton::clicked, this,
                [this, page] { Button_Page00_FormCloseClick(NextButton[page]); });
    }
    v->addLayout(buttons);
    TabControl_Main->addWidget(w);
    return w;
}

QWidget* TForm_ConvertMachineConfig::buildPage02() {
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* memo = new QGridLayout;
    Edit_MachineBasicMemo_MachineName = new QLineEdit;
    Edit_MachineBasicMemo_SettingMemo = new QLineEdit;
    memo->addWidget(new QLabel(QStringLiteral("機種名")), 0, 0);
    memo->addWidget(Edit_MachineBasicMemo_MachineName, 0, 1);
    memo->addWidget(new QLabel(QStringLiteral("設定メモ")), 0, 2);
    memo->addWidget(Edit_MachineBasicMemo_SettingMemo, 0, 3);
    v->addWidget(group(QStringLiteral("機種名及び設定メモ"), memo));

    auto* counters = new QGridLayout;
    for (int n = 0; n < 4; ++n) {
        Edit_BonusCounter_Caption[n] = new QLineEdit;
        // readPages02And03 clears this combo to -1 after a read, so the user must choose each
        // bonus type.
        PopupBox_BonusCounter_BonusType[n] = combo(BonusTypeItems, 13);
        PopupBox_BonusCounter_RatioCalcBase[n] = combo(RatioBaseItems, 7);
        counters->addWidget(new QLabel(QStringLiteral("ボーナスカウンタ") + S(FullDigits[n])), n, 0);
        counters->addWidget(Edit_BonusCounter_Caption[n], n, 1);
        counters->addWidget(PopupBox_BonusCounter_BonusType[n], n, 2);
        counters->addWidget(PopupBox_BonusCounter_RatioCalcBase[n], n, 3);
    }
    counters->addWidget(note(QStringLiteral("【ボーナス種別】は、スランプグラフやボーナス履歴で表示されます。\n"
                                            "未使用のカウンタであってもボーナス種別を指定して下さい。")),
                        4, 0, 1, 4);
    counters->setVerticalSpacing(2);
    v->addWidget(group(QStringLiteral("ボーナス回数カウンタ設定"), counters));

    auto* ratio = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        Switch_BonusRatio_UseRatioCalcItem[n] = new QCheckBox(QStringLiteral("カウンタ") + S(FullDigits[n]));
        ratio->addWidget(Switch_BonusRatio_UseRatioCalcItem[n]);
    }
    PopupBox_BonusRatio_RatioCalcBase = combo(RatioBaseItems, 7);
    ratio->addWidget(PopupBox_BonusRatio_RatioCalcBase);
    v->addWidget(group(QStringLiteral("ボーナス合算１計算対象及び確率分母対象"), ratio));

    auto* settings = new QGridLayout;
    for (int n = 0; n < 6; ++n) {
        // Payout ratio per setting, in percent, from 50.0 to 150.0 in steps of 0.1. A value from
        // the file outside that range is clamped.
        auto* box = new QDoubleSpinBox;
        box->setRange(50.0, 150.0);
        box->setDecimals(1);
        box->setSingleStep(0.1);
        NumberBox_MachineSettingRatio_Value[n] = box;
        Switch_MachineSettingRatio_UseSettingRatio[n] = new QCheckBox(QStringLiteral("使用する"));
        // Two rows of three settings, three grid columns each. For example, setting n=4 goes to
        // row 1, columns 3 to 5.
        const int row = n / 3, col = (n % 3) * 3;
        settings->addWidget(new QLabel(QStringLiteral("設定") + S(FullDigits[n])), row, col);
        settings->addWidget(box, row, col + 1);
        settings->addWidget(Switch_MachineSettingRatio_UseSettingRatio[n], row, col + 2);
    }
    settings->setVerticalSpacing(2);
    v->addWidget(group(QStringLiteral("差枚数期待値設定 (期待値(%))"), settings));
    v->addStretch();
    return body;
}

QWidget* TForm_ConvertMachineConfig::buildPage03() {
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto* pins = new QGridLayout;
    for (int t = 0; t < 3; ++t) {
        // Filled after a read with one item per enabled pin, carrying its pin number, plus the
        // item for no pin.
        PopupBox_NewPinAssign_Signal[t] = new QComboBox;
        pins->addWidget(new QLabel(S(TypeLong[t]) + QStringLiteral(")")), t, 0);
        pins->addWidget(PopupBox_NewPinAssign_Signal[t], t, 1);
    }
    pins->addWidget(note(QStringLiteral("使用する信号PINの指定誤りに　注意してください\n"
                                        "未使用の信号種別がある場合は  【使用しない】を指定して下さい")),
                    0, 2, 3, 1);
    pins->setColumnStretch(2, 1);
    v->addWidget(group(QStringLiteral("使用する信号PINの指定"), pins));

    static const char16_t* const captions[PrevGenPinCount] = {
        u"PIN3 [4号機:通常REG信号][5号機:通常REG信号等、機種によって異なる]",
        u"PIN4 [4号機:通常BIG信号][5号機:通常BIG信号等、機種によって異なる]",
        u"PIN5 [4号機:基本未使用][5号機:BIG/REG信号等、機種によって異なる]",
        u"PIN7 [4号機:基本未使用][5号機:BIG/REG信号等、機種によって異なる]",
        u"PIN8 [4号機:基本未使用][5号機:BIG/REG信号等、機種によって異なる]"};
    auto* source = new QVBoxLayout;
    source->setSpacing(2);
    // The first column as wide as its longest line, so that the second lines up in every block.
    const QFontMetrics metrics(font());
    // 16 is the summary labels' indent, and 24 is spare room beyond the widest text.
    const int firstColumn =
        metrics.horizontalAdvance(QStringLiteral("カウントアップタイミング：PIN信号がONになった時")) + 16 + 24;
    for (int p = 0; p < PrevGenPinCount; ++p) {
        TSourceSettingBlock& b = SourceSetting[p];
        b.Layout_SourceSetting = new QWidget;
        auto* grid = new QGridLayout(b.Layout_SourceSetting);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(0);
        // The pin caption spans both columns, and the four summary labels go below it, two per
        // row.
        grid->addWidget(new QLabel(S(captions[p])), 0, 0, 1, 2);
        // Two summary lines side by side keep the five blocks within the page.
        QLabel** labels[] = {&b.Label_UseSignalProcess, &b.Label_ExceptPin, &b.Label_CountUpTimingType,
                             &b.Label_AddCounter};
        for (int i = 0; i < 4; ++i) {
            auto* l = new QLabel;
            // Plain text, because the summaries come from the file and must not be taken as
            // markup.
            l->setTextFormat(Qt::PlainText);
            l->setIndent(16);
            // i = 0..3 maps to (row 1, col 0), (1, 1), (2, 0) and (2, 1).
            grid->addWidget(l, 1 + i / 2, i % 2);
            *labels[i] = l;
        }
        grid->setColumnMinimumWidth(0, firstColumn);
        grid->setColumnStretch(1, 1);
        source->addWidget(b.Layout_SourceSetting);
    }
    auto* pin6 = new QLabel(QStringLiteral("PIN6 [信号コモン] 使用できません"));
    // Listed greyed out, because there is nothing to set for this pin.
    pin6->setEnabled(false);
    source->addWidget(pin6);
    v->addWidget(group(QStringLiteral("元の設定"), source));
    v->addStretch();
    return body;
}

QWidget* TForm_ConvertMachineConfig::buildPinPage1(int type) {
    // Stores its widgets in PinPages[type]. buildPinPage2 fills the rest of the same entry.
    TPinPages& p = PinPages[type];
    auto* body = new QWidget;
    p.Layout_Base1 = body;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto* detect = new QGridLayout;
    p.Label_SignalDetectPin = new QLabel;
    detect->addWidget(new QLabel(QStringLiteral("使用する信号PIN")), 0, 0);
    detect->addWidget(p.Label_SignalDetectPin, 0, 1);
    // xx and yy are the two other types: type 0 gives 1 and 2, type 1 gives 0 and 2, and type 2
    // gives 0 and 1. readPinPages and BuildConvertedSetting use the same mapping.
    const int xx = type == 0 ? 1 : 0, yy = type == 2 ? 1 : 2;
    p.Switch_ExceptBonusType_BonusXX = new QCheckBox(S(TypeLong[xx]));
    p.Switch_ExceptBonusType_BonusYY = new QCheckBox(S(TypeLong[yy]));
    detect->addWidget(note(QStringLiteral("信号検知除外 (既に下記信号種別がON状態であった場合は検知をしない)")), 1, 0,
                      1, 3);
    detect->addWidget(p.Switch_ExceptBonusType_BonusXX, 2, 0);
    detect->addWidget(p.Switch_ExceptBonusType_BonusYY, 2, 1);
    detect->setColumnStretch(2, 1);
    v->addWidget(group(QStringLiteral("信号検知"), detect));

    auto* timing = new QVBoxLayout;
    auto* select = new QHBoxLayout;
    p.PopupBox_CounterAddTiming_Select = new QComboBox;
    // Index 0 (count at signal ON) and index 1 (judge by coins at signal OFF) match the two stack
    // pages, which are added below in that order.
    p.PopupBox_CounterAddTiming_Select->addItem(QStringLiteral("ボーナス信号がONになった時"));
    p.PopupBox_CounterAddTiming_Select->addItem(QStringLiteral("ボーナス信号がOFFになった時の獲得枚数で判断する"));
    select->addWidget(new QLabel(QStringLiteral("カウンタを加算するタイミング")));
    select->addWidget(p.PopupBox_CounterAddTiming_Select, 1);
    timing->addLayout(select);
    p.TabControl_CounterAddTiming = new QStackedWidget;
    auto* onPage = new QWidget;
    auto* onRow = new QHBoxLayout(onPage);
    p.PopupBox_CountAddTiming_SignalOn_AddCounter = counterCombo();
    onRow->addWidget(new QLabel(QStringLiteral("加算するボーナスカウンタ")));
    onRow->addWidget(p.PopupBox_CountAddTiming_SignalOn_AddCounter);
    onRow->addStretch();
    p.TabControl_CounterAddTiming->addWidget(onPage);
    auto* coinPage = new QWidget;
    auto* grid = new QGridLayout(coinPage);
    grid->addWidget(new QLabel(QStringLiteral("カウンタ加算する判断枚数")), 0, 0, 1, 4);
    const char16_t* heads[] = {u"ボーナス名称", u"ボーナス種別", u"判断閾値", u"使用する"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(S(heads[c])), 1, c);
    for (int n = 0; n < 4; ++n) {
        p.Label_CounterName[n] = new QLabel;
        p.Label_CounterName[n]->setTextFormat(Qt::PlainText);
        // Threshold in coins, from -16 to 800.
        p.NumberBox_Threshold[n] = spin(-16, 800, QStringLiteral(" 枚以上"));
        p.Switch_ThresholdEnable[n] = new QCheckBox;
        grid->addWidget(p.Label_CounterName[n], n + 2, 0);
        auto* typeLabel = new QLabel;
        grid->addWidget(typeLabel, n + 2, 1);
        // Both labels follow the page 02 widgets only through change signals, so they show a value
        // only once it has changed after this connection. For the bonus type, that is the user's
        // choice, since the read clears it to -1.
        connect(PopupBox_BonusCounter_BonusType[n], &QComboBox::currentTextChanged, typeLabel, &QLabel::setText);
        connect(Edit_BonusCounter_Caption[n], &QLineEdit::textChanged, p.Label_CounterName[n], &QLabel::setText);
        grid->addWidget(p.NumberBox_Threshold[n], n + 2, 2);
        grid->addWidget(p.Switch_ThresholdEnable[n], n + 2, 3);
    }
    p.TabControl_CounterAddTiming->addWidget(coinPage);
    timing->addWidget(p.TabControl_CounterAddTiming);
    // p refers to an element of the member PinPages, so the reference capture lives as long as the
    // form. Index -1 (no selection) leaves the stack on whatever page it showed.
    connect(p.PopupBox_CounterAddTiming_Select, &QComboBox::currentIndexChanged, this, [&p](int index) {
        if (index == 0 || index == 1)
            p.TabControl_CounterAddTiming->setCurrentIndex(index);
    });
    v->addWidget(group(QStringLiteral("ボーナス回数カウンタを加算するタイミング"), timing));
    v->addStretch();
    return body;
}

QWidget* TForm_ConvertMachineConfig::buildPinPage2(int type) {
    TPinPages& p = PinPages[type];
    auto* body = new QWidget;
    p.Layout_Base2 = body;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto* start = new QGridLayout;
    p.Switch_Job_BonusStart_Games1st_CountReset = new QCheckBox(QStringLiteral("ゲーム数１をリセットする"));
    p.Switch_Job_BonusStart_ShowGetCoinInBonus = new QCheckBox(QStringLiteral("獲得枚数表示に切り替える"));
    // Its index 0..2 is passed as it is to ConvertPrevGenGetCoinsFix, together with the coin count
    // below.
    p.PopupBox_Job_BonusStart_GetCoinsFix_FixType = new QComboBox;
    p.PopupBox_Job_BonusStart_GetCoinsFix_FixType->addItems({QStringLiteral("補正しない"),
                                                             QStringLiteral("指定枚数を加算"),
                                                             QStringLiteral("ボーナス信号ON時点の払出枚数を加算")});
    // Coins added at bonus start, from 0 to 18.
    p.NumberBox_Job_BonusStart_GetCoinsFix_FixValue = spin(0, 18, QStringLiteral(" 枚"));
    start->addWidget(p.Switch_Job_BonusStart_Games1st_CountReset, 0, 0, 1, 2);
    start->addWidget(new QLabel(QStringLiteral("ボーナス中の獲得枚数表示")), 1, 0);
    start->addWidget(p.Switch_Job_BonusStart_ShowGetCoinInBonus, 1, 1);
    start->addWidget(new QLabel(QStringLiteral("ボーナス開始時の獲得枚数補正")), 2, 0);
    start->addWidget(p.PopupBox_Job_BonusStart_GetCoinsFix_FixType, 2, 1);
    start->addWidget(new QLabel(QStringLiteral("指定加算枚数")), 3, 0);
    start->addWidget(p.NumberBox_Job_BonusStart_GetCoinsFix_FixValue, 3, 1, Qt::AlignLeft);
    v->addWidget(group(QStringLiteral("ボーナス信号ONを検知した際の処理"), start));

    auto* inBonus = new QVBoxLayout;
    inBonus->addWidget(new QLabel(QStringLiteral("ゲーム数加算")));
    p.Switch_Job_InBonus_TotalGames_CountAdd = new QCheckBox(QStringLiteral("総ゲーム数を加算する"));
    p.Switch_Job_InBonus_Games1st_CountAdd = new QCheckBox(QStringLiteral("ゲーム数１を加算する"));
    inBonus->addWidget(p.Switch_Job_InBonus_TotalGames_CountAdd);
    inBonus->addWidget(p.Switch_Job_InBonus_Games1st_CountAdd);
    v->addWidget(group(QStringLiteral("ボーナス信号が継続している状態でゲーム開始を検知した際の処理"), inBonus));

    auto* end = new QVBoxLayout;
    p.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset =
        new QCheckBox(QStringLiteral("判断枚数未達の場合はリセット処理を行わない"));
    p.Switch_Job_BonusEnd_Games1st_CountReset = new QCheckBox(QStringLiteral("ゲーム数１をリセットする"));
    end->addWidget(p.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset);
    end->addWidget(p.Switch_Job_BonusEnd_Games1st_CountReset);
    v->addWidget(group(QStringLiteral("ボーナス信号OFFを検知した際の処理"), end));
    v->addStretch();
    return body;
}

QWidget* TForm_ConvertMachineConfig::buildPage10() {
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout;
    Switch_Expert_CountPayoutGames_UseSetting =
        new QCheckBox(QStringLiteral("コイン払出ゲーム回数による状態判断を行う"));
    Switch_Expert_CountPayoutGames_UseSetting->setEnabled(false); // shows what the old file says
    outer->addWidget(Switch_Expert_CountPayoutGames_UseSetting);
    Group_OPT_Settings = new QWidget;
    auto* inner = new QVBoxLayout(Group_OPT_Settings);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* except = new QHBoxLayout;
    for (int t = 0; t < 3; ++t) {
        Switch_Expert_CountPayoutGames_ExceptPin[t] = new QCheckBox(S(TypeLong[t]));
        except->addWidget(Switch_Expert_CountPayoutGames_ExceptPin[t]);
    }
    inner->addWidget(
        group(QStringLiteral("払出回数判断条件１ (下記信号種別がＯＮ状態の場合は回数カウントをやり直す)"), except));
    auto* startGrid = new QGridLayout;
    // Start judging period 2..30 games with threshold 2..29. The end pair below both allow 2..30.
    NumberBox_Expert_CountPayoutGames_Start_CheckLength = spin(2, 30);
    NumberBox_Expert_CountPayoutGames_Start_ThresholdGames = spin(2, 29);
    PopupBox_OPT_AddCounter = counterCombo();
    startGrid->addWidget(new QLabel(QStringLiteral("判断期間(スタート回数)")), 0, 0);
    startGrid->addWidget(NumberBox_Expert_CountPayoutGames_Start_CheckLength, 0, 1);
    startGrid->addWidget(new QLabel(QStringLiteral("開始条件：コイン払出回数が閾値を超えた時")), 1, 0);
    startGrid->addWidget(NumberBox_Expert_CountPayoutGames_Start_ThresholdGames, 1, 1);
    startGrid->addWidget(new QLabel(QStringLiteral("加算するボーナスカウンタ")), 2, 0);
    startGrid->addWidget(PopupBox_OPT_AddCounter, 2, 1);
    startGrid->setColumnStretch(2, 1);
    inner->addWidget(group(QStringLiteral("状態判断 成立条件"), startGrid));
    auto* endGrid = new QGridLayout;
    NumberBox_Expert_CountPayoutGames_End_CheckLength = spin(2, 30);
    NumberBox_Expert_CountPayoutGames_End_ThresholdGames = spin(2, 30);
    endGrid->addWidget(new QLabel(QStringLiteral("判断期間(スタート回数)")), 0, 0);
    endGrid->addWidget(NumberBox_Expert_CountPayoutGames_End_CheckLength, 0, 1);
    endGrid->addWidget(new QLabel(QStringLiteral("終了条件：コイン払出回数が閾値を下回った時")), 1, 0);
    endGrid->addWidget(NumberBox_Expert_CountPayoutGames_End_ThresholdGames, 1, 1);
    endGrid->setColumnStretch(2, 1);
    inner->addWidget(group(QStringLiteral("状態判断 終了条件"), endGrid));
    outer->addWidget(Group_OPT_Settings);
    // The inner group is enabled only while the switch is checked. toggled fires only on a change,
    // so the reset checks the switch on and then off to force the group disabled.
    connect(Switch_Expert_CountPayoutGames_UseSetting, &QCheckBox::toggled, Group_OPT_Settings, &QWidget::setEnabled);
    v->addWidget(group(QStringLiteral("コイン払出ゲーム回数による状態判断"), outer));
    v->addStretch();
    return body;
}

QWidget* TForm_ConvertMachineConfig::buildPage11() {
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto* start = new QVBoxLayout;
    // The virtual signal's own job switches are never read from the file. Reset and readPinPages
    // give them the same fixed values.
    OPT_Job_BonusStart_Games1st_CountReset = new QCheckBox(QStringLiteral("ゲーム数１をリセットする"));
    OPT_Job_BonusStart_ShowGetCoinInBonus = new QCheckBox(QStringLiteral("獲得枚数表示に切り替える"));
    start->addWidget(OPT_Job_BonusStart_Games1st_CountReset);
    start->addWidget(OPT_Job_BonusStart_ShowGetCoinInBonus);
    v->addWidget(group(QStringLiteral("ボーナス信号ONを検知した際の処理"), start));
    auto* inBonus = new QVBoxLayout;
    OPT_Job_InBonus_TotalGames_CountAdd = new QCheckBox(QStringLiteral("総ゲーム数を加算する"));
    OPT_Job_InBonus_Games1st_CountAdd = new QCheckBox(QStringLiteral("ゲーム数１を加算する"));
    inBonus->addWidget(OPT_Job_InBonus_TotalGames_CountAdd);
    inBonus->addWidget(OPT_Job_InBonus_Games1st_CountAdd);
    v->addWidget(group(QStringLiteral("ボーナス信号が継続している状態でゲーム開始を検知した際の処理"), inBonus));
    auto* end = new QVBoxLayout;
    OPT_Job_BonusEnd_Games1st_CountReset = new QCheckBox(QStringLiteral("ゲーム数１をリセットする"));
    end->addWidget(OPT_Job_BonusEnd_Games1st_CountReset);
    v->addWidget(group(QStringLiteral("ボーナス信号OFFを検知した際の処理"), end));
    v->addStretch();
    return body;
}

void TForm_ConvertMachineConfig::showEvent(QShowEvent* event) {
    // Each show centres the window, wipes all settings and starts at page 00, so a reopened wizard
    // never shows values from an earlier run.
    move(CalcCenteredFormPos(width(), height()));
    ConvertSettingReset();
    showPage(P00);
    QWidget::showEvent(event);
}

int TForm_ConvertMachineConfig::CurrentPage() const {
    // const_cast lets this const query build the pages before it reads the stack index.
    const_cast<TForm_ConvertMachineConfig*>(this)->BuildPages();
    return TabControl_Main->currentIndex();
}

void TForm_ConvertMachineConfig::showPage(int page) { TabControl_Main->setCurrentIndex(page); }

// Puts every page back to its start values. It runs when the pages are built, on each show, and
// before a file's values are read in.
void TForm_ConvertMachineConfig::ConvertSettingReset() {
    BuildPages();
    // clear() emits textChanged only if there was text, so the explicit call below makes sure Next
    // on page 01 ends disabled either way.
    Edit_Page01_SourceMachineConfig_FileName->clear();
    Edit_Page01_SourceMachineConfig_FileNameChange();
    // Page 02.
    Edit_MachineBasicMemo_MachineName->clear();
    Edit_MachineBasicMemo_SettingMemo->setText(QStringLiteral("Reelwick2用機種定義ファイルをコンバート"));
    for (int n = 0; n < 4; ++n) {
        Edit_BonusCounter_Caption[n]->setText(QStringLiteral("カウンタ") + S(FullDigits[n]));
        PopupBox_BonusCounter_BonusType[n]->setCurrentIndex(0);
        PopupBox_BonusCounter_RatioCalcBase[n]->setCurrentIndex(0);
        Switch_BonusRatio_UseRatioCalcItem[n]->setChecked(true);
    }
    PopupBox_BonusRatio_RatioCalcBase->setCurrentIndex(0);
    for (int n = 0; n < 6; ++n) {
        NumberBox_MachineSettingRatio_Value[n]->setValue(100.0);
        Switch_MachineSettingRatio_UseSettingRatio[n]->setChecked(false);
    }
    // Page 03.
    for (QComboBox* c : PopupBox_NewPinAssign_Signal) {
        c->clear();
        c->addItem(PrevGenPinName(pgpNone));
        c->setCurrentIndex(-1);
    }
    for (const TSourceSettingBlock& b : SourceSetting) {
        for (QLabel* l : {b.Label_UseSignalProcess, b.Label_ExceptPin, b.Label_CountUpTimingType, b.Label_AddCounter})
            l->clear();
        // Blocks stay disabled until a read says which pins are enabled.
        b.Layout_SourceSetting->setEnabled(false);
    }
    // Pages 04 ... 09.
    for (int t = 0; t < 3; ++t) {
        PinPages[t].Label_SignalDetectPin->clear();
        pinPagesSettingReset(t);
    }
    // Pages 10 and 11.
    Switch_Expert_CountPayoutGames_UseSetting->setChecked(true); // toggles, so the groups follow
    Switch_Expert_CountPayoutGames_UseSetting->setChecked(false);
    for (QCheckBox* s : Switch_Expert_CountPayoutGames_ExceptPin)
        s->setChecked(false);
    // Defaults: the start is judged over 10 games with threshold 8, the end over 10 games with
    // threshold 5, and counts go into counter index 3, the fourth counter.
    NumberBox_Expert_CountPayoutGames_Start_CheckLength->setValue(10);
    NumberBox_Expert_CountPayoutGames_Start_ThresholdGames->setValue(8);
    PopupBox_OPT_AddCounter->setCurrentIndex(3);
    NumberBox_Expert_CountPayoutGames_End_CheckLength->setValue(10);
    NumberBox_Expert_CountPayoutGames_End_ThresholdGames->setValue(5);
    OPT_Job_BonusStart_Games1st_CountReset->setChecked(false);
    OPT_Job_BonusStart_ShowGetCoinInBonus->setChecked(false);
    OPT_Job_InBonus_TotalGames_CountAdd->setChecked(false);
    OPT_Job_InBonus_Games1st_CountAdd->setChecked(false);
    // Of the virtual signal's jobs, only the reset of game count 1 at bonus end starts checked.
    OPT_Job_BonusEnd_Games1st_CountReset->setChecked(true);
}

// Puts one type's two pages back to their start values. readPinPages also uses it for a type set
// to no pin.
void TForm_ConvertMachineConfig::pinPagesSettingReset(int type) {
    TPinPages& p = PinPages[type];
    p.Switch_ExceptBonusType_BonusXX->setChecked(false);
    p.Switch_ExceptBonusType_BonusYY->setChecked(false);
    // Setting -1 first makes the move to 0 a real change. currentIndexChanged then fires, and the
    // stack returns to its first page even when the combo already showed 0.
    p.PopupBox_CounterAddTiming_Select->setCurrentIndex(-1);
    p.PopupBox_CounterAddTiming_Select->setCurrentIndex(0);
    p.PopupBox_CountAddTiming_SignalOn_AddCounter->setCurrentIndex(0);
    for (int n = 0; n < 4; ++n) {
        p.NumberBox_Threshold[n]->setValue(0);
        p.Switch_ThresholdEnable[n]->setChecked(false);
    }
    p.Switch_Job_BonusStart_Games1st_CountReset->setChecked(false);
    p.Switch_Job_BonusStart_ShowGetCoinInBonus->setChecked(false);
    p.PopupBox_Job_BonusStart_GetCoinsFix_FixType->setCurrentIndex(0);
    p.NumberBox_Job_BonusStart_GetCoinsFix_FixValue->setValue(0);
    p.Switch_Job_InBonus_TotalGames_CountAdd->setChecked(false);
    p.Switch_Job_InBonus_Games1st_CountAdd->setChecked(false);
    p.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset->setChecked(false);
    p.Switch_Job_BonusEnd_Games1st_CountReset->setChecked(false);
}

void TForm_ConvertMachineConfig::Edit_Page01_SourceMachineConfig_FileNameChange() {
    BuildPages();
    // Only the trimmed text counts, so a path made of spaces keeps Next disabled.
    NextButton[P01]->setEnabled(!Edit_Page01_SourceMachineConfig_FileName->text().trimmed().isEmpty());
}

void TForm_ConvertMachineConfig::Button_Page01_Reference_SourceMachineConfigClick() {
    BuildPages();
    Edit_Page01_SourceMachineConfig_FileNameChange();
    // The filter names both cases, so files from a case-sensitive file system are offered too.
    const QString file = TFileDialogs::getOpenFileName(this, QStringLiteral("機種定義ファイル"), LastVisitedFolder,
                                                       QStringLiteral("機種定義ファイル(*.mcnf) (*.mcnf *.MCNF)"));
    // A cancelled dialog returns an empty name, and nothing changes, including the folder.
    if (file.isEmpty())
        return;
    // The path is shown with native separators. The Next handler turns them back with
    // fromNativeSeparators before reading.
    Edit_Page01_SourceMachineConfig_FileName->setText(QDir::toNativeSeparators(file));
    Edit_Page01_SourceMachineConfig_FileNameChange();
    // The trailing slash keeps this a folder path for the next dialog.
    LastVisitedFolder = QFileInfo(file).absolutePath() + QLatin1Char('/');
}

// Copies the stored file into pages 02 and 03. It must run after ConvertSettingReset, because it
// leaves the setting memo and both ratio-base choices at their reset values.
void TForm_ConvertMachineConfig::readPages02And03() {
    const TPrevGenModelFile& f = SourceMachineConfig;
    Edit_MachineBasicMemo_MachineName->setText(f.MachineName);
    for (int n = 0; n < 4; ++n) {
        Edit_BonusCounter_Caption[n]->setText(f.CounterCaptionOrDefault(n));
        // No key names the bonus type: the user must choose every one.
        PopupBox_BonusCounter_BonusType[n]->setCurrentIndex(-1);
        // PayoutCalc[n] decides whether counter n is counted in bonus sum 1.
        Switch_BonusRatio_UseRatioCalcItem[n]->setChecked(f.PayoutCalc[n]);
    }
    for (int n = 0; n < 6; ++n) {
        NumberBox_MachineSettingRatio_Value[n]->setValue(f.PayoutRatio[n]);
        // After a read, every setting's ratio is marked as used, whereas the reset leaves all six
        // off.
        Switch_MachineSettingRatio_UseSettingRatio[n]->setChecked(true);
    }
    for (QComboBox* c : PopupBox_NewPinAssign_Signal) {
        c->clear();
        // Only enabled pins are offered. Each item carries its pin number, which chosenPin
        // returns, and the no-pin item carries pgpNone.
        for (int p = 0; p < PrevGenPinCount; ++p)
            if (f.Pin[p].Enabled)
                c->addItem(PrevGenPinName(p), p);
        c->addItem(PrevGenPinName(pgpNone), int(pgpNone));
        // Nothing is selected, so the user has to choose a pin for each type.
        c->setCurrentIndex(-1);
    }
    for (int p = 0; p < PrevGenPinCount; ++p) {
        const TSourceSettingBlock& b = SourceSetting[p];
        const TPrevGenPinSummary summary = PrevGenPinSummary(f, p);
        // The block of a disabled pin still shows its summary, greyed out.
        b.Layout_SourceSetting->setEnabled(f.Pin[p].Enabled);
        b.Label_UseSignalProcess->setText(summary.UseSignalProcess);
        b.Label_ExceptPin->setText(summary.ExceptPin);
        b.Label_CountUpTimingType->setText(summary.CountUpTimingType);
        b.Label_AddCounter->setText(summary.AddCounter);
    }
}

int TForm_ConvertMachineConfig::chosenPin(int type) const {
    const QComboBox* c = PopupBox_NewPinAssign_Signal[type];
    // No selection reads as pgpNone. Otherwise the result is the pin number stored with the item.
    return c->currentIndex() < 0 ? int(pgpNone) : c->currentData().toInt();
}

// Fills pages 04 to 11 from the pin section chosen for each type on page 03 and from the
// virtual-signal section of the stored file.
void TForm_ConvertMachineConfig::readPinPages() {
    const TPrevGenModelFile& f = SourceMachineConfig;
    for (int t = 0; t < 3; ++t) {
        TPinPages& p = PinPages[t];
        const int pin = chosenPin(t);
        p.Label_SignalDetectPin->setText(PrevGenPinName(pin));
        // Only a pin index from 0 to PrevGenPinCount-1 counts as used. Anything else disables both
        // pages of the type.
        const bool used = pin >= 0 && pin < PrevGenPinCount;
        p.Layout_Base1->setEnabled(used);
        p.Layout_Base2->setEnabled(used);
        if (!used) {
            // A type without a line reads nothing: its pages show their reset values, and these
            // are what reach the editor for it.
            pinPagesSettingReset(t);
            continue;
        }
        const TPrevGenPinSection& s = f.Pin[pin];
        const int xx = t == 0 ? 1 : 0, yy = t == 2 ? 1 : 2;
        // A box is checked only when the other type uses a pin below PrevGenPinCount, different
        // from this one, and this pin's section lists it in Except. For example, with type 0 on
        // pin 1 and type 1 on pin 0, Except[0] set checks the type 1 box (XX) on type 0's page.
        auto excepts = [&](int other) {
            const int otherPin = chosenPin(other);
            return otherPin < PrevGenPinCount && otherPin != pin && s.Except[otherPin];
        };
        p.Switch_ExceptBonusType_BonusXX->setChecked(excepts(xx));
        p.Switch_ExceptBonusType_BonusYY->setChecked(excepts(yy));
        // With both old timings set, the count at signal ON wins.
        p.PopupBox_CounterAddTiming_Select->setCurrentIndex(!s.CountUpTiming_ON && s.CountUpTiming_Coin ? 1 : 0);
        p.PopupBox_CountAddTiming_SignalOn_AddCounter->setCurrentIndex(s.CountUpTiming_ON_Counter);
        for (int n = 0; n < 4; ++n) {
            p.NumberBox_Threshold[n]->setValue(s.CountUpTiming_Coin_UpPoint_Counter[n]);
            p.Switch_ThresholdEnable[n]->setChecked(s.CountUpTiming_Coin_UpPoint_Counter_Enabled[n]);
        }
        // Neither the reset of game count 1 at start nor the count-up of total games in bonus
        // comes from the file, so both start unchecked.
        p.Switch_Job_BonusStart_Games1st_CountReset->setChecked(false);
        p.Switch_Job_BonusStart_ShowGetCoinInBonus->setChecked(s.ShowGetCoinsInBonus);
        p.PopupBox_Job_BonusStart_GetCoinsFix_FixType->setCurrentIndex(PrevGenGetCoinsFixType(s));
        p.NumberBox_Job_BonusStart_GetCoinsFix_FixValue->setValue(s.BonusStartCoinAdd);
        p.Switch_Job_InBonus_TotalGames_CountAdd->setChecked(false);
        p.Switch_Job_InBonus_Games1st_CountAdd->setChecked(s.GameCountUpInBonus);
        p.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset->setChecked(s.CheckBonusCountLow_NotGamesClear);
        p.Switch_Job_BonusEnd_Games1st_CountReset->setChecked(s.GameCountClear);
    }
    // The user cannot change this disabled switch, so the file flag alone decides it. A change
    // also enables or disables the settings group.
    Switch_Expert_CountPayoutGames_UseSetting->setChecked(f.Pin2.Enabled);
    for (QCheckBox* s : Switch_Expert_CountPayoutGames_ExceptPin)
        s->setChecked(false);
    // The old file has one judging length, which is used for both the start period and the end
    // period.
    NumberBox_Expert_CountPayoutGames_Start_CheckLength->setValue(f.Pin2.CheckGameCount);
    NumberBox_Expert_CountPayoutGames_Start_ThresholdGames->setValue(f.Pin2.StartCount);
    PopupBox_OPT_AddCounter->setCurrentIndex(f.Pin2.CountUpCounter);
    NumberBox_Expert_CountPayoutGames_End_CheckLength->setValue(f.Pin2.CheckGameCount);
    NumberBox_Expert_CountPayoutGames_End_ThresholdGames->setValue(f.Pin2.EndCount);
    // The virtual signal's jobs get the same fixed values here as after a reset.
    OPT_Job_BonusStart_Games1st_CountReset->setChecked(false);
    OPT_Job_BonusStart_ShowGetCoinInBonus->setChecked(false);
    OPT_Job_InBonus_TotalGames_CountAdd->setChecked(false);
    OPT_Job_InBonus_Games1st_CountAdd->setChecked(false);
    OPT_Job_BonusEnd_Games1st_CountReset->setChecked(true);
}

bool TForm_ConvertMachineConfig::page02ValueCheckOK() const {
    // All four bonus types must be chosen. Right after a read, every one of them is at -1.
    for (const QComboBox* c : PopupBox_BonusCounter_BonusType)
        if (c->currentIndex() < 0)
            return false;
    return true;
}

bool TForm_ConvertMachineConfig::page03ValueCheckOK() const {
    // Each type needs a selection, no pin may serve two types, and at least one type must use a
    // pin. For example, BIG on pin 0, REG on no pin and ART on pin 0 fails at ART, while three
    // types with no pin fail because used stays 0.
    int used = 0;
    for (int t = 0; t < 3; ++t) {
        if (PopupBox_NewPinAssign_Signal[t]->currentIndex() < 0)
            return false;
        const int pin = chosenPin(t);
        if (pin == pgpNone)
            continue;
        ++used;
        // Each type is compared only with the types before it, which covers every pair once.
        for (int o = 0; o < t; ++o)
            if (chosenPin(o) == pin)
                return false;
    }
    return used > 0;
}

void TForm_ConvertMachineConfig::Button_Page00_FormCloseClick(QPushButton* Sender) {
    BuildPages();
    const int page = CurrentPage();
    // Dispatches on the sender pointer. The fixed steps are tested before the generic Next/Back
    // arithmetic at the end.
    if (Sender == NextButton[P00]) {
        // Moving from the start page to page 01 always begins with an empty path.
        Edit_Page01_SourceMachineConfig_FileName->clear();
        Edit_Page01_SourceMachineConfig_FileNameChange();
        showPage(P01);
    } else if (Sender == BackButton[P01]) {
        showPage(P00);
    } else if (Sender == NextButton[P01]) {
        const QString name = Edit_Page01_SourceMachineConfig_FileName->text().trimmed();
        if (name.isEmpty()) {
            ShowMsgDialog(mmdtError, QStringLiteral("設定項目エラー"),
                          QStringLiteral("変換元の機種定義ファイルが指定されていません。"));
            return;
        }
        // A file that cannot be read at all is refused here, so no page shows values that
        // came from nowhere; a readable file with missing parts shows their defaults.
        TPrevGenModelFile read;
        // The file is read into a local copy, so SourceMachineConfig changes only when the read
        // succeeds.
        const TPrevGenReadResult result = ReadPrevGenModelFile(QDir::fromNativeSeparators(name), read);
        if (result != TPrevGenReadResult::Ok) {
            ShowMsgDialog(mmdtError, QStringLiteral("機種定義ファイルのコンバート"),
                          PrevGenReadResultMessage(result, name));
            return;
        }
        SourceMachineConfig = read;
        // The reset must come before the read, or it would overwrite the values just read. It also
        // clears the path edit, so from here the file's data lives only in SourceMachineConfig.
        ConvertSettingReset();
        readPages02And03();
        showPage(P02);
    } else if (Sender == BackButton[P02]) {
        // Going back from page 02 throws away the read settings, so it asks first. Any answer
        // other than mrYes stays on page 02.
        if (ShowMsgDialog(mmdtConfirm, QStringLiteral("機種定義ファイルのコンバート"),
                          QStringLiteral("設定内容がクリアされますが戻りますか？")) == mrYes) {
            Edit_Page01_SourceMachineConfig_FileName->clear();
            showPage(P01);
        }
    } else if (Sender == NextButton[P02]) {
        if (page02ValueCheckOK())
            showPage(P03);
        else
            ShowMsgDialog(mmdtError, QStringLiteral("設定内容エラー"),
                          QStringLiteral("設定項目に不足があります。\r\n設定を見直してください。\r\n"
                                         "（ボーナス種別は４箇所とも指定して下さい）"));
    } else if (Sender == BackButton[P03]) {
        showPage(P02);
    } else if (Sender == NextButton[P03]) {
        if (!page03ValueCheckOK()) {
            ShowMsgDialog(mmdtError, QStringLiteral("設定内容エラー"),
                          QStringLiteral("設定項目の不足または重複しています。\r\n設定を見直してください。\r\n"
                                         "（信号種別は３箇所とも指定してください）"));
            return;
        }
        // The pin pages are read again on each pass from page 03, which replaces anything changed
        // earlier on pages 04 to 11.
        readPinPages();
        showPage(P04);
    } else if (Sender == Button_Page99_ReflectSetting) {
        reflectSetting();
    } else if (page >= P04 && page <= P11 && Sender == NextButton[page]) {
        showPage(page + 1);
    } else if (page >= P04 && page <= P99 && Sender == BackButton[page]) {
        showPage(page - 1);
    }
}

// Builds the final setting. Apart from building the pages, the form is left unchanged. It returns
// false if the conversion fails.
bool TForm_ConvertMachineConfig::BuildConvertedSetting(TXMLMachineConfigSetting& out, QString* error) const {
    const_cast<TForm_ConvertMachineConfig*>(this)->BuildPages();
    TPrevGenPinChoice choice;
    choice.BIG = chosenPin(0);
    choice.REG = chosenPin(1);
    choice.ART = chosenPin(2);
    TXMLMachineConfigSetting r;
    // The conversion of the stored file with the chosen pins runs first. On failure out is left
    // untouched, because r is copied to it only at the end.
    if (!ConvertPrevGenModelFile(SourceMachineConfig, choice, r, error))
        return false;
    // What the pages show replaces what the conversion read from the file: the user may have
    // changed any of it.
    r.MachineName = Edit_MachineBasicMemo_MachineName->text();
    r.MachineConfigMemo = Edit_MachineBasicMemo_SettingMemo->text();
    for (int n = 0; n < 4; ++n) {
        TBonusCounterType& c = r.BonusCounter.CounterSetting[n];
        c.CounterCaption = Edit_BonusCounter_Caption[n]->text();
        // An unchosen type (-1) is stored as 0. page02ValueCheckOK stops that case on the way
        // through the wizard.
        c.CounterContentTypeIndex = std::max(0, PopupBox_BonusCounter_BonusType[n]->currentIndex());
        c.RatioCalcBaseIndex = PopupBox_BonusCounter_RatioCalcBase[n]->currentIndex();
        c.BonusRatioCalc1AddingUpItem = Switch_BonusRatio_UseRatioCalcItem[n]->isChecked();
    }
    // Counters 5 and 6 have no widgets here and are kept out of bonus sum 1.
    r.BonusCounter.CounterSetting[4].BonusRatioCalc1AddingUpItem = false;
    r.BonusCounter.CounterSetting[5].BonusRatioCalc1AddingUpItem = false;
    r.BonusCounter.BonusRatioCalc1_CalcBaseIndex = PopupBox_BonusRatio_RatioCalcBase->currentIndex();
    for (int n = 0; n < 6; ++n) {
        // The spin box value is a double, and the setting stores a float.
        r.RatioSetting[n].Ratio = float(NumberBox_MachineSettingRatio_Value[n]->value());
        r.RatioSetting[n].RatioEnable = Switch_MachineSettingRatio_UseSettingRatio[n]->isChecked();
    }
    // Every type takes its pages, a type set to "使用しない" their reset values (its line stays
    // "使用しない").
    for (int t = 0; t < 3; ++t) {
        const TPinPages& p = PinPages[t];
        TBonusPinSetting& s = r.BonusPinSetting[SignalIndex[t]];
        const int xx = t == 0 ? 1 : 0, yy = t == 2 ? 1 : 2;
        // The flags are indexed by type, so xx and yy set the two other types' flags, as on the
        // pages. The type's own flag keeps what the conversion wrote.
        bool* except[3] = {&s.Except_BonusPinSignalBIG, &s.Except_BonusPinSignalREG, &s.Except_BonusPinSignalART};
        *except[xx] = p.Switch_ExceptBonusType_BonusXX->isChecked();
        *except[yy] = p.Switch_ExceptBonusType_BonusYY->isChecked();
        // Any index other than 1, including -1, means counting at signal ON.
        s.CounterUpTimingType =
            p.PopupBox_CounterAddTiming_Select->currentIndex() == 1 ? bcatt_AfterCheckCoinsCount : bcatt_SignalOn;
        s.CounterUpAfterCheckType = bcaac_GetCoinsCount;
        s.CounterUp_SignalOn_UpCounterIndex = p.PopupBox_CountAddTiming_SignalOn_AddCounter->currentIndex();
        // Slots 4 and 5 have no widgets, so they get threshold 0 and stay disabled.
        for (int n = 0; n < 6; ++n) {
            s.CounterUp_CheckCoinCount_Setting[n].ThresholdValue = n < 4 ? p.NumberBox_Threshold[n]->value() : 0;
            s.CounterUp_CheckCoinCount_Setting[n].ThresholdEnable = n < 4 && p.Switch_ThresholdEnable[n]->isChecked();
        }
        s.Job_BonusStart_ResetNowGames1st = p.Switch_Job_BonusStart_Games1st_CountReset->isChecked();
        s.Job_BonusStart_ShowGetCoinsInBonus = p.Switch_Job_BonusStart_ShowGetCoinInBonus->isChecked();
        s.Job_BonusStart_ShowCoinCountType = bcaac_GetCoinsCount;
        ConvertPrevGenGetCoinsFix(p.PopupBox_Job_BonusStart_GetCoinsFix_FixType->currentIndex(),
                                  p.NumberBox_Job_BonusStart_GetCoinsFix_FixValue->value(), s);
        s.Job_BonusStart_DisabledSlumpGraphSeparator = false;
        s.Job_InBonus_CountUpTotalGames = p.Switch_Job_InBonus_TotalGames_CountAdd->isChecked();
        s.Job_InBonus_CountUpNowGames1st = p.Switch_Job_InBonus_Games1st_CountAdd->isChecked();
        s.Job_InBonus_CountUpNowGames2nd = false;
        s.Job_BonusEnd_ResetNowGames1st = p.Switch_Job_BonusEnd_Games1st_CountReset->isChecked();
        s.Job_BonusEnd_PayoutCount_NotReadched_NoReset =
            p.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset->isChecked();
    }
    // Without the virtual signal, BonusPinSetting[bsiOPT] and BonusPinOPTDetectSetting keep what
    // the conversion produced.
    const bool opt = Switch_Expert_CountPayoutGames_UseSetting->isChecked();
    r.BonusPinUseOPTDetect = opt;
    if (opt) {
        r.BonusPinUseExpertMode = true; // a model that uses the virtual signal is edited in expert mode
        TBonusOPTDetectSetting& o = r.BonusPinOPTDetectSetting;
        o.DetectExceptPIN_BIG = Switch_Expert_CountPayoutGames_ExceptPin[0]->isChecked();
        o.DetectExceptPIN_REG = Switch_Expert_CountPayoutGames_ExceptPin[1]->isChecked();
        o.DetectExceptPIN_ART = Switch_Expert_CountPayoutGames_ExceptPin[2]->isChecked();
        o.SignalON_CheckGamesLength = NumberBox_Expert_CountPayoutGames_Start_CheckLength->value();
        o.SignalON_ThresholdCount = NumberBox_Expert_CountPayoutGames_Start_ThresholdGames->value();
        o.SignalOFF_CheckGamesLength = NumberBox_Expert_CountPayoutGames_End_CheckLength->value();
        o.SignalOFF_ThresholdCount = NumberBox_Expert_CountPayoutGames_End_ThresholdGames->value();
        TBonusPinSetting& s = r.BonusPinSetting[bsiOPT];
        s.CounterUp_SignalOn_UpCounterIndex = PopupBox_OPT_AddCounter->currentIndex();
        s.Job_BonusStart_ResetNowGames1st = OPT_Job_BonusStart_Games1st_CountReset->isChecked();
        s.Job_BonusStart_ResetNowGames2nd = false;
        s.Job_BonusStart_ShowGetCoinsInBonus = OPT_Job_BonusStart_ShowGetCoinInBonus->isChecked();
        s.Job_InBonus_CountUpTotalGames = OPT_Job_InBonus_TotalGames_CountAdd->isChecked();
        s.Job_InBonus_CountUpNowGames1st = OPT_Job_InBonus_Games1st_CountAdd->isChecked();
        s.Job_InBonus_CountUpNowGames2nd = false;
        s.Job_BonusEnd_ResetNowGames1st = OPT_Job_BonusEnd_Games1st_CountReset->isChecked();
        s.Job_BonusEnd_ResetNowGames2nd = false;
    }
    // Only a complete result reaches out.
    out = r;
    return true;
}

// Ends the wizard by converting, putting the result into the attached editor and closing. On any
// failure it reports the problem and stays open.
void TForm_ConvertMachineConfig::reflectSetting() {
    const QString caption = QStringLiteral("機種定義ファイルのコンバート");
    TXMLMachineConfigSetting converted;
    QString error;
    // With no editor attached, error stays empty, so the generic message is shown.
    if (!m_editor || !BuildConvertedSetting(converted, &error)) {
        // Nothing reaches the editor; the wizard stays open so the choice can be corrected.
        ShowMsgDialog(mmdtError, caption, error.isEmpty() ? QStringLiteral("変換できませんでした。") : error);
        return;
    }
    PutMachineConfigToEditor(*m_editor, converted);
    close();
    ShowMsgDialog(mmdtInfomation, caption,
                  QStringLiteral("Reelwick2用機種定義ファイルの設定を\r\n機種定義ファイルエディタへ反映しました。\r\n"
                                 "設定項目を確認し、機種定義ファイルを保存して下さい。"));
}
