/*
 * Converts colours to and from their eight-digit codes, applies the typing rule of the code box,
 * packs four channel values into one colour, clamps font sizes and filters font family names. The
 * typing rule parses the typed code and then reformats it, so whatever the box accepts is always
 * eight uppercase digits.
 */
#include "core/EditorDialogRules.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

// Uses base 16, width 8 and zero fill; for example, 0xFF00A0 gives "00FF00A0".
QString ColorCodeText(TAlphaColor color) { return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper(); }

std::optional<TAlphaColor> ParseColorCode(const QString& code) {
    // Codes longer than 8 digits are refused before conversion, so the value always fits in 32
    // bits.
    if (code.isEmpty() || code.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = code.toUInt(&ok, 16);
    // toUInt also takes a sign or blanks; a code is digits only.
    const bool digitsOnly = std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
    if (!ok || !digitsOnly)
        return std::nullopt;
    return TAlphaColor(value);
}

QString ColorCodeAfterTyping(const QString& typed, const QString& previous) {
    if (typed.isEmpty())
        return typed;
    QString code = typed;
    // For example, the box holds "0000001F" and the user types A, giving "0000001FA"; the leading
    // '0' is dropped and the result is "000001FA".
    if (code.size() == 9) {
        if (code.front() != QLatin1Char('0'))
            return previous;
        code.remove(0, 1);
    }
    const std::optional<TAlphaColor> color = ParseColorCode(code);
    // A code with anything other than hexadecimal digits leaves the previous code in the box.
    return color ? ColorCodeText(*color) : previous;
}

TAlphaColor ComposeAlphaColor(int alpha, int red, int green, int blue) {
    // Values outside 0..255 are masked rather than clamped; for example, red 256 becomes 0 and red
    // -1 becomes 255.
    return (TAlphaColor(alpha & 0xFF) << 24) | (TAlphaColor(red & 0xFF) << 16) | (TAlphaColor(green & 0xFF) << 8) |
           TAlphaColor(blue & 0xFF);
}

int FontDialogSizeControlValue(int pixelSize) { return std::clamp(pixelSize, kFontDialogMinSize, kFontDialogMaxSize); }

QStringList FontDialogFamilyNames(const QStringList& installed) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : installed) {
        // Duplicates are checked on the exact name, while the length limit counts the trimmed
        // name.
        if (name.contains(QLatin1Char('@')) || name.trimmed().size() >= 32 || seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps the installed order for names that the collator ranks as equal.
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}
