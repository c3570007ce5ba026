#pragma once

// The text parts of a play-data archive: the per-game memos ("GamesMemo.data", one line
// "index,memo" per used memo in the system ANSI code page) and the user's memo of the file
// ("GamesLogFileMemo.data", UTF-8 with byte-order mark).

#include <QByteArray>
#include <QString>
#include <QStringList>

class TGamesMemoArray;

namespace PlayDataMemoText {

// Blanks and control characters (everything up to U+0020) cut from both ends.
QString TrimBlanksAndControls(const QString& text);

// One line per memo index 0 .. 999,999 whose memo is not empty once trimmed; the memo goes out
// as stored (untrimmed). Characters the ANSI code page cannot hold become "?" (lossless says
// whether that happened).
QByteArray BuildGamesMemoPart(const TGamesMemoArray& memos, bool* lossless = nullptr);

// Stores every line of the part into memos: the index before the first comma (0 .. 1,000,000),
// the memo after it (at most 999 characters, trimmed, cut to 256). Lines without a comma or
// with another index are skipped; their count goes to skippedLines. The part is in the ANSI code
// page unless it starts with a byte-order mark.
void ParseGamesMemoPart(const QByteArray& part, TGamesMemoArray& memos, int* skippedLines = nullptr);

// The memo of the file as the writer stores it: the text unchanged and CR LF.
QByteArray BuildFileMemoPart(const QString& memo);
// The part's lines (UTF-8, an optional byte-order mark), each ended by CR LF.
QString ReadFileMemoPart(const QByteArray& part);

// Lines of a text split at CR LF, CR or LF, as a text list reads them (a last line without an
// ending counts; an ending at the very end adds no empty line).
QStringList SplitTextLines(const QString& text);

// A memo shown in one grid row: its lines joined by blanks, without the last line's end.
QString MemoAsOneRow(const QString& text);

} // namespace PlayDataMemoText
