/*
 * Builds the main window as a graphics view over a scene of ten layer items that hold the display
 * items. A status bar and a layout-loading splash are placed over the view as child widgets, with
 * the menu bar above. The client size is set in one place, ApplyClientSize, which sizes the view,
 * the scene, the background, the top layer and the central widget together and fixes the window
 * size; the size grip and SetNewFormClientSize both feed it. Order matters at both ends: pictures
 * are loaded before items and the status view is set before the placement file is read, and
 * teardown deletes the scene before freeing the pictures. Event filters on the menu bar and the
 * Tools menu handle the ten-click unlock and clicks on submenu titles, and the show, activation
 * and close events reach the rest of the program only through the On… callbacks.
 */
#include "mainwindow/ui/TForm_Main.h"

#include "core/AppStatusLine.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TLayerItem.h"
#include "mainwindow/ui/TSizeGrip.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSetting_MainForm.h"
#include "windowsettings/ui/FormPlacementFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
// The menu bar is fixed to this height; ApplyClientSize adds it to the window height, and the
// constructor subtracts it from the initial height.
constexpr int kMenuBarHeight = 24;
// The status bar lies over the bottom of the view, so this height comes out of the display area
// and is not added to the window.
constexpr int kStatusBarHeight = 24;
// Also the starting size of every layer item in BuildLayersAndItems.
constexpr int kInitialClientWidth = 760;
constexpr int kInitialClientHeight = 500;
} // namespace

// ---- Size grip -------------------------------------------------------------------------------

TSizeGrip::TSizeGrip(TForm_Main* form, QWidget* parent) : QWidget(parent), m_form(form) {
    // A widget grip, shown inside the status bar, stands in for the window's own resizing; the
    // window is fixed-size and is resized only through ApplyClientSize.
    setObjectName(QStringLiteral("SizeGrip_FormMain"));
    setCursor(Qt::SizeFDiagCursor);
    setFixedSize(16, 16);
}

// Draws three diagonal strokes at i = 4, 8 and 12. At 16 by 16 the first runs from (14,10) to
// (10,14) and the last from (14,2) to (2,14).
void TSizeGrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int i = 4; i <= 12; i += 4)
        p.drawLine(width() - 2, height() - 2 - i, width() - 2 - i, height() - 2);
}

// The start point and start size are kept so that each move computes the size from the total
// offset since the press, not from the previous move.
void TSizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_form->m_gripStartGlobal = event->globalPosition().toPoint();
        m_form->m_gripStartClient = m_form->clientAreaSize();
        m_form->SizeGripPressed(true);
    }
}

// Moves without a left press before them change nothing.
void TSizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (m_form->workNowSizeGripResize)
        m_form->SizeGripMoved(event->globalPosition().toPoint());
}

// Release ends the drag; SetNewFormClientSize works again after this.
void TSizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_form->SizeGripPressed(false);
}

// ---- Main window -----------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    // The window flags leave out the maximize button, so the size changes only through
    // ApplyClientSize.
    setObjectName(QStringLiteral("TForm_Main"));
    setWindowTitle(QStringLiteral("Reelwick-Next"));

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("Layout_MainFormBG"));
    setCentralWidget(m_central);

    // Parented to the window, but deleted explicitly in the destructor so that it goes before the
    // pictures are freed.
    m_scene = new QGraphicsScene(this);
    m_view = new QGraphicsView(m_scene, m_central);
    m_view->setObjectName(QStringLiteral("Layout_LayerBase"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With scroll bars off and top-left alignment, scene coordinates match view pixels from the
    // top-left corner; ApplyClientSize keeps the scene rect equal to the view size.
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    m_view->setBackgroundBrush(QColor(0x20, 0x20, 0x20));
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);

    // The items draw with the built-in pictures from their first value on.
    LoadDisplayImages();
    LoadPayoutLogIcons();
    BuildMenus();
    // Both overlays are children of the central widget, not scene items; PlaceOverlays positions
    // them once the size is known.
    BuildStatusBar(m_central);
    BuildLoadLayoutSplash(m_central);
    // Needs the scene and the pictures loaded above.
    BuildLayersAndItems();

    // Qt's window geometry excludes the frame, so the frame adds nothing to the sizes below;
    // the fields stay for the callers that reason in window sizes.
    workFormStyleClientDiffWidth = 0;
    workFormStyleClientDiffHeight = 0;
    // Example: 500 - 24 gives a 760 by 476 view, and ApplyClientSize then fixes the window at 760
    // by 500 with the menu bar. The status bar covers the view's bottom 24 pixels.
    ApplyClientSize(kInitialClientWidth, kInitialClientHeight - kMenuBarHeight);
    // Every window created after this one reads its settings document under the lock.
    FormSettingFunctions_Initialize();

    // The status line starts here, before the placement document is read, so that what the
    // reading finds stays on it.
    SetAppStatusView(this);
    SetDataCaptureStatus(0);
    ClearAppStatusMessages();
    AddAppStatusMessage(QStringLiteral("プログラム起動"));

    // Centering comes first, so that a skipped or unreadable placement leaves the window centered.
    CenterFormOnScreen(this);
    // Shift held at start-up is the way back from a placement that put the window out of reach.
    if (!IsShiftKeyDown())
        FormSettingRead();
}

// The placement is written first, while the window still has its size and position.
TForm_Main::~TForm_Main() {
    FormSettingWrite();
    // Another view may have been installed since, and that one is left in place.
    if (AppStatusView() == this)
        SetAppStatusView(nullptr);
    // The items go with their layers, before the pictures they draw with.
    delete m_scene;
    m_scene = nullptr;
    FreePayoutLogIcons();
    FreeDisplayImages();
    // Ends what FormSettingFunctions_Initialize began in the constructor, after every other
    // teardown step.
    FormSettingFunctions_Finalize();
}

