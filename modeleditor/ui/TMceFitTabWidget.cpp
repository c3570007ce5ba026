/*
 * Sizes a tab control to its active page. Each page change or inserted tab runs FitToActivePage,
 * which gives the current page a Preferred size policy and every other page Ignored, then asks the
 * layout to recompute; sizeHint swaps the tallest visible page's height for the active page's.
 */
#include "modeleditor/ui/TMceFitTabWidget.h"

#include <QTabBar>

#include <algorithm>

TMceFitTabWidget::TMceFitTabWidget(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &TMceFitTabWidget::FitToActivePage);
}

QSize TMceFitTabWidget::sizeHint() const {
    // The platform's hint holds the tallest page; the active one takes its place.
    QSize hint = QTabWidget::sizeHint();
    const QWidget* active = currentWidget();
    if (!active)
        return hint;
    int tallest = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            tallest = std::max(tallest, widget(i)->sizeHint().height());
    // For example, a base hint of 500 with tallest 400, active 100 and a shown tab bar gives 500 −
    // 400 + 100 = 200.
    hint.setHeight(hint.height() - tallest + active->sizeHint().height() - HiddenTabBarHeight());
    return hint;
}

QSize TMceFitTabWidget::minimumSizeHint() const {
    QSize hint = QTabWidget::minimumSizeHint();
    hint.setHeight(hint.height() - HiddenTabBarHeight());
    return hint;
}

int TMceFitTabWidget::HiddenTabBarHeight() const { return tabBar()->isHidden() ? tabBar()->sizeHint().height() : 0; }

void TMceFitTabWidget::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    FitToActivePage();
}

void TMceFitTabWidget::FitToActivePage() {
    for (int i = 0; i < count(); ++i) {
        // Ignored pages add nothing to the control's minimum size.
        const QSizePolicy::Policy policy = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        widget(i)->setSizePolicy(policy, policy);
    }
    updateGeometry();
}
