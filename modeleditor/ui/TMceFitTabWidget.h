#pragma once

#include <QTabWidget>

// A tab control as large as its active page, not as its largest one, so that a short page
// leaves no empty space below it on the editor's long pages.
class TMceFitTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TMceFitTabWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void tabInserted(int index) override;

private:
    // The height of a hidden tab bar, which the platform's hints count all the same.
    int HiddenTabBarHeight() const;
    // Only the active page counts in the minimum size.
    void FitToActivePage();
};
