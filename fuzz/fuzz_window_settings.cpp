// The window-setting documents and the program settings document: any bytes load or are refused,
// every index a reader hands its window lies within the window's lists, and a document a loaded
// window writes back loads again.
//
// Input: a first byte choosing the document (its value modulo 10: the main window, games log,
// bonus log, payout count, play memo, coin chart, sub-counter window, virtual balance, pin monitor
// and program settings documents), then the bytes of the document.

#include "fuzz/FuzzRequire.h"
#include "tests/support/TPlainFormPlacement.h"
#include "windowsettings/EnvironmentalSettingDocument.h"
#include "windowsettings/FormSetting_BonusLog.h"
#include "windowsettings/FormSetting_CoinChart.h"
#include "windowsettings/FormSetting_GamesLog.h"
#include "windowsettings/FormSetting_MainForm.h"
#include "windowsettings/FormSetting_PayoutCount.h"
#include "windowsettings/FormSetting_PinMonitor.h"
#include "windowsettings/FormSetting_PlayMemo.h"
#include "windowsettings/FormSetting_SubCounter.h"
#include "windowsettings/FormSetting_VirtualBalance.h"
#include "windowsettings/IBonusLogSettingTarget.h"
#include "windowsettings/ICoinChartSettingTarget.h"
#include "windowsettings/IGamesLogSettingTarget.h"
#include "windowsettings/IPayoutCountSettingTarget.h"
#include "windowsettings/TEnvironmentalSettingValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {
// Checks that i lies in [0, n) through FuzzRequire with the message what, then hands i back
// unchanged so it can sit inline as an array subscript. This is how every window below checks the
// indices a reader passes it before they touch an std::array.
int Index(int i, int n, const char* what) {
    FuzzRequire(i >= 0 && i < n, what);
    return i;
}

// A grid window's columns: the order of the tags and what each column holds.
template <int Columns> struct TColumns {
    // Visibility per column tag. Every column starts shown.
    std::array<bool, Columns> on{};
    // Width per column tag. Every column starts at 60.
    std::array<double, Columns> widths{};
    // Maps a display position to the column tag shown there, so ColumnTagAt(p) is order[p]. It
    // starts as the identity 0, 1, 2, … and Move only reorders it, so it stays a permutation of
    // the tags.
    std::array<int, Columns> order{};
    TColumns() {
        on.fill(true);
        widths.fill(60);
        std::iota(order.begin(), order.end(), 0);
    }
    // Takes the tag at position from out, shifts the tags between the two positions by one toward
    // the gap, and drops the tag at position to. Both positions are checked first. For example,
    // with order {0,1,2,3}, Move(3,1) gives {0,3,1,2} and Move(1,3) gives {0,2,3,1}. With from
    // equal to to, the range to shift is empty and nothing changes.
    void Move(int from, int to) {
        Index(from, Columns, "a column moved from outside the grid");
        Index(to, Columns, "a column moved to outside the grid");
        // The tag is saved before the shift, because the shift overwrites the slot at from.
        const int tag = order[std::size_t(from)];
        // The two branches shift in opposite directions: move_backward when the tag moves left, so
        // the overlapping ranges copy correctly, and move when it moves right.
        if (from > to)
            std::move_backward(order.begin() + to, order.begin() + from, order.begin() + from + 1);
        else
            std::move(order.begin() + from + 1, order.begin() + to + 1, order.begin() + from);
        // The saved tag lands in the slot the shift vacated.
        order[std::size_t(to)] = tag;
    }
};

// The state both grid windows share: placement, header colours, columns, grid font, deselect
// switch, per-bonus-type cell colours, background opacity (75 at first) and background mode.
// Columns is the grid's column count, and each window's ColumnCount must report the same number.
template <int Columns> struct TGridCommon {
    TPlainFormPlacement placement;
    std::array<TAlphaColor, kGamesLogHeaderColorGroupCount> headers{};
    TColumns<Columns> columns;
    TGamesLogGridFontSetting font{QStringLiteral("Noto Sans CJK JP"), 13, 0};
    bool clearSelect = false;
    std::array<TGridCellColor, kSlumpGraphTargetBonusTypeCount> pairs{};
    int opacity = 75;
    int mode = 0;
};

class TGamesLog : public IGamesLogSettingTarget, public TGridCommon<64> {
public:
    std::array<bool, kGamesLogBonusAddTextItemCount> switches{};
    // Five user-defined texts, matching the bound of 5 that UserDefinedText checks.
    std::array<QString, 5> texts;

