/*
 * Draws the alignment grid as one cached picture the size of its parent layer and paints it at the
 * layer's origin. SetGridLineStepValue and SetGridLineShift store the step and home point and
 * derive the line shift through the grid math. MakeGridLine only marks the picture stale while the
 * grid is hidden; the picture is rebuilt by DrawGridLines when the grid is shown (itemChange),
 * when paint or GridImage asks for it, or at once if already visible. The home icon is a child
 * pixmap whose place follows the home point.
 */
#include "layouteditor/ui/TFPLayoutPositionGrid.h"

#include "layouteditor/LayoutGridMath.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QGraphicsPixmapItem>
#include <QPainter>

namespace {
// A blue cross 3 pixels wide over 31 × 31, centre pixel (14, 14), with white lines along the
// positive x and y arms.
QPixmap HomeIcon() {
    QImage icon(31, 31, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Rows and columns 13 to 15 form the three-pixel-wide arms through the centre pixel 14, across
    // the full 31 pixels.
    for (int i = 0; i < 31; ++i)
        for (int d = 13; d <= 15; ++d) {
            icon.setPixel(i, d, 0xFF0000FF);
            icon.setPixel(d, i, 0xFF0000FF);
        }
    // The white lines start at the centre (14) and run to 29, so only the right and lower arms
    // carry them.
    for (int i = 14; i <= 29; ++i) {
        icon.setPixel(i, 14, 0xFFFFFFFF);
        icon.setPixel(14, i, 0xFFFFFFFF);
    }
    return QPixmap::fromImage(icon);
}
} // namespace

// The grid follows size changes only when its parent is a TLayerItem. It is hidden before the
// first MakeGridLine, so that call only marks the picture stale and draws nothing.
TFPLayoutPositionGrid::TFPLayoutPositionGrid(QGraphicsItem* layer) : QGraphicsObject(layer) {
    setObjectName(QStringLiteral("LayoutPositionGrid"));
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    Image_LayoutHomePos = new QGraphicsPixmapItem(HomeIcon(), this);
    Image_LayoutHomePos->setAcceptedMouseButtons(Qt::NoButton);
    Image_LayoutHomePos->setPos(GridHomeIconPos({}));
    if (auto* l = dynamic_cast<TLayerItem*>(layer))
        connect(l, &TLayerItem::sizeChanged, this, &TFPLayoutPositionGrid::MakeGridLine);
    setVisible(false);
    MakeGridLine();
}

// The grid covers exactly its parent's area; without a parent the rectangle is empty and the
// picture falls back to 1 × 1.
QRectF TFPLayoutPositionGrid::boundingRect() const { return parentItem() ? parentItem()->boundingRect() : QRectF(); }

void TFPLayoutPositionGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->drawImage(QPointF(0, 0), GridImage());
}

// The shift depends on both the home point and the step, so SetGridLineStepValue reuses this
// method with the stored home point to recompute it.
void TFPLayoutPositionGrid::SetGridLineShift(QPoint home) {
    workGridLineHomePosXY = home;
    Image_LayoutHomePos->setPos(GridHomeIconPos(home));
    workGridLineShiftXY = ::GridLineShift(home, workGridLineStepValue);
    MakeGridLine();
}

void TFPLayoutPositionGrid::SetGridLineStepValue(int step) {
    // A step of 0 or below is stored as 1.
    workGridLineStepValue = std::max(step, 1);
    SetGridLineShift(workGridLineHomePosXY);
}

bool TFPLayoutPositionGrid::LayerHomePosIconVisible() const { return Image_LayoutHomePos->isVisible(); }

void TFPLayoutPositionGrid::SetLayerHomePosIconVisible(bool visible) { Image_LayoutHomePos->setVisible(visible); }

void TFPLayoutPositionGrid::MakeGridLine() {
    // Needed because the bounding rectangle follows the parent, which may just have changed size.
    prepareGeometryChange();
    m_gridStale = true;
    if (isVisible())
        DrawGridLines();
    update();
}

// Const so the lazy GridImage can call it; it only rewrites the mutable cache. Sizes are
// truncated: a 640.7 × 480.2 layer gives a 640 × 480 picture. Each vertical line is 1 pixel wide
// and h + 1 tall; each horizontal line is w + 1 wide.
void TFPLayoutPositionGrid::DrawGridLines() const {
    const QRectF area = boundingRect();
    const int w = int(area.width());
    const int h = int(area.height());
    QImage grid(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    grid.fill(Qt::transparent);
    {
        QPainter p(&grid);
        const QColor colour = QColor::fromRgba(workGridLineColor);
        const TGridLines lines = GridLinePositions(w, h, workGridLineShiftXY, workGridLineStepValue);
        for (int x : lines.xs)
            p.fillRect(QRect(x, 0, 1, h + 1), colour);
        for (int y : lines.ys)
            p.fillRect(QRect(0, y, w + 1, 1), colour);
    }
    m_grid = grid;
    m_gridStale = false;
}

// Draws on demand when stale, so a caller always gets a picture matching the current step, shift
// and size.
const QImage& TFPLayoutPositionGrid::GridImage() const {
    if (m_gridStale)
        DrawGridLines();
    return m_grid;
}

QVariant TFPLayoutPositionGrid::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Only a change to shown with a stale picture redraws; hiding or showing an up-to-date grid
    // costs nothing.
    if (change == ItemVisibleHasChanged && value.toBool() && m_gridStale)
        DrawGridLines();
    return QGraphicsObject::itemChange(change, value);
}
