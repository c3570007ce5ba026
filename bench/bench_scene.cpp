// One frame of the main window: every display item is given something new, as a busy play
// would give it, and the whole scene is redrawn offscreen at the window's size. Bound: a frame
// within 4 ms on one core (user counter scene_frame_ms: the processor time of a frame; the
// program is held to one core and Qt to no helper threads, so this is the work of a frame
// whatever else the machine runs; scene_frame_wall_ms is the elapsed time).
//
// Each kind of item has a driver that changes it for a frame; the items a new issue builds join
// by adding their driver to kSceneDrivers (and, if the built-in look hides them, making them
// visible in ShowEveryItem).

#include "bench/BenchMain.h"
#include "capture/IEngineDisplay.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TFrameBoxItem.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <sched.h>

namespace {

struct TSceneFrame {
    TForm_Main& form;
    TMainWindowEngineDisplay& display;
    int frame;
};

// ---- Drivers ---------------------------------------------------------------------------------

// All 47 counters get a new value; the bonus counters blink; the engine's counters go through the
// engine's interface.
void DriveCounters(const TSceneFrame& f) {
    const int n = f.frame;
    for (int id = 0; id <= int(TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value); ++id) {
        const auto counter = TCounterId(id);
        if (id >= int(TCounterId::Counter_Bonus_Bonus1_Ratio) &&
            id <= int(TCounterId::Counter_Bonus_BonusCalcRatio2_Value))
            f.display.RatioCounterValue(counter, 100.0f + float((n + id) % 300) / 7.0f);
        else if (counter == TCounterId::Counter_Coins_PayoutRatio)
            f.display.RatioCounterValue(counter, 95.0f + float(n % 100) / 10.0f);
        else
            f.display.CounterIntValue(counter, n * 3 + id);
    }
    for (int i = 0; i < 8; ++i) {
        f.form.Counter_SubCounterValue[i]->SetCounterIntValue(n + i);
        f.form.Counter_SubCounterRatio[i]->SetRatioCounterValue(float(1 + (n + i) % 50));
    }
    if (n % 4 == 0)
        for (int i = 0; i < 6; ++i)
            f.display.ExecuteCounterBlink(BonusValueCounter(i));
}

// The coin captions follow the bonus in progress; every other caption is drawn anew too.
void DriveCaptions(const TSceneFrame& f) {
    const auto mode = TCaptionLabelTextBonusMode(f.frame % 2 == 0 ? cltbmNormal : cltbmBIG);
    for (TFPCaptionLabel* caption : f.form.CaptionLabels())
        caption->SetTextBonusMode(mode);
}

// Every figure changes, and the box redraws its changed rows as its timer would.
void DriveTextInfomation(const TSceneFrame& f) {
    const int n = f.frame;
    for (int item = 0; item <= int(TTextInfoItem::Bonus_BonusChainNowCount); ++item)
        f.display.TextInfomationValue(TTextInfoItem(item), n * 5 + item);
    for (int item = 0; item <= int(TTextInfoRatioItem::Bonus_TotalRatio2Value); ++item)
        f.display.TextInfomationRatioValue(TTextInfoRatioItem(item), 150.0f + float((n + item) % 90));
    f.display.TextInfomation_ChangeItemsStatusRenew();
}

// A bonus starts or ends every 150 frames: a cross-fade runs for most frames and ends now and
// then, as on screen.
void DriveScenePicture(const TSceneFrame& f) {
    if (f.frame % 150 == 0)
        f.display.ScenePictureChange((f.frame / 150) % 2 == 0 ? 0x0001 : 0x0000);
}

// Panels, backgrounds and masks change colour.
void DriveSurfaces(const TSceneFrame& f) {
    const QRgb shade = 0xFF182030 + QRgb((f.frame % 16) << 8);
    for (TFPLayerBasePanel* panel : {f.form.LayerBasePanel_Layer2_Games, f.form.LayerBasePanel_Layer3_Bonus,
                                     f.form.LayerBasePanel_Layer4_Coins, f.form.LayerBasePanel_Layer6_SubCounter})
        panel->Rectangle_LayerBasePanel->SetFillColor(shade);
    f.form.BackGround_BG[0]->SetBackGroundColor(shade);
    f.form.ObjectMask_Mask[0]->SetBackGroundColor(0x80000000 | (shade & 0xFFFFFF));
}

// A play of 10,000 games behind the slump graph, the zones and the payout strip: a bonus of one
// of three signals every 60 to 400 games, chained when it comes within 30 games, a payout of
// 0 to 15 coins per game.
constexpr int kPlayGames = 10000;

void LoadPlay() {
    GamesLogDataCount = kPlayGames;
    for (int g = 1; g <= kPlayGames; ++g) {
        TGamesLogData_New_d1& game = GamesLogData[g];
        game = TGamesLogData_New_d1{};
        game.CoinsCount_RealTime.InGame_PayoutCoinsFixed = (g * 7) % 16;
        game.BonusFlag.StartOfGame = g % 97 < 20 ? SignalBit::BIG : 0;
    }
    BonusLogDataCount = 0;
    int games = 0, chain = 0;
    for (int g = 1, next = 130; g <= kPlayGames; ++g, ++games) {
        if (games < next)
            continue;
        chain = games <= 30 ? chain + 1 : 1;
        const int i = BonusLogDataCount;
        const Word signal = Word(1u << (i % 3));
        TBonusLogData& start = BonusLogData[i];
        start = TBonusLogData{};
        start.StartRecordFlag = 1;
        start.SignalTypeFlag = signal;
        start.BonusStartIndex = i;
        start.BonusCounterStatus = Word(((i % 3 + 1) << 12) | CounterStatus::Judged);
        start.GamesLog.GamesCount.NowGames_Games1st = games;
        start.GamesLog.BonusCount.BonusChainStatus.BonusChainIndex = Word(chain);
        start.GamesLog.BonusCount.BonusChainStatus.NowBonusChainCount = Word(chain);
        TBonusLogData& end = BonusLogData[i + 1];
        end = start;
        end.StartRecordFlag = 0;
        BonusLogDataCount += 2;
        games = 0;
        next = (g * 37) % 9 == 0 ? 12 : 60 + (g * 53) % 340;
    }
    NowGamesStatus.NowGames_Games1st = 0;
}

// The games of the current stretch count up: the zones move their focus and recount when a new
// stretch starts, the strip moves to the newest game and the slump graph is drawn anew (the
// engine asks for that only each hundred games and at bonuses; here every frame).
void DriveInformationItems(const TSceneFrame& f) {
    const int games = 1 + f.frame % 450;
    NowGamesStatus.NowGames_Games1st = games;
    f.display.BonusHitZoneNowGames(games);
    f.display.MakeSlumpGraph();
    f.display.CoinPayoutLog_setStartLogIndex(kPlayGames - 200 + f.frame % 200);
    f.display.CoinPayoutLog_RefreshPayoutCoinLog();
}

struct TSceneDriver {
    const char* name;
    void (*drive)(const TSceneFrame&);
};

const TSceneDriver kSceneDrivers[] = {
    {"counters", DriveCounters},
    {"captions", DriveCaptions},
    {"text information", DriveTextInfomation},
    {"scene picture", DriveScenePicture},
    {"panels, backgrounds and masks", DriveSurfaces},
    {"slump graph, zones and payout log", DriveInformationItems},
};

// ---- The window ------------------------------------------------------------------------------

// A picture of a user's own, 320 x 200: a diagonal gradient between two colours.
QImage UserPicture(QRgb from, QRgb to) {
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 320, 200);
    g.setColorAt(0, QColor::fromRgba(from));
    g.setColorAt(1, QColor::fromRgba(to));
    p.fillRect(image.rect(), g);
    return image;
}

