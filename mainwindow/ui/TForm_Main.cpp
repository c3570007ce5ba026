#include "mainwindow/ui/TForm_Main.h"

#include <QVBoxLayout>

TForm_Main::TForm_Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TForm_Main"));
    setWindowTitle(QStringLiteral("スロットデータカウンター"));
    m_displayArea = new QWidget(this);
    m_displayArea->setObjectName(QStringLiteral("Layout_LayerBase"));
    setCentralWidget(m_displayArea);
    SetNewFormClientSize(760, 500);
}

void TForm_Main::SetNewFormClientSize(int width, int height) {
    m_displayArea->setFixedSize(width, height);
    adjustSize();
}

QSize TForm_Main::clientAreaSize() const { return m_displayArea->size(); }
