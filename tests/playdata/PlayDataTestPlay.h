#pragma once

// For the play-data tests: a generated play (games with coins and payouts of every size, some
// payouts running into the next game, a BIG on PIN3 and a REG on PIN4 in turn) fed through the
// counting engine of a harness, and the archive's neighbours as recording fakes.

#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "playdata/TPlayDataArchiveLinks.h"
#include "playdata/TPlayDataZipReader.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TRecordingArchiveParts.h"
#include "tests/support/TRecordingLoadReplay.h"

// The harness's model with get-coins corrections and chain counting as a real model has them.
inline TXMLMachineConfigSetting PlayDataTestModel(bool chainCounting) {
    TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
    cfg.BonusChainCountUPSetting.BonusChainCountUPEnabled = chainCounting;
    cfg.BonusChainCountUPSetting.CountUpEnabled_SignalBIG = true;
    cfg.BonusChainCountUPSetting.CountUpEnabled_SignalREG = true;
    cfg.BonusChainCountUPSetting.ResetWaitGames = 5;
    cfg.BonusPinSetting[0].Job_BonusStart_GetCoinsFix_FixType = InGameGetCoins;
    cfg.BonusPinSetting[1].Job_BonusStart_GetCoinsFix_FixType = InGameGetCoinsMinusInsertCoins;
    return cfg;
}

// games games: a BIG of 6 games from game 20 of every 50, a REG of 4 from game 40 of every 50;
// every 9th game's payout runs into the next game.
inline void WriteGeneratedGames(TSampleStreamBuilder& play, int games) {
    for (int g = 0; g < games; ++g) {
        const int phase = g % 50;
        const bool big = phase >= 20 && phase < 26;
        const bool reg = phase >= 40 && phase < 44;
        if (big)
            play.lampOn(PinBit::Pin3);
        else
            play.lampOff(PinBit::Pin3);
        if (reg)
            play.lampOn(PinBit::Pin4);
        else
            play.lampOff(PinBit::Pin4);
        const int paid = big ? 14 : reg ? 8 : (g % 7 == 0 ? 10 : g % 3 == 0 ? 2 : 0);
        play.insertCoins(3).wait(120);
        if (g % 9 == 4 && paid > 0)
            play.wait(1100).payout(paid); // still paying when the next coin comes
        else
            play.payout(paid).wait(TSampleStreamBuilder::kMinGameSamples);
    }
}

// The generated games fed through the harness's engine, and a game in progress. The engine's pin
// events go to the program's pin-state-change log as the real log window would take them.
inline void PlayGeneratedGames(TEngineHarness& h, int games) {
    WriteGeneratedGames(h.play, games);
    h.play.insertCoins(2).wait(50);
    h.feed();
    PinStateChangeLog.Reset();
    for (const TRecordingCaptureTools::TPinEvent& e : h.tools.pinEvents)
        PinStateChangeLog.Add(e.allStartGames, e.totalGames, e.code);
}

// The archive's neighbours as recording fakes, wired to a harness's engine and prompt.
struct TArchiveRig {
    TRecordingArchiveParts parts;
    TRecordingLoadReplay replay;

    TPlayDataArchiveLinks links(TEngineHarness& h, int threads = 2) {
        TPlayDataArchiveLinks l;
        l.engine = h.engine.get();
        l.parts = &parts;
        l.replay = &replay;
        l.progress = &replay;
        l.prompt = &h.prompt;
        l.threads = threads;
        return l;
    }
};

// The entry names of an archive in the order it holds them; none when it cannot be read.
inline QStringList EntryNames(const QString& path) {
    TPlayDataZipReader zip;
    if (!zip.Open(path, nullptr))
        return {};
    QStringList names;
    for (const TPlayDataZipReader::TEntry& e : zip.Entries())
        names << QString::fromLatin1(e.name);
    return names;
}
