/*
 * Drives the shared colour choice dialog through the colour buttons it is attached to, and checks
 * where it opens, how edits preview on the calling control, and what closing by OK or any other
 * way leaves behind. TButtonWindow builds a shown window holding a TColorButton, records each
 * colour that button's colorChanged signal sends, and opens the dialog with a real click. dialog()
 * and colors() reach the single instance returned by Dialog_ColorChoice() and its controls. The
 * instance outlives each test, so cleanup hides it after every test function, and each test opens
 * it afresh before touching its controls.
 */
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TColorChoiceControls.h"
#include "core/ui/TColorPanel.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_ColorChoice.h"
#include "core/ui/TFPColorChoiceButton.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {
// A window with a colour button whose change handler records every colour it carries on, as an
// edited item would receive them.
struct TButtonWindow {
    // The top-level window; it owns the button through Qt parentage.
    QWidget window;
    TColorButton* button = nullptr;
    // Every colour colorChanged delivered, in order; tests compare the whole list, so an extra
    // emission of an unchanged colour shows up as an extra entry.
    QList<TAlphaColor> received;

    // The button gets a fixed geometry so the dialog's expected position can be worked out from
    // it. The recorder is connected before the dialog is attached. The wait for exposure matters
    // because mapToGlobal and simulated clicks need a mapped window.
    explicit TButtonWindow(TAlphaColor start, QPoint at = QPoint(100, 100)) {
        window.setGeometry(QRect(at, QSize(300, 200)));
        button = new TColorButton(&window);
        button->setGeometry(20, 20, 56, 24);
        button->setColor(start);
        QObject::connect(button, &TColorButton::colorChanged, &window, [this](TAlphaColor c) { received << c; });
        AttachColorChoiceDialog(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Opening through a click exercises the hook set up by AttachColorChoiceDialog rather than a
    // direct call.
    void open() {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(Dialog_ColorChoice()->isVisible());
    }
};

// The dialog is one shared instance, so anything it keeps, such as its last colour, carries from
// one opening to the next unless it resets it.
TDialog_ColorChoice* dialog() { return Dialog_ColorChoice(); }
TColorChoiceControls* colors() { return dialog()->Colors; }
} // namespace

class TestColorChoiceDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, including one that failed midway, so the next test never
    // finds the dialog already open.
    void cleanup() { dialog()->hide(); }

