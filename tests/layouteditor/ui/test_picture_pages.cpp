// The picture pages of the layout editor over a real main window: the masks, the backgrounds,
// the scene picture with its five modes and the user payout icons.
#include "core/CaptureState.h"
#include "core/CaptureTypes.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_PayoutLogIcon_UserIconImageSetting.h"
#include "layouteditor/ui/TFPLE_Setting_CoinPayoutLogIcon.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"
#include "layouteditor/ui/TFPLE_Setting_LayerScenePicture.h"
#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogIconImageFileSetting.h"
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting.h"
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting_Detail.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "pictures/TPictureQueue.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/TTempAppPath.h"
#include "tests/support/TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <sys/stat.h>

namespace {
// The main window and the layout editor over it, in a program folder of their own.
struct TPicturePagesRig {
    // Declared first, so the program folder exists before the main window is built and, since
    // members are destroyed in reverse order, outlives both the editor and the window.
    TTempAppPath app;
    TForm_Main form;
    // Declared after the window, so the editor is destroyed before the window it was built over.
    std::unique_ptr<TForm_LayoutEditor> editor;
    TPicturePagesRig() {
        // The chart is given the window's information layout as its parent, and it is in place
        // before the editor is made over the window.
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
    }
    // One-based: mask(n) is the frame the tests pair with ObjectMask_Mask[n - 1], so mask(3) goes
    // with ObjectMask_Mask[2].
    TFPLE_Sub_BackGroundSetting* mask(int n) const { return editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(n); }
    // One-based like mask(): background(5) is the frame the tests pair with BackGround_BG[4].
    TFPLE_Sub_BackGroundSetting* background(int n) const {
        return editor->Setting_Layer8_BackGround->BackGroundSetting(n);
    }
    // The single scene frame that carries the scene picture's position, size, frame line and wrap
    // controls.
    TFPLE_Sub_ScenePictureSetting* scene() const {
        return editor->Setting_Layer7_ScenePicture->LayerScenePicure_ScenePictureSetting;
    }
    // One detail frame per TScenePictureType, from sptNormal through sptOPT; the detail frames
    // hold each mode's file and show switch.
    TFPLE_Sub_ScenePictureSetting_Detail* detail(TScenePictureType mode) const {
        return editor->Setting_Layer7_ScenePicture->SettingDetail(mode);
    }
    // One-based slot k, tied to the user icon type 19 + k and to entry pliiUserIcon1 + k - 1 of
    // PayoutLogIconImageTable, so icon(4) fills pliiUserIcon1 + 3.
    TFPLE_PayoutLogIcon_UserIconImageSetting* icon(int k) const {
        return editor->Setting_Layer10_CoinPayoutLogIcon->LayoutEditSetting_CoinPayoutLogIconSetting->Slot(k);
    }
    // Writes the image as PNG bytes at a path relative to the program folder and returns what
    // writeFile returns, which the tests hand on as the file's full path.
    QString picture(const QString& relative, const QImage& image) { return app.writeFile(relative, PngBytes(image)); }
};
} // namespace