    IFormPlacement& GamesLogPlacement() override { return placement; }
    const IFormPlacement& GamesLogPlacement() const override { return placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup g) const override {
        return headers[std::size_t(Index(g, kGamesLogHeaderColorGroupCount, "header group"))];
    }
    void SetHeaderColor(TGamesLogHeaderColorGroup g, TAlphaColor c) override {
        headers[std::size_t(Index(g, kGamesLogHeaderColorGroupCount, "header group"))] = c;
    }
    bool ColumnVisible(int tag) const override { return columns.on[std::size_t(Index(tag, 64, "column tag"))]; }
    void SetColumnVisible(int tag, bool v) override { columns.on[std::size_t(Index(tag, 64, "column tag"))] = v; }
    bool BonusAddTextSwitch(TGamesLogBonusAddTextItem i) const override {
        return switches[std::size_t(Index(i, kGamesLogBonusAddTextItemCount, "memo switch"))];
    }
    void SetBonusAddTextSwitch(TGamesLogBonusAddTextItem i, bool on) override {
        switches[std::size_t(Index(i, kGamesLogBonusAddTextItemCount, "memo switch"))] = on;
    }
    QString UserDefinedText(int i) const override { return texts[std::size_t(Index(i, 5, "user text"))]; }
    void SetUserDefinedText(int i, const QString& t) override { texts[std::size_t(Index(i, 5, "user text"))] = t; }
    TGamesLogGridFontSetting GridFont() const override { return font; }
    void SetGridFont(const TGamesLogGridFontSetting& f) override { font = f; }
    bool WindowDeactivedClearSelect() const override { return clearSelect; }
    void SetWindowDeactivedClearSelect(bool on) override { clearSelect = on; }
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType k) const override {
        return pairs[std::size_t(Index(k, kSlumpGraphTargetBonusTypeCount, "colour key"))];
    }
    void SetBonusTypeColor(TSlumpGraphTargetBonusType k, TGridCellColor c) override {
        pairs[std::size_t(Index(k, kSlumpGraphTargetBonusTypeCount, "colour key"))] = c;
    }
    int BGColorOpacity() const override { return opacity; }
    void SetBGColorOpacity(int p) override { opacity = p; }
    int BGColorMode() const override { return mode; }
    void SetBGColorMode(int m) override { mode = m; }
    // Does nothing, so a reader that calls it after loading colours has no effect here.
    void CellColorsRead() override {}
    double ColumnWidth(int tag) const override { return columns.widths[std::size_t(Index(tag, 64, "column tag"))]; }
    void SetColumnWidth(int tag, double w) override { columns.widths[std::size_t(Index(tag, 64, "column tag"))] = w; }
    // This must equal the Columns argument of TGridCommon. The reader gets its column range from
    // here, and every column accessor checks against 64.
    int ColumnCount() const override { return 64; }
    int ColumnTagAt(int p) const override { return columns.order[std::size_t(Index(p, 64, "column position"))]; }
    // Positions are checked inside TColumns::Move against the same 64 columns.
    void MoveColumn(int from, int to) override { columns.Move(from, to); }
};

class TBonusLog : public IBonusLogSettingTarget, public TGridCommon<36> {
public:
    std::array<bool, kBonusLogShowBonusItemCount> showItems{};
    std::array<QString, kBonusLogCaptionItemCount> captions;
    bool connected = true;
    int darken = 0;

