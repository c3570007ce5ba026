#pragma once

#include "mainwindow/CounterTypes.h"

#include <QGraphicsObject>
#include <QPainterPath>

class ILayoutSettingPage;
class TItemShadowEffect;

// What every display item of the main window shares: a size of its own, the drop shadow
// (ShadowEffect1), the layout
// editor page bound to it, and the click that makes it the editor's selection target.
class TDisplayItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TDisplayItem(const QSizeF& size, QGraphicsItem* parent = nullptr);
    ~TDisplayItem() override;

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

    QSizeF Size() const { return m_size; }
    qreal Width() const { return m_size.width(); }
    qreal Height() const { return m_size.height(); }
    // A change runs FrameResized.
    void SetSize(const QSizeF& size);

    // The layout-editor page bound to this item, or nullptr.
    ILayoutSettingPage* SynchronizeLayoutSettingFrame = nullptr;

    TItemShadowEffect* ShadowEffect1() const { return m_shadow; }
    bool ShadowEnabled() const;
    void SetShadowEnabled(bool enabled);

    // Renders the shadow anew when it is on.
    virtual void ShadowRefresh();

    // Makes this item the selection target when the editor's selection mode is on and a page is
    // bound to it.
    void FrameClick();
    // The shape the item covers fully, in its own coordinates, when its look makes that plain
    // (an opaque background); an empty path otherwise. The shadow is made from it.
    virtual QPainterPath OpaqueCoverage() const { return {}; }

    // Lays the item's parts out again after a size change.
    virtual void FrameResized() {}

    // The hint the layout editor gives the item when it binds its page ("数値：総ゲーム数"), shown
    // as the item's tooltip only while the editor's mouse editing has hints on.
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);

    // The angle the whole item is turned by; reading gives it rounded down.
    int FrameRotateAngle() const;
    void SetFrameRotateAngle(int degrees);

    // An item that makes its look anew on every change (a caption's text picture, the slump
    // graph, the payout log's cells) is held while a caller changes many of its settings in a
    // row: the layout file while it reads the item's section, a page while it binds. Meanwhile a
    // change only notes that the look is due; the last release makes it once. Holds nest.
    void HoldDrawing();
    void ReleaseDrawing();
    bool DrawingHeld() const { return m_hold > 0; }
    // How often the item has made its look.
    int DrawCount() const { return m_drawCount; }

protected:
    // Opens an item's look-making step: false, with the look noted as due, while the drawing is
    // held; true (and counted) when the step is to run now.
    bool DrawNow();
    // Makes the look that fell due while the drawing was held.
    virtual void DrawHeld() {}
    // The item's rectangle, grown by a frame line `lineAround` wide, when the background and the
    // line are opaque; an empty path otherwise.
    QPainterPath OpaqueBackgroundCoverage(QRgb background, int lineAround = 0, QRgb lineColor = 0) const;
    // Switches the shadow on, to be made anew at the item's next paint.
    void RestartShadow();
    // Turns the item about this point of its own rectangle.
    void ApplyRotationCentre(TCounterFrameRotateReferencePoint point);
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QSizeF m_size;
    QString m_hint;
    bool m_showHint = false;
    TItemShadowEffect* m_shadow = nullptr;
    int m_hold = 0;
    bool m_drawDue = false;
    int m_drawCount = 0;
};
