// The pages of the speech link's settings window: how they are built, how each shows the stored
// message settings, how "適用" stores them and what the test buttons speak.
#include "extras/ui/TForm_BouLink_Setting.h"

#include "core/ui/ControlValue.h"
#include "extras/BouLinkRequests.h"
#include "extras/ui/TFPBouLink_MessageList.h"
#include "extras/ui/TFPBouLink_Sub_SendItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The six remaining-game thresholds, largest first. The checkbox loop, the loader and the applier
// all use the same index i, so this order has to match the order of the RemainSend500G …
// RemainSend50G fields they read and write.
const int kRemainSteps[6] = {500, 400, 300, 200, 100, 50};

// Sets the Qt object name and returns the same pointer with its concrete type. This lets a widget
// be created, named and stored in one expression, with no cast back from QObject.
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The items are added in the order given, and the loaders and appliers work with the item index
// rather than the text. Reordering an item list changes what a stored index means.
QComboBox* NewPopup(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = Named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

// The range is set before the value. A fresh QSpinBox allows only 0 to 99, so setting 3000 first
// would be clamped to 99 and would stay 99 after the range grew.
QSpinBox* NewNumberBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(min, max);
    box->setValue(value);
    box->setMinimumWidth(80);
    return box;
}

// With autoDefault off, the button does not become the default button that Enter activates when it
// has focus. Pressing Enter in a message edit therefore does not press a test or apply button.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = Named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

// Grey label for the tag legend lines, such as "[G]＝ゲーム数１の数値", shown under a message line.
QLabel* Example(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #505050;"));
    return label;
}

// "適用" at the bottom right of a page.
QHBoxLayout* ApplyRow(QPushButton* apply) {
    // The stretch is added before the button, so it takes the free width and pushes the button to
    // the right edge.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    apply->setMinimumWidth(96);
    row->addWidget(apply);
    return row;
}

// Creates a page and hands back its column layout through the out-parameter. The layout belongs to
// the page. Each call overwrites *column, which lets BuildGamesPage reuse one variable for its
// second sub-page.
QWidget* Page(QWidget* parent, QVBoxLayout** column) {
    auto* page = new QWidget(parent);
    *column = new QVBoxLayout(page);
    (*column)->setContentsMargins(8, 8, 8, 8);
    return page;
}

// Default rows for a message list: kBouLinkDefaultRows rows whose values are step, 2·step, 3·step
// and so on, each with an empty message. With step 100 the values run 100, 200, 300…
TBouLinkMessageRows NumberedRows(int step) {
    TBouLinkMessageRows rows;
    for (int i = 1; i <= kBouLinkDefaultRows; ++i)
        rows.append({i * step, QString()});
    return rows;
}
} // namespace

// ---- Building ----

QWidget* TForm_BouLink_Setting::BuildLinkPage() {
    // Filled in by Page below. Every group on the link page is added to this column, from top to
    // bottom.
    QVBoxLayout* column = nullptr;
    QWidget* page = Page(TabControl_BouLink, &column);

    // Link type, voice ID, volume, and the start and test buttons in one grid. Labels go in column
    // 0, fields in column 1, the stretching column 2 is empty, and the buttons sit in column 3 on
    // the right.
    auto* link = new QGroupBox(QStringLiteral("棒読みちゃん連携設定"), page);
    auto* grid = new QGridLayout(link);
    // Item 0 is socket linking and item 1 is HTTP linking.
    PopupBox_BouLink_LinkType =
        NewPopup(link, "PopupBox_BouLink_LinkType", {QStringLiteral("Socket連携"), QStringLiteral("HTTP連携")});
    // An empty voice ID shows the "未指定" placeholder instead of a number.
    Edit_BouLink_VoiceID = Named(new QLineEdit(link), "Edit_BouLink_VoiceID");
    Edit_BouLink_VoiceID->setPlaceholderText(QStringLiteral("未指定"));
    Edit_BouLink_VoiceID->setMaxLength(5);
    // The validator accepts zero to five ASCII digits, so an empty field is valid input. Letters
    // and a sixth digit are refused as they are typed. The maximum length of 5 matches the
    // pattern.
    Edit_BouLink_VoiceID->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), Edit_BouLink_VoiceID));
    // The volume starts at 100 within kBouLinkVolumeMin..kBouLinkVolumeMax, until stored settings
    // are loaded into it.
    NumberBox_BouLink_Volume =
        NewNumberBox(link, "NumberBox_BouLink_Volume", kBouLinkVolumeMin, kBouLinkVolumeMax, 100);
    Button_BouLink_LinkStartEnd = NewButton(link, "Button_BouLink_LinkStartEnd", QStringLiteral("連携開始"));
    Button_BouLink_LinkTest = NewButton(link, "Button_BouLink_LinkTest", QStringLiteral("読み上げテスト"));
    grid->addWidget(new QLabel(QStringLiteral("連携方法"), link), 0, 0);
    grid->addWidget(PopupBox_BouLink_LinkType, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("声質ID指定"), link), 1, 0);
    grid->addWidget(Edit_BouLink_VoiceID, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("音量"), link), 2, 0);
    grid->addWidget(NumberBox_BouLink_Volume, 2, 1);
    // Column 2 takes all spare width, which keeps the fields compact on the left and the buttons
    // on the right.
    grid->setColumnStretch(2, 1);
    grid->addWidget(Button_BouLink_LinkStartEnd, 0, 3);
    grid->addWidget(Button_BouLink_LinkTest, 1, 3);
    connect(Button_BouLink_LinkStartEnd, &QPushButton::clicked, this,
            &TForm_BouLink_Setting::Button_BouLink_LinkStartEndClick);
    connect(Button_BouLink_LinkTest, &QPushButton::clicked, this, &TForm_BouLink_Setting::Button_BouLink_LinkTestClick);
    column->addWidget(link);

    // Builds one titled group with a host edit and a port box. The new widgets are written through
    // the two out-pointers, so the caller's members are set as a side effect. The lambda also
    // names the group and returns it for the row layout. It captures page by reference, so it must
    // run inside this method.
    auto hostGroup = [&](const QString& title, const char* groupName, const char* hostName, const char* portName,
                         int port, QLineEdit** host, QSpinBox** portBox) {
        auto* group = Named(new QGroupBox(title, page), groupName);
        auto* g = new QGridLayout(group);
        *host = Named(new QLineEdit(QStringLiteral("localhost"), group), hostName);
        (*host)->setPlaceholderText(QStringLiteral("IP/ホスト名を入力"));
        (*host)->setMaxLength(253);
        *portBox = NewNumberBox(group, portName, kBouLinkPortMin, kBouLinkPortMax, port);
        g->addWidget(new QLabel(QStringLiteral("ホスト"), group), 0, 0);
        g->addWidget(*host, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("ポート番号"), group), 1, 0);
        g->addWidget(*portBox, 1, 1, Qt::AlignLeft);
        return group;
    };
    auto* hosts = new QHBoxLayout;
    // Socket group, with 50001 as the default port shown in the box.
    GroupBox_BouLink_Socket = hostGroup(QStringLiteral("Socket連携"), "GroupBox_BouLink_Socket",
                                        "Edit_BouLink_Socket_LinkHost", "NumberBox_BouLink_Socket_LinkPort", 50001,
                                        &Edit_BouLink_Socket_LinkHost, &NumberBox_BouLink_Socket_LinkPort);
    // HTTP group, with 50080 as the default port shown in the box.
    GroupBox_BouLink_HTTP = hostGroup(QStringLiteral("HTTP連携"), "GroupBox_BouLink_HTTP", "Edit_BouLink_HTTP_LinkHost",
                                      "NumberBox_BouLink_HTTP_LinkPort", 50080, &Edit_BouLink_HTTP_LinkHost,
                                      &NumberBox_BouLink_HTTP_LinkPort);
    hosts->addWidget(GroupBox_BouLink_Socket);
    hosts->addWidget(GroupBox_BouLink_HTTP);
    column->addLayout(hosts);
    // Only what the user sets here counts as this computer's own host (a data file's does not).
    connect(Edit_BouLink_Socket_LinkHost, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_configuredHere.LinkHost = text; });
    // textEdited is emitted only for changes the user makes, not for setText. Filling these edits
    // from loaded settings therefore leaves m_configuredHere as it was. This holds for both host
    // edits.
    connect(Edit_BouLink_HTTP_LinkHost, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_configuredHere.LinkHost_HTTP = text; });

    // Read-only view of the message queue. It is added with stretch 1, so it takes all height the
    // groups above leave free.
    auto* queue = new QGroupBox(QStringLiteral("メッセージキュー"), page);
    auto* q = new QVBoxLayout(queue);
    Memo_BouLink_MessageQueue = Named(new QPlainTextEdit(queue), "Memo_BouLink_MessageQueue");
    Memo_BouLink_MessageQueue->setReadOnly(true);
    q->addWidget(Memo_BouLink_MessageQueue);
    column->addWidget(queue, 1);
    return page;
}

