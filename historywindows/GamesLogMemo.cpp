/*
 * Implements the memo rules: the bonus-text append with its 256-unit cap, the store range check,
 * the default bonus-text switches, and the trimming behind the quick-button texts.
 * GamesLogMemoAddBonusText builds on GamesLogMemoAppendedText, and GamesLogUserDefinedText builds
 * on GamesLogTrimBlanks.
 */
#include "historywindows/GamesLogMemo.h"

#include "core/CaptureState.h"

QString GamesLogMemoAppendedText(const QString& oldText, const QString& addText) {
    // The blank is added even to an empty memo, so "" and "BIG" give " BIG".
    QString text = oldText + QLatin1Char(' ') + addText;
    if (text.size() > kGamesMemoMaxLength) {
        text.truncate(kGamesMemoMaxLength);
        // If the 256th unit opens a surrogate pair, dropping it leaves 255 units and no lone high
        // surrogate.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

void GamesLogMemoAddBonusText(TGamesMemoArray& memos, int g, const QString& addText) {
    if (g < 0 || g >= memos.count())
        return;
    memos.set(g, GamesLogMemoAppendedText(memos[g], addText));
}

// Record 0 never takes a memo: a = 0 gives false, as does any a above the live count.
bool GamesLogMemoStoreAllowed(int a, int liveGameCount) { return a > 0 && a <= liveGameCount; }

TGamesLogBonusAddTextSwitches GamesLogDefaultBonusAddTextSwitches() {
    TGamesLogBonusAddTextSwitches s;
    s.BonusAddText_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled = false;
    s.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled = true;
    s.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled = false;
    s.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled = false;
    s.BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled = false;
    s.BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled = false;
    s.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled = true;
    s.BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled = true;
    return s;
}

QString GamesLogTrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    // Anything at or below U+0020 counts as blank, so an all-blank text trims to empty, while
    // U+3000 is above that and stays.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString GamesLogUserDefinedText(int i, const QString& text) {
    const QString trimmed = GamesLogTrimBlanks(text);
    return trimmed.isEmpty() ? QStringLiteral("ユーザー定義%1").arg(i + 1) : trimmed;
}
