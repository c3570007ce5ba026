/*
 * Lays out label groups for games, bonus counts and two kinds of coin counts, keeping the caption
 * and value labels in arrays indexed by their enums. No setter writes a label directly. Each
 * stores text or a record under a fresh call number and queues one draw for the next frame through
 * TFrameDrawQueue. DrawOwed turns the stored records into label writes and lets the latest call
 * win for each label. Captions can be replaced from a source callback, after which the window
 * widens to fit them, waiting until it is shown if it is hidden. ValueLabel and ReportText flush
 * the pending draw first, and the copy button puts the report on the clipboard.
 */
#include "historywindows/ui/TForm_TextInfomation.h"

#include "core/CaptureRecords.h"
#include "core/ui/TFrameDrawQueue.h"

#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
using V = TTextInfomationValueLabel;
using C = TTextInfomationCaptionLabel;

// The design width is a minimum that FitToCaptions may raise; the height stays fixed.
constexpr int kClientWidth = 762;
constexpr int kClientHeight = 297;
constexpr int kFontPixels = 12;
// The note beside the copy button keeps to one line at this size.
constexpr int kNoteFontPixels = 11;
// Captions from the model and the layout show whole up to this many full-width characters
// ("ボーナス間ゲーム数" and longer); beyond it they are cut, so one long name cannot stretch the
// window across the screen.
constexpr int kCaptionFitChars = 14;

// Rows sit with no vertical spacing, so each group's rows are as high as their labels.
QGridLayout* RowGrid(QWidget* box) {
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 0, 6, 2);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    return grid;
}
} // namespace

// Holds the last record given to each kind of setter until DrawOwed turns it into label texts.
struct TForm_TextInfomation::TOwedRecords {
    struct TOwedNewValues {
        TGamesValue games;
        TCoinsValue_New_d1 coins;
        TCoinsContinuousTotalValue_New_d1 continuous;
        TBonusValue bonus;
    } NewValues{};
    TCoinsValue_New_d1 RealtimeCoins{};
    TCoinsContinuousTotalValue_New_d1 RealtimeContinuous{};
    TGamesLogData_New_d1 FixedRecord{};
};