namespace {
// The placement document read at start-up and written in the destructor.
const QString kMainFormSettingFile = QStringLiteral("FormMain.Setting");
} // namespace

void TForm_Main::FormSettingRead() {
    ReadFormPlacementFile(
        this, kMainFormSettingFile, FormSetting_MainForm_StreamToDetail,
        QStringLiteral("メインフォームの位置情報(FormMain.Setting)が壊れているため、画面中央に表示します。"));
}

void TForm_Main::FormSettingWrite() {
    WriteFormPlacementFile(this, kMainFormSettingFile, FormSetting_MainForm_DetailToStream);
}

void TForm_Main::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar_FormMain"));
    bar->setFixedHeight(kMenuBarHeight);
    // Lets eventFilter count clicks on the bar for the ExtraMenu unlock.
    bar->installEventFilter(this);

    // Each action gets an object name, so it can be found by name as well as through its member.
    auto add = [this](QMenu* menu, const QString& text, const char* name) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    Action_File_ShowDataFileManager =
        add(file, QStringLiteral("データログファイルの管理"), "Action_File_ShowDataFileManager");
    file->addSeparator();
    Action_File_AppExit = add(file, QStringLiteral("プログラムの終了"), "Action_File_AppExit");
    // Goes through closeEvent, so OnCloseQuery can still refuse the exit.
    connect(Action_File_AppExit, &QAction::triggered, this, &QWidget::close);

    QMenu* capture = bar->addMenu(QStringLiteral("データ取得"));
    Action_DataCapture_Start = add(capture, QStringLiteral("データ取得 開始"), "Action_DataCapture_Start");
    Action_DataCapture_Stop = add(capture, QStringLiteral("データ取得 停止"), "Action_DataCapture_Stop");
    capture->addSeparator();
    Action_DataCapture_DataReset = add(capture, QStringLiteral("データリセット"), "Action_DataCapture_DataReset");
    // Enabled once a usable model definition is loaded.
    Action_DataCapture_Start->setEnabled(false);
    Action_DataCapture_Stop->setEnabled(false);

    QMenu* logs = bar->addMenu(QStringLiteral("各種履歴"));
    Action_ViewLog_ShowGamesLog = add(logs, QStringLiteral("ゲーム履歴"), "Action_ViewLog_ShowGamesLog");
    Action_ViewLog_ShowBonusLog = add(logs, QStringLiteral("ボーナス履歴"), "Action_ViewLog_ShowBonusLog");
    Action_ViewLog_ShowPayoutCount =
        add(logs, QStringLiteral("コイン払出しカウント"), "Action_ViewLog_ShowPayoutCount");
    logs->addSeparator();
    Action_ViewLog_ShowCoinChartWindow =
        add(logs, QStringLiteral("差枚数ウィンドウの表示"), "Action_ViewLog_ShowCoinChartWindow");
    Action_ViewLog_ShowTextInfomationWindow =
        add(logs, QStringLiteral("文字情報ウィンドウの表示"), "Action_ViewLog_ShowTextInfomationWindow");

    QMenu* tools = bar->addMenu(QStringLiteral("ツール"));
    QMenu* model = tools->addMenu(QStringLiteral("機種定義ファイル設定"));
    Action_Tools_MachineConfigEditor =
        add(model, QStringLiteral("機種定義ファイルエディタを開く"), "Action_Tools_MachineConfigEditor");
    tools->addSeparator();
    QMenu* layout = tools->addMenu(QStringLiteral("レイアウト設定"));
    Action_Tools_LayoutEditor = add(layout, QStringLiteral("レイアウトエディタを開く"), "Action_Tools_LayoutEditor");
    Action_Tools_LayoutFileSelect =
        add(layout, QStringLiteral("レイアウトファイルの読み込み"), "Action_Tools_LayoutFileSelect");
    Action_Tools_LayoutItemSwitch =
        add(layout, QStringLiteral("レイアウトアイテムの表示切替"), "Action_Tools_LayoutItemSwitch");
    tools->addSeparator();
    QMenu* sub = tools->addMenu(QStringLiteral("サブカウンタ"));
    Action_Tools_SubCounter = add(sub, QStringLiteral("サブカウンタを表示"), "Action_Tools_SubCounter");
    Action_Tools_SubCounterSetting =
        add(sub, QStringLiteral("サブカウンタの動作設定"), "Action_Tools_SubCounterSetting");
    tools->addSeparator();
    QMenu* pins = tools->addMenu(QStringLiteral("PIN情報"));
    Action_Tools_PinStatusMonitor = add(pins, QStringLiteral("簡易PINモニター"), "Action_Tools_PinStatusMonitor");
    Action_Tools_PinStatusChangeLog = add(pins, QStringLiteral("PIN状態変化ログ"), "Action_Tools_PinStatusChangeLog");
    tools->addSeparator();
    QMenu* apps = tools->addMenu(QStringLiteral("アプリケーション連携"));
    Action_Tools_BouLink = add(apps, QStringLiteral("棒読みちゃん連携設定"), "Action_Tools_BouLink");
    Action_Tools_BouLink_MessageSendLog =
        add(apps, QStringLiteral("棒読みちゃん連携 メッセージ送信ログ"), "Action_Tools_BouLink_MessageSendLog");
    tools->addSeparator();
    Action_Tools_VirtualBalance = add(tools, QStringLiteral("仮想収支計算"), "Action_Tools_VirtualBalance");
    tools->addSeparator();
    Action_Tools_ShowPlayMemo = add(tools, QStringLiteral("各種メモの表示"), "Action_Tools_ShowPlayMemo");
    // Maps each submenu title to the action run when the title itself is clicked. Example: a click
    // on "PIN情報" runs 簡易PINモニター.
    m_ownClickMenu = tools;
    m_ownClickActions.insert(model->menuAction(), Action_Tools_MachineConfigEditor);
    m_ownClickActions.insert(sub->menuAction(), Action_Tools_SubCounter);
    m_ownClickActions.insert(pins->menuAction(), Action_Tools_PinStatusMonitor);
    // Needed because the submenu titles live in the Tools menu, whose mouse events
    // OwnClickMenuEvent reads.
    tools->installEventFilter(this);

    QMenu* help = bar->addMenu(QStringLiteral("その他"));
    Action_Help_About = add(help, QStringLiteral("このプログラムについて"), "Action_Help_About");
    help->addSeparator();
    Action_Help_OnlineManual = add(help, QStringLiteral("オンラインマニュアルを開く"), "Action_Help_OnlineManual");
    help->addSeparator();
    Action_Tools_ProgramSetting = add(help, QStringLiteral("環境設定"), "Action_Tools_ProgramSetting");
    // Kept so that it can be shown together with the extra menu once unlocked.
    m_extraMenuSeparator = help->addSeparator();
    MenuItem_Help_ExtraMenu = help->addMenu(QStringLiteral("ExtraMenu"));
    MenuItem_Help_ExtraMenu->setObjectName(QStringLiteral("MenuItem_Help_ExtraMenu"));
    Action_Help_ExMenu_CounterValueChange =
        add(MenuItem_Help_ExtraMenu, QStringLiteral("カウント数値変更"), "Action_Help_ExMenu_CounterValueChange");
    Action_Help_ExMenu_BonusSignalChangePanel = add(MenuItem_Help_ExtraMenu, QStringLiteral("ボーナス状態強制変更"),
                                                    "Action_Help_ExMenu_BonusSignalChangePanel");
    // Locked at every start; ten clicks on the menu bar in a row unlock it for this run.
    m_extraMenuSeparator->setVisible(false);
    MenuItem_Help_ExtraMenu->menuAction()->setVisible(false);

    // Diagnostic entries; never shown.
    MenuItem_Debug = bar->addMenu(QStringLiteral("DEBUG"));
    MenuItem_Debug->setObjectName(QStringLiteral("MenuItem_Debug"));
    MenuItem_Debug->menuAction()->setVisible(false);

    // Until the layout editor link is set, these three entries do nothing.
    connect(Action_Tools_LayoutEditor, &QAction::triggered, this, [this] {
        if (m_layoutEditor)
            m_layoutEditor->ShowLayoutEditor();
    });
    connect(Action_Tools_LayoutFileSelect, &QAction::triggered, this, [this] {
        if (m_layoutEditor)
            m_layoutEditor->Action_File_LoadLayoutFile();
    });
    connect(Action_Tools_LayoutItemSwitch, &QAction::triggered, this, [this] {
        if (m_layoutEditor)
            m_layoutEditor->ShowLayoutItemSwitch();
    });
}