    IFormPlacement& BonusLogPlacement() override { return placement; }
    const IFormPlacement& BonusLogPlacement() const override { return placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup g) const override {
        return headers[std::size_t(Index(g, kGamesLogHeaderColorGroupCount, "header group"))];
    }
    void SetHeaderColor(TGamesLogHeaderColorGroup g, TAlphaColor c) override {
        headers[std::size_t(Index(g, kGamesLogHeaderColorGroupCount, "header group"))] = c;
    }
    bool ColumnSwitch(int tag) const override { return columns.on[std::size_t(Index(tag, 36, "column tag"))]; }
    void SetColumnSwitch(int tag, bool on) override { columns.on[std::size_t(Index(tag, 36, "column tag"))] = on; }
    bool ShowBonusItem(int i) const override {
        return showItems[std::size_t(Index(i, kBonusLogShowBonusItemCount, "bonus item"))];
    }
    void SetShowBonusItem(int i, bool on) override {
        showItems[std::size_t(Index(i, kBonusLogShowBonusItemCount, "bonus item"))] = on;
    }
    QString CaptionText(TBonusLogCaptionItem i) const override {
        return captions[std::size_t(Index(i, kBonusLogCaptionItemCount, "caption"))];
    }
    void SetCaptionText(TBonusLogCaptionItem i, const QString& t) override {
        captions[std::size_t(Index(i, kBonusLogCaptionItemCount, "caption"))] = t;
    }
    bool ConnectedLine() const override { return connected; }
    void SetConnectedLine(bool on) override { connected = on; }
    TGamesLogGridFontSetting GridFont() const override { return font; }
    void SetGridFont(const TGamesLogGridFontSetting& f) override { font = f; }
    bool WindowDeactivedClearSelect() const override { return clearSelect; }
    void SetWindowDeactivedClearSelect(bool on) override { clearSelect = on; }
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType k) const override {
        return pairs[std::size_t(Index(k, kSlumpGraphTargetBonusTypeCount, "colour key"))];
    }
    void SetBonusTypeColor(TSlumpGraphTargetBonusType k, TGridCellColor c) override {
        pairs[std::size_t(Index(k, kSlumpGraphTargetBonusTypeCount, "colour key"))] = c;
    }
    int BGColorOpacity() const override { return opacity; }
    void SetBGColorOpacity(int p) override { opacity = p; }
    int BonusDivideBGColorDownValue() const override { return darken; }
    void SetBonusDivideBGColorDownValue(int v) override { darken = v; }
    int BGColorMode() const override { return mode; }
    void SetBGColorMode(int m) override { mode = m; }
    void CellColorsRead() override {}
    double ColumnWidth(int tag) const override { return columns.widths[std::size_t(Index(tag, 36, "column tag"))]; }
    void SetColumnWidth(int tag, double w) override { columns.widths[std::size_t(Index(tag, 36, "column tag"))] = w; }
    // Must equal the 36 of TGridCommon<36>, for the same reason as in TGamesLog.
    int ColumnCount() const override { return 36; }
    int ColumnTagAt(int p) const override { return columns.order[std::size_t(Index(p, 36, "column position"))]; }
    void MoveColumn(int from, int to) override { columns.Move(from, to); }
};

class TPayoutCount : public IPayoutCountSettingTarget {
public:
    TPlainFormPlacement placement;
    std::array<bool, 18> rows{};
    IFormPlacement& PayoutCountPlacement() override { return placement; }
    const IFormPlacement& PayoutCountPlacement() const override { return placement; }
    bool ShowItem(int row) const override { return rows[std::size_t(Index(row, 18, "payout row"))]; }
    void SetShowItem(int row, bool on) override { rows[std::size_t(Index(row, 18, "payout row"))] = on; }
};

class TCoinChart : public ICoinChartSettingTarget {
public:
    TPlainFormPlacement placement;
    std::array<TAlphaColor, kCoinChartSettingColorCount> colors{};
    std::array<int, kCoinChartSettingLineCount> widths{};
    int opacity = 0, interval = 0;
    // gradient backs UseHighLowColorBG and starts true; reload backs AutoDataReload and starts
    // false.
    bool gradient = true, reload = false;
    IFormPlacement& CoinChartPlacement() override { return placement; }
    const IFormPlacement& CoinChartPlacement() const override { return placement; }
    TAlphaColor SettingColor(TCoinChartSettingColor w) const override {
        return colors[std::size_t(Index(w, kCoinChartSettingColorCount, "chart colour"))];
    }
    void SetSettingColor(TCoinChartSettingColor w, TAlphaColor c) override {
        colors[std::size_t(Index(w, kCoinChartSettingColorCount, "chart colour"))] = c;
    }
    int LineWidthIndex(int line) const override {
        return widths[std::size_t(Index(line, kCoinChartSettingLineCount, "chart line"))];
    }
    void SetLineWidthIndex(int line, int index) override {
        widths[std::size_t(Index(line, kCoinChartSettingLineCount, "chart line"))] = index;
    }
    int HighLowColorBGOpacity() const override { return opacity; }
    void SetHighLowColorBGOpacity(int v) override { opacity = v; }
    bool UseHighLowColorBG() const override { return gradient; }
    void SetUseHighLowColorBG(bool on) override { gradient = on; }
    bool AutoDataReload() const override { return reload; }
    void SetAutoDataReload(bool on) override { reload = on; }
    int AutoReloadIntervalIndex() const override { return interval; }
    void SetAutoReloadIntervalIndex(int v) override { interval = v; }
};

// Holds the two rate indices the virtual-balance reader sets. They are stored unchecked, so any
// range rule belongs to the reader.
class TVirtualBalance : public IVirtualBalanceSettingControls {
public:
    int lending = 0, exchange = 0;
    int LendingRateIndex() const override { return lending; }
    int ExchangeRateIndex() const override { return exchange; }
    void SetLendingRateIndex(int index) override { lending = index; }
    void SetExchangeRateIndex(int index) override { exchange = index; }
};

