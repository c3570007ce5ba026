/*
 * Reads an old-generation model definition into a TPrevGenModelFile and turns parts of it into the
 * converter wizard's text. ReadPrevGenModelFile checks the file and passes its bytes to
 * ParsePrevGenModelFile. That function picks an encoding from a byte-order mark or falls back to
 * the ANSI code page, refuses text without an INI shape, and hands the rest to
 * ReadPrevGenModelFromIni. ReadPrevGenModelFromIni fills the record through readInt, readBool and
 * readFloat, each of which falls back to a default and clamps. All three entry points reset the
 * record first, so a refused or failed read leaves it at its defaults. PrevGenPinName supplies the
 * section names and key suffixes.
 */
#include "modeleditor/TPrevGenModelFile.h"

#include "core/AnsiCodec.h"
#include "core/TIniFile.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace {

// Decimal; a value of more than two characters starting "0x" is hexadecimal.
bool parseInt(const QString& raw, int& value) {
    // Surrounding spaces are dropped first, so " 12 " parses as 12.
    const QString text = raw.trimmed();
    bool ok = false;
    int v = 0;
    // The length test keeps a bare "0x" on the decimal path, where it fails. "0x1F" gives 31 and
    // "0X1f" gives the same, since the prefix test ignores case.
    if (text.size() > 2 && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = text.mid(2).toInt(&ok, 16);
    else
        v = text.toInt(&ok, 10);
    // On failure `value` is left untouched, which lets callers preload their default.
    if (ok)
        value = v;
    return ok;
}

// An empty or unparsable value gives `def`, and any result is clamped. For lo 0 and hi 800, "900"
// becomes 800 and "abc" becomes def; so does "-3" for lo 0.
int readInt(const TIniFile& ini, const QString& section, const QString& key, int def, int lo, int hi) {
    int v = def;
    if (!parseInt(ini.readString(section, key), v))
        v = def;
    return std::clamp(v, lo, hi);
}

bool readBool(const TIniFile& ini, const QString& section, const QString& key, bool def) {
    int v = 0;
    // Any nonzero number is true, so "2" and "0x1" are both true and "0x0" is false. Text that is
    // not a number keeps `def` rather than reading as false.
    return parseInt(ini.readString(section, key), v) ? v != 0 : def;
}

// The files were written with the writer's locale decimal separator; accept both usual ones.
double readFloat(const TIniFile& ini, const QString& section, const QString& key, double def, double lo, double hi) {
    QString text = ini.readString(section, key).trimmed();
    bool ok = false;
    // The C locale is tried first, so "99.5" parses directly. "99,5" fails there and is retried
    // below as "99.5".
    double v = QLocale::c().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text.replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // A NaN result falls back to `def`. Any other parsed value, infinities included, is clamped
    // into lo..hi.
    if (!ok || v != v) // NaN compares unequal to itself
        v = def;
    return std::clamp(v, lo, hi);
}

// Windows editors save "Unicode" text as UTF-16 LE behind a byte-order mark, and some as UTF-16
// BE or UTF-8; the old generation itself wrote the ANSI code page without one.
QString decodeText(const QByteArray& bytes) {
    struct TBom {
        const char* mark;
        qsizetype size;
        QStringConverter::Encoding encoding;
    };
    static const TBom boms[] = {{"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
                                {"\xFF\xFE", 2, QStringConverter::Utf16LE},
                                {"\xFE\xFF", 2, QStringConverter::Utf16BE}};
    for (const TBom& bom : boms) {
        if (bytes.startsWith(QByteArrayView(bom.mark, bom.size))) {
            QStringDecoder decoder(bom.encoding, QStringDecoder::Flag::Stateless);
            // Only the bytes after the mark are decoded, so the mark does not become a leading
            // character of the text.
            return decoder.decode(QByteArrayView(bytes).sliced(bom.size));
        }
    }
    // Text with no recognised mark goes here, UTF-8 without a mark included.
    return AnsiCodec::fromAnsi(bytes);
}

bool looksLikeIniText(const QString& text) {
    // A NUL character anywhere refuses the whole text.
    if (text.contains(QChar(0)))
        return false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        // A line counts if it is a bracketed section such as "[PIN3]", even "[]", or an entry with
        // a key before "=". A line that starts with "=" does not count. One such line anywhere is
        // enough.
        if ((t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) || (t.indexOf(QLatin1Char('=')) > 0))
            return true;
    }
    return false;
}

} // namespace

QString PrevGenPinName(int pin) {
    static const char* const names[] = {"PIN3", "PIN4", "PIN5", "PIN7", "PIN8"};
    // pgpNone (5), and any value outside 0..4 including negatives, gets the "not used" text.
    if (pin >= 0 && pin < PrevGenPinCount)
        return QLatin1String(names[pin]);
    return QStringLiteral("使用しない");
}

