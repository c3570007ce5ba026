#pragma once

#include <QMainWindow>

// The main window: the display area whose look the user designs, the menus and the status line.
class TForm_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_Main(QWidget* parent = nullptr);

    // Sets the size of the display area (the client area without menu and status bar).
    void SetNewFormClientSize(int width, int height);
    QSize clientAreaSize() const;

private:
    QWidget* m_displayArea = nullptr;
};
