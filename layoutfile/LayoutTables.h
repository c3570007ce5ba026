#pragma once

#include "layouteditor/LayoutPageTypes.h"

#include <span>

// The layout document as data. Reading and writing walk the same tables, so a key that is read
// is also written, in the same place and under the same name:
//
// - the section list: every section of the file in file order, with the kind of item it
//   describes, its load group, the editor page and property frame that hold it, and the main
//   window item that frame is bound to;
// - one key table per item kind: the section's rows in file order. A key row names the stored
//   key, its value kind, the reader's default, the page control the value goes into and comes
//   from, and the rules for older layouts; a step row asks the page for a step between keys
//   (clear the picture first, check the picture file after the keys, ...).

// The layout version the writer writes; readers accept every version and convert older ones.
inline constexpr int kLayoutSettingVersion = 120;
// The version of a document without a version key.
inline constexpr int kLayoutOldestVersion = 100;

// What kind of item a section describes. Each kind has one key table.
enum class TLayoutItemKind {
    General,
    WindowClient,
    ObjectMask,
    BackGround,
    LayerBasePanel,
    Caption,
    CounterValue,
    CounterRatio,
    BonusGetCoinsCaptions,
    TextInfomation,
    TextInfomationDetail,
    CoinChart,
    CoinPayoutLog,
    SlumpGraph,
    BonusHitZone,
    ScenePictureBase,
    ScenePictureMode,
    UserCounterImage,
    UserPayoutLogIcon,
};

// The groups of a load, in load order (the driver steps the load splash after each of the
// first ten). The save order is the file order of the section list.
enum class TLayoutGroup {
    UserPayoutLogIcon = 1,
    UserCounterImage,
    ObjectMask,
    Games,
    Bonus,
    Coins,
    Infomation,
    SubCounter,
    ScenePicture,
    BackGround,
    WindowClient,
    // The General section is read by the driver itself, before every group.
    General = 0,
};

// How a value is stored and which control takes it.
enum class TLayoutValueKind {
    Bool,     // switch: "True"/"False"
    Int,      // number box: decimal, the box clamps
    Choice,   // popup box: item index, the box clamps
    Color,    // colour button: signed 32-bit decimal ARGB
    Text,     // edit: the text unchanged
    FileName, // picture file name edit: the text unchanged (resolved by the page's picture step)
};

// When a legacy key name replaces the current one on reading.
struct TLayoutLegacyName {
    const char* key = nullptr; // the older name
    int upToVersion = 0;       // read the older name when the document's version is at most this
};

// Key: a stored key at its place in the file. Step: something the page does between keys. Font:
// the item's four font keys. ReadKey: where the reader takes a Key row of the same table when
// the load order differs from the file order (the writer passes over it).
enum class TLayoutRowType { Key, Step, Font, ReadKey };

// A conversion a key row applies to the value it reads (older codings of a value).
enum class TLayoutReadRule {
    None,
    // The item's show switch: off when the section lacks the key (a layout without the item's
    // section hides the item), and off in a section flagged HiddenBelowVersion110 of a layout
    // older than 110, whatever the section says.
    ShowSwitch,
    // The base panel's frame line thickness: older layouts kept only the on/off key
    // "UseFrameBoxLine", which, where the section holds it, decides: 1 when on, 0 when off.
    ThicknessFromUseFrameBoxLine,
    // A caption's user text: not read in sections flagged KeepsCaptionText.
    CaptionText,
};

struct TLayoutRow {
    TLayoutRowType type = TLayoutRowType::Key;
    const char* key = nullptr; // stored key (Key rows)
    TLayoutValueKind kind = TLayoutValueKind::Int;
    int defaultInt = 0;            // reader default of Bool (0/1), Int, Choice and Color rows
    const char* defaultText = "";  // reader default of Text and FileName rows
    const char* control = nullptr; // the page control's object name
    TLayoutLegacyName legacy;
    TLayoutPageStep step = TLayoutPageStep::ClearPicture; // Step rows
    // Step rows: run only for documents older than this version (0: always).
    int onlyBelowVersion = 0;
    TLayoutReadRule readRule = TLayoutReadRule::None;
    // Key rows: false where the key is written at its place but read only where a ReadKey row
    // names it.
    bool readInPlace = true;
    // Key rows: false where the value goes into its control without the control's change
    // handler (a step after the keys applies such values together).
    bool notify = true;