void TForm_Main::BuildStatusBar(QWidget* parent) {
    Layout_AppStatus = new QWidget(parent);
    Layout_AppStatus->setObjectName(QStringLiteral("Layout_AppStatus"));
    Layout_AppStatus->setAutoFillBackground(true);
    QPalette pal = Layout_AppStatus->palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    Layout_AppStatus->setPalette(pal);
    Layout_AppStatus->setFixedHeight(kStatusBarHeight);

    auto* row = new QHBoxLayout(Layout_AppStatus);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(6);
    auto* caption = new QLabel(QStringLiteral("データ取得"), Layout_AppStatus);
    row->addWidget(caption);

    Rectangle_AppStatus_DataCapture_Running = new QLabel(Layout_AppStatus);
    Rectangle_AppStatus_DataCapture_Running->setObjectName(QStringLiteral("Rectangle_AppStatus_DataCapture_Running"));
    Rectangle_AppStatus_DataCapture_Running->setFixedSize(56, 18);
    Rectangle_AppStatus_DataCapture_Running->setAutoFillBackground(true);
    Rectangle_AppStatus_DataCapture_Running->setFrameShape(QFrame::Box);
    pal = Rectangle_AppStatus_DataCapture_Running->palette();
    pal.setColor(QPalette::Window, QColor(0xD3, 0xD3, 0xD3));
    Rectangle_AppStatus_DataCapture_Running->setPalette(pal);
    auto* indicatorRow = new QHBoxLayout(Rectangle_AppStatus_DataCapture_Running);
    indicatorRow->setContentsMargins(0, 0, 0, 0);
    Label_AppStatus_DataCapture_Running_Value =
        new QLabel(QStringLiteral("停止"), Rectangle_AppStatus_DataCapture_Running);
    Label_AppStatus_DataCapture_Running_Value->setObjectName(
        QStringLiteral("Label_AppStatus_DataCapture_Running_Value"));
    Label_AppStatus_DataCapture_Running_Value->setAlignment(Qt::AlignCenter);
    indicatorRow->addWidget(Label_AppStatus_DataCapture_Running_Value);
    row->addWidget(Rectangle_AppStatus_DataCapture_Running);

    Rectangle_AppStatus_SignalCheck = new QLabel(Layout_AppStatus);
    Rectangle_AppStatus_SignalCheck->setObjectName(QStringLiteral("Rectangle_AppStatus_SignalCheck"));
    Rectangle_AppStatus_SignalCheck->setFixedSize(14, 14);
    Rectangle_AppStatus_SignalCheck->setAutoFillBackground(true);
    Rectangle_AppStatus_SignalCheck->setFrameShape(QFrame::Box);
    Rectangle_AppStatus_SignalCheck->setToolTip(QStringLiteral("コインイン/アウト信号"));
    pal = Rectangle_AppStatus_SignalCheck->palette();
    // Starts from m_signalCheckColor, so that SetSignalCheckIndicator's unchanged-colour check
    // matches what is shown.
    pal.setColor(QPalette::Window, QColor::fromRgba(m_signalCheckColor));
    Rectangle_AppStatus_SignalCheck->setPalette(pal);
    row->addWidget(Rectangle_AppStatus_SignalCheck);

    Label_AppStatsu_AppInfoText = new QLabel(QStringLiteral("プログラムメッセージ"), Layout_AppStatus);
    Label_AppStatsu_AppInfoText->setObjectName(QStringLiteral("Label_AppStatsu_AppInfoText"));
    Label_AppStatsu_AppInfoText->setTextFormat(Qt::PlainText);
    // An ignored horizontal policy stops a long message from widening the row; the label takes the
    // leftover width and clips.
    Label_AppStatsu_AppInfoText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(Label_AppStatsu_AppInfoText, 1);

    SizeGrip_FormMain = new TSizeGrip(this, Layout_AppStatus);
    row->addWidget(SizeGrip_FormMain, 0, Qt::AlignBottom);
}

