// The foldable frame: its rounded box, title bar and white settings area look as they always did,
// and the controls placed inside it keep the application's own style (a style sheet on the frame
// would put every one of the editors' thousands of controls under the style-sheet style, with
// rule caches, fonts and palettes of their own).
#include "core/ui/TFPFoldableFrame.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A frame with a control in its settings area, as the editors' property frames hold them.
class TFrameWithControl : public TFPFoldableFrame {
public:
    TFrameWithControl() : TFPFoldableFrame(QStringLiteral("表示設定")) {
        box = new QSpinBox(Rectangle_SettingBase);
        settingLayout()->addWidget(box);
        settingLayout()->addWidget(new QLabel(QStringLiteral("左から"), Rectangle_SettingBase));
    }
    QSpinBox* box = nullptr;
};

QImage Shown(TFPFoldableFrame& frame) {
    frame.resize(300, 120);
    frame.show();
    (void)QTest::qWaitForWindowExposed(&frame);
    return frame.grab().toImage();
}
} // namespace

class TestFoldableFrame : public QObject {
    Q_OBJECT
private slots:
    void controlsKeepTheApplicationStyle() {
        TFrameWithControl frame;
        (void)Shown(frame);
        QCOMPARE(frame.box->style(), QApplication::style());
        QCOMPARE(frame.Label_SettingTitle->style(), QApplication::style());
        QVERIFY(frame.box->isVisible());
    }

    void boxAndTitleBarLook_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("box line, left edge") << QStringLiteral("line") << QRgb(0xFFA9B6C8);
        QTest::newRow("title bar") << QStringLiteral("title") << QRgb(0xFFDDE6F1);
        QTest::newRow("line under the title bar") << QStringLiteral("underTitle") << QRgb(0xFFA9B6C8);
        QTest::newRow("settings area") << QStringLiteral("settings") << QRgb(0xFFFFFFFF);
    }
    void boxAndTitleBarLook() {
        QFETCH(QString, where);
        QFETCH(QRgb, colour);
        TFrameWithControl frame;
        const QImage image = Shown(frame);
        const QRect box = frame.Rectangle_InBase->geometry();
        const QRect title = frame.Rectangle_Title->geometry().translated(box.topLeft());
        // The title bar lies inside the box's 1-pixel line and a pixel of white, its own line
        // along its bottom.
        QCOMPARE(frame.Rectangle_Title->geometry().topLeft(), QPoint(2, 2));
        QCOMPARE(title.height(), 28);
        QPoint at;
        if (where == QLatin1String("line"))
            at = QPoint(box.left(), box.center().y());
        else if (where == QLatin1String("title"))
            at = QPoint(title.right() - 40, title.top() + 3);
        else if (where == QLatin1String("underTitle"))
            at = QPoint(title.center().x(), title.bottom());
        else
            at = QPoint(box.right() - 4, box.bottom() - 4);
        QCOMPARE(QColor(image.pixel(at)).rgba(), colour);
    }

    void foldedFrameKeepsTheTitleBarOnly() {
        TFrameWithControl frame;
        (void)Shown(frame);
        frame.SetOpen(false);
        QVERIFY(!frame.Layout_Setting->isVisible());
        QVERIFY(frame.Rectangle_Title->isVisible());
        QCOMPARE(frame.box->style(), QApplication::style());
    }
};

QTEST_MAIN(TestFoldableFrame)
#include "test_foldable_frame.moc"
