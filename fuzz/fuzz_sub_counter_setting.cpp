// The sub-counter settings document ("*.SubCounterSetting", the archive part "SubCounter.data")
// and the status text ("SubCounterStatus.data"): any bytes load or are refused; what loads keeps
// every setting and value inside the ranges the settings window and the counters' types allow,
// and the eight counters count and sum over it without overflow; a loaded document writes and
// reads back to the same bytes.
//
// Input: a first byte 0 (even) and a settings document, or 1 (odd) and a status text, which is
// applied to counters of every type (manual with and without minus values, payout, count-up,
// count-down, sum of all, points at the highest and lowest magnifications).

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "extras/TSubCounterCore.h"
#include "extras/TSubCounterGroup.h"
#include "extras/TSubCounterSettingDocument.h"
#include "fuzz/FuzzRequire.h"
#include "tests/support/TRecordingSoundPlayer.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>

namespace {
void RequireInRange(const TSubCounterCore& c, const char* what) {
    const TSubCounterValueRange range = SubCounterValueRange(c.CounterSetting());
    FuzzRequire(c.CounterValue() >= range.lowest && c.CounterValue() <= range.highest, what);
}

// Counters of every type for a status text to land on.
TSubCounterSettingValues EveryType() {
    TSubCounterSettingValues v;
    const TSubCounterTriggerType types[kSubCounterCount] = {scttManual,      scttManual,        scttPayoutCount,
                                                            scttAutoCountUp, scttAutoCountDown, scttCounterValueSum,
                                                            scttPointMagSum, scttPointMagSum};
    for (int i = 0; i < kSubCounterCount; ++i) {
        TSubCounterSetting_NEW_v2& s = v.Counters[std::size_t(i)];
        s.CounterTriggerType = types[i];
        s.Manual_EnableMinusValue = i == 1;
        s.CounterValueSum_CalcTargetCounter.fill(true);
        s.PointMagSum_CounterPointMag.fill(i == 6 ? kSubCounterMagnificationMax : -kSubCounterMagnificationMax);
    }
    SubCounterSettingConsistencyCheck(v.Counters);
    return v;
}

// As the settings window applies the values: settings, then values, then the sums; then a few
// steps of every kind.
void Apply(const TSubCounterSettingValues& v) {
    std::array<TSubCounterCore, kSubCounterCount> counters;
    TRecordingSoundPlayer sound;
    TSubCounterGroup group;
    for (int i = 0; i < kSubCounterCount; ++i)
        group.SetCounter(i, &counters[std::size_t(i)]);
    group.SetSoundPlayer(&sound);
    group.SetKeyAssignGamePad(v.GamePad);
    for (int e = 0; e <= kSubCounterCount; ++e)
        group.SetKeyAssignKeyBoard(e, v.Keys.Keys[std::size_t(e)].Up, v.Keys.Keys[std::size_t(e)].Down);
    std::array<TSubCounterSetting_NEW_v2, kSubCounterCount> settings = v.Counters;
    SubCounterSettingConsistencyCheck(settings);
    for (int i = 0; i < kSubCounterCount; ++i)
        counters[std::size_t(i)].SetNewSubCounterSetting(settings[std::size_t(i)]);
    for (int i = 0; i < kSubCounterCount; ++i)
        counters[std::size_t(i)].SetCounterStatus(v.Status[std::size_t(i)]);
    group.CalcCounterSum();
    group.CalcPointMagSum();
    for (const TSubCounterCore& c : counters)
        RequireInRange(c, "a restored value outside the range of its type");

    // A game with a payout of each counter's size, then a game without one.
    GamesLogDataCount = 2;
    for (int i = 0; i < kSubCounterCount; ++i) {
        GamesLogData[1] = TGamesLogData_New_d1{};
        GamesLogData[1].CoinsCount_RealTime.InGame_PayoutCoinsFixed = counters[std::size_t(i)].CounterTriggerValue();
        group.GamesCountUp_AutoCount(group.CountUpTrigger_PayoutCount(2, 1, true));
    }
    for (TSubCounterCore& c : counters) {
        c.InKey_Do_CountUp(true);
        c.InKey_Do_CountDown(true);
        c.CountDown(false);
    }
    group.KeyDown(TSubCounterNavKey::Right, QLatin1Char('a'));
    group.KeyUp();
    group.KeyDown(TSubCounterNavKey::None, QLatin1Char('z'));
    group.KeyUp();
    for (int i = 0; i < kSubCounterCount; ++i) {
        const TSubCounterCore& c = counters[std::size_t(i)];
        const TSubCounterTriggerType type = c.CounterTriggerType();
        // A sum or point counter follows its sources: it stays within their reach.
        if (type == scttCounterValueSum || type == scttPointMagSum || SubCounterIsSumSource(type))
            RequireInRange(c, "a counted value outside the range of its type");
    }
    GamesLogDataCount = 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 1) {
        TSubCounterSettingValues v = EveryType();
        QString why;
        if (!ReadSubCounterStatusText(bytes, v.Status, &why)) {
            FuzzRequire(!why.isEmpty(), "a refused status text says not why");
            return 0;
        }
        Apply(v);
        std::array<TSubCounterStatus, kSubCounterCount> back{};
        FuzzRequire(ReadSubCounterStatusText(SubCounterStatusText(v.Status), back), "a written status does not read");
        for (int i = 0; i < kSubCounterCount; ++i)
            FuzzRequire(back[std::size_t(i)].CounterValue == v.Status[std::size_t(i)].CounterValue &&
                            back[std::size_t(i)].AutoCountEnabled == v.Status[std::size_t(i)].AutoCountEnabled,
                        "a written status reads back different");
        return 0;
    }

    TSubCounterSettingValues v;
    QString why;
    if (!TSubCounterSettingDocument::FromBytes(bytes, v, &why)) {
        FuzzRequire(!why.isEmpty(), "a refused document says not why");
        return 0;
    }
    for (int i = 0; i < kSubCounterCount; ++i) {
        const TSubCounterSetting_NEW_v2& s = v.Counters[std::size_t(i)];
        const TSubCounterValueRange range = SubCounterValueRange(s);
        const int value = v.Status[std::size_t(i)].CounterValue;
        FuzzRequire(value >= range.lowest && value <= range.highest, "a stored value outside the range of its type");
        FuzzRequire(s.AutoCountUp_MaxValue >= kSubCounterLimitMin && s.AutoCountUp_MaxValue <= kSubCounterLimitMax &&
                        s.AutoCountDown_StartValue >= kSubCounterLimitMin &&
                        s.AutoCountDown_StartValue <= kSubCounterLimitMax,
                    "a limit outside the settings window's range");
        for (std::int32_t m : s.PointMagSum_CounterPointMag)
            FuzzRequire(m >= -kSubCounterMagnificationMax && m <= kSubCounterMagnificationMax,
                        "a magnification outside the settings window's range");
    }
    Apply(v);

    const QByteArray written = TSubCounterSettingDocument::ToBytes(v);
    TSubCounterSettingValues back;
    FuzzRequire(TSubCounterSettingDocument::FromBytes(written, back), "a written document does not read");
    FuzzRequire(TSubCounterSettingDocument::ToBytes(back) == written, "a written document reads back different");
    return 0;
}
