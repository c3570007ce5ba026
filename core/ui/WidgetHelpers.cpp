/*
 * Small helpers for Qt widgets: tab visibility, grid row counts, shortened font names and named
 * buttons. The tab and grid helpers do nothing on a null pointer.
 */
#include "core/ui/WidgetHelpers.h"

#include "core/TVirtualGridModel.h"

#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

void ShowOnlyActiveTab(QTabWidget* tabs) {
    if (!tabs)
        return;
    const int active = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabVisible(i, active < 0 || i == active);
}

void SetGridRowCount(QTableView* grid, int count) {
    if (!grid)
        return;
    // A grid over any other model is skipped, and no redraw is asked for.
    if (auto* model = qobject_cast<TVirtualGridModel*>(grid->model())) {
        model->setRowCount(count);
        grid->viewport()->update();
    }
}

void SetStringGridRowCount(QTableWidget* grid, int count) {
    if (!grid)
        return;
    // A negative count becomes zero rows.
    grid->setRowCount(std::max(0, count));
    grid->viewport()->update();
}

QString ShownFontName(const QString& family) {
    if (family.size() <= kShownFontNameLength)
        return family;
    qsizetype kept = kShownFontNameLength - 1;
    // Example: a 100-character name keeps 63 characters plus the ellipsis, 64 in all. If character
    // 63 is the first half of a surrogate pair, only 62 are kept, so the pair is not split.
    if (family.at(kept - 1).isHighSurrogate())
        --kept;
    return family.left(kept) + QChar(0x2026);
}

QPushButton* NewNamedButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
