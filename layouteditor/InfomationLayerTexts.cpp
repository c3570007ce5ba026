/*
 * Builds the popups' count lists from fixed number ranges, each number written in full-width
 * digits and followed by its unit.
 */
#include "layouteditor/InfomationLayerTexts.h"

namespace {
// A number in full-width digits ("１６").
QString FullWidthNumber(int number) {
    QString text = QString::number(number);
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(char16_t(0xFF10 + c.digitValue()));
    return text;
}
} // namespace

QStringList SlumpGraphBonusMaxCountTexts() {
    QStringList items;
    for (int n = 5; n <= 20; ++n)
        items << FullWidthNumber(n) + QStringLiteral("回分");
    return items;
}

QStringList SlumpGraphGamesMaxCountTexts() {
    QStringList items;
    // The game bound is chips × 100 − 1 in ASCII digits: 5 chips give 499.
    for (int n = 5; n <= 20; ++n)
        items << FullWidthNumber(n) + QStringLiteral("個(～%1G)").arg(n * 100 - 1);
    return items;
}

QStringList SlumpGraphGradationStepTexts() {
    QStringList items;
    for (int i = 0; i < 8; ++i)
        items << FullWidthNumber(2 * (i + 1)) + QStringLiteral("ポイント");
    return items;
}

QStringList PayoutLogShowLogCountTexts() {
    QStringList items;
    for (int n = 1; n <= 16; ++n)
        items << FullWidthNumber(n) + QStringLiteral("回分");
    return items;
}
