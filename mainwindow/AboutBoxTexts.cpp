/*
 * Builds the about box's texts: the version line, the maker's name, the FTDI library's two version
 * lines, the library list and the credits made from it, and the message for a browser that could
 * not be started. UsedLibraries is the one list of libraries; LibraryCreditsText only formats it,
 * so an entry added there also appears in the credits.
 */
#include "mainwindow/AboutBoxTexts.h"

#include "core/AppVersion.h"

#include <pugixml.hpp>

#include <QUrl>
#include <QtGlobal>

// The build defines PC_LINKS_<NAME> (as the version text, possibly empty) for each optional
// library some folder of the program links; see mainwindow/CMakeLists.txt.

QString AboutVersionText() {
    // The pointer size picks the label: 8-byte pointers give "64bit", any other size "32bit".
    const char* bits = sizeof(void*) == 8 ? "64bit" : "32bit";
    // The first %s gets an empty string, so the text begins with the blank before "(build". The
    // suffix is built as a QString and handed over as UTF-8 bytes, which is how asprintf reads %s.
    return QString::asprintf("%s (build%d.%d)  %s", "", kAppBuildDate, kAppBuildSub,
                             (QString::fromLatin1(bits) + QStringLiteral("/TQ-PulseLink対応版")).toUtf8().constData());
}

QString MakerNameText() { return QStringLiteral("Reelwick-Next Project"); }

QString FtdiFileVersionText(const QString& ftdiLibraryVersion) {
    // The caption is kept even when the version is empty.
    return QStringLiteral("ファイルバージョン : ") + ftdiLibraryVersion;
}

QString FtdiProductVersionText(const QString& ftdiLibraryVersion) {
    // An empty version leaves the caption alone; otherwise the library's name goes before the
    // version.
    return QStringLiteral("製品バージョン : ") +
           (ftdiLibraryVersion.isEmpty() ? QString() : QStringLiteral("libftdi1 ") + ftdiLibraryVersion);
}

QList<TUsedLibrary> UsedLibraries(const QString& ftdiLibraryVersion) {
    QList<TUsedLibrary> out;
    out << TUsedLibrary{QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL v3"),
                        QStringLiteral("ウィンドウ、描画、ネットワーク、シリアルポート")};
    // The macro's value is split as value / 1000 and (value % 1000) / 10, so 1230 would print as
    // "1.23".
    out << TUsedLibrary{QStringLiteral("pugixml"),
                        QStringLiteral("%1.%2").arg(PUGIXML_VERSION / 1000).arg(PUGIXML_VERSION % 1000 / 10),
                        QStringLiteral("MIT License"), QStringLiteral("設定ファイル(XML)の読み書き")};
    // The caller's version may be empty. libusb gets no version at all, so the credits show its
    // name only.
    out << TUsedLibrary{QStringLiteral("libftdi1"), ftdiLibraryVersion, QStringLiteral("LGPL v2.1"),
                        QStringLiteral("FT245RL からの信号取得")};
    out << TUsedLibrary{QStringLiteral("libusb-1.0"), QString(), QStringLiteral("LGPL v2.1"),
                        QStringLiteral("libftdi1 が使用する USB アクセス")};
#ifdef PC_LINKS_LIBZIP
    out << TUsedLibrary{QStringLiteral("libzip"), QStringLiteral(PC_LINKS_LIBZIP),
                        QStringLiteral("BSD 3-Clause License"), QStringLiteral("データログファイル(ZIP)の読み書き")};
#endif
#ifdef PC_LINKS_MINIZIP
    out << TUsedLibrary{QStringLiteral("minizip"), QStringLiteral(PC_LINKS_MINIZIP), QStringLiteral("zlib License"),
                        QStringLiteral("データログファイル(ZIP)の書き込み")};
#endif
#ifdef PC_LINKS_LIBDEFLATE
    out << TUsedLibrary{QStringLiteral("libdeflate"), QStringLiteral(PC_LINKS_LIBDEFLATE),
                        QStringLiteral("MIT License"), QStringLiteral("データログファイルの圧縮")};
#endif
#ifdef PC_LINKS_SDL2
    out << TUsedLibrary{QStringLiteral("SDL2"), QStringLiteral(PC_LINKS_SDL2), QStringLiteral("zlib License"),
                        QStringLiteral("効果音の再生、ゲームパッド")};
#endif
#ifdef PC_LINKS_QCUSTOMPLOT
    out << TUsedLibrary{QStringLiteral("QCustomPlot"), QStringLiteral(PC_LINKS_QCUSTOMPLOT), QStringLiteral("GPL v3"),
                        QStringLiteral("差枚数グラフ")};
#endif
#ifdef PC_LINKS_QTCHARTS
    out << TUsedLibrary{QStringLiteral("Qt Charts"), QStringLiteral(PC_LINKS_QTCHARTS), QStringLiteral("GPL v3"),
                        QStringLiteral("差枚数グラフ")};
#endif
    // The list's order is the order of the credits page.
    return out;
}

QString LibraryCreditsText(const QString& ftdiLibraryVersion) {
    QString text = QStringLiteral("■ 使用ライブラリ\n");
    for (const TUsedLibrary& lib : UsedLibraries(ftdiLibraryVersion)) {
        text += QStringLiteral("・") + lib.name;
        // With no version the name stands alone, with no trailing blank.
        if (!lib.version.isEmpty())
            text += QLatin1Char(' ') + lib.version;
        // Each library takes two lines: name, version and licence, then its use, indented by a
        // full-width space.
        text += QStringLiteral(" (") + lib.licence + QStringLiteral(")\n　") + lib.use + QLatin1Char('\n');
    }
    // A fixed section about the pictures and sounds follows the libraries.
    text += QStringLiteral(
        "\n■ 画像・効果音\n・画像、数字、アイコン、効果音はすべて本プログラムが描画・生成したものです。\n");
    return text;
}

QString BrowserOpenFailedText(const QString& page, const QUrl& address) {
    // The two-argument arg fills %1 and %2 in one pass, so a % inside the page name is not read
    // again as a marker.
    return QStringLiteral("ブラウザを起動できないため、%1を開けませんでした：%2").arg(page, address.toString());
}
