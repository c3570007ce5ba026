/*
 * Builds layout documents whose values sit at the edges of their ranges, and large PNG pictures,
 * for tests. The base bytes are read through TSettingsDocument and LayoutDocumentIO::Read into a
 * TReadValues sink, which keeps each value by section, control and table entry and each font by
 * section. TChangedValues then serves those values to LayoutDocumentIO::Write as a page source,
 * passing each one through the caller's change function, so the writer's own walk decides which
 * keys the result holds. The picture key helpers number stored file name rows by walking
 * LayoutSections and LayoutRows in order; PicturesLayout hands the same kind of number to its
 * callback.
 */
#include "tests/support/layout/ExtremeLayouts.h"

#include "core/TSettingsDocument.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/ILayoutPages.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "mainwindow/DisplayImages.h"

#include <QAbstractSlider>
#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace ExtremeLayouts {
namespace {

// A row that is not a table entry gets -1 as its entry, so it has one key per section and control.
// A table entry row gets its own entry number: entry 3 of control "c" in section "S" is "S/c/3",
// while a plain row there is "S/c/-1".
QByteArray ValueKey(const TLayoutSection& s, const TLayoutRow& row) {
    const int entry = row.kind == TLayoutValueKind::TableEntry ? row.entry : -1;
    return QByteArray(s.name) + '/' + row.control + '/' + QByteArray::number(entry);
}

// What a layout document puts into the pages, kept by section, control and table entry.
class TReadValues : public ILayoutPageSink {
public:
    // QHash::insert replaces an earlier value under the same key, so the last value the reader
    // sets for a key wins. Fonts are kept by section name alone, one per section.
    QHash<QByteArray, TLayoutValue> values;
    QHash<QByteArray, TLayoutFont> fonts;

    // Returns true for every section, with no filtering by kind.
    bool BeginSection(const TLayoutSection&) override { return true; }
    void SetValue(const TLayoutSection& s, const TLayoutRow& row, const TLayoutValue& v) override {
        values.insert(ValueKey(s, row), v);
    }
    // Steps carry no value, so nothing is kept from them.
    void RunStep(const TLayoutSection&, TLayoutPageStep) override {}
    void SetItemFont(const TLayoutSection& s, const TLayoutFont& f) override { fonts.insert(s.name, f); }
    void EndSection(const TLayoutSection&) override {}
};

// The base layout's values, changed where the caller says, for the layout writer.
class TChangedValues : public ILayoutPageSource {
public:
    using TChange = std::function<void(const TLayoutSection&, const TLayoutRow&, TLayoutValue&)>;
    using TFontChange = std::function<void(const TLayoutSection&, TLayoutFont&)>;

