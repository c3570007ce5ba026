/*
 * A small always-on-top tool window shown while the program shuts down, with the program's name,
 * two fixed messages and a progress bar. The constructor registers the window through
 * SetProgramCloseNotice, and the destructor withdraws it by passing nullptr. While registered,
 * each close step can call stepProgramCloseProgress to advance the bar by one. ShowOver places the
 * window over the main window before showing it.
 */
#include "mainwindow/ui/TForm_ProgramClose.h"

#include "core/ui/StartupProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TForm_ProgramClose::TForm_ProgramClose(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form_ProgramClose"));
    setWindowTitle(QStringLiteral("Reelwick-Next"));
    setFixedSize(302, 110);
    auto* col = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Reelwick-Next"), this);
    QFont f = name->font();
    f.setPixelSize(22);
    f.setBold(true);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    col->addWidget(name);
    auto* doing = new QLabel(QStringLiteral("プログラム終了処理中"), this);
    doing->setAlignment(Qt::AlignCenter);
    col->addWidget(doing);
    auto* wait = new QLabel(QStringLiteral("処理が完了するまでしばらくお待ちください。"), this);
    wait->setAlignment(Qt::AlignCenter);
    col->addWidget(wait);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 26);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    col->addWidget(ProgressBar1);
    // Registration happens only once the progress bar exists, so a step that arrives through the
    // notice always finds ProgressBar1 set.
    SetProgramCloseNotice(this);
}

TForm_ProgramClose::~TForm_ProgramClose() { SetProgramCloseNotice(nullptr); }

void TForm_ProgramClose::ShowOver(const QWidget* mainWindow) {
    if (mainWindow) {
        const QRect g = mainWindow->frameGeometry();
        // Centres on the main window's frame; for example, a frame at (100,100) sized 800x600 has
        // its centre at (499,399), so this 302x110 window moves to (348,344).
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void TForm_ProgramClose::stepProgramCloseProgress() {
    // Clamped so that steps beyond the range's 26 leave the bar full rather than out of range.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}
