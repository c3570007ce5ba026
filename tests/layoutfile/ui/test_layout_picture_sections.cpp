// The picture sections of a layout through the real editor over a real main window: the masks,
// the backgrounds, the scene picture and its modes, and the user payout icons; loaded, saved,
// loaded again after a restart, and pictures that are no pictures.
#include "core/AppStatusLine.h"
#include "core/TSettingsDocument.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_PayoutLogIcon_UserIconImageSetting.h"
#include "layouteditor/ui/TFPLE_Setting_CoinPayoutLogIcon.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"
#include "layouteditor/ui/TFPLE_Setting_LayerScenePicture.h"
#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogIconImageFileSetting.h"
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting.h"
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting_Detail.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "layoutfile/ui/TLayoutEditorPages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "pictures/TPictureQueue.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/LayoutSectionBlocks.h"
#include "tests/support/TTempAppPath.h"
#include "tests/support/TestPictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The main window, the layout editor over it and the layout file manager, as the program wires
// them, in the program folder given.
struct TLayoutPictureSectionsRig : TLayoutEditorRig {
    // Mask pages are numbered from 1 while the form's mask items are indexed from 0, so mask(1)
    // edits ObjectMask_Mask[0], and defaultLayout's loop over n from 1 to 6 pairs them that way.
    TFPLE_Sub_BackGroundSetting* mask(int n) const { return editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(n); }
    // Background pages are likewise numbered from 1, so background(2) is the page for
    // BackGround_BG[1], as sectionRules relies on.
    TFPLE_Sub_BackGroundSetting* background(int n) const {
        return editor->Setting_Layer8_BackGround->BackGroundSetting(n);
    }
    // The scene picture page itself, holding the show switch and the position boxes that
    // defaultLayout compares with the item's position.
    TFPLE_Sub_ScenePictureSetting* scene() const {
        return editor->Setting_Layer7_ScenePicture->LayerScenePicure_ScenePictureSetting;
    }
    // The page for one scene mode, holding that mode's show switch and its picture reference
    // button.
    TFPLE_Sub_ScenePictureSetting_Detail* detail(TScenePictureType mode) const {
        return editor->Setting_Layer7_ScenePicture->SettingDetail(mode);
    }
    // User icon slots are numbered from 1: icon(3) is the slot whose picture lands in
    // PayoutLogIconImageTable[pliiUserIcon1 + 2].
    TFPLE_PayoutLogIcon_UserIconImageSetting* icon(int k) const {
        return editor->Setting_Layer10_CoinPayoutLogIcon->LayoutEditSetting_CoinPayoutLogIconSetting->Slot(k);
    }
    // Saves through the manager under the program folder's Layout folder and reads the written
    // file back; a failed save or an unreadable file gives an empty array, so later block
    // comparisons fail rather than read a stale file.
    QByteArray save(const TTempAppPath& app, const QString& name) {
        const QString path = app.path() + QStringLiteral("Layout/") + name;
        if (!manager->SaveLayout(path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The picture sections in the order a saved file must hold them: 6 masks, the base frame, 5 scene
// modes, 6 backgrounds and the icon section, 19 in all; pictureSectionsRoundTrip checks both the
// blocks and this order.
const QStringList kPictureSections = [] {
    QStringList names;
    for (int n = 1; n <= 6; ++n)
        names << QStringLiteral("LayerObjectMask_ObjectMask%1").arg(n);
    names << QStringLiteral("LayerScenePicture_BaseFrame");
    // The scene mode names, in the same order as the sections that follow the base frame.
    for (const char* mode : {"Normal", "BIG", "REG", "ART", "OPT"})
        names << QStringLiteral("LayerScenePicture_ScenePicture_") + QLatin1String(mode);
    for (int n = 1; n <= 6; ++n)
        names << QStringLiteral("BackGround%1").arg(n);
    names << QStringLiteral("UserPayoutLogIconImage_");
    return names;
}();
} // namespace

// Each private slot is a Qt Test case run on its own; init runs before every one of them.
class TestLayoutPictureSections : public QObject {
    Q_OBJECT
private slots:
    // The dialog hooks, the status messages and the payout icon type table outlive a single case,
    // so each is reset here; the message dialog hook is switched on so that its requests are
    // recorded, which userIconWhoseFileIsGone reads back with takeRequests.
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
        ClearAppStatusMessages();
        ResetPayoutLogIconTypeTable();
    }

    // The 19 picture sections of a file the program did not write: every value reaches its item,
    // and a save gives the sections back byte for byte while every picture they name exists.
    void pictureSectionsRoundTrip() {
        // In every case the temporary program folder and its files are made before the rig is
        // built.
        TTempAppPath app;
        // Each picture has its own colour and size, so SamePixels can tell which file reached
        // which item.
        const QImage m1 = PlainPicture(0xFF102030, 20, 10), beside = PlainPicture(0xFFA0B0C0, 11, 7),
                     normal = PlainPicture(0xFF2040A0, 64, 40), big = PlainPicture(0xFFE0C020, 64, 40),
                     reg = PlainPicture(0xFF20C040, 64, 40), wall = PlainPicture(0xFF403020, 100, 60),
                     star = PlainPicture(0xFFFFD700, 32, 32), ten = PlainPicture(0xFF00CED1, 20, 24);
        app.writeFile(QStringLiteral("Layout/masks/m1.png"), PngBytes(m1));
        // This file lies in the program folder, outside Layout, so the mask that shows it finds it
        // through a name that leads out of the Layout folder.
        app.writeFile(QStringLiteral("beside.png"), PngBytes(beside));
        app.writeFile(QStringLiteral("Layout/scene/normal.png"), PngBytes(normal));
        app.writeFile(QStringLiteral("Layout/scene/big.png"), PngBytes(big));
        app.writeFile(QStringLiteral("Layout/scene/reg.png"), PngBytes(reg));
        app.writeFile(QStringLiteral("Layout/bg/wall.png"), PngBytes(wall));
        app.writeFile(QStringLiteral("Layout/icons/star.png"), PngBytes(star));
        app.writeFile(QStringLiteral("Layout/icons/ten.png"), PngBytes(ten));
        TLayoutPictureSectionsRig rig;
        // The fixture is a layout the program did not write; its bytes are kept so that its
        // sections can be compared with the save.
        const QByteArray fixture = Fixture(QStringLiteral("pictures.RWKT_Layout"));
        QVERIFY(rig.manager->LoadLayoutFromStream(fixture));
        // Pictures are loaded through the picture queue, so nothing about them can be checked
        // before this wait returns.
        QVERIFY(TPictureQueue::Instance().WaitForPictures());

        TFPBackGround* mask1 = rig.form.ObjectMask_Mask[0];
        QVERIFY(mask1->isVisible());
        // The position, size, colour, frame, shadow and wrap values checked here are the ones the
        // fixture gives mask 1.
        QCOMPARE(mask1->pos(), QPointF(10, 20));
        QCOMPARE(mask1->Size(), QSizeF(120, 40));
        QCOMPARE(mask1->BackGroundColor(), 0xFF000000u);
        QCOMPARE(mask1->FrameBoxLineThickness(), 0);
        QVERIFY(mask1->ShadowEnabled());
        QVERIFY(mask1->UseBackGroundImage_Front());
        QCOMPARE(mask1->BackGroundImageWrapMode_Front(), iwOriginal);
        QVERIFY(SamePixels(mask1->BackGroundImage_Front(), m1));
        // Mask 3 is hidden, yet its picture is still loaded: visibility and the picture are read
        // apart.
        QVERIFY(!rig.form.ObjectMask_Mask[2]->isVisible());
        QVERIFY(SamePixels(rig.form.ObjectMask_Mask[2]->BackGroundImage_Front(), beside));
        TFPBackGround* bg1 = rig.form.BackGround_BG[0];
        QVERIFY(bg1->isVisible());
        QCOMPARE(bg1->Size(), QSizeF(760, 500));
        QVERIFY(SamePixels(bg1->BackGroundImage_Front(), wall));
        // Masks and backgrounds keep their own wrap modes: mask 1 is iwOriginal, background 1
        // iwStretch.
        QCOMPARE(bg1->BackGroundImageWrapMode_Front(), iwStretch);

        TFPScenePicture* scene = rig.form.ScenePicture;
        QVERIFY(scene->isVisible());
        QCOMPARE(scene->pos(), QPointF(300, 40));
        QCOMPARE(scene->Size(), QSizeF(240, 150));
        QCOMPARE(scene->ImageWrapMode(), iwTile);
        QCOMPARE(scene->BaseStrokeThickness(), 0);
        QVERIFY(SamePixels(scene->ScenePicture(sptNormal), normal));
        QVERIFY(SamePixels(scene->ScenePicture(sptBIG), big));
        QVERIFY(SamePixels(scene->ScenePicture(sptREG), reg));
        // The show switches are independent of the pictures: REG has a picture but is off, while
        // ART is on although no ART picture was written.
        QVERIFY(scene->ShowPictureEnabled(sptBIG));
        QVERIFY(!scene->ShowPictureEnabled(sptREG));
        QVERIFY(scene->ShowPictureEnabled(sptART));

        // User icon slot 1 gets star and slot 10 the 20 by 24 ten picture; slot 3 is left
        // unavailable.
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1].Available);
        QVERIFY(SamePixels(PayoutLogIconImageTable[pliiUserIcon1].Bitmap, star));
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1 + 1].Available);
        QVERIFY(!PayoutLogIconImageTable[pliiUserIcon1 + 2].Available);
        QCOMPARE(PayoutLogIconImageTable[pliiUserIcon10].Bitmap.size(), QSize(20, 24));
        // All the pictures exist and are real, so no status line with this text may be written.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("画像ファイル")), 0);

        // Both files are cut into per-section blocks, so that the sections can be compared one by
        // one whatever else the save writes.
        const TLayoutSectionBlocks want = TLayoutSectionBlocks::Cut(fixture);
        const TLayoutSectionBlocks got = TLayoutSectionBlocks::Cut(rig.save(app, QStringLiteral("saved.RWKT_Layout")));
        for (const QString& section : kPictureSections) {
            // Guard against a fixture that lacks a section, where two empty blocks would compare
            // equal and prove nothing.
            QVERIFY2(!want.Block(section.toUtf8()).isEmpty(), qPrintable(section));
            QCOMPARE(got.Block(section.toUtf8()), want.Block(section.toUtf8()));
        }
        // In file order.
        const QList<QByteArray> order = got.Names();
        // Every name is present, because each saved block equals a non-empty fixture block, so
        // indexOf never gives -1 here, and each section must come after the one before it in
        // kPictureSections.
        for (int i = 1; i < kPictureSections.size(); ++i)
            QVERIFY(order.indexOf(kPictureSections[i - 1].toUtf8()) < order.indexOf(kPictureSections[i].toUtf8()));
    }

    // What a layout's sections say about themselves, and what a save makes of a picture not found.
    void sectionRules() {
        TTempAppPath app;
        TLayoutPictureSectionsRig rig;
        // The fixture holds the edge cases checked below, one per item.
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture(QStringLiteral("picture_section_rules.RWKT_Layout"))));
        // BackGround1 without its show key: hidden; its prefixed twin was never read.
        QVERIFY(!rig.form.BackGround_BG[0]->isVisible());
        // A hidden background still takes its position and size from its section.
        QCOMPARE(rig.form.BackGround_BG[0]->pos(), QPointF(12, 34));
        QCOMPARE(rig.form.BackGround_BG[0]->Size(), QSizeF(50, 50));
        // Picture use without a file, and with a file that is gone: off, the name kept.
        QVERIFY(rig.form.BackGround_BG[1]->isVisible());
        // Background page 2 has UseImage on but no file name, and page 3 names a file that does
        // not exist; both switches end up off.
        QVERIFY(!rig.background(2)->Switch_BackGround_UseImage->isChecked());
        QVERIFY(!rig.form.BackGround_BG[1]->UseBackGroundImage_Front());
        QVERIFY(!rig.background(3)->Switch_BackGround_UseImage->isChecked());
        // The name of the missing file is kept on the page, so a save can write it back.
        QCOMPARE(rig.background(3)->Edit_BackGround_ImageFile_FileName->text(), QStringLiteral("gone.png"));
        // A scene mode whose file is missing keeps its switch and shows nothing.
        QVERIFY(rig.detail(sptBIG)->Switch_ScenePicture_ShowPicture->isChecked());
        QVERIFY(rig.form.ScenePicture->ShowPictureEnabled(sptBIG));
        // A mode without a picture holds a 1 by 1 placeholder; defaultLayout expects the same of
        // every mode.
        QCOMPARE(rig.form.ScenePicture->ScenePicture(sptBIG).size(), QSize(1, 1));
        // A missing file is no news.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("画像ファイル")), 0);

        const TLayoutSectionBlocks saved =
            TLayoutSectionBlocks::Cut(rig.save(app, QStringLiteral("rules.RWKT_Layout")));
        // The prefixed twin section that the load ignored is not written back either.
        QVERIFY(!saved.Names().contains("LayerBackGround_BackGround1"));
        // The switch the load turned off is saved as False.
        QVERIFY(saved.Block("BackGround2").contains("<BackGround2 Name=\"UseImage\">False</BackGround2>"));
        const QByteArray bg3 = saved.Block("BackGround3");
        QVERIFY(bg3.contains("<BackGround3 Name=\"UseImage\">False</BackGround3>"));
        QVERIFY(bg3.contains("<BackGround3 Name=\"ImageFileName\">gone.png</BackGround3>"));
        const QByteArray big = saved.Block("LayerScenePicture_ScenePicture_BIG");
        QVERIFY(big.contains("Name=\"UseModeScenePicture\">True<"));
        // The scene mode keeps its switch, and its name is saved relative to the Layout folder,
        // with a backslash between folder and file.
        QVERIFY(big.contains("Name=\"ImageFileName\">scene\\gone.png<"));
    }

    // A file that is no picture, named by a layout in a mask, a background, a scene mode and an
    // icon slot: none shows a picture, the status line names the file once with the reason, and
    // the rest of the layout is applied; the layout keeps the picture switches and the name as the file has
    // them (the file exists), and a save writes them back so.
    void hostilePictures_data() {
        // kind picks how the named file is made, and reason is the text the status line must give
        // for it; the FIFO and the link share one reason.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO") << "fifo" << QStringLiteral("通常のファイルではありません");
        QTest::newRow("a link to /dev/zero") << "zero" << QStringLiteral("通常のファイルではありません");
        QTest::newRow("a header claiming 100,000 x 100,000")
            << "huge" << QStringLiteral("画像の一辺が8192ピクセルを超えています");
        QTest::newRow("a PNG cut before its first row") << "truncated" << QStringLiteral("画像のデータが途中で終わっています");
        QTest::newRow("text named .png") << "text" << QStringLiteral("画像として読み込めません");
        QTest::newRow("a 70 MB file") << "large" << QStringLiteral("ファイルサイズが64MBを超えています");
    }
    // Every row names the same file, hostile.png directly in the Layout folder, from four items
    // and one icon slot.
    void hostilePictures() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TTempAppPath app;
        const QString name = QStringLiteral("hostile.png");
        const QString path = app.path() + QStringLiteral("Layout/") + name;
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading blocks until a writer appears, so this row expects a
            // refusal with its reason instead of a hung load.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            // The link exists, but reading it gives zeros without end.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("huge")) {
            app.writeFile(QStringLiteral("Layout/") + name, PngClaiming(100000, 100000));
        } else if (kind == QLatin1String("truncated")) {
            const QByteArray whole = PngBytes(NoisePicture(64, 64));
            // indexOf points at the IDAT chunk type, so keeping that index plus 8 bytes keeps the
            // type and the first 4 data bytes; a noise picture makes sure the data runs well past
            // that cut.
            app.writeFile(QStringLiteral("Layout/") + name, whole.left(whole.indexOf("IDAT") + 8));
        } else if (kind == QLatin1String("text")) {
            app.writeFile(QStringLiteral("Layout/") + name, "not a picture at all\n");
        } else {
            // A valid 4 by 4 PNG starts the file; truncate then extends it with a hole to 70 ×
            // 1024 × 1024 = 73,400,320 bytes.
            app.writeFile(QStringLiteral("Layout/") + name, PngBytes(PlainPicture(0xFF000000, 4, 4)));
            // Sparse: 70 MB that take no room.
            QCOMPARE(::truncate(QFile::encodeName(path).constData(), 70 * 1024 * 1024), 0);
        }
        // The file name goes into the XML as plain Latin-1 bytes.
        const QByteArray key = name.toLatin1();
        // The hand-written layout names the file from icon slot 1, mask 1, scene mode BIG and
        // background 1, while background 2 and the window client carry plain values that must
        // still be applied after the refusals.
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting>"
            "<UserPayoutLogIconImage_><U Name=\"UserPayoutLogIconImage1_FileName\">" +
            key +
            "</U></UserPayoutLogIconImage_>"
            "<LayerObjectMask_ObjectMask1><M Name=\"ShowBackGround\">True</M><M Name=\"UseImage\">True</M>"
            "<M Name=\"ImageFileName\">" +
            key +
            "</M></LayerObjectMask_ObjectMask1>"
            "<LayerScenePicture_ScenePicture_BIG><S Name=\"UseModeScenePicture\">True</S>"
            "<S Name=\"ImageFileName\">" +
            key +
            "</S></LayerScenePicture_ScenePicture_BIG>"
            "<BackGround1><B Name=\"ShowBackGround\">True</B><B Name=\"UseImage\">True</B>"
            "<B Name=\"ImageFileName\">" +
            key +
            "</B></BackGround1>"
            "<BackGround2><B Name=\"ShowBackGround\">True</B><B Name=\"PositionX\">64</B></BackGround2>"
            "<WindowClient><W Name=\"ClientAreaWidth\">900</W></WindowClient></LayoutSetting>";
        TLayoutPictureSectionsRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // The file exists, so mask 1 keeps its UseImage switch on, although its item holds no
        // picture.
        QVERIFY(rig.mask(1)->Switch_BackGround_UseImage->isChecked());
        QVERIFY(rig.form.ObjectMask_Mask[0]->BackGroundImage_Front().isNull());
        QVERIFY(rig.form.ObjectMask_Mask[0]->isVisible());
        QVERIFY(rig.background(1)->Switch_BackGround_UseImage->isChecked());
        QVERIFY(rig.form.BackGround_BG[0]->BackGroundImage_Front().isNull());
        // The refused scene mode holds the 1 by 1 placeholder but stays switched on.
        QCOMPARE(rig.form.ScenePicture->ScenePicture(sptBIG).size(), QSize(1, 1));
        QVERIFY(rig.form.ScenePicture->ShowPictureEnabled(sptBIG));
        // The icon stays there for the payout log's choices, with nothing to show.
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1].Available);
        // The slot stays available for the payout log, but its bitmap is transparent.
        QCOMPARE(qAlpha(PayoutLogIconImageTable[pliiUserIcon1].Bitmap.pixel(0, 0)), 0);
        // Named once on the status line, however many items name it, the reason first (once the
        // load is over: a refusal that came while it ran waits for its end).
        QTRY_COMPARE(AppStatusLinesContaining(name), 1);
        // The line is the fixed template filled with this row's reason and then the file name.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("画像を表示できません：%1「%2」").arg(reason, name)), 1);
        // The rest of the layout: the other sections, the window client last of all.
        QCOMPARE(rig.form.BackGround_BG[1]->x(), 64.0);
        QCOMPARE(rig.form.clientAreaSize().width(), 900);
        QCOMPARE(rig.manager->SplashIndexCount(), 10);
        // The icon page keeps the file name as the layout gave it.
        QCOMPARE(rig.icon(1)->Edit_PayoutLogIcon_FileName->text(), name);
        // Write builds the layout document in memory from the editor pages and the form, so the
        // saved values can be read back by section and key without a file.
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        const TSettingsDocument saved = LayoutDocumentIO::Write(pages);
        // Mask 1 and background 1 are saved with UseImage still true and the name unchanged,
        // because the file exists.
        for (const char* section : {"LayerObjectMask_ObjectMask1", "BackGround1"}) {
            QVERIFY(saved.readBool(QString::fromLatin1(section), QStringLiteral("UseImage"), false));
            QCOMPARE(saved.readString(QString::fromLatin1(section), QStringLiteral("ImageFileName")), name);
        }
        // The bare name is written back, since the file lies directly in the Layout folder.
        QCOMPARE(saved.readString(QStringLiteral("LayerScenePicture_ScenePicture_BIG"), QStringLiteral("ImageFileName")),
                 name);
    }

    // An icon slot whose file is gone loads empty and unavailable, without a word; the table's
    // uses of it fall back to the number.
    void userIconWhoseFileIsGone() {
        TTempAppPath app;
        // Only star exists; the layout's slot 2 names a file that was never written.
        app.writeFile(QStringLiteral("Layout/icons/star.png"), PngBytes(PlainPicture(0xFFFFD700, 32, 32)));
        TLayoutPictureSectionsRig rig;
        const QByteArray xml = "<?xml version=\"1.0\"?><LayoutSetting><UserPayoutLogIconImage_>"
                               "<U Name=\"UserPayoutLogIconImage1_FileName\">icons\\star.png</U>"
                               "<U Name=\"UserPayoutLogIconImage2_FileName\">icons\\gone.png</U>"
                               "</UserPayoutLogIconImage_></LayoutSetting>";
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1].Available);
        QVERIFY(!PayoutLogIconImageTable[pliiUserIcon1 + 1].Available);
        // Entry 3 of the normal table is pointed at the unavailable slot 2 and entry 4 at the
        // available slot 1; validation must turn entry 3 into pliiNumber and leave entry 4 alone.
        PayoutLogIconTypeTable[plibstNormal][3] = TPayoutLogIconType(pliiUserIcon1 + 1);
        PayoutLogIconTypeTable[plibstNormal][4] = pliiUserIcon1;
        ValidatePayoutLogIconTable();
        // Slot 2's picture is hidden while the page keeps the name the layout gave.
        QVERIFY(rig.icon(2)->Image_UserPayoutLogIcon_Image->isHidden());
        QCOMPARE(rig.icon(2)->Edit_PayoutLogIcon_FileName->text(), QStringLiteral("icons\\gone.png"));
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][3], pliiNumber);
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][4], pliiUserIcon1);
        // No status line and no dialog request are made for a missing icon file.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("gone.png")), 0);
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
    }

    // The default layout: masks, backgrounds and the scene picture hidden, no pictures anywhere,
    // every mode's picture on so that a picked picture shows; each page says what its item shows.
    void defaultLayout() {
        TTempAppPath app;
        TLayoutPictureSectionsRig rig;
        // The default layout is the program's own, loaded without a file.
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(!rig.form.ObjectMask_Mask[n - 1]->isVisible());
            QVERIFY(!rig.form.BackGround_BG[n - 1]->isVisible());
            QVERIFY(!rig.mask(n)->Switch_ShowBackGround->isChecked());
            QVERIFY(rig.form.ObjectMask_Mask[n - 1]->BackGroundImage_Front().isNull());
        }
        QVERIFY(!rig.form.ScenePicture->isVisible());
        // The item's position matches the page's boxes even while the item is hidden.
        QCOMPARE(rig.form.ScenePicture->pos(), QPointF(rig.scene()->NumberBox_ScenePicture_PosX->value(),
                                                       rig.scene()->NumberBox_ScenePicture_PosY->value()));
        // The loop assumes the mode values from sptNormal to sptOPT are contiguous; every mode is
        // on and shows its 1 by 1 placeholder.
        for (int mode = sptNormal; mode <= sptOPT; ++mode) {
            QVERIFY(rig.form.ScenePicture->ShowPictureEnabled(TScenePictureType(mode)));
            QCOMPARE(rig.form.ScenePicture->ScenePicture(TScenePictureType(mode)).size(), QSize(1, 1));
        }
        // Slot k lives at pliiUserIcon1 + k - 1, so slot 10 is pliiUserIcon10, as in
        // pictureSectionsRoundTrip.
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!PayoutLogIconImageTable[pliiUserIcon1 + k - 1].Available);
    }

    // Pictures of the user's own, picked on the pages, kept in a layout and found again by the
    // next run of the program.
    void picturesComeBackAfterARestart() {
        TTempAppPath app;
        const QImage wall = PlainPicture(0xFF204060, 80, 50), cover = PlainPicture(0xFF602040, 30, 30),
                     normal = PlainPicture(0xFF2040A0, 64, 40), star = PlainPicture(0xFFFFD700, 32, 32);
        // writeFile returns the full path, which is what a file dialog hands back; the folder name
        // has a space in it.
        const QString wallFile = app.writeFile(QStringLiteral("Layout/my pictures/wall.png"), PngBytes(wall));
        // cover.png lies in the program folder, one level above Layout, so its stored name becomes
        // ..\cover.png.
        const QString coverFile = app.writeFile(QStringLiteral("cover.png"), PngBytes(cover));
        const QString normalFile = app.writeFile(QStringLiteral("Layout/scene/normal.png"), PngBytes(normal));
        const QString starFile = app.writeFile(QStringLiteral("Layout/icons/star.png"), PngBytes(star));
        const QString layout = app.path() + QStringLiteral("Layout/mine.RWKT_Layout");
        {
            TLayoutPictureSectionsRig rig;
            QVERIFY(rig.manager->LoadAppDefaultLayout());
            TFPLE_Sub_BackGroundSetting* bg = rig.background(1);
            // The show and picture switches are set first; the reference button then picks the
            // file.
            SetControlValue_Bool(bg->Switch_ShowBackGround, true);
            SetControlValue_Bool(bg->Switch_BackGround_UseImage, true);
            // The hook gives the next file dialog this answer, so the click picks the file without
            // showing a dialog.
            TFileDialogs::answerHook().setNextAnswer(wallFile);
            bg->Button_BackGround_ImageFile_Reference->click();
            // Each pick is loaded through the picture queue, so the next step waits for it.
            QVERIFY(TPictureQueue::Instance().WaitForPictures());
            TFPLE_Sub_BackGroundSetting* mask = rig.mask(2);
            SetControlValue_Bool(mask->Switch_ShowBackGround, true);
            SetControlValue_Bool(mask->Switch_BackGround_UseImage, true);
            TFileDialogs::answerHook().setNextAnswer(coverFile);
            mask->Button_BackGround_ImageFile_Reference->click();
            QVERIFY(TPictureQueue::Instance().WaitForPictures());
            SetControlValue_Bool(rig.scene()->Switch_ShowScenePicture, true);
            TFileDialogs::answerHook().setNextAnswer(normalFile);
            rig.detail(sptNormal)->Button_ScenePicture_Normal_Reference->click();
            QVERIFY(TPictureQueue::Instance().WaitForPictures());
            TFileDialogs::answerHook().setNextAnswer(starFile);
            rig.icon(3)->Button_PayoutLogIcon_Refarence->click();
            QVERIFY(TPictureQueue::Instance().WaitForPictures());
            // Picked files are stored relative to the Layout folder with backslashes: Layout/my
            // pictures/wall.png becomes my pictures\wall.png.
            QCOMPARE(bg->Edit_BackGround_ImageFile_FileName->text(), QStringLiteral("my pictures\\wall.png"));
            QCOMPARE(mask->Edit_BackGround_ImageFile_FileName->text(), QStringLiteral("..\\cover.png"));
            QVERIFY(rig.manager->SaveLayout(layout));
        }
        // The next run: the default layout first, then the user's file.
        PayoutLogIconImageTable[pliiUserIcon1 + 2] = {};
        TLayoutPictureSectionsRig rig;
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        // The default layout leaves background 1 without a picture, so any picture it holds later
        // comes from the user's file.
        QVERIFY(rig.form.BackGround_BG[0]->BackGroundImage_Front().isNull());
        QVERIFY(rig.manager->LoadLayoutFromFile(layout));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QVERIFY(rig.form.BackGround_BG[0]->isVisible());
        QVERIFY(rig.form.BackGround_BG[0]->UseBackGroundImage_Front());
        // As much of it as the background shows.
        TFPBackGround* bg = rig.form.BackGround_BG[0];
        // The item keeps the picture only up to its front limit, so it is compared with
        // KeptPicture of the source under that limit and not with the source itself.
        QVERIFY(SamePixels(bg->BackGroundImage_Front(), KeptPicture(wall, bg->FrontPictureLimit())));
        QVERIFY(rig.form.ObjectMask_Mask[1]->isVisible());
        TFPBackGround* mask = rig.form.ObjectMask_Mask[1];
        QVERIFY(SamePixels(mask->BackGroundImage_Front(), KeptPicture(cover, mask->FrontPictureLimit())));
        QVERIFY(rig.form.ScenePicture->isVisible());
        QVERIFY(SamePixels(rig.form.ScenePicture->ScenePicture(sptNormal),
                           KeptPicture(normal, rig.form.ScenePicture->PictureLimit())));
        QVERIFY(PayoutLogIconImageTable[pliiUserIcon1 + 2].Available);
        QVERIFY(SamePixels(PayoutLogIconImageTable[pliiUserIcon1 + 2].Bitmap, star));
        // The icon slot's name comes back in its stored relative form.
        QCOMPARE(rig.icon(3)->Edit_PayoutLogIcon_FileName->text(), QStringLiteral("icons\\star.png"));
    }
};

// QTEST_MAIN provides main and runs the slots; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestLayoutPictureSections)
#include "test_layout_picture_sections.moc"
