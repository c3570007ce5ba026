/*
 * The panel's look lives in one child frame-box rectangle. Each frame setter stores its value,
 * rebuilds the rectangle's geometry through ApplyFrameBox, then refreshes the shadow. Resizing
 * goes through SetSize and FrameResized, which reapplies the stored thickness so the rectangle
 * follows the new size.
 */
#include "mainwindow/ui/TFPLayerBasePanel.h"

#include "mainwindow/ui/TFrameBoxItem.h"

#include <QGraphicsDropShadowEffect>

TFPLayerBasePanel::TFPLayerBasePanel(QGraphicsItem* parent) : TDisplayItem(QSizeF(165, 162), parent) {
    // The panel draws nothing itself: its rectangle carries the surface.
    Rectangle_LayerBasePanel = new TFrameBoxItem(this);
    Rectangle_LayerBasePanel->SetFillColor(0xFFE0E0E0);
    Rectangle_LayerBasePanel->SetLineColor(0xFF000000);
    ApplyFrameBox();
}

TFPLayerBasePanel::~TFPLayerBasePanel() = default;

void TFPLayerBasePanel::ApplyFrameBox() {
    // A negative thickness is drawn as 0, but the stored value keeps the negative number; for
    // example, -2 stays in workFrameBoxLineThickness while the geometry uses 0.
    const int t = std::max(workFrameBoxLineThickness, 0);
    Rectangle_LayerBasePanel->SetGeometry(
        FrameBoxLineRect(workFrameBoxLineCornerType, t, Size()), FrameCornerShape(workFrameBoxLineCornerType),
        ::FrameBoxLineCornerRadius(workFrameBoxLineCornerType, workFrameBoxLineCornerRadius), t);
}

void TFPLayerBasePanel::SetFrameBoxLineThickness(int thickness) {
    workFrameBoxLineThickness = thickness;
    ApplyFrameBox();
    ShadowRefresh();
}

QRgb TFPLayerBasePanel::FrameBoxLineColor() const { return Rectangle_LayerBasePanel->LineColor(); }

// The line colour is kept only on the rectangle, which FrameBoxLineColor reads back, so no
// geometry rebuild is needed here.
void TFPLayerBasePanel::SetFrameBoxLineColor(QRgb color) {
    Rectangle_LayerBasePanel->SetLineColor(color);
    ShadowRefresh();
}

void TFPLayerBasePanel::SetFrameBoxLineCornerType(TFrameBoxLineCornerType type) {
    workFrameBoxLineCornerType = type;
    // Square corners forget the radius: going back to round or bevelled needs it set again.
    if (FrameCornerShape(type) == TFrameCornerShape::RightAngle)
        workFrameBoxLineCornerRadius = 0;
    ApplyFrameBox();
    ShadowRefresh();
}

void TFPLayerBasePanel::SetFrameBoxLineCornerRadius(int radius) {
    workFrameBoxLineCornerRadius = radius;
    ApplyFrameBox();
    ShadowRefresh();
}

void TFPLayerBasePanel::SetFrameWidth(qreal NewValue) { SetSize(QSizeF(NewValue, Height())); }

void TFPLayerBasePanel::SetFrameHeight(qreal NewValue) { SetSize(QSizeF(Width(), NewValue)); }

QPainterPath TFPLayerBasePanel::OpaqueCoverage() const {
    const TFrameBoxItem* r = Rectangle_LayerBasePanel;
    // Coverage is reported only when the fill is fully opaque and, if a line is drawn, the line is
    // opaque too; a zero-thickness line's colour is ignored.
    if (qAlpha(r->FillColor()) != 255 || (r->Thickness() > 0 && qAlpha(r->LineColor()) != 255))
        return {};
    return r->shape();
}

// Reapplying the stored thickness rebuilds the geometry for the new Size() and refreshes the
// shadow.
void TFPLayerBasePanel::FrameResized() { SetFrameBoxLineThickness(workFrameBoxLineThickness); }
