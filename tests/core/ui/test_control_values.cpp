/*
 * Checks the SetControlValue_* and SetControlValueEx_* helpers across Qt widgets and the project's
 * TComboTrackBar and TColorButton. It covers which control kinds each setter handles, how values
 * are clamped or converted, and how many times the control's change handler then runs. makeControl
 * builds one widget per kind with a known range and start value and connects a Handler to the
 * signal a window would use, and applySetter maps a setter name to its helper. The table-driven
 * setters test reads the widget's property back and compares the handler's call count and
 * snapshot. Separate tests cover signal arguments, long text in hidden edits, other signals
 * staying quiet, null controls and the colour button's painting.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// Stands for the handler a window connects to a control's change signal.
class Handler : public QObject {
    Q_OBJECT
public:
    // Name of the Qt property read from the sender; makeControl fills it in, and it must be set
    // before changed() runs.
    const char* property = nullptr;
    int calls = 0;
    QObject* lastSender = nullptr;
    QVariant seen; // the control's value as the handler saw it
public slots:
    // Keeps the value as it stood at the moment of the signal, so a test can tell a handler that
    // ran before the final value from one that saw it.
    void changed() {
        ++calls;
        // sender() is only meaningful while the slot runs from a signal; a direct call of
        // changed() would have no sender.
        lastSender = sender();
        seen = sender()->property(property);
    }
};

// One built control plus the name of the property holding its value; the unique_ptr deletes the
// widget at the end of each row.
struct Control {
    std::unique_ptr<QWidget> widget;
    const char* property = nullptr; // its value
};

// Each kind with a known range and start value; the handler is connected to the signal a
// window would use.
Control makeControl(const QString& kind, Handler* h) {
    // An unknown kind falls through every branch and returns a null widget and null property,
    // which the setters test catches with QVERIFY.
    Control c;
    if (kind == QLatin1String("check")) {
        auto* w = new QCheckBox;
        // Starting checked makes setting true a same-value case and false a change.
        w->setChecked(true);
        QObject::connect(w, &QCheckBox::toggled, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "checked"};
    } else if (kind == QLatin1String("checkable button")) {
        auto* w = new QPushButton;
        w->setCheckable(true);
        QObject::connect(w, &QPushButton::toggled, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "checked"};
    } else if (kind == QLatin1String("push button")) {
        // A plain push button is not checkable, so toggled never fires and checked stays false; it
        // is a control the Bool setter must leave alone.
        auto* w = new QPushButton;
        QObject::connect(w, &QPushButton::toggled, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "checked"};
    } else if (kind == QLatin1String("spin")) {
        auto* w = new QSpinBox;
        // The range -10 to 100 with start 5 leaves room for rows inside, above and below the
        // range.
        w->setRange(-10, 100);
        w->setValue(5);
        QObject::connect(w, &QSpinBox::valueChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "value"};
    } else if (kind == QLatin1String("double spin")) {
        auto* w = new QDoubleSpinBox;
        w->setRange(-10, 100);
        // Two decimals hold 2.25 exactly.
        w->setDecimals(2);
        w->setValue(5);
        QObject::connect(w, &QDoubleSpinBox::valueChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "value"};
    } else if (kind == QLatin1String("slider")) {
        auto* w = new QSlider;
        w->setRange(0, 50);
        w->setValue(5);
        QObject::connect(w, &QSlider::valueChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "value"};
    } else if (kind == QLatin1String("combo track bar")) {
        // Caption first, then the range -180 to 180.
        auto* w = new TComboTrackBar(QStringLiteral("傾き"), -180, 180);
        w->setValue(5);
        QObject::connect(w, &TComboTrackBar::valueChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "value"};
    } else if (kind == QLatin1String("combo") || kind == QLatin1String("empty combo")) {
        auto* w = new QComboBox;
        // The "empty combo" kind gets no items, so its current index is -1.
        if (kind == QLatin1String("combo"))
            w->addItems({QStringLiteral("なし"), QStringLiteral("BIG"), QStringLiteral("REG")});
        QObject::connect(w, &QComboBox::currentIndexChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "currentIndex"};
    } else if (kind == QLatin1String("color button")) {
        auto* w = new TColorButton;
        w->setColor(0xFF000000u);
        QObject::connect(w, &TColorButton::colorChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "color"};
    } else if (kind == QLatin1String("edit")) {
        auto* w = new QLineEdit(QStringLiteral("abc"));
        QObject::connect(w, &QLineEdit::textChanged, h, &Handler::changed);
        c = {std::unique_ptr<QWidget>(w), "text"};
    }
    // The handler reads whichever property this kind keeps its value in.
    h->property = c.property;
    return c;
}

// fire reaches only the Ex variants; the plain setters have no way to hold back the handler. Color
// passes the value as unsigned, Int as signed.
void applySetter(const QString& setter, QWidget* w, const QVariant& value, bool fire) {
    if (setter == QLatin1String("Bool"))
        SetControlValue_Bool(w, value.toBool());
    else if (setter == QLatin1String("Int"))
        SetControlValue_Int(w, value.toInt());
    else if (setter == QLatin1String("Float"))
        SetControlValue_Float(w, value.toFloat());
    else if (setter == QLatin1String("Color"))
        SetControlValue_Color(w, value.toUInt());
    else if (setter == QLatin1String("Text"))
        SetControlValue_Text(w, value.toString());
    else if (setter == QLatin1String("ExBool"))
        SetControlValueEx_Bool(w, value.toBool(), fire);
    else if (setter == QLatin1String("ExInt"))
        SetControlValueEx_Int(w, value.toInt(), fire);
    else if (setter == QLatin1String("ExText"))
        SetControlValueEx_Text(w, value.toString(), fire);
    else
        QFAIL("unknown setter");
}
} // namespace

class TestControlValues : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the kind, the setter, the value, whether an Ex setter fires, the property's
    // value afterwards and how many times the handler must run.
    void setters_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("fire");       // Ex setters only
        QTest::addColumn<QVariant>("result"); // the control's value afterwards
        QTest::addColumn<int>("calls");       // times the handler ran

        // Used by the row where a NaN leaves the double spin box unchanged.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Switches.
        QTest::newRow("check: same value still fires once") << "check"
                                                            << "Bool" << QVariant(true) << true << QVariant(true) << 1;
        // Together with the row above, this shows the plain setters run the handler exactly once
        // whether or not the value changes.
        QTest::newRow("check: changed fires once") << "check"
                                                   << "Bool" << QVariant(false) << true << QVariant(false) << 1;
        QTest::newRow("checkable button") << "checkable button"
                                          << "Bool" << QVariant(true) << true << QVariant(true) << 1;
        QTest::newRow("check: Ex without firing") << "check"
                                                  << "ExBool" << QVariant(false) << false << QVariant(false) << 0;
        QTest::newRow("check: Ex firing") << "check"
                                          << "ExBool" << QVariant(true) << true << QVariant(true) << 1;
        // Value ranges.
        QTest::newRow("spin: same value still fires once") << "spin"
                                                           << "Int" << QVariant(5) << true << QVariant(5) << 1;
        QTest::newRow("spin: inside range") << "spin"
                                            << "Int" << QVariant(42) << true << QVariant(42) << 1;
        // Out-of-range values clamp to the bounds, 1000 to 100 and -50 to -10, still with one
        // handler call.
        QTest::newRow("spin: above maximum") << "spin"
                                             << "Int" << QVariant(1000) << true << QVariant(100) << 1;
        QTest::newRow("spin: below minimum") << "spin"
                                             << "Int" << QVariant(-50) << true << QVariant(-10) << 1;
        // With fire false the Ex setters change the value without any handler call.
        QTest::newRow("spin: Ex without firing") << "spin"
                                                 << "ExInt" << QVariant(7) << false << QVariant(7) << 0;
        QTest::newRow("spin: Ex firing") << "spin"
                                         << "ExInt" << QVariant(7) << true << QVariant(7) << 1;
        // A float rounds to the nearest integer, so 7.6 becomes 8, and 1e20 clamps to 100 rather
        // than wrapping.
        QTest::newRow("spin: float rounds") << "spin"
                                            << "Float" << QVariant(7.6f) << true << QVariant(8) << 1;
        QTest::newRow("spin: float far above") << "spin"
                                               << "Float" << QVariant(1e20f) << true << QVariant(100) << 1;
        // The Color setter hands the spin box 0xFF000000 as unsigned, a large positive number, so
        // it clamps to the maximum 100.
        QTest::newRow("spin: colour taken unsigned") << "spin"
                                                     << "Color" << QVariant(0xFF000000u) << true << QVariant(100) << 1;
        QTest::newRow("double spin: float") << "double spin"
                                            << "Float" << QVariant(2.25f) << true << QVariant(2.25) << 1;
        QTest::newRow("double spin: int clamped") << "double spin"
                                                  << "Int" << QVariant(500) << true << QVariant(100.0) << 1;
        // NaN leaves the start value 5.0, yet the handler still runs once.
        QTest::newRow("double spin: NaN keeps the value") << "double spin"
                                                          << "Float" << QVariant(nan) << true << QVariant(5.0) << 1;
        QTest::newRow("slider: same value still fires once") << "slider"
                                                             << "Int" << QVariant(5) << true << QVariant(5) << 1;
        QTest::newRow("slider: above maximum") << "slider"
                                               << "Int" << QVariant(99) << true << QVariant(50) << 1;
        // 12.4 rounds down to 12.
        QTest::newRow("slider: float") << "slider"
                                       << "Float" << QVariant(12.4f) << true << QVariant(12) << 1;
        QTest::newRow("combo track bar: same value still fires once")
            << "combo track bar"
            << "Int" << QVariant(5) << true << QVariant(5) << 1;
        QTest::newRow("combo track bar: below minimum") << "combo track bar"
                                                        << "Int" << QVariant(-500) << true << QVariant(-180) << 1;
        QTest::newRow("combo track bar: Ex without firing") << "combo track bar"
                                                            << "ExInt" << QVariant(90) << false << QVariant(90) << 0;
        // Item lists.
        QTest::newRow("combo: past the end takes the last") << "combo"
                                                            << "Int" << QVariant(7) << true << QVariant(2) << 1;
        QTest::newRow("combo: negative takes the first") << "combo"
                                                         << "Int" << QVariant(-4) << true << QVariant(0) << 1;
        QTest::newRow("combo: same index still fires once") << "combo"
                                                            << "Int" << QVariant(0) << true << QVariant(0) << 1;
        // On an empty combo any index leaves currentIndex at -1, and the handler still runs once.
        QTest::newRow("combo: empty list") << "empty combo"
                                           << "Int" << QVariant(3) << true << QVariant(-1) << 1;
        QTest::newRow("combo: Ex without firing") << "combo"
                                                  << "ExInt" << QVariant(1) << false << QVariant(1) << 0;
        // A combo takes the colour as signed: 0xFFFFFFFF is -1, which clamps to the first item,
        // index 0.
        QTest::newRow("combo: colour taken signed") << "combo"
                                                    << "Color" << QVariant(0xFFFFFFFFu) << true << QVariant(0) << 1;
        // Colour button.
        QTest::newRow("colour button: colour")
            << "color button"
            << "Color" << QVariant(0x80FF0000u) << true << QVariant::fromValue(TAlphaColor(0x80FF0000u)) << 1;
        QTest::newRow("colour button: same colour still fires once")
            << "color button"
            << "Color" << QVariant(0xFF000000u) << true << QVariant::fromValue(TAlphaColor(0xFF000000u)) << 1;
        // The Int setter's bits become the colour: -16711936 as 32-bit two's complement is
        // 0xFF00FF00.
        QTest::newRow("colour button: integer bits")
            << "color button"
            << "Int" << QVariant(-16711936) << true << QVariant::fromValue(TAlphaColor(0xFF00FF00u)) << 1;
        // Edits.
        QTest::newRow("edit: new text") << "edit"
                                        << "Text" << QVariant("機種名") << true << QVariant("機種名") << 1;
        QTest::newRow("edit: same text still fires once") << "edit"
                                                          << "Text" << QVariant("abc") << true << QVariant("abc") << 1;
        QTest::newRow("edit: Ex without firing") << "edit"
                                                 << "ExText" << QVariant("x") << false << QVariant("x") << 0;
        QTest::newRow("edit: Ex firing") << "edit"
                                         << "ExText" << QVariant("x") << true << QVariant("x") << 1;
        // Controls a setter does not handle stay as they are.
        QTest::newRow("push button takes no Bool") << "push button"
                                                   << "Bool" << QVariant(true) << true << QVariant(false) << 0;
        QTest::newRow("edit takes no Int") << "edit"
                                           << "Int" << QVariant(5) << true << QVariant("abc") << 0;
        QTest::newRow("edit takes no Float") << "edit"
                                             << "Float" << QVariant(5.0f) << true << QVariant("abc") << 0;
        QTest::newRow("spin takes no Text") << "spin"
                                            << "Text" << QVariant("9") << true << QVariant(5) << 0;
        QTest::newRow("spin takes no Bool") << "spin"
                                            << "Bool" << QVariant(true) << true << QVariant(5) << 0;
        QTest::newRow("combo takes no Float") << "combo"
                                              << "Float" << QVariant(2.0f) << true << QVariant(0) << 0;
        QTest::newRow("check takes no Int") << "check"
                                            << "Int" << QVariant(0) << true << QVariant(true) << 0;
        QTest::newRow("colour button takes no Bool")
            << "color button"
            << "Bool" << QVariant(true) << true << QVariant::fromValue(TAlphaColor(0xFF000000u)) << 0;
        QTest::newRow("colour button takes no Float")
            << "color button"
            << "Float" << QVariant(3.0f) << true << QVariant::fromValue(TAlphaColor(0xFF000000u)) << 0;
    }
    // Each row builds a fresh control and handler, applies the setter once, then checks the
    // property and the call count. When the handler ran, it also checks that it ran for this
    // widget and saw the final value.
    void setters() {
        QFETCH(QString, kind);
        QFETCH(QString, setter);
        QFETCH(QVariant, value);
        QFETCH(bool, fire);
        QFETCH(QVariant, result);
        QFETCH(int, calls);
        Handler handler;
        Control c = makeControl(kind, &handler);
        QVERIFY(c.widget);

        applySetter(setter, c.widget.get(), value, fire);

        const QVariant now = c.widget->property(c.property);
        // The failure message prints both values, which QVERIFY alone would not.
        QVERIFY2(now == result, qPrintable(now.toString() + QStringLiteral(" != ") + result.toString()));
        QCOMPARE(handler.calls, calls);
        if (calls > 0) {
            QCOMPARE(handler.lastSender, c.widget.get());
            // The snapshot equals the final value, so the signal goes out after clamping, not with
            // the raw input.
            QVERIFY(handler.seen == result); // the handler sees the final value
        }
    }

    // The value reaches a handler that takes the signal's argument, not only one that reads
    // the control.
    void handlerGetsTheValueAsArgument() {
        QSpinBox spin;
        spin.setRange(0, 10);
        spin.setValue(3);
        QList<int> got;
        connect(&spin, &QSpinBox::valueChanged, this, [&](int v) { got << v; });
        // Setting 3 over 3 still emits 3; 99 is clamped and emitted as 10, the maximum.
        SetControlValue_Int(&spin, 3);
        SetControlValue_Int(&spin, 99);
        QCOMPARE(got, (QList<int>{3, 10}));

        TColorButton button;
        QList<TAlphaColor> colours;
        connect(&button, &TColorButton::colorChanged, this, [&](TAlphaColor c) { colours << c; });
        // The colour reaches the handler as the signal's argument, unchanged.
        SetControlValue_Color(&button, 0x12345678u);
        QCOMPARE(colours, (QList<TAlphaColor>{0x12345678u}));

        // The combo track bar's two parts show the value set, and it reads back.
        TComboTrackBar angle(QString(), -180, 180);
        QList<int> angles;
        connect(&angle, &TComboTrackBar::valueChanged, this, [&](int v) { angles << v; });
        // 200 is past the bar's maximum, so one signal carries 180. The slider and the spin box
        // both show 180, and GetControlValue_Int reads it back.
        SetControlValue_Int(&angle, 200);
        QCOMPARE(angles, (QList<int>{180}));
        QCOMPARE(angle.slider()->value(), 180);
        QCOMPARE(angle.spinBox()->value(), 180);
        QCOMPARE(GetControlValue_Int(&angle), 180);
    }

    // A text of thousands of characters put into an edit out of sight (a page of the layout
    // editor not shown) reads back exact and reaches the handler whole; once the edit shows, it
    // shows the text as an edit given it directly does, in its own echo mode.
    void longTextInAnEditOutOfSight_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("echo");
        QTest::addColumn<bool>("visible");
        QTest::newRow("long, hidden") << 32767 << int(QLineEdit::Normal) << false;
        QTest::newRow("long, hidden, password") << 5000 << int(QLineEdit::Password) << false;
        QTest::newRow("long, shown") << 32767 << int(QLineEdit::Normal) << true;
        QTest::newRow("short, hidden") << 20 << int(QLineEdit::Normal) << false;
    }
    void longTextInAnEditOutOfSight() {
        QFETCH(int, length);
        QFETCH(int, echo);
        QFETCH(bool, visible);
        QString text;
        // Cycles through 80 consecutive code points from あ, so neighbouring characters differ and
        // any cut or shift shows in the comparison.
        for (int i = 0; i < length; ++i)
            text += QChar(u'あ' + i % 80);
        QWidget page;
        auto* edit = new QLineEdit(&page);
        edit->setEchoMode(QLineEdit::EchoMode(echo));
        // Both edits get the same echo mode and hints, so their display text and hints compare
        // like for like.
        edit->setInputMethodHints(Qt::ImhPreferNumbers);
        QString got;
        connect(edit, &QLineEdit::textChanged, this, [&](const QString& t) { got = t; });
        // Only the "shown" row shows the page before the text is set; the others set it while
        // hidden.
        if (visible)
            page.show();
        SetControlValue_Text(edit, text);
        QCOMPARE(edit->text(), text);
        QCOMPARE(GetControlValue_Text(edit), text);
        // The handler's argument holds the whole text, not a shortened one.
        QCOMPARE(got, text);

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // An edit given the text with setText is the reference for how the first edit must display
        // it.
        QLineEdit direct;
        direct.setEchoMode(QLineEdit::EchoMode(echo));
        direct.setInputMethodHints(Qt::ImhPreferNumbers);
        direct.setText(text);
        QCOMPARE(int(edit->echoMode()), echo);
        QCOMPARE(edit->inputMethodHints(), direct.inputMethodHints());
        QCOMPARE(edit->displayText(), direct.displayText());
        // The cursor must also end where setText leaves it.
        QCOMPARE(edit->cursorPosition(), direct.cursorPosition());

        // Hidden again and given another long text, it still shows it when shown.
        page.hide();
        // Half the text: 16383 characters for the 32767 rows, 2500 for the password row.
        SetControlValue_Text(edit, text.left(length / 2));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        direct.setText(text.left(length / 2));
        QCOMPARE(edit->displayText(), direct.displayText());
    }

    // Setting the index changes the shown text from a to b, yet currentTextChanged must not fire.
    void otherSignalsStaySilent() {
        QComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
        int textSignals = 0;
        connect(&combo, &QComboBox::currentTextChanged, this, [&] { ++textSignals; });
        SetControlValue_Int(&combo, 1);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(textSignals, 0);
    }

    // Each plain setter must return without effect on a null control; the test passes if none of
    // them crashes.
    void nullControlIsIgnored() {
        SetControlValue_Bool(nullptr, true);
        SetControlValue_Int(nullptr, 1);
        SetControlValue_Float(nullptr, 1);
        SetControlValue_Color(nullptr, 1);
        SetControlValue_Text(nullptr, QStringLiteral("x"));
    }

    void colourButtonDrawsItsColour() {
        TColorButton button;
        button.resize(60, 30);
        SetControlValue_Color(&button, 0xFFFF0000u);
        const QImage image = button.grab().toImage();
        // The centre pixel of the rendered button must be exactly the colour set, pure red.
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::red));
    }
};

QTEST_MAIN(TestControlValues)
#include "test_control_values.moc"
