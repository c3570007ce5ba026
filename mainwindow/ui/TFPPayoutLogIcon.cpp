#include "mainwindow/ui/TFPPayoutLogIcon.h"

#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayItemLook.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kMiniSize = 12;
} // namespace

TFPPayoutLogIcon::TFPPayoutLogIcon(QGraphicsItem* parent) : QGraphicsObject(parent) {
    m_font = MainWindowCanvasFont();
    setAcceptedMouseButtons(Qt::NoButton);
}

void TFPPayoutLogIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF cell = boundingRect();
    if (qAlpha(m_bgColor) != 0)
        painter->fillRect(cell, QColor::fromRgba(m_bgColor));
    if (m_valueType == cvtImage) {
        if (!m_icon.isNull()) {
            QRectF target = cell;
            if (!workIconBitmapStretchEnable) {
                // Fitted to the cell, keeping its proportions, centred.
                const QSizeF fitted = QSizeF(m_icon.size()).scaled(cell.size(), Qt::KeepAspectRatio);
                target =
                    QRectF(QPointF((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2), fitted);
            }
            painter->drawImage(target, m_icon);
        }
        if (!m_mini.isNull())
            painter->drawImage(MiniNumberRect(), m_mini);
    } else if (!workTextBMP.isNull()) {
        painter->drawImage(QPointF(0, 0), workTextBMP);
    }
    if (m_useBoxLine && qAlpha(m_boxLineColor) != 0) {
        painter->setPen(QPen(QColor::fromRgba(m_boxLineColor), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TFPPayoutLogIcon::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    DrawTextValue();
}

QRectF TFPPayoutLogIcon::MiniNumberRect() const {
    return QRectF(m_size.width() - kMiniSize - 1, m_size.height() - kMiniSize - 1, kMiniSize, kMiniSize);
}

void TFPPayoutLogIcon::SetIconBitmap(const QImage& NewBitmap) {
    if (NewBitmap.cacheKey() == m_icon.cacheKey())
        return;
    m_icon = NewBitmap;
    update();
}

void TFPPayoutLogIcon::IconBitmapClear(QRgb ClearColor) {
    const QSize size(int(std::floor(m_size.width())), int(std::floor(m_size.height())));
    QImage cleared(size, QImage::Format_ARGB32_Premultiplied);
    cleared.fill(QColor::fromRgba(ClearColor));
    m_icon = cleared;
    update();
}

void TFPPayoutLogIcon::SetMiniNumberBitmap(const QImage& NewBitmap) {
    if (NewBitmap.cacheKey() == m_mini.cacheKey())
        return;
    m_mini = NewBitmap;
    update();
}

void TFPPayoutLogIcon::MiniNumberBitmapClear(QRgb NewColor) {
    if (qAlpha(NewColor) == 0) {
        // A transparent mini number draws nothing: keep none.
        if (!m_mini.isNull()) {
            m_mini = QImage();
            update();
        }
        return;
    }
    QImage filled{int(kMiniSize), int(kMiniSize), QImage::Format_ARGB32_Premultiplied};
    filled.fill(QColor::fromRgba(NewColor));
    m_mini = filled;
    update();
}

void TFPPayoutLogIcon::SetIconBGColor(QRgb NewColor) {
    if (NewColor == m_bgColor)
        return;
    m_bgColor = NewColor;
    update();
}

void TFPPayoutLogIcon::SetIconBitmapStretchEnable(bool NewValue) {
    workIconBitmapStretchEnable = NewValue;
    update();
}

void TFPPayoutLogIcon::SetCountValueType(TCountValueType NewType) {
    m_valueType = NewType;
    update();
}

void TFPPayoutLogIcon::SetCountText(const QString& NewValue) {
    // The same text in the same look is the same picture.
    if (NewValue == workCountTextValue && !workTextBMP.isNull())
        return;
    workCountTextValue = NewValue;
    DrawTextValue();
}

void TFPPayoutLogIcon::SetCountTextFont(const QFont& font) {
    m_font = font;
    DrawTextValue();
}

void TFPPayoutLogIcon::SetCountTextColor(QRgb color) {
    workCountTextColor = color;
    DrawTextValue();
}

void TFPPayoutLogIcon::SetCountTextBorderThickness(int thickness) {
    workCountTextBorderThickness = thickness;
    DrawTextValue();
}

void TFPPayoutLogIcon::SetCountTextBorderColor(QRgb color) {
    workCountTextBorderColor = color;
    DrawTextValue();
}

void TFPPayoutLogIcon::SetUseIconBoxLine(bool NewValue) {
    m_useBoxLine = NewValue;
    update();
}

void TFPPayoutLogIcon::SetIconBoxLineColor(QRgb NewColor) {
    m_boxLineColor = NewColor;
    update();
}

void TFPPayoutLogIcon::DrawTextValue() {
    TCounterTextDraw draw;
    draw.Text = workCountTextValue;
    draw.Font = m_font;
    draw.FontColor = workCountTextColor;
    draw.BorderColor = workCountTextBorderColor;
    draw.BackColor = 0;
    draw.AlignHriz = TTextAlign::Center;
    draw.AlignVert = TTextAlign::Center;
    draw.BorderThickness = workCountTextBorderThickness;
    draw.Width = int(std::floor(m_size.width()));
    draw.Height = int(std::floor(m_size.height()));
    workTextBMP = DrawCounterTextImage(draw);
    update();
}