// The built-in look hides the free backgrounds, the masks and the scene picture, which wait for
// pictures of the user's own; the frame draws one of each, a picture behind the right-hand
// column, a translucent band over the scene picture, and the scene picture with a picture for
// normal play and one for BIG. Every caption gets a text of its own for BIG, so that switching
// modes draws something new.
void ShowEveryItem(TForm_Main& form) {
    for (TFPCaptionLabel* caption : form.CaptionLabels())
        if (caption->Texts().Default[cltbmBIG].isEmpty())
            caption->SetDefaultText(cltbmBIG, caption->CaptionText() + QStringLiteral("(BIG)"));
    TFPScenePicture* scene = form.ScenePicture;
    scene->setVisible(true);
    scene->setPos(266, 286);
    scene->SetSize(QSizeF(250, 156));
    scene->SetImageWrapMode(iwStretch);
    scene->ScenePictureSetImage(sptNormal, UserPicture(0xFF102040, 0xFF4080C0));
    scene->ScenePictureSetImage(sptBIG, UserPicture(0xFFFFE060, 0xFFB01010));
    scene->SetShowPictureEnabled(sptNormal, true);
    scene->SetShowPictureEnabled(sptBIG, true);
    TFPBackGround* bg = form.BackGround_BG[0];
    bg->setVisible(true);
    bg->setPos(520, 4);
    bg->SetSize(QSizeF(236, 444));
    bg->SetBackGroundImage_FrontImage(UserPicture(0xFF0C3C9C, 0xFF9AE8FF));
    bg->SetBackGroundImageWrapMode_Front(iwFit);
    bg->SetFrameBoxLineThickness(1);
    TFPBackGround* mask = form.ObjectMask_Mask[0];
    mask->setVisible(true);
    mask->setPos(266, 400);
    mask->SetSize(QSizeF(250, 40));
    mask->SetUseBackGroundImage_Front(false);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_SceneFrame(benchmark::State& state) {
    TTempAppPath appPath;
    TForm_Main form;
    TMainWindowEngineDisplay display(&form);
    // The built-in look as the program gives it: the default layout through the layout editor's
    // pages.
    TForm_LayoutEditor editor(&form);
    TForm_LayoutFileManager manager(&form, &editor);
    editor.SetLayoutFileLink(&manager);
    TXMLMachineConfigSetting model;
    for (int i = 0; i < 25; ++i)
        model.BonusHitZoneItem[i].ZoneStartGame = i == 0 ? 1 : i <= 10 ? 100 * i : 10000;
    for (int i = 0; i < 3; ++i)
        model.BonusHitZoneCounterCalcTargetEnabled[i] = true;
    model.BonusCounter.CounterSetting[0].CounterContentTypeIndex = 0;
    model.BonusCounter.CounterSetting[1].CounterContentTypeIndex = 4;
    model.BonusCounter.CounterSetting[2].CounterContentTypeIndex = 6;
    form.Info_SlumpGraph->SetMachineConfig(&model);
    LoadPlay();
    editor.LayoutReset();
    display.CreateBonusHitZoneDataFromDataCapture(model);
    display.BonusHitDataReset();
    ShowEveryItem(form);
    QGraphicsScene* scene = form.DisplayScene();
    const QRectF area = scene->sceneRect();
    QImage target(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A few frames first, so that caches and fonts are warm.
    int frame = 0;
    const auto runFrame = [&] {
        const TSceneFrame f{form, display, frame++};
        for (const TSceneDriver& driver : kSceneDrivers)
            driver.drive(f);
        // Animations step and deferred updates are delivered as between two frames on screen.
        QCoreApplication::processEvents();
        QPainter painter(&target);
        painter.setRenderHints(form.DisplayView()->renderHints());
        scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    };
    for (int i = 0; i < 20; ++i)
        runFrame();

    double cpuMs = 0, wallMs = 0;
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMs();
        const auto wallStart = std::chrono::steady_clock::now();
        runFrame();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        cpuMs += ThreadCpuMs() - cpuStart;
    }
    state.counters["scene_frame_ms"] = cpuMs / double(state.iterations());
    state.counters["scene_frame_wall_ms"] = wallMs / double(state.iterations());
    state.counters["drivers"] = double(std::size(kSceneDrivers));
    if (qEnvironmentVariableIsSet("BENCH_SCENE_SHOT"))
        target.save(qEnvironmentVariable("BENCH_SCENE_SHOT"));
}

} // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
    // One core, and no helper threads for image conversions.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof(one), &one);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return RunRegisteredBenchmarks(argc, argv);
}
