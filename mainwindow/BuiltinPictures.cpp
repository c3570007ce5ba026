/*
 * Keeps a fixed table of named drawing functions and serves pictures from it by name, so pictures
 * are drawn only when asked for. The table is built once, on first use, by a function-local
 * static, and both public functions read that same table. Each entry pairs a name with a closure
 * that holds its colours, label or icon kind by value, so every call draws afresh. A lookup scans
 * the table and returns a detached copy of the first entry whose name matches without regard to
 * case. The list of names follows table order, which a lookup also follows.
 */
#include "mainwindow/BuiltinPictures.h"

#include "mainwindow/DigitStripArt.h"
#include "mainwindow/PayoutIconArt.h"
#include "mainwindow/SlumpGraphArt.h"

#include <functional>

namespace {

// A name with its drawer; Draw runs on every lookup of that name, so it must be callable any
// number of times.
struct TBuiltinPicture {
    // The name is copied into an owned QString because some names are temporaries, such as the
    // results of arg() in the digit loops, and a stored view of them would dangle.
    TBuiltinPicture(QStringView name, std::function<QImage()> draw) : Name(name.toString()), Draw(std::move(draw)) {}
    QString Name;
    std::function<QImage()> Draw;
};

// Plain backgrounds for the three lit colours; the blinking sets light white digits on a
// coloured plate, like the text looks of the same states.
constexpr QRgb DarkPanel = 0xFF101310;

// Returns a closure, not an image: the three colours are captured by value and the strip is drawn
// only when the entry is looked up.
std::function<QImage()> Strip(QRgb background, QRgb lit, QRgb unlit) {
    return [=] { return DrawDigitStrip({background, lit, unlit}); };
}

// Text defaults to opaque white; the SIN, ChanceZone and NowChecking entries pass black instead.
std::function<QImage()> Icon(QStringView label, QRgb fill, QRgb text = 0xFFFFFFFF) {
    return [=] { return DrawBonusTypeIcon(label, fill, text); };
}

std::function<QImage()> Payout(TPayoutIconArt icon) {
    return [=] { return DrawPayoutIcon(icon); };
}

// Builds the table of 38 fixed entries, then 10 CountSource digits and 19 CountSourceMini numbers.
// That makes 67 entries, with no two names equal even without regard to case.
std::vector<TBuiltinPicture> MakePictures() {
    std::vector<TBuiltinPicture> pictures = {
        {u"7seg_mini_green", Strip(DarkPanel, 0xFF3CFF5A, 0xFF1A2A1C)},
        {u"7seg_mini_red", Strip(DarkPanel, 0xFFFF3A28, 0xFF2E1814)},
        {u"7seg_mini_yellow", Strip(DarkPanel, 0xFFFFD21E, 0xFF2E2A14)},
        {u"7seg_mini_blink_red", Strip(0xFFC81818, 0xFFFFFFF0, 0xFFA41010)},
        {u"7seg_mini_blink_blue", Strip(0xFF1656D2, 0xFFFFFFFF, 0xFF1042A8)},
        {u"BonusTypeIcon_BIG", Icon(u"BIG", 0xFFD81E1E)},
        {u"BonusTypeIcon_NBB", Icon(u"NBB", 0xFFC8286E)},
        {u"BonusTypeIcon_SBB", Icon(u"SBB", 0xFFE66E14)},
        {u"BonusTypeIcon_HBB", Icon(u"HBB", 0xFF961E1E)},
        {u"BonusTypeIcon_REG", Icon(u"REG", 0xFF1E5ADC)},
        {u"BonusTypeIcon_MID", Icon(u"MID", 0xFF3C8CC8)},
        {u"BonusTypeIcon_ART", Icon(u"ART", 0xFF149E3C)},
        {u"BonusTypeIcon_AT", Icon(u"AT", 0xFF008C6E)},
        {u"BonusTypeIcon_RT", Icon(u"RT", 0xFF6E9E00)},
        {u"BonusTypeIcon_CT", Icon(u"CT", 0xFF9650C8)},
        {u"BonusTypeIcon_SIN", Icon(u"SIN", 0xFFF0C800, 0xFF000000)},
        {u"BonusTypeIcon_NEW", Icon(u"NEW", 0xFF00AAC8)},
        {u"BonusTypeIcon_ETC", Icon(u"ETC", 0xFF646464)},
        {u"BonusTypeIcon_ChanceZone", Icon(u"CZ", 0xFFFF8C00, 0xFF000000)},
        {u"BonusTypeIcon_ChanceBonus", Icon(u"CB", 0xFFC83CC8)},
        {u"BonusTypeIcon_Reserve", Icon(u"---", 0xFF505050)},
        {u"BonusTypeIcon_NowChecking", Icon(u"?", 0xFFFFDC00, 0xFF000000)},
        {u"BonusTypeIcon_UnMatch", Icon(u"x", 0xFF5A5A5A)},
        {u"SlumpNumber", DrawSlumpNumberGlyphs},
        {u"BonusChainArrowHriz", DrawBonusChainArrowHriz},
        {u"BonusChainArrowVert", DrawBonusChainArrowVert},
        {u"PayoutIcon_transparent_Tile", Payout(TPayoutIconArt::TransparentTile)},
        {u"PayoutIcon_transparent_ColorNull", Payout(TPayoutIconArt::ColorNull)},
        {u"PayoutIcon_ZeroBar", Payout(TPayoutIconArt::ZeroBar)},
        {u"PayoutIcon_Cherry", Payout(TPayoutIconArt::Cherry)},
        {u"PayoutIcon_Replay", Payout(TPayoutIconArt::Replay)},
        {u"PayoutIcon_Suika", Payout(TPayoutIconArt::Suika)},
        {u"PayoutIcon_Bell", Payout(TPayoutIconArt::Bell)},
        {u"PayoutIcon_Plum", Payout(TPayoutIconArt::Plum)},
        {u"PayoutIcon_Orange", Payout(TPayoutIconArt::Orange)},
        {u"PayoutIcon_Budou", Payout(TPayoutIconArt::Budou)},
        {u"PayoutIcon_Bonus_7", Payout(TPayoutIconArt::Bonus7)},
        {u"PayoutIcon_Bonus_BAR", Payout(TPayoutIconArt::BonusBAR)},
    };
    // The payout log's number images are made of these digits; its icons carry the mini numbers.
    for (int d = 0; d < 10; ++d)
        pictures.push_back({QStringLiteral("CountSource%1").arg(d), [d] { return DrawPayoutCountDigit(d); }});
    // The bound is inclusive, so the numbers run from CountSourceMini0 through CountSourceMini18,
    // which is 19 images.
    for (int n = 0; n <= 18; ++n)
        pictures.push_back({QStringLiteral("CountSourceMini%1").arg(n), [n] { return DrawPayoutCountMini(n); }});
    return pictures;
}

// A function-local static is initialised once, thread-safely, on the first call, and lives until
// the program ends; no picture is drawn while it is built.
const std::vector<TBuiltinPicture>& Pictures() {
    static const std::vector<TBuiltinPicture> pictures = MakePictures();
    return pictures;
}

} // namespace

// A linear scan where the first match wins, so "payouticon_cherry" finds PayoutIcon_Cherry; an
// unknown or empty name falls through to the null image.
QImage BuiltinPicture(QStringView name) {
    for (const TBuiltinPicture& picture : Pictures())
        if (picture.Name.compare(name, Qt::CaseInsensitive) == 0)
            // A copy of the drawing: an image keeps the painter's machinery it was drawn with
            // (as much again as a small picture's pixels), and start-up keeps hundreds of these.
            return picture.Draw().copy();
    return {};
}

// Names come back in table order and with their stored case, whatever case a lookup later uses.
QStringList BuiltinPictureNames() {
    QStringList names;
    for (const TBuiltinPicture& picture : Pictures())
        names << picture.Name;
    return names;
}