// The palette is touched only when the colour differs from the one last set.
void TForm_Main::SetSignalCheckIndicator(TAlphaColor color) {
    if (color == m_signalCheckColor)
        return;
    m_signalCheckColor = color;
    QPalette pal = Rectangle_AppStatus_SignalCheck->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(color));
    Rectangle_AppStatus_SignalCheck->setPalette(pal);
}

void TForm_Main::BuildLoadLayoutSplash(QWidget* parent) {
    Layout_LoadLayoutSplash = new QWidget(parent);
    Layout_LoadLayoutSplash->setObjectName(QStringLiteral("Layout_LoadLayoutSplash"));
    Layout_LoadLayoutSplash->setAutoFillBackground(true);
    QPalette pal = Layout_LoadLayoutSplash->palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    pal.setColor(QPalette::WindowText, Qt::white);
    Layout_LoadLayoutSplash->setPalette(pal);
    auto* col = new QVBoxLayout(Layout_LoadLayoutSplash);
    col->addStretch(1);
    Label_LoadLayoutSplash_Caption = new QLabel(QStringLiteral("レイアウト読み込み中"), Layout_LoadLayoutSplash);
    Label_LoadLayoutSplash_Caption->setObjectName(QStringLiteral("Label_LoadLayoutSplash_Caption"));
    Label_LoadLayoutSplash_Caption->setAlignment(Qt::AlignCenter);
    QFont f = Label_LoadLayoutSplash_Caption->font();
    f.setPixelSize(18);
    Label_LoadLayoutSplash_Caption->setFont(f);
    col->addWidget(Label_LoadLayoutSplash_Caption);
    ProgressBar_LoadLayoutSplash = new QProgressBar(Layout_LoadLayoutSplash);
    ProgressBar_LoadLayoutSplash->setObjectName(QStringLiteral("ProgressBar_LoadLayoutSplash"));
    ProgressBar_LoadLayoutSplash->setTextVisible(false);
    ProgressBar_LoadLayoutSplash->setFixedWidth(300);
    col->addWidget(ProgressBar_LoadLayoutSplash, 0, Qt::AlignHCenter);
    col->addStretch(1);
    // Shown from creation until the first layout load ends.
    Layout_LoadLayoutSplash->raise();
}

// Each item's z is minus the layer's child count after parenting: the first item gets -1, the
// second -2, and so on. Every registered item is also kept in m_items.
void TForm_Main::Register(TDisplayItem* item, TLayerItem* layer, const QString& name) {
    item->setObjectName(name);
    item->setParentItem(layer);
    // Inside a layer the items created first lie in front.
    item->setZValue(-double(layer->childItems().size()));
    m_items << item;
}

// A negative ratioFormat keeps the counter's own format. SettingInit runs before the value type is
// set.
TFPCounter* TForm_Main::NewCounter(TLayerItem* layer, const char* name, bool imageKind, int ratioFormat) {
    auto* c = new TFPCounter;
    Register(c, layer, QString::fromLatin1(name));
    c->SettingInit();
    c->SetCounterValueType(imageKind ? cvtImage : cvtText);
    if (ratioFormat >= 0)
        c->SetRatioCounterFormatType(TRatioCounterFormatType(ratioFormat));
    return c;
}

// Refresh is enabled only around one CaptionLabelRefresh, so the default text is drawn once and
// refresh stays off afterwards. m_captions feeds SetTextInfomationWindowLink.
TFPCaptionLabel* TForm_Main::NewCaption(TLayerItem* layer, const char* name, const QString& text) {
    auto* c = new TFPCaptionLabel;
    Register(c, layer, QString::fromLatin1(name));
    c->SetDefaultText(cltbmNormal, text);
    c->SetTextBonusMode(cltbmNormal);
    c->SetCaptionLabelRefreshEnabled(true);
    c->CaptionLabelRefresh();
    c->SetCaptionLabelRefreshEnabled(false);
    m_captions << c;
    return c;
}

