#pragma once

// Complete layout documents at the edges of what a layout may hold, for the tests, the benchmarks
// and for loading into the running program (build/tests/layoutfile/ui/make_extreme_layouts writes
// them into a folder). Each is built by walking the layout's section list and key tables and
// written by the program's own layout writer, so it holds every section and every key a save
// writes, also those added later. Values the extreme does not touch are those of a base layout
// (the default layout, say).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;
class TForm_LayoutEditor;
struct TLayoutRow;
struct TLayoutSection;

namespace ExtremeLayouts {

enum TExtreme : unsigned {
    // Every switch on, every number box, track bar and popup at its maximum, every colour
    // 0xFFFFFFFF, every payout icon entry the last icon type, every font at the largest size
    // with every style.
    TopOfRange = 1,
    // Every text (captions, additional texts, picture file names, font names) at the longest its
    // edit takes, at most kLongestText characters.
    LongestTexts = 2,
    // Every integer key (numbers, choices, colours, payout icon entries, font sizes and styles)
    // at 2147483647.
    IntegerMax = 4,
};

// The longest text put into an edit that takes more (QLineEdit's own maximum).
inline constexpr int kLongestText = 32767;

// The page control a row's value goes into; nullptr where there is none (a table entry).
using TRowControl = std::function<const QWidget*(const TLayoutSection&, const TLayoutRow&)>;
// The controls of the layout editor's pages.
TRowControl EditorControls(const TForm_LayoutEditor& editor);

// `base` (a layout document) with the values the extremes name pushed to their edge. TopOfRange
// and LongestTexts need the controls; IntegerMax does not.
QByteArray ExtremeLayout(const QByteArray& base, unsigned extremes, const TRowControl& controls = {});

// `base` with every picture key (the window background, masks, backgrounds, scene pictures, digit
// strips and payout icons) naming `storedPictureName`, and every picture switched on and shown.
QByteArray PicturesLayout(const QByteArray& base, const QString& storedPictureName);
// The same with each picture key naming a picture of its own: the name of the key-th picture key
// (from 0, in the order of the sections and their keys).
QByteArray PicturesLayout(const QByteArray& base, const std::function<QString(int key)>& storedPictureName);
// The number of picture keys a layout has.
int PictureKeyCount();
// Whether the key-th picture key (in the order above) is a panel's: the window's background, a
// mask, a scene picture or a background, not a digit strip or a payout icon.
bool PictureKeyIsPanel(int key);
// The number (in the order above) of the first picture key of the section of that name; -1 for a
// section without one.
int PictureKeyOf(const char* sectionName);

// A PNG of side x side pixels in two colours (thin stripes on a plain ground), which compresses
// to a few kilobytes: 8 KB at 8192 pixels, which decode into 256 MB of 32-bit pixels.
QByteArray HugePicturePng(int side = 8192);
// A PNG of side x side pixels in full colour (smooth colours under fine noise), of its own for
// each seed: some 3 MB at 8192 pixels.
QByteArray FullColourPicturePng(int side, int seed);
// That picture (of any size).
QImage FullColourPicture(QSize size, int seed);

} // namespace ExtremeLayouts
