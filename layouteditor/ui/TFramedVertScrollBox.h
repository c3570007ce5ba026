#pragma once

#include <QScrollArea>

class QVBoxLayout;

// The scroll box of a page's tab: property frames stacked top to bottom in the order they were
// added, scrolled vertically. Pages whose frames hold number boxes and popups switch the wheel
// off, so that turning it over a control never scrolls the page away under the pointer.
class TFramedVertScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TFramedVertScrollBox(QWidget* parent = nullptr);

    // Places the frame below those already there.
    void AddFrame(QWidget* frame);
    void SetWheelScrolls(bool on) { m_wheelScrolls = on; }
    bool WheelScrolls() const { return m_wheelScrolls; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QWidget* m_content = nullptr;
    QVBoxLayout* m_stack = nullptr;
    bool m_wheelScrolls = true;
};
