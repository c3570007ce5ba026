/*
 * Drives the layout editor's mouse selection rectangle over a shown main window with real mouse
 * events on the view's viewport, then checks what lands in the bound page's boxes and on the
 * items. TObjectMoveSelectionRig owns the temporary app path, the main window and the editor, and
 * turns layer-base points into viewport points for clicks and drags. TBoxFrame is a minimal
 * ILayoutSettingPage whose spin boxes move and size their item in change handlers and then call
 * ReselectLayoutItem. kItemKinds lists the main window's items with what their bound page is
 * expected to offer. Mouse editing must be switched on before the grid and snap switches take
 * effect, as the switches test checks.
 */
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFPLayoutPositionGrid.h"
#include "layouteditor/ui/TFPObjectMoveSelection.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/ILayoutSettingPage.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "mainwindow/ui/TSizeGrip.h"
#include "tests/support/TTempAppPath.h"

#include "core/ui/ControlValue.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QSpinBox>
#include <QTest>

namespace {
// A property frame as the pages are: its boxes move and size the bound item through their
// handlers, then ask for the selection again.
class TBoxFrame : public TFPLE_SubFrameBase, public ILayoutSettingPage {
public:
    // Builds the page for one item: the position boxes open at the item's current position,
    // truncated to int, and the size boxes open at 50 with a floor of 8.
    TBoxFrame(QGraphicsObject* item, bool relative, bool resizable) : TFPLE_SubFrameBase(QStringLiteral("test")) {
        m_item = item;
        m_relative = relative;
        // Every box gets its initial value before any handler is connected, so building the frame
        // neither moves nor resizes the item.
        x = NewNumberBox(this, QStringLiteral("x"), -1920, 1920, int(item->pos().x()));
        y = NewNumberBox(this, QStringLiteral("y"), -1200, 1200, int(item->pos().y()));
        if (resizable) {
            // Size boxes exist only when resizable; otherwise w and h stay null, and WidthBox and
            // HeightBox return nullptr.
            w = NewNumberBox(this, QStringLiteral("w"), 8, 1920, 50);
            h = NewNumberBox(this, QStringLiteral("h"), 8, 1200, 50);
            connect(w, &QSpinBox::valueChanged, this, [this] { Resize(); });
            connect(h, &QSpinBox::valueChanged, this, [this] { Resize(); });
        }
        connect(x, &QSpinBox::valueChanged, this, [this] { Move(); });
        connect(y, &QSpinBox::valueChanged, this, [this] { Move(); });
        // Only a TDisplayItem is given this frame as its synchronized page; other items keep
        // whatever page they already had.
        if (auto* d = qobject_cast<TDisplayItem*>(item))
            d->SynchronizeLayoutSettingFrame = this;
    }
    QGraphicsObject* LayoutItem() const override { return m_item; }
    QSpinBox* PositionXBox() const override { return x; }
    QSpinBox* PositionYBox() const override { return y; }
    QSpinBox* WidthBox() const override { return w; }
    QSpinBox* HeightBox() const override { return h; }
    // True means the boxes count from the parent layer's corner; false means they hold layer-base
    // coordinates.
    bool PositionRelativeToLayer() const override { return m_relative; }
    QSpinBox* x = nullptr;
    QSpinBox* y = nullptr;
    QSpinBox* w = nullptr;
    QSpinBox* h = nullptr;
    // Counts Move calls only, so reselectionDuringADragIsIgnored can prove the handler ran while
    // the mouse was still down.
    int reselects = 0;

private:
    // Turns the box values into a position in the parent's coordinates: layer-base values minus
    // the parent layer's position. For example, a layer at (35, 40) with boxes (50, 60) gives
    // setPos(15, 20). A non-relative item therefore needs a parent item.
    void Move() {
        const QPointF layer = m_relative ? QPointF() : m_item->parentItem()->pos();
        m_item->setPos(QPointF(x->value(), y->value()) - layer);
        ++reselects;
        ReselectLayoutItem();
    }
    // Only a TDisplayItem takes the new size; any other item is just reselected. Resizing does not
    // count toward reselects.
    void Resize() {
        if (auto* d = qobject_cast<TDisplayItem*>(m_item))
            d->SetSize(QSizeF(w->value(), h->value()));
        ReselectLayoutItem();
    }
    QGraphicsObject* m_item;
    bool m_relative;
};

// Members are built in declaration order (app path, form, editor) and destroyed in reverse, so the
// editor is gone before the form it was built on.
struct TObjectMoveSelectionRig {
    TTempAppPath app;
    TForm_Main form;
    std::unique_ptr<TForm_LayoutEditor> editor;
    TObjectMoveSelectionRig() {
        // The coin chart is created on the information layer before the editor is constructed with
        // the form.
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
        form.show();
        // QVERIFY inside a constructor only records the failure and returns early; the test body
        // still runs.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    TFPObjectMoveSelection* selection() const { return editor->ObjectMoveSelection(); }
    QGraphicsView* view() const { return form.DisplayView(); }
    // The tests treat scene coordinates as layer-base coordinates and map them to viewport pixels
    // for QTest.
    QPoint at(QPointF scene) const { return view()->mapFromScene(scene); }
    // Toggles mouse editing through the editor's own checkbox, so the editor reacts as it would to
    // a user click.
    void mouseEditing(bool on) { editor->Switch_ObjectMoveUseMouseEnable->setChecked(on); }
    void click(QPointF scene, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(view()->viewport(), b, {}, at(scene));
    }
    // Presses on the rectangle at `from` (layer-base coordinates), moves by `by`, releases.
    void drag(QPointF from, QPointF by) {
        // The halfway move makes the drag send more than one move event. For example, from (120,
        // 110) by (30, 20) the moves go to (135, 120) and then (150, 130) before the release.
        QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view()->viewport(), at(from + by / 2));
        QTest::mouseMove(view()->viewport(), at(from + by));
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, at(from + by));
    }
};

