/*
 * Maps each of the five counter looks to its own image index and text colours. LookSlot works out
 * the look in force from the group and state, and each accessor sends that look through one shared
 * switch to the matching field. The non-const accessors return references, so a caller can write
 * the chosen field in place; the const overloads read through the same path.
 */
#include "mainwindow/TCounterSettings.h"

namespace {

// Returns the argument that matches the slot. clsNormal, and any value outside the enum, falls
// through to `normal`, so every slot yields some field.
template <typename T>
T& PickSlot(TCounterLookSlot slot, T& normal, T& alwaysOn, T& blinkOn, T& blinkOff, T& payoutCheck) {
    switch (slot) {
    case clsAlwaysON: return alwaysOn;
    case clsBlinkON: return blinkOn;
    case clsBlinkOFF: return blinkOff;
    case clsPayoutCheck: return payoutCheck;
    case clsNormal: break;
    }
    return normal;
}

} // namespace

TCounterLookSlot TCounterSettings::LookSlot() const {
    // Only in-bonus counters read the in-bonus type. Example: a stored value of 7 from either
    // field fails the range check below and gives clsNormal.
    const int look = workCounterGroupType == cgtInBonus ? int(workCounterInBonusType) : int(workCounterImageType);
    return look >= 0 && look < CounterLookSlotCount ? TCounterLookSlot(look) : clsNormal;
}

std::int32_t& TCounterSettings::ImageIndex(TCounterLookSlot slot) {
    return PickSlot(slot, workImageIndex_Normal, workImageIndex_AlwaysON, workImageIndex_BlinkON,
                    workImageIndex_BlinkOFF, workImageIndex_PayoutCheck);
}
std::int32_t TCounterSettings::ImageIndex(TCounterLookSlot slot) const {
    // Reuses the non-const picker so the slot mapping lives in one place; the field is only read,
    // never written.
    return const_cast<TCounterSettings*>(this)->ImageIndex(slot);
}

QRgb& TCounterSettings::TextFontColor(TCounterLookSlot slot) {
    return PickSlot(slot, workTextFontColor_Normal, workTextFontColor_AlwaysON, workTextFontColor_BlinkON,
                    workTextFontColor_BlinkOFF, workTextFontColor_PayoutCheck);
}
QRgb TCounterSettings::TextFontColor(TCounterLookSlot slot) const {
    return const_cast<TCounterSettings*>(this)->TextFontColor(slot);
}

QRgb& TCounterSettings::TextBorderColor(TCounterLookSlot slot) {
    return PickSlot(slot, workTextBorderColor_Normal, workTextBorderColor_AlwaysON, workTextBorderColor_BlinkON,
                    workTextBorderColor_BlinkOFF, workTextBorderColor_PayoutCheck);
}
QRgb TCounterSettings::TextBorderColor(TCounterLookSlot slot) const {
    return const_cast<TCounterSettings*>(this)->TextBorderColor(slot);
}

QRgb& TCounterSettings::TextBackColor(TCounterLookSlot slot) {
    return PickSlot(slot, workTextBackColor_Normal, workTextBackColor_AlwaysON, workTextBackColor_BlinkON,
                    workTextBackColor_BlinkOFF, workTextBackColor_PayoutCheck);
}
QRgb TCounterSettings::TextBackColor(TCounterLookSlot slot) const {
    return const_cast<TCounterSettings*>(this)->TextBackColor(slot);
}

TCounterImageIndexes DefaultCounterImageIndexes(TCounterGroupType group) {
    // Table entries: 0 green, 3 blinking red, 4 blinking blue.
    if (group == cgtInBonus)
        return {0, 0, 0, 0, 4};
    // Entries follow the slot order normal, always on, blink on, blink off, payout check; in-bonus
    // counters differ only in slots 1 and 2.
    return {0, 3, 3, 0, 4};
}
