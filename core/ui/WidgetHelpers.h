#pragma once

class QPushButton;
class QString;
class QTabWidget;
class QTableView;
class QTableWidget;
class QWidget;

// A push button known by an object name (for the window's settings and the tests).
QPushButton* NewNamedButton(QWidget* parent, const char* name, const QString& text);

// With a current tab only that tab is visible; with none every tab is.
void ShowOnlyActiveTab(QTabWidget* tabs);

// Sets the row count of a grid over a TVirtualGridModel and redraws it, so that it shows
// exactly count rows at once. A grid over another model is left alone.
void SetGridRowCount(QTableView* grid, int count);
// The same for a grid that holds its own cells.
void SetStringGridRowCount(QTableWidget* grid, int count);

// A font's family as a label names it: a name of more than kShownFontNameLength characters (no
// installed font has one, a layout file may) is cut short with an ellipsis, so that the label
// neither measures nor draws thousands of characters.
inline constexpr int kShownFontNameLength = 64;
QString ShownFontName(const QString& family);
