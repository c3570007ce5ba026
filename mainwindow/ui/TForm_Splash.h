#pragma once

#include "core/ui/IStartupSplash.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The start-up splash: the program's title on a black band, the build and the progress of the
// windows being created.
class TForm_Splash : public QWidget, public IStartupSplash {
    Q_OBJECT
public:
    explicit TForm_Splash(QWidget* parent = nullptr);

    void showSplash() override;
    void setStartupProgress(int count) override;

    QLabel* Label_buildText = nullptr;
    QProgressBar* ProgressBar_StartUpSequence = nullptr;
    QLabel* Label_ProgressCount = nullptr;

    // The title picture, drawn in code.
    static QImage TitlePicture(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_title;
};