// Each kind of item with the page the editor binds to it: whether its boxes hold a position
// relative to its layer, and whether a grip drag sizes it through its page's boxes or the
// rectangle snaps back to the size the item gives itself.
struct TItemKind {
    // Used both as the data-row name and in failure output.
    const char* name;
    // Picks the item out of a freshly built form, so each row gets its own window.
    QGraphicsObject* (*item)(TForm_Main&);
    bool relative;
    bool sized;
};
// Twelve kinds. Only the caption and the two counter kinds keep layer-relative boxes. The text
// information, slump graph and coin payout log kinds have no size boxes.
const TItemKind kItemKinds[] = {
    {"caption", [](TForm_Main& f) -> QGraphicsObject* { return f.CaptionLabel_Games_TotalGames; }, true, true},
    {"layer base panel", [](TForm_Main& f) -> QGraphicsObject* { return f.LayerBasePanel_Layer2_Games; }, false, true},
    {"counter value", [](TForm_Main& f) -> QGraphicsObject* { return f.Counter_Games_TotalGames; }, true, true},
    {"counter ratio", [](TForm_Main& f) -> QGraphicsObject* { return f.Counter_Bonus_Bonus1_Ratio; }, true, true},
    {"object mask", [](TForm_Main& f) -> QGraphicsObject* { return f.ObjectMask_Mask[2]; }, false, true},
    {"background", [](TForm_Main& f) -> QGraphicsObject* { return f.BackGround_BG[3]; }, false, true},
    {"scene picture", [](TForm_Main& f) -> QGraphicsObject* { return f.ScenePicture; }, false, true},
    {"text information", [](TForm_Main& f) -> QGraphicsObject* { return f.Info_TextInfomation; }, false, false},
    {"bonus-hit zones", [](TForm_Main& f) -> QGraphicsObject* { return f.Info_BonusHitGameZone; }, false, true},
    {"slump graph", [](TForm_Main& f) -> QGraphicsObject* { return f.Info_SlumpGraph; }, false, false},
    {"coin payout log", [](TForm_Main& f) -> QGraphicsObject* { return f.Info_CoinPayoutLog; }, false, false},
    {"coin chart", [](TForm_Main& f) -> QGraphicsObject* { return f.Info_CoinChart; }, false, true},
};
} // namespace