void TForm_Main::BuildLayersAndItems() {
    // Layers back to front; a higher z lies in front.
    struct LayerDef {
        TLayerItem** field;
        const char* name;
    };
    const LayerDef layers[] = {
        {&Layout_MainFormBG, "Layout_MainFormBG"},
        {&Layout_Layer99_BackGround, "Layout_Layer99_BackGround"},
        {&Layout_Layer7_ScenePicture, "Layout_Layer7_ScenePicture"},
        {&Layout_Layer6_SubCounter, "Layout_Layer6_SubCounter"},
        {&Layout_Layer5_Infomation, "Layout_Layer5_Infomation"},
        {&Layout_Layer4_Coins, "Layout_Layer4_Coins"},
        {&Layout_Layer3_Bonus, "Layout_Layer3_Bonus"},
        {&Layout_Layer2_Games, "Layout_Layer2_Games"},
        {&Layout_Layer1_ItemMask, "Layout_Layer1_ItemMask"},
        {&Layout_Layer0_LayerSetting, "Layout_Layer0_LayerSetting"},
    };
    // The post-increment gives MainFormBG z -1, Layer99 z 0, and so on up to Layer0_LayerSetting
    // at z 8.
    int z = -1;
    for (const LayerDef& l : layers) {
        auto* layer = new TLayerItem(QString::fromLatin1(l.name));
        layer->setZValue(z++);
        // Every layer starts at the initial size, but ApplyClientSize later resizes only the
        // background item and the top layer.
        layer->SetSize(QSizeF(kInitialClientWidth, kInitialClientHeight));
        m_scene->addItem(layer);
        *l.field = layer;
    }

    MainFormBackGround = new TFPBackGround;
    Register(MainFormBackGround, Layout_MainFormBG, QStringLiteral("MainFormBackGround"));

    for (int i = 0; i < 6; ++i) {
        ObjectMask_Mask[i] = new TFPBackGround;
        Register(ObjectMask_Mask[i], Layout_Layer1_ItemMask, QStringLiteral("ObjectMask_Mask%1").arg(i + 1));
    }

    const auto panel = [this](TLayerItem* layer, const char* name) {
        auto* p = new TFPLayerBasePanel;
        Register(p, layer, QString::fromLatin1(name));
        // The base panel lies behind everything else of its layer.
        p->setZValue(-1000);
        return p;
    };

    constexpr bool image = true;
    constexpr bool text = false;
    // Kept as int so that NewCounter's negative default can mean "no ratio format".
    constexpr int percent = rcftRatioPercent;
    constexpr int fraction = rcftRatioFraction;

    TLayerItem* games = Layout_Layer2_Games;
    LayerBasePanel_Layer2_Games = panel(games, "LayerBasePanel_Layer2_Games");
    CaptionLabel_Games_AllStartGames =
        NewCaption(games, "CaptionLabel_Games_AllStartGames", QStringLiteral("累計スタート数"));
    CaptionLabel_Games_TotalGames = NewCaption(games, "CaptionLabel_Games_TotalGames", QStringLiteral("総ゲーム数"));
    CaptionLabel_Games_NowGames1st = NewCaption(games, "CaptionLabel_Games_NowGames1st", QStringLiteral("ゲーム数１"));
    CaptionLabel_Games_NowGames2nd = NewCaption(games, "CaptionLabel_Games_NowGames2nd", QStringLiteral("ゲーム数２"));
    Counter_Games_AllStartGames = NewCounter(games, "Counter_Games_AllStartGames", text);
    Counter_Games_TotalGames = NewCounter(games, "Counter_Games_TotalGames", image);
    Counter_Games_NowGames1st = NewCounter(games, "Counter_Games_NowGames1st", image);
    Counter_Games_NowGames2nd = NewCounter(games, "Counter_Games_NowGames2nd", image);

    TLayerItem* bonus = Layout_Layer3_Bonus;
    LayerBasePanel_Layer3_Bonus = panel(bonus, "LayerBasePanel_Layer3_Bonus");
    TFPCaptionLabel** captions[6] = {&CaptionLabel_Bonus_Bonus1_Caption, &CaptionLabel_Bonus_Bonus2_Caption,
                                     &CaptionLabel_Bonus_Bonus3_Caption, &CaptionLabel_Bonus_Bonus4_Caption,
                                     &CaptionLabel_Bonus_Bonus5_Caption, &CaptionLabel_Bonus_Bonus6_Caption};
    TFPCounter** values[6] = {&Counter_Bonus_Bonus1_Value, &Counter_Bonus_Bonus2_Value, &Counter_Bonus_Bonus3_Value,
                              &Counter_Bonus_Bonus4_Value, &Counter_Bonus_Bonus5_Value, &Counter_Bonus_Bonus6_Value};
    TFPCounter** ratios[6] = {&Counter_Bonus_Bonus1_Ratio, &Counter_Bonus_Bonus2_Ratio, &Counter_Bonus_Bonus3_Ratio,
                              &Counter_Bonus_Bonus4_Ratio, &Counter_Bonus_Bonus5_Ratio, &Counter_Bonus_Bonus6_Ratio};
    // Each bonus row: its caption in front of its value, the value in front of its odds.
    for (int i = 0; i < 6; ++i) {
        // For i = 0 the names are "Counter_Bonus_Bonus1_Value", "…1_Ratio" and
        // "CaptionLabel_Bonus_Bonus1_Caption", and the caption text is "ボーナス１".
        const QByteArray n = "Counter_Bonus_Bonus" + QByteArray::number(i + 1);
        const QByteArray c = "CaptionLabel_Bonus_Bonus" + QByteArray::number(i + 1) + "_Caption";
        *captions[i] = NewCaption(bonus, c.constData(), QStringLiteral("ボーナス") + QChar(u'１' + i));
        *values[i] = NewCounter(bonus, (n + "_Value").constData(), image);
        *ratios[i] = NewCounter(bonus, (n + "_Ratio").constData(), text, fraction);
    }
    CaptionLabel_Bonus_BonusCalcRatio1_Caption =
        NewCaption(bonus, "CaptionLabel_Bonus_BonusCalcRatio1_Caption", QStringLiteral("ボーナス合算１"));
    CaptionLabel_Bonus_BonusCalcRatio2_Caption =
        NewCaption(bonus, "CaptionLabel_Bonus_BonusCalcRatio2_Caption", QStringLiteral("ボーナス合算２"));
    CaptionLabel_Bonus_BonusChain_NowChainCount_Caption =
        NewCaption(bonus, "CaptionLabel_Bonus_BonusChain_NowChainCount_Caption", QStringLiteral("現在継続回数"));
    CaptionLabel_Bonus_BonusChain_BestChainCount_Caption =
        NewCaption(bonus, "CaptionLabel_Bonus_BonusChain_BestChainCount_Caption", QStringLiteral("最高継続回数"));
    Counter_Bonus_BonusCalcRatio1_Value = NewCounter(bonus, "Counter_Bonus_BonusCalcRatio1_Value", text, fraction);
    Counter_Bonus_BonusCalcRatio2_Value = NewCounter(bonus, "Counter_Bonus_BonusCalcRatio2_Value", text, fraction);
    Counter_Bonus_BonusChain_NowChainCount_Value =
        NewCounter(bonus, "Counter_Bonus_BonusChain_NowChainCount_Value", text);
    Counter_Bonus_BonusChain_BestChainCount_Value =
        NewCounter(bonus, "Counter_Bonus_BonusChain_BestChainCount_Value", text);

    TLayerItem* coins = Layout_Layer4_Coins;
    LayerBasePanel_Layer4_Coins = panel(coins, "LayerBasePanel_Layer4_Coins");
    const struct {
        TFPCaptionLabel** field;
        const char* name;
        const char16_t* text;
    } coinCaptions[] = {
        {&CaptionLabel_Coins_TotalCoin, "CaptionLabel_Coins_TotalCoin", u"差枚数"},
        {&CaptionLabel_Coins_PayoutRatio, "CaptionLabel_Coins_PayoutRatio", u"出玉率"},
        {&CaptionLabel_Coins_BestHoldingCoins, "CaptionLabel_Coins_BestHoldingCoins", u"最高手持ち枚数"},
        {&CaptionLabel_Coins_NowHoldingCoins, "CaptionLabel_Coins_NowHoldingCoins", u"現在手持ち枚数"},
        {&CaptionLabel_Coins_BestCoinsContinuousTotal, "CaptionLabel_Coins_BestCoinsContinuousTotal", u"最高継続枚数"},
        {&CaptionLabel_Coins_NowCoinsContinuousTotal, "CaptionLabel_Coins_NowCoinsContinuousTotal", u"現在継続枚数"},
        {&CaptionLabel_Coins_TotalCoinIn, "CaptionLabel_Coins_TotalCoinIn", u"累計投入枚数"},
        {&CaptionLabel_Coins_TotalCoinOut, "CaptionLabel_Coins_TotalCoinOut", u"累計払出枚数"},
        {&CaptionLabel_Coins_HighestTotalCoins, "CaptionLabel_Coins_HighestTotalCoins", u"最高差枚数"},
        {&CaptionLabel_Coins_LowestTotalCoins, "CaptionLabel_Coins_LowestTotalCoins", u"最低差枚数"},
        {&CaptionLabel_Coins_BonusGetCoins, "CaptionLabel_Coins_BonusGetCoins", u"獲得枚数"},
    };
    // Created in table order, so with Register's z rule, 差枚数 lies in front of the later captions.
    for (const auto& c : coinCaptions)
        *c.field = NewCaption(coins, c.name, QString::fromUtf16(c.text));
    Counter_Coins_TotalCoin = NewCounter(coins, "Counter_Coins_TotalCoin", image);
    Counter_Coins_BestHoldingCoins = NewCounter(coins, "Counter_Coins_BestHoldingCoins", image);
    Counter_Coins_BestCoinsContinuousTotal = NewCounter(coins, "Counter_Coins_BestCoinsContinuousTotal", image);
    Counter_Coins_PayoutRatio = NewCounter(coins, "Counter_Coins_PayoutRatio", text, percent);
    Counter_Coins_NowHoldingCoins = NewCounter(coins, "Counter_Coins_NowHoldingCoins", text);
    Counter_Coins_NowCoinsContinuousTotal = NewCounter(coins, "Counter_Coins_NowCoinsContinuousTotal", text);
    Counter_Coins_TotalCoinIn = NewCounter(coins, "Counter_Coins_TotalCoinIn", text);
    Counter_Coins_TotalCoinOut = NewCounter(coins, "Counter_Coins_TotalCoinOut", text);
    Counter_Coins_HighestTotalCoins = NewCounter(coins, "Counter_Coins_HighestTotalCoins", text);
    Counter_Coins_LowestTotalCoins = NewCounter(coins, "Counter_Coins_LowestTotalCoins", text);
    Counter_Coins_BonusGetCoins = NewCounter(coins, "Counter_Coins_BonusGetCoins", text);

    // The information items, the text information box in front and the zones at the back; the
    // coin-difference chart joins them between the box and the slump graph.
    TLayerItem* info = Layout_Layer5_Infomation;
    Info_TextInfomation = new TFPTextInfomation;
    Register(Info_TextInfomation, info, QStringLiteral("Info_TextInfomation"));
    Info_SlumpGraph = new TFPSlumpGraph;
    Register(Info_SlumpGraph, info, QStringLiteral("Info_SlumpGraph"));
    Info_CoinPayoutLog = new TFPCoinPayoutLog;
    Register(Info_CoinPayoutLog, info, QStringLiteral("Info_CoinPayoutLog"));
    // The same item under a second name; it is not a separate frame.
    CoinPayoutLogFrame = Info_CoinPayoutLog;
    Info_BonusHitGameZone = new TFPBonusHitGameZone;
    Register(Info_BonusHitGameZone, info, QStringLiteral("Info_BonusHitGameZone"));
    Info_TextInfomation->SetFrameSize();
    Info_SlumpGraph->MakeSlumpGraph();

    TLayerItem* subs = Layout_Layer6_SubCounter;
    LayerBasePanel_Layer6_SubCounter = panel(subs, "LayerBasePanel_Layer6_SubCounter");
    // The three loops create all eight captions, then all values, then all ratios. Every caption
    // therefore lies in front of every value, and every value in front of every ratio.
    for (int i = 0; i < 8; ++i) {
        const QByteArray c = "CaptionLabel_SubCounter" + QByteArray::number(i + 1);
        CaptionLabel_SubCounter[i] = NewCaption(subs, c.constData(), QStringLiteral("項目") + QChar(u'１' + i));
    }
    for (int i = 0; i < 8; ++i) {
        const QByteArray v = "Counter_SubCounterValue" + QByteArray::number(i + 1);
        Counter_SubCounterValue[i] = NewCounter(subs, v.constData(), image);
    }
    for (int i = 0; i < 8; ++i) {
        const QByteArray r = "Counter_SubCounterRatio" + QByteArray::number(i + 1);
        Counter_SubCounterRatio[i] = NewCounter(subs, r.constData(), text, fraction);
    }

    ScenePicture = new TFPScenePicture;
    Register(ScenePicture, Layout_Layer7_ScenePicture, QStringLiteral("ScenePicture"));
    for (int i = 0; i < 6; ++i) {
        BackGround_BG[i] = new TFPBackGround;
        Register(BackGround_BG[i], Layout_Layer99_BackGround, QStringLiteral("BackGround_BG%1").arg(i + 1));
    }
}