    // If the base bytes fail to load, m_base stays empty: every value then falls back to its row's
    // defaults and every font to the fallback family and size.
    TChangedValues(const QByteArray& base, TChange change, TFontChange fontChange)
        : m_change(std::move(change)), m_fontChange(std::move(fontChange)) {
        TSettingsDocument doc;
        if (doc.loadFromBytes(base))
            LayoutDocumentIO::Read(doc, m_base);
    }
    bool BeginSection(const TLayoutSection&) override { return true; }
    // The base value, or the row default, is looked up first and the change runs last, so an
    // extreme always overrides what the base holds.
    TLayoutValue GetValue(const TLayoutSection& s, const TLayoutRow& row) override {
        TLayoutValue v;
        const auto found = m_base.values.constFind(ValueKey(s, row));
        if (found != m_base.values.cend()) {
            v = *found;
        } else {
            // A value the base does not put into the pages: the reader's default.
            v.on = row.defaultInt != 0;
            v.number = row.defaultInt;
            v.text = QString::fromUtf8(row.defaultText);
        }
        if (m_change)
            m_change(s, row, v);
        return v;
    }
    TLayoutFont GetItemFont(const TLayoutSection& s) override {
        // QHash::value gives a default-constructed font for a section the base has none for; an
        // empty family and a size of 0 or less are then replaced before the change runs.
        TLayoutFont f = m_base.fonts.value(s.name);
        if (f.family.isEmpty())
            f.family = QStringLiteral("Noto Sans CJK JP");
        if (f.pixelSize <= 0)
            f.pixelSize = 12;
        if (m_fontChange)
            m_fontChange(s, f);
        return f;
    }

private:
    TReadValues m_base;
    TChange m_change;
    TFontChange m_fontChange;
};

// Write pulls every value and font from the source through GetValue and GetItemFont; toBytes turns
// the resulting document into bytes.
QByteArray Written(TChangedValues& source) { return LayoutDocumentIO::Write(source).toBytes(); }

// The largest value a control of an integer row takes.
int TopOf(const QWidget* control, const TLayoutRow& row) {
    // The kind is checked before the control because table entry rows have no control:
    // EditorControls returns nullptr for them.
    if (row.kind == TLayoutValueKind::TableEntry)
        return kLayoutPayoutIconTypeLast;
    if (row.kind == TLayoutValueKind::Color)
        return -1; // 0xFFFFFFFF
    if (const auto* s = qobject_cast<const QSpinBox*>(control))
        return s->maximum();
    // Flooring keeps the value inside the box: a maximum of 99.9 gives 99.
    if (const auto* d = qobject_cast<const QDoubleSpinBox*>(control))
        return int(std::floor(d->maximum()));
    if (const auto* t = qobject_cast<const QAbstractSlider*>(control))
        return t->maximum();
    if (const auto* c = qobject_cast<const TComboTrackBar*>(control))
        return c->maximum();
    // A combo box with no items gives -1.
    if (const auto* p = qobject_cast<const QComboBox*>(control))
        return p->count() - 1;
    // A digit-image choice: the last entry of the digit-image table.
    if (qobject_cast<const TTaggedImage*>(control))
        return CounterImageTableSize - 1;
    // A null control reaches this point too, for every kind besides table entries and colours, so
    // TopOfRange without controls stops the run here.
    qFatal("ExtremeLayouts: the control of %s has no range known here", row.key);
}

// Text that is costly to lay out: kana, kanji, full-width and plain letters, digits.
QString LongText(int length) {
    static const QString pattern = QStringLiteral("大当り回転数ＢＩＧ確率1234567890abcXYZ");
    QString text;
    text.reserve(length);
    // Whole copies of the 27-character pattern are appended until the text is long enough, then
    // truncate cuts it to length: 40 takes two copies (54 characters) and keeps 40. A length of 0
    // gives an empty text.
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

int LongestOf(const QWidget* control) {
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    // QLineEdit's own maximum length is the edit's limit when it is lower than kLongestText. Any
    // other control, or none at all, gets kLongestText.
    return edit ? std::min(edit->maxLength(), kLongestText) : kLongestText;
}

// Only file name rows that are stored count as picture keys; other file name rows are left out of
// every picture count and number.
bool IsPictureRow(const TLayoutRow& row) { return row.kind == TLayoutValueKind::FileName && row.Stored(); }

bool HasPictureRow(const TLayoutSection& s) {
    const std::span<const TLayoutRow> rows = LayoutRows(s.kind);
    return std::any_of(rows.begin(), rows.end(), IsPictureRow);
}

} // namespace

TRowControl EditorControls(const TForm_LayoutEditor& editor) {
    // The editor is captured by reference, so the returned function must not be called after the
    // editor is gone.
    return [&editor](const TLayoutSection& s, const TLayoutRow& row) -> const QWidget* {
        if (row.kind == TLayoutValueKind::TableEntry)
            return nullptr;
        // A page or frame the editor does not have gives nullptr instead of a control.
        const TFPLE_SubFrameBase* frame = editor.LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
        return frame ? frame->LayoutControl(QString::fromLatin1(row.control)) : nullptr;
    };
}

QByteArray ExtremeLayout(const QByteArray& base, unsigned extremes, const TRowControl& controls) {
    // IntegerMax is tested before TopOfRange, so with both bits set integer rows get INT_MAX. Bool
    // rows change only with TopOfRange and text rows only with LongestTexts; every other value
    // stays as the base has it.
    const auto change = [&](const TLayoutSection& s, const TLayoutRow& row, TLayoutValue& v) {
        // Without controls every row gets nullptr: LongestOf then falls back to kLongestText, but
        // TopOf stops the run for any row that needs a control.
        const QWidget* control = controls ? controls(s, row) : nullptr;
        switch (row.kind) {
        case TLayoutValueKind::Bool:
            if (extremes & TopOfRange)
                v.on = true;
            break;
        case TLayoutValueKind::Int:
        case TLayoutValueKind::Choice:
        case TLayoutValueKind::Color:
        case TLayoutValueKind::TableEntry:
            if (extremes & IntegerMax)
                v.number = INT_MAX;
            else if (extremes & TopOfRange)
                v.number = TopOf(control, row);
            break;
        case TLayoutValueKind::Text:
        case TLayoutValueKind::FileName:
            if (extremes & LongestTexts)
                v.text = LongText(LongestOf(control));
            break;
        }
    };
    // Fonts follow the same precedence: INT_MAX beats the top of range whenever both bits are set.
    const auto fontChange = [&](const TLayoutSection&, TLayoutFont& f) {
        if (extremes & LongestTexts)
            f.family = LongText(kLongestText);
        if (extremes & IntegerMax) {
            f.pixelSize = INT_MAX;
            f.color = TAlphaColor(INT_MAX);
            f.style = INT_MAX;
        } else if (extremes & TopOfRange) {
            f.pixelSize = LayoutDocumentIO::kMaxFontPixelSize;
            f.color = 0xFFFFFFFFu;
            f.style = 0x0F;
        }
    };
    // The lambdas hold extremes and controls by reference; they are safe to use only because
    // source is written and dropped inside this call.
    TChangedValues source(base, change, fontChange);
    return Written(source);
}

QByteArray PicturesLayout(const QByteArray& base, const QString& storedPictureName) {
    return PicturesLayout(base, [&storedPictureName](int) { return storedPictureName; });
}

QByteArray PicturesLayout(const QByteArray& base, const std::function<QString(int key)>& storedPictureName) {
    // Keys are numbered in the order the writer asks for picture rows, counting from 0 and going
    // up by one per picture row.
    int key = 0;
    const auto change = [&](const TLayoutSection& s, const TLayoutRow& row, TLayoutValue& v) {
        // Every Bool row of a section with a picture row, or of the scene picture base section, is
        // switched on; Bool rows of other sections keep the base value.
        if (IsPictureRow(row))
            v.text = storedPictureName(key++);
        // The picture's own switches (use, show, shadow, frame, transparency), and the scene
        // picture's, whose pictures lie in sections of their own.
        else if (row.kind == TLayoutValueKind::Bool &&
                 (HasPictureRow(s) || s.kind == TLayoutItemKind::ScenePictureBase))
            v.on = true;
    };
    // Without a font change, fonts are the base's, with the fallback family and size filled in.
    TChangedValues source(base, change, {});
    return Written(source);
}

// Walks the same sections and rows in the same order as PictureKeyIsPanel and PictureKeyOf, so all
// three agree on each key's number.
int PictureKeyCount() {
    int n = 0;
    for (const TLayoutSection& s : LayoutSections())
        for (const TLayoutRow& row : LayoutRows(s.kind))
            n += IsPictureRow(row) ? 1 : 0;
    return n;
}

// The post-increment compares n to key before counting the row. A negative or too large key never
// matches and returns false.
bool PictureKeyIsPanel(int key) {
    int n = 0;
    for (const TLayoutSection& s : LayoutSections())
        for (const TLayoutRow& row : LayoutRows(s.kind))
            if (IsPictureRow(row) && n++ == key)
                return s.kind != TLayoutItemKind::UserCounterImage && s.kind != TLayoutItemKind::UserPayoutLogIcon;
    return false;
}

// A picture row of another section still takes a number, so the result is the key's place among
// all picture keys. The first section of that name wins; without one, or without a picture row,
// the result is -1.
int PictureKeyOf(const char* sectionName) {
    int n = 0;
    for (const TLayoutSection& s : LayoutSections())
        for (const TLayoutRow& row : LayoutRows(s.kind))
            if (IsPictureRow(row)) {
                if (std::strcmp(s.name, sectionName) == 0)
                    return n;
                ++n;
            }
    return -1;
}

// Format_Mono holds one bit per pixel, with colour table entries 0 and 1. fill(0) paints the
// ground, and every 64th scanline is then set to all 1 bits, padding bytes included. A side of
// 8192 gives 128 stripes, each one pixel high, saved at PNG compression level 9.
QByteArray HugePicturePng(int side) {
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(0x33, 0x66, 0xCC));
    image.setColor(1, qRgb(0xFF, 0xCC, 0x00));
    image.fill(0);
    for (int y = 0; y < side; y += 64)
        std::fill_n(image.scanLine(y), image.bytesPerLine(), uchar(0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 9);
    return bytes;
}

QImage FullColourPicture(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    // Fine noise over a tile of 64 x 64 pixels: PNG's filters and deflate find little to take
    // from it, so the file stays some megabytes however smooth the colours under it.
    std::array<quint32, 64 * 64> tile{};
    // A 32-bit xorshift (shifts 13, 17, 5) fills the tile. Adding 1 to the seed keeps seed 0 from
    // starting at a state of 0, which xorshift would keep at 0; seed -1 gives exactly that state,
    // and so a tile of all zeros.
    quint32 state = 0x9E3779B9u * quint32(seed + 1);
    for (quint32& v : tile) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        v = state;
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // y & 63 picks the tile's row and x & 63 its column, so the noise repeats every 64 pixels
        // both ways.
        const quint32* row = tile.data() + (y & 63) * 64;
        for (int x = 0; x < size.width(); ++x) {
            const quint32 n = row[x & 63];
            // Each channel adds a coarse gradient to 6 bits of noise, plus a seed term, masked to
            // 0 to 255. At x 100, seed 0, with noise bits 5, red is (100 >> 5) + 5 = 8. Green uses
            // noise bits 6 to 11 with y >> 5; blue uses bits 12 to 17 with (x + y) >> 6 and seed *
            // 7.
            line[x] = qRgb(((x >> 5) + int(n & 63) + seed * 40) & 0xFF, ((y >> 5) + int((n >> 6) & 63)) & 0xFF,
                           (((x + y) >> 6) + int((n >> 12) & 63) + seed * 7) & 0xFF);
        }
    }
    return image;
}

QByteArray FullColourPicturePng(int side, int seed) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved with Qt's default PNG compression, unlike HugePicturePng.
    FullColourPicture(QSize(side, side), seed).save(&buffer, "PNG");
    return bytes;
}

} // namespace ExtremeLayouts
