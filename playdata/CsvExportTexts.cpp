/*
 * Makes the texts the CSV exports write besides plain numbers. Date-times become "yyyy/MM/dd
 * H:mm:ss" through CivilFromDays and AppendPadded; bonus states are chosen as an index first, so a
 * caller can convert each text once and only look it up per line. The other functions turn signal
 * flags, condition bits and counter content types into fixed texts. CsvAnsi gives the CP932 bytes
 * that the games-log export writes.
 */
#include "playdata/CsvExportTexts.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/AnsiCodec.h"
#include "core/CaptureRecords.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr std::int64_t kMsecsPerDay = 86400000;
// Days from 1970-01-01 back to the date-time epoch 1899-12-30.
constexpr std::int64_t kEpochShift = 25569;

// Year, month and day of a day count since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Shifts the day count so that days are counted from 0000-03-01; with March as the first
    // month, the leap day falls at the end of the year.
    z += 719468;
    // Era is a 400-year Gregorian cycle of 146097 days; negative counts are floored, not
    // truncated, so dates before the shifted epoch get the right era.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March (mp 0), so mp 10 and 11 are January and February of the next
    // year, hence the +1 below. Trace for z = 0: doy 306, mp 10, day 1, month 1, year 1970.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Width counts digits only; a sign goes before the padding, e.g. (5, 2) gives "05" and (-7, 3)
// gives "-007".
void AppendPadded(std::string& out, int value, int width) {
    char digits[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? -value : value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        out += '-';
    for (int i = n; i < width; ++i)
        out += '0';
    while (n)
        out += digits[--n];
}

// Priority BIG, REG, ART, OPT: with both the BIG and the REG bit set the name is "BIG".
const char* HighestSignalName(Word flags) {
    if (flags & SignalBit::BIG)
        return "BIG";
    if (flags & SignalBit::REG)
        return "REG";
    if (flags & SignalBit::ART)
        return "ART";
    if (flags & SignalBit::OPT)
        return "OPT";
    return "-";
}
} // namespace