// Valid indexes run from 0 to 5; any other index, such as 6 or -1, gives nullptr.
TFPCaptionLabel* TForm_Main::BonusCaption(int index) const {
    TFPCaptionLabel* const all[6] = {CaptionLabel_Bonus_Bonus1_Caption, CaptionLabel_Bonus_Bonus2_Caption,
                                     CaptionLabel_Bonus_Bonus3_Caption, CaptionLabel_Bonus_Bonus4_Caption,
                                     CaptionLabel_Bonus_Bonus5_Caption, CaptionLabel_Bonus_Bonus6_Caption};
    return index >= 0 && index < 6 ? all[index] : nullptr;
}

TFPCounter* TForm_Main::BonusValueCounter(int index) const {
    TFPCounter* const all[6] = {Counter_Bonus_Bonus1_Value, Counter_Bonus_Bonus2_Value, Counter_Bonus_Bonus3_Value,
                                Counter_Bonus_Bonus4_Value, Counter_Bonus_Bonus5_Value, Counter_Bonus_Bonus6_Value};
    return index >= 0 && index < 6 ? all[index] : nullptr;
}

TFPCounter* TForm_Main::BonusRatioCounter(int index) const {
    TFPCounter* const all[6] = {Counter_Bonus_Bonus1_Ratio, Counter_Bonus_Bonus2_Ratio, Counter_Bonus_Bonus3_Ratio,
                                Counter_Bonus_Bonus4_Ratio, Counter_Bonus_Bonus5_Ratio, Counter_Bonus_Bonus6_Ratio};
    return index >= 0 && index < 6 ? all[index] : nullptr;
}

