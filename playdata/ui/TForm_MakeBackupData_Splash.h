#pragma once

// The small notice shown while a full automatic backup or a rebuild from a backup runs: a
// borderless azure window of 300 × 75 on top of the others, with one centred message. Created
// once at start-up and only shown and closed afterwards.

#include "playdata/IAutoBackupSplash.h"

#include <QWidget>

class QLabel;

class TForm_MakeBackupData_Splash : public QWidget, public IAutoBackupSplash {
    Q_OBJECT
public:
    explicit TForm_MakeBackupData_Splash(QWidget* parent = nullptr);

    // IAutoBackupSplash: set the message, centre and show the notice (not modal) and let pending
    // messages run so that it is drawn before the work starts; close it again.
    void Show_MakeBackUpData(const QString& WriteSpaceStr) override;
    void Show_MakeReBbuildDataLogFile() override;
    void CloseSplash() override;

    QLabel* Label_Message = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowMessage(const QString& text);
};