class TestObjectMoveSelection : public QObject {
    Q_OBJECT
private slots:
    // With a step of 10, an item dragged to the layer-base point (58, 67): a caption of a layer at
    // (35, 40) gets (20, 20) relative to its layer, a background (50, 60) in layer-base terms.
    void snappedDrag_data() {
        // With the Games layer at (35, 40), the caption's relative (20, 20) is the layer-base
        // point (55, 60).
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QPoint>("written");
        QTest::newRow("caption, relative to its layer") << true << QPoint(20, 20);
        QTest::newRow("background, in layer-base coordinates") << false << QPoint(50, 60);
    }
    void snappedDrag() {
        QFETCH(bool, relative);
        QFETCH(QPoint, written);
        TObjectMoveSelectionRig rig;
        // Moves the Games layer so that layer-relative and layer-base values differ by (35, 40).
        rig.form.Layout_Layer2_Games->setPos(35, 40);
        QGraphicsObject* item = relative ? static_cast<QGraphicsObject*>(rig.form.CaptionLabel_Games_TotalGames)
                                         : rig.form.ObjectMask_Mask[0];
        item->setVisible(true);
        // Away from the layer's other items, which would take the click.
        item->setPos(relative ? QPointF(200, 200) : QPointF(235, 240));
        if (auto* d = qobject_cast<TDisplayItem*>(item))
            d->SetSize(QSizeF(40, 20));
        // The frame is built after the item is placed and sized, so its boxes open on that
        // position.
        TBoxFrame frame(item, relative, true);
        rig.mouseEditing(true);
        rig.editor->Switch_ShowObjectGrid->setChecked(true);
        rig.editor->Switch_ObjectMoveGridSnap->setChecked(true);
        // start is the item's layer-base corner; adding (20, 10) clicks the middle of the 40 by 20
        // item.
        const QPointF start = TFPObjectMoveSelection::GetControlMainFormPos(item);
        rig.click(start + QPointF(20, 10));
        QCOMPARE(rig.selection()->SelectionTarget(), item);
        QVERIFY(rig.selection()->RectangleShown());
        // Moving by (58, 67) − start carries the item's corner to (58, 67) before snapping, with
        // the grid step at its default of 10.
        rig.drag(start + QPointF(20, 10), QPointF(58, 67) - start);
        QCOMPARE(QPoint(frame.x->value(), frame.y->value()), written);
        // At release the rectangle lies on the item again.
        QCOMPARE(rig.selection()->Selection_TargetObject()->pos(), TFPObjectMoveSelection::GetControlMainFormPos(item));
    }