// Loads the bytes into a fresh window, writes the window's document back, and loads that again:
// what a loaded window writes must always be readable. False when the bytes were refused.
bool LoadWriteLoad(int which, const QByteArray& bytes) {
    // Loads bytes into the captured window; a refused document returns false with nothing written.
    // Otherwise it writes the loaded window into a fresh buffer and requires that buffer to load
    // into the same window again. The second load overwrites what the first left there.
    const auto twice = [&](auto&& load, auto&& write) {
        if (!load(bytes))
            return false;
        QByteArray written;
        write(written);
        FuzzRequire(load(written), "a window's own document does not load");
        return true;
    };
    // One placement shared by the cases that need only a placement or a placement plus a few
    // values: the main window, play memo, sub-counter, virtual balance and pin monitor. Each run
    // takes a single case, so they never share state within a run.
    TPlainFormPlacement form;
    switch (which) {
    case 0:
        return twice([&](const QByteArray& b) { return FormSetting_MainForm_StreamToDetail(b, form, true); },
                     [&](QByteArray& out) { FormSetting_MainForm_DetailToStream(out, form); });
    case 1: {
        TGamesLog t;
        return twice([&](const QByteArray& b) { return FormSetting_GamesLog_StreamToDetail(b, t, true); },
                     [&](QByteArray& out) { FormSetting_GamesLog_DetailToStream(out, t); });
    }
    case 2: {
        TBonusLog t;
        return twice([&](const QByteArray& b) { return FormSetting_BonusLog_StreamToDetail(b, t, true); },
                     [&](QByteArray& out) { FormSetting_BonusLog_DetailToStream(out, t); });
    }
    case 3: {
        TPayoutCount t;
        return twice([&](const QByteArray& b) { return FormSetting_PayoutCount_StreamToDetail(b, t, true); },
                     [&](QByteArray& out) { FormSetting_PayoutCount_DetailToStream(out, t); });
    }
    case 4: {
        // The split position starts at the default, so a document that leaves it unset writes the
        // default back.
        int split = kPlayMemoDefaultSplitPos;
        return twice([&](const QByteArray& b) { return FormSetting_PlayMemo_StreamToDetail(b, form, true, split); },
                     [&](QByteArray& out) { FormSetting_PlayMemo_DetailToStream(out, form, split); });
    }
    case 5: {
        TCoinChart t;
        return twice([&](const QByteArray& b) { return FormSetting_CoinChart_StreamToDetail(b, t, true); },
                     [&](QByteArray& out) { FormSetting_CoinChart_DetailToStream(out, t); });
    }
    case 6:
        return twice([&](const QByteArray& b) { return FormSetting_SubCounter_StreamToDetail(b, form, true); },
                     [&](QByteArray& out) { FormSetting_SubCounter_DetailToStream(out, form); });
    case 7: {
        TVirtualBalance t;
        return twice([&](const QByteArray& b) { return FormSetting_VirtualBalance_StreamToDetail(b, form, t, true); },
                     [&](QByteArray& out) { FormSetting_VirtualBalance_DetailToStream(out, form, t); });
    }
    case 8: {
        TPinMonitorSettingValues v;
        return twice([&](const QByteArray& b) { return FormSetting_PinMonitor_StreamToDetail(b, form, true, v); },
                     [&](QByteArray& out) { FormSetting_PinMonitor_DetailToStream(out, form, v); });
    }
    // Handles selector 9, the program settings, which loads with a reason string instead of a
    // window. Any other value would also land here, though data[0] % 10 only yields 0 to 9.
    default: {
        TEnvironmentalSettingValues v;
        QString why;
        const bool loaded = EnvironmentalSetting_StreamToDetail(bytes, v, &why);
        // A refusal must come with a non-empty reason; a successful load may leave why empty.
        FuzzRequire(loaded || !why.isEmpty(), "a refused program settings document says not why");
        if (!loaded)
            return false;
        QByteArray written;
        EnvironmentalSetting_DetailToStream(written, v);
        // The written document is read into a fresh value, so this check cannot pass on state left
        // over from the first load.
        TEnvironmentalSettingValues again;
        FuzzRequire(EnvironmentalSetting_StreamToDetail(written, again), "the program settings do not load again");
        return true;
    }
    }
}
} // namespace

// The QCoreApplication is static, so it is built once on the first call and lives for the whole
// fuzzing process. Qt code in the loaders then has an application object for every input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, so it is skipped.
    if (size < 1)
        return 0;
    // The first byte picks the document: for example 23 % 10 is 3, the payout-count window. The
    // remaining size - 1 bytes are copied into a QByteArray as the document. Whether the document
    // was refused is ignored, since refusing is an allowed outcome.
    LoadWriteLoad(data[0] % 10, QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    return 0;
}