// Returns a nested tab widget with two sub-pages: game counts between bonuses at index 0, and
// milestone, remaining and last-game messages at index 1. ConnectTabClicks maps the same indexes
// to their loaders.
QWidget* TForm_BouLink_Setting::BuildGamesPage() {
    TabControl_GameCount = Named(new QTabWidget(TabControl_BouLink), "TabControl_GameCount");

    // Chosen game counts between bonuses.
    QVBoxLayout* column = nullptr;
    QWidget* sub1 = Page(TabControl_GameCount, &column);
    auto* group = new QGroupBox(QStringLiteral("ボーナス間指定ゲームに読み上げる"), sub1);
    auto* g = new QVBoxLayout(group);
    // An empty caption is passed, because the surrounding group box already names this base
    // message line.
    FPBouLink_Sub_SendItem_GamesMessage = new TFPBouLink_Sub_SendItem(QString(), group);
    // The list is given its object names and two captions, the values 1 and 3000, and default rows
    // 100, 200, 300… from NumberedRows(100). Stored rows replace these when the sub-page is
    // loaded.
    MessageList_GamesMessage =
        new TFPBouLink_MessageList({QStringLiteral("StringGrid_GamesMessage"), QStringLiteral("Button_GamesMessage"),
                                    QStringLiteral("NumberBox_GamesMessage_AddGamesValue"), QStringLiteral("ゲーム数"),
                                    QStringLiteral("ゲーム数")},
                                   1, 3000, NumberedRows(100), group);
    g->addWidget(FPBouLink_Sub_SendItem_GamesMessage);
    g->addWidget(Example(QStringLiteral("[G]＝ゲーム数１の数値"), group));
    // Stretch 1 lets the list take the spare height of the group.
    g->addWidget(MessageList_GamesMessage, 1);
    column->addWidget(group, 1);
    Button_GamesMessage_SettingWrite = NewButton(sub1, "Button_GamesMessage_SettingWrite", QStringLiteral("適用"));
    column->addLayout(ApplyRow(Button_GamesMessage_SettingWrite));
    connect(Button_GamesMessage_SettingWrite, &QPushButton::clicked, this,
            &TForm_BouLink_Setting::Button_GamesMessage_SettingWriteClick);
    // The test speaks the base message with the selected row's message appended, with [G] set to
    // that row's value. With no row selected it speaks the base message alone with [G] set to 100.
    connect(FPBouLink_Sub_SendItem_GamesMessage->Button_SendItem_Test, &QPushButton::clicked, this,
            [this] { SendListLineTest(FPBouLink_Sub_SendItem_GamesMessage, MessageList_GamesMessage, 100, false); });
    TabControl_GameCount->addTab(sub1, QStringLiteral("ボーナス間指定ゲーム"));

    // Milestones, remaining games and the last game.
    QWidget* sub2 = Page(TabControl_GameCount, &column);
    // Milestone messages: which game count is used and how often it is spoken.
    auto* arrive = new QGroupBox(QStringLiteral("累計スタート数/総ゲーム数"), sub2);
    auto* a = new QGridLayout(arrive);
    PopupBox_GamesCount_ArriveGames_CountType =
        NewPopup(arrive, "PopupBox_GamesCount_ArriveGames_CountType",
                 {QStringLiteral("累計スタート数"), QStringLiteral("総ゲーム数")});
    // Index 0 is every 500 games and index 1 every 1000 games. The test button at the end of this
    // method maps the indexes to the same numbers.
    PopupBox_GamesCount_ArriveGames_SendCycle = NewPopup(arrive, "PopupBox_GamesCount_ArriveGames_SendCycle",
                                                         {QStringLiteral("５００Ｇ毎"), QStringLiteral("１０００G毎")});
    FPBouLink_Sub_SendItem_GamesCount_ArriveGames = new TFPBouLink_Sub_SendItem(QString(), arrive);
    a->addWidget(new QLabel(QStringLiteral("ゲーム数種別"), arrive), 0, 0);
    a->addWidget(PopupBox_GamesCount_ArriveGames_CountType, 0, 1);
    a->addWidget(new QLabel(QStringLiteral("読み上げ周期"), arrive), 0, 2);
    a->addWidget(PopupBox_GamesCount_ArriveGames_SendCycle, 0, 3);
    // Column 4 takes the spare width. The message line and the legend span all five columns below
    // the two popups.
    a->setColumnStretch(4, 1);
    a->addWidget(FPBouLink_Sub_SendItem_GamesCount_ArriveGames, 1, 0, 1, 5);
    a->addWidget(Example(QStringLiteral("[G]＝累計ゲームまたは総ゲーム数"), arrive), 2, 0, 1, 5);
    column->addWidget(arrive);

    // One group holds the shared count type and threshold, then the remaining-games and last-game
    // sub-groups.
    auto* remainLast = new QGroupBox(QStringLiteral("残りゲーム数/ラストゲームメッセージ"), sub2);
    auto* rl = new QVBoxLayout(remainLast);
    auto* top = new QHBoxLayout;
    PopupBox_GamesCount_RemainGames_CountType =
        NewPopup(remainLast, "PopupBox_GamesCount_RemainGames_CountType",
                 {QStringLiteral("累計スタート数"), QStringLiteral("総ゲーム数")});
    // Threshold in games, 3000 until stored settings are loaded, kept within
    // kBouLinkRemainGamesMin..kBouLinkRemainGamesMax.
    NumberBox_GamesCount_RemainGames_Value = NewNumberBox(remainLast, "NumberBox_GamesCount_RemainGames_Value",
                                                          kBouLinkRemainGamesMin, kBouLinkRemainGamesMax, 3000);
    top->addWidget(new QLabel(QStringLiteral("ゲーム数種別"), remainLast));
    top->addWidget(PopupBox_GamesCount_RemainGames_CountType);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("指定ゲーム数"), remainLast));
    top->addWidget(NumberBox_GamesCount_RemainGames_Value);
    top->addWidget(new QLabel(QStringLiteral("ゲーム"), remainLast));
    top->addStretch(1);
    rl->addLayout(top);

    auto* remain = new QGroupBox(QStringLiteral("残りゲーム数"), remainLast);
    auto* r = new QVBoxLayout(remain);
    FPBouLink_Sub_SendItem_GamesCount_RemainGames = new TFPBouLink_Sub_SendItem(QString(), remain);
    r->addWidget(FPBouLink_Sub_SendItem_GamesCount_RemainGames);
    auto* switches = new QHBoxLayout;
    // Six checkboxes named and captioned from kRemainSteps, for example
    // "Switch_GamesCount_RemainGames_300G" with caption "残り300G" for i = 2. Each is stored at the
    // same index i that the loader and applier use.
    for (int i = 0; i < 6; ++i) {
        auto* s = new QCheckBox(QStringLiteral("残り%1G").arg(kRemainSteps[i]), remain);
        s->setObjectName(QStringLiteral("Switch_GamesCount_RemainGames_%1G").arg(kRemainSteps[i]));
        Switch_GamesCount_RemainGames[std::size_t(i)] = s;
        switches->addWidget(s);
    }
    switches->addStretch(1);
    r->addLayout(switches);
    r->addWidget(Example(QStringLiteral("[G]＝残りゲーム数"), remain));
    rl->addWidget(remain);

    auto* last = new QGroupBox(QStringLiteral("ラストゲーム"), remainLast);
    auto* l = new QVBoxLayout(last);
    FPBouLink_Sub_SendItem_GamesCount_LastGames = new TFPBouLink_Sub_SendItem(QString(), last);
    l->addWidget(FPBouLink_Sub_SendItem_GamesCount_LastGames);
    auto* countDown = new QHBoxLayout;
    Switch_GamesCount_LastGames_CountDown =
        Named(new QCheckBox(QStringLiteral("カウントダウンを行う(カウントのみ読み上げ)"), last),
              "Switch_GamesCount_LastGames_CountDown");
    // Countdown length choice, with index 0 for 10, 1 for 5 and 2 for 3 counts. Only the index is
    // stored.
    ComboBox_GamesCount_LastGames_CountDownValue =
        NewPopup(last, "ComboBox_GamesCount_LastGames_CountDownValue",
                 {QStringLiteral("10カウント"), QStringLiteral("5カウント"), QStringLiteral("3カウント")});
    countDown->addWidget(Switch_GamesCount_LastGames_CountDown);
    countDown->addWidget(ComboBox_GamesCount_LastGames_CountDownValue);
    countDown->addStretch(1);
    l->addLayout(countDown);
    rl->addWidget(last);
    column->addWidget(remainLast);
    column->addStretch(1);
    // One apply button for the whole second sub-page. It stores the milestone, remaining-games and
    // last-game settings together.
    Button_GamesCount_ArriveGames_SettingWrite =
        NewButton(sub2, "Button_GamesCount_ArriveGames_SettingWrite", QStringLiteral("適用"));
    column->addLayout(ApplyRow(Button_GamesCount_ArriveGames_SettingWrite));
    connect(Button_GamesCount_ArriveGames_SettingWrite, &QPushButton::clicked, this,
            &TForm_BouLink_Setting::Button_GamesCount_ArriveGames_SettingWriteClick);
    // The test puts the chosen cycle into [G], so "500" for index 0 and "1000" for index 1. Any
    // other index, such as -1 when nothing is selected, gives an empty string, and the tag is
    // simply removed. Here the replacement is a plain QString::replace, not the builder's
    // games-tag function.
    connect(FPBouLink_Sub_SendItem_GamesCount_ArriveGames->Button_SendItem_Test, &QPushButton::clicked, this, [this] {
        const int cycle = PopupBox_GamesCount_ArriveGames_SendCycle->currentIndex();
        const QString games = cycle == 0 ? QStringLiteral("500") : cycle == 1 ? QStringLiteral("1000") : QString();
        SendTest(
            FPBouLink_Sub_SendItem_GamesCount_ArriveGames->SendMessageText().replace(QStringLiteral("[G]"), games));
    });
    // Both the remaining-games line and the last-game line test with 500 as the game count passed
    // to the games-tag replacement.
    for (TFPBouLink_Sub_SendItem* line :
         {FPBouLink_Sub_SendItem_GamesCount_RemainGames, FPBouLink_Sub_SendItem_GamesCount_LastGames})
        connect(line->Button_SendItem_Test, &QPushButton::clicked, this, [this, line] {
            SendTest(TBouLinkMessageBuilder::BouLink_ReplaceGamesTag(line->SendMessageText(), 500));
        });
    TabControl_GameCount->addTab(sub2, QStringLiteral("累計スタート/総ゲーム/残りゲーム数"));
    return TabControl_GameCount;
}

