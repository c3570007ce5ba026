#pragma once

// The change effects of a counter as tables: how the two value images and their animations are
// set up for an effect, what a new value starts, and which image a newly drawn value bitmap
// goes to. The counter item applies them to its images and animations.
//
// The main image shows the value; the second image is its child, clipped to it, and slides in
// (the new value) or out (the old value) in the frame effects.

#include "mainwindow/CounterTypes.h"

#include <QPointF>
#include <QStringView>

#include <optional>

enum class TCounterEffectFamily : Byte { None, Rotate, FrameIn, FrameOut };
TCounterEffectFamily CounterEffectFamily(TCounterEffectType type);

enum class TEffectAnimation : Byte { None, Main, Sub };
enum class TEffectProperty : Byte { None, RotationAngle, PositionX, PositionY };

// Set-up for an effect on a counter of W x H. Page up and down and the in-out pair configure
// nothing beyond resetting the images (ResetOnly): clipping, visibility and the animations stay
// as the previous effect left them.
struct TCounterEffectSetup {
    bool ResetOnly = false;
    bool ClipValueLayout = true;
    QPointF SubParkedAt;
    TEffectAnimation Animation = TEffectAnimation::None;
    TEffectProperty Property = TEffectProperty::None;
    qreal From = 0;
    qreal To = 0;
    // Rotation centre of the main image as a fraction of its size.
    QPointF MainRotationCentre{0.5, 0.5};
};
TCounterEffectSetup CounterEffectSetup(TCounterEffectType type, qreal W, qreal H);

// What a new value starts (after the second image has been hidden).
struct TCounterEffectStart {
    // Nothing at all happens while this animation runs and the counter keeps running
    // animations going (CounterEffectNoResetStartPos).
    TEffectAnimation KeepWhenRunning = TEffectAnimation::None;
    bool ShowMain = false;
    bool ShowSub = false;
    TEffectAnimation Start = TEffectAnimation::None;
    std::optional<qreal> From; // start value set for this start
    std::optional<qreal> To;   // stop value set for this start
};
// LastValue and NewValue compare as strings, code unit by code unit.
TCounterEffectStart CounterEffectStart(TCounterEffectType type, QStringView LastValue, QStringView NewValue, qreal H);

// Where a newly drawn value bitmap goes; `forced` marks a drawing caused by a change of the
// state or of the value kind.
struct TValueBitmapPlacement {
    bool Main = true;             // the main image takes the new bitmap
    bool Sub = false;             // the second image takes the new bitmap
    bool SubTakesOldMain = false; // first, the second image takes the main image's bitmap
};
TValueBitmapPlacement CounterValueBitmapPlacement(TCounterEffectType type, TCounterImageType state, bool forced,
                                                  bool onlyBlinkOn);

// What the end of the second animation does: the frame-in family keeps the slid-in value on the
// main image; the second image is parked again at x = W or y = H by the property it moved.
struct TSubAnimationFinish {
    bool CopySubToMain = false;
    std::optional<qreal> ParkX;
    std::optional<qreal> ParkY;
};
TSubAnimationFinish CounterSubAnimationFinish(TCounterEffectType type, TEffectProperty property, qreal W, qreal H);