    // Every kind of item, moved and sized with the mouse through the page the editor bound to it.
    void everyKindMovesThroughItsOwnPage_data() {
        QTest::addColumn<int>("kind");
        // One data row per kind, named by the kind and carrying its index.
        for (int i = 0; i < int(std::size(kItemKinds)); ++i)
            QTest::newRow(kItemKinds[i].name) << i;
    }
    void everyKindMovesThroughItsOwnPage() {
        QFETCH(int, kind);
        const TItemKind& k = kItemKinds[kind];
        TObjectMoveSelectionRig rig;
        QGraphicsObject* item = k.item(rig.form);
        // The editor must already have bound a page to the item, and that page must name the item
        // back.
        TFPLE_SubFrameBase* page = TFPObjectMoveSelection::BoundFrame(item);
        QVERIFY(page);
        QCOMPARE(page->LayoutItem(), item);
        QCOMPARE(page->PositionRelativeToLayer(), k.relative);
        // A null width box means the kind has no size boxes.
        QCOMPARE(bool(page->WidthBox()), k.sized);
        // The boxes of an item kept relative to its layer count from the layer's corner.
        const QPoint layer = k.relative ? item->parentItem()->scenePos().toPoint() : QPoint();
        // The position is written through the page's boxes rather than with setPos, and the next
        // lines check that the item ended up at (100, 100).
        SetControlValue_Int(page->PositionXBox(), 100 - layer.x());
        SetControlValue_Int(page->PositionYBox(), 100 - layer.y());
        item->setVisible(true);
        QCOMPARE(TFPObjectMoveSelection::GetControlMainFormPos(item), QPointF(100, 100));
        rig.mouseEditing(true);
        rig.selection()->SetSelectionTarget(item);
        QVERIFY(rig.selection()->RectangleShown());
        // The test reads the item's size as the rectangle's bounding size minus 8 in each
        // direction.
        const QSizeF size = rig.selection()->Selection_TargetObject()->boundingRect().size() - QSizeF(8, 8);

        // Pressing at the rectangle's middle and moving by (30, 20) should move the item's corner
        // from (100, 100) to (130, 120).
        rig.drag(QPointF(100, 100) + QPointF(size.width() / 2, size.height() / 2), QPointF(30, 20));
        QCOMPARE(QPoint(page->PositionXBox()->value(), page->PositionYBox()->value()), QPoint(130, 120) - layer);
        QCOMPARE(TFPObjectMoveSelection::GetControlMainFormPos(item), QPointF(130, 120));

        // Pressing at the far corner and dragging by (20, 10) grows a sized kind by exactly that
        // amount. A kind without size boxes keeps its size. In both cases the position stays at
        // (130, 120).
        rig.drag(QPointF(130, 120) + QPointF(size.width(), size.height()), QPointF(20, 10));
        const QSizeF after = rig.selection()->Selection_TargetObject()->boundingRect().size() - QSizeF(8, 8);
        if (k.sized) {
            QCOMPARE(QSizeF(page->WidthBox()->value(), page->HeightBox()->value()), size + QSizeF(20, 10));
            QCOMPARE(after, size + QSizeF(20, 10));
        } else {
            QCOMPARE(after, size);
        }
        QCOMPARE(TFPObjectMoveSelection::GetControlMainFormPos(item), QPointF(130, 120));
    }

    // A grip drag writes the snapped size; an item that sizes itself keeps its rectangle.
    void gripResize() {
        // With the step at its default of 10, dragging the corner of a 40 by 20 mask by (17, 13)
        // gives 57 by 33, which the grid turns into 50 by 30. The position stays at (100, 100).
        TObjectMoveSelectionRig rig;
        TFPBackGround* mask = rig.form.ObjectMask_Mask[0];
        mask->setVisible(true);
        mask->setPos(100, 100);
        mask->SetSize(QSizeF(40, 20));
        TBoxFrame frame(mask, false, true);
        rig.mouseEditing(true);
        rig.editor->Switch_ShowObjectGrid->setChecked(true);
        rig.editor->Switch_ObjectMoveGridSnap->setChecked(true);
        rig.click(QPointF(120, 110));
        rig.drag(QPointF(140, 120), QPointF(17, 13));
        QCOMPARE(QSize(frame.w->value(), frame.h->value()), QSize(50, 30));
        QCOMPARE(QPoint(frame.x->value(), frame.y->value()), QPoint(100, 100));

        // This frame has no size boxes, so a grip drag on the second mask has no width to write,
        // and its rectangle must keep 40 by 20.
        TBoxFrame fixed(rig.form.ObjectMask_Mask[1], false, false);
        rig.form.ObjectMask_Mask[1]->setVisible(true);
        rig.form.ObjectMask_Mask[1]->setPos(300, 100);
        rig.form.ObjectMask_Mask[1]->SetSize(QSizeF(40, 20));
        // The first click hides the rectangle, so the click at (320, 110) reaches the second mask.
        rig.click(QPointF(290, 300)); // beside the rectangle: it hides
        rig.click(QPointF(320, 110));
        QCOMPARE(rig.selection()->SelectionTarget(), rig.form.ObjectMask_Mask[1]);
        rig.drag(QPointF(340, 120), QPointF(30, 30));
        QCOMPARE(rig.selection()->Selection_TargetObject()->boundingRect().size() - QSizeF(8, 8), QSizeF(40, 20));
    }