// Builds the bonus-start page when start is true, and the bonus-end page otherwise. The flag
// chooses the group titles, the member arrays and pointers to fill, the object names and the apply
// handler.
QWidget* TForm_BouLink_Setting::BuildBonusSubPage(bool start) {
    QVBoxLayout* column = nullptr;
    QWidget* page = Page(TabControl_BonusStartEnd, &column);
    auto* counters = new QGroupBox(
        start ? QStringLiteral("ボーナス開始時に読み上げる") : QStringLiteral("ボーナス終了時に読み上げる"), page);
    auto* c = new QVBoxLayout(counters);
    // A reference to the member array itself, so the assignments in the loop fill the form's
    // members.
    auto& lines = start ? FPBouLink_Sub_SendItem_BonusStart_Counter : FPBouLink_Sub_SendItem_BonusEnd_Counter;
    for (int i = 0; i < kBouLinkBonusCounters; ++i) {
        // The caption's counter number is a full-width digit made by adding i to '１'. For example,
        // i = 2 gives "ボーナスカウンタ３".
        auto* line = new TFPBouLink_Sub_SendItem(QStringLiteral("ボーナスカウンタ%1").arg(QChar(u'１' + i)), counters);
        // Object names count from 1, for example "FPBouLink_Sub_SendItem_BonusEnd_Counter3" for i
        // = 2 on the end page.
        line->setObjectName(QStringLiteral("FPBouLink_Sub_SendItem_Bonus%1_Counter%2")
                                .arg(start ? QStringLiteral("Start") : QStringLiteral("End"))
                                .arg(i + 1));
        lines[std::size_t(i)] = line;
        c->addWidget(line);
        // Counter lines test through SendBonusLineTest, which fills the counter tags before
        // speaking.
        connect(line->Button_SendItem_Test, &QPushButton::clicked, this, [this, line] { SendBonusLineTest(line); });
    }
    c->addWidget(Example(QStringLiteral("[C1]～[C6]＝カウンタ１～６の数値、[T1]～[T6]=カウンタ1～６の名称"), counters));
    column->addWidget(counters);

    auto* judged = new QGroupBox(start ? QStringLiteral("ボーナス判別開始時に読み上げる")
                                       : QStringLiteral("ボーナス判別、条件未達時に読み上げる"),
                                 page);
    auto* j = new QVBoxLayout(judged);
    // On the start page this line is the judging-start message. On the end page it is the message
    // for when the condition is not reached.
    auto* line = new TFPBouLink_Sub_SendItem(QString(), judged);
    (start ? FPBouLink_Sub_SendItem_BonusStart_PayoutCheck
           : FPBouLink_Sub_SendItem_BonusEnd_PayoutCheck_UnreachedThreshold) = line;
    j->addWidget(line);
    connect(line->Button_SendItem_Test, &QPushButton::clicked, this, [this, line] { SendBonusLineTest(line); });
    column->addWidget(judged);
    column->addStretch(1);

    // A reference to the member pointer, so the button created below is stored in the member that
    // matches start.
    QPushButton*& apply = start ? Button_BonusStart_SettingWrite : Button_BonusEnd_SettingWrite;
    apply = NewButton(page, start ? "Button_BonusStart_SettingWrite" : "Button_BonusEnd_SettingWrite",
                      QStringLiteral("適用"));
    column->addLayout(ApplyRow(apply));
    // The conditional operator picks between two member-function pointers of the same type, so one
    // connect call covers both pages.
    connect(apply, &QPushButton::clicked, this,
            start ? &TForm_BouLink_Setting::Button_BonusStart_SettingWriteClick
                  : &TForm_BouLink_Setting::Button_BonusEnd_SettingWriteClick);
    return page;
}

