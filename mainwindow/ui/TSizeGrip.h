#pragma once

#include <QWidget>

class TForm_Main;

// The grip at the right end of the status bar. The window's frame does not resize, so the grip
// is the one way to size the display area by hand.
class TSizeGrip : public QWidget {
    Q_OBJECT
public:
    explicit TSizeGrip(TForm_Main* form, QWidget* parent);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm_Main* m_form;
};
