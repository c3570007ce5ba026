// The caption label, the layer base panel, the backgrounds, the scene picture and the text
// information box as items of a scene.
#include "core/AppStatusLine.h"
#include "core/CaptureState.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/DropShadowImage.h"
#include "core/ui/TItemShadowEffect.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TFrameBoxItem.h"
#include "pictures/TPictureQueue.h"
#include "tests/mainwindow/ui/SceneRender.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGraphicsScene>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

QImage Plain(QRgb color, int width = 20, int height = 20) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(color));
    return image;
}

// Smooth enough to be scaled, different in every part, wider than high.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / (width - 1), y * 255 / (height - 1),
                          int(127.5 + 127 * std::sin(x / 50.0) * std::cos(y / 35.0)));
    }
    return image;
}

// The mean difference of two pictures of one size, in levels of a colour channel.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (3.0 * x.width() * x.height());
}

const TImageWrapMode kPlacements[] = {iwFit, iwStretch, iwTile, iwCenter, iwOriginal};
const char* const kPlacementNames[] = {"fit", "stretch", "tile", "centre", "top left"};

struct TFakeCaptionPage : ICaptionSettingPage {
    QStringList fonts;
    int readBacks = 0;
    void ShowCaptionFont(const QFont& font) override { fonts << font.family(); }
    void GetCounterCaptionSettingFromCaptionLabel() override { ++readBacks; }
};

struct TFakeDetailPage : ITextInfomationDetailPage {
    int readBacks = 0;
    void GetTextInfomationItemVisible() override { ++readBacks; }
};

// A background's settings that its shadow depends on.
struct TBackgroundLook {
    QRgb color = 0xFFE0E0E0;
    QSizeF size{160, 110};
    QImage picture;
};

TFPBackGround* NewBackground(QGraphicsScene& scene, const TBackgroundLook& look) {
    auto* bg = new TFPBackGround;
    scene.addItem(bg);
    bg->setPos(20, 30);
    bg->SetBackGroundColor(look.color);
    bg->SetSize(look.size);
    bg->SetBackGroundImage_FrontImage(look.picture);
    bg->SetShadowEnabled(true);
    return bg;
}

// A picture that covers part of its rectangle: a disc, clear around it.
QImage Disc(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 60));
    p.drawEllipse(QRectF(0, 0, width, height));
    return image;
}

struct TDisplayItemsSelection : IObjectMoveSelection {
    QGraphicsObject* target = nullptr;
    bool EnabledSelection() const override { return true; }
    void SetSelectionTarget(QGraphicsObject* item) override { target = item; }
};

} // namespace

Q_DECLARE_METATYPE(TBackgroundLook)

class TestDisplayItems : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString WritePng(const QString& name, const QImage& image) {
        const QString path = m_dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }
    // A picture larger than the items in both directions, and its file, made once.
    QImage m_gradient;
    QString m_gradientFile;
    const QString& GradientFile() {
        if (m_gradientFile.isEmpty()) {
            m_gradient = Gradient(1200, 900);
            m_gradientFile = WritePng(QStringLiteral("gradient.png"), m_gradient);
        }
        return m_gradientFile;
    }