// Start page at tab index 0 and end page at index 1, which is the order ConnectTabClicks relies
// on.
QWidget* TForm_BouLink_Setting::BuildBonusPage() {
    TabControl_BonusStartEnd = Named(new QTabWidget(TabControl_BouLink), "TabControl_BonusStartEnd");
    TabControl_BonusStartEnd->addTab(BuildBonusSubPage(true), QStringLiteral("ボーナス開始時"));
    TabControl_BonusStartEnd->addTab(BuildBonusSubPage(false), QStringLiteral("ボーナス終了時"));
    return TabControl_BonusStartEnd;
}

// record is used directly as an index into texts and into the member arrays, with no range check
// here. BuildCoinPage passes 0, 1 and 2.
QWidget* TForm_BouLink_Setting::BuildCoinRecordSubPage(int record) {
    // Per-record captions and names. The Japanese text is kept as char16_t literals and turned
    // into QString with fromUtf16. addMax is passed to the message list along with 1.
    struct TRecordTexts {
        const char16_t* group;
        const char16_t* example;
        const char* name;
        const char16_t* header;
        const char16_t* addCaption;
        int addMax;
        const char* apply;
    };
    // Entry 0 is the highest coin difference, entry 1 the best holding and entry 2 the current
    // continuous coins. The third entry passes 3000 as its maximum, where the other two pass
    // 100000.
    static const TRecordTexts texts[kBouLinkCoinRecords] = {
        {u"最高差枚数更新メッセージ", u"[C]=指定差枚数", "HighestTotalCoin", u"差枚数", u"追加差枚数", 100000,
         "Button_CoinCount_Sub1_UpdateCoinCount_SettingWrite"},
        {u"最高手持ち枚数更新メッセージ", u"[C]=指定手持ち枚数", "BestHoldingCoins", u"手持ち枚数", u"追加手持ち枚数",
         100000, "Button_CoinCount_Sub2_BestHoldingCoins_SettingWrite"},
        {u"現在継続枚数更新メッセージ", u"[C]=指定継続枚数", "NowContinuousCoins", u"継続枚数", u"追加継続枚数", 3000,
         "Button_CoinCount_Sub3_NowContinuous_SettingWrite"},
    };
    const TRecordTexts& t = texts[record];
    // The ASCII record name is built into the list's object names, for example
    // "StringGrid_CoinCount_BestHoldingCoins" for record 1.
    const QString name = QString::fromLatin1(t.name);
    const std::size_t k = std::size_t(record);

    QVBoxLayout* column = nullptr;
    QWidget* page = Page(TabControl_CoinCount, &column);
    auto* group = new QGroupBox(QString::fromUtf16(t.group), page);
    auto* g = new QVBoxLayout(group);
    // The chained assignment stores the new widget in the member array and keeps a local pointer
    // for the layout and the test lambdas.
    TFPBouLink_Sub_SendItem* line = FPBouLink_Sub_SendItem_Update[k] = new TFPBouLink_Sub_SendItem(QString(), group);
    // The default rows are 1000, 2000, 3000… from NumberedRows(1000).
    TFPBouLink_MessageList* list = MessageList_CoinCount[k] = new TFPBouLink_MessageList(
        {QStringLiteral("StringGrid_CoinCount_") + name, QStringLiteral("Button_CoinCount_") + name,
         QStringLiteral("NumberBox_CoinCount_%1_AddCoinValue").arg(name), QString::fromUtf16(t.header),
         QString::fromUtf16(t.addCaption)},
        1, t.addMax, NumberedRows(1000), group);
    g->addWidget(line);
    g->addWidget(Example(QString::fromUtf16(t.example), group));
    g->addWidget(list, 1);
    column->addWidget(group, 1);
    QPushButton* apply = Button_CoinCount_Update_SettingWrite[k] = NewButton(page, t.apply, QStringLiteral("適用"));
    column->addLayout(ApplyRow(apply));
    // record is captured by value, so each page's button applies its own record.
    connect(apply, &QPushButton::clicked, this,
            [this, record] { Button_CoinCount_CoinRecord_SettingWriteClick(record); });
    // For the record whose index equals NowContinuousCoin, the test speaks only the base line with
    // [C] set to 1000. The other records test the base line plus the selected row, with the row's
    // value or 1000 when no row is selected.
    if (record == int(TBouLinkCoinRecord::NowContinuousCoin))
        connect(line->Button_SendItem_Test, &QPushButton::clicked, this,
                [this, line] { SendTest(TBouLinkMessageBuilder::ReplaceCoinsTag(line->SendMessageText(), 1000)); });
    else
        connect(line->Button_SendItem_Test, &QPushButton::clicked, this,
                [this, line, list] { SendListLineTest(line, list, 1000, true); });
    return page;
}

