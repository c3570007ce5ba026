// A picture's placement changed on an editor page, as the user does it over the real main window:
// the window's own background, a background and an object mask each show the new placement as
// soon as its picture has come, exactly as a layout loaded with that placement shows it, and
// nothing of another placement while it comes.
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"
#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TForm_Main.h"
#include "pictures/TPictureQueue.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/TTempAppPath.h"
#include "tests/support/TestPictures.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QHash>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {
// The placements in the order of the pages' choice.
const char* const kPlacements[] = {"fit", "stretch", "tile", "centre", "top left"};

// Larger than the window and than the items in both directions, not square, and different in
// every part: each placement shows something else of it.
QImage MarkedGradient() {
    QImage picture(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(x * 255 / 1199, y * 255 / 899, (x + y) % 64 * 4);
    }
    QPainter painter(&picture);
    painter.fillRect(0, 0, 60, 60, Qt::white);
    painter.fillRect(1140, 0, 60, 60, Qt::black);
    painter.fillRect(0, 840, 60, 60, Qt::yellow);
    painter.fillRect(1140, 840, 60, 60, Qt::cyan);
    painter.fillRect(570, 420, 60, 60, Qt::magenta);
    return picture;
}

QByteArray Key(const char* element, const char* name, const QByteArray& value) {
    return QByteArray("<") + element + " Name=\"" + name + "\">" + value + "</" + element + ">";
}

// A layout whose picture in `kind` (window, background, mask) shows with the placement given
// (-1: the picture's file named, its use off).
QByteArray PictureLayout(const QString& kind, int placement) {
    const QByteArray use = placement >= 0 ? "True" : "False";
    const QByteArray viewType = QByteArray::number(std::max(placement, 0));
    QByteArray window = Key("W", "ClientAreaWidth", "780") + Key("W", "ClientAreaHeight", "482") +
                        Key("W", "BGColor", QByteArray::number(int(0xFF305070)));
    if (kind == QLatin1String("window"))
        window += Key("W", "UseImage", use) + Key("W", "ImageFileName", "place.png") +
                  Key("W", "ImageFile_ViewType", viewType);
    QByteArray panel;
    if (kind != QLatin1String("window")) {
        const char* section = kind == QLatin1String("mask") ? "LayerObjectMask_ObjectMask1" : "BackGround1";
        panel = QByteArray("<") + section + ">" + Key("B", "ShowBackGround", "True") + Key("B", "PositionX", "40") +
                Key("B", "PositionY", "30") + Key("B", "AreaWidth", "700") + Key("B", "AreaHeight", "400") +
                Key("B", "BGColor", QByteArray::number(int(0xFF702010))) + Key("B", "UseFrameBoxLine", "False") +
                Key("B", "UseImage", use) + Key("B", "ImageFileName", "place.png") +
                Key("B", "ImageFile_ViewType", viewType) + "</" + section + ">";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><WindowClient>" + window + "</WindowClient>" +
           panel + "</LayoutSetting>";
}

// The mean difference of two pictures of one size, in levels of a colour channel.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

struct TPlacementRig : TAppFolder, TLayoutEditorRig {
    QComboBox* placementBox(const QString& kind) const {
        if (kind == QLatin1String("window"))
            return editor->LayerMainWindow_WindowClientSetting()->PopupBox_ClientArea_BG_ImageFile_ViewType;
        TFPLE_Sub_BackGroundSetting* page = kind == QLatin1String("mask")
                                                ? editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(1)
                                                : editor->Setting_Layer8_BackGround->BackGroundSetting(1);
        return page->PopupBox_BackGround_ImageFile_ViewType;
    }
    QImage drawn() const { return form.DisplayView()->grab().toImage(); }
    bool load(const QString& kind, int placement) {
        return manager->LoadLayoutFromStream(PictureLayout(kind, placement)) && TPictureQueue::Instance().WaitForIdle();
    }
};
} // namespace

class TestPicturePlacementChange : public QObject {
    Q_OBJECT
    std::unique_ptr<TPlacementRig> m_rig;
    // What a fresh load of each kind and placement draws (placement -1: no picture).
    QHash<QString, QImage> m_loaded;

    QImage loaded(const QString& kind, int placement) {
        const QString key = kind + QString::number(placement);
        if (!m_loaded.contains(key)) {
            if (!m_rig->load(kind, placement))
                return {};
            m_loaded.insert(key, m_rig->drawn());
        }
        return m_loaded.value(key);
    }

private slots:
    void initTestCase() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
        m_rig = std::make_unique<TPlacementRig>();
        m_rig->app.writeFile(QStringLiteral("Layout/place.png"), PngBytes(MarkedGradient()));
        m_rig->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_rig->form));
    }
    void cleanupTestCase() { m_rig.reset(); }

    // Every placement to every other, on the window's page, a background's and a mask's.
    void placementChangeDrawsAsALoadDoes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const char* kind : {"window", "background", "mask"})
            for (int from = 0; from < 5; ++from)
                for (int to = 0; to < 5; ++to)
                    if (from != to)
                        QTest::addRow("%s: %s to %s", kind, kPlacements[from], kPlacements[to])
                            << QString::fromLatin1(kind) << from << to;
    }
    void placementChangeDrawsAsALoadDoes() {
        QFETCH(QString, kind);
        QFETCH(int, from);
        QFETCH(int, to);
        const QImage want = loaded(kind, to);
        const QImage bare = loaded(kind, -1);
        QVERIFY(!want.isNull() && !bare.isNull());
        QVERIFY(MeanDifference(want, bare) > 10);
        QVERIFY(m_rig->load(kind, from));
        // Tiles of a picture larger than the area show its top-left part alone.
        const bool alike = (from == 2 && to == 4) || (from == 4 && to == 2);
        QVERIFY(alike || MeanDifference(m_rig->drawn(), want) > 1);

        m_rig->placementBox(kind)->setCurrentIndex(to);
        // Before the picture for the new placement has come: the placement's colour alone, or a
        // stand-in of what the new placement shows, never what another placement shows.
        const QImage meanwhile = m_rig->drawn();
        const double off = MeanDifference(meanwhile, want);
        QVERIFY2(meanwhile == bare || off < 4, qPrintable(QStringLiteral("off by %1").arg(off)));

        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        const QImage shown = m_rig->drawn();
        QVERIFY2(shown == want, qPrintable(QStringLiteral("off by %1").arg(MeanDifference(shown, want))));
    }
};

QTEST_MAIN(TestPicturePlacementChange)
#include "test_picture_placement_change.moc"