QString TPrevGenModelFile::CounterCaptionOrDefault(int n) const {
    static const char16_t* const defaults[] = {u"カウンタ１", u"カウンタ２", u"カウンタ３", u"カウンタ４"};
    // Only counters 0..3 exist; any other n gives an empty string, not a default caption.
    if (n < 0 || n >= 4)
        return {};
    return Caption[n].isEmpty() ? QString::fromUtf16(defaults[n]) : Caption[n];
}

TPrevGenPinSummary PrevGenPinSummary(const TPrevGenModelFile& file, int pin) {
    const QString none = QStringLiteral("----------");
    TPrevGenPinSummary s;
    // An out-of-range pin is treated like a disabled line and gets the four dashed lines.
    const bool enabled = pin >= 0 && pin < PrevGenPinCount && file.Pin[pin].Enabled;
    if (!enabled) {
        s.UseSignalProcess = QStringLiteral("情報取得：") + none;
        s.ExceptPin = QStringLiteral("ボーナス判断例外設定：") + none;
        s.CountUpTimingType = QStringLiteral("カウントアップタイミング：") + none;
        s.AddCounter = QStringLiteral("ボーナス回数加算カウンタ：") + none;
        return s;
    }
    const TPrevGenPinSection& p = file.Pin[pin];
    s.UseSignalProcess = QStringLiteral("情報取得：使用する");
    // The lines this one is not detected behind, in ascending order; the dashes when there are
    // none, like the other rows of a line that has nothing to say.
    QStringList except;
    // The line's own Except entry is skipped, so it never lists itself. For pin 1 (PIN4) with
    // Except[0] and Except[3] set, the row reads "PIN3 PIN7".
    for (int m = 0; m < PrevGenPinCount; ++m)
        if (m != pin && p.Except[m])
            except << PrevGenPinName(m);
    s.ExceptPin = QStringLiteral("ボーナス判断例外設定：") + (except.isEmpty() ? none : except.join(QLatin1Char(' ')));
    if (p.CountUpTiming_ON) {
        const int k = p.CountUpTiming_ON_Counter;
        // The caption as the old file holds it: no default name when the key is missing.
        const QString caption = k >= 0 && k < 4 ? file.Caption[k] : QString();
        s.CountUpTimingType = QStringLiteral("カウントアップタイミング：PIN信号がONになった時");
        // The shown number is one-based: k = 2 with caption "BIG" gives "カウンタ3 [BIG]".
        s.AddCounter = QStringLiteral("ボーナス回数加算カウンタ：カウンタ%1 [%2]").arg(QString::number(k + 1), caption);
    } else {
        s.CountUpTimingType = QStringLiteral("カウントアップタイミング：獲得枚数で判断する");
        s.AddCounter = QStringLiteral("ボーナス回数加算カウンタ：枚数判断結果による");
    }
    return s;
}

