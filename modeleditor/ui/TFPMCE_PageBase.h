#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// A setting page of the editor: a title and a line saying what the page sets, above a scroll
// box holding the page's sub-frames stacked from the top. The scroll box scrolls by its scroll
// bar only, so that the mouse wheel never moves the page under a popup or number box.
class TFPMCE_PageBase : public QWidget {
    Q_OBJECT
public:
    TFPMCE_PageBase(const QString& title, const QString& info, QWidget* parent = nullptr);

    QLabel* Label_FrameTitle_Caption = nullptr;
    QLabel* Label_FrameTitle_Info = nullptr;
    QScrollArea* FramedVertScrollBox_Base = nullptr;

protected:
    // Places a sub-frame below everything already in the scroll box.
    void AddSubFrame(QWidget* frame);
    // The page's own column: title, scroll box, and whatever a page adds below them.
    QVBoxLayout* pageLayout() const { return m_pageLayout; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* m_pageLayout = nullptr;
    QVBoxLayout* m_stack = nullptr;
};
