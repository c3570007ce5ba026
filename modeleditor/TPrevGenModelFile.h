#pragma once

// Model definitions of the previous product generation: Windows INI text files "*.mcnf". They
// are only read (by the converter wizard), never written. The record holds every key the
// wizard uses, already parsed into its form, defaulted where missing or unparsable, and clamped
// to the range of the control that shows it.

#include <QByteArray>
#include <QString>

class TIniFile;

// The old generation's bonus lines, in the order the wizard lists them.
enum TPrevGenPin { pgpPIN3 = 0, pgpPIN4 = 1, pgpPIN5 = 2, pgpPIN7 = 3, pgpPIN8 = 4, pgpNone = 5 };
constexpr int PrevGenPinCount = 5;

// "PIN3" ... "PIN8", and "使用しない" for pgpNone. The names are section names and key suffixes.
QString PrevGenPinName(int pin);

struct TPrevGenPinSection {
    bool Enabled = false;
    bool Except[PrevGenPinCount] = {}; // ExceptPIN<m>; the entry of the line itself stays false
    bool CountUpTiming_ON = false;
    int CountUpTiming_ON_Counter = 0; // from 0, within 0..5
    bool CountUpTiming_Coin = false;
    int CountUpTiming_Coin_UpPoint_Counter[4] = {}; // within -16..800
    bool CountUpTiming_Coin_UpPoint_Counter_Enabled[4] = {};
    bool ShowGetCoinsInBonus = false;
    int BonusStartCoinAdd = 0; // within 0..18
    bool GameCountUpInBonus = false;
    bool GameCountClear = true;
    bool CheckBonusCountLow_NotGamesClear = false;

    bool operator==(const TPrevGenPinSection&) const = default;
};

struct TPrevGenVirtualSignal { // [PIN2]
    bool Enabled = false;
    int CheckGameCount = 10; // within 2..30
    int StartCount = 8;      // within 2..29
    int EndCount = 5;        // within 2..30
    int CountUpCounter = 0;  // from 0, within 0..5

    bool operator==(const TPrevGenVirtualSignal&) const = default;
};

struct TPrevGenModelFile {
    QString MachineName;
    // Caption<n> as written; empty when the key is missing. CounterCaptionOrDefault gives the
    // text the counter-caption edits show.
    QString Caption[4];
    bool PayoutCalc[4] = {true, true, true, true};
    double PayoutRatio[6] = {100, 100, 100, 100, 100, 100}; // within 50.0..150.0
    TPrevGenPinSection Pin[PrevGenPinCount];                // PIN3, PIN4, PIN5, PIN7, PIN8
    TPrevGenVirtualSignal Pin2;

    QString CounterCaptionOrDefault(int n) const; // "カウンタ１" ... "カウンタ４" when missing
    bool operator==(const TPrevGenModelFile&) const = default;
};

// The four summary lines the converter's pin page shows for one old line ("元の設定").
struct TPrevGenPinSummary {
    QString UseSignalProcess;  // "情報取得：…"
    QString ExceptPin;         // "ボーナス判断例外設定：…"
    QString CountUpTimingType; // "カウントアップタイミング：…"
    QString AddCounter;        // "ボーナス回数加算カウンタ：…"
};
TPrevGenPinSummary PrevGenPinSummary(const TPrevGenModelFile& file, int pin);

enum class TPrevGenReadResult { Ok, NotFound, Unreadable, NotIniText };

// Reads the file's bytes: UTF-8, UTF-16 LE or UTF-16 BE when they start with that byte-order mark,
// CP932 text otherwise. Text that cannot be an INI file (NUL bytes, or nothing that looks like a
// section or an entry) is refused, leaving `out` at its defaults; everything else reads, missing
// parts as defaults.
TPrevGenReadResult ParsePrevGenModelFile(const QByteArray& bytes, TPrevGenModelFile& out);
TPrevGenReadResult ReadPrevGenModelFile(const QString& path, TPrevGenModelFile& out);
void ReadPrevGenModelFromIni(const TIniFile& ini, TPrevGenModelFile& out);

// The message the wizard shows for a refused file; empty for Ok.
QString PrevGenReadResultMessage(TPrevGenReadResult result, const QString& path);
