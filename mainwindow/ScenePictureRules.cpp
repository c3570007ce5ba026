/*
 * Picks a scene picture from the low four bonus bits, where a fixed override order settles
 * priority, and splits a 0..100 fade value into two opacities.
 */
#include "mainwindow/ScenePictureRules.h"

#include <algorithm>

std::optional<TScenePictureType> ChooseScenePicture(Word bonusFlag,
                                                    const std::array<bool, ScenePictureTypeCount>& enabled) {
    std::optional<TScenePictureType> chosen;
    if ((bonusFlag & 0x0F) == 0 && enabled[sptNormal])
        chosen = sptNormal;
    // Each later one overrides, so the earlier signals win.
    const struct {
        Word bit;
        TScenePictureType type;
    } order[] = {{0x08, sptOPT}, {0x04, sptART}, {0x02, sptREG}, {0x01, sptBIG}};
    for (const auto& o : order)
        if ((bonusFlag & o.bit) && enabled[o.type])
            chosen = o.type;
    return chosen;
}

TScenePictureOpacities ScenePictureCrossFade(qreal value) {
    // Values out of range are clamped first. A value of 30 gives Front 0.7 and Rear 0.3.
    const qreal v = std::clamp(value, 0.0, 100.0);
    return {(100 - v) / 100, v / 100};
}