// Example: ApplyClientSize(0, -5) gives a 1 by 1 area, and the window is fixed at 1 by 25 because
// the menu bar is added.
void TForm_Main::ApplyClientSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_view->setFixedSize(width, height);
    m_scene->setSceneRect(0, 0, width, height);
    MainFormBackGround->SetSize(QSizeF(width, height));
    // The top layer covers the item area: the layout editor's grid and selection lie on it.
    Layout_Layer0_LayerSetting->SetSize(QSizeF(width, height));
    m_central->setFixedSize(width, height);
    // Must follow the view resize above, because PlaceOverlays reads the view's size.
    PlaceOverlays();
    setFixedSize(width + workFormStyleClientDiffWidth, height + workFormStyleClientDiffHeight + kMenuBarHeight);
}

// Example: for a 760 by 476 view the status bar sits at y 452. The splash is raised after it only
// while visible, so a showing splash covers the status bar too.
void TForm_Main::PlaceOverlays() {
    const QSize area = m_view->size();
    m_view->move(0, 0);
    // The status bar lies over the bottom of the display area, in front of every layer.
    Layout_AppStatus->setGeometry(0, area.height() - kStatusBarHeight, area.width(), kStatusBarHeight);
    Layout_AppStatus->raise();
    Layout_LoadLayoutSplash->setGeometry(0, 0, area.width(), area.height());
    if (Layout_LoadLayoutSplash->isVisible())
        Layout_LoadLayoutSplash->raise();
}