// Builds the cumulative coin-in page. It has a cycle message with its period choice, and a
// countdown to a coin-in limit with fixed messages for reaching and exceeding the limit.
QWidget* TForm_BouLink_Setting::BuildCoinInSubPage() {
    QVBoxLayout* column = nullptr;
    QWidget* page = Page(TabControl_CoinCount, &column);

    auto* cycle = new QGroupBox(QStringLiteral("累計投入枚数到達メッセージ"), page);
    auto* c = new QGridLayout(cycle);
    FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle = new TFPBouLink_Sub_SendItem(QString(), cycle);
    // Index 0 is every 1000 coins and index 1 every 3000 coins. The applier stores the index as it
    // is.
    PopupBox_CoinCount_TotalCoinIn_Cycle = NewPopup(cycle, "PopupBox_CoinCount_TotalCoinIn_Cycle",
                                                    {QStringLiteral("１０００枚毎"), QStringLiteral("３０００枚毎")});
    // The message line spans all four grid columns. In the row below, the legend sits in column 0
    // and the period popup in column 3, with the stretching column 1 between them.
    c->addWidget(FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle, 0, 0, 1, 4);
    c->addWidget(Example(QStringLiteral("[C]=累計投入枚数"), cycle), 1, 0);
    c->setColumnStretch(1, 1);
    c->addWidget(new QLabel(QStringLiteral("読み上げ周期"), cycle), 1, 2);
    c->addWidget(PopupBox_CoinCount_TotalCoinIn_Cycle, 1, 3);
    column->addWidget(cycle);

    auto* countDown = new QGroupBox(QStringLiteral("規定投入枚数カウントダウン"), page);
    auto* d = new QGridLayout(countDown);
    FPBouLink_Sub_SendItem_CoinCount_LimitCountDown = new TFPBouLink_Sub_SendItem(QString(), countDown);
    d->addWidget(FPBouLink_Sub_SendItem_CoinCount_LimitCountDown, 0, 0, 1, 4);
    d->addWidget(Example(QStringLiteral("[C]=残り枚数"), countDown), 1, 0, 1, 4);
    // Defaults until stored settings load: a limit of 30000 coins, with the countdown starting 30
    // coins before it.
    NumberBox_CoinCount_LimitTotalCoinIn = NewNumberBox(countDown, "NumberBox_CoinCount_LimitTotalCoinIn",
                                                        kBouLinkCoinInLimitMin, kBouLinkCoinInLimitMax, 30000);
    NumberBox_CoinCount_LimitNoticePeriod = NewNumberBox(countDown, "NumberBox_CoinCount_LimitNoticePeriod",
                                                         kBouLinkNoticePeriodMin, kBouLinkNoticePeriodMax, 30);
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(QStringLiteral("規定投入枚数"), countDown));
    limits->addWidget(NumberBox_CoinCount_LimitTotalCoinIn);
    limits->addSpacing(16);
    limits->addWidget(new QLabel(QStringLiteral("カウントダウン期間"), countDown));
    limits->addWidget(NumberBox_CoinCount_LimitNoticePeriod);
    limits->addWidget(new QLabel(QStringLiteral("枚前から"), countDown));
    limits->addStretch(1);
    d->addLayout(limits, 2, 0, 1, 4);
    // Adds a caption, a free-text edit spanning columns 1 and 2, and the "[L]" legend to the given
    // grid row, then returns the edit. Rows 3 and 4 are used, below the limit row at grid row 2.
    auto limitEdit = [&](const char* name, const QString& caption, int row) {
        auto* edit = Named(new QLineEdit(countDown), name);
        edit->setPlaceholderText(QStringLiteral("読み上げメッセージを入力してください。"));
        d->addWidget(new QLabel(caption, countDown), row, 0);
        d->addWidget(edit, row, 1, 1, 2);
        d->addWidget(Example(QStringLiteral("[L]=規定投入枚数"), countDown), row, 3);
        return edit;
    };
    Edit_CoinCount_LimitJustMessage =
        limitEdit("Edit_CoinCount_LimitJustMessage", QStringLiteral("規定枚数時メッセージ"), 3);
    Edit_CoinCount_LimitOverMessage =
        limitEdit("Edit_CoinCount_LimitOverMessage", QStringLiteral("枚数超過時メッセージ"), 4);
    column->addWidget(countDown);
    column->addStretch(1);

    Button_CoinCount_Sub4_TotalCoinIn_SettingWrite =
        NewButton(page, "Button_CoinCount_Sub4_TotalCoinIn_SettingWrite", QStringLiteral("適用"));
    column->addLayout(ApplyRow(Button_CoinCount_Sub4_TotalCoinIn_SettingWrite));
    connect(Button_CoinCount_Sub4_TotalCoinIn_SettingWrite, &QPushButton::clicked, this,
            &TForm_BouLink_Setting::Button_CoinCount_Sub4_TotalCoinIn_SettingWriteClick);
    // The cycle test puts 1000 into [C].
    connect(FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle->Button_SendItem_Test, &QPushButton::clicked, this,
            [this] {
                SendTest(TBouLinkMessageBuilder::ReplaceCoinsTag(
                    FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle->SendMessageText(), 1000));
            });
    // The countdown test puts 30 into [C], the same number as the default countdown period above.
    connect(FPBouLink_Sub_SendItem_CoinCount_LimitCountDown->Button_SendItem_Test, &QPushButton::clicked, this, [this] {
        SendTest(TBouLinkMessageBuilder::ReplaceCoinsTag(
            FPBouLink_Sub_SendItem_CoinCount_LimitCountDown->SendMessageText(), 30));
    });
    return page;
}

