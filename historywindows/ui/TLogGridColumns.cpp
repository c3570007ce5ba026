/*
 * Wraps a header so columns are addressed by tag: a resize of a shown column records its width,
 * and each move of a section re-checks that tag 0 stands first. m_moving silences that check
 * during this object's own moves.
 */
#include "historywindows/ui/TLogGridColumns.h"

#include <QHeaderView>

#include <algorithm>

// Each column starts with a kept width of 100; a negative count gives no columns.
TLogGridColumns::TLogGridColumns(QHeaderView* header, int count, QObject* parent)
    : QObject(parent), m_header(header), m_widths(std::size_t(std::max(count, 0)), 100) {
    connect(m_header, &QHeaderView::sectionMoved, this, [this] { keepIndexColumnFirst(); });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        // Hiding a column reports it as 0 wide; its width is kept for when it comes back.
        if (IsTag(logical) && !m_header->isSectionHidden(logical) && newSize > 0)
            m_widths[std::size_t(logical)] = newSize;
    });
}

bool TLogGridColumns::Visible(int tag) const { return IsTag(tag) && !m_header->isSectionHidden(tag); }

void TLogGridColumns::SetVisible(int tag, bool visible) {
    if (!IsTag(tag) || Visible(tag) == visible)
        return;
    if (visible) {
        m_header->showSection(tag);
        // The kept width is applied on showing, so a width set while the column was hidden takes
        // effect here.
        m_header->resizeSection(tag, m_widths[std::size_t(tag)]);
    } else {
        m_header->hideSection(tag);
    }
}

int TLogGridColumns::Width(int tag) const { return IsTag(tag) ? m_widths[std::size_t(tag)] : 0; }

void TLogGridColumns::SetWidth(int tag, int width) {
    if (!IsTag(tag))
        return;
    m_widths[std::size_t(tag)] = std::max(0, width);
    if (!m_header->isSectionHidden(tag))
        m_header->resizeSection(tag, m_widths[std::size_t(tag)]);
}

int TLogGridColumns::TagAt(int position) const {
    return position >= 0 && position < Count() ? m_header->logicalIndex(position) : -1;
}

int TLogGridColumns::PositionOfTag(int tag) const { return IsTag(tag) ? m_header->visualIndex(tag) : -1; }

void TLogGridColumns::Move(int from, int to) {
    if (from < 0 || to < 0 || from >= Count() || to >= Count() || from == to)
        return;
    // moveSection emits sectionMoved at once; the flag makes keepIndexColumnFirst leave the order
    // asked for.
    m_moving = true;
    m_header->moveSection(from, to);
    m_moving = false;
}

void TLogGridColumns::ResetOrder() {
    // Example: tags in display order 0, 2, 1: position 1 finds tag 1 at position 2 and moves it,
    // giving 0, 1, 2; the last position needs no pass.
    for (int position = 0; position + 1 < Count(); ++position) {
        const int from = PositionOfTag(position);
        if (from > position)
            Move(from, position);
    }
}

void TLogGridColumns::keepIndexColumnFirst() {
    if (m_moving || Count() == 0 || m_header->visualIndex(0) == 0)
        return;
    m_moving = true;
    m_header->moveSection(m_header->visualIndex(0), 0);
    m_moving = false;
}