// The link goes to the text box and to every caption created through NewCaption.
void TForm_Main::SetTextInfomationWindowLink(ITextInfomationWindowLink* link) {
    Info_TextInfomation->TextInfomationWindow = link;
    for (TFPCaptionLabel* caption : m_captions)
        caption->TextInfomationWindow = link;
}

// Outside requests are dropped during a grip drag, so they cannot fight the drag's size.
void TForm_Main::SetNewFormClientSize(int NewClientWidth, int NewClientHeight) {
    if (workNowSizeGripResize)
        return;
    ApplyClientSize(NewClientWidth, NewClientHeight);
}

QSize TForm_Main::clientAreaSize() const { return m_view->size(); }

void TForm_Main::SizeGripPressed(bool pressed) { workNowSizeGripResize = pressed; }

// Example: starting at 760 by 476, a move of +40, -10 gives 800 by 466, clamped to
// kMinClientWidth…kMaxClientWidth and kMinClientHeight…kMaxClientHeight.
void TForm_Main::SizeGripMoved(const QPoint& globalPos) {
    const QPoint delta = globalPos - m_gripStartGlobal;
    // The grip stops where the window client page's boxes stop, so box and window never disagree
    // and a saved layout holds the size that is shown.
    const QSize client(std::clamp(m_gripStartClient.width() + delta.x(), kMinClientWidth, kMaxClientWidth),
                       std::clamp(m_gripStartClient.height() + delta.y(), kMinClientHeight, kMaxClientHeight));
    ApplyClientSize(client.width(), client.height());
    if (m_layoutEditor)
        m_layoutEditor->SetWindowClientSizeBoxes(client.width(), client.height());
}

void TForm_Main::OwnClickMenuEvent(QEvent* event) {
    // Qt opens a submenu on the press and ignores the release over its entry; the release of a
    // press on the same entry counts as the entry's own click.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The static cast holds because eventFilter calls this only for press and release events.
    if (mouse->button() != Qt::LeftButton)
        return;
    QAction* at = m_ownClickMenu->actionAt(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        m_ownClickPressed = at;
        return;
    }
    QAction* const pressed = std::exchange(m_ownClickPressed, nullptr);
    // Runs only when the press and the release landed on the same enabled entry that has a mapped
    // action. The pressed entry is cleared either way.
    QAction* const run = at && at == pressed && at->isEnabled() ? m_ownClickActions.value(at) : nullptr;
    if (!run || !run->isEnabled())
        return;
    // After the menu has finished with the release: close the menus as a chosen entry does, then
    // run the action.
    QMetaObject::invokeMethod(
        this,
        [this, entry = QPointer<QAction>(at), run = QPointer<QAction>(run)] {
            // The QPointer checks cover actions destroyed before the queued call runs.
            if (entry && entry->menu())
                entry->menu()->hide();
            m_ownClickMenu->hide();
            if (run)
                run->trigger();
        },
        Qt::QueuedConnection);
}

// Returns the base filter's result, so the watched menus still handle every event themselves.
bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ownClickMenu &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        OwnClickMenuEvent(event);
    if (watched == menuBar() && !workClickSuccess) {
        // The second of two quick clicks arrives as a double click; it is a click all the same.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // The tenth counted click unlocks for the rest of the run; workClickSuccess then stops
            // the counting.
            if (++workClickCount >= 10) {
                workClickSuccess = true;
                m_extraMenuSeparator->setVisible(true);
                MenuItem_Help_ExtraMenu->menuAction()->setVisible(true);
                PlayMessageBeep(6);
            }
        } else if (event->type() == QEvent::Leave) {
            // A menu opened by the click takes the mouse, and the bar hears it has been left while
            // the pointer is still on it: only a pointer really off the bar starts the count over.
            QMenuBar* bar = menuBar();
            if (!bar->rect().contains(bar->mapFromGlobal(QCursor::pos())))
                workClickCount = 0;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm_Main::setAppStatusText(const QString& line) { Label_AppStatsu_AppInfoText->setText(line); }

void TForm_Main::setAppStatusHint(const QString& hint) { Label_AppStatsu_AppInfoText->setToolTip(hint); }

// Changes the capture indicator's fill and caption together.
void TForm_Main::setDataCaptureIndicator(TAlphaColor fill, const QString& text) {
    QPalette pal = Rectangle_AppStatus_DataCapture_Running->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(fill));
    Rectangle_AppStatus_DataCapture_Running->setPalette(pal);
    Label_AppStatus_DataCapture_Running_Value->setText(text);
}

void TForm_Main::setDataCaptureMenuEnabled(bool startEnabled, bool stopEnabled) {
    Action_DataCapture_Start->setEnabled(startEnabled);
    Action_DataCapture_Stop->setEnabled(stopEnabled);
}

void TForm_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shows from the window system, such as restore after minimize, reach neither callback.
    if (event->spontaneous())
        return;
    // OnFirstShow runs at most once, and only if the window has not been activated before its
    // first show.
    if (!AppWakeup && !m_firstShowDone) {
        m_firstShowDone = true;
        if (OnFirstShow)
            OnFirstShow();
    }
    if (OnEveryShow)
        OnEveryShow();
}

void TForm_Main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The first activation runs OnFirstActivate and sets AppWakeup; later activations only set
        // it again.
        if (!AppWakeup && OnFirstActivate)
            OnFirstActivate();
        AppWakeup = true;
    }
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    // Without OnCloseQuery, closing is always accepted.
    if (OnCloseQuery && !OnCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}
