#pragma once

#include <QString>

// The two files a model names to be loaded with it, and where the additional-loading page lets
// the user pick them: each only inside its own folder, where the data-file manager looks for it.
struct TAdditionalLoadingKind {
    QString folder;      // relative to AppPath, with a trailing "/"
    QString dialogTitle; // the open dialog's caption
    QString filter;      // the open dialog's filters
};
const TAdditionalLoadingKind& AdditionalLoadingLayoutKind();
const TAdditionalLoadingKind& AdditionalLoadingMemoKind();
