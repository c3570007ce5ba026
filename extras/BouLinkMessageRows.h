#pragma once

// The rows of a threshold list as its grid on the settings window shows them, and the editing
// rules of the four lists: values unique, at most fifty, kept in ascending order.

#include "extras/BouLinkTypes.h"

#include <QList>
#include <QString>

struct TBouLinkMessageRow {
    std::int32_t value = 0;
    QString message;
    friend bool operator==(const TBouLinkMessageRow&, const TBouLinkMessageRow&) = default;
};
using TBouLinkMessageRows = QList<TBouLinkMessageRow>;

enum class TBouLinkRowAdd {
    Added,     // the row is in, at *index
    Duplicate, // a row holds that value already (the window beeps)
    Full,      // fifty rows already
};
// Appends a row with the value and an empty message, then sorts.
TBouLinkRowAdd BouLinkAddRow(TBouLinkMessageRows& rows, std::int32_t value, int* index = nullptr);
// Ascending by value, each message staying with its value.
void BouLinkSortRows(TBouLinkMessageRows& rows);

// The used slots of a list as rows, and a list stored from rows: ItemCount is the row count,
// every slot is emptied, then row i goes into slot i.
TBouLinkMessageRows BouLinkRowsOf(const TBouLinkGamesMessageItem& list);
TBouLinkMessageRows BouLinkRowsOf(const TBouLinkCoinsMessageItem& list);
TBouLinkGamesMessageItem BouLinkGamesListOf(const TBouLinkMessageRows& rows);
TBouLinkCoinsMessageItem BouLinkCoinsListOf(const TBouLinkMessageRows& rows);
