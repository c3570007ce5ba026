#pragma once

#include "mainwindow/PayoutLogIconCell.h"

#include <QWidget>

// A payout cell on a layout-editor page (the icon grids, the icon picker, the number samples):
// a 34 x 34 box with a grey frame holding the cell, drawn by the strip's own routine. What shows
// through a transparent cell is the checkerboard, then the frame colour over it.
class TPayoutLogIconView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 32;

    explicit TPayoutLogIconView(QWidget* parent = nullptr);

    // The cell; a change through it shows at the next Changed().
    TPayoutLogIconCell& Cell() { return m_cell; }
    const TPayoutLogIconCell& Cell() const { return m_cell; }
    void Changed() { update(); }

    // The payout count or icon type the box stands for.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    void SetShowChecker(bool on);
    QRgb FrameBGColor() const { return m_frameBG; }
    void SetFrameBGColor(QRgb color);

    QSize sizeHint() const override { return {kCellSize + 2, kCellSize + 2}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TPayoutLogIconCell m_cell;
    int m_tag = 0;
    bool m_checker = false;
    QRgb m_frameBG = 0;
    bool m_pressed = false;
};
