// The speech-link settings document ("*.BouLinkSetting", the start-up file and the archive part
// "BouLink.data"): any bytes load or are refused; what loads holds every value within the range of
// its control, the announcements of games and coins run over it without overflow, and a loaded document writes and
// reads back to the same bytes.

#include "core/CaptureRecords.h"
#include "extras/TBouLinkMessageBuilder.h"
#include "extras/TBouLinkSettingDocument.h"
#include "fuzz/FuzzRequire.h"

#include <QCoreApplication>

#include <cstdint>

namespace {
void RequireWithin(int value, int lowest, int highest, const char* what) {
    FuzzRequire(value >= lowest && value <= highest, what);
}

// Every hook at counts a play reaches, up to the largest a restored play may hold.
void Announce(const TBouLinkMessageSettings& settings) {
    TBouLinkMessageBuilder builder;
    int queued = 0;
    builder.SetSink([&queued](const QString&) { ++queued; });
    builder.Settings() = settings;
    constexpr int kHigh = 300'000'000;
    for (int count : {1, 49, 50, 2999, 3000, 99999, 100000, kHigh - 1, kHigh}) {
        TGamesValue games{};
        games.Total_AllStartGames = games.Total_TotalGames = games.NowGames_Games1st = count;
        builder.BouLink_GamesMessage(games);
        builder.BouLink_UpdateCoinCount_HighestTotalCoin(count);
        builder.BouLink_UpdateCoinCount_BestHoldingCoin(count);
        builder.BouLink_UpdateCoinCount_NowContinuousCoin(count);
        builder.BouLink_UpdateCoinCount_TotalCoinIn(count);
    }
    for (int counter = -2; counter <= kBouLinkBonusCounters; ++counter) {
        builder.BouLink_BonusStartMessage(counter);
        builder.BouLink_BonusEndMessage(counter);
    }
    builder.BouLink_CountReset();
    FuzzRequire(queued >= 0, "the sink was called a negative number of times");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TBouLinkSettingValues v;
    QString why;
    if (!TBouLinkSettingDocument::FromBytes(bytes, v, &why)) {
        FuzzRequire(!why.isEmpty(), "a refused document says not why");
        return 0;
    }
    const TBouLinkConnection& l = v.Link;
    RequireWithin(l.LinkType, 0, 1, "link type");
    RequireWithin(l.Volume, kBouLinkVolumeMin, kBouLinkVolumeMax, "volume");
    RequireWithin(l.LinkPort, kBouLinkPortMin, kBouLinkPortMax, "port");
    RequireWithin(l.LinkPort_HTTP, kBouLinkPortMin, kBouLinkPortMax, "HTTP port");
    const TBouLinkMessageSettings& s = v.Messages;
    const TBouLinkRemainGames& r = s.RemainGamesMessage;
    RequireWithin(r.RemainGamesValue, kBouLinkRemainGamesMin, kBouLinkRemainGamesMax, "remaining games");
    RequireWithin(r.LastSend_CountDown_ValueIndex, 0, kBouLinkCountDownChoices - 1, "count-down choice");
    const TBouLinkUpdateTotalCoinIn& c = s.UpdateLimitTotalCoinIn;
    RequireWithin(c.CycleCountIndex, 0, kBouLinkCoinInCycleChoices - 1, "coin-in cycle");
    RequireWithin(c.LimitTotalCoinInCount, kBouLinkCoinInLimitMin, kBouLinkCoinInLimitMax, "coin-in limit");
    RequireWithin(c.LimitNoticePeriodCount, kBouLinkNoticePeriodMin, kBouLinkNoticePeriodMax, "notice period");
    RequireWithin(s.MessageItem_GamesCount.ItemCount, 0, kBouLinkListSlots, "games list count");
    for (const TBouLinkCoinsMessageItem& list : s.MessageItem_Coin)
        RequireWithin(list.ItemCount, 0, kBouLinkListSlots, "coin list count");
    Announce(s);

    const QByteArray written = TBouLinkSettingDocument::ToBytes(v);
    TBouLinkSettingValues back;
    FuzzRequire(TBouLinkSettingDocument::FromBytes(written, back), "a written document does not read");
    FuzzRequire(TBouLinkSettingDocument::ToBytes(back) == written, "a written document reads back different");
    return 0;
}
