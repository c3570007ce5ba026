/*
 * Holds the process-wide display pictures and fills them. LoadDisplayImages first empties every
 * counter entry. It then cuts each built-in strip into plain and colour-keyed glyph cells through
 * SetCounterImageFromBitmap, and loads the icons over transparent placeholders.
 * UsableCounterImageEntry lets counters draw only entries that have a glyph size.
 * NoteCounterGlyphShown asks the hook that the strips' owner sets for a larger reading of a strip
 * from a file.
 */
#include "mainwindow/DisplayImages.h"

#include "mainwindow/BuiltinPictures.h"
#include "mainwindow/CounterTypes.h"

std::array<CounterImageEntry, CounterImageTableSize> CounterImageTable;
std::array<QImage, BonusTypeIconCount> BonusTypeIconTable;
QImage SlumpNumberImage;
QImage BonusChainArrowHrizImage;
QImage BonusChainArrowVertImage;

namespace {

// A missing picture then leaves a blank of the expected size instead of a null image.
QImage TransparentBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Cell i starts at x = i * glyphWidth; for a 240-wide strip the cells are 16 wide and '%' (cell
// 13) starts at x 208.
void CutGlyphs(const QImage& strip, int glyphWidth, int glyphHeight, std::array<QImage, 15>& glyphs) {
    for (int i = 0; i < CounterGlyphCount; ++i)
        glyphs[i] = strip.copy(i * glyphWidth, 0, glyphWidth, glyphHeight);
}

// Names in table order; the built-in strips are entries 0..4.
constexpr const char16_t* BuiltinStripNames[] = {u"7seg_mini_green", u"7seg_mini_red", u"7seg_mini_yellow",
                                                 u"7seg_mini_blink_red", u"7seg_mini_blink_blue"};

constexpr const char16_t* BonusTypeIconNames[] = {
    u"BonusTypeIcon_BIG", u"BonusTypeIcon_NBB",        u"BonusTypeIcon_SBB",        u"BonusTypeIcon_HBB",
    u"BonusTypeIcon_REG", u"BonusTypeIcon_MID",        u"BonusTypeIcon_ART",        u"BonusTypeIcon_AT",
    u"BonusTypeIcon_RT",  u"BonusTypeIcon_CT",         u"BonusTypeIcon_SIN",        u"BonusTypeIcon_NEW",
    u"BonusTypeIcon_ETC", u"BonusTypeIcon_ChanceZone", u"BonusTypeIcon_ChanceBonus"};
constexpr int FirstReserveIcon = 15;
// All seven reserve slots, 15..21, get the same picture.
constexpr int LastReserveIcon = 21;

} // namespace

bool LoadBitmapFromResource(QImage& bitmap, QStringView name) {
    QImage picture = BuiltinPicture(name);
    if (picture.isNull())
        return false;
    bitmap = std::move(picture);
    return true;
}

void MakeColorTransparent(QImage& bitmap, int x, int y) {
    if (!bitmap.valid(x, y))
        return;
    // The scanline is read as an array of QRgb, so the pixels must be unpremultiplied 32-bit ARGB.
    if (bitmap.format() != QImage::Format_ARGB32)
        bitmap.convertTo(QImage::Format_ARGB32);
    // Alpha is masked off, so the key matches by colour alone.
    const QRgb key = bitmap.pixel(x, y) & RGB_MASK;
    for (int row = 0; row < bitmap.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
        for (int col = 0; col < bitmap.width(); ++col)
            if ((line[col] & RGB_MASK) == key)
                line[col] = 0;
    }
}

// Both reset the entry to its default, which also makes FullGlyph invalid.
void InitCounterImageEntry(CounterImageEntry& entry) { entry = CounterImageEntry{}; }

void FreeCounterImageEntry(CounterImageEntry& entry) { entry = CounterImageEntry{}; }

void SetCounterImageFromBitmap(CounterImageEntry& entry, QImage& strip, bool useTransparent) {
    entry.UseTransparent = useTransparent;
    entry.FullGlyph = QSize();
    // The untouched copy is taken before the key is applied, so StripImage keeps its key colour
    // and only the transparent set loses it.
    entry.StripImage = strip.copy();
    MakeColorTransparent(strip, 0, 0);
    entry.StripImageTransparent = strip.copy();
    entry.StripWidth = entry.StripImage.width();
    entry.StripHeight = entry.StripImage.height();
    // Integer division: a 242-wide strip gives 16-pixel cells, and the last 2 columns are never
    // cut.
    entry.GlyphWidth = entry.StripWidth / CounterGlyphCount;
    entry.GlyphHeight = entry.StripHeight;
    if (entry.GlyphWidth < 1 || entry.GlyphHeight < 1)
        return;
    CutGlyphs(entry.StripImage, entry.GlyphWidth, entry.GlyphHeight, entry.GlyphImages);
    CutGlyphs(entry.StripImageTransparent, entry.GlyphWidth, entry.GlyphHeight, entry.GlyphImagesTransparent);
}

void LoadDisplayImages() {
    for (CounterImageEntry& entry : CounterImageTable)
        InitCounterImageEntry(entry);
    QImage scratch;
    // Names and entries share indexes, and the scratch bitmap is reused. A built-in that fails to
    // load leaves its entry empty, so counters draw nothing with it.
    for (int i = 0; i < int(std::size(BuiltinStripNames)); ++i)
        if (LoadBitmapFromResource(scratch, BuiltinStripNames[i]))
            SetCounterImageFromBitmap(CounterImageTable[i], scratch, false);

    // Placeholders come first because a failed load leaves the bitmap as it was; slots 24..31 have
    // no name and stay blank.
    for (QImage& icon : BonusTypeIconTable)
        icon = TransparentBitmap(24, 12);
    for (int i = 0; i < int(std::size(BonusTypeIconNames)); ++i)
        LoadBitmapFromResource(BonusTypeIconTable[i], BonusTypeIconNames[i]);
    for (int i = FirstReserveIcon; i <= LastReserveIcon; ++i)
        LoadBitmapFromResource(BonusTypeIconTable[i], u"BonusTypeIcon_Reserve");
    LoadBitmapFromResource(BonusTypeIconTable[BonusTypeIcon_NowChecking], u"BonusTypeIcon_NowChecking");
    LoadBitmapFromResource(BonusTypeIconTable[BonusTypeIcon_UnMatch], u"BonusTypeIcon_UnMatch");

    // 77 x 12 fits eleven 7-pixel glyphs; the arrows get no placeholder and stay null when
    // missing.
    SlumpNumberImage = TransparentBitmap(77, 12);
    LoadBitmapFromResource(SlumpNumberImage, u"SlumpNumber");
    LoadBitmapFromResource(BonusChainArrowHrizImage, u"BonusChainArrowHriz");
    LoadBitmapFromResource(BonusChainArrowVertImage, u"BonusChainArrowVert");
}

void FreeDisplayImages() {
    for (QImage& icon : BonusTypeIconTable)
        icon = QImage();
    SlumpNumberImage = QImage();
    for (CounterImageEntry& entry : CounterImageTable)
        FreeCounterImageEntry(entry);
    BonusChainArrowHrizImage = QImage();
    BonusChainArrowVertImage = QImage();
}

const CounterImageEntry* UsableCounterImageEntry(int index) {
    if (index < 0 || index >= CounterImageTableSize)
        return nullptr;
    const CounterImageEntry& entry = CounterImageTable[index];
    // The check is on glyph size, which SetCounterImageFromBitmap sets to 0 for a strip too small
    // to cut.
    if (entry.GlyphWidth < 1 || entry.GlyphHeight < 1)
        return nullptr;
    return &entry;
}

namespace {
// A function-local static, created on its first use.
std::function<void(int)>& NeedsLargerHook() {
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void NoteCounterGlyphShown(int index, QSize shown) {
    const CounterImageEntry* entry = UsableCounterImageEntry(index);
    // An invalid FullGlyph marks a strip that did not come from a file, and without a hook there
    // is no one to reread it, so both cases return.
    if (!entry || !entry->FullGlyph.isValid() || !NeedsLargerHook())
        return;
    // A reread is asked for only if the file holds more. With GlyphWidth 16 and FullGlyph 32 wide,
    // showing 24 triggers it; with GlyphWidth already 32, showing 40 does not.
    const bool wider = shown.width() > entry->GlyphWidth && entry->GlyphWidth < entry->FullGlyph.width();
    const bool taller = shown.height() > entry->GlyphHeight && entry->GlyphHeight < entry->FullGlyph.height();
    if (wider || taller)
        NeedsLargerHook()(index);
}

// Replaces any earlier hook; an empty function turns the requests off.
void SetCounterImageNeedsLargerHook(std::function<void(int index)> hook) { NeedsLargerHook() = std::move(hook); }
