#pragma once

#include <QHeaderView>

class QTableView;

// A grid's column header whose captions are never drawn in bold. Qt's header measures every
// caption in bold, in case the section is highlighted with the selection; these headers do not
// highlight, so they measure in the font they draw with. Beyond the right size, that keeps the
// bold face of the CJK font (several megabytes) unloaded while the hidden windows lay out their
// grids at start-up.
class TPlainHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit TPlainHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

// Gives a grid just made a plain column header in place of Qt's (before the header is set up).
void UsePlainColumnHeader(QTableView* grid);