// The three record pages take tab indexes 0, 1 and 2, equal to their record numbers, and the
// coin-in page takes index 3. ConnectTabClicks treats an index equal to kBouLinkCoinRecords as the
// coin-in page.
QWidget* TForm_BouLink_Setting::BuildCoinPage() {
    TabControl_CoinCount = Named(new QTabWidget(TabControl_BouLink), "TabControl_CoinCount");
    TabControl_CoinCount->addTab(BuildCoinRecordSubPage(0), QStringLiteral("記録更新(最高差枚数)"));
    TabControl_CoinCount->addTab(BuildCoinRecordSubPage(1), QStringLiteral("記録更新(最高手持ち枚数)"));
    TabControl_CoinCount->addTab(BuildCoinRecordSubPage(2), QStringLiteral("記録更新(現在継続枚数)"));
    TabControl_CoinCount->addTab(BuildCoinInSubPage(), QStringLiteral("累計投入枚数(累計/残り枚数)"));
    return TabControl_CoinCount;
}

// All four tab widgets are dereferenced here, so this must run after the Build…Page methods have
// created them.
void TForm_BouLink_Setting::ConnectTabClicks() {
    // A click on a tab shows the stored settings again, also on the tab already shown: what was
    // not applied is dropped.
    connect(TabControl_BouLink->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // Index 0 hides the note and loads nothing. Indexes 1 to 3 reload every sub-page of their
        // tab. A click outside any tab gives -1, which falls to default and is ignored.
        switch (index) {
        case 0: TabItem1_BouLinkClick(); break;
        case 1: TabItem2_GameCountClick(); break;
        case 2: TabItem3_BonusStartEndClick(); break;
        case 3: TabItem4_CoinCountClick(); break;
        default: break;
        }
    });
    // Each sub-tab reloads only its own page, so unapplied edits on the other sub-page are kept.
    connect(TabControl_GameCount->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == 0)
            TabItem2_GameCount_Sub1_GamesMessageClick();
        else if (index == 1)
            TabItem2_GameCount_Sub2_ArriveGamesClick();
    });
    connect(TabControl_BonusStartEnd->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == 0)
            TabItem3_BonusStartEnd_Sub1_BonusStartClick();
        else if (index == 1)
            TabItem3_BonusStartEnd_Sub2_BonusEndClick();
    });
    connect(TabControl_CoinCount->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // The range check lets -1 through to neither branch. Indexes 0 to kBouLinkCoinRecords-1
        // reload one record page.
        if (index >= 0 && index < kBouLinkCoinRecords)
            TabItem4_CoinCount_CoinRecordClick(index);
        else if (index == kBouLinkCoinRecords)
            TabItem4_CoinCount_Sub4_TotalCoinInClick();
    });
}

// The note label is hidden on the link page and shown on every message page.
void TForm_BouLink_Setting::ShowNote(bool shown) { Label_info_NeedButton->setVisible(shown); }

// ---- Loaders ----

void TForm_BouLink_Setting::LoadAllPages() {
    // Loads every message sub-page from the stored settings in the same order the tabs are built.
    // It does not change the note label or the link page.
    TabItem2_GameCount_Sub1_GamesMessageClick();
    TabItem2_GameCount_Sub2_ArriveGamesClick();
    TabItem3_BonusStartEnd_Sub1_BonusStartClick();
    TabItem3_BonusStartEnd_Sub2_BonusEndClick();
    for (int k = 0; k < kBouLinkCoinRecords; ++k)
        TabItem4_CoinCount_CoinRecordClick(k);
    TabItem4_CoinCount_Sub4_TotalCoinInClick();
}

namespace {
// Sets the enable state first and then the text of one message line.
void LoadLine(TFPBouLink_Sub_SendItem* line, bool enabled, const QString& text) {
    line->SetSendMessageEnabled(enabled);
    line->SetSendMessageText(text);
}
// Overload for the enabled-and-text message type used by the bonus and games lines.
void LoadLine(TFPBouLink_Sub_SendItem* line, const TBouLinkBonusStartEndMessage& m) {
    LoadLine(line, m.SendEnabled, m.SendMessage);
}
// The reverse of LoadLine. It reads the line's enable state and text into a message value.
TBouLinkBonusStartEndMessage LineMessage(const TFPBouLink_Sub_SendItem* line) {
    return {line->SendMessageEnabled(), line->SendMessageText()};
}
} // namespace

// The link page has no message settings to reload, so only the note is hidden.
void TForm_BouLink_Setting::TabItem1_BouLinkClick() { ShowNote(false); }

// Both sub-pages reload, dropping unapplied edits on either of them.
void TForm_BouLink_Setting::TabItem2_GameCountClick() {
    ShowNote(true);
    TabItem2_GameCount_Sub1_GamesMessageClick();
    TabItem2_GameCount_Sub2_ArriveGamesClick();
}

void TForm_BouLink_Setting::TabItem2_GameCount_Sub1_GamesMessageClick() {
    // The settings are read through a const reference, so loading never changes them.
    const TBouLinkMessageSettings& s = m_link->Messages().Settings();
    LoadLine(FPBouLink_Sub_SendItem_GamesMessage, s.GamesMessageBase);
    // The stored game-count list is turned into rows. These replace all rows in the list,
    // including the defaults it was built with.
    MessageList_GamesMessage->SetRows(BouLinkRowsOf(s.MessageItem_GamesCount));
}

void TForm_BouLink_Setting::TabItem2_GameCount_Sub2_ArriveGamesClick() {
    const TBouLinkMessageSettings& s = m_link->Messages().Settings();
    const TBouLinkArriveGames& a = s.ArriveGamesMessage;
    // The stored CountType and SendCycle are passed to SetControlValue_Int as popup indexes, with
    // 0 and 1 being the items built above.
    SetControlValue_Int(PopupBox_GamesCount_ArriveGames_CountType, a.CountType);
    SetControlValue_Int(PopupBox_GamesCount_ArriveGames_SendCycle, a.SendCycle);
    LoadLine(FPBouLink_Sub_SendItem_GamesCount_ArriveGames, a.SendEnabled, a.SendMessage);
    const TBouLinkRemainGames& r = s.RemainGamesMessage;
    SetControlValue_Int(PopupBox_GamesCount_RemainGames_CountType, r.CountType);
    SetControlValue_Int(NumberBox_GamesCount_RemainGames_Value, r.RemainGamesValue);
    LoadLine(FPBouLink_Sub_SendItem_GamesCount_RemainGames, r.RemainSendEnabled, r.RemainSendMessage);
    // The six flags in the order of kRemainSteps, so checkbox i gets the flag for kRemainSteps[i]
    // games.
    const bool steps[6] = {r.RemainSend500G, r.RemainSend400G, r.RemainSend300G,
                           r.RemainSend200G, r.RemainSend100G, r.RemainSend50G};
    for (int i = 0; i < 6; ++i)
        SetControlValue_Bool(Switch_GamesCount_RemainGames[std::size_t(i)], steps[i]);
    LoadLine(FPBouLink_Sub_SendItem_GamesCount_LastGames, r.LastSendEnabled, r.LastSendMessage);
    SetControlValue_Bool(Switch_GamesCount_LastGames_CountDown, r.LastSend_CountDown_Enabled);
    SetControlValue_Int(ComboBox_GamesCount_LastGames_CountDownValue, r.LastSend_CountDown_ValueIndex);
}

