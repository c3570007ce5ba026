#pragma once

#include <QByteArray>
#include <QImage>

// The first picture of a GIF file, decoded into eight bits a pixel with the file's colours in the
// picture's colour table (the transparent colour, where the file names one, with no alpha), on
// its logical screen: what Qt's own decoder shows of the file, in a quarter of the memory and a
// fraction of the time, which counts for a picture of the largest size that is only to be cut
// down.
//
// Null for a file it does not read whole as a well-formed picture with no side longer than
// `sideLimit` (cut short, damaged, a frame off its screen, colours beyond its table, …): the
// caller decodes such a file the general way, which has its own answers for each of them.
QImage ReadGifFirstPicture(const QByteArray& bytes, int sideLimit);