private slots:
    void cleanup() {
        SetObjectMoveSelection(nullptr);
        NowBonusFlag = 0;
    }

    // ---- Caption label ----

    void captionShowsItsModeText() {
        TFPCaptionLabel caption;
        QCOMPARE(caption.Size(), QSizeF(90, 21));
        caption.SetDefaultText(cltbmNormal, QStringLiteral("差枚数"));
        caption.SetDefaultText(cltbmBIG, QStringLiteral("BIG中差枚"));
        caption.SetTextBonusMode(cltbmBIG);
        QCOMPARE(caption.CaptionText(), QStringLiteral("BIG中差枚"));
        // A default text of another mode changes nothing visible.
        caption.SetDefaultText(cltbmREG, QStringLiteral("REG中差枚"));
        QCOMPARE(caption.CaptionText(), QStringLiteral("BIG中差枚"));
        caption.SetOverwriteText(cltbmBIG, QStringLiteral("  "));
        QCOMPARE(caption.CaptionText(), QStringLiteral("BIG中差枚"));
        caption.SetOverwriteText(cltbmBIG, QStringLiteral(" BIG "));
        QCOMPARE(caption.CaptionText(), QStringLiteral(" BIG "));
        caption.SetTextBonusMode(cltbmNormal);
        QCOMPARE(caption.CaptionText(), QStringLiteral("差枚数"));
        QCOMPARE(caption.GetDefaultCaptionText_ModeNormal(), QStringLiteral("差枚数"));
    }

    void captionDrawsOutlinedTextOnItsBackground() {
        QGraphicsScene scene;
        auto* caption = new TFPCaptionLabel;
        scene.addItem(caption);
        caption->setPos(10, 10);
        QFont font;
        font.setPixelSize(14);
        caption->SetTextFont(font);
        caption->SetDefaultText(cltbmNormal, QStringLiteral("ABC"));
        caption->SetTextBonusMode(cltbmNormal);
        caption->SetTextFontColor(0xFFFFFFFF);
        caption->SetTextBorderColor(0xFF000000);
        caption->SetTextBorderThickness(1);
        caption->SetBaseBGColor(0xFF0000FF);
        caption->SetFrameBoxLineColor(0xFF00FF00);
        caption->SetFrameBoxLineThickness(2);
        // The same drawing as a counter's text, on a transparent bitmap of the item's size.
        TCounterTextDraw draw;
        draw.Text = QStringLiteral("ABC");
        draw.Font = caption->TextFont();
        draw.FontColor = 0xFFFFFFFF;
        draw.BorderColor = 0xFF000000;
        draw.BorderThickness = 1;
        draw.Width = 90;
        draw.Height = 21;
        QCOMPARE(caption->CaptionBitmap(), DrawCounterTextImage(draw));
        const QImage shown = RenderScene(scene, QRectF(0, 0, 120, 40));
        QCOMPARE(shown.pixel(9, 20), qRgb(0, 255, 0)); // the frame line lies outside
        QCOMPARE(shown.pixel(8, 20), qRgb(0, 255, 0));
        QCOMPARE(shown.pixel(7, 20), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(95, 28), qRgb(0, 0, 255)); // background where no text is
    }

    // Each mode's text is drawn once for a look; a new look draws it anew.
    void captionRedrawsAfterALookChange() {
        TFPCaptionLabel caption;
        caption.SetDefaultText(cltbmNormal, QStringLiteral("差枚数"));
        caption.SetDefaultText(cltbmBIG, QStringLiteral("BIG中"));
        caption.SetTextBonusMode(cltbmBIG);
        const QImage big = caption.CaptionBitmap();
        caption.SetTextBonusMode(cltbmNormal);
        caption.SetTextBonusMode(cltbmBIG);
        QCOMPARE(caption.CaptionBitmap(), big);
        caption.SetTextFontColor(0xFFFF0000);
        QVERIFY(caption.CaptionBitmap() != big);
        TCounterTextDraw draw;
        draw.Text = QStringLiteral("BIG中");
        draw.Font = caption.TextFont();
        draw.FontColor = 0xFFFF0000;
        draw.BorderColor = caption.TextBorderColor();
        draw.Width = 90;
        draw.Height = 21;
        QCOMPARE(caption.CaptionBitmap(), DrawCounterTextImage(draw));
        caption.SetSize(QSizeF(60, 21));
        QCOMPARE(caption.CaptionBitmap().size(), QSize(60, 21));
    }

    void captionAutoSizesToItsText() {
        TFPCaptionLabel caption;
        caption.SetDefaultText(cltbmNormal, QStringLiteral("総ゲーム数"));
        caption.SetTextBonusMode(cltbmNormal);
        caption.SetTextDrawMargin(2);
        caption.SetTextBorderThickness(1);
        caption.SetAutoResize(true);
        const QFontMetricsF metrics(caption.TextFont());
        QCOMPARE(caption.Size(), QSizeF(std::ceil(metrics.horizontalAdvance(caption.CaptionText())) + 6,
                                        std::ceil(metrics.height()) + 6));
        // An empty text draws an empty image; a zero-sized item still draws into 1 x 1.
        caption.SetAutoResize(false);
        caption.SetSize(QSizeF(0, 0));
        QCOMPARE(caption.CaptionBitmap().size(), QSize(1, 1));
    }

    // A caption sizing itself to a text of thousands of characters stops at its widest; one whose
    // characters take no room however many there are is as wide as its text.
    void captionAutoSizeOfLongTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("widest");
        QTest::newRow("5,000 kana") << QString(5000, u'あ') << true;
        QTest::newRow("3,000 zero-width spaces and a kanji") << QString(3000, QChar(0x200B)) + u'総' << false;
        QTest::newRow("20,000 narrow letters") << QString(20000, u'i') << true;
        QTest::newRow("zero-width spaces, then enough kana")
            << QString(2000, QChar(0x200B)) + QString(400, u'あ') << true;
    }
    void captionAutoSizeOfLongTexts() {
        QFETCH(QString, text);
        QFETCH(bool, widest);
        TFPCaptionLabel caption;
        caption.SetDefaultText(cltbmNormal, text);
        caption.SetTextBonusMode(cltbmNormal);
        caption.SetAutoResize(true);
        const qreal width = std::ceil(QFontMetricsF(caption.TextFont()).horizontalAdvance(text));
        QCOMPARE(caption.Width(), widest ? qreal(kCaptionMaxWidth) : width);
        QVERIFY(widest == (width >= kCaptionMaxWidth));
    }

    void captionTellsItsPage() {
        TFPCaptionLabel caption;
        TFakeCaptionPage page;
        QFont font(QStringLiteral("Noto Sans"));
        caption.SetTextFont(font);
        QVERIFY(page.fonts.isEmpty());
        caption.SynchronizeLayoutSettingFrame = &page;
        caption.SetTextFont(font);
        QCOMPARE(page.fonts, QStringList{QStringLiteral("Noto Sans")});
        caption.CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel();
        QCOMPARE(page.readBacks, 1);

        TDisplayItemsSelection selection;
        SetObjectMoveSelection(&selection);
        caption.FrameClick();
        QCOMPARE(selection.target, &caption);
    }

    // ---- Layer base panel ----

    void panelCorners() {
        TFPLayerBasePanel panel;
        QCOMPARE(panel.Size(), QSizeF(165, 162));
        panel.SetSize(QSizeF(100, 50));
        panel.SetFrameBoxLineCornerType(fblctOuterFrameRound);
        panel.SetFrameBoxLineCornerRadius(8);
        panel.SetFrameBoxLineThickness(3);
        const TFrameBoxItem* rect = panel.Rectangle_LayerBasePanel;
        QCOMPARE(rect->Rect(), QRectF(-3, -3, 106, 56));
        QCOMPARE(rect->CornerShape(), TFrameCornerShape::Round);
        QCOMPARE(rect->Radius(), 8.0);
        // The outer line stays around a new width.
        panel.SetFrameWidth(120);
        QCOMPARE(rect->Rect(), QRectF(-3, -3, 126, 56));
        // Square corners forget the radius; round ones need it set again.
        panel.SetFrameBoxLineCornerType(fblctInnerFrameRightAngle);
        QCOMPARE(panel.FrameBoxLineCornerRadius(), 0);
        QCOMPARE(rect->Rect(), QRectF(0, 0, 120, 50));
        panel.SetFrameBoxLineCornerType(fblctInnerFrameBevel);
        QCOMPARE(rect->Radius(), 0.0);
        panel.SetFrameBoxLineCornerRadius(5);
        QCOMPARE(rect->CornerShape(), TFrameCornerShape::Bevel);
        QCOMPARE(rect->Radius(), 5.0);
    }

    void panelDrawsFillAndLine() {
        QGraphicsScene scene;
        auto* panel = new TFPLayerBasePanel;
        scene.addItem(panel);
        panel->setPos(10, 10);
        panel->SetSize(QSizeF(40, 30));
        panel->Rectangle_LayerBasePanel->SetFillColor(0xFF203040);
        panel->SetFrameBoxLineColor(0xFFFF0000);
        panel->SetFrameBoxLineThickness(2);
        const QImage shown = RenderScene(scene, QRectF(0, 0, 60, 50));
        QCOMPARE(shown.pixel(10, 20), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(11, 20), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(12, 20), qRgb(0x20, 0x30, 0x40));
        QCOMPARE(shown.pixel(9, 20), qRgb(255, 255, 255));
    }

    // ---- Backgrounds ----

    // A picture comes in the background; only a good file replaces the one held, a missing one
    // silently, one that exists but cannot be shown named on the status line.
    void backgroundPictureComesOnlyFromGoodFiles() {
        TFPBackGround bg;
        QCOMPARE(bg.Size(), QSizeF(100, 100));
        bg.SetBackGroundImage_Front(WritePng(QStringLiteral("red.png"), Plain(0xFFFF0000)));
        QVERIFY(bg.FrontPicturePending());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(!bg.FrontPicturePending());
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(255, 0, 0));
        const qint64 red = bg.BackGroundImage_Front().cacheKey();
        ClearAppStatusMessages();
        bg.SetBackGroundImage_Front(m_dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().cacheKey(), red);
        QVERIFY(AppStatusHistory().entry(0).isEmpty());
        QFile bad(m_dir.filePath(QStringLiteral("bad.png")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("\x89PNG\r\n\x1a\n broken");
        bad.close();
        bg.SetBackGroundImage_Front(bad.fileName());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().cacheKey(), red);
        QVERIFY(AppStatusHistory().entry(0).contains(bad.fileName()));
        bg.SetBackGroundImage_Front(QStringLiteral("/dev/zero"));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(AppStatusHistory().entry(0).contains(QStringLiteral("通常のファイルではありません")));
    }

    // A layout's load replaces the pictures its items ask for: each lets go of what it holds as the
    // load asks (so the load's pictures have its room), and a picture the load cannot show leaves
    // nothing, not the earlier layout's. Outside a load an item keeps its picture until the new one.
    void aLoadsAskLetsGoOfThePictureItReplaces() {
        const QString red = WritePng(QStringLiteral("red.png"), Plain(0xFFFF0000));
        const QString blue = WritePng(QStringLiteral("blue.png"), Plain(0xFF0000FF));
        QFile bad(m_dir.filePath(QStringLiteral("bad.png")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("\x89PNG\r\n\x1a\n broken");
        bad.close();
        TPictureQueue& pictures = TPictureQueue::Instance();
        TFPBackGround bg;
        TFPScenePicture scene;
        const auto load = [&](const QString& file) {
            pictures.BeginLoad();
            bg.SetBackGroundImage_Front(file);
            scene.ScenePictureLoad(sptBIG, file);
            const bool letGo = bg.BackGroundImage_Front().isNull() && scene.ScenePicture(sptBIG).size() == QSize(1, 1) &&
                               pictures.PicturesHeld() == 0;
            pictures.EndLoad();
            return letGo && pictures.WaitForPictures();
        };
        QVERIFY(load(red));
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(scene.ScenePicture(sptBIG).pixel(5, 5), qRgb(255, 0, 0));
        QVERIFY(load(blue));
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(0, 0, 255));
        QCOMPARE(scene.ScenePicture(sptBIG).pixel(5, 5), qRgb(0, 0, 255));
        QVERIFY(load(bad.fileName()));
        QVERIFY(bg.BackGroundImage_Front().isNull());
        QCOMPARE(scene.ScenePicture(sptBIG).size(), QSize(1, 1));

        bg.SetBackGroundImage_Front(red);
        QVERIFY(pictures.WaitForPictures());
        bg.SetBackGroundImage_Front(blue);
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(255, 0, 0));
        QVERIFY(pictures.WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(0, 0, 255));
    }

    // An item's newer picture replaces one still being read, and a cleared picture never comes:
    // what lands is what the item asked for last.
    void onlyTheLastAskedPictureLands() {
        const QString red = WritePng(QStringLiteral("red.png"), Plain(0xFFFF0000));
        const QString blue = WritePng(QStringLiteral("blue.png"), Plain(0xFF0000FF));
        TFPBackGround bg;
        bg.SetBackGroundImage_Front(red);
        bg.SetBackGroundImage_Front(blue);
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().pixel(5, 5), qRgb(0, 0, 255));
        bg.SetBackGroundImage_Front(red);
        bg.SetBackGroundImage_FrontImage(QImage());
        QVERIFY(!bg.FrontPicturePending());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(bg.BackGroundImage_Front().isNull());
        TFPScenePicture scene;
        scene.ScenePictureLoad(sptBIG, red);
        scene.ScenePictureClear(sptBIG);
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(scene.ScenePicture(sptBIG).size(), QSize(1, 1));
    }

    // A picture larger than its item is kept no larger than the placement shows it over the item:
    // the part of the item's size from the top-left corner or around the centre, the whole fitted
    // into the item or stretched over it. A new placement or a larger item reads the file again;
    // the scene picture does the same for each of its modes.
    void picturesLargerThanTheItemKeepWhatThePlacementShows() {
        const QImage noise = NoisePicture(2400, 1300);
        const QString file = WritePng(QStringLiteral("wide.png"), noise);
        TPictureQueue& pictures = TPictureQueue::Instance();
        TFPBackGround bg;
        bg.SetSize(QSizeF(300, 200));
        bg.SetBackGroundImageWrapMode_Front(iwOriginal);
        bg.SetBackGroundImage_Front(file);
        QVERIFY(pictures.WaitForPictures());
        QVERIFY(SamePixels(bg.BackGroundImage_Front(), noise.copy(0, 0, 300, 200)));
        bg.SetBackGroundImageWrapMode_Front(iwFit);
        QVERIFY(pictures.WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().size(), QSize(300, 163));
        bg.SetSize(QSizeF(600, 400));
        QVERIFY(pictures.WaitForPictures());
        QCOMPARE(bg.BackGroundImage_Front().size(), QSize(600, 325));
        // Smaller again, the picture held serves.
        const qint64 held = bg.BackGroundImage_Front().cacheKey();
        bg.SetSize(QSizeF(300, 200));
        QVERIFY(!bg.FrontPicturePending());
        QCOMPARE(bg.BackGroundImage_Front().cacheKey(), held);
        bg.SetBackGroundImageWrapMode_Front(iwCenter);
        QVERIFY(pictures.WaitForPictures());
        QVERIFY(SamePixels(bg.BackGroundImage_Front(), noise.copy(1050, 550, 300, 200)));
        TFPScenePicture scene;
        scene.SetSize(QSizeF(300, 200));
        scene.SetImageWrapMode(iwTile);
        scene.ScenePictureLoad(sptREG, file);
        QVERIFY(pictures.WaitForPictures());
        QVERIFY(SamePixels(scene.ScenePicture(sptREG), noise.copy(0, 0, 300, 200)));
        scene.SetImageWrapMode(iwStretch);
        QVERIFY(pictures.WaitForPictures());
        QCOMPARE(scene.ScenePicture(sptREG).size(), QSize(300, 200));
    }

    // A picture larger than the item in a new placement: the picture of the new placement, as a
    // fresh read gives it, once it has come; meanwhile nothing, or a stand-in of what the new
    // placement shows, never what another placement keeps (a part at its own size and the whole
    // scaled can have one size).
    void placementChangeShowsTheNewPlacement_data() {
        QTest::addColumn<bool>("scene");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const bool scene : {false, true})
            for (int from = 0; from < 5; ++from)
                for (int to = 0; to < 5; ++to)
                    if (from != to)
                        QTest::addRow("%s: %s to %s", scene ? "scene picture" : "background", kPlacementNames[from],
                                      kPlacementNames[to])
                            << scene << from << to;
    }
    void placementChangeShowsTheNewPlacement() {
        QFETCH(bool, scene);
        QFETCH(int, from);
        QFETCH(int, to);
        const QString file = GradientFile();
        const QImage& source = m_gradient;
        TFPBackGround bg;
        TFPScenePicture sp;
        const auto setMode = [&](int placement) {
            if (scene)
                sp.SetImageWrapMode(kPlacements[placement]);
            else
                bg.SetBackGroundImageWrapMode_Front(kPlacements[placement]);
        };
        const auto picture = [&] { return scene ? sp.ScenePicture(sptNormal) : bg.BackGroundImage_Front(); };
        const auto limit = [&] { return scene ? sp.PictureLimit() : bg.FrontPictureLimit(); };
        bg.SetSize(QSizeF(300, 200));
        sp.SetSize(QSizeF(300, 200));
        setMode(from);
        if (scene)
            sp.ScenePictureLoad(sptNormal, file);
        else
            bg.SetBackGroundImage_Front(file);
        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        QVERIFY(SamePixels(picture(), KeptPicture(source, limit())));

        setMode(to);
        const QImage want = KeptPicture(source, limit());
        const QImage meanwhile = picture();
        if (meanwhile.size() != QSize(1, 1) && !meanwhile.isNull()) {
            QCOMPARE(meanwhile.size(), want.size());
            QVERIFY2(MeanDifference(meanwhile, want) < 4,
                     qPrintable(QStringLiteral("off by %1").arg(MeanDifference(meanwhile, want))));
        }
        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        QVERIFY(SamePixels(picture(), want));
        QVERIFY(scene ? !sp.ScenePicturePending(sptNormal) : !bg.FrontPicturePending());
    }

    // One file named by two items in one load, each with its own placement: each keeps its own.
    void oneFileInTwoPlacements() {
        const QString file = GradientFile();
        const QImage& source = m_gradient;
        TFPBackGround stretched, centred;
        for (TFPBackGround* item : {&stretched, &centred})
            item->SetSize(QSizeF(300, 200));
        stretched.SetBackGroundImageWrapMode_Front(iwStretch);
        centred.SetBackGroundImageWrapMode_Front(iwCenter);
        TPictureQueue& queue = TPictureQueue::Instance();
        queue.BeginLoad();
        stretched.SetBackGroundImage_Front(file);
        centred.SetBackGroundImage_Front(file);
        queue.EndLoad();
        QVERIFY(queue.WaitForIdle());
        QCOMPARE(queue.LastLoad().filesRead, 1);
        QVERIFY(SamePixels(stretched.BackGroundImage_Front(), KeptPicture(source, stretched.FrontPictureLimit())));
        QVERIFY(SamePixels(centred.BackGroundImage_Front(), KeptPicture(source, centred.FrontPictureLimit())));
        stretched.SetBackGroundImageWrapMode_Front(iwCenter);
        centred.SetBackGroundImageWrapMode_Front(iwStretch);
        QVERIFY(queue.WaitForIdle());
        QVERIFY(SamePixels(stretched.BackGroundImage_Front(), KeptPicture(source, stretched.FrontPictureLimit())));
        QVERIFY(SamePixels(centred.BackGroundImage_Front(), KeptPicture(source, centred.FrontPictureLimit())));
    }

    // Placements changed while a picture is still being read: what lands is what the placement on
    // show needs, and a placement the picture held serves takes it back at once.
    void placementChangedWhileThePictureIsRead() {
        const QString file = GradientFile();
        const QImage& source = m_gradient;
        TPictureQueue& queue = TPictureQueue::Instance();
        TFPBackGround bg;
        bg.SetSize(QSizeF(300, 200));
        bg.SetBackGroundImageWrapMode_Front(iwStretch);
        bg.SetBackGroundImage_Front(file);
        bg.SetBackGroundImageWrapMode_Front(iwCenter);
        QVERIFY(queue.WaitForIdle());
        QVERIFY(SamePixels(bg.BackGroundImage_Front(), KeptPicture(source, bg.FrontPictureLimit())));
        // Two changes before the first one's picture has come.
        bg.SetBackGroundImageWrapMode_Front(iwTile);
        bg.SetBackGroundImageWrapMode_Front(iwStretch);
        QVERIFY(queue.WaitForIdle());
        QVERIFY(SamePixels(bg.BackGroundImage_Front(), KeptPicture(source, bg.FrontPictureLimit())));
        // There and back: the picture held, at once, and nothing more to read.
        const qint64 held = bg.BackGroundImage_Front().cacheKey();
        bg.SetBackGroundImageWrapMode_Front(iwOriginal);
        QVERIFY(bg.FrontPicturePending());
        bg.SetBackGroundImageWrapMode_Front(iwStretch);
        QVERIFY(!bg.FrontPicturePending());
        QCOMPARE(bg.BackGroundImage_Front().cacheKey(), held);
        QVERIFY(queue.WaitForIdle());
        QCOMPARE(bg.BackGroundImage_Front().cacheKey(), held);
    }

    // An item that grows while it shows a part of a picture at its own size: the part it holds
    // stays where it was drawn until the larger part comes, and the rest stays empty (tiles too,
    // which would otherwise repeat the part held where the picture goes on).
    void aGrowingItemKeepsThePartItHolds_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("held"); // where the part held lies in the larger part
        QTest::newRow("top left") << int(iwOriginal) << QPoint(0, 0);
        QTest::newRow("tile") << int(iwTile) << QPoint(0, 0);
        QTest::newRow("centre") << int(iwCenter) << QPoint(50, 50);
    }
    void aGrowingItemKeepsThePartItHolds() {
        QFETCH(int, mode);
        QFETCH(QPoint, held);
        const QString file = GradientFile();
        QGraphicsScene scene;
        auto* bg = new TFPBackGround;
        scene.addItem(bg);
        bg->SetBackGroundColor(0xFF0000FF);
        bg->SetSize(QSizeF(300, 200));
        bg->SetBackGroundImageWrapMode_Front(TImageWrapMode(mode));
        bg->SetBackGroundImage_Front(file);
        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        const QImage part = bg->BackGroundImage_Front();
        QCOMPARE(part.size(), QSize(300, 200));
        bg->SetSize(QSizeF(400, 300));
        QVERIFY(bg->FrontPicturePending());
        const QImage drawn = RenderScene(scene, QRectF(0, 0, 400, 300)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(SamePixels(drawn.copy(QRect(held, part.size())), part));
        QCOMPARE(drawn.pixel(held.x() + 320, held.y() + 100), qRgb(0, 0, 255));
        QCOMPARE(drawn.pixel(held.x() + 100, held.y() + 220), qRgb(0, 0, 255));
        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        QVERIFY(SamePixels(bg->BackGroundImage_Front(), KeptPicture(m_gradient, bg->FrontPictureLimit())));
    }

    void backgroundDrawsColourPictureAndLine() {
        QGraphicsScene scene;
        auto* bg = new TFPBackGround;
        scene.addItem(bg);
        bg->SetSize(QSizeF(60, 40));
        bg->SetBackGroundColor(0xFF0000FF);
        bg->SetBackGroundImage_FrontImage(Plain(0xFFFF0000, 10, 10));
        bg->SetBackGroundImageWrapMode_Front(iwOriginal);
        bg->SetFrameBoxLineThickness(1);
        QImage shown = RenderScene(scene, QRectF(0, 0, 60, 40));
        QCOMPARE(shown.pixel(0, 20), qRgb(0, 0, 0));    // the line on the item's edge
        QCOMPARE(shown.pixel(5, 5), qRgb(255, 0, 0));   // the picture, unscaled, top left
        QCOMPARE(shown.pixel(30, 20), qRgb(0, 0, 255)); // the colour elsewhere
        bg->SetBackGroundImageWrapMode_Front(iwTile);
        shown = RenderScene(scene, QRectF(0, 0, 60, 40));
        QCOMPARE(shown.pixel(35, 25), qRgb(255, 0, 0));
        bg->SetUseBackGroundImage_Front(false);
        shown = RenderScene(scene, QRectF(0, 0, 60, 40));
        QCOMPARE(shown.pixel(5, 5), qRgb(0, 0, 255));
    }

    // ---- Scene picture ----

    void scenePictureCrossFadesToTheBonusPicture() {
        TFPScenePicture scene;
        const QImage normal = Plain(0xFF00FF00), big = Plain(0xFFFF0000);
        scene.ScenePictureSetImage(sptNormal, normal);
        scene.ScenePictureSetImage(sptBIG, big);
        scene.SetShowPictureEnabled(sptNormal, true);
        QTRY_COMPARE(scene.FrontImage().cacheKey(), scene.ScenePicture(sptNormal).cacheKey());
        scene.SetShowPictureEnabled(sptBIG, true);
        scene.ScenePictureChange(0x2001);
        QCOMPARE(scene.RearImage().cacheKey(), scene.ScenePicture(sptBIG).cacheKey());
        QVERIFY(scene.CrossFadeRunning());
        QTRY_VERIFY(!scene.CrossFadeRunning());
        QCOMPARE(scene.FrontImage().cacheKey(), scene.ScenePicture(sptBIG).cacheKey());
        QCOMPARE(scene.ImageOpacityValue(), 100.0);
        // A bonus without an enabled picture fades out to the background colour.
        scene.ScenePictureChange(0x0004);
        QTRY_VERIFY(!scene.CrossFadeRunning());
        QCOMPARE(scene.FrontImage().size(), QSize(1, 1));
    }

    void scenePictureMidFadeBlendsBoth() {
        QGraphicsScene graphics;
        auto* scene = new TFPScenePicture;
        graphics.addItem(scene);
        scene->SetSize(QSizeF(40, 40));
        scene->SetImageWrapMode(iwStretch);
        scene->ScenePictureSetImage(sptNormal, Plain(0xFF000000));
        scene->ScenePictureSetImage(sptREG, Plain(0xFFFFFFFF));
        scene->SetShowPictureEnabled(sptNormal, true);
        QTRY_VERIFY(!scene->CrossFadeRunning());
        scene->SetShowPictureEnabled(sptREG, true);
        NowBonusFlag = 2;
        scene->ScenePictureRefresh();
        scene->TrackBar_ImageOpacityChange(50);
        const QImage shown = RenderScene(graphics, QRectF(0, 0, 40, 40));
        QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0)); // the fixed frame line
        const int grey = qRed(shown.pixel(20, 20));
        QVERIFY2(grey > 100 && grey < 200, qPrintable(QString::number(grey)));
    }

    void scenePictureLoadTakesOnlyGoodFiles() {
        TFPScenePicture scene;
        scene.ScenePictureLoad(sptART, WritePng(QStringLiteral("art.png"), Plain(0xFF8000FF, 30, 20)));
        QVERIFY(scene.ScenePicturePending(sptART));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(scene.ScenePicture(sptART).size(), QSize(30, 20));
        ClearAppStatusMessages();
        scene.ScenePictureLoad(sptART, m_dir.filePath(QStringLiteral("none.png")));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(scene.ScenePicture(sptART).size(), QSize(1, 1));
        QVERIFY(AppStatusHistory().entry(0).isEmpty());
        scene.ScenePictureLoad(sptART, m_dir.path());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(AppStatusHistory().entry(0).contains(m_dir.path()));
        scene.ScenePictureSetImage(sptOPT, Plain(0xFFFFFFFF));
        scene.ScenePictureClear(sptOPT);
        QCOMPARE(scene.ScenePicture(sptOPT).size(), QSize(1, 1));
    }

    // ---- Text information box ----

    void textBoxRedrawsOnlyChangedRows() {
        TFPTextInfomation box;
        QCOMPARE(box.ChangeItemsStatusRenew(), std::uint64_t(0));
        box.SetValue(TTextInfoItem::Bonus_BonusChainNowCount, 4);
        box.SetValue(TTextInfoItem::Bonus_BonusChainNowCount, 5);
        QCOMPARE(box.Rows().InfoItem[37].ValueText, QStringLiteral("0"));
        QCOMPARE(box.ChangeItemsStatusRenew(), std::uint64_t(1) << 37);
        QCOMPARE(box.Rows().InfoItem[37].ValueText, QStringLiteral("5"));
    }

    void textBoxSizesToItsVisibleRows() {
        TFPTextInfomation box;
        QVERIFY(box.Width() > 100);
        const qreal allRows = box.Height();
        box.SetItemVisible(5, false);
        QCOMPARE(box.Layout().VisibleRows.size(), size_t(37));
        QCOMPARE(box.Height(), allRows - box.Layout().RowHeight);
        for (int row = 0; row < TextInfomationRowCount; ++row)
            box.InfoItem()[size_t(row)].ItemVisible = false;
        box.SetFrameSize();
        QCOMPARE(box.Size(), QSizeF(100, 25));
    }

    void textBoxMenuSwitchesRows() {
        TFPTextInfomation box;
        TFakeDetailPage page;
        box.SynchronizeLayoutSettingDetailFrame = &page;
        box.SetUserItemCaption(13, QStringLiteral("収支"));
        QMenu* menu = box.PopupMenu_TextInfomation();
        const QList<QAction*> groups = menu->actions();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[1]->text(), QStringLiteral("コイン枚数/出玉率"));
        const QList<QAction*> coinRows = groups[1]->menu()->actions();
        QCOMPARE(coinRows.size(), 11);
        // The entry keeps the built-in caption.
        QCOMPARE(coinRows[2]->text(), QStringLiteral("差枚数"));
        QCOMPARE(box.Rows().InfoItem[13].CaptionText, QStringLiteral("収支"));
        coinRows[2]->trigger();
        QVERIFY(!box.Rows().InfoItem[13].ItemVisible);
        QCOMPARE(page.readBacks, 1);
        QCOMPARE(box.Layout().VisibleRows.size(), size_t(37));
        box.InfoItem()[13].ItemVisible = true;
        box.RefreshPopupItemCheck();
        QVERIFY(coinRows[2]->isChecked());
    }

    void textBoxDrawsCaptionsAndRightAlignedValues() {
        QGraphicsScene scene;
        auto* box = new TFPTextInfomation;
        scene.addItem(box);
        for (int row = 1; row < TextInfomationRowCount; ++row)
            box->InfoItem()[size_t(row)].ItemVisible = false;
        box->SetItemFontColor(0xFF000000);
        box->SetFrameBGColor(0xFFFFFFFF);
        box->SetValue(TTextInfoItem::Games_Total_AllStartGames, 7);
        box->ChangeItemsStatusRenew();
        const QImage shown = RenderScene(scene, QRectF(QPointF(0, 0), box->Size()));
        const QRectF value = box->Layout().ValueRect(0);
        // Ink in the last few pixels of the value column, none in its first half.
        auto inkIn = [&](qreal x0, qreal x1) {
            for (int y = int(value.top()); y < int(value.bottom()); ++y)
                for (int x = int(x0); x < int(x1); ++x)
                    if (qGray(shown.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        QVERIFY(inkIn(value.right() - 10, value.right()));
        QVERIFY(!inkIn(value.left(), value.center().x()));
        QVERIFY(inkIn(4, 20));
    }

    // ---- Shadow ----

    // A background's shadow is made once: a second paint makes none. A change of its colour, size
    // or picture makes it anew (where the shadow depends on it: an opaque background's shadow is
    // that of its rectangle), and it shows as on a new background of the same settings.
    void backgroundShadowFollowsEachChange_data() {
        QTest::addColumn<TBackgroundLook>("before");
        QTest::addColumn<TBackgroundLook>("after");
        QTest::addColumn<int>("made");
        const TBackgroundLook opaque;
        TBackgroundLook clear;
        clear.color = 0;
        clear.picture = Disc(90, 60);
        TBackgroundLook changed = opaque;
        changed.color = 0xFF3060A0;
        QTest::newRow("opaque, colour") << opaque << changed << 0;
        changed = opaque;
        changed.size = QSizeF(130, 150);
        QTest::newRow("opaque, size") << opaque << changed << 1;
        changed = opaque;
        changed.picture = Gradient(120, 80);
        QTest::newRow("opaque, picture") << opaque << changed << 0;
        changed = clear;
        changed.picture = Disc(40, 90);
        QTest::newRow("picture on nothing, picture") << clear << changed << 1;
        changed = clear;
        changed.color = 0x80C02020;
        QTest::newRow("picture on nothing, colour") << clear << changed << 1;
        changed = clear;
        changed.size = QSizeF(200, 90);
        QTest::newRow("picture on nothing, size") << clear << changed << 1;
        changed = clear;
        changed.color = opaque.color;
        QTest::newRow("picture on nothing, made opaque") << clear << changed << 1;
    }
    void backgroundShadowFollowsEachChange() {
        QFETCH(TBackgroundLook, before);
        QFETCH(TBackgroundLook, after);
        QFETCH(int, made);
        const QRectF area(0, 0, 260, 220);
        QGraphicsScene scene;
        TFPBackGround* bg = NewBackground(scene, before);
        const auto shadowsMade = [bg] { return bg->ShadowEffect1()->ShadowsMade(); };
        const QImage first = RenderScene(scene, area);
        QCOMPARE(shadowsMade(), 1);
        QCOMPARE(RenderScene(scene, area), first);
        QCOMPARE(shadowsMade(), 1);

        bg->SetBackGroundColor(after.color);
        bg->SetSize(after.size);
        bg->SetBackGroundImage_FrontImage(after.picture);
        const QImage changed = RenderScene(scene, area);
        QCOMPARE(shadowsMade(), 1 + made);
        QCOMPARE(RenderScene(scene, area), changed);
        QCOMPARE(shadowsMade(), 1 + made);

        QGraphicsScene fresh;
        NewBackground(fresh, after);
        QCOMPARE(changed, RenderScene(fresh, area));
        if (made == 0)
            QVERIFY(changed != first);
    }

    // What the shadow keeps is only what shows beside the panel, yet the panel looks as it did
    // drawn over its whole shadow: through a rounded or bevelled corner, and through the seam
    // where its frame line meets its fill, as much of the shadow shows as before.
    void panelLooksAsDrawnOverItsWholeShadow_data() {
        QTest::addColumn<int>("corners");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("line");
        QTest::newRow("square, no line") << int(fblctInnerFrameRightAngle) << 0 << 0;
        QTest::newRow("square, line inside") << int(fblctInnerFrameRightAngle) << 0 << 3;
        QTest::newRow("square, line around") << int(fblctOuterFrameRightAngle) << 0 << 4;
        QTest::newRow("round, line inside") << int(fblctInnerFrameRound) << 18 << 3;
        QTest::newRow("round, line around") << int(fblctOuterFrameRound) << 25 << 5;
        QTest::newRow("bevelled, line inside") << int(fblctInnerFrameBevel) << 14 << 2;
        QTest::newRow("bevelled, no line") << int(fblctInnerFrameBevel) << 30 << 0;
    }
    void panelLooksAsDrawnOverItsWholeShadow() {
        QFETCH(int, corners);
        QFETCH(int, radius);
        QFETCH(int, line);
        const QRectF area(0, 0, 240, 200);
        QGraphicsScene scene;
        auto* back = new TFPBackGround;
        scene.addItem(back);
        back->SetSize(area.size());
        back->SetBackGroundImage_FrontImage(Gradient(240, 200));
        auto* panel = new TFPLayerBasePanel;
        scene.addItem(panel);
        panel->setPos(30, 25);
        panel->SetSize(QSizeF(170, 130));
        panel->SetFrameBoxLineCornerType(TFrameBoxLineCornerType(corners));
        panel->SetFrameBoxLineCornerRadius(radius);
        panel->SetFrameBoxLineThickness(line);
        panel->SetFrameBoxLineColor(0xFF102080);
        const QPainterPath shape = panel->OpaqueCoverage();
        QVERIFY(!shape.isEmpty());

        // The whole shadow of the shape, as the effect blurs it, under the panel drawn plain.
        const TItemShadowEffect* effect = panel->ShadowEffect1();
        const int pad = 2 * effect->BlurRadius() + 1;
        const QRect made = shape.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
        QImage coverage(made.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QPainter cover(&coverage);
        cover.setRenderHint(QPainter::Antialiasing);
        cover.translate(-made.topLeft());
        cover.fillPath(shape, Qt::black);
        cover.end();
        const QImage below = RenderScene(scene, area);
        QImage expected = below;
        {
            QPainter p(&expected);
            p.drawImage(panel->pos().toPoint() + made.topLeft() + effect->ShadowOffset(),
                        DropShadowImage(CoverageOf(coverage), effect->BlurRadius(), 0xFF000000, 0.6));
            back->setVisible(false);
            scene.render(&p, area, area);
            back->setVisible(true);
        }
        panel->SetShadowEnabled(true);
        const QImage shadowed = RenderScene(scene, area);
        QVERIFY(shadowed != below);
        QCOMPARE(shadowed, expected);
    }

    // The shadow lies down and to the right; the item's own pixels stay where they were, whether
    // the shadow comes from an opaque background's shape or from the item's pixels.
    void shadowLeavesTheItemInPlace_data() {
        QTest::addColumn<bool>("opaque");
        QTest::newRow("opaque background") << true;
        QTest::newRow("text on nothing") << false;
    }
    void shadowLeavesTheItemInPlace() {
        QFETCH(bool, opaque);
        QGraphicsScene scene;
        auto* caption = new TFPCaptionLabel;
        scene.addItem(caption);
        caption->setPos(10, 10);
        caption->SetBaseBGColor(opaque ? 0xFF2040C0 : 0);
        caption->SetTextFontColor(0xFF000000);
        caption->SetDefaultText(cltbmNormal, QStringLiteral("MMMM"));
        caption->SetTextBonusMode(cltbmNormal);
        const QRectF area(0, 0, 120, 40);
        const QImage plain = RenderScene(scene, area);
        caption->SetUseShadowEffect(true);
        const QImage shadowed = RenderScene(scene, area);
        QCOMPARE(caption->OpaqueCoverage().isEmpty(), !opaque);
        int itemDiffers = 0;
        for (int y = 10; y < 31; ++y)
            for (int x = 10; x < 100; ++x)
                if (plain.pixel(x, y) != shadowed.pixel(x, y) &&
                    qAlpha(caption->CaptionBitmap().pixel(x - 10, y - 10)) == 255)
                    ++itemDiffers;
        QCOMPARE(itemDiffers, 0);
        // Shadow below and right of the item, none above or left of it.
        if (opaque) {
            QVERIFY(qGray(shadowed.pixel(101, 20)) < 220);
            QVERIFY(qGray(shadowed.pixel(50, 32)) < 220);
        } else {
            int darker = 0;
            for (int y = 12; y < 34; ++y)
                for (int x = 12; x < 100; ++x)
                    darker += qGray(shadowed.pixel(x, y)) < qGray(plain.pixel(x, y));
            QVERIFY(darker > 10);
        }
        // Blurred, it reaches a little beyond the item's top and left edges, no further.
        QCOMPARE(shadowed.pixel(6, 6), qRgb(255, 255, 255));
        QCOMPARE(shadowed.pixel(50, 6), qRgb(255, 255, 255));
        QCOMPARE(shadowed.pixel(6, 20), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestDisplayItems)
#include "test_display_items.moc"
