/*
 * Maps the placement popup's index to a wrap mode and back through one table, whose order matches
 * the popup texts.
 */
#include "layouteditor/LayoutPicturePlacement.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr TImageWrapMode kModes[] = {iwFit, iwStretch, iwTile, iwCenter, iwOriginal};
} // namespace

QStringList PicturePlacementTexts() {
    return {QStringLiteral("表示エリアに合わせる（アスペクト比保持）"), QStringLiteral("表示エリア全体に広げる"),
            QStringLiteral("タイル状に並べる"), QStringLiteral("オリジナルサイズで表示（中央基準）"),
            QStringLiteral("オリジナルサイズで表示（左上基準）")};
}

// Clamping keeps any index in range: -3 gives iwFit and 9 gives iwOriginal.
TImageWrapMode PicturePlacementMode(int index) { return kModes[std::clamp(index, 0, int(std::size(kModes)) - 1)]; }

int PicturePlacementIndex(TImageWrapMode mode) {
    const auto* at = std::find(std::begin(kModes), std::end(kModes), mode);
    return at == std::end(kModes) ? 0 : int(at - std::begin(kModes));
}
