#pragma once

#include <QByteArray>

class IFormPlacement;

// The virtual balance window's settings document (root "FormSetting_VirtuanBalance", spelled so;
// file and archive part "FormVirtualBalance.Setting"): section "Form" with "Top", "Left" and
// "FirstTime" (the window has a fixed size), section "Setting" with the lending rate and the
// exchange rate as item indexes.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

// The window's two rate lists as the document reads and writes them.
class IVirtualBalanceSettingControls {
public:
    virtual ~IVirtualBalanceSettingControls() = default;
    virtual int LendingRateIndex() const = 0;
    virtual int ExchangeRateIndex() const = 0;
    // Each value goes in as a control-value setter puts it: clamped to the list, and the list's
    // change handler runs (a new lending rate rebuilds the exchange-rate list).
    virtual void SetLendingRateIndex(int index) = 0;
    virtual void SetExchangeRateIndex(int index) = 0;
};

constexpr const char16_t* kFormVirtualBalanceSettingFile = u"FormVirtualBalance.Setting";

// Replaces the buffer's content with the document; the window's normal (restored) position.
void FormSetting_VirtualBalance_DetailToStream(QByteArray& Stream, const IFormPlacement& form,
                                               const IVirtualBalanceSettingControls& controls);
// Applies the document: placement as every window document, then "LendingRate" before
// "ExchangeRate", since the lending rate's handler rebuilds the list the exchange rate indexes.
// False when the bytes are not a well-formed document: nothing is applied then.
bool FormSetting_VirtualBalance_StreamToDetail(const QByteArray& Stream, IFormPlacement& form,
                                               IVirtualBalanceSettingControls& controls, bool RestorePosition);
