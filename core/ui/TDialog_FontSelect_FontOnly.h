#pragma once

#include "core/ui/TDialog_FontSelectBase.h"

// The font dialog without colour ("フォント選択"): the counters' pages and the log grids'
// settings windows choose family, size and style with it.
class TDialog_FontSelect_FontOnly : public TDialog_FontSelectBase {
    Q_OBJECT
public:
    explicit TDialog_FontSelect_FontOnly(QWidget* parent = nullptr);

    // Shows the dialog modally for the target and returns when it is closed; the target
    // carries the result.
    void OpenDialog_FontOnly(IFontDialogTarget* target) { OpenFor(target); }
    void OpenDialog_FontOnly(QLabel* label) { OpenFor(label); }
};