// A Qt Test class: each private slot is a test function, and a slot named with "_data" supplies
// the rows its namesake fetches.
class TestPicturePages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function and every data row, so no queued answer,
    // recorded request or bonus flag carries over from the one before.
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        // Enabled, the hook answers message dialogs without showing them and records each request
        // for takeRequests.
        TDialog_MyDialog::answerHook().setEnabled(true);
        // sceneTestButtons writes this global, and the scene picture reads it to choose the
        // picture for the live bonus state, so every run starts from 0.
        NowBonusFlag = 0;
    }

    // Twelve background frames, each bound to its own item with its own hint, in the words of
    // its page.
    void backgroundFramesAreBound_data() {
        // Each row names the page kind, the one-based frame number and the hint the bound item
        // must carry.
        QTest::addColumn<bool>("mask");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("hint");
        // The mask hints end in a fullwidth digit: the fullwidth digits are consecutive in
        // Unicode, so n = 3 adds 2 to fullwidth one and gives fullwidth three; the background
        // hints use ASCII digits through arg.
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("mask %d", n) << true << n << QStringLiteral("オブジェクトマスク") + QChar(u'１' + (n - 1));
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("background %d", n) << false << n << QStringLiteral("バックグラウンド%1").arg(n);
    }
    void backgroundFramesAreBound() {
        QFETCH(bool, mask);
        QFETCH(int, n);
        QFETCH(QString, hint);
        // A new rig per row, so each row sees frames freshly bound to a fresh window.
        TPicturePagesRig rig;
        TFPLE_Sub_BackGroundSetting* frame = mask ? rig.mask(n) : rig.background(n);
        TFPBackGround* item = mask ? rig.form.ObjectMask_Mask[n - 1] : rig.form.BackGround_BG[n - 1];
        // The cast gives both branches of the conditional a common pointer type, since the two
        // pages are different classes.
        TFPLE_SettingPageBase* page = mask ? static_cast<TFPLE_SettingPageBase*>(rig.editor->Setting_Layer1_ObjectMask)
                                           : rig.editor->Setting_Layer8_BackGround;
        // The object name under which the page holds the frame; Frame() looks the frame up by this
        // name.
        const QString field = mask ? QStringLiteral("LayerObjectMask_ObjectMaskSetting%1").arg(n)
                                   : QStringLiteral("LayerBackGround_BackGroundSetting_BG%1").arg(n);
        // The lookup by name and the accessor must reach the same frame.
        QCOMPARE(page->Frame(field), frame);
        QCOMPARE(frame->workBackGround, item);
        QCOMPARE(frame->LayoutItem(), item);
        // The link also runs back from item to frame, so a change made on the item side can reach
        // its settings frame; the comparison goes through the interface pointer the item stores.
        QCOMPARE(item->SynchronizeLayoutSettingFrame, static_cast<ILayoutSettingPage*>(frame));
        QCOMPARE(item->Hint(), hint);
        QVERIFY(frame->IsOpen());
        // Every listed control must be reachable by name through LayoutControl; QVERIFY2 prints
        // the missing name when one is not.
        for (const char* control :
             {"Switch_ShowBackGround", "NumberBox_BackGround_PosX", "NumberBox_BackGround_PosY",
              "NumberBox_BackGround_AreaWidth", "NumberBox_BackGround_AreaHeight", "ColorButton_BackGround_BGColor",
              "Switch_BackGround_UseFrameBoxLine", "Switch_BackGround_UseShadowEffect", "Switch_BackGround_UseImage",
              "Edit_BackGround_ImageFile_FileName", "PopupBox_BackGround_ImageFile_ViewType"})
            QVERIFY2(frame->LayoutControl(QString::fromLatin1(control)), control);
        // The same frame class carries wording of its own for masks and for backgrounds; these
        // four captions check that each page set its own.
        QCOMPARE(frame->Label_SettingTitle->text(),
                 mask ? QStringLiteral("オブジェクトマスク設定") : QStringLiteral("バックグラウンド設定"));
        QCOMPARE(frame->Switch_ShowBackGround->text(),
                 mask ? QStringLiteral("オブジェクトマスクを表示する") : QStringLiteral("バックグラウンドを表示する"));
        QCOMPARE(frame->GroupBox_BackGround_Image->title(),
                 mask ? QStringLiteral("画像設定") : QStringLiteral("背景画像"));
        QCOMPARE(frame->Switch_BackGround_UseImage->text(),
                 mask ? QStringLiteral("オブジェクトマスクに画像を使用する") : QStringLiteral("背景に画像を使用する"));
        // The wheel scrolls the background page only.
        for (TFramedVertScrollBox* box : page->ScrollBoxes())
            QCOMPARE(box->WheelScrolls(), !mask);
    }

    // Every control goes into the item at once; the bound frame read the item as it stood.
    void backgroundControlsDriveTheItem() {
        // Background 2 is bound to BackGround_BG[1].
        TPicturePagesRig rig;
        TFPLE_Sub_BackGroundSetting* frame = rig.background(2);
        TFPBackGround* item = rig.form.BackGround_BG[1];
        // Before any control is touched, the width box already matches the item, so binding read
        // the item's current values into the frame.
        QCOMPARE(frame->NumberBox_BackGround_AreaWidth->value(), int(item->Width()));
        SetControlValue_Bool(frame->Switch_ShowBackGround, true);
        QVERIFY(item->isVisible());
        // A negative X is taken as it stands.
        SetControlValue_Int(frame->NumberBox_BackGround_PosX, -40);
        // A Y of 5000 does not reach the item: the comparison below expects it held at 1200.
        SetControlValue_Int(frame->NumberBox_BackGround_PosY, 5000);
        QCOMPARE(item->pos(), QPointF(-40, 1200));
        // A width of 3 becomes 8 on the item, while a height of 77 goes through unchanged, so only
        // the width is held at a lower bound here.
        SetControlValue_Int(frame->NumberBox_BackGround_AreaWidth, 3);
        SetControlValue_Int(frame->NumberBox_BackGround_AreaHeight, 77);
        QCOMPARE(item->Size(), QSizeF(8, 77));
        // The colour value reaches the item unchanged.
        SetControlValue_Color(frame->ColorButton_BackGround_BGColor, 0x80FF0000u);
        QCOMPARE(item->BackGroundColor(), 0x80FF0000u);
        // The frame line switch is stored on the item as a thickness: on gives 1, off gives 0.
        SetControlValue_Bool(frame->Switch_BackGround_UseFrameBoxLine, true);
        QCOMPARE(item->FrameBoxLineThickness(), 1);
        SetControlValue_Bool(frame->Switch_BackGround_UseFrameBoxLine, false);
        QCOMPARE(item->FrameBoxLineThickness(), 0);
        SetControlValue_Bool(frame->Switch_BackGround_UseShadowEffect, true);
        QVERIFY(item->ShadowEnabled());
        SetControlValue_Bool(frame->Switch_BackGround_UseImage, false);
        QVERIFY(!item->UseBackGroundImage_Front());
        // View type entries map to wrap modes: entry 4 gives iwOriginal and entry 0 gives iwFit.
        SetControlValue_Int(frame->PopupBox_BackGround_ImageFile_ViewType, 4);
        QCOMPARE(item->BackGroundImageWrapMode_Front(), iwOriginal);
        SetControlValue_Int(frame->PopupBox_BackGround_ImageFile_ViewType, 0);
        QCOMPARE(item->BackGroundImageWrapMode_Front(), iwFit);
        SetControlValue_Bool(frame->Switch_ShowBackGround, false);
        QVERIFY(!item->isVisible());
    }

    // A frame bound to nothing does nothing, whatever is pressed.
    void unboundFramesDoNothing() {
        // The rig supplies a live main window, so the end of the test can check that the
        // free-standing frames left its scene picture alone.
        TPicturePagesRig rig;
        // Counts calls to the callbacks handed to the unbound frames; every press below must leave
        // it at 0.
        int asked = 0;
        // Built directly with a callback and never bound to an item, so there is nothing for its
        // controls to drive.
        TFPLE_Sub_BackGroundSetting background([&] {
            ++asked;
            return QString();
        });
        SetControlValue_Bool(background.Switch_ShowBackGround, true);
        SetControlValue_Int(background.NumberBox_BackGround_PosX, 10);
        // No file dialog answer is queued; the press must still let the picture queue run dry.
        background.Button_BackGround_ImageFile_Reference->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        background.Button_BackGround_ImageFile_Clear->click();
        // The file check on an unbound frame must not call the callback either.
        background.CheckFileExistImageFile();
        QCOMPARE(asked, 0);
        // A default-built scene frame, likewise bound to no scene picture.
        TFPLE_Sub_ScenePictureSetting scene;
        SetControlValue_Int(scene.NumberBox_ScenePicture_AreaWidth, 300);
        // A real mouse click on the BIG test button, which on a bound frame would change the
        // picture shown.
        QTest::mouseClick(scene.Button_ScenePicture_Test_BIG, Qt::LeftButton);
        TFPLE_Sub_ScenePictureSetting_Detail detail([&] {
            ++asked;
            return QString();
        });
        SetControlValue_Bool(detail.Switch_ScenePicture_ShowPicture, true);
        detail.Button_ScenePicture_Normal_Reference->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // Loading the mode's picture file with no picture bound must not reach the callback.
        detail.LoadScenePictureImageFile();
        QCOMPARE(asked, 0);
        // The rig's scene picture keeps its 100 x 100 size, so the width of 300 typed into the
        // free frame never reached it.
        QCOMPARE(rig.form.ScenePicture->Size(), QSizeF(100, 100));
    }

    // "参照" stores the picked file relative to the Layout folder and shows it at once; a file that
    // is no usable picture is refused with a message and changes nothing. The file its box names
    // already keeps the name as the box spells it.
    void backgroundReference_data() {
        QTest::addColumn<QString>("pick"); // relative to the program folder; empty: cancel
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("held"); // the box's name before the pick
        // Stored names use backslashes and are relative to the Layout folder: "Layout/sub/pic.png"
        // is stored as "sub\pic.png", and "pic.png" in the program folder as "..\pic.png".
        QTest::newRow("in Layout") << "Layout/pic.png"
                                   << "pic.png" << false << "keep.png";
        QTest::newRow("in a sub-folder") << "Layout/sub/pic.png"
                                         << "sub\\pic.png" << false << "keep.png";
        QTest::newRow("in the program folder") << "pic.png"
                                               << "..\\pic.png" << false << "keep.png";
        // A text file with a .png name, a FIFO and a folder: all three are expected to be refused
        // with one message while the box keeps "keep.png".
        QTest::newRow("not a picture") << "Layout/notes.png"
                                       << "keep.png" << true << "keep.png";
        QTest::newRow("a FIFO") << "Layout/pipe.png"
                                << "keep.png" << true << "keep.png";
        QTest::newRow("a folder") << "Layout/folder.png"
                                  << "keep.png" << true << "keep.png";
        // An empty pick becomes an empty dialog answer, which cancels: no message, and the box and
        // picture stay as they were.
        QTest::newRow("cancel") << ""
                                << "keep.png" << false << "keep.png";
        // The box names this very file as " sub/pic.png "; after the pick it holds "sub/pic.png",
        // keeping its slash where a fresh pick would store a backslash, and dropping the
        // surrounding spaces.
        QTest::newRow("the file its box names with a slash") << "Layout/sub/pic.png"
                                                             << "sub/pic.png" << false << " sub/pic.png ";
        // When the box names a different file, the pick's own spelling replaces it.
        QTest::newRow("another file than its box names") << "Layout/pic.png"
                                                         << "pic.png" << false << "sub/pic.png";
    }
    void backgroundReference() {
        QFETCH(QString, pick);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        QFETCH(QString, held);
        TPicturePagesRig rig;
        // One 24 x 18 picture, written to the three places the rows may pick.
        const QImage picked = PlainPicture(0xFF2080C0, 24, 18);
        rig.picture(QStringLiteral("Layout/pic.png"), picked);
        rig.picture(QStringLiteral("Layout/sub/pic.png"), picked);
        rig.picture(QStringLiteral("pic.png"), picked);
        // Text content under a picture's name, so the file exists but cannot be read as a picture.
        rig.app.writeFile(QStringLiteral("Layout/notes.png"), "just text");
        // mkfifo is the POSIX call that makes a named pipe; encodeName gives the path in the local
        // file system encoding, and 0600 makes it readable and writable by its owner only. The row
        // expects the FIFO refused like the text file.
        QCOMPARE(::mkfifo(QFile::encodeName(rig.app.path() + QStringLiteral("Layout/pipe.png")).constData(), 0600), 0);
        // A directory whose name ends in .png, for the refusal row "a folder".
        QVERIFY(QDir().mkpath(rig.app.path() + QStringLiteral("Layout/folder.png")));
        // Mask 3 and ObjectMask_Mask[2] belong together, as mask(n) pairs with entry n - 1.
        TFPLE_Sub_BackGroundSetting* frame = rig.mask(3);
        TFPBackGround* item = rig.form.ObjectMask_Mask[2];
        // A 5 x 5 picture and the row's name are set first, so a pick that is not taken can be
        // told apart by both staying put.
        const QImage before = PlainPicture(0xFF00FF00, 5, 5);
        frame->Edit_BackGround_ImageFile_FileName->setText(held);
        item->SetBackGroundImage_FrontImage(before);
        // Picture use starts off; the check further down shows a pick does not switch it on.
        SetControlValue_Bool(frame->Switch_BackGround_UseImage, false);
        // The message answer is queued only in rows that expect a refusal dialog.
        if (refused)
            TDialog_MyDialog::answerHook().setNextAnswer(1);
        // Cancel is an empty answer; otherwise the dialog answers with the picked file's full
        // path.
        TFileDialogs::answerHook().setNextAnswer(pick.isEmpty() ? QString() : rig.app.path() + pick);
        frame->Button_BackGround_ImageFile_Reference->click();
        // The pick is read through the shared picture queue; waiting here lets the outcome land
        // before anything is checked.
        QVERIFY(TPictureQueue::Instance().WaitForPictures());

        // Exactly one file dialog opens, starting in the Layout folder and offering GIF among its
        // types.
        const QList<TFileDialogRequest> dialogs = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(dialogs[0].folder.endsWith(QStringLiteral("Layout")));
        QVERIFY(dialogs[0].filter.contains(QStringLiteral("*.gif")));
        QCOMPARE(frame->Edit_BackGround_ImageFile_FileName->text(), stored);
        // Only a pick that was neither refused nor cancelled replaces the 5 x 5 picture.
        const bool taken = !refused && !pick.isEmpty();
        QVERIFY(SamePixels(item->BackGroundImage_Front(), taken ? picked : before));
        // Picking does not switch picture use on.
        QVERIFY(!frame->Switch_BackGround_UseImage->isChecked());
        // Each refusal gives one message of type 2 that names the file by its last path segment,
        // for example "pipe.png".
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(messages[0].type, 2);
            QVERIFY(messages[0].text.contains(pick.section(QLatin1Char('/'), -1)));
        }
    }

    // A picture picked with "参照" counts against the pictures' one ceiling beside every picture
    // held: one whose read cannot fit beside them is refused in the message dialog, which says
    // why, and the page keeps what it had; once the other item has let go of its picture, the same
    // pick is taken.
    void aPickThatCannotFitBesideThePicturesHeldIsRefused() {
        // Picture reads share one memory ceiling in the TPictureQueue singleton, so this test sets
        // that ceiling and must put it back.
        TPicturePagesRig rig;
        TPictureQueue& queue = TPictureQueue::Instance();
        TFPBackGround* holder = rig.form.ObjectMask_Mask[0];
        // The holder is sized to its picture first, 400 x 300, and then given that picture by
        // file.
        holder->SetSize(QSizeF(400, 300));
        holder->SetBackGroundImage_Front(rig.picture(QStringLiteral("Layout/held.png"), NoisePicture(400, 300)));
        QVERIFY(queue.WaitForPictures());
        // The holder's picture must be in memory, since it is the one that uses up part of the
        // ceiling.
        QVERIFY(!holder->BackGroundImage_Front().isNull());
        TFPLE_Sub_BackGroundSetting* frame = rig.mask(3);
        TFPBackGround* item = rig.form.ObjectMask_Mask[2];
        // A 300 x 200 noise picture; noise keeps its encoded size from shrinking to almost
        // nothing.
        const QString picked = rig.picture(QStringLiteral("Layout/picked.png"), NoisePicture(300, 200));
        const QImage before = PlainPicture(0xFF00FF00, 5, 5);
        frame->Edit_BackGround_ImageFile_FileName->setText(QStringLiteral("keep.png"));
        item->SetBackGroundImage_FrontImage(before);
        // The memory the picked file's read would need for this item, computed from the file's
        // header and the item's front picture limit.
        const std::int64_t decode = PictureDecodeBytes(ReadPictureFileHeader(picked), {item->FrontPictureLimit()});
        // The ceiling is set to what is held plus that read, minus one byte, so the pick misses by
        // exactly one byte: with H held and a read of D, the ceiling is H + D - 1.
        queue.SetPictureMemory(queue.PicturesHeld() + decode - 1);
        // The guard puts the default ceiling back however the test ends, including an early return
        // from a failed check, so later tests do not inherit the lowered value.
        const auto restore = qScopeGuard([&queue] { queue.SetPictureMemory(TPictureQueue::kDefaultPictureMemory); });
        // Each call queues the same answer, presses the reference button and returns the queue's
        // wait result.
        const auto pick = [&] {
            TFileDialogs::answerHook().setNextAnswer(picked);
            frame->Button_BackGround_ImageFile_Reference->click();
            return queue.WaitForPictures();
        };

        // Answers the refusal dialog the first pick is expected to raise.
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        QVERIFY(pick());
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].type, 2);
        // The text is the over-budget message for "picked.png", the file's name without its
        // folder.
        QCOMPARE(messages[0].text,
                 PictureFileStatusMessage(TPictureFileStatus::OverBudget, QStringLiteral("picked.png")));
        QCOMPARE(frame->Edit_BackGround_ImageFile_FileName->text(), QStringLiteral("keep.png"));
        QVERIFY(SamePixels(item->BackGroundImage_Front(), before));

        // Dropping the holder's picture frees its share; the ceiling is not touched, yet the same
        // pick now fits beside what is left.
        holder->SetBackGroundImage_FrontImage(QImage());
        QVERIFY(pick());
        // This time no dialog is raised.
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
        QCOMPARE(frame->Edit_BackGround_ImageFile_FileName->text(), QStringLiteral("picked.png"));
        QVERIFY(!item->BackGroundImage_Front().isNull());
        QVERIFY(!SamePixels(item->BackGroundImage_Front(), before));
    }

    // "参照" on every page with a photo whose data ends early, or is broken on the way: shown as far
    // as it goes, kept under its name, and said once in the words a layout load uses, the file
    // named as its box shows it: as information under the page's own caption, for nothing was
    // refused.
    void damagedPictureIsKeptAndTold_data() {
        // Each row names the page to press on, the caption the information message must carry, and
        // whether the photo is broken or cut short.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("broken");
        QTest::newRow("window") << "window" << "クライアント領域の背景画像" << false;
        // A mask's and a background's: their frame's title.
        QTest::newRow("mask") << "mask" << "" << false;
        QTest::newRow("background") << "background" << "" << false;
        QTest::newRow("scene picture") << "scene" << "Scene画像（BIG中）" << false;
        QTest::newRow("digit strip") << "strip" << "カウンタ画像設定" << false;
        QTest::newRow("payout icon") << "icon" << "ユーザー定義2" << false;
        QTest::newRow("window, broken") << "window" << "クライアント領域の背景画像" << true;
        QTest::newRow("digit strip, broken") << "strip" << "カウンタ画像設定" << true;
    }
    void damagedPictureIsKeptAndTold() {
        QFETCH(QString, page);
        QFETCH(QString, caption);
        QFETCH(bool, broken);
        TPicturePagesRig rig;
        // 300 wide: a digit strip of fifteen glyphs. Cut in half, or its end marker put in the
        // middle of its scan.
        const QByteArray photo = EncodedPicture(NoisePicture(300, 60), "JPEG");
        // The scan data begins where the first 0xDA segment, the scan's header, ends.
        const qsizetype scan = JpegSegments::EndOfSegment(photo, JpegSegments::MarkersOf(photo, 0xDA).first());
        // Halfway between the start of the scan and the end of the file.
        qsizetype middle = (scan + photo.size()) / 2;
        // In JPEG scan data a 0xFF byte pairs with the byte after it, so the cut is moved forward
        // until the byte before it is not 0xFF, so the cut does not separate such a pair.
        while (uchar(photo[middle - 1]) == 0xFF)
            ++middle;
        // Broken: an end marker put into the middle of the scan with the rest of the data kept
        // after it; cut short: the first half of the file only.
        rig.app.writeFile(QStringLiteral("Layout/sub/cut.jpg"),
                          broken ? photo.left(middle) + QByteArray("\xFF\xD9", 2) + photo.mid(middle)
                                 : photo.left(photo.size() / 2));
        QPushButton* reference = nullptr;
        QLineEdit* fileName = nullptr;
        // Tells whether the page's picture reached the place it shows from; each branch below
        // points it at that place.
        std::function<bool()> shown;
        // The tables the strips and icons fill are the program's own: emptied again at the end.
        QPushButton* clear = nullptr;
        if (page == QLatin1String("window")) {
            // The window page's client area background, shown through the window's
            // MainFormBackGround item.
            TFPLE_Sub_WindowClientSetting* frame = rig.editor->LayerMainWindow_WindowClientSetting();
            reference = frame->Button_ClientArea_BG_ImageFile_Reference;
            fileName = frame->Edit_ClientArea_BG_ImageFile_FileName;
            shown = [&rig] { return !rig.form.MainFormBackGround->BackGroundImage_Front().isNull(); };
        } else if (page == QLatin1String("mask") || page == QLatin1String("background")) {
            const bool mask = page == QLatin1String("mask");
            TFPLE_Sub_BackGroundSetting* frame = mask ? rig.mask(3) : rig.background(5);
            TFPBackGround* item = mask ? rig.form.ObjectMask_Mask[2] : rig.form.BackGround_BG[4];
            reference = frame->Button_BackGround_ImageFile_Reference;
            fileName = frame->Edit_BackGround_ImageFile_FileName;
            shown = [item] { return !item->BackGroundImage_Front().isNull(); };
            // The message caption for masks and backgrounds is the frame's title, so the row's
            // empty caption is replaced here.
            caption = frame->Label_SettingTitle->text();
        } else if (page == QLatin1String("scene")) {
            // The BIG mode's detail frame; its picture is read back through ScenePicture(sptBIG).
            TFPLE_Sub_ScenePictureSetting_Detail* detail = rig.detail(sptBIG);
            reference = detail->Button_ScenePicture_Normal_Reference;
            fileName = detail->Edit_ScenePicture_ImageFile_FileName;
            shown = [&rig] { return !rig.form.ScenePicture->ScenePicture(sptBIG).isNull(); };
        } else if (page == QLatin1String("strip")) {
            TFPLE_Sub_CounterImageSetting* strips =
                rig.editor->Setting_Layer9_CounterImage->LayoutEditSetting_CounterImageSetting;
            // The strip page is addressed by index 2 for its button, its name box and its clear
            // button.
            reference = strips->Button_UserImage_Refarence(2);
            fileName = strips->Edit_UserImage_FileName(2);
            // Its glyphs kept at the size the page shows them, from the file's own 20 x 60.
            shown = [] { return CounterImageTable[11].FullGlyph == QSize(20, 60) || CounterImageTable[11].StripWidth == 300; };
            // The strip and icon pages fill program-wide tables; pressing clear at the end empties
            // what this test put there.
            clear = strips->Button_UserImage_Clear(2);
        } else {
            // Slot 2 fills entry pliiUserIcon1 + 1, which the shown check reads.
            TFPLE_PayoutLogIcon_UserIconImageSetting* slot = rig.icon(2);
            reference = slot->Button_PayoutLogIcon_Refarence;
            fileName = slot->Edit_PayoutLogIcon_FileName;
            shown = [] { return PayoutLogIconImageTable[pliiUserIcon1 + 1].Available; };
            clear = slot->Button_PayoutLogIcon_Clear;
        }
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/sub/cut.jpg"));
        // Answers the single information message the damaged picture raises.
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        reference->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());

        // The name is stored relative to the Layout folder with a backslash, the same on every
        // page.
        QCOMPARE(fileName->text(), QStringLiteral("sub\\cut.jpg"));
        QVERIFY(shown());
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), 1);
        // An information message, not the type 2 of a refusal, since the picture was kept.
        QCOMPARE(messages[0].type, int(mmdtInfomation));
        QCOMPARE(messages[0].caption, caption);
        // One wording is used for all pages; only the phrase for broken or cut-short data differs
        // between the rows.
        QCOMPARE(messages[0].text,
                 QStringLiteral("画像の一部しか表示できません：画像のデータが途中で%1「sub\\cut.jpg」")
                     .arg(broken ? QStringLiteral("壊れています") : QStringLiteral("終わっています")));
        // Only the strip and icon rows have a clear button to press.
        if (clear)
            clear->click();
    }

    // A placement chosen while a picked picture is still read: the picture is taken for what it
    // was read for, and read again for the new placement (stretched and tiled, both keep 200 x 100
    // of a larger picture, one the whole scaled, the other its corner).
    void placementChangedWhileAPickIsRead() {
        TPicturePagesRig rig;
        // A plain picture crossed by coloured columns every seventh pixel, so a scaled whole and a
        // cut-out corner differ pixel for pixel.
        QImage picture = PlainPicture(0xFF2040C0, 400, 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; x += 7)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        rig.picture(QStringLiteral("Layout/big.png"), picture);
        TFPLE_Sub_BackGroundSetting* frame = rig.mask(2);
        TFPBackGround* item = rig.form.ObjectMask_Mask[1];
        // A 200 x 100 area with view type 1 set before the pick.
        SetControlValue_Int(frame->NumberBox_BackGround_AreaWidth, 200);
        SetControlValue_Int(frame->NumberBox_BackGround_AreaHeight, 100);
        SetControlValue_Int(frame->PopupBox_BackGround_ImageFile_ViewType, 1);
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/big.png"));
        // The read starts with view type 1; the view type changes to 2 while that read may still
        // be under way.
        frame->Button_BackGround_ImageFile_Reference->click();
        SetControlValue_Int(frame->PopupBox_BackGround_ImageFile_ViewType, 2);
        // Both waits are needed before the item can be read: one for the queue to go idle, one for
        // the pictures to arrive.
        QVERIFY(TPictureQueue::Instance().WaitForIdle());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // View type 2 gives iwTile, and the item's picture equals the top-left 200 x 100 of the
        // file, so the picture was read again for the tiled placement.
        QCOMPARE(item->BackGroundImageWrapMode_Front(), iwTile);
        QVERIFY(SamePixels(item->BackGroundImage_Front(), picture.copy(0, 0, 200, 100)));
    }

    // The picture step: a name that leads to no picture here switches picture use off and keeps
    // the name; "クリア" empties everything.
    void backgroundPictureStep_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("useImage");
        // A name under the Layout folder that exists keeps picture use on; an empty name, a
        // missing file, a drive letter path and a network share path all turn it off.
        QTest::newRow("a picture") << "sub\\pic.png" << true;
        QTest::newRow("empty name") << "" << false;
        QTest::newRow("missing file") << "gone.png" << false;
        QTest::newRow("drive letter") << "C:\\x\\pic.png" << false;
        QTest::newRow("network share") << "\\\\host\\share\\pic.png" << false;
    }
    void backgroundPictureStep() {
        QFETCH(QString, name);
        QFETCH(bool, useImage);
        TPicturePagesRig rig;
        const QImage picture = PlainPicture(0xFFFF8000, 12, 9);
        rig.picture(QStringLiteral("Layout/sub/pic.png"), picture);
        TFPLE_Sub_BackGroundSetting* frame = rig.background(1);
        TFPBackGround* item = rig.form.BackGround_BG[0];
        // A black picture is put in first, so a null picture after the step shows the step removed
        // it.
        item->SetBackGroundImage_FrontImage(PlainPicture(0xFF000000));
        SetControlValue_Bool(frame->Switch_ShowBackGround, true);
        SetControlValue_Bool(frame->Switch_BackGround_UseImage, true);
        // Set through the control, so the name goes through the same path a typed name would.
        SetControlValue_Text(frame->Edit_BackGround_ImageFile_FileName, name);
        // Runs only the picture file check of the frame's layout steps.
        frame->RunLayoutStep(TLayoutPageStep::CheckPictureFile);
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(frame->Switch_BackGround_UseImage->isChecked(), useImage);
        QCOMPARE(item->UseBackGroundImage_Front(), useImage);
        // The name stays as entered even where the file is not found.
        QCOMPARE(frame->Edit_BackGround_ImageFile_FileName->text(), name);
        // Whatever the file check finds, the item stays visible.
        QVERIFY(item->isVisible());
        if (useImage)
            QVERIFY(SamePixels(item->BackGroundImage_Front(), picture));
        else
            QVERIFY(item->BackGroundImage_Front().isNull());

        // Clear empties the name, switches picture use off and drops the item's picture.
        frame->Button_BackGround_ImageFile_Clear->click();
        QVERIFY(frame->Edit_BackGround_ImageFile_FileName->text().isEmpty());
        QVERIFY(!frame->Switch_BackGround_UseImage->isChecked());
        QVERIFY(!item->UseBackGroundImage_Front());
        QVERIFY(item->BackGroundImage_Front().isNull());
    }

    // The scene frame and its five mode frames, bound to the one scene picture.
    void sceneFramesAreBound() {
        TPicturePagesRig rig;
        TFPScenePicture* item = rig.form.ScenePicture;
        // The scene frame is bound to the window's single scene picture and the picture links back
        // to the scene frame.
        QCOMPARE(rig.scene()->workScenePicture, item);
        QCOMPARE(item->SynchronizeLayoutSettingFrame, static_cast<ILayoutSettingPage*>(rig.scene()));
        QCOMPARE(item->Hint(), QStringLiteral("Scene画像"));
        // Indexed by the mode value itself, so the names must follow the enum's order from
        // sptNormal to sptOPT.
        const char* fields[] = {"LayerScenePicure_SettingDetail_Normal", "LayerScenePicure_SettingDetail_BIG",
                                "LayerScenePicure_SettingDetail_REG", "LayerScenePicure_SettingDetail_ART",
                                "LayerScenePicure_SettingDetail_OPT"};
        for (int mode = sptNormal; mode <= sptOPT; ++mode) {
            TFPLE_Sub_ScenePictureSetting_Detail* detail = rig.detail(TScenePictureType(mode));
            QCOMPARE(rig.editor->Setting_Layer7_ScenePicture->Frame(QString::fromLatin1(fields[mode])), detail);
            // Each detail frame knows its mode and points at the same scene picture as the scene
            // frame.
            QCOMPARE(int(detail->workScenePictureType), mode);
            QCOMPARE(detail->workScenePicture, item);
        }
        SetControlValue_Bool(rig.scene()->Switch_ShowScenePicture, true);
        SetControlValue_Int(rig.scene()->NumberBox_ScenePicture_PosX, 30);
        SetControlValue_Int(rig.scene()->NumberBox_ScenePicture_AreaHeight, 90);
        SetControlValue_Bool(rig.scene()->Switch_ScenePicture_UseFrameBoxLine, true);
        // Wrap type entry 3 gives iwCenter on the scene picture.
        SetControlValue_Int(rig.scene()->PopupBox_ScenePicture_ImageWrapType, 3);
        QVERIFY(item->isVisible());
        QCOMPARE(item->x(), 30.0);
        QCOMPARE(item->Height(), 90.0);
        // The frame line switch shows up as a base stroke thickness of 1.
        QCOMPARE(item->BaseStrokeThickness(), 1);
        QCOMPARE(item->ImageWrapMode(), iwCenter);
    }

    // Holding a test button shows its mode's picture while that mode's picture is on; letting go
    // shows the picture of the live bonus state.
    void sceneTestButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("liveFlag");
        // held and released name the mode whose picture should be shown; -1 means no picture is
        // shown.
        QTest::addColumn<int>("held");     // the mode shown while held, -1 none
        QTest::addColumn<int>("released"); // the mode shown after, -1 none
        QTest::newRow("BIG held, normal play") << "Button_ScenePicture_Test_BIG" << 0 << int(sptBIG) << int(sptNormal);
        QTest::newRow("BIG held, in REG")
            << "Button_ScenePicture_Test_BIG" << int(SignalBit::REG) << int(sptBIG) << int(sptREG);
        QTest::newRow("normal held, in BIG")
            << "Button_ScenePicture_Test_Normal" << int(SignalBit::BIG) << int(sptNormal) << int(sptBIG);
        // ART's show switch is off in every row, so holding its button shows no picture.
        QTest::newRow("ART held, its picture off") << "Button_ScenePicture_Test_ART" << 0 << -1 << int(sptNormal);
        QTest::newRow("OPT held") << "Button_ScenePicture_Test_OPT" << 0 << int(sptOPT) << int(sptNormal);
    }
    void sceneTestButtons() {
        QFETCH(QString, button);
        QFETCH(int, liveFlag);
        QFETCH(int, held);
        QFETCH(int, released);
        TPicturePagesRig rig;
        TFPScenePicture* item = rig.form.ScenePicture;
        // One colour per mode, indexed by the mode value.
        const QRgb colours[] = {0xFF101010, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
        for (int mode = sptNormal; mode <= sptOPT; ++mode) {
            item->ScenePictureSetImage(TScenePictureType(mode), PlainPicture(colours[mode]));
            // Every mode gets its own picture; only ART's picture is switched off.
            SetControlValue_Bool(rig.detail(TScenePictureType(mode))->Switch_ScenePicture_ShowPicture, mode != sptART);
        }
        // The live bonus state the scene picture goes back to after the button is let go.
        NowBonusFlag = Word(liveFlag);
        // The button is found by its object name among the scene frame's children.
        auto* b = rig.scene()->findChild<QPushButton*>(button);
        QVERIFY(b);
        // No picture shown leaves a 1 x 1 rear image; otherwise the rear image must share the mode
        // picture's cache key, that is be the same image data and not just equal pixels.
        const auto shows = [&](int mode) {
            return mode < 0 ? item->RearImage().size() == QSize(1, 1)
                            : item->RearImage().cacheKey() == item->ScenePicture(TScenePictureType(mode)).cacheKey();
        };
        // Pressing and releasing are sent separately, so the held and released states are each
        // checked.
        QTest::mousePress(b, Qt::LeftButton);
        QVERIFY(shows(held));
        QTest::mouseRelease(b, Qt::LeftButton);
        QVERIFY(shows(released));
    }

    // A mode's "参照" makes the picked picture the mode's at once; "クリア" takes it away and switches
    // the mode off, so the scene picture skips it.
    void sceneModePicture() {
        TPicturePagesRig rig;
        TFPScenePicture* item = rig.form.ScenePicture;
        const QImage big = PlainPicture(0xFFE0C020, 32, 20);
        rig.picture(QStringLiteral("Layout/scene/big.png"), big);
        TFPLE_Sub_ScenePictureSetting_Detail* detail = rig.detail(sptBIG);
        SetControlValue_Bool(detail->Switch_ScenePicture_ShowPicture, true);
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/scene/big.png"));
        detail->Button_ScenePicture_Normal_Reference->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // The name is stored relative to the Layout folder with a backslash: "scene\big.png".
        QCOMPARE(detail->Edit_ScenePicture_ImageFile_FileName->text(), QStringLiteral("scene\\big.png"));
        QVERIFY(SamePixels(item->ScenePicture(sptBIG), big));
        // Switching to the BIG state must show the BIG picture just picked.
        item->ScenePictureChange(SignalBit::BIG);
        QCOMPARE(item->RearImage().cacheKey(), item->ScenePicture(sptBIG).cacheKey());

        // Clear also switches the mode off, so the scene picture skips it, and its picture drops
        // back to 1 x 1.
        detail->Button_ScenePicture_ImageFile_Clear->click();
        QVERIFY(detail->Edit_ScenePicture_ImageFile_FileName->text().isEmpty());
        QVERIFY(!detail->Switch_ScenePicture_ShowPicture->isChecked());
        QVERIFY(!item->ShowPictureEnabled(sptBIG));
        QCOMPARE(item->ScenePicture(sptBIG).size(), QSize(1, 1));
    }

    // The icon page: ten slots for the icon types 20..29, each captioned with its number.
    void userIconSlots() {
        // The icon page holds a single settings frame with ten slots, opened on page creation.
        TPicturePagesRig rig;
        TFPLE_Setting_CoinPayoutLogIcon* page = rig.editor->Setting_Layer10_CoinPayoutLogIcon;
        QCOMPARE(page->Frame(QStringLiteral("LayoutEditSetting_CoinPayoutLogIconSetting")),
                 page->LayoutEditSetting_CoinPayoutLogIconSetting);
        QVERIFY(page->LayoutEditSetting_CoinPayoutLogIconSetting->IsOpen());
        QCOMPARE(page->TabControl_Main->tabText(0), QStringLiteral("アイコン画像設定"));
        // Slot k is tied to icon type 19 + k, so slot 1 is type 20 and slot 10 is type 29.
        for (int k = 1; k <= 10; ++k) {
            TFPLE_PayoutLogIcon_UserIconImageSetting* slot = rig.icon(k);
            QCOMPARE(slot->objectName(), QStringLiteral("UserPayoutLogIcon_ImageSetting%1").arg(k));
            QCOMPARE(int(slot->UserIconIndex), 19 + k);
            QCOMPARE(slot->GroupBox_PayoutLogIcon_IconImage->title(), QStringLiteral("ユーザー定義%1").arg(k));
            // A dotted name reaches a control inside a slot: the slot's object name, then the
            // control's name.
            QCOMPARE(page->LayoutEditSetting_CoinPayoutLogIconSetting->LayoutControl(
                         QStringLiteral("UserPayoutLogIcon_ImageSetting%1.Edit_PayoutLogIcon_FileName").arg(k)),
                     slot->Edit_PayoutLogIcon_FileName);
            // The slot's name box shows a placeholder while it is empty.
            QCOMPARE(slot->Edit_PayoutLogIcon_FileName->placeholderText(),
                     QStringLiteral("参照ボタンから画像ファイルを指定して下さい。"));
        }
    }

    // "参照" on an icon slot: the name relative to the Layout folder, the icon available at its own
    // size; from outside that folder's tree with ".." steps, found all the same.
    void userIconReference_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("stored");
        QTest::newRow("icons\\star.png") << "Layout/icons/star.png"
                                         << "icons\\star.png";
        // A file in the program folder's own Icons folder is stored with a ".." step back out of
        // Layout.
        QTest::newRow("outside the Layout folder") << "Icons/star.png"
                                                   << "..\\Icons\\star.png";
    }
    void userIconReference() {
        QFETCH(QString, pick);
        QFETCH(QString, stored);
        TPicturePagesRig rig;
        const QImage star = PlainPicture(0xFFFFD700, 48, 40);
        // The picture is written at the row's pick path under the program folder.
        rig.picture(pick, star);
        TFPLE_PayoutLogIcon_UserIconImageSetting* slot = rig.icon(4);
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + pick);
        slot->Button_PayoutLogIcon_Refarence->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("ユーザー画像ファイルの選択"));
        QVERIFY(asked[0].folder.endsWith(QStringLiteral("Layout")));
        QCOMPARE(slot->Edit_PayoutLogIcon_FileName->text(), stored);
        // Slot 4's entry is pliiUserIcon1 + 3 in the program-wide icon table.
        const TPayoutLogIconImage& entry = PayoutLogIconImageTable[pliiUserIcon1 + 3];
        QVERIFY(entry.Available);
        QVERIFY(SamePixels(entry.Bitmap, star));
        // With an icon loaded, both the icon and its back image are shown in the slot.
        QVERIFY(!slot->Image_UserPayoutLogIcon_Image->isHidden());
        QVERIFY(!slot->Image_PayoutLogIcon_BackImage->isHidden());
        // The same name loads it again.
        slot->UserIconImageFileExistCheck();
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1 + 3].Available);
    }

    // "クリア" on a slot the REG row uses for payout 8 turns that entry back into the number; a
    // refused file changes nothing.
    void userIconClearAndRefusal() {
        TPicturePagesRig rig;
        rig.picture(QStringLiteral("Layout/icons/star.png"), PlainPicture(0xFFFFD700, 32, 32));
        rig.app.writeFile(QStringLiteral("Layout/icons/bad.png"), "no picture");
        // Slot 1 fills entry pliiUserIcon1 itself.
        TFPLE_PayoutLogIcon_UserIconImageSetting* slot = rig.icon(1);
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/icons/star.png"));
        slot->Button_PayoutLogIcon_Refarence->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // The REG row's payout 8 points at user icon 1 and the BIG row's at the bell; with the
        // icon loaded, validating leaves the REG entry as it is.
        PayoutLogIconTypeTable[plibstREG][8] = pliiUserIcon1;
        PayoutLogIconTypeTable[plibstBIG][8] = pliiBell;
        ValidatePayoutLogIconTable();
        QCOMPARE(PayoutLogIconTypeTable[plibstREG][8], pliiUserIcon1);

        // A text file under a picture's name: the pick is refused with one message.
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        TFileDialogs::answerHook().setNextAnswer(rig.app.path() + QStringLiteral("Layout/icons/bad.png"));
        slot->Button_PayoutLogIcon_Refarence->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(TDialog_MyDialog::answerHook().takeRequests().size(), 1);
        // After the refusal the slot keeps the earlier name, the icon stays available and the REG
        // entry still points at it.
        QCOMPARE(slot->Edit_PayoutLogIcon_FileName->text(), QStringLiteral("icons\\star.png"));
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1].Available);
        QCOMPARE(PayoutLogIconTypeTable[plibstREG][8], pliiUserIcon1);

        // Clearing the slot makes its icon unavailable, so the REG entry that used it falls back
        // to pliiNumber while the BIG entry, which used the bell, stays.
        slot->Button_PayoutLogIcon_Clear->click();
        QVERIFY(slot->Edit_PayoutLogIcon_FileName->text().isEmpty());
        QVERIFY(!PayoutLogIconImageTable[pliiUserIcon1].Available);
        QCOMPARE(PayoutLogIconTypeTable[plibstREG][8], pliiNumber);
        QCOMPARE(PayoutLogIconTypeTable[plibstBIG][8], pliiBell);
        QVERIFY(slot->Image_UserPayoutLogIcon_Image->isHidden());
        QVERIFY(slot->Image_PayoutLogIcon_BackImage->isHidden());
        // The type table is program-wide; resetting it keeps later tests from starting with these
        // entries.
        ResetPayoutLogIconTypeTable();
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPicturePages)
#include "test_picture_pages.moc"
