// Controls of hidden windows are styled when their window is first shown, not at start-up; what
// is on screen is styled as before.
#include "core/ui/TPolishOnShow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A window with a label and a button inside a box, as the program's windows hold them.
struct TWindow {
    QWidget window;
    QWidget* box = new QWidget(&window);
    QLabel* label = new QLabel(QStringLiteral("ラベル"), box);
    QPushButton* button = new QPushButton(QStringLiteral("ボタン"), box);
    TWindow() {
        auto* column = new QVBoxLayout(box);
        column->addWidget(label);
        column->addWidget(button);
    }
    bool AnyPolished() const {
        return window.testAttribute(Qt::WA_WState_Polished) || box->testAttribute(Qt::WA_WState_Polished) ||
               label->testAttribute(Qt::WA_WState_Polished) || button->testAttribute(Qt::WA_WState_Polished);
    }
    bool AllPolished() const {
        return window.testAttribute(Qt::WA_WState_Polished) && box->testAttribute(Qt::WA_WState_Polished) &&
               label->testAttribute(Qt::WA_WState_Polished) && button->testAttribute(Qt::WA_WState_Polished);
    }
};
} // namespace

class TestPolishOnShow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TPolishOnShow::Install();
        TPolishOnShow::Install();
        QCOMPARE(qApp->findChildren<TPolishOnShow*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void hiddenWindowIsStyledAtItsFirstShow() {
        TWindow w;
        QCoreApplication::processEvents();
        QVERIFY(!w.AnyPolished());
        // Measuring a hidden control styles what the measure needs.
        QVERIFY(w.button->sizeHint().isValid());
        QVERIFY(w.button->testAttribute(Qt::WA_WState_Polished));
        w.window.show();
        QVERIFY(w.AllPolished());
    }

    // A control added to a window on screen is styled at the next turn of the event loop, even
    // before it is shown itself.
    void controlAddedToAShownWindowIsStyled() {
        TWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto* later = new QLabel(QStringLiteral("後から"), w.box);
        later->hide();
        QCoreApplication::processEvents();
        QVERIFY(later->testAttribute(Qt::WA_WState_Polished));
    }
};

QTEST_MAIN(TestPolishOnShow)
#include "test_polish_on_show.moc"
