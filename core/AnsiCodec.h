#pragma once

#include <QByteArray>
#include <QString>

// The Japanese Windows ANSI code page (CP932), in which CSV exports and the per-game memos of
// play-data archives are stored. Characters CP932 cannot hold become "?"; bytes that are not
// CP932 become U+FFFD. The flag tells whether anything was replaced.
namespace AnsiCodec {
QByteArray toAnsi(const QString& text, bool* lossless = nullptr);
QString fromAnsi(const QByteArray& bytes, bool* lossless = nullptr);
// False when the platform has no CP932 converter (Qt built without ICU).
bool isAvailable();
} // namespace AnsiCodec
