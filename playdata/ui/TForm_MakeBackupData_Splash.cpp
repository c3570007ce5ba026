#include "playdata/ui/TForm_MakeBackupData_Splash.h"

#include "core/ui/FormPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 75;
const QColor kAzure(0xF0, 0xFF, 0xFF);
} // namespace

TForm_MakeBackupData_Splash::TForm_MakeBackupData_Splash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TForm_MakeBackupData_Splash"));
    setFixedSize(kWidth, kHeight);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(4, 4, 4, 4);
    Label_Message = new QLabel(this);
    Label_Message->setObjectName(QStringLiteral("Label_Message"));
    Label_Message->setTextFormat(Qt::PlainText);
    Label_Message->setAlignment(Qt::AlignCenter);
    Label_Message->setWordWrap(false);
    QFont font = Label_Message->font();
    // The three lines of the message fill the notice.
    font.setPixelSize(18);
    Label_Message->setFont(font);
    col->addWidget(Label_Message);
    CenterFormOnScreen(this);
}

void TForm_MakeBackupData_Splash::Show_MakeBackUpData(const QString& WriteSpaceStr) {
    ShowMessage(QStringLiteral("バックアップデータを作成中です。\r\nしばらくお待ちください。\r\n") + WriteSpaceStr);
}

void TForm_MakeBackupData_Splash::Show_MakeReBbuildDataLogFile() {
    ShowMessage(
        QStringLiteral("自動バックアップデータから\r\nデータログファイルを作成中です。\r\nしばらくお待ちください。"));
}

void TForm_MakeBackupData_Splash::CloseSplash() { hide(); }

void TForm_MakeBackupData_Splash::ShowMessage(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Label_Message->setText(shown);
    // Three lines of 18 pixels need more than 75 pixels with fonts of tall line spacing (the
    // CJK fonts here): the notice grows rather than cut off the device's name.
    const QMargins margins = layout()->contentsMargins();
    setFixedSize(kWidth, std::max(kHeight, Label_Message->sizeHint().height() + margins.top() + margins.bottom()));
    CenterFormOnScreen(this);
    show();
    raise();
    // Drawn before the work starts, which keeps the thread busy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm_MakeBackupData_Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kAzure);
    painter.setPen(QColor(0x80, 0xB0, 0xC0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
