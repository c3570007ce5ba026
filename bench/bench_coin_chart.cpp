// The coin-difference chart over a play of 1,000,000 games, every game a point (skip count 1, the
// worst case: the live chart plots every second game, a loaded play at most 100,000 points).
//
//   chart_redraw_ms  one frame at 1920 x 400 offscreen after a new game: the lines reduced to
//                    their pixel columns again and drawn with the axes. Bound: 16 ms.
//   chart_append_ms  one game appended to the full chart as the engine does it (bracketed by
//                    ChartCoinNowUpdating), without the frame. Bound: 1 ms.
//
// The play walks the coin difference up and down, with BIG, REG, ART and OPT stretches of the
// lengths a real machine gives, so every line has many breaks.

#include "bench/BenchMain.h"
#include "historywindows/ui/TFPCoinChart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace {
constexpr int kGames = 1000000;

// One game after another, the way the engine reports them.
class TPlay {
public:
    struct Game {
        Word mode;
        int index, coinIn, coinOut;
    };
    Game Next() {
        ++m_index;
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const unsigned r = unsigned(m_state >> 33);
        const int phase = m_index % 1200;
        Word mode = 0;
        if (phase >= 300 && phase < 360)
            mode = 1; // BIG
        else if (phase >= 700 && phase < 720)
            mode = 2; // REG
        else if (phase >= 900 && phase < 1000)
            mode = 4; // ART
        else if (phase >= 1100 && phase < 1110)
            mode = 8; // OPT
        m_coinIn += 3;
        m_coinOut += mode == 1 || mode == 2 ? 15 - int(r % 3) : r % 7 == 0 ? 8 : r % 4 == 0 ? 2 : 0;
        return {mode, m_index, m_coinIn, m_coinOut};
    }

private:
    std::uint64_t m_state = 12345;
    int m_index = 0;
    int m_coinIn = 0;
    int m_coinOut = 0;
};

struct TFullChart {
    TFPCoinChart chart;
    TPlay play;
    TFullChart() {
        chart.SetSize(QSizeF(1920, 400));
        chart.ChartDataReset();
        chart.SetCoinChartDataSkipCount(1);
        chart.SetCoinsLineColor(cclBonus_BIG, 0xFFFF0000u);
        chart.ChartCoinNowUpdating(true);
        for (int i = 0; i < kGames; ++i) {
            const TPlay::Game g = play.Next();
            chart.ChartAddData(g.mode, g.index, g.coinIn, g.coinOut);
        }
        chart.ChartCoinNowUpdating(false);
    }
    void AddGame() {
        const TPlay::Game g = play.Next();
        chart.ChartCoinNowUpdating(true);
        chart.ChartAddData(g.mode, g.index, g.coinIn, g.coinOut);
        chart.ChartCoinNowUpdating(false);
    }
};

TFullChart& FullChart() {
    static TFullChart chart;
    return chart;
}

double ElapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void BM_ChartRedraw(benchmark::State& state) {
    TFullChart& full = FullChart();
    QImage image(1920, 400, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        full.AddGame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        full.chart.paint(&painter, &option, nullptr);
        painter.end();
        totalMs += ElapsedMs(start);
    }
    state.counters["chart_redraw_ms"] = totalMs / double(state.iterations());
    int points = 0;
    for (int line = 0; line < kCoinChartLineCount; ++line)
        points += int(full.chart.DecimatedLine(TCoinChartLine(line)).points.size());
    state.counters["points_painted"] = points;
    state.counters["games"] = full.chart.Model().Series(cclTotalCoins).Count();
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChartAppend(benchmark::State& state) {
    TFullChart& full = FullChart();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        full.AddGame();
        totalMs += ElapsedMs(start);
    }
    state.counters["chart_append_ms"] = totalMs / double(state.iterations());
}
BENCHMARK(BM_ChartAppend)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunRegisteredBenchmarks(argc, argv);
}
