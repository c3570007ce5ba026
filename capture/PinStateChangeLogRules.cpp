/*
 * Turns a pin-state-change event into the text of its code and the colour of its row; the row
 * colour is the event colour blended over white.
 */
#include "capture/PinStateChangeLogRules.h"

#include "core/CaptureRecords.h"

#include <QString>

#include <cmath>

using namespace PinStateChangeCode;

QString PinStateChangeCodeText(Word code) {
    QString text;
    if (code & Raw) {
        const int line = code & 0x0F;
        text = line == 6 ? QStringLiteral("外部入力") : QStringLiteral("PIN") + QString::number(line);
        if (code & Start)
            text += QStringLiteral(" (ON)");
        if (code & End)
            text += QStringLiteral(" (OFF)");
        return text;
    }
    // Masking with 0x0FFF drops the start and end bits, so 0x1001 reads as CoinIn and then gains "
    // (START)".
    switch (code & 0x0FFF) {
    case CoinIn: text = QStringLiteral("CoinIN"); break;
    case CoinOut: text = QStringLiteral("CoinOUT"); break;
    case BonusBIG: text = QStringLiteral("BonusBIG"); break;
    case BonusREG: text = QStringLiteral("BonusREG"); break;
    case BonusART: text = QStringLiteral("BonusART"); break;
    case BonusOPT: text = QStringLiteral("BonusOPT"); break;
    default: break;
    }
    if (code & Start)
        text += QStringLiteral(" (START)");
    if (code & End)
        text += QStringLiteral(" (END)");
    return text;
}

TAlphaColor PinStateChangeEventColor(const TPinStateChangeLogData& event) {
    const Word code = event.ChangePinStatus;
    if (code & Raw)
        return 0xFFD3D3D3;
    // Bonus bits are tested in this order, so an event that carries several of them takes the
    // colour of the first one that matches.
    if (code & BonusOPT)
        return 0xFFFFA500;
    if (code & BonusART)
        return 0xFF00FFFF;
    if (code & BonusREG)
        return 0xFF90EE90;
    if (code & BonusBIG)
        return 0xFFFF0000;
    if (event.LatePayoutFlag == 1)
        return 0xFF800080;
    // A negative odd game (the reset marker's -1) has remainder -1: white.
    switch (event.AllStartGames % 2) {
    case 1: return 0xFF0000FF;
    case 0: return 0xFFFFFF00;
    default: return 0xFFFFFFFF;
    }
}

TAlphaColor PinStateChangeRowColor(const TPinStateChangeLogData& event) {
    const TAlphaColor c = PinStateChangeEventColor(event);
    // Each channel becomes 255·(1−opacity) + channel·opacity, rounded: a zero channel at 20 %
    // gives lround(204.0) = 204.
    const double opacity = (event.ChangePinStatus & Start) ? 0.5 : 0.2;
    auto over = [&](int shift) {
        const double channel = double((c >> shift) & 0xFF);
        return TAlphaColor(std::lround(255.0 * (1.0 - opacity) + channel * opacity)) << shift;
    };
    return 0xFF000000u | over(16) | over(8) | over(0);
}
