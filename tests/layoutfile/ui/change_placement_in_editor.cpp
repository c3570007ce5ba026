// The whole program as main.cpp builds it, with the layout editor shown beside the main window: a
// layout whose window background is a picture of the size given is loaded through the editor's
// file menu, then the picture's placement is changed on the editor's window page, one step of the
// box at a time with the arrow keys as a user would, for looking at the result:
//   change_placement_in_editor WIDTHxHEIGHT SECONDS PLACEMENT [PLACEMENT...]
// The first placement is the layout's (0 fit, 1 stretch, 2 tile, 3 centre, 4 top left), each
// further one is chosen on the page once the picture before it has come. The picture (a photo's
// kind of picture with a labelled grid over it, so that each placement shows another part) and
// the layout are made in a temporary program folder. With PC_SCREENSHOT_DIR set, the main
// window's display is saved there as placement-<step>-<placement>.png after each step; the
// program then stays up SECONDS for a screenshot.
#include "core/AppPaths.h"
#include "core/ui/TFileDialogs.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"
#include "pictures/TPictureQueue.h"
#include "program/TProgram.h"
#include "tests/support/ProgramTool.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {
// Cells of 250 pixels, each named by its column letter and row number.
QImage LabelledPhoto(const QSize& size) {
    QImage picture = PhotoPicture(size, 7).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    QFont font;
    font.setPixelSize(90);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QPen(Qt::white, 6));
    for (int x = 0; x < size.width(); x += 250)
        painter.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 250)
        painter.drawLine(0, y, size.width(), y);
    for (int y = 0; y < size.height(); y += 250)
        for (int x = 0; x < size.width(); x += 250)
            painter.drawText(QRect(x, y, 250, 250), Qt::AlignCenter,
                             QString(QChar(u'A' + x / 250 % 26)) + QString::number(y / 250 + 1));
    painter.fillRect(0, 0, 40, 40, Qt::red);
    painter.fillRect(size.width() - 40, size.height() - 40, 40, 40, Qt::blue);
    return picture;
}

QByteArray Key(const char* name, const QByteArray& value) {
    return QByteArray("<W Name=\"") + name + "\">" + value + "</W>";
}
} // namespace

int main(int argc, char* argv[]) {
    ProgramTool::MuteSounds();
    QApplication app(argc, argv);
    ProgramTool::SpeakJapanese();
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const QStringList sides = args.value(1).split(QLatin1Char('x'));
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    QList<int> placements;
    for (int i = 3; i < args.size(); ++i)
        placements << std::clamp(args.at(i).toInt(), 0, 4);
    if (size.isEmpty() || size.width() > 8192 || size.height() > 8192 || placements.isEmpty()) {
        out << "usage: change_placement_in_editor WIDTHxHEIGHT SECONDS PLACEMENT [PLACEMENT...]" << Qt::endl;
        return 2;
    }

    QTemporaryDir folder;
    SetAppPath(folder.path() + QLatin1Char('/'));
    MakeAppFolders();
    {
        QFile photo(folder.filePath(QStringLiteral("Layout/photo.jpg")));
        if (!photo.open(QIODevice::WriteOnly) || photo.write(EncodedPicture(LabelledPhoto(size), "JPEG", 90)) <= 0)
            return 1;
        QFile layout(folder.filePath(QStringLiteral("Layout/photo.RWKT_Layout")));
        if (!layout.open(QIODevice::WriteOnly) ||
            layout.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><WindowClient>" +
                         Key("ClientAreaWidth", "782") + Key("ClientAreaHeight", "485") + Key("UseImage", "True") +
                         Key("ImageFileName", "photo.jpg") +
                         Key("ImageFile_ViewType", QByteArray::number(placements.first())) +
                         "</WindowClient></LayoutSetting>") <= 0)
            return 1;
    }

    const std::unique_ptr<TProgram> started = ProgramTool::StartShown();
    TProgram& program = *started;
    TForm_LayoutEditor* editor = program.Form_LayoutEditor;
    editor->ShowLayoutEditor();
    // Beside the main window, however little of it the screen shows: the main window is what is
    // looked at.
    editor->move(program.Form_Main->frameGeometry().right() + 8, 0);
    (void)QTest::qWaitForWindowExposed(editor);
    TFileDialogs::answerHook().setNextAnswer(folder.filePath(QStringLiteral("Layout/photo.RWKT_Layout")));
    editor->Action_File_LoadLayoutFileAction->trigger();

    QComboBox* box = editor->LayerMainWindow_WindowClientSetting()->PopupBox_ClientArea_BG_ImageFile_ViewType;
    TPictureQueue& pictures = TPictureQueue::Instance();
    const auto save = [&](int step) {
        if (!pictures.WaitForIdle())
            out << "the picture did not come" << Qt::endl;
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("placement-%1-%2").arg(step).arg(box->currentIndex());
        SaveScreenshot(program.Form_Main->DisplayView()->grab().toImage(), name);
        out << name << ": " << box->currentText() << Qt::endl;
    };
    save(0);
    for (int step = 1; step < placements.size(); ++step) {
        box->setFocus();
        while (box->currentIndex() != placements.at(step))
            QTest::keyClick(box, box->currentIndex() < placements.at(step) ? Qt::Key_Down : Qt::Key_Up);
        save(step);
    }
    const int seconds = args.value(2).toInt();
    if (seconds <= 0)
        return 0;
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