void TForm_BouLink_Setting::TabItem3_BonusStartEndClick() {
    ShowNote(true);
    TabItem3_BonusStartEnd_Sub1_BonusStartClick();
    TabItem3_BonusStartEnd_Sub2_BonusEndClick();
}

namespace {
// The six counter lines and the judging line of a bonus page, shown or stored.
void LoadBonusLines(const std::array<TFPBouLink_Sub_SendItem*, kBouLinkBonusCounters>& lines,
                    TFPBouLink_Sub_SendItem* judgedLine,
                    const std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters,
                    const TBouLinkBonusStartEndMessage& judged) {
    // lines and counters are both std::array with kBouLinkBonusCounters elements, so index i is
    // valid in each.
    for (std::size_t i = 0; i < lines.size(); ++i)
        LoadLine(lines[i], counters[i]);
    LoadLine(judgedLine, judged);
}
// The mirror of LoadBonusLines. It overwrites all six counter messages and the judged message from
// the lines.
void StoreBonusLines(const std::array<TFPBouLink_Sub_SendItem*, kBouLinkBonusCounters>& lines,
                     const TFPBouLink_Sub_SendItem* judgedLine,
                     std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters,
                     TBouLinkBonusStartEndMessage& judged) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        counters[i] = LineMessage(lines[i]);
    judged = LineMessage(judgedLine);
}
} // namespace

// Counter lines and the judging-start line come from the bonus-start settings.
void TForm_BouLink_Setting::TabItem3_BonusStartEnd_Sub1_BonusStartClick() {
    const TBouLinkMessageSettings& s = m_link->Messages().Settings();
    LoadBonusLines(FPBouLink_Sub_SendItem_BonusStart_Counter, FPBouLink_Sub_SendItem_BonusStart_PayoutCheck,
                   s.BonusStartMessage_Counter, s.BonusStartMessage_PayoutCheck);
}

// On the end page, the judged line is paired with BonusEndMessage_UnReadchedThreshold.
void TForm_BouLink_Setting::TabItem3_BonusStartEnd_Sub2_BonusEndClick() {
    const TBouLinkMessageSettings& s = m_link->Messages().Settings();
    LoadBonusLines(FPBouLink_Sub_SendItem_BonusEnd_Counter,
                   FPBouLink_Sub_SendItem_BonusEnd_PayoutCheck_UnreachedThreshold, s.BonusEndMessage_Counter,
                   s.BonusEndMessage_UnReadchedThreshold);
}

// All three record pages and the coin-in page reload, so any unapplied edits on these pages are
// lost.
void TForm_BouLink_Setting::TabItem4_CoinCountClick() {
    ShowNote(true);
    for (int k = 0; k < kBouLinkCoinRecords; ++k)
        TabItem4_CoinCount_CoinRecordClick(k);
    TabItem4_CoinCount_Sub4_TotalCoinInClick();
}

// The range check matters because the tab-click handler and the loaders' loops call this with an
// index, and k then indexes three member arrays and two settings arrays.
void TForm_BouLink_Setting::TabItem4_CoinCount_CoinRecordClick(int record) {
    if (record < 0 || record >= kBouLinkCoinRecords)
        return;
    const std::size_t k = std::size_t(record);
    const TBouLinkMessageSettings& s = m_link->Messages().Settings();
    LoadLine(FPBouLink_Sub_SendItem_Update[k], s.UpdateCoinsMessage[k].UpdateCoinsSendEnabled,
             s.UpdateCoinsMessage[k].UpdateCoinsSendBaseMessage);
    // The stored coin list for this record replaces all rows of its list.
    MessageList_CoinCount[k]->SetRows(BouLinkRowsOf(s.MessageItem_Coin[k]));
}

void TForm_BouLink_Setting::TabItem4_CoinCount_Sub4_TotalCoinInClick() {
    // Only the coin-in group of the settings is read, through a const reference.
    const TBouLinkUpdateTotalCoinIn& c = m_link->Messages().Settings().UpdateLimitTotalCoinIn;
    LoadLine(FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle, c.CycleSendEnabled, c.CycleSendMessage);
    SetControlValue_Int(PopupBox_CoinCount_TotalCoinIn_Cycle, c.CycleCountIndex);
    LoadLine(FPBouLink_Sub_SendItem_CoinCount_LimitCountDown, c.CountDownSendEnabled, c.CountDownSendMessage);
    SetControlValue_Int(NumberBox_CoinCount_LimitTotalCoinIn, c.LimitTotalCoinInCount);
    SetControlValue_Int(NumberBox_CoinCount_LimitNoticePeriod, c.LimitNoticePeriodCount);
    SetControlValue_Text(Edit_CoinCount_LimitJustMessage, c.LimitJustMessage);
    SetControlValue_Text(Edit_CoinCount_LimitOverMessage, c.LimitOverMessage);
}

// ---- Apply ----

void TForm_BouLink_Setting::Button_BonusStart_SettingWriteClick() {
    // Writes straight into the settings object the loaders read, through a non-const reference.
    // The next tab click or LoadAllPages will show these values.
    TBouLinkMessageSettings& s = m_link->Messages().Settings();
    StoreBonusLines(FPBouLink_Sub_SendItem_BonusStart_Counter, FPBouLink_Sub_SendItem_BonusStart_PayoutCheck,
                    s.BonusStartMessage_Counter, s.BonusStartMessage_PayoutCheck);
    BouLink_SetActionLog(QStringLiteral("ボーナス開始時設定を更新しました。"));
}

void TForm_BouLink_Setting::Button_BonusEnd_SettingWriteClick() {
    TBouLinkMessageSettings& s = m_link->Messages().Settings();
    StoreBonusLines(FPBouLink_Sub_SendItem_BonusEnd_Counter,
                    FPBouLink_Sub_SendItem_BonusEnd_PayoutCheck_UnreachedThreshold, s.BonusEndMessage_Counter,
                    s.BonusEndMessage_UnReadchedThreshold);
    BouLink_SetActionLog(QStringLiteral("ボーナス終了時設定を更新しました。"));
}

// The list rows are turned back into the stored game-count list. The selection has no effect on
// what is stored.
void TForm_BouLink_Setting::Button_GamesMessage_SettingWriteClick() {
    TBouLinkMessageSettings& s = m_link->Messages().Settings();
    s.GamesMessageBase = LineMessage(FPBouLink_Sub_SendItem_GamesMessage);
    s.MessageItem_GamesCount = BouLinkGamesListOf(MessageList_GamesMessage->Rows());
    BouLink_SetActionLog(QStringLiteral("ボーナス間指定ゲーム数設定を更新しました。"));
}

