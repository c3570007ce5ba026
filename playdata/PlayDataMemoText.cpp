/*
 * Converts the games memo array and the file's memo to and from their byte parts in a play-data
 * archive. Building writes "index,memo" lines ended by CR LF in the ANSI code page. Parsing
 * decodes by byte-order mark or ANSI, drops a leading U+FEFF, splits lines with SplitTextLines and
 * stores each valid line. The file memo is UTF-8 behind a byte-order mark, and MemoAsOneRow
 * flattens a memo for a grid.
 */
#include "playdata/PlayDataMemoText.h"

#include "core/AnsiCodec.h"
#include "core/CaptureState.h"

#include <QStringDecoder>

namespace PlayDataMemoText {

namespace {
// Writing breaks, rather than skips, at the first index past this one, so slot 1,000,000 is read
// but never written.
constexpr int kLastWrittenIndex = 999999;
// The memo array has 1,000,001 slots; files of older writers may use the last one.
constexpr int kLastReadIndex = kGamesMemoSlots - 1;
// The read limit applies before trimming and the kept length after it, so leading blanks count
// against the 999 characters.
constexpr int kMemoReadLimit = 999;
constexpr int kMemoKeptLength = 256;

// Covers NUL, tab, CR, LF and the space alike.
bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// Decodes by a leading byte-order mark, else as the ANSI code page.
QString DecodeMemoPart(const QByteArray& part) {
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(part)) {
        QStringDecoder decoder(*bom, QStringConverter::Flag::Default);
        return decoder.decode(part);
    }
    return AnsiCodec::fromAnsi(part);
}
} // namespace

// Two indexes close in from both ends. " \tabc\r" gives "abc", and an all-blank text gives an
// empty string.
QString TrimBlanksAndControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && IsBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// "a\r\nb\n" gives "a","b"; "a\n\nb" gives "a","","b"; an empty text gives an empty list.
QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // CR LF is one ending, so it does not add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray BuildGamesMemoPart(const TGamesMemoArray& memos, bool* lossless) {
    QString text;
    for (int index : memos.usedIndexes()) {
        if (index > kLastWrittenIndex)
            break;
        const QString memo = memos[index];
        // An index that is in use but holds only blanks writes no line.
        if (TrimBlanksAndControls(memo).isEmpty())
            continue;
        text += QString::number(index);
        text += QLatin1Char(',');
        text += memo;
        text += QLatin1String("\r\n");
    }
    return AnsiCodec::toAnsi(text, lossless);
}

void ParseGamesMemoPart(const QByteArray& part, TGamesMemoArray& memos, int* skippedLines) {
    int skipped = 0;
    QString text = DecodeMemoPart(part);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (const QString& line : SplitTextLines(text)) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0) {
            ++skipped;
            continue;
        }
        bool ok = false;
        const int index = line.left(comma).toInt(&ok, 10);
        // Unparsable numbers and indexes outside 0 .. 1,000,000 are counted and skipped.
        if (!ok || index < 0 || index > kLastReadIndex) {
            ++skipped;
            continue;
        }
        // "7,  hello\r" is split before the CR. The 999-character cut gives "  hello", and
        // trimming gives "hello", which is kept whole because it is under 256.
        const QString memo = TrimBlanksAndControls(line.mid(comma + 1, kMemoReadLimit)).left(kMemoKeptLength);
        memos.set(index, memo);
    }
    if (skippedLines)
        *skippedLines = skipped;
}

QByteArray BuildFileMemoPart(const QString& memo) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + memo.toUtf8() + QByteArrayLiteral("\r\n");
}

QString ReadFileMemoPart(const QByteArray& part) {
    QByteArray bytes = part;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString joined;
    // Every line gains CR LF: "a\nb" reads back as "a\r\nb\r\n".
    for (const QString& line : SplitTextLines(QString::fromUtf8(bytes)))
        joined += line + QLatin1String("\r\n");
    return joined;
}

QString MemoAsOneRow(const QString& text) {
    QStringList lines = SplitTextLines(text);
    // "a\r\nb\r\n" gives "a b", because the final ending adds no empty line.
    return lines.join(QLatin1Char(' '));
}

} // namespace PlayDataMemoText
