#pragma once

// Which scene picture the bonus in progress shows, and the two opacities of the cross-fade.

#include "core/CaptureTypes.h"

#include <QtGlobal>

#include <array>
#include <optional>

enum TScenePictureType : Byte { sptNormal = 0, sptBIG = 1, sptREG = 2, sptART = 3, sptOPT = 4 };
inline constexpr int ScenePictureTypeCount = 5;

// The picture for the bonus flag word (BIG 1, REG 2, ART 4, OPT 8; other bits ignored) among the
// pictures whose show switch is on: BIG over REG over ART over OPT; the normal picture only
// while no bonus bit is set. Nothing when no enabled picture fits.
std::optional<TScenePictureType> ChooseScenePicture(Word bonusFlag,
                                                    const std::array<bool, ScenePictureTypeCount>& enabled);

// The cross-fade at value 0..100: the picture on show fades out as the chosen one fades in.
struct TScenePictureOpacities {
    qreal Front = 1;
    qreal Rear = 0;
};
TScenePictureOpacities ScenePictureCrossFade(qreal value);

// The cross-fade lasts this long.
inline constexpr int ScenePictureCrossFadeMs = 300;