void TForm_BouLink_Setting::Button_GamesCount_ArriveGames_SettingWriteClick() {
    TBouLinkMessageSettings& s = m_link->Messages().Settings();
    // Clamps a popup index to 0 or 1 before storing it. 0 and 1 are kept, and anything else, such
    // as -1 with no selection, is stored as 1.
    auto zeroOrOne = [](const QComboBox* box) {
        const int i = box->currentIndex();
        return i == 0 || i == 1 ? i : 1;
    };
    TBouLinkArriveGames& a = s.ArriveGamesMessage;
    a.CountType = zeroOrOne(PopupBox_GamesCount_ArriveGames_CountType);
    a.SendCycle = zeroOrOne(PopupBox_GamesCount_ArriveGames_SendCycle);
    a.SendEnabled = FPBouLink_Sub_SendItem_GamesCount_ArriveGames->SendMessageEnabled();
    a.SendMessage = FPBouLink_Sub_SendItem_GamesCount_ArriveGames->SendMessageText();
    TBouLinkRemainGames& r = s.RemainGamesMessage;
    r.CountType = zeroOrOne(PopupBox_GamesCount_RemainGames_CountType);
    // The spin box value always lies within its range, so no further check is needed here.
    r.RemainGamesValue = NumberBox_GamesCount_RemainGames_Value->value();
    r.RemainSendEnabled = FPBouLink_Sub_SendItem_GamesCount_RemainGames->SendMessageEnabled();
    r.RemainSendMessage = FPBouLink_Sub_SendItem_GamesCount_RemainGames->SendMessageText();
    bool* steps[6] = {&r.RemainSend500G, &r.RemainSend400G, &r.RemainSend300G,
                      &r.RemainSend200G, &r.RemainSend100G, &r.RemainSend50G};
    // Same index order as the loader, so flag i comes from checkbox i, for example the 200-game
    // flag from i = 3.
    for (int i = 0; i < 6; ++i)
        *steps[i] = Switch_GamesCount_RemainGames[std::size_t(i)]->isChecked();
    r.LastSendEnabled = FPBouLink_Sub_SendItem_GamesCount_LastGames->SendMessageEnabled();
    r.LastSendMessage = FPBouLink_Sub_SendItem_GamesCount_LastGames->SendMessageText();
    r.LastSend_CountDown_Enabled = Switch_GamesCount_LastGames_CountDown->isChecked();
    // Unlike the two count types and the cycle, this index is stored without clamping.
    r.LastSend_CountDown_ValueIndex = ComboBox_GamesCount_LastGames_CountDownValue->currentIndex();
    BouLink_SetActionLog(QStringLiteral("累計スタート/総ゲーム/残りゲーム数設定を更新しました。"));
}

// One log text per record, in the same order as the record pages.
void TForm_BouLink_Setting::Button_CoinCount_CoinRecord_SettingWriteClick(int record) {
    static const char16_t* const logs[kBouLinkCoinRecords] = {
        u"記録更新(差枚数)メッセージ設定を更新しました。",
        u"記録更新(手持ち枚数)メッセージ設定を更新しました。",
        u"記録更新(継続枚数)メッセージ設定を更新しました。",
    };
    // The check runs before logs[record] and the member arrays are indexed, so an out-of-range
    // record stores and logs nothing.
    if (record < 0 || record >= kBouLinkCoinRecords)
        return;
    const std::size_t k = std::size_t(record);
    TBouLinkMessageSettings& s = m_link->Messages().Settings();
    s.UpdateCoinsMessage[k] = {FPBouLink_Sub_SendItem_Update[k]->SendMessageEnabled(),
                               FPBouLink_Sub_SendItem_Update[k]->SendMessageText()};
    // The record's list rows are turned back into its stored coin list, replacing the old one.
    s.MessageItem_Coin[k] = BouLinkCoinsListOf(MessageList_CoinCount[k]->Rows());
    BouLink_SetActionLog(QString::fromUtf16(logs[record]));
}

// Stores every field of the coin-in page at once. Both messages, the limit and the period all come
// from this single apply button.
void TForm_BouLink_Setting::Button_CoinCount_Sub4_TotalCoinIn_SettingWriteClick() {
    TBouLinkUpdateTotalCoinIn& c = m_link->Messages().Settings().UpdateLimitTotalCoinIn;
    c.CycleSendEnabled = FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle->SendMessageEnabled();
    c.CycleSendMessage = FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle->SendMessageText();
    // The period popup index is stored as it is, with 0 for every 1000 and 1 for every 3000.
    c.CycleCountIndex = PopupBox_CoinCount_TotalCoinIn_Cycle->currentIndex();
    c.CountDownSendEnabled = FPBouLink_Sub_SendItem_CoinCount_LimitCountDown->SendMessageEnabled();
    c.CountDownSendMessage = FPBouLink_Sub_SendItem_CoinCount_LimitCountDown->SendMessageText();
    c.LimitTotalCoinInCount = NumberBox_CoinCount_LimitTotalCoinIn->value();
    c.LimitNoticePeriodCount = NumberBox_CoinCount_LimitNoticePeriod->value();
    c.LimitJustMessage = Edit_CoinCount_LimitJustMessage->text();
    c.LimitOverMessage = Edit_CoinCount_LimitOverMessage->text();
    BouLink_SetActionLog(QStringLiteral("累計投入枚数(累計/残り枚数)メッセージ設定を更新しました。"));
}

// ---- Test buttons ----

void TForm_BouLink_Setting::SendTest(const QString& text) { m_link->BouLink_SendMessage_Socket(text); }

// The counter tags in the line's text are filled by m_link's messages object before sending. The
// result then goes through SendTest, which always uses the socket send call, whatever link type
// the popup shows.
void TForm_BouLink_Setting::SendBonusLineTest(const TFPBouLink_Sub_SendItem* line) {
    SendTest(m_link->Messages().BouLink_ReplaceCounterTags(line->SendMessageText()));
}

// Builds the test text from the base line, with the selected row's message appended and that row's
// value used for the tag. For example, base "[G]G到達" with row value 300 and message "です" speaks
// "[G]G到達です" with [G] replaced by 300. With no selection (row < 0), the base line alone is spoken
// with noRowValue.
void TForm_BouLink_Setting::SendListLineTest(const TFPBouLink_Sub_SendItem* line, const TFPBouLink_MessageList* list,
                                             int noRowValue, bool coins) {
    QString text = line->SendMessageText();
    int value = noRowValue;
    const int row = list->SelectedRow();
    if (row >= 0) {
        const TBouLinkMessageRow selected = list->Rows().value(row);
        text += selected.message;
        value = selected.value;
    }
    // coins chooses the [C] coin replacement, while otherwise the games-tag replacement fills in
    // the value.
    SendTest(coins ? TBouLinkMessageBuilder::ReplaceCoinsTag(text, value)
                   : TBouLinkMessageBuilder::BouLink_ReplaceGamesTag(text, value));
}
