/*
 * Converts the fixed fifty-slot threshold lists to and from an editable row list, and keeps rows
 * unique and ascending. Two templates walk the slots for both the games and the coin lists, and a
 * lambda picks the value field of each.
 */
#include "extras/BouLinkMessageRows.h"

#include <algorithm>

namespace {
template <typename List, typename Value> TBouLinkMessageRows RowsOf(const List& list, Value value) {
    TBouLinkMessageRows rows;
    // A loaded ItemCount may be negative or above fifty; clamping keeps the loop inside the slot
    // array.
    const int count = std::clamp(list.ItemCount, 0, kBouLinkListSlots);
    for (int i = 0; i < count; ++i)
        rows.append({value(list.SendItem[std::size_t(i)]), list.SendItem[std::size_t(i)].AddMessage});
    return rows;
}

template <typename List, typename Store> List ListOf(const TBouLinkMessageRows& rows, Store store) {
    List list; // every slot empty
    // Rows past the fiftieth are dropped. The slots after count keep their default empty contents.
    const int count = std::min(int(rows.size()), kBouLinkListSlots);
    list.ItemCount = count;
    for (int i = 0; i < count; ++i)
        store(list.SendItem[std::size_t(i)], rows[i]);
    return list;
}
} // namespace

TBouLinkRowAdd BouLinkAddRow(TBouLinkMessageRows& rows, std::int32_t value, int* index) {
    // Full is checked before Duplicate, so a full list reports Full even for a value it already
    // holds.
    if (rows.size() >= kBouLinkListSlots)
        return TBouLinkRowAdd::Full;
    if (std::any_of(rows.cbegin(), rows.cend(), [value](const TBouLinkMessageRow& r) { return r.value == value; }))
        return TBouLinkRowAdd::Duplicate;
    rows.append({value, QString()});
    BouLinkSortRows(rows);
    if (index)
        *index = int(std::find_if(rows.cbegin(), rows.cend(), [value](const auto& r) { return r.value == value; }) -
                     rows.cbegin());
    return TBouLinkRowAdd::Added;
}

void BouLinkSortRows(TBouLinkMessageRows& rows) {
    // stable_sort keeps equal values from a loaded list in their stored order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
}

TBouLinkMessageRows BouLinkRowsOf(const TBouLinkGamesMessageItem& list) {
    return RowsOf(list, [](const TBouLinkGamesMessageAddMessage& s) { return s.GamesValue; });
}

TBouLinkMessageRows BouLinkRowsOf(const TBouLinkCoinsMessageItem& list) {
    return RowsOf(list, [](const TBouLinkCoinsMessageAddMessage& s) { return s.CoinsValue; });
}

TBouLinkGamesMessageItem BouLinkGamesListOf(const TBouLinkMessageRows& rows) {
    return ListOf<TBouLinkGamesMessageItem>(rows, [](TBouLinkGamesMessageAddMessage& s, const TBouLinkMessageRow& r) {
        s = {r.value, r.message};
    });
}

TBouLinkCoinsMessageItem BouLinkCoinsListOf(const TBouLinkMessageRows& rows) {
    return ListOf<TBouLinkCoinsMessageItem>(rows, [](TBouLinkCoinsMessageAddMessage& s, const TBouLinkMessageRow& r) {
        s = {r.value, r.message};
    });
}