TForm_TextInfomation::TForm_TextInfomation(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_owedRecords(std::make_unique<TOwedRecords>()) {
    setObjectName(QStringLiteral("TForm_TextInfomation"));
    setWindowTitle(QStringLiteral("文字情報ウィンドウ"));
    QFont f = font();
    f.setPixelSize(kFontPixels);
    setFont(f);
    // Every row as high as one of Japanese text, whatever script its caption is in, so that the
    // rows of a group stand evenly.
    {
        // The probe exists only inside this block; its height becomes the minimum height of every
        // caption.
        QLabel probe(QStringLiteral("累計"), this);
        m_rowHeight = probe.sizeHint().height();
    }

    // Games: "現在" over "累計".
    GroupBox_1_Games = NewGroup(this, "GroupBox_1_Games", QStringLiteral("ゲーム数"));
    GroupBox_Games_1_Now = NewGroup(GroupBox_1_Games, "GroupBox_Games_1_Now", QStringLiteral("現在"));
    GroupBox_Games_2_Total = NewGroup(GroupBox_1_Games, "GroupBox_Games_2_Total", QStringLiteral("累計"));
    // Places count caption and value pairs, taking the enum values as consecutive from the first
    // given. Stretching column 0 gives captions the spare width, and stretching the row after the
    // last pushes the rows to the top.
    const auto rows = [this](QWidget* box, C firstCaption, V firstValue, int count) {
        QGridLayout* grid = RowGrid(box);
        for (int i = 0; i < count; ++i) {
            grid->addWidget(NewCaption(box, C(int(firstCaption) + i)), i, 0);
            grid->addWidget(NewValue(box, V(int(firstValue) + i)), i, 1);
        }
        grid->setColumnStretch(0, 1);
        grid->setRowStretch(count, 1);
    };
    rows(GroupBox_Games_1_Now, C::Games_Now_AllStartGames, V::Games_Now_AllStartGames, 4);
    rows(GroupBox_Games_2_Total, C::Games_Total_Games1st, V::Games_Total_Games1st, 7);
    auto* games = new QVBoxLayout(GroupBox_1_Games);
    games->setContentsMargins(4, 0, 4, 4);
    games->setSpacing(2);
    games->addWidget(GroupBox_Games_1_Now);
    games->addWidget(GroupBox_Games_2_Total, 1);

    // Bonus counts: counts in one column, probabilities in the next; the combined probabilities
    // stand in the probability column beside an empty spacer, the chain counts in the count column.
    GroupBox_2_Bonus = NewGroup(this, "GroupBox_2_Bonus", QStringLiteral("ボーナス回数"));
    {
        QWidget* box = GroupBox_2_Bonus;
        QGridLayout* grid = RowGrid(box);
        int row = 0;
        // Each of the six bonus kinds takes one row: caption, count, then probability.
        for (int k = 0; k < 6; ++k, ++row) {
            grid->addWidget(NewCaption(box, TextInfomationBonusCaptionLabel(k)), row, 0);
            grid->addWidget(NewValue(box, TextInfomationBonusCountLabel(k)), row, 1);
            grid->addWidget(NewValue(box, TextInfomationBonusRatioLabel(k)), row, 2);
        }
        // The two placeholder labels fill the count column of the combined-probability rows, so
        // those probabilities line up in column 2.
        const char* dummies[2] = {"Label_Bonus_Dummy1", "Label_Bonus_Dummy2"};
        for (int i = 0; i < 2; ++i, ++row) {
            auto* dummy = new QLabel(box);
            dummy->setObjectName(QString::fromLatin1(dummies[i]));
            grid->addWidget(NewCaption(box, C(int(C::Bonus_TotalCalcBonusRatio1) + i)), row, 0);
            grid->addWidget(dummy, row, 1);
            grid->addWidget(NewValue(box, V(int(V::Bonus_TotalCalcBonusRatio1) + i)), row, 2);
        }
        // The chain counts sit in the count column with nothing in column 2.
        for (int i = 0; i < 2; ++i, ++row) {
            grid->addWidget(NewCaption(box, C(int(C::Bonus_BestBonusChainCount) + i)), row, 0);
            grid->addWidget(NewValue(box, V(int(V::Bonus_BestBonusChainCount) + i)), row, 1);
        }
        grid->setColumnStretch(0, 1);
        // At this point row is 10 (six kinds, two combined rows, two chain rows), so the stretch
        // falls below the last row.
        grid->setRowStretch(row, 1);
    }

    GroupBox_3_Coins_Realtime =
        NewGroup(this, "GroupBox_3_Coins_Realtime", QStringLiteral("コイン枚数(リアルタイム系)"));
    rows(GroupBox_3_Coins_Realtime, C::Coins_TotalCoinOut, V::Coins_TotalCoinOut, 12);
    GroupBox_4_Coins_Fixed = NewGroup(this, "GroupBox_4_Coins_Fixed", QStringLiteral("コイン枚数(ゲーム毎補正系)"));
    rows(GroupBox_4_Coins_Fixed, C::Coins_Fixed_TotalCoinOut, V::Coins_Fixed_TotalCoinOut, 11);

    GroupBox1 = NewGroup(this, "GroupBox1", QStringLiteral("クリップボードへコピー"));
    Button1 = new QPushButton(QStringLiteral("クリップボードへ"), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Label1 = new QLabel(
        QStringLiteral("ゲーム数(現在)、ボーナス回数、コイン枚数(リアルタイム系)の内容をクリップボードへ"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont note = f;
    note.setPixelSize(kNoteFontPixels);
    Label1->setFont(note);
    auto* copy = new QHBoxLayout(GroupBox1);
    copy->setContentsMargins(6, 0, 6, 4);
    copy->addWidget(Button1);
    copy->addWidget(Label1, 1);

    // The games stand on the left at full height; the clipboard group lies under the others.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(4);
    // The three groups share the width 21:19:19, and below the page splits the games column from
    // the rest 16:59.
    groups->addWidget(GroupBox_2_Bonus, 21);
    groups->addWidget(GroupBox_3_Coins_Realtime, 19);
    groups->addWidget(GroupBox_4_Coins_Fixed, 19);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(groups, 1);
    right->addWidget(GroupBox1);
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(4, 2, 4, 4);
    page->setSpacing(4);
    page->addWidget(GroupBox_1_Games, 16);
    page->addLayout(right, 59);
    // The design size is set first; FitToCaptions may then widen it for long captions.
    setFixedSize(kClientWidth, kClientHeight);
    FitToCaptions();
    // Opened at its designed place the first time it is shown; nothing of it is stored.
    move(0, 0);

    connect(Button1, &QPushButton::clicked, this, &TForm_TextInfomation::Button1Click);
}

TForm_TextInfomation::~TForm_TextInfomation() = default;

QGroupBox* TForm_TextInfomation::NewGroup(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A minimum width of 1 lets a long caption be cut rather than widen the group, until FitToCaptions
// sets the real minimum. The label is stored under its enum index for later caption replacement
// and for the report.
QLabel* TForm_TextInfomation::NewCaption(QWidget* parent, TTextInfomationCaptionLabel label) {
    auto* l = new QLabel(TextInfomationCaptionLabelDesignText(label), parent);
    l->setObjectName(TextInfomationCaptionLabelName(label));
    // Captions come from the model and the layout: shown as they are, cut where too long.
    l->setTextFormat(Qt::PlainText);
    l->setMinimumWidth(1);
    l->setMinimumHeight(m_rowHeight);
    m_captions[size_t(label)] = l;
    return l;
}

// While hidden, the fit is only recorded in m_fitOwed and carried out by showEvent.
void TForm_TextInfomation::FitToCaptionsWhenShown() {
    if (isVisible())
        FitToCaptions();
    else
        m_fitOwed = true;
}

void TForm_TextInfomation::showEvent(QShowEvent* event) {
    // The fit runs before the base handler, so the window first appears at its final width.
    if (m_fitOwed)
        FitToCaptions();
    QWidget::showEvent(event);
}

void TForm_TextInfomation::FitToCaptions() {
    m_fitOwed = false;
    // most is the width of 14 "ゲ" in the window font. Each caption's minimum width is its text
    // width clamped to the range 1 to most: an empty caption gets 1, and one wider than 14 such
    // characters gets most and is cut.
    const int most = fontMetrics().horizontalAdvance(QString(kCaptionFitChars, QChar(0x30B2))); // "ゲ"
    for (QLabel* caption : m_captions)
        caption->setMinimumWidth(std::clamp(caption->fontMetrics().horizontalAdvance(caption->text()), 1, most));
    // The groups and the nested layouts take their new minimum widths now (they would on the
    // next event round only), so that the width below is measured from them.
    for (QWidget* group : {GroupBox_Games_1_Now, GroupBox_Games_2_Total, GroupBox_1_Games, GroupBox_2_Bonus,
                           GroupBox_3_Coins_Realtime, GroupBox_4_Coins_Fixed})
        group->updateGeometry();
    // Activating the top layout now folds the new minimums into minimumSizeHint before it is read
    // below.
    layout()->activate();
    // The designed width holds the designed captions; a longer one widens the window.
    setFixedSize(std::max(kClientWidth, minimumSizeHint().width()), kClientHeight);
}

QLabel* TForm_TextInfomation::NewValue(QWidget* parent, TTextInfomationValueLabel label) {
    auto* l = new QLabel(TextInfomationValueLabelDesignText(label), parent);
    l->setObjectName(TextInfomationValueLabelName(label));
    l->setTextFormat(Qt::PlainText);
    // Values are right aligned so their digits line up within each column.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_values[size_t(label)] = l;
    return l;
}

void TForm_TextInfomation::SetSources(TTextInfomationSources sources) { m_sources = std::move(sources); }

// m_owed records that there is work; m_queued keeps a burst of setters in one frame to a single
// queued draw until DrawOwed clears it.
void TForm_TextInfomation::queue() {
    m_owed = true;
    if (m_queued)
        return;
    m_queued = true;
    // The callback gets back the object passed as this and casts it to reach DrawOwed.
    TFrameDrawQueue::Queue(this, [](QObject* part) { static_cast<TForm_TextInfomation*>(part)->DrawOwed(); });
}

void TForm_TextInfomation::SetValueText(TTextInfomationValueLabel label, const QString& NewText) {
    m_owedTexts[size_t(label)] = NewText;
    // Each write gets a fresh, increasing call number; DrawOwed compares these against the record
    // setters' numbers.
    m_owedTextCall[size_t(label)] = ++m_calls;
    queue();
}

void TForm_TextInfomation::DrawOwed() {
    // m_queued is cleared before the early return, so a queued draw that finds nothing owed still
    // lets the next setter queue again.
    m_queued = false;
    if (!m_owed)
        return;
    m_owed = false;
    // Each label takes the text of the last call that wrote it, as if every call had written
    // its labels at once.
    std::array<quint64, TextInfomationValueLabelCount> call = m_owedTextCall;
    // A record's write replaces a label's text only when its call is newer. If SetValueText wrote
    // label X at call 5 and SetNewValues came at call 7, the new-values text wins. If SetValueText
    // came at call 8 instead, its text stays. So the order in which the three records are taken
    // does not matter.
    const auto take = [&](quint64 from, const TTextInfomationLabelWrites& writes) {
        for (const auto& [label, text] : writes) {
            if (from > call[size_t(label)]) {
                call[size_t(label)] = from;
                m_owedTexts[size_t(label)] = text;
            }
        }
    };
    if (m_owedNewValuesCall)
        take(m_owedNewValuesCall,
             TextInfomationNewValuesWrites(m_owedRecords->NewValues.games, m_owedRecords->NewValues.coins,
                                           m_owedRecords->NewValues.continuous, m_owedRecords->NewValues.bonus));
    if (m_owedRealtimeCall)
        take(m_owedRealtimeCall,
             TextInfomationCoinsRealtimeWrites(m_owedRecords->RealtimeCoins, m_owedRecords->RealtimeContinuous));
    if (m_owedFixedCall)
        take(m_owedFixedCall, TextInfomationCoinsFixedWrites(m_owedRecords->FixedRecord));
    // Clearing the record call numbers means a record is turned into texts only once per setter
    // call.
    m_owedNewValuesCall = m_owedRealtimeCall = m_owedFixedCall = 0;
    // QLabel repaints only when the text really changes.
    for (size_t i = 0; i < call.size(); ++i)
        if (call[i])
            m_values[i]->setText(std::exchange(m_owedTexts[i], QString()));
    // Zeroing the stamps makes the next draw write only labels that were set again; std::exchange
    // above already released the drawn texts.
    m_owedTextCall.fill(0);
}

QLabel* TForm_TextInfomation::ValueLabel(TTextInfomationValueLabel label) const {
    // Flushes the pending draw first, so the returned label already shows the text of the latest
    // setter.
    const_cast<TForm_TextInfomation*>(this)->DrawOwed();
    return m_values[size_t(label)];
}

void TForm_TextInfomation::SetBoxRowText(int row, const QString& NewText) {
    // Box rows with no value label are ignored.
    if (const std::optional<TTextInfomationValueLabel> label = TextInfomationValueLabelOfBoxRow(row))
        SetValueText(*label, NewText);
}

void TForm_TextInfomation::SetNewValues(const TGamesValue& NewGamesValue, const TCoinsValue_New_d1& NewCoinsValue,
                                        const TCoinsContinuousTotalValue_New_d1& NewContinuousTotalValue,
                                        const TBonusValue& NewBonusValue) {
    // Only the last record of each kind survives until the draw; an earlier one from the same
    // frame is replaced together with its call number.
    m_owedRecords->NewValues = {NewGamesValue, NewCoinsValue, NewContinuousTotalValue, NewBonusValue};
    m_owedNewValuesCall = ++m_calls;
    queue();
}

void TForm_TextInfomation::SetNewValues_Coins_Realtime(
    const TCoinsValue_New_d1& NewCoinsValue, const TCoinsContinuousTotalValue_New_d1& NewContinuousTotalValue) {
    m_owedRecords->RealtimeCoins = NewCoinsValue;
    m_owedRecords->RealtimeContinuous = NewContinuousTotalValue;
    m_owedRealtimeCall = ++m_calls;
    queue();
}

void TForm_TextInfomation::SetNewValues_Coins_Fixed(const TGamesLogData_New_d1& GamesLogData,
                                                    const TCoinsContinuousTotalValue_New_d1&) {
    m_owedRecords->FixedRecord = GamesLogData;
    m_owedFixedCall = ++m_calls;
    queue();
}

// Without a caption source, nothing changes.
void TForm_TextInfomation::GetCounterCaptionText() {
    if (!m_sources.CounterCaptionText)
        return;
    for (int i = 0; i < TextInfomationCaptionLabelCount; ++i) {
        const C label = C(i);
        const QString item = TextInfomationCaptionSourceItem(label);
        // Labels with no source item keep their design caption.
        if (item.isEmpty())
            continue;
        const QString text = m_sources.CounterCaptionText(item);
        // A null result keeps the present caption, while an empty but non-null one replaces it
        // with empty text.
        if (text.isNull())
            continue;
        QLabel* caption = m_captions[size_t(i)];
        caption->setText(text);
        // Only labels flagged for it also get the caption as a tool tip.
        if (TextInfomationCaptionTakesHint(label))
            caption->setToolTip(text);
    }
    // New captions can change the needed width, so the window is refitted now, or when it is next
    // shown.
    FitToCaptionsWhenShown();
}

QString TForm_TextInfomation::ReportText() const {
    // Pending texts are drawn first, so the report holds the latest values. The Now and
    // MachineName sources are optional; without them the report uses the current time and an empty
    // machine name.
    const_cast<TForm_TextInfomation*>(this)->DrawOwed();
    TTextInfomationShownTexts shown;
    for (int i = 0; i < TextInfomationCaptionLabelCount; ++i)
        shown.captions[size_t(i)] = m_captions[size_t(i)]->text();
    for (int i = 0; i < TextInfomationValueLabelCount; ++i)
        shown.values[size_t(i)] = m_values[size_t(i)]->text();
    const QDateTime now = m_sources.Now ? m_sources.Now() : QDateTime::currentDateTime();
    return TextInfomationReportText(TextInfomationReportDateTimeText(now),
                                    m_sources.MachineName ? m_sources.MachineName() : QString(), shown);
}

void TForm_TextInfomation::Button1Click() {
    // Without a clipboard service the button does nothing, and says nothing either.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ReportText());
}
