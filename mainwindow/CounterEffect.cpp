/*
 * Turns a counter change-effect type into plain records: a family, an image setup, what a value
 * change starts, where a new bitmap goes, and what ends the second animation. Each function is
 * pure and keeps no state, and the counter item applies the records. The family is found by enum
 * ranges, so each family's members must stay contiguous in declaration order.
 */
#include "mainwindow/CounterEffect.h"

TCounterEffectFamily CounterEffectFamily(TCounterEffectType type) {
    // Relies on every rotate member lying between these two bounds in declaration order; this
    // holds for FrameIn and FrameOut too.
    if (type >= cetRotate_Forward_Center && type <= cetRotate_Reverse_LowerLeft)
        return TCounterEffectFamily::Rotate;
    if (type >= cetFrameIn_FromLeft && type <= cetFrameIn_FromTopBottom_B)
        return TCounterEffectFamily::FrameIn;
    if (type >= cetFrameOut_ToLeft && type <= cetFrameOut_ToTopBottom_B)
        return TCounterEffectFamily::FrameOut;
    return TCounterEffectFamily::None;
}

namespace {

QPointF RotationCentre(TCounterEffectType type) {
    // Forward and reverse turns share their centres: Center, UpperLeft, UpperRight, LowerRight,
    // LowerLeft in member order.
    const int corner = (int(type) - int(cetRotate_Forward_Center)) % 5;
    switch (corner) {
    case 1: return {0.001, 0.001};
    case 2: return {0.999, 0.001};
    case 3: return {0.999, 0.999};
    case 4: return {0.001, 0.999};
    default: break;
    }
    return {0.5, 0.5};
}

// Clipping keeps the sliding second image visible only inside the main image.
void Slide(TCounterEffectSetup& s, QPointF parked, TEffectProperty property, qreal from, qreal to) {
    s.ClipValueLayout = true;
    s.SubParkedAt = parked;
    s.Animation = TEffectAnimation::Sub;
    s.Property = property;
    s.From = from;
    s.To = to;
}

} // namespace

TCounterEffectSetup CounterEffectSetup(TCounterEffectType type, qreal W, qreal H) {
    TCounterEffectSetup s;
    using P = TEffectProperty;
    switch (type) {
    // No animation; the second image waits just below the counter at (0, H).
    case cetNormal: s.SubParkedAt = {0, H}; break;
    case cetPageUp:
    case cetPageDown:
    case cetFrameInOut_TopBottom_A:
    // These touch nothing but the image reset; clipping, visibility and animations stay as the
    // previous effect set them.
    case cetFrameInOut_TopBottom_B: s.ResetOnly = true; break;
    // For W = 120 the second image's x runs from -120 to 0 and covers the old value from the left.
    case cetFrameIn_FromLeft: Slide(s, {W, 0}, P::PositionX, -W, 0); break;
    case cetFrameIn_FromTop: Slide(s, {0, -H}, P::PositionY, -H, 0); break;
    case cetFrameIn_FromBottom: Slide(s, {0, H}, P::PositionY, H, 0); break;
    case cetFrameIn_FromRight: Slide(s, {W, 0}, P::PositionX, W, 0); break;
    case cetFrameIn_FromTopBottom_A:
    // These From and To values are placeholders: CounterEffectStart sets them for each new value
    // from how the old and new values compare.
    case cetFrameIn_FromTopBottom_B: Slide(s, {0, H}, P::PositionY, 0, H); break;
    case cetFrameOut_ToLeft: Slide(s, {W, 0}, P::PositionX, 0, -W); break;
    case cetFrameOut_ToTop: Slide(s, {0, H}, P::PositionY, 0, -H); break;
    case cetFrameOut_ToBottom: Slide(s, {0, H}, P::PositionY, 0, H); break;
    case cetFrameOut_ToRight: Slide(s, {W, 0}, P::PositionX, 0, W); break;
    case cetFrameOut_ToTopBottom_A:
    case cetFrameOut_ToTopBottom_B: Slide(s, {0, -H}, P::PositionY, 0, H); break;
    default:
        if (CounterEffectFamily(type) == TCounterEffectFamily::Rotate) {
            // Forward members are those up to Forward_LowerLeft, which places the forward block
            // before the reverse one.
            const bool forward = type <= cetRotate_Forward_LowerLeft;
            s.ClipValueLayout = false;
            s.SubParkedAt = {0, H};
            s.Animation = TEffectAnimation::Main;
            s.Property = P::RotationAngle;
            s.From = forward ? 0 : 360;
            s.To = forward ? 360 : 0;
            s.MainRotationCentre = RotationCentre(type);
        }
        break;
    }
    return s;
}

