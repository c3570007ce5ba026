// The change-effect tables of the counter: set-up, start and where a new value bitmap goes.
#include "mainwindow/CounterEffect.h"

#include <QTest>

Q_DECLARE_METATYPE(TEffectAnimation)
Q_DECLARE_METATYPE(TEffectProperty)

namespace {
// Counter width and height shared by all rows; parked places and slide distances below are these
// values or their negatives.
constexpr qreal W = 80;
constexpr qreal H = 21;
} // namespace

class TestCounterEffect : public QObject {
    Q_OBJECT
private slots:
    void setup_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("clip");
        QTest::addColumn<QPointF>("parked");
        QTest::addColumn<TEffectAnimation>("animation");
        QTest::addColumn<TEffectProperty>("property");
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        using A = TEffectAnimation;
        using P = TEffectProperty;
        // Normal clips the value layout, parks the second bitmap just below at (0, 21) and runs no
        // animation.
        QTest::newRow("normal") << int(cetNormal) << true << QPointF(0, H) << A::None << P::None << 0.0 << 0.0;
        // Turns do not clip; forward runs the angle from 0 to 360, reverse from 360 to 0, and the
        // second bitmap stays parked below.
        QTest::newRow("turn forward") << int(cetRotate_Forward_UpperRight) << false << QPointF(0, H) << A::Main
                                      << P::RotationAngle << 0.0 << 360.0;
        QTest::newRow("turn back") << int(cetRotate_Reverse_Center) << false << QPointF(0, H) << A::Main
                                   << P::RotationAngle << 360.0 << 0.0;
        // Slide-ins start one size off on the named side and move to 0, e.g. from left runs x from
        // -80 to 0 and from bottom runs y from 21 to 0.
        QTest::newRow("in from left") << int(cetFrameIn_FromLeft) << true << QPointF(W, 0) << A::Sub << P::PositionX
                                      << -W << 0.0;
        QTest::newRow("in from top") << int(cetFrameIn_FromTop) << true << QPointF(0, -H) << A::Sub << P::PositionY
                                     << -H << 0.0;
        QTest::newRow("in from bottom") << int(cetFrameIn_FromBottom) << true << QPointF(0, H) << A::Sub << P::PositionY
                                        << H << 0.0;
        QTest::newRow("in from right") << int(cetFrameIn_FromRight) << true << QPointF(W, 0) << A::Sub << P::PositionX
                                       << W << 0.0;
        // In B runs y from 0 to 21 and parks below, at (0, 21).
        QTest::newRow("in top-bottom B") << int(cetFrameIn_FromTopBottom_B) << true << QPointF(0, H) << A::Sub
                                         << P::PositionY << 0.0 << H;
        // Slide-outs run from 0 to one size in the named direction, e.g. to left runs x from 0 to
        // -80.
        QTest::newRow("out to left") << int(cetFrameOut_ToLeft) << true << QPointF(W, 0) << A::Sub << P::PositionX
                                     << 0.0 << -W;
        QTest::newRow("out to top") << int(cetFrameOut_ToTop) << true << QPointF(0, H) << A::Sub << P::PositionY << 0.0
                                    << -H;
        QTest::newRow("out to bottom") << int(cetFrameOut_ToBottom) << true << QPointF(0, H) << A::Sub << P::PositionY
                                       << 0.0 << H;
        QTest::newRow("out to right") << int(cetFrameOut_ToRight) << true << QPointF(W, 0) << A::Sub << P::PositionX
                                      << 0.0 << W;
        // Out A parks above, at (0, -21), while its run goes from 0 down to 21.
        QTest::newRow("out top-bottom A")
            << int(cetFrameOut_ToTopBottom_A) << true << QPointF(0, -H) << A::Sub << P::PositionY << 0.0 << H;
    }
    void setup() {
        QFETCH(int, type);
        QFETCH(bool, clip);
        QFETCH(QPointF, parked);
        QFETCH(TEffectAnimation, animation);
        QFETCH(TEffectProperty, property);
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        const TCounterEffectSetup s = CounterEffectSetup(TCounterEffectType(type), W, H);
        QVERIFY(!s.ResetOnly);
        QCOMPARE(s.ClipValueLayout, clip);
        QCOMPARE(s.SubParkedAt, parked);
        QCOMPARE(s.Animation, animation);
        QCOMPARE(s.Property, property);
        QCOMPARE(s.From, from);
        QCOMPARE(s.To, to);
    }

    void pageAndInOutEffectsOnlyReset() {
        // These four effects get no animation set-up at all, only a reset.
        for (TCounterEffectType t : {cetPageUp, cetPageDown, cetFrameInOut_TopBottom_A, cetFrameInOut_TopBottom_B})
            QVERIFY(CounterEffectSetup(t, W, H).ResetOnly);
    }

    void rotationCentres_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("centre") << int(cetRotate_Forward_Center) << QPointF(0.5, 0.5);
        // The corner centres use 0.001 and 0.999 rather than 0 and 1.
        QTest::newRow("upper left") << int(cetRotate_Reverse_UpperLeft) << QPointF(0.001, 0.001);
        QTest::newRow("upper right") << int(cetRotate_Forward_UpperRight) << QPointF(0.999, 0.001);
        QTest::newRow("lower right") << int(cetRotate_Reverse_LowerRight) << QPointF(0.999, 0.999);
        QTest::newRow("lower left") << int(cetRotate_Forward_LowerLeft) << QPointF(0.001, 0.999);
    }
    void rotationCentres() {
        QFETCH(int, type);
        QFETCH(QPointF, centre);
        QCOMPARE(CounterEffectSetup(TCounterEffectType(type), W, H).MainRotationCentre, centre);
    }

    void start_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");
        QTest::addColumn<TEffectAnimation>("started");
        QTest::addColumn<qreal>("from"); // NaN: the set-up's value stays
        QTest::addColumn<qreal>("to");
        QTest::addColumn<bool>("showSub");
        using A = TEffectAnimation;
        // NaN marks an expected empty From or To; start() compares has_value against qIsNaN.
        const qreal keep = qQNaN();
        QTest::newRow("normal plays nothing") << int(cetNormal) << "1"
                                              << "2" << A::None << keep << keep << false;
        // A turn starts the main animation and leaves From and To to the set-up.
        QTest::newRow("turn") << int(cetRotate_Forward_Center) << "1"
                              << "2" << A::Main << keep << keep << false;
        QTest::newRow("slide in") << int(cetFrameIn_FromLeft) << "1"
                                  << "1" << A::Sub << keep << keep << true;
        // "99" is greater than "100" as a string, so A brings "100" in from below.
        QTest::newRow("in A, 99 to 100") << int(cetFrameIn_FromTopBottom_A) << "99"
                                         << "100" << A::Sub << H << 0.0 << true;
        // As strings "1" is less than "2", so A brings the new value in from above, -21 to 0, and
        // B in the next row brings it from below, 21 to 0.
        QTest::newRow("in A, 1 to 2") << int(cetFrameIn_FromTopBottom_A) << "1"
                                      << "2" << A::Sub << -H << 0.0 << true;
        QTest::newRow("in B, 1 to 2") << int(cetFrameIn_FromTopBottom_B) << "1"
                                      << "2" << A::Sub << H << 0.0 << true;
        // Equal strings start nothing with in B, yet the second bitmap is still shown.
        QTest::newRow("in B, equal") << int(cetFrameIn_FromTopBottom_B) << "5"
                                     << "5" << A::None << keep << keep << true;
        QTest::newRow("slide out") << int(cetFrameOut_ToRight) << "1"
                                   << "1" << A::Sub << keep << keep << true;
        // On a falling value out A moves the old bitmap from 0 to -21 and out B from 0 to 21.
        QTest::newRow("out A, 2 to 1") << int(cetFrameOut_ToTopBottom_A) << "2"
                                       << "1" << A::Sub << 0.0 << -H << true;
        QTest::newRow("out B, 2 to 1") << int(cetFrameOut_ToTopBottom_B) << "2"
                                       << "1" << A::Sub << 0.0 << H << true;
        // Equal strings with out A start nothing and leave the second bitmap hidden.
        QTest::newRow("out A, equal") << int(cetFrameOut_ToTopBottom_A) << "3"
                                      << "3" << A::None << keep << keep << false;
        // A page effect starts nothing here, matching its reset-only set-up.
        QTest::newRow("page up") << int(cetPageUp) << "1"
                                 << "2" << A::None << keep << keep << false;
    }
    void start() {
        QFETCH(int, type);
        QFETCH(QString, last);
        QFETCH(QString, next);
        QFETCH(TEffectAnimation, started);
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(bool, showSub);
        const TCounterEffectStart s = CounterEffectStart(TCounterEffectType(type), last, next, H);
        QCOMPARE(s.Start, started);
        // From and To are optional; an expected NaN means the result must hold no value.
        QCOMPARE(s.From.has_value(), !qIsNaN(from));
        if (s.From)
            QCOMPARE(*s.From, from);
        QCOMPARE(s.To.has_value(), !qIsNaN(to));
        if (s.To)
            QCOMPARE(*s.To, to);
        QCOMPARE(s.ShowSub, showSub);
    }

    void onlyRunningTurnsAndSlidesInAreKept() {
        // Only a turn or a plain slide-in names an animation to keep while running; the
        // string-compared slide-in A and the slide-outs keep none.
        QCOMPARE(CounterEffectStart(cetRotate_Reverse_LowerLeft, u"1", u"2", H).KeepWhenRunning,
                 TEffectAnimation::Main);
        QCOMPARE(CounterEffectStart(cetFrameIn_FromRight, u"1", u"2", H).KeepWhenRunning, TEffectAnimation::Sub);
        QCOMPARE(CounterEffectStart(cetFrameIn_FromTopBottom_A, u"1", u"2", H).KeepWhenRunning, TEffectAnimation::None);
        QCOMPARE(CounterEffectStart(cetFrameOut_ToLeft, u"1", u"2", H).KeepWhenRunning, TEffectAnimation::None);
    }

    void placement_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("onlyBlinkOn");
        QTest::addColumn<QString>("expected"); // M main gets it, S second gets it, O second takes the old
        QTest::newRow("plain") << int(cetNormal) << int(citAlwaysON) << false << false << "M";
        QTest::newRow("turn") << int(cetRotate_Forward_Center) << int(citNormal) << false << false << "M";
        QTest::newRow("in, normal") << int(cetFrameIn_FromLeft) << int(citNormal) << false << false << "S";
        // Forcing adds the main bitmap to a plain slide-in, which otherwise fills only the second.
        QTest::newRow("in, normal forced") << int(cetFrameIn_FromLeft) << int(citNormal) << true << false << "MS";
        QTest::newRow("in, always on") << int(cetFrameIn_FromTop) << int(citAlwaysON) << true << false << "S";
        // In a blink-on phase both bitmaps get the value unless onlyBlinkOn is set, when only the
        // second does.
        QTest::newRow("in, blink on") << int(cetFrameIn_FromTop) << int(citBlinkON) << false << false << "MS";
        QTest::newRow("in, blink on replays") << int(cetFrameIn_FromTop) << int(citBlinkON) << false << true << "S";
        // In a blink-off phase onlyBlinkOn changes nothing and both bitmaps get the value.
        QTest::newRow("in, blink off") << int(cetFrameIn_FromTopBottom_B) << int(citBlinkOFF) << false << true << "MS";
        QTest::newRow("in, payout check") << int(cetFrameIn_FromRight) << int(citPayoutCheck) << false << false << "MS";
        // A slide-out gives main the new value and lets the second take the old main, except in a
        // blink-off phase, where both get the new value.
        QTest::newRow("out, normal") << int(cetFrameOut_ToLeft) << int(citNormal) << false << false << "MO";
        QTest::newRow("out, blink on") << int(cetFrameOut_ToTop) << int(citBlinkON) << true << false << "MO";
        QTest::newRow("out, blink off") << int(cetFrameOut_ToTop) << int(citBlinkOFF) << false << false << "MS";
    }
    void placement() {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(bool, forced);
        QFETCH(bool, onlyBlinkOn);
        QFETCH(QString, expected);
        const TValueBitmapPlacement p =
            CounterValueBitmapPlacement(TCounterEffectType(type), TCounterImageType(state), forced, onlyBlinkOn);
        QString got;
        // Letters are appended in the order M, S, O, so each expected string lists them in that
        // order.
        if (p.Main)
            got += u'M';
        if (p.Sub)
            got += u'S';
        if (p.SubTakesOldMain)
            got += u'O';
        QCOMPARE(got, expected);
    }

    void subFinishParksByProperty() {
        // A finished slide-in copies the second bitmap to main and parks it at x = 80, leaving y
        // unset.
        TSubAnimationFinish f = CounterSubAnimationFinish(cetFrameIn_FromLeft, TEffectProperty::PositionX, W, H);
        QVERIFY(f.CopySubToMain);
        QCOMPARE(f.ParkX, std::optional<qreal>(W));
        QVERIFY(!f.ParkY);
        // A finished slide-out copies nothing and parks the second bitmap at y = 21.
        f = CounterSubAnimationFinish(cetFrameOut_ToBottom, TEffectProperty::PositionY, W, H);
        QVERIFY(!f.CopySubToMain);
        QCOMPARE(f.ParkY, std::optional<qreal>(H));
    }
};

QTEST_MAIN(TestCounterEffect)
#include "test_counter_effect.moc"
