/*
 * Paints header sections in their group's colour, asked of the constructor's callback by tag on
 * every paint, and gives widths that fit the captions.
 */
#include "historywindows/ui/TLogGridHeaderView.h"

#include <QPainter>

#include <algorithm>

TLogGridHeaderView::TLogGridHeaderView(std::function<TAlphaColor(int tag)> groupColorOfTag, QWidget* parent)
    : TPlainHeaderView(Qt::Horizontal, parent), m_groupColorOfTag(std::move(groupColorOfTag)) {}

namespace {
// The caption's inset on either side (see paintSection) and a little air after it.
constexpr int kCaptionInsets = 2;
constexpr int kCaptionAir = 4;
} // namespace

// Example: a caption 50 pixels wide in the header's font gives 56; with no model the caption is
// empty and the width is 6.
int TLogGridHeaderView::CaptionWidth(int logicalIndex) const {
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    return fontMetrics().horizontalAdvance(text) + kCaptionInsets + kCaptionAir;
}

int TLogGridHeaderView::FittingWidth(int logicalIndex, int designedWidth) const {
    return std::max(designedWidth, CaptionWidth(logicalIndex));
}

void TLogGridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    // Save and restore keep this section's pen, font and clip from carrying into the next section.
    painter->save();
    painter->fillRect(rect, Qt::white);
    // The rightmost pixel stays white: it parts one header from the next.
    painter->fillRect(rect.adjusted(0, 0, -1, 0), QColor::fromRgba(m_groupColorOfTag(logicalIndex)));
    painter->setPen(Qt::black);
    painter->setFont(font());
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QRect textRect = rect.adjusted(1, 0, -1, -1);
    // The clip keeps a caption longer than its column from spilling onto the neighbouring section.
    painter->setClipRect(textRect);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