    // A start colour of 0xFF336699 must read as FF336699, alpha byte first, with red 0x33 and blue
    // 0x99 on the bars; merely opening must not emit colorChanged.
    void opensBelowItsButtonShowingItsColour() {
        TButtonWindow w(0xFF336699u);
        w.open();
        // The dialog's top-left corner sits on the button's bottom-left corner in screen
        // coordinates.
        QCOMPARE(dialog()->pos(), w.button->mapToGlobal(QPoint(0, w.button->height())));
        QCOMPARE(dialog()->size(), QSize(266, 270));
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("FF336699"));
        QCOMPARE(colors()->ComboTrackBar_Color_Red->value(), 0x33);
        QCOMPARE(colors()->ComboTrackBar_Color_Blue->value(), 0x99);
        // tempCallingObject records the control that opened the dialog; it is a guarded pointer,
        // hence data().
        QCOMPARE(dialog()->tempCallingObject.data(), w.button);
        QVERIFY(w.received.isEmpty());
    }

    // Puts the window 120 pixels above the screen's last row so the dialog, kHeight tall, cannot
    // fit below the button.
    void nearTheBottomItMovesUpByItsHeight() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        TButtonWindow w(0xFF000000u, QPoint(100, screen.bottom() - 120));
        w.open();
        const QPoint below = w.button->mapToGlobal(QPoint(0, w.button->height()));
        // Guards the premise: if the dialog would fit below, the test would prove nothing.
        // bottom() is the last row, so bottom() + 1 is the first row past the screen.
        QVERIFY(below.y() + TDialog_ColorChoice::kHeight > screen.bottom() + 1);
        // Moved up, the dialog's top is the point below the button less kHeight, so its bottom
        // edge meets the button's bottom edge.
        QCOMPARE(dialog()->pos(), below - QPoint(0, TDialog_ColorChoice::kHeight));
    }

    // Every way of closing the dialog other than "決定" gives the button its old colour back,
    // and the button's handler carries that on.
    void previewThenCloseWithoutOk_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("キャンセル") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("a click on the window outside") << "click outside";
        QTest::newRow("a click on another window") << "click other window";
    }
    void previewThenCloseWithoutOk() {
        QFETCH(QString, how);
        TButtonWindow w(0xFF102030u);
        QWidget other;
        other.setGeometry(500, 400, 200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        w.open();

        // The slider previews at once: red becomes 0xEE while green 0x20 and blue 0x30 stay,
        // giving 0xFFEE2030, and the button emits it.
        colors()->ComboTrackBar_Color_Red->slider()->setValue(0xEE);
        QCOMPARE(w.button->color(), 0xFFEE2030u);
        QCOMPARE(w.received, (QList<TAlphaColor>{0xFFEE2030u}));

        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog()->Button_Cancel, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog(), Qt::Key_Escape);
        else if (how == QLatin1String("click outside"))
            QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 180));
        else
            QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));

        // Each way of closing restores 0xFF102030 and emits it as a second entry, so a handler
        // that applied the preview sees it undone.
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(w.button->color(), 0xFF102030u);
        QCOMPARE(w.received, (QList<TAlphaColor>{0xFFEE2030u, 0xFF102030u}));
    }

    // After OK the edited colour stays with a single emission, and reopening shows the colour the
    // button kept.
    void okKeepsTheColourAndReopeningShowsIt() {
        TButtonWindow w(0xFF102030u);
        w.open();
        // Going through the spin box half of the green bar must feed through like the slider:
        // green 0x99 turns 0xFF102030 into 0xFF109930.
        colors()->ComboTrackBar_Color_Green->spinBox()->setValue(0x99);
        QTest::mouseClick(dialog()->Button_OK, Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(w.button->color(), 0xFF109930u);
        QCOMPARE(w.received, (QList<TAlphaColor>{0xFF109930u}));
        w.open();
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("FF109930"));
    }

    // Rows: keys typed into an emptied code field, the text then shown, and the colour the button
    // and the controls must hold.
    void typingACode_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint>("color");
        // A single digit counts as a full code with leading zeros, so alpha is 0 and the colour is
        // 0x00000001.
        QTest::newRow("1 into an emptied code") << "1"
                                                << "00000001" << 0x00000001u;
        QTest::newRow("digits shift in") << "ff8040c0"
                                         << "FF8040C0" << 0xFF8040C0u;
        // The field holds eight digits at most; the ninth keystroke is dropped and the colour from
        // the first eight stays.
        QTest::newRow("a ninth digit is refused") << "ff8040c01"
                                                  << "FF8040C0" << 0xFF8040C0u;
    }
    void typingACode() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(uint, color);
        TButtonWindow w(0xFF000000u);
        w.open();
        QLineEdit* edit = colors()->Edit_ColorValue;
        edit->setFocus();
        edit->selectAll();
        // Backspace over the selected text empties the field.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(w.button->color(), 0xFF000000u); // an emptied code is ignored
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(w.button->color(), color);
        QCOMPARE(colors()->color(), color);
        // Alpha is the top byte of the code: FF8040C0 puts 0xFF on the alpha bar, 00000001 puts 0.
        QCOMPARE(colors()->ComboTrackBar_Color_Alpha->value(), int(color >> 24));
    }

    // A click at the left end of the alpha bar sets alpha to 0 while the bytes 12 34 56 stay.
    void alphaBarToZeroKeepsRedGreenBlue() {
        TButtonWindow w(0xFF123456u);
        w.open();
        TColorPanel* panel = colors()->ColorPanel;
        // The alpha bar lies along the panel's bottom edge.
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(0, panel->height() - 5));
        QCOMPARE(w.button->color(), 0x00123456u);
        QCOMPARE(colors()->ComboTrackBar_Color_Alpha->value(), 0);
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("00123456"));
    }

    // Picking "orange" in the named colour list must set the button, the panel, the code text and
    // the bars together; orange's green byte is 0xA5.
    void aNamedColourUpdatesEveryControl() {
        TButtonWindow w(0xFF000000u);
        w.open();
        QTest::mouseClick(dialog()->Button_PanelChange, Qt::LeftButton);
        QVERIFY(dialog()->Rectangle_ColorList->isVisible());
        // The list takes exactly the panel's place in the dialog.
        QCOMPARE(dialog()->Rectangle_ColorList->geometry(), dialog()->Rectangle_ColorPanel->geometry());
        QListWidget* list = colors()->ColorListBox1;
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("orange"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Scrolling first puts the item's visual rectangle inside the viewport, so the click lands
        // on it.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        const TAlphaColor orange = 0xFFFFA500u;
        QCOMPARE(w.button->color(), orange);
        QCOMPARE(colors()->ColorPanel->color(), orange);
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("FFFFA500"));
        QCOMPARE(colors()->ComboTrackBar_Color_Green->value(), 0xA5);

        // The next opening starts with the panel again.
        QTest::mouseClick(dialog()->Button_OK, Qt::LeftButton);
        w.open();
        QVERIFY(!dialog()->Rectangle_ColorList->isVisible());
    }

    void theColourPanelPicks() {
        TButtonWindow w(0xFF800000u);
        w.open();
        TColorPanel* panel = colors()->ColorPanel;
        // Top-right of the field: full saturation and brightness of the hue (red at first).
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 14 - 4 - 1, 0));
        // The start colour 0xFF800000 has a red hue, so full saturation and brightness of that hue
        // give 0xFFFF0000.
        QCOMPARE(w.button->color(), 0xFFFF0000u);
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("FFFF0000"));
    }

    // A control that is not a colour control can open the dialog directly. No calling object is
    // then recorded, and edits reach no button.
    void anotherObjectOpensWithoutCallingControl() {
        TButtonWindow w(0xFF445566u);
        w.open();
        QTest::mouseClick(dialog()->Button_OK, Qt::LeftButton);
        QPushButton plain;
        plain.show();
        dialog()->ColorChoiceShow(&plain);
        QVERIFY(dialog()->isVisible());
        QVERIFY(!dialog()->tempCallingObject);
        // With no colour from the opener, the dialog shows its last accepted colour, 0xFF445566,
        // from the OK above.
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("FF445566"));
        colors()->ComboTrackBar_Color_Red->setValue(1);
        QTest::mouseClick(dialog()->Button_Cancel, Qt::LeftButton);
        // The earlier button is neither changed nor signalled. received stays empty because its
        // own opening ended with OK and no edit.
        QCOMPARE(w.button->color(), 0xFF445566u);
        QVERIFY(w.received.isEmpty());
    }

    // A TFPColorChoiceButton is 80 by 22 and black by default. A click on its inner BaseButton
    // opens the dialog with the frame itself as the calling object, previews edits on it and
    // restores it on cancel.
    void theColourChoiceButtonOpensTheDialogOnItself() {
        QWidget window;
        auto* frame = new TFPColorChoiceButton(&window);
        frame->move(10, 10);
        QCOMPARE(frame->size(), QSize(80, 22));
        QCOMPARE(frame->ChoiceColor(), 0xFF000000u);
        frame->setChoiceColor(0x80FF0000u);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(frame->BaseButton, Qt::LeftButton);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->tempCallingObject.data(), frame);
        QCOMPARE(colors()->Edit_ColorValue->text(), QStringLiteral("80FF0000"));
        // Blue 0x40, with alpha 0x80 and red 0xFF kept, gives 0x80FF0040 as the preview.
        colors()->ComboTrackBar_Color_Blue->setValue(0x40);
        QCOMPARE(frame->ChoiceColor(), 0x80FF0040u);
        QTest::mouseClick(dialog()->Button_Cancel, Qt::LeftButton);
        QCOMPARE(frame->ChoiceColor(), 0x80FF0000u);
    }
};

// QTEST_MAIN creates the application object the widgets need, then runs each private slot as a
// test.
QTEST_MAIN(TestColorChoiceDialog)
#include "test_color_choice_dialog.moc"
