/*
 * Turns the slump-graph settings and the play state into one bitmap. MakeSlumpGraphImage first
 * clamps the settings (Effective). Geometry then derives every pixel offset for the horizontal or
 * vertical layout. TSlumpGraphDrawing paints in a fixed order: separators, frame and lines, unlit
 * chips, the lit chips since the last bonus, and then one row per record from
 * SelectSlumpGraphRows, with marks from SlumpGraphChainMarks. SlumpGraphSize repeats the Effective
 * and Geometry steps, so it matches the bitmap's size.
 */
#include "mainwindow/SlumpGraph.h"

#include "core/CaptureRecords.h"
#include "mainwindow/BitmapOperations.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/SlumpGraphPlay.h"

#include <QPainter>

#include <algorithm>

namespace {

using TColorField = QRgb TSlumpGraphSetting::*;

// The field each key colours, by the key's ordinal; null for the keys without a colour.
constexpr std::array<TColorField, kSlumpGraphTargetBonusTypeCount> KeyFields = [] {
    using S = TSlumpGraphSetting;
    // The table starts value-initialised to null, so any key not assigned below yields null
    // through KeyField. SlumpGraphBonusChipColor indexes this table by offset from sgtbtDetail_BIG
    // and sgtbtCounter_Counter01, so it counts on those keys being numbered consecutively in kind
    // order and counter order.
    std::array<TColorField, kSlumpGraphTargetBonusTypeCount> f{};
    f[sgtbtSignal_BIG] = &S::workBonusTypeColor_Signal_BIG;
    f[sgtbtSignal_REG] = &S::workBonusTypeColor_Signal_REG;
    f[sgtbtSignal_ART] = &S::workBonusTypeColor_Signal_ART;
    f[sgtbtSignal_OPT] = &S::workBonusTypeColor_Signal_OPT;
    f[sgtbtSignal_NowChecking] = &S::workBonusTypeColor_Signal_NowChecking;
    f[sgtbtSignal_NotReached] = &S::workBonusTypeColor_Signal_NotReached;
    f[sgtbtDetail_BIG] = &S::workBonusTypeColor_Detail_BIG;
    f[sgtbtDetail_NBB] = &S::workBonusTypeColor_Detail_NBB;
    f[sgtbtDetail_SBB] = &S::workBonusTypeColor_Detail_SBB;
    f[sgtbtDetail_HBB] = &S::workBonusTypeColor_Detail_HBB;
    f[sgtbtDetail_REG] = &S::workBonusTypeColor_Detail_REG;
    f[sgtbtDetail_MID] = &S::workBonusTypeColor_Detail_MID;
    f[sgtbtDetail_ART] = &S::workBonusTypeColor_Detail_ART;
    f[sgtbtDetail_AT] = &S::workBonusTypeColor_Detail_AT;
    f[sgtbtDetail_RT] = &S::workBonusTypeColor_Detail_RT;
    f[sgtbtDetail_CT] = &S::workBonusTypeColor_Detail_CT;
    f[sgtbtDetail_SIN] = &S::workBonusTypeColor_Detail_SIN;
    f[sgtbtDetail_NEW] = &S::workBonusTypeColor_Detail_NEW;
    f[sgtbtDetail_ETC] = &S::workBonusTypeColor_Detail_ETC;
    f[sgtbtDetail_ChanceZone] = &S::workBonusTypeColor_Detail_ChanceZone;
    f[sgtbtDetail_ChanceBonus] = &S::workBonusTypeColor_Detail_ChanceBonus;
    f[sgtbtDetail_NowChecking] = &S::workBonusTypeColor_Detail_NowChecking;
    f[sgtbtDetail_NotReached] = &S::workBonusTypeColor_Detail_NotReached;
    f[sgtbtCounter_Counter01] = &S::workBonusTypeColor_Counter_Counter01;
    f[sgtbtCounter_Counter02] = &S::workBonusTypeColor_Counter_Counter02;
    f[sgtbtCounter_Counter03] = &S::workBonusTypeColor_Counter_Counter03;
    f[sgtbtCounter_Counter04] = &S::workBonusTypeColor_Counter_Counter04;
    f[sgtbtCounter_Counter05] = &S::workBonusTypeColor_Counter_Counter05;
    f[sgtbtCounter_Counter06] = &S::workBonusTypeColor_Counter_Counter06;
    f[sgtbtCounter_NowChecking] = &S::workBonusTypeColor_Counter_NowChecking;
    f[sgtbtCounter_NotReached] = &S::workBonusTypeColor_Counter_NotReached;
    return f;
}();

// Ordinals outside the table give null instead of reading past its end.
TColorField KeyField(TSlumpGraphTargetBonusType key) {
    return key >= 0 && key < kSlumpGraphTargetBonusTypeCount ? KeyFields[size_t(key)] : nullptr;
}

// The bonus signal bits of the signals whose bonuses do not separate the graph.
Word NonSeparatingSignals(const TSlumpGraphSetting& s) {
    // Each switch that is on adds its signal bit to the mask.
    return Word((s.workDisabledSlumpGraphSeparator_BonusBIG ? SignalBit::BIG : 0) |
                (s.workDisabledSlumpGraphSeparator_BonusREG ? SignalBit::REG : 0) |
                (s.workDisabledSlumpGraphSeparator_BonusART ? SignalBit::ART : 0) |
                (s.workDisabledSlumpGraphSeparator_BonusOPT ? SignalBit::OPT : 0));
}

// The settings as the drawing uses them: within the limits of ClampShow*.
TSlumpGraphSetting Effective(const TSlumpGraphSetting& setting) {
    // Works on a copy, so the caller's setting is left unchanged. Games chips are clamped to
    // 1..21, bonus places to at least 1, and negative sizes and thicknesses to 0.
    TSlumpGraphSetting s = setting;
    s.workShowGamesMaxCount = ClampShowGamesMaxCount(s.workShowGamesMaxCount);
    s.workShowBonusMaxCount = ClampShowBonusMaxCount(s.workShowBonusMaxCount);
    for (int* size : {&s.workGamesChipWidth, &s.workGamesChipHeight, &s.workBonusChipWidth, &s.workBonusChipHeight,
                      &s.workOuterLineThickness, &s.workInnerLineThickness, &s.workSpaceLineThickness})
        *size = std::max(*size, 0);
    return s;
}

// Chain-arrow sizes and the derived sizes of both geometries.
struct TGeometry {
    int O, I, S, GW, GH, N, B;
    int W = 0, H = 0;
    // Horizontal.
    int T = 0, BW = 0, RH = 0, C = 0, AHd = 0;
    int xB = 0, xL = 0, xG = 0, xC = 0;
    // Vertical.
    int BH = 0, NH = 0, CH = 0, y0 = 0, yL = 0, yB = 0, yN = 0;
    int AW = 0, AH = 0;
};

TGeometry Geometry(const TSlumpGraphSetting& s) {
    TGeometry g{s.workOuterLineThickness, s.workInnerLineThickness, s.workSpaceLineThickness, s.workGamesChipWidth,
                s.workGamesChipHeight,    s.workShowGamesMaxCount,  s.workShowBonusMaxCount};
    const int O = g.O, I = g.I, S = g.S, GW = g.GW, GH = g.GH, N = g.N, B = g.B;
    if (s.workSlumpGraphShowType == sgst_Hriz) {
        g.AW = 19;
        g.AH = 14;
        // Without a start number, the -S cancels one of the two spaces before the bonus chip. With
        // the default settings, T is 28, BW is 28, RH is 12 and C is 21, which gives W 211, H 114,
        // xB 34, xL 64, xG 68 and xC 188.
        g.T = s.workUseBonusStartGamesCount ? 28 : -S;
        g.BW = s.workUseBonusTypeIcon ? std::max(s.workBonusChipWidth, 28) : s.workBonusChipWidth;
        g.RH = std::max(GH, s.workBonusChipHeight);
        if (s.workUseBonusTypeIcon || s.workUseBonusStartGamesCount)
            g.RH = std::max(g.RH, 12);
        g.C = s.workUseBonusChainLine ? g.AW + S : 0;
        g.AHd = std::min(g.AH - 2, g.RH);
        // Across, the layout is: outer, space, number, space, bonus chip, space, inner line,
        // space, N chips each followed by a space, the chain column, outer. Down, it is: outer,
        // space, leading row, space, inner line, space, B rows each followed by a space, outer.
        g.W = 2 * O + 4 * S + g.T + g.BW + I + (GW + S) * N + g.C;
        g.H = 2 * O + 3 * S + GH + I + (g.RH + S) * B;
        g.xB = O + 2 * S + g.T;
        g.xL = g.xB + g.BW + S;
        g.xG = g.xL + I + S;
        g.xC = g.xG + (GW + S) * N;
    } else {
        g.AW = 14;
        g.AH = 11;
        g.BW = s.workBonusChipWidth;
        if (s.workUseBonusTypeIcon || s.workUseBonusStartGamesCount || s.workUseBonusChainLine)
            g.BW = std::max(g.BW, 28);
        g.BH = s.workUseBonusTypeIcon ? std::max(s.workBonusChipHeight, 12) : s.workBonusChipHeight;
        g.NH = s.workUseBonusStartGamesCount ? 12 : 0;
        g.CH = s.workUseBonusChainLine ? g.AH + S : 0;
        // Down from the top, the layout is: outer, chain strip, space, N chips each followed by a
        // space, inner line, space, bonus chip, space, then the number and another space when
        // shown, outer. With the default settings, W is 232, H is 111, y0 is 17, yL is 77, yB is
        // 81 and yN is 95.
        g.W = 2 * O + GW + 3 * S + I + (g.BW + S) * B;
        g.H = 2 * O + g.CH + 3 * S + (GH + S) * N + I + g.BH;
        if (s.workUseBonusStartGamesCount)
            g.H += g.NH + S;
        g.y0 = O + g.CH + S;
        g.yL = g.y0 + (GH + S) * N;
        g.yB = g.yL + I + S;
        g.yN = g.yB + g.BH + S;
    }
    return g;
}

// Draws nothing for a width or height of zero or less, such as a chip size that Effective clamped
// to 0.
void Fill(QPainter& canvas, int x, int y, int width, int height, QRgb color) {
    if (width > 0 && height > 0)
        FillHorzBar(canvas, x, y, x + width - 1, color, height, 1.0f);
}

// The glyph strip of a number: `digits` cells or more, right-aligned, blanks on the left.
QImage SlumpNumberStrip(int digits, int value) {
    // cap is `digits` nines, for example 9999 for 4 digits, so a non-negative value never needs
    // more cells than `digits`. Cells fill from the right: 37 in 4 cells draws '7' at x 21, '3' at
    // x 14, and the blank glyph at x 7 and x 0. A character missing from the glyph row leaves its
    // cell empty.
    int cap = 0;
    for (int i = 0; i < digits; ++i)
        cap = cap * 10 + 9;
    const QString text = QString::number(std::min(value, cap));
    const int cells = std::max(digits, int(text.size()));
    QImage strip(cells * 7, 12, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    constexpr QStringView glyphs = u"0123456789 ";
    for (int c = 0; c < cells; ++c) {
        const int at = int(text.size()) - 1 - c;
        const QChar ch = at >= 0 ? text[at] : QLatin1Char(' ');
        const int glyph = int(glyphs.indexOf(ch));
        if (glyph >= 0)
            painter.drawImage(QPoint((cells - c - 1) * 7, 0), SlumpNumberImage, QRect(glyph * 7, 0, 7, 12));
    }
    return strip;
}

// The drawing of one graph over its geometry; the two orientations differ only in where things
// lie.
class TSlumpGraphDrawing {
public:
    // Holds references to the setting and the play, so both must outlive Draw. MakeSlumpGraphImage
    // passes the clamped copy that it owns.
    TSlumpGraphDrawing(const TSlumpGraphSetting& s, const TSlumpGraphPlay& play)
        : m_s(s), m_play(play), m_g(Geometry(s)), m_hriz(s.workSlumpGraphShowType == sgst_Hriz) {}

    QImage Draw();

private:
    // The rectangle of chip p of the current stretch (place -1) or of bonus place r.
    QRect Chip(int place, int p) const;
    QRect BonusChip(int place) const;
    void DrawSeparators(QPainter& c);
    void DrawFrameAndLines(QPainter& c);
    void DrawUnlitPlace(QPainter& c, int place);
    void DrawLitChips(QPainter& c, int place, int games, const TBonusModeLog100Games& section, QRgb lit);
    void DrawRow(QPainter& c, int place, const TBonusLogData& record, const TSlumpChainMark& chain);
    void DrawChain(QPainter& c, int place, const TSlumpChainMark& chain);

    const TSlumpGraphSetting& m_s;
    const TSlumpGraphPlay& m_play;
    TGeometry m_g;
    bool m_hriz;
};

// Horizontal chips step right from xG by GW+S, and take the full row height RH in the bonus rows.
// Vertical chips stack upward from the bottom: with the defaults, p 0 sits at y 71 and p 9 at y
// 17.
QRect TSlumpGraphDrawing::Chip(int place, int p) const {
    const TGeometry& g = m_g;
    if (m_hriz) {
        const int x = g.xG + (g.GW + g.S) * p;
        if (place < 0)
            return QRect(x, g.O + g.S, g.GW, g.GH);
        return QRect(x, g.O + 3 * g.S + g.GH + g.I + (g.RH + g.S) * place, g.GW, g.RH);
    }
    const int y = g.y0 + (g.GH + g.S) * (g.N - 1 - p);
    if (place < 0)
        return QRect(g.O + g.S, y, g.GW, g.GH);
    return QRect(g.O + 3 * g.S + g.GW + g.I + (g.BW + g.S) * place, y, g.BW, g.GH);
}

QRect TSlumpGraphDrawing::BonusChip(int place) const {
    const TGeometry& g = m_g;
    if (m_hriz)
        return QRect(g.xB, g.O + 3 * g.S + g.GH + g.I + (g.RH + g.S) * place, g.BW, g.RH);
    return QRect(g.O + 3 * g.S + g.GW + g.I + (g.BW + g.S) * place, g.yB, g.BW, g.BH);
}

// An S-wide stripe fills the gap before every fifth chip. It is painted first, so the frame and
// chips cover it everywhere except in the gaps. In the vertical layout this is the gap just under
// chip p, because positions grow upward.
void TSlumpGraphDrawing::DrawSeparators(QPainter& c) {
    if (!m_s.workGamesCountSeparatorLine_Enable)
        return;
    const TGeometry& g = m_g;
    for (int p = 5; p < g.N; p += 5) {
        if (m_hriz)
            Fill(c, g.xG + (g.GW + g.S) * p - g.S, 0, g.S, g.H, m_s.workGamesCountSeparatorLine_LineColor);
        else
            Fill(c, 0, Chip(-1, p).bottom() + 1, g.W, g.S, m_s.workGamesCountSeparatorLine_LineColor);
    }
}

void TSlumpGraphDrawing::DrawFrameAndLines(QPainter& c) {
    const TGeometry& g = m_g;
    const QRgb line = m_s.workLineColor;
    // In the horizontal layout, the inner line at xL separates the bonus chips from the games
    // chips, and the horizontal line lies under the leading row. In the vertical layout, the lines
    // lie right of the leading column and at yL.
    DrawFrameBox(c, 0, 0, g.W - 1, g.H - 1, line, g.O, 1.0f);
    const int inside = g.W - 2 * g.O;
    if (m_hriz) {
        FillVertBar(c, g.xL, g.O, g.H - g.O - 1, line, g.I, 1.0f);
        Fill(c, g.O, g.O + 2 * g.S + g.GH, inside, g.I, line);
    } else {
        FillVertBar(c, g.O + 2 * g.S + g.GW, g.O, g.H - g.O - 1, line, g.I, 1.0f);
        Fill(c, g.O, g.yL, inside, g.I, line);
    }
}

// Place -1 is the leading stretch, which has no bonus chip.
void TSlumpGraphDrawing::DrawUnlitPlace(QPainter& c, int place) {
    if (place >= 0) {
        const QRect chip = BonusChip(place);
        Fill(c, chip.x(), chip.y(), chip.width(), chip.height(), m_s.workBonusChipBaseColor);
    }
    for (int p = 0; p < m_g.N; ++p) {
        const QRect chip = Chip(place, p);
        Fill(c, chip.x(), chip.y(), chip.width(), chip.height(), SlumpGraphUnlitChipColor(m_s, p));
    }
}

void TSlumpGraphDrawing::DrawLitChips(QPainter& c, int place, int games, const TBonusModeLog100Games& section,
                                      QRgb lit) {
    // count is at most N, which Effective limits to SlumpGraphMaxGamesChips, and that bounds the
    // GamesSection index.
    const int count = SlumpGraphLitChipCount(games, m_g.N);
    for (int p = 0; p < count; ++p) {
        const QRect chip = Chip(place, p);
        Fill(c, chip.x(), chip.y(), chip.width(), chip.height(),
             SlumpGraphLitChipColor(m_s, lit, section.GamesSection[p]));
    }
}

void TSlumpGraphDrawing::DrawRow(QPainter& c, int place, const TBonusLogData& record, const TSlumpChainMark& chain) {
    const TGeometry& g = m_g;
    const Word status = record.BonusCounterStatus;
    // A row paints its bonus chip, the icon over it, the lit chips, the start number and then the
    // chain mark, in that order. The 28×12 icon is centred on the chip, which the layout widens to
    // at least 28×12 whenever icons are on.
    const int kind = SlumpGraphBonusKind(status, m_play.CounterKinds);
    const QRect chip = BonusChip(place);
    Fill(c, chip.x(), chip.y(), chip.width(), chip.height(),
         SlumpGraphBonusChipColor(m_s, record.SignalTypeFlag, status, kind));
    if (m_s.workUseBonusTypeIcon) {
        const int icon = SlumpGraphBonusIconIndex(status, kind);
        if (icon >= 0)
            c.drawImage(QPoint(chip.x() + (chip.width() - 28) / 2, chip.y() + (chip.height() - 12) / 2),
                        BonusTypeIconTable[size_t(icon)]);
    }
    // The same count both lights the chips and is printed. The number sits in the T column
    // horizontally, or under the column at yN vertically. Stretch mode scales the four-cell strip
    // to fill that box instead of centring it.
    const int games = record.GamesLog.GamesCount.NowGames_Games1st;
    DrawLitChips(c, place, games, record.NowSectionOfBonusModeLog, m_s.workGamesChipColor);
    if (m_s.workUseBonusStartGamesCount) {
        const bool stretch = m_s.workBonusStartGamesCount_DrawStretch_Enable;
        if (m_hriz) {
            if (stretch)
                DrawSlumpNumberStretch(c, 4, games, g.O + g.S, chip.y(), 28, g.RH);
            else
                DrawSlumpNumber(c, 4, games, g.O + g.S, chip.y() + (g.RH - 12) / 2);
        } else {
            if (stretch)
                DrawSlumpNumberStretch(c, 4, games, chip.x(), g.yN, g.BW, 12);
            else
                DrawSlumpNumber(c, 4, games, chip.x() + (g.BW - 28) / 2, g.yN);
        }
    }
    if (m_s.workUseBonusChainLine)
        DrawChain(c, place, chain);
}

// Horizontally, a Line stretches the one-pixel shaft row AH-3 over the row and the gap above it,
// joining it to the newer row above. An Arrow squeezes the head (the top AH-2 rows) into AHd, runs
// the shaft to the row's end, and prints the two-digit count. The vertical layout does the same
// sideways, joining each column to the column on its left.
void TSlumpGraphDrawing::DrawChain(QPainter& c, int place, const TSlumpChainMark& chain) {
    if (chain.Mark == TSlumpChainMark::None)
        return;
    const TGeometry& g = m_g;
    const int AW = g.AW, AH = g.AH;
    if (m_hriz) {
        const QImage& arrow = BonusChainArrowVertImage;
        const int yr = BonusChip(place).y();
        const QRect shaft(0, AH - 3, AW, 1);
        if (chain.Mark == TSlumpChainMark::Line) {
            c.drawImage(QRect(g.xC, yr - g.S, AW, g.RH + g.S), arrow, shaft);
            return;
        }
        c.drawImage(QRect(g.xC, yr, AW, g.AHd), arrow, QRect(0, 0, AW, AH - 2));
        c.drawImage(QRect(g.xC, yr + g.AHd, AW, g.RH - g.AHd), arrow, shaft);
        DrawSlumpNumber(c, 2, chain.Count, g.xC + 4, yr + 1);
        return;
    }
    const QImage& arrow = BonusChainArrowHrizImage;
    const int xj = BonusChip(place).x();
    const int y = g.O + g.S;
    const QRect shaft(AW - 3, 0, 1, AH);
    if (chain.Mark == TSlumpChainMark::Line) {
        c.drawImage(QRect(xj - g.S, y, g.BW + g.S, AH), arrow, shaft);
        return;
    }
    c.drawImage(QRect(xj, y, AW - 1, AH), arrow, QRect(0, 0, AW - 1, AH));
    c.drawImage(QRect(xj + AW - 1, y, g.BW - AW + 1, AH), arrow, shaft);
    DrawSlumpNumber(c, 2, chain.Count, xj + 4, y);
}

QImage TSlumpGraphDrawing::Draw() {
    // A null QImage, which Qt gives for a size it cannot allocate, is returned unchanged.
    QImage bitmap(m_g.W, m_g.H, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(Qt::transparent);
    QPainter c(&bitmap);
    DrawSeparators(c);
    DrawFrameAndLines(c);
    DrawUnlitPlace(c, -1);
    for (int place = 0; place < m_g.B; ++place)
        DrawUnlitPlace(c, place);
    // Lights the stretch since the last bonus in the now-games colour.
    DrawLitChips(c, -1, m_play.NowGames1st, m_play.NowSection, m_s.workNowGamesChipColor);
    // Rows come newest first, so place 0 is the latest shown bonus.
    const std::vector<int> rows = SelectSlumpGraphRows(m_s, m_play);
    const std::vector<TSlumpChainMark> chains = SlumpGraphChainMarks(m_play, rows);
    for (int place = 0; place < int(rows.size()); ++place)
        DrawRow(c, place, m_play.BonusLog[rows[size_t(place)]], chains[size_t(place)]);
    return bitmap;
}

} // namespace

QRgb GetSlumpGraphBonusTypeColor(const TSlumpGraphSetting& setting, TSlumpGraphTargetBonusType key) {
    const TColorField field = KeyField(key);
    return field ? setting.*field : 0xFF000000;
}

bool SetSlumpGraphBonusTypeColor(TSlumpGraphSetting& setting, TSlumpGraphTargetBonusType key, QRgb color) {
    const TColorField field = KeyField(key);
    if (!field)
        return false;
    setting.*field = color;
    return true;
}

int ClampShowGamesMaxCount(int value) { return std::clamp(value, 1, SlumpGraphMaxGamesChips); }

int ClampShowBonusMaxCount(int value) { return std::max(value, 1); }

int SlumpGraphCounterNumber(Word counterStatus) {
    const int n = CounterStatus::NumberOf(counterStatus);
    return n >= 1 && n <= 6 ? n : 0;
}

int SlumpGraphBonusKind(Word counterStatus, const std::array<int, 6>& counterKinds) {
    const int n = SlumpGraphCounterNumber(counterStatus);
    return n > 0 ? counterKinds[size_t(n - 1)] : -1;
}

std::vector<int> SelectSlumpGraphRows(const TSlumpGraphSetting& setting, const TSlumpGraphPlay& play) {
    std::vector<int> rows;
    // A null log gives no rows, so Draw paints only the frame and the unlit places.
    if (!play.BonusLog)
        return rows;
    const int wanted = ClampShowBonusMaxCount(setting.workShowBonusMaxCount);
    const Word nonSeparating = NonSeparatingSignals(setting);
    // Walks down from the newest record and stops once `wanted` rows are found, so the indices
    // come out descending. A record is skipped when its StartRecordFlag is 0, when its signal is
    // exactly one of BIG, REG, ART or OPT and that signal is set not to separate, when it failed
    // and failed records are hidden, or when it is a SIN bonus and those are hidden.
    for (int i = play.BonusLogCount - 1; i >= 0 && int(rows.size()) < wanted; --i) {
        const TBonusLogData& r = play.BonusLog[i];
        if (r.StartRecordFlag == 0)
            continue;
        const Word signal = r.SignalTypeFlag;
        if ((signal == SignalBit::BIG || signal == SignalBit::REG || signal == SignalBit::ART ||
             signal == SignalBit::OPT) &&
            (nonSeparating & signal))
            continue;
        if (setting.workCheckPayout_NotReached_NoShow && (r.BonusCounterStatus & CounterStatus::Failed))
            continue;
        if (setting.workBonusType_SingleBonus_NoShow &&
            SlumpGraphBonusKind(r.BonusCounterStatus, play.CounterKinds) == BonusKindSIN)
            continue;
        rows.push_back(i);
    }
    return rows;
}

QRgb SlumpGraphBonusChipColor(const TSlumpGraphSetting& s, Word signalTypeFlag, Word counterStatus, int kind) {
    const bool judging = counterStatus & CounterStatus::Judging;
    const bool failed = counterStatus & CounterStatus::Failed;
    switch (s.workBonusTypeColor_BonusTypeBGColorMode) {
    case sgbtbgcmBonusSignal: {
        // Failed outranks judging, and judging outranks the signal. A signal word with several
        // bits set, or with none, matches no case and gets the chip base colour.
        const int key = failed ? 64 : judging ? 16 : signalTypeFlag;
        switch (key) {
        case 1: return s.workBonusTypeColor_Signal_BIG;
        case 2: return s.workBonusTypeColor_Signal_REG;
        case 4: return s.workBonusTypeColor_Signal_ART;
        case 8: return s.workBonusTypeColor_Signal_OPT;
        case 16: return s.workBonusTypeColor_Signal_NowChecking;
        case 64: return s.workBonusTypeColor_Signal_NotReached;
        default: return s.workChipBaseColor;
        }
    }
    case sgbtbgcmBonusDetail: {
        // Kinds 0..14 index the detail keys counting from sgtbtDetail_BIG; for example, kind 10
        // (BonusKindSIN) reaches sgtbtDetail_SIN. Kinds 15..21 share the Reserve colour, and -1
        // falls through to the base colour.
        const int key = failed ? 23 : judging ? 22 : kind;
        if (key >= 0 && key <= 14)
            return s.*KeyFields[size_t(sgtbtDetail_BIG + key)];
        if (key >= 15 && key <= 21)
            return s.workBonusTypeColor_Detail_Reserve;
        if (key == 22)
            return s.workBonusTypeColor_Detail_NowChecking;
        if (key == 23)
            return s.workBonusTypeColor_Detail_NotReached;
        return s.workChipBaseColor;
    }
    case sgbtbgcmBonusCounter: {
        // A named counter wins over the flags, and counters above 6 get the base colour. With no
        // counter, the bits under 0xF0 must equal exactly Judging or exactly Failed; any other
        // combination gets the base colour.
        const int n = CounterStatus::NumberOf(counterStatus);
        if (n != 0)
            return n <= 6 ? s.*KeyFields[size_t(sgtbtCounter_Counter01 + n - 1)] : s.workChipBaseColor;
        const int flags = counterStatus & 0xF0;
        if (flags == CounterStatus::Judging)
            return s.workBonusTypeColor_Counter_NowChecking;
        if (flags == CounterStatus::Failed)
            return s.workBonusTypeColor_Counter_NotReached;
        return s.workChipBaseColor;
    }
    }
    return s.workChipBaseColor;
}

int SlumpGraphBonusIconIndex(Word counterStatus, int kind) {
    // Failed is checked first, so a word with both Failed and Judging set shows the UnMatch icon.
    if (counterStatus & CounterStatus::Failed)
        return BonusTypeIcon_UnMatch;
    if (counterStatus & CounterStatus::Judging)
        return BonusTypeIcon_NowChecking;
    return kind >= 0 && kind < BonusTypeIconCount ? kind : -1;
}

QRgb SlumpGraphLitChipColor(const TSlumpGraphSetting& setting, QRgb lit, Word sectionFlags) {
    // A single shared bit is enough. With no switches on, the mask is 0 and every lit chip keeps
    // the lit colour.
    return (sectionFlags & NonSeparatingSignals(setting)) ? setting.workOtherChipColor : lit;
}

QRgb SlumpGraphUnlitChipColor(const TSlumpGraphSetting& setting, int p) {
    const QRgb base = setting.workChipBaseColor;
    if (!setting.workGamesCountGradation_Enable || p <= 0)
        return base;
    // StepIndex, clamped to 0..7, takes 2 to 16 off each colour channel per position. For example,
    // StepIndex 2 at p 4 takes 24 off, turning 160 into 136. Channels stop at 0, and alpha is
    // kept.
    const int step = 2 * (std::clamp(setting.workGamesCountGradation_StepIndex, 0, 7) + 1) * p;
    const auto down = [step](int channel) { return std::max(channel - step, 0); };
    return qRgba(down(qRed(base)), down(qGreen(base)), down(qBlue(base)), qAlpha(base));
}

int SlumpGraphLitChipCount(int games, int chips) {
    if (games < 0)
        return 0;
    // 0 or 99 games light 1 chip, 100 games light 2, and 2500 games with 10 chips light 10.
    return std::min(chips - 1, games / 100) + 1;
}

std::vector<TSlumpChainMark> SlumpGraphChainMarks(const TSlumpGraphPlay& play, const std::vector<int>& rows) {
    std::vector<TSlumpChainMark> marks(rows.size());
    // prev holds the previous row's chain index. open holds the count of the running arrow, and is
    // cleared once a row reaches index 1 or 0.
    int prev = 0;
    int open = 0;
    for (size_t place = 0; place < rows.size(); ++place) {
        const TBonusLogData& row = play.BonusLog[rows[place]];
        const int start = row.BonusStartIndex;
        const TBonusLogData& record = start >= 0 && start < play.BonusLogCount ? play.BonusLog[start] : row;
        const TBonusChainValue& chain = record.GamesLog.BonusCount.BonusChainStatus;
        const int idx = chain.BonusChainIndex;
        const int cnt = chain.NowBonusChainCount;
        // A nonzero index below the newer row's index continues that chain and gets a Line while
        // an arrow is open; otherwise, a count above 1 starts an Arrow. For example, rows indexed
        // 3, 2, 1 that each report count 3 give Arrow 3, Line, Line.
        if (prev > idx && idx != 0) {
            if (open >= 1)
                marks[place].Mark = TSlumpChainMark::Line;
        } else if (cnt > 1) {
            marks[place] = {TSlumpChainMark::Arrow, cnt};
            open = cnt;
        }
        prev = idx;
        if (idx <= 1)
            open = 0;
    }
    return marks;
}

QSize SlumpGraphSize(const TSlumpGraphSetting& setting) {
    const TSlumpGraphSetting s = Effective(setting);
    // An unknown orientation gives an empty size, matching the null image MakeSlumpGraphImage
    // returns in that case.
    if (s.workSlumpGraphShowType != sgst_Hriz && s.workSlumpGraphShowType != sgst_Vert)
        return {};
    const TGeometry g = Geometry(s);
    return {g.W, g.H};
}

void DrawSlumpNumber(QPainter& canvas, int digits, int value, int x, int y) {
    canvas.drawImage(QPoint(x, y), SlumpNumberStrip(digits, value));
}

void DrawSlumpNumberStretch(QPainter& canvas, int digits, int value, int x, int y, int width, int height) {
    const QImage strip = SlumpNumberStrip(digits, value);
    canvas.drawImage(QRect(x, y, width, height), strip, strip.rect());
}

QImage MakeSlumpGraphImage(const TSlumpGraphSetting& setting, const TSlumpGraphPlay& play) {
    const TSlumpGraphSetting s = Effective(setting);
    // Clamping happens before the drawing, so TSlumpGraphDrawing only ever sees values within the
    // limits.
    if (s.workSlumpGraphShowType != sgst_Hriz && s.workSlumpGraphShowType != sgst_Vert)
        return {};
    return TSlumpGraphDrawing(s, play).Draw();
}