    // A right click hides the rectangle; the next click on a bound item selects it. A click
    // beside the rectangle hides it too, and the click after that reaches the items.
    void clicksAroundTheRectangle() {
        // Mask a covers (10..50, 10..30) and mask b covers (200..240, 10..30); the point (400,
        // 300) lies beside both.
        TObjectMoveSelectionRig rig;
        TFPBackGround* a = rig.form.ObjectMask_Mask[0];
        TFPBackGround* b = rig.form.ObjectMask_Mask[1];
        for (TFPBackGround* m : {a, b}) {
            m->setVisible(true);
            m->SetSize(QSizeF(40, 20));
        }
        a->setPos(10, 10);
        b->setPos(200, 10);
        TBoxFrame fa(a, false, true), fb(b, false, true);
        rig.mouseEditing(true);
        // Clicks inside a; the right click at the same spot then hides the rectangle without
        // selecting anything.
        rig.click(QPointF(20, 20));
        QVERIFY(rig.selection()->RectangleShown());
        rig.click(QPointF(20, 20), Qt::RightButton);
        QVERIFY(!rig.selection()->RectangleShown());
        rig.click(QPointF(210, 20));
        QCOMPARE(rig.selection()->SelectionTarget(), b);
        QVERIFY(rig.selection()->RectangleShown());
        // A click beside the rectangle only hides it, and the next click at (20, 20) selects a
        // again.
        rig.click(QPointF(400, 300));
        QVERIFY(!rig.selection()->RectangleShown());
        rig.click(QPointF(20, 20));
        QCOMPARE(rig.selection()->SelectionTarget(), a);
    }

    // The page's own re-selection during a drag changes nothing; at release the rectangle lands
    // on the item where the page's box limits put it.
    void reselectionDuringADragIsIgnored() {
        // Dragging from (20, 20) by (200, 5) would put the mask at (210, 15), but the x box stops
        // at 60. The mask ends at (60, 15) and the rectangle follows it there.
        TObjectMoveSelectionRig rig;
        TFPBackGround* mask = rig.form.ObjectMask_Mask[0];
        mask->setVisible(true);
        mask->setPos(10, 10);
        mask->SetSize(QSizeF(40, 20));
        TBoxFrame frame(mask, false, true);
        frame.x->setMaximum(60);
        rig.mouseEditing(true);
        rig.click(QPointF(20, 20));
        rig.drag(QPointF(20, 20), QPointF(200, 5));
        // A positive count shows that the page's reselection ran during the drag.
        QVERIFY(frame.reselects > 0);
        QCOMPARE(mask->pos(), QPointF(60, 15));
        QCOMPARE(rig.selection()->Selection_TargetObject()->pos(), QPointF(60, 15));
    }

    // A grid changed while hidden (its step, the window's size) shows those lines when it is
    // shown.
    void gridChangedWhileHidden() {
        // The grid starts hidden; its step and the window size change before it is first shown.
        TObjectMoveSelectionRig rig;
        TFPLayoutPositionGrid* grid = rig.editor->LayoutPositionGrid();
        QVERIFY(!grid->isVisible());
        rig.editor->NumberBox_GridStepValue->setValue(20);
        rig.form.SetNewFormClientSize(640, 400);
        rig.mouseEditing(true);
        rig.editor->Switch_ShowObjectGrid->setChecked(true);
        QVERIFY(grid->isVisible());
        const QImage& image = grid->GridImage();
        // The picture must match the grid's current bounding size, not the size it had before the
        // window changed.
        QCOMPARE(QSizeF(image.size()), grid->boundingRect().size());
        const QPoint shift = grid->GridLineShift();
        // At a step of 20, line columns sit at shift.x + 20k; the midpoints at shift.x + 20k + 10
        // must stay transparent.
        const int row = shift.y() + 10; // between two horizontal lines
        for (int k = 0; k < 3; ++k) {
            QVERIFY(qAlpha(image.pixel(shift.x() + 20 * k, row)) > 0);
            QCOMPARE(qAlpha(image.pixel(shift.x() + 20 * k + 10, row)), 0);
        }
    }

