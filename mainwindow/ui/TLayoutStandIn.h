#pragma once

#include "mainwindow/ui/ILayoutLinks.h"

#include <QList>

class QGraphicsItem;
class TForm_Main;
class TSubCounterCaptionItem;

// Answers for the layout editor and the layout file until they exist: the built-in default look
// places the counters in three columns with their captions, so the program is usable from the
// first start.
class TLayoutStandIn : public ILayoutEditorLink, public ILayoutFileLink {
public:
    explicit TLayoutStandIn(TForm_Main* form);
    ~TLayoutStandIn() override;

    void LayoutReset() override;
    void Action_File_LoadLayoutFile() override {}
    void SetWindowClientSizeBoxes(int, int) override {}
    void ShowLayoutEditor() override {}
    void ShowLayoutItemSwitch() override {}

    bool LoadLayoutFromFile(const QString&) override { return false; }
    bool LoadAppDefaultLayout() override;

    // The sub counters' captions on the main window (the program makes them); the default look
    // places them with the sub counters' values.
    void SetSubCounterCaptions(const QList<TSubCounterCaptionItem*>& captions) { m_subCounterCaptions = captions; }

private:
    void AddCaption(QGraphicsItem* layer, const QString& text, qreal x, qreal y);
    TForm_Main* m_form;
    QList<QGraphicsItem*> m_captions;
    QList<TSubCounterCaptionItem*> m_subCounterCaptions;
};
