/*
 * Factory functions that create each editor control with its parent, its object name and a shared
 * look: ranges and right alignment for number boxes, plain-text labels, whole-step track bars,
 * group boxes that come with a grid, and tab controls whose tab bar is hidden. Every control
 * except the tab page is created with a parent, so Qt's parent–child ownership deletes it with its
 * page. The tab page is created without a parent and is reparented when addTab takes it.
 */
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include "core/ui/WidgetHelpers.h"
#include "modeleditor/ui/TMceFitTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

QCheckBox* NewMceSwitch(QWidget* parent, const QString& name, const QString& text) {
    auto* s = new QCheckBox(text, parent);
    s->setObjectName(name);
    return s;
}

QComboBox* NewMcePopupBox(QWidget* parent, const QString& name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // AdjustToContents widens the box to its longest item, so long captions are not cut off.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QSpinBox* NewMceNumberBox(QWidget* parent, const QString& name, int minimum, int maximum) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The box starts at 0, and setRange pulls that value into range, so a box made with 1..100
    // starts at 1.
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(72);
    return box;
}

QDoubleSpinBox* NewMceRealNumberBox(QWidget* parent, const QString& name, double minimum, double maximum, int decimals,
                                    double step) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Decimals are set before the range so the range is kept at that precision rather than rounded
    // to the default two decimals.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(88);
    return box;
}

QLineEdit* NewMceEdit(QWidget* parent, const QString& name, const QString& prompt) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(prompt);
    return edit;
}

QLabel* NewMceLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps a caption containing '<' or '&' from being read as markup.
    label->setTextFormat(Qt::PlainText);
    // With an empty name the object name stays unset, so the label cannot be found by name.
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel* NewMceNote(QWidget* parent, const QString& text) {
    QLabel* label = NewMceLabel(parent, text);
    label->setStyleSheet(QStringLiteral("color: #5A6472;"));
    label->setWordWrap(true);
    return label;
}

QLabel* NewMceValueLabel(QWidget* parent, const QString& name) {
    QLabel* label = NewMceLabel(parent, QString(), name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(96);
    return label;
}

QSlider* NewMceTrackBar(QWidget* parent, const QString& name, int minimum, int maximum) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    // Single and page step are both 1, so the keyboard and clicks on the track move exactly one
    // index, and a tick marks each whole value.
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    return bar;
}

QGroupBox* NewMceGroup(QWidget* parent, const QString& title, QGridLayout** grid, const QString& name) {
    auto* group = new QGroupBox(title, parent);
    if (!name.isEmpty())
        group->setObjectName(name);
    *grid = new QGridLayout(group);
    (*grid)->setHorizontalSpacing(10);
    (*grid)->setVerticalSpacing(6);
    return group;
}

QGroupBox* NewMceGamesResetGroup(QWidget* parent, const QString& prefix, QCheckBox** games1st, QCheckBox** games2nd) {
    QGridLayout* grid = nullptr;
    // NewMceGroup fills grid, so it is valid from here on.
    QGroupBox* group = NewMceGroup(parent, QStringLiteral("ゲーム数リセット"), &grid);
    *games1st = NewMceSwitch(group, prefix + QStringLiteral("_Games1st_CountReset"),
                             QStringLiteral("ゲーム数１をリセットする"));
    *games2nd = NewMceSwitch(group, prefix + QStringLiteral("_Games2nd_CountReset"),
                             QStringLiteral("ゲーム数２をリセットする"));
    grid->addWidget(*games1st, 0, 0);
    grid->addWidget(*games2nd, 0, 1);
    // Stretching the empty third column keeps the two switches packed at the left.
    grid->setColumnStretch(2, 1);
    return group;
}

QTabWidget* NewMceHiddenTabControl(QWidget* parent, const QString& name) {
    auto* tabs = new TMceFitTabWidget(parent);
    tabs->setObjectName(name);
    // With the tab bar hidden, only setCurrentIndex from other code can change the page; document
    // mode drops the frame around the pages.
    tabs->tabBar()->hide();
    tabs->setDocumentMode(true);
    // The lambda's context is the tab control itself, so the connection ends with it.
    // ShowOnlyActiveTab runs on every change of the current page.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs] { ShowOnlyActiveTab(tabs); });
    return tabs;
}

QWidget* AddMceTabPage(QTabWidget* tabs, const QString& name, const QString& text) {
    // Created without a parent; addTab reparents the page to the tab control, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, text);
    return page;
}