    // The editor's switches as the user meets them.
    void switches() {
        // Defaults: mouse editing off, grid group disabled, step 10, home-position icon switch on.
        TObjectMoveSelectionRig rig;
        TForm_LayoutEditor& e = *rig.editor;
        QVERIFY(!e.Switch_ObjectMoveUseMouseEnable->isChecked());
        QVERIFY(!e.GroupBox_ObjectGrid->isEnabled());
        QCOMPARE(e.NumberBox_GridStepValue->value(), 10);
        QVERIFY(e.Switch_ShowLayerHomePosIcon->isChecked());
        rig.mouseEditing(true);
        // Snap stays disabled until the grid is shown.
        QVERIFY(e.GroupBox_ObjectGrid->isEnabled());
        QVERIFY(!e.Switch_ObjectMoveGridSnap->isEnabled());
        e.Switch_ShowObjectGrid->setChecked(true);
        QVERIFY(e.Switch_ObjectMoveGridSnap->isEnabled());
        QVERIFY(e.LayoutPositionGrid()->isVisible());
        e.Switch_ObjectMoveGridSnap->setChecked(true);
        // Changing the step with grid and snap on hides the rectangle.
        TFPBackGround* mask = rig.form.ObjectMask_Mask[0];
        mask->setVisible(true);
        mask->setPos(10, 10);
        mask->SetSize(QSizeF(40, 20));
        TBoxFrame frame(mask, false, true);
        rig.click(QPointF(20, 20));
        QVERIFY(rig.selection()->RectangleShown());
        // A new step while grid and snap are both on hides the rectangle and reaches the grid.
        e.NumberBox_GridStepValue->setValue(20);
        QVERIFY(!rig.selection()->RectangleShown());
        QCOMPARE(e.LayoutPositionGrid()->GridLineStepValue(), 20);
        // The grid off turns snapping off and disables it.
        e.Switch_ShowObjectGrid->setChecked(false);
        QVERIFY(!e.Switch_ObjectMoveGridSnap->isChecked());
        QVERIFY(!e.Switch_ObjectMoveGridSnap->isEnabled());
        // Mouse editing off turns grid and snap off and disables them.
        e.Switch_ShowObjectGrid->setChecked(true);
        e.Switch_ObjectMoveGridSnap->setChecked(true);
        // Turning mouse editing off clears and disables grid and snap and hides the grid, in one
        // step.
        rig.mouseEditing(false);
        QVERIFY(!e.Switch_ShowObjectGrid->isChecked());
        QVERIFY(!e.Switch_ObjectMoveGridSnap->isChecked());
        QVERIFY(!e.GroupBox_ObjectGrid->isEnabled());
        QVERIFY(!e.LayoutPositionGrid()->isVisible());
    }

    // Closing the editor with mouse editing on gives the main window back as it was.
    void closingTheEditorLeavesNothingBehind() {
        // While mouse editing is on, the mask shows its hint as a tooltip, the coin chart's popup
        // menu is off, and the size grip is shown. Closing the editor must reverse all three and
        // hide the rectangle and the grid.
        TObjectMoveSelectionRig rig;
        TFPBackGround* mask = rig.form.ObjectMask_Mask[0];
        mask->setVisible(true);
        mask->setPos(10, 10);
        mask->SetSize(QSizeF(40, 20));
        mask->SetHint(QStringLiteral("オブジェクトマスク１"));
        TBoxFrame frame(mask, false, true);
        // The editor window is shown here so that close() below acts on an open window.
        rig.editor->show();
        rig.mouseEditing(true);
        rig.editor->Switch_ShowObjectGrid->setChecked(true);
        rig.click(QPointF(20, 20));
        QVERIFY(rig.selection()->RectangleShown());
        QCOMPARE(mask->toolTip(), QStringLiteral("オブジェクトマスク１"));
        QVERIFY(!rig.form.Info_CoinChart->UsePopupMenu());
        QVERIFY(!rig.form.SizeGrip_FormMain->isHidden());
        rig.editor->close();
        QVERIFY(!rig.selection()->RectangleShown());
        QVERIFY(!rig.selection()->isVisible());
        QVERIFY(!rig.editor->LayoutPositionGrid()->isVisible());
        QVERIFY(rig.form.SizeGrip_FormMain->isHidden());
        QVERIFY(mask->toolTip().isEmpty());
        QVERIFY(rig.form.Info_CoinChart->UsePopupMenu());
    }
};

QTEST_MAIN(TestObjectMoveSelection)
#include "test_object_move_selection.moc"