std::string CsvAnsi(const QString& text) {
    const QByteArray bytes = AnsiCodec::toAnsi(text);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void AppendCsvDateTimeText(std::string& out, TDateTime dateTime) {
    // A non-finite or out-of-range value is printed as day 0, the date-time epoch.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 2.9e6)
        dateTime = 0;
    // The day is the whole part, the time of day the fraction's size, also before the epoch.
    std::int64_t dayCount = std::int64_t(std::trunc(dateTime));
    // The fraction's size is used for negative values too, e.g. -1.25 is day -1 at 6:00:00, i.e.
    // 1899/12/29 6:00:00.
    std::int64_t msecs = std::llround(std::fabs(dateTime - std::trunc(dateTime)) * double(kMsecsPerDay));
    // Rounding can reach a whole day, e.g. a fraction just below 1 gives 86400000 ms; that carries
    // into the next day (away from 0), so the time never shows 24:00:00.
    if (msecs >= kMsecsPerDay) {
        msecs -= kMsecsPerDay;
        dayCount += dateTime < 0 ? -1 : 1;
    }
    int year = 0, month = 0, day = 0;
    // Day 0 minus kEpochShift lands on 1899-12-30, so 0.5 prints "1899/12/30 12:00:00".
    CivilFromDays(dayCount - kEpochShift, year, month, day);
    const int seconds = int(msecs / 1000);
    AppendPadded(out, year, 4);
    out += '/';
    AppendPadded(out, month, 2);
    out += '/';
    AppendPadded(out, day, 2);
    out += ' ';
    // The hour has width 1, so 9 o'clock prints as "9".
    AppendPadded(out, seconds / 3600, 1);
    out += ':';
    AppendPadded(out, seconds / 60 % 60, 2);
    out += ':';
    AppendPadded(out, seconds % 60, 2);
}

std::string CsvDateTimeText(TDateTime dateTime) {
    std::string out;
    AppendCsvDateTimeText(out, dateTime);
    return out;
}

int CsvBonusStateTextIndex(const TGamesLogData_New_d1& record) {
    const Word s = record.BonusFlag.StartOfGame;
    const TBonusTypeFlag_InGamesStatus& words = record.BonusStatus_OnGameStart;
    const Word flags[4] = {SignalBit::OPT, SignalBit::ART, SignalBit::REG, SignalBit::BIG};
    const Word status[4] = {words.TypeOPT, words.TypeART, words.TypeREG, words.TypeBIG};
    int index = cbstNone;
    // The loop runs OPT, ART, REG, BIG, and a later match overwrites an earlier one, so BIG takes
    // precedence; a counter outside 1..6 leaves the index unchanged.
    for (int i = 0; i < 4; ++i) {
        const int counter = CounterStatus::NumberOf(status[i]);
        if ((s & flags[i]) && counter >= 1 && counter <= 6)
            index = cbstCounter1 + counter - 1;
    }
    // A condition bit overrides a caption found in the loop, and Failed overrides Judged, which
    // overrides Judging.
    if (CounterStatus::NumberOf(s) == 0) {
        if (s & CounterStatus::Judging)
            index = cbstJudging;
        if (s & CounterStatus::Judged)
            index = cbstJudged;
        if (s & CounterStatus::Failed)
            index = cbstFailed;
    }
    return index;
}

QString CsvBonusStateText(int index, const TBonusCounterSetting& counters) {
    // Index 1..6 reads CounterSetting[0..5].
    if (index >= cbstCounter1 && index < cbstCounter1 + 6)
        return counters.CounterSetting[index - cbstCounter1].CounterCaption;
    switch (index) {
    case cbstJudging: return QStringLiteral("条件判断中");
    case cbstJudged: return QStringLiteral("条件判断OK");
    case cbstFailed: return QStringLiteral("条件未達");
    default: return QStringLiteral("-");
    }
}

void AppendCsvSignalNames(std::string& out, const TBonusFlagCheck_NEW_d1& flags) {
    out += HighestSignalName(flags.StartOfGame);
    out += '/';
    out += HighestSignalName(flags.InGame);
    out += '/';
    out += HighestSignalName(flags.EndOfGame);
}

QString CsvSignalNamesText(const TBonusFlagCheck_NEW_d1& flags) {
    std::string out;
    AppendCsvSignalNames(out, flags);
    // The names are ASCII only, so Latin-1 conversion gives them unchanged.
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString CsvClearRemainGamesText(int clearRemainGames) {
    if (clearRemainGames == 0)
        return QStringLiteral("----");
    if (clearRemainGames < 0)
        return QStringLiteral("終了待機");
    return QString::number(clearRemainGames) + QLatin1Char('G');
}

QString CsvSignalTypeName(Word signalTypeFlag) {
    // Exact comparison: a word with more than one signal bit set gives "xxx".
    switch (signalTypeFlag) {
    case SignalBit::BIG: return QStringLiteral("BIG");
    case SignalBit::REG: return QStringLiteral("REG");
    case SignalBit::ART: return QStringLiteral("ART");
    case SignalBit::OPT: return QStringLiteral("OPT");
    default: return QStringLiteral("xxx");
    }
}

QString CsvConditionText(Word counterStatus) {
    QString text;
    // Checked in this order, so the last bit present decides the text.
    if (counterStatus & CounterStatus::Judging)
        text = QStringLiteral("条件判断中");
    if (counterStatus & CounterStatus::Judged)
        text = QStringLiteral("条件判断OK");
    if (counterStatus & CounterStatus::Failed)
        text = QStringLiteral("条件未達");
    return text;
}

QString CsvCounterContentTypeName(int index) {
    static const char16_t* const names[24] = {u"BIG",     u"NBB",     u"SBB",     u"HBB",     u"REG",     u"MID",
                                              u"ART",     u"AT",      u"RT",      u"CT",      u"SIN",     u"NEW",
                                              u"ETC",     u"CZ",      u"CB",      u"未定義2", u"未定義3", u"未定義4",
                                              u"未定義5", u"未定義6", u"未定義7", u"未定義8", u"判断中",  u"閾値未達"};
    // Out-of-range indices give an empty string instead of reading past the 24 entries.
    return index >= 0 && index < 24 ? QString::fromUtf16(names[index]) : QString();
}
