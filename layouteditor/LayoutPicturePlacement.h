#pragma once

#include "mainwindow/ImageWrap.h"

#include <QStringList>

// The placement popups of the picture pages (window client, masks, backgrounds, scene picture):
// five placements in the order layouts store them, each a wrap mode of the items.

// The popup's texts, in stored order.
QStringList PicturePlacementTexts();
// The wrap mode of a stored placement (0..4); a placement outside them is the nearest end.
TImageWrapMode PicturePlacementMode(int index);
// The stored placement of a wrap mode; a mode the popup does not offer is the first placement.
int PicturePlacementIndex(TImageWrapMode mode);
