#pragma once

// What the save-history picker shows and tells: the data-file manager's save history (which the
// picker fills with the archives' memos for display) and the click on an entry.

#include "playdata/TDataLogSaveHistory.h"

class IDataLogSaveHistorySource {
public:
    virtual ~IDataLogSaveHistorySource() = default;
    // The 20 entries, newest first; an entry with an empty SaveDate and every entry after it are
    // not shown.
    virtual TDataLogSaveHistory* DataLogSaveHistory() = 0;
    virtual int DataLogSaveHistoryCount() const = 0;
    // The user chose entry Index (the manager sets its confirm page and next button by it).
    virtual void DataLogSaveHistory_ItemCheck(int Index) = 0;
};