void ReadPrevGenModelFromIni(const TIniFile& ini, TPrevGenModelFile& out) {
    // The record is reset first, so keys missing from `ini` leave the struct defaults, not values
    // from an earlier read.
    out = TPrevGenModelFile{};
    out.MachineName = ini.readString(QStringLiteral("General"), QStringLiteral("MachineName"));
    const QString counter = QStringLiteral("Counter");
    for (int n = 0; n < 4; ++n) {
        out.Caption[n] = ini.readString(counter, QStringLiteral("Caption%1").arg(n + 1));
        // A missing PayoutCalc key counts as true, matching the struct's initialiser.
        out.PayoutCalc[n] = readBool(ini, counter, QStringLiteral("PayoutCalc%1").arg(n + 1), true);
    }
    for (int n = 0; n < 6; ++n)
        out.PayoutRatio[n] =
            readFloat(ini, QStringLiteral("PayoutRatio"), QStringLiteral("Setting%1").arg(n + 1), 100, 50, 150);

    for (int pin = 0; pin < PrevGenPinCount; ++pin) {
        // Sections are named by PrevGenPinName, for example "PIN3". The exclusion keys append the
        // other line's name, giving "ExceptPIN4".
        const QString s = PrevGenPinName(pin);
        TPrevGenPinSection& p = out.Pin[pin];
        p.Enabled = readBool(ini, s, QStringLiteral("Enabled"), false);
        for (int m = 0; m < PrevGenPinCount; ++m)
            if (m != pin)
                p.Except[m] = readBool(ini, s, QStringLiteral("Except") + PrevGenPinName(m), false);
        p.CountUpTiming_ON = readBool(ini, s, QStringLiteral("CountUpTiming_ON"), false);
        // Counter indices are stored from 0, within 0..5.
        p.CountUpTiming_ON_Counter = readInt(ini, s, QStringLiteral("CountUpTiming_ON_Counter"), 0, 0, 5);
        p.CountUpTiming_Coin = readBool(ini, s, QStringLiteral("CountUpTiming_Coin"), false);
        for (int n = 0; n < 4; ++n) {
            const QString key = QStringLiteral("CountUpTiming_Coin_UpPoint_Counter%1").arg(n + 1);
            // Each counter n reads two keys: "CountUpTiming_Coin_UpPoint_Counter<n+1>" for the
            // value and the same key with "_Enabled" appended for its switch.
            p.CountUpTiming_Coin_UpPoint_Counter[n] = readInt(ini, s, key, 0, -16, 800);
            p.CountUpTiming_Coin_UpPoint_Counter_Enabled[n] = readBool(ini, s, key + QLatin1String("_Enabled"), false);
        }
        p.ShowGetCoinsInBonus = readBool(ini, s, QStringLiteral("ShowGetCoinsInBonus"), false);
        p.BonusStartCoinAdd = readInt(ini, s, QStringLiteral("BonusStartCoinAdd"), 0, 0, 18);
        p.GameCountUpInBonus = readBool(ini, s, QStringLiteral("GameCountUpInBonus"), false);
        p.GameCountClear = readBool(ini, s, QStringLiteral("GameCountClear"), true);
        p.CheckBonusCountLow_NotGamesClear =
            readBool(ini, s, QStringLiteral("CheckBonusCountLow_NotGamesClear"), false);
    }

    // PIN2 is not one of the five lines in Pin[], so it has its own section and record.
    const QString pin2 = QStringLiteral("PIN2");
    TPrevGenVirtualSignal& v = out.Pin2;
    v.Enabled = readBool(ini, pin2, QStringLiteral("Enabled"), false);
    v.CheckGameCount = readInt(ini, pin2, QStringLiteral("CheckGameCount"), 10, 2, 30);
    // Each value is clamped on its own; the order of StartCount and EndCount relative to
    // CheckGameCount is not checked here.
    v.StartCount = readInt(ini, pin2, QStringLiteral("StartCount"), 8, 2, 29);
    v.EndCount = readInt(ini, pin2, QStringLiteral("EndCount"), 5, 2, 30);
    v.CountUpCounter = readInt(ini, pin2, QStringLiteral("CountUpCounter"), 0, 0, 5);
}

TPrevGenReadResult ParsePrevGenModelFile(const QByteArray& bytes, TPrevGenModelFile& out) {
    out = TPrevGenModelFile{};
    // This is checked before decoding, so an empty file reads as Ok with every default.
    if (bytes.isEmpty())
        return TPrevGenReadResult::Ok; // an empty file holds none of the keys: all defaults
    QString text = decodeText(bytes);
    // Lines are normalised to LF before the shape test and before the text is loaded into the INI
    // reader.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A refused text leaves `out` at the defaults set above.
    if (!looksLikeIniText(text))
        return TPrevGenReadResult::NotIniText;
    TIniFile ini;
    ini.loadFromText(text);
    ReadPrevGenModelFromIni(ini, out);
    return TPrevGenReadResult::Ok;
}

TPrevGenReadResult ReadPrevGenModelFile(const QString& path, TPrevGenModelFile& out) {
    out = TPrevGenModelFile{};
    QFile f(path);
    // Existence is tested before opening so that a missing file reports NotFound rather than
    // Unreadable.
    if (!f.exists())
        return TPrevGenReadResult::NotFound;
    if (!f.open(QIODevice::ReadOnly))
        return TPrevGenReadResult::Unreadable;
    // A model file is a few kilobytes; anything far larger is not one.
    if (f.size() > 4 * 1024 * 1024)
        return TPrevGenReadResult::NotIniText;
    return ParsePrevGenModelFile(f.readAll(), out);
}

QString PrevGenReadResultMessage(TPrevGenReadResult result, const QString& path) {
    switch (result) {
    case TPrevGenReadResult::Ok: return {};
    case TPrevGenReadResult::NotFound: return QStringLiteral("機種定義ファイルが見つかりません。\n%1").arg(path);
    case TPrevGenReadResult::Unreadable:
        return QStringLiteral("機種定義ファイルを読み込めませんでした。\n%1").arg(path);
    case TPrevGenReadResult::NotIniText:
        return QStringLiteral("旧形式の機種定義ファイルではないため、変換できません。\n%1").arg(path);
    }
    // Reached only for a result outside the four enumerators.
    return {};
}
