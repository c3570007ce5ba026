#pragma once

// The controls of the model-definition editor's pages, made alike: each gets the object name
// the pages and the load/save table know it by.

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

// The group "ゲーム数リセット" of a bonus job: the switches <prefix>_Games1st_CountReset and
// <prefix>_Games2nd_CountReset side by side.
QGroupBox* NewMceGamesResetGroup(QWidget* parent, const QString& prefix, QCheckBox** games1st, QCheckBox** games2nd);

// A switch (on/off).
QCheckBox* NewMceSwitch(QWidget* parent, const QString& name, const QString& text);
// A popup box holding the items; the first is chosen.
QComboBox* NewMcePopupBox(QWidget* parent, const QString& name, const QStringList& items);
// A whole-number box.
QSpinBox* NewMceNumberBox(QWidget* parent, const QString& name, int minimum, int maximum);
// A real-number box shown with `decimals` decimals.
QDoubleSpinBox* NewMceRealNumberBox(QWidget* parent, const QString& name, double minimum, double maximum, int decimals,
                                    double step);
QLineEdit* NewMceEdit(QWidget* parent, const QString& name, const QString& prompt = {});
QLabel* NewMceLabel(QWidget* parent, const QString& text, const QString& name = {});
// A small grey note under a group's controls.
QLabel* NewMceNote(QWidget* parent, const QString& text);
// A label that shows a value copied from elsewhere (plain text, framed).
QLabel* NewMceValueLabel(QWidget* parent, const QString& name);
// A horizontal track bar with whole steps.
QSlider* NewMceTrackBar(QWidget* parent, const QString& name, int minimum, int maximum);
// A group box with a grid for its controls.
QGroupBox* NewMceGroup(QWidget* parent, const QString& title, QGridLayout** grid, const QString& name = {});
// A tab control whose tabs are not shown: a chooser elsewhere picks the page, and only the
// active page stays visible and counts in its size.
QTabWidget* NewMceHiddenTabControl(QWidget* parent, const QString& name);
// A page of a tab control, with the object name of its tab item.
QWidget* AddMceTabPage(QTabWidget* tabs, const QString& name, const QString& text);
