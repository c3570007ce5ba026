#pragma once

// The memo rules of the games log window: the automatic bonus text the counting engine appends,
// the store from the memo editor, and the five user-defined quick texts.

#include "capture/IHistoryWindows.h"

#include <QString>

class TGamesMemoArray;

// A memo holds at most this many UTF-16 code units.
inline constexpr int kGamesMemoMaxLength = 256;

// The old memo, one blank and the added text, cut to 256 code units (so once a memo is full,
// further texts are dropped whole). A cut never leaves half of a surrogate pair at the end.
QString GamesLogMemoAppendedText(const QString& oldText, const QString& addText);
// Applies the append to memo g; an index outside the memo array changes nothing.
void GamesLogMemoAddBonusText(TGamesMemoArray& memos, int g, const QString& addText);

// Whether the editor may store a memo for game a: 1 .. the live game count.
bool GamesLogMemoStoreAllowed(int a, int liveGameCount);

// The switches of the automatic bonus texts as the window has them at creation.
TGamesLogBonusAddTextSwitches GamesLogDefaultBonusAddTextSwitches();

// The text without leading and trailing blanks (spaces and control characters; a full-width
// space is text).
QString GamesLogTrimBlanks(const QString& text);

// The quick-button text of user text i (0..4): trimmed, or "ユーザー定義<i+1>" when empty.
QString GamesLogUserDefinedText(int i, const QString& text);