    static constexpr TLayoutRow Bool(const char* key, bool def, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::Bool, def ? 1 : 0, "", control, {}, {}};
    }
    static constexpr TLayoutRow Int(const char* key, int def, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::Int, def, "", control, {}, {}};
    }
    static constexpr TLayoutRow Choice(const char* key, int def, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::Choice, def, "", control, {}, {}};
    }
    static constexpr TLayoutRow Color(const char* key, TAlphaColor def, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::Color, static_cast<int>(def), "", control, {}, {}};
    }
    static constexpr TLayoutRow Text(const char* key, const char* def, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::Text, 0, def, control, {}, {}};
    }
    static constexpr TLayoutRow FileName(const char* key, const char* control) {
        return {TLayoutRowType::Key, key, TLayoutValueKind::FileName, 0, "", control, {}, {}};
    }
    static constexpr TLayoutRow Step(TLayoutPageStep step) {
        return {TLayoutRowType::Step, nullptr, TLayoutValueKind::Int, 0, "", nullptr, {}, step};
    }
    // The item's four font keys (FontName, FontSize, FontColor, FontStyle), straight into the
    // item and back from it.
    static constexpr TLayoutRow Font() {
        return {TLayoutRowType::Font, nullptr, TLayoutValueKind::Int, 0, "", nullptr, {}, {}};
    }
    // The reader takes the Key row of that name (of the same table) here: a key read later than
    // its place in the file (with ReadElsewhere on its row), or read a second time.
    static constexpr TLayoutRow ReadKey(const char* key) {
        return {TLayoutRowType::ReadKey, key, TLayoutValueKind::Int, 0, "", nullptr, {}, {}};
    }
    // The same row read under an older name in older layouts.
    constexpr TLayoutRow ReadAsUpTo(const char* legacyKey, int upToVersion) const {
        TLayoutRow r = *this;
        r.legacy = {legacyKey, upToVersion};
        return r;
    }
    // A step that only older layouts need.
    constexpr TLayoutRow OnlyBelowVersion(int version) const {
        TLayoutRow r = *this;
        r.onlyBelowVersion = version;
        return r;
    }
    constexpr TLayoutRow WithReadRule(TLayoutReadRule rule) const {
        TLayoutRow r = *this;
        r.readRule = rule;
        return r;
    }
    // Written where it stands, read only where a ReadKey row of the table names it.
    constexpr TLayoutRow ReadElsewhere() const {
        TLayoutRow r = *this;
        r.readInPlace = false;
        return r;
    }
    // Put into its control without running the control's change handler.
    constexpr TLayoutRow SetQuietly() const {
        TLayoutRow r = *this;
        r.notify = false;
        return r;
    }
};

// What sets a section apart from the other sections of its kind.
enum class TLayoutSectionFlag {
    None,
    // A sub counter's caption takes its text from the sub-counter settings: the stored caption
    // text is written but never read back.
    KeepsCaptionText,
    // The coin-in and coin-out items, which layouts older than 110 did not show: there their
    // show switch goes off whatever the section says.
    HiddenBelowVersion110,
};

struct TLayoutSection {
    const char* name; // section name in the file
    TLayoutItemKind kind;
    TLayoutGroup group;
    const char* page;  // the editor's page field (Setting_Layer2_Games ...)
    const char* frame; // the property frame field on that page
    const char* item;  // the main window's item field ("" where the frame works on the window)
    TLayoutSectionFlag flag = TLayoutSectionFlag::None;
};

// Every section in file order (the order the writer writes).
std::span<const TLayoutSection> LayoutSections();
// The section of that name, or nullptr.
const TLayoutSection* FindLayoutSection(const char* name);
// The rows of an item kind in file order; empty for a kind whose table does not exist yet
// (such sections are neither read nor written).
std::span<const TLayoutRow> LayoutRows(TLayoutItemKind kind);

// The rows a reader walks and in which order: a kind's font row is read before its first key
// (the font goes into the item before the item's keys), everywhere else the file order holds,
// except for the keys that ReadKey rows read elsewhere.
// The number of stored keys of a kind's rows (a font row counts four).
int LayoutKeyCount(TLayoutItemKind kind);
