#include "core/ui/TDialog_FontSelect_FontOnly.h"

TDialog_FontSelect_FontOnly::TDialog_FontSelect_FontOnly(QWidget* parent) : TDialog_FontSelectBase(false, parent) {
    setObjectName(QStringLiteral("Dialog_FontSelect_FontOnly"));
    resize(560, 440);
}
