#pragma once

// The process-wide pictures the display items draw with: the digit-image table of the counters,
// the bonus-type icons and the slump graph's number glyphs and chain arrows. The main window
// builds them once (LoadDisplayImages) before it creates its items and frees them last.

#include <QImage>
#include <QSize>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>

// One digit-image set: a strip of 15 equal cells ("0123456789- .%/") and the cells cut from it,
// as given and with the colour of its top-left pixel made transparent.
struct CounterImageEntry {
    QImage StripImage;
    QImage StripImageTransparent;
    std::int32_t StripWidth = 0;
    std::int32_t StripHeight = 0;
    std::array<QImage, 15> GlyphImages;
    std::array<QImage, 15> GlyphImagesTransparent;
    std::int32_t GlyphWidth = 0;
    std::int32_t GlyphHeight = 0;
    bool UseTransparent = false;
    // A strip read from a file for what the counters showed of it then, when that was less than
    // the file holds: the glyph size of the file's own strip (invalid for any other).
    QSize FullGlyph;
};

// Entries 0..4 the built-in strips, 10..17 the user strips 1..8 (user strip n is entry n + 9);
// the others stay empty.
inline constexpr int CounterImageTableSize = 20;
inline constexpr int FirstUserCounterImage = 10;
inline constexpr int UserCounterImageCount = 8;
extern std::array<CounterImageEntry, CounterImageTableSize> CounterImageTable;

// Indexed by the bonus kind of a bonus counter (0..14), 15..21 reserve, 22 condition being
// judged, 23 condition failed, 24..31 nothing.
inline constexpr int BonusTypeIconCount = 32;
inline constexpr int BonusTypeIcon_NowChecking = 22;
inline constexpr int BonusTypeIcon_UnMatch = 23;
extern std::array<QImage, BonusTypeIconCount> BonusTypeIconTable;

// Eleven 7 x 12 glyphs "0123456789 " side by side.
extern QImage SlumpNumberImage;
// Chain arrows of the slump graph: pointing left (vertical graph) and up (horizontal graph).
extern QImage BonusChainArrowHrizImage;
extern QImage BonusChainArrowVertImage;

// Loads the built-in picture of that name (case-insensitive) into bitmap; False, with bitmap
// unchanged, when there is no such picture.
bool LoadBitmapFromResource(QImage& bitmap, QStringView name);

// Every pixel whose red, green and blue equal those of the pixel at (x, y) becomes fully
// transparent black; alpha is not compared. Nothing changes when (x, y) lies outside.
void MakeColorTransparent(QImage& bitmap, int x, int y);

void InitCounterImageEntry(CounterImageEntry& entry);
void FreeCounterImageEntry(CounterImageEntry& entry);

// Makes the entry show a new strip. The colour key is applied to `strip` itself (the caller's
// bitmap comes back transparent where its top-left colour was). A strip narrower than 15 pixels
// or without height gives glyph size 0 and leaves the old glyphs in place, unused.
void SetCounterImageFromBitmap(CounterImageEntry& entry, QImage& strip, bool useTransparent);

void LoadDisplayImages();
void FreeDisplayImages();

// The entry a counter may draw from: nullptr for an index outside the table and for an entry
// without glyphs, which counters draw as empty.
const CounterImageEntry* UsableCounterImageEntry(int index);

// A counter shows entry `index` with glyphs of `shown` size: an entry read smaller than that from
// its file (FullGlyph) is read again, larger, through the hook the strips' owner sets.
void NoteCounterGlyphShown(int index, QSize shown);
void SetCounterImageNeedsLargerHook(std::function<void(int index)> hook);
