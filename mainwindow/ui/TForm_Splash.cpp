/*
 * A frameless, stay-on-top 600x130 splash window shown while the program starts. The constructor
 * draws the title picture once into m_title and places the build label, the progress bar and the
 * count label by hand, with no layout. paintEvent fills the window's background and copies the
 * title picture over its top band. setStartupProgress updates the bar and the count together, and
 * showSplash pumps events so the window appears while start-up work still blocks the loop.
 */
#include "mainwindow/ui/TForm_Splash.h"

#include "core/AppVersion.h"
#include "core/ui/FormPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 130;
// Height of the title band at the top; the build label sits just below it, and the bar and count
// sit along the bottom edge.
constexpr int kBandHeight = 86;
} // namespace

TForm_Splash::TForm_Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form_Splash"));
    setFixedSize(kWidth, kHeight);
    m_title = TitlePicture(QSize(kWidth, kBandHeight));

    Label_buildText = new QLabel(this);
    Label_buildText->setObjectName(QStringLiteral("Label_buildText"));
    Label_buildText->setText(QString::asprintf("%s (build%d.%d)", "", kAppBuildDate, kAppBuildSub));
    // Right-aligned in the 192 pixels that end 8 short of the right edge, at x 400 and y 92.
    Label_buildText->setGeometry(kWidth - 200, kBandHeight + 6, 192, 16);
    Label_buildText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ProgressBar_StartUpSequence = new QProgressBar(this);
    ProgressBar_StartUpSequence->setObjectName(QStringLiteral("ProgressBar_StartUpSequence"));
    ProgressBar_StartUpSequence->setRange(0, 25);
    ProgressBar_StartUpSequence->setTextVisible(false);
    // Spans x 12 to 542 at y 108, which leaves the right end free for the count label at x 548.
    ProgressBar_StartUpSequence->setGeometry(12, kHeight - 22, kWidth - 70, 12);
    ProgressBar_StartUpSequence->setWindowOpacity(0.5);

    Label_ProgressCount = new QLabel(QStringLiteral("0"), this);
    Label_ProgressCount->setObjectName(QStringLiteral("Label_ProgressCount"));
    Label_ProgressCount->setGeometry(kWidth - 52, kHeight - 26, 40, 20);
    Label_ProgressCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    CenterFormOnScreen(this);
}

// Paints on a black ARGB image of the requested size: three grey-shaded reels, each showing a red
// "7", then the program's name as an outlined, gradient-filled text path to the right of them.
QImage TForm_Splash::TitlePicture(const QSize& size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Three reels, as a slot machine's window shows them.
    const int reelW = size.height() - 24;
    for (int i = 0; i < 3; ++i) {
        // The reels are square, with reel width equal to height; with the 86-pixel band that makes
        // them 62 wide, at x 16, 84 and 152, from y 12 to 74.
        const QRectF reel(16 + i * (reelW + 6), 12, reelW, size.height() - 24);
        QLinearGradient g(reel.topLeft(), reel.bottomLeft());
        g.setColorAt(0, QColor(0x60, 0x60, 0x60));
        g.setColorAt(0.5, QColor(0xF0, 0xF0, 0xF0));
        g.setColorAt(1, QColor(0x60, 0x60, 0x60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(reel, 4, 4);
        QFont f;
        // The digit is 70 percent of the reel height, 43 pixels for a 62-pixel reel.
        f.setPixelSize(int(reel.height() * 0.7));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0xD0, 0x10, 0x10));
        p.drawText(reel, Qt::AlignCenter, QStringLiteral("7"));
    }
    // The title text starts 12 pixels after the third reel, at x 232 for the 86-pixel band.
    const int textLeft = 16 + 3 * (reelW + 6) + 12;
    QFont title;
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    QPainterPath path;
    // addText takes a baseline, here y 57 for the 86-pixel band, so the 40-pixel text sits roughly
    // centred in the band.
    path.addText(textLeft, size.height() / 2 + 14, title, QStringLiteral("Reelwick-Next"));
    // The gradient runs vertically from y 10 to 10 above the bottom, so each letter shades from
    // yellow at the top to orange at the bottom.
    QLinearGradient tg(0, 10, 0, size.height() - 10);
    tg.setColorAt(0, QColor(0xFF, 0xE0, 0x60));
    tg.setColorAt(1, QColor(0xE0, 0x80, 0x10));
    p.setPen(QPen(QColor(0x40, 0x20, 0x00), 2));
    p.setBrush(tg);
    p.drawPath(path);
    return img;
}

void TForm_Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x28, 0x28, 0x30));
    // The image covers only the top band; the filled colour shows through below it.
    p.drawImage(0, 0, m_title);
}

void TForm_Splash::showSplash() {
    show();
    raise();
    // Lets the splash paint at once, even though the caller goes on with blocking start-up work.
    QApplication::processEvents();
}

void TForm_Splash::setStartupProgress(int count) {
    // The bar stops at its maximum, but the label shows the raw count even beyond it.
    ProgressBar_StartUpSequence->setValue(std::min(count, ProgressBar_StartUpSequence->maximum()));
    Label_ProgressCount->setText(QString::number(count));
}
