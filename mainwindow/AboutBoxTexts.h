#pragma once

#include <QList>
#include <QString>

class QUrl;

// The texts of the about box: the build, the maker, the FTDI library, the credits, and what is
// said when its pages cannot be opened.

// " (build20250720.0)  64bit/TQ-PulseLink対応版"
QString AboutVersionText();
QString MakerNameText();
// The driver group's two lines for the FTDI library's version (empty when unknown: the
// captions alone).
QString FtdiFileVersionText(const QString& ftdiLibraryVersion);
QString FtdiProductVersionText(const QString& ftdiLibraryVersion);

// A third-party library this program is built with, for the credits.
struct TUsedLibrary {
    QString name;
    QString version; // empty when the build does not know it
    QString licence;
    QString use; // what the program uses it for, in the program's words
};

// Qt, pugixml and libftdi1 (with its version as the library reports it, empty when unknown)
// always; the others as the build links them.
QList<TUsedLibrary> UsedLibraries(const QString& ftdiLibraryVersion);
// The credits page of the about box: the libraries with their licences, and where the
// pictures and sounds come from.
QString LibraryCreditsText(const QString& ftdiLibraryVersion);

// No browser could be started for one of the maker's pages ("ホームページ", "オンラインマニュアル"):
// the page's address goes with it, so that the user can open it by hand.
QString BrowserOpenFailedText(const QString& page, const QUrl& address);