TCounterEffectStart CounterEffectStart(TCounterEffectType type, QStringView LastValue, QStringView NewValue, qreal H) {
    TCounterEffectStart s;
    // Only the sign is used: negative when the last value sorts before the new one, code unit by
    // code unit.
    const int order = LastValue.compare(NewValue, Qt::CaseSensitive);
    switch (type) {
    case cetFrameIn_FromLeft:
    case cetFrameIn_FromTop:
    case cetFrameIn_FromBottom:
    case cetFrameIn_FromRight:
        s.KeepWhenRunning = TEffectAnimation::Sub;
        s.ShowMain = s.ShowSub = true;
        s.Start = TEffectAnimation::Sub;
        break;
    case cetFrameIn_FromTopBottom_A:
    case cetFrameIn_FromTopBottom_B: {
        // A: a smaller old value (a count going up, for equal lengths) comes in from above.
        s.ShowMain = s.ShowSub = true;
        // Equal values show both images but start no animation.
        if (order == 0)
            break;
        // With A, last "09" and new "10", order is below zero, so fromBelow is false and From is
        // -H: the new value drops in from above.
        const bool fromBelow = (order > 0) == (type == cetFrameIn_FromTopBottom_A);
        s.Start = TEffectAnimation::Sub;
        s.From = fromBelow ? H : -H;
        s.To = 0;
        break;
    }
    case cetFrameOut_ToLeft:
    case cetFrameOut_ToTop:
    case cetFrameOut_ToBottom:
    case cetFrameOut_ToRight:
        s.ShowSub = true;
        s.Start = TEffectAnimation::Sub;
        break;
    case cetFrameOut_ToTopBottom_A:
    case cetFrameOut_ToTopBottom_B: {
        // Equal values start nothing and show no second image.
        if (order == 0)
            break;
        // With A, last "10" and new "09", order is above zero, so upward is true and the old value
        // leaves upward to -H.
        const bool upward = (order > 0) == (type == cetFrameOut_ToTopBottom_A);
        s.ShowSub = true;
        s.Start = TEffectAnimation::Sub;
        s.From = 0;
        s.To = upward ? -H : H;
        break;
    }
    default:
        if (CounterEffectFamily(type) == TCounterEffectFamily::Rotate) {
            // While the main rotation runs, a new value does not restart it.
            s.KeepWhenRunning = TEffectAnimation::Main;
            s.Start = TEffectAnimation::Main;
        }
        break;
    }
    return s;
}

TValueBitmapPlacement CounterValueBitmapPlacement(TCounterEffectType type, TCounterImageType state, bool forced,
                                                  bool onlyBlinkOn) {
    TValueBitmapPlacement p;
    switch (CounterEffectFamily(type)) {
    // Frame-in always draws the new value on the second image; the main image takes it only in the
    // listed cases and otherwise keeps the old value under the slide.
    case TCounterEffectFamily::FrameIn:
        p.Sub = true;
        // In the steady looks the old value stays until the new one has slid over it.
        p.Main = (state == citNormal && forced) || (state == citBlinkON && !onlyBlinkOn) || state == citBlinkOFF ||
                 state == citPayoutCheck;
        break;
    case TCounterEffectFamily::FrameOut:
        // In these looks the second image first takes the old main bitmap to carry it out, and the
        // main image still takes the new one.
        if (state == citNormal || state == citAlwaysON || state == citBlinkON)
            p.SubTakesOldMain = true;
        else
            p.Sub = true;
        break;
    case TCounterEffectFamily::Rotate:
    case TCounterEffectFamily::None: break;
    }
    return p;
}

TSubAnimationFinish CounterSubAnimationFinish(TCounterEffectType type, TEffectProperty property, qreal W, qreal H) {
    TSubAnimationFinish f;
    // Rotation or no property leaves both park values unset.
    f.CopySubToMain = CounterEffectFamily(type) == TCounterEffectFamily::FrameIn;
    if (property == TEffectProperty::PositionX)
        f.ParkX = W;
    else if (property == TEffectProperty::PositionY)
        f.ParkY = H;
    return f;
}
