// Layouts at the edges of what a layout holds, through the real editor over a real main window:
// every value at the top of its control's range, every text at its longest, every integer key at
// 2147483647; every picture key naming one huge picture, and more pictures than memory is given
// for. Each item makes its look once for a section of its own, not once a key; a file is decoded
// once however many items name it, kept no larger than its item shows it, and the pictures of a
// layout stay within their memory budget.
#include "core/AppStatusLine.h"
#include "core/TSettingsDocument.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "layoutfile/ui/TLayoutEditorPages.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "pictures/TPictureQueue.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/TestPictures.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
struct TExtremeLayoutsRig : TAppFolder, TLayoutEditorRig {
    TFPLE_SubFrameBase* frame(const TLayoutSection& s) const {
        return editor->LayoutFrame(QString::fromLatin1(s.page), QString::fromLatin1(s.frame));
    }
};


// The items of the panels' picture keys, in the keys' order.
QList<const TFPBackGround*> PanelBackgrounds(const TExtremeLayoutsRig& rig) {
    QList<const TFPBackGround*> items{rig.form.MainFormBackGround};
    for (int n = 1; n <= 6; ++n)
        items << rig.editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(n)->workBackGround;
    for (int n = 1; n <= 6; ++n)
        items << rig.editor->Setting_Layer8_BackGround->BackGroundSetting(n)->workBackGround;
    return items;
}

// The values of every section that names a picture file (and the scene picture's switches), as
// the document holds them. (A section whose picture is not named turns its picture off.)
QStringList PictureSectionValues(const TSettingsDocument& doc) {
    QStringList values;
    for (const TLayoutSection& s : LayoutSections()) {
        const QString section = QString::fromLatin1(s.name);
        const std::span<const TLayoutRow> rows = LayoutRows(s.kind);
        const bool named = std::any_of(rows.begin(), rows.end(), [&](const TLayoutRow& row) {
            return row.kind == TLayoutValueKind::FileName &&
                   !doc.readString(section, QString::fromLatin1(row.key)).isEmpty();
        });
        if (!named && s.kind != TLayoutItemKind::ScenePictureBase)
            continue;
        for (const TLayoutRow& row : rows)
            if (row.type == TLayoutRowType::Key)
                values << QStringLiteral("%1/%2=%3")
                              .arg(section, QString::fromLatin1(row.key),
                                   doc.readString(section, QString::fromLatin1(row.key)));
    }
    return values;
}

// How often the item has made its look: a counter its value picture, the others their own.
int Drawn(TDisplayItem* item) {
    if (const auto* counter = qobject_cast<TFPCounter*>(item))
        return counter->ValueDrawCount();
    return item->DrawCount();
}
} // namespace

class TestExtremeLayouts : public QObject {
    Q_OBJECT
private slots:
    // Every section of a layout, read into the pages alone: its item makes its look at most once,
    // a caption or a counter exactly once, however many of its keys change the look.
    void eachItemDrawsOncePerSection_data() {
        using namespace ExtremeLayouts;
        QTest::addColumn<unsigned>("extremes");
        QTest::newRow("the default layout") << 0u;
        QTest::newRow("top of range") << unsigned(TopOfRange);
        QTest::newRow("longest texts") << unsigned(LongestTexts);
        QTest::newRow("integers at 2147483647") << unsigned(IntegerMax);
    }
    void eachItemDrawsOncePerSection() {
        QFETCH(unsigned, extremes);
        TExtremeLayoutsRig rig;
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(
            ExtremeLayouts::ExtremeLayout(DefaultLayoutBytes(), extremes, ExtremeLayouts::EditorControls(*rig.editor))));
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        int items = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            const TFPLE_SubFrameBase* frame = rig.frame(s);
            auto* item = frame ? qobject_cast<TDisplayItem*>(frame->DrawnItem()) : nullptr;
            if (!item)
                continue;
            ++items;
            const int before = Drawn(item);
            LayoutDocumentIO::ReadSection(doc, s, kLayoutSettingVersion, pages);
            const int drawn = Drawn(item) - before;
            const QByteArray what = QByteArray(s.name) + " drawn " + QByteArray::number(drawn) + " times";
            QVERIFY2(drawn <= 1, what.constData());
            const bool drawsItsLook = s.kind == TLayoutItemKind::Caption || s.kind == TLayoutItemKind::CounterValue ||
                                      s.kind == TLayoutItemKind::CounterRatio;
            QVERIFY2(!drawsItsLook || drawn == 1, what.constData());
            QVERIFY(!item->DrawingHeld());
        }
        // Every section but the window client's, the user pictures' and the coin chart's.
        QCOMPARE(items, 108);
    }

    // Every text at its longest: each edit holds its text exactly, on a page out of sight and on
    // the page in sight alike, and writes it back exactly; the labels naming the items' fonts
    // name them cut short, the head of the family with an ellipsis.
    void longestTextsStayExactAndFontNamesShowShort() {
        TExtremeLayoutsRig rig;
        rig.editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.editor.get()));
        const QByteArray layout = ExtremeLayouts::ExtremeLayout(DefaultLayoutBytes(), ExtremeLayouts::LongestTexts,
                                                                ExtremeLayouts::EditorControls(*rig.editor));
        QVERIFY(rig.manager->LoadLayoutFromStream(layout));
        TSettingsDocument loaded, saved;
        QVERIFY(loaded.loadFromBytes(layout));
        int longEdits = 0;
        for (const TLayoutSection& s : LayoutSections()) {
            const TFPLE_SubFrameBase* frame = rig.frame(s);
            if (!frame)
                continue;
            for (const TLayoutRow& row : LayoutRows(s.kind)) {
                if (row.type != TLayoutRowType::Key || !row.control ||
                    (row.kind != TLayoutValueKind::Text && row.kind != TLayoutValueKind::FileName))
                    continue;
                const auto* edit =
                    qobject_cast<const QLineEdit*>(frame->LayoutControl(QString::fromLatin1(row.control)));
                const QString stored = loaded.readString(QString::fromLatin1(s.name), QString::fromLatin1(row.key));
                // A sub counter's caption keeps its text; a load does not read it.
                const bool kept =
                    row.readRule == TLayoutReadRule::CaptionText && s.flag == TLayoutSectionFlag::KeepsCaptionText;
                if (!edit || kept || stored.size() < ExtremeLayouts::kLongestText)
                    continue;
                ++longEdits;
                QVERIFY2(edit->text() == stored, (QByteArray(s.name) + "/" + row.control).constData());
            }
        }
        QVERIFY(longEdits > 20);
        int fontLabels = 0;
        for (const QLabel* label : rig.editor->findChildren<QLabel*>()) {
            if (!label->objectName().contains(QLatin1String("FontName_Value")) || label->text().size() < 10)
                continue;
            ++fontLabels;
            QVERIFY2(label->text().size() <= kShownFontNameLength, qPrintable(label->objectName()));
            QVERIFY(label->text().endsWith(QChar(0x2026)));
            // Shown in the family's own font, cut as the items draw it: measured whole at every
            // layout of its page, the name made each one cost milliseconds.
            QVERIFY2(label->font().family().size() <= kLongestDrawnFamily, qPrintable(label->objectName()));
        }
        QVERIFY(fontLabels > 20);
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        QVERIFY(saved.loadFromBytes(LayoutDocumentIO::Write(pages).toBytes()));
        for (const TLayoutSection& s : LayoutSections())
            for (const TLayoutRow& row : LayoutRows(s.kind))
                if (row.type == TLayoutRowType::Key && row.kind == TLayoutValueKind::Text &&
                    s.flag != TLayoutSectionFlag::KeepsCaptionText)
                    QCOMPARE(saved.readString(QString::fromLatin1(s.name), QString::fromLatin1(row.key)),
                             loaded.readString(QString::fromLatin1(s.name), QString::fromLatin1(row.key)));
    }

    // Every picture key of a layout names one picture of 4096 x 4096 pixels (a few kilobytes as a
    // file, 64 MB decoded): the load returns before it is read, then the file is read once, and
    // each item keeps no more of it than it shows: a panel or the scene picture what its
    // placement shows over its area, a payout icon its largest cell; a digit strip of a width no
    // strip has keeps the first built-in strip.
    void onePictureNamedEverywhereDecodesOnce() {
        TExtremeLayoutsRig rig;
        rig.app.writeFile(QStringLiteral("Layout/pictures/huge.png"), ExtremeLayouts::HugePicturePng(4096));
        QCOMPARE(ExtremeLayouts::PictureKeyCount(), 36);
        QVERIFY(rig.manager->LoadLayoutFromStream(
            ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), QStringLiteral("pictures\\huge.png"))));
        QVERIFY(rig.form.MainFormBackGround->FrontPicturePending());
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const TPictureQueue::TLoadCounts pictures = rig.manager->LastLoadPictures();
        QCOMPARE(pictures.asked, 36);
        QCOMPARE(pictures.filesRead, 1);
        QCOMPARE(pictures.shown, 36);
        QCOMPARE(pictures.overBudget + pictures.failed, 0);
        QVERIFY(pictures.bytesKept <= rig.manager->PictureBudget());
        const QSize huge(4096, 4096);
        const auto keptBy = [&huge](const TFPBackGround* item) {
            return KeptPictureSize(huge, item->FrontPictureLimit());
        };
        QCOMPARE(rig.form.MainFormBackGround->BackGroundImage_Front().size(), keptBy(rig.form.MainFormBackGround));
        for (int n = 1; n <= 6; ++n)
            for (const TFPBackGround* item :
                 {rig.editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(n)->workBackGround,
                  rig.editor->Setting_Layer8_BackGround->BackGroundSetting(n)->workBackGround}) {
                QCOMPARE(item->BackGroundImage_Front().size(), keptBy(item));
                QVERIFY(item->BackGroundImage_Front().width() <= std::max(item->Size().width(), 1.0));
            }
        for (int mode = 0; mode < ScenePictureTypeCount; ++mode)
            QCOMPARE(rig.form.ScenePicture->ScenePicture(TScenePictureType(mode)).size(),
                     KeptPictureSize(huge, rig.form.ScenePicture->PictureLimit()));
        for (int icon = pliiUserIcon1; icon <= pliiUserIcon10; ++icon) {
            QCOMPARE(PayoutLogIconImageTable[size_t(icon)].Bitmap.size(), QSize(128, 128));
            QVERIFY(PayoutLogIconImageTable[size_t(icon)].Available);
        }
        for (int strip = FirstUserCounterImage; strip < FirstUserCounterImage + UserCounterImageCount; ++strip)
            QCOMPARE(CounterImageTable[size_t(strip)].StripImage, CounterImageTable[0].StripImage);
    }

    // Layouts of ordinary pictures, loaded and saved as a user would: each picture shows what its
    // item keeps of it (none refused but where the budget says so), and the saved layout holds
    // every picture's switches and name as the file had them.
    void layoutsOfPicturesLoadAndSaveAsTheyCame_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("overBudget");
        QTest::newRow("screen-sized pictures in every key")
            << "screen" << qint64(TPictureQueue::kDefaultKeptBudget) << 36 << 0;
        QTest::newRow("phone photos in the panels") << "photo" << qint64(TPictureQueue::kDefaultKeptBudget) << 18 << 0;
        QTest::newRow("the window's picture past a small budget") << "budget" << qint64(1000) << 0 << 1;
    }
    void layoutsOfPicturesLoadAndSaveAsTheyCame() {
        QFETCH(QString, kind);
        QFETCH(qint64, budget);
        QFETCH(int, shown);
        QFETCH(int, overBudget);
        TExtremeLayoutsRig rig;
        // Copies of two pictures, a file of its own for each key: the loader reads each file.
        const QByteArray png = EncodedPicture(ExtremeLayouts::FullColourPicture(QSize(1920, 1080), 1), "PNG");
        const QByteArray jpeg = EncodedPicture(ExtremeLayouts::FullColourPicture(QSize(1920, 1080), 2), "JPEG");
        const QByteArray photo = EncodedPicture(PlainPicture(qRgb(90, 140, 60), 4032, 3024), "JPEG");
        const auto name = [&](int key) -> QString {
            const bool panel = ExtremeLayouts::PictureKeyIsPanel(key);
            if ((kind == QLatin1String("photo") && !panel) || (kind == QLatin1String("budget") && key > 0))
                return {};
            const QString file = QStringLiteral("pictures/p%1.%2")
                                     .arg(key)
                                     .arg(kind == QLatin1String("screen") && key % 2 ? "jpg" : "png");
            rig.app.writeFile(QStringLiteral("Layout/") + file, kind == QLatin1String("photo")               ? photo
                                                                : key % 2 && kind == QLatin1String("screen") ? jpeg
                                                                                                             : png);
            return QString(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
        };
        TSettingsDocument loaded;
        QVERIFY(loaded.loadFromBytes(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), name)));
        rig.manager->SetPictureBudget(budget);
        QVERIFY(rig.manager->LoadLayoutFromStream(loaded.toBytes()));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const TPictureQueue::TLoadCounts counts = rig.manager->LastLoadPictures();
        QCOMPARE(counts.shown, shown);
        QCOMPARE(counts.overBudget, overBudget);
        QCOMPARE(counts.failed, 0);
        for (const TFPBackGround* item : PanelBackgrounds(rig))
            if (shown > 0)
                QCOMPARE(item->BackGroundImage_Front().size(),
                         KeptPictureSize(kind == QLatin1String("photo") ? QSize(4032, 3024) : QSize(1920, 1080),
                                         item->FrontPictureLimit()));
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        QCOMPARE(PictureSectionValues(LayoutDocumentIO::Write(pages)), PictureSectionValues(loaded));
    }

    // A second load that starts before the first's pictures have come shows only its own.
    void aSecondLoadShowsOnlyItsOwnPictures() {
        TExtremeLayoutsRig rig;
        for (const char* colour : {"red", "blue"})
            for (int key = 0; key < 18; ++key)
                rig.app.writeFile(QStringLiteral("Layout/%1%2.png").arg(QLatin1String(colour)).arg(key),
                                  PngBytes(PlainPicture(colour == QByteArray("red") ? qRgb(255, 0, 0) : qRgb(0, 0, 255),
                                                        1600, 1200)));
        for (const char* colour : {"red", "blue"})
            QVERIFY(
                rig.manager->LoadLayoutFromStream(ExtremeLayouts::PicturesLayout(DefaultLayoutBytes(), [colour](int key) {
                    return ExtremeLayouts::PictureKeyIsPanel(key)
                               ? QStringLiteral("%1%2.png").arg(QLatin1String(colour)).arg(key)
                               : QString();
                })));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(rig.manager->LastLoadPictures().shown, 18);
        for (const TFPBackGround* item : PanelBackgrounds(rig))
            QCOMPARE(item->BackGroundImage_Front().pixel(0, 0), qRgb(0, 0, 255));
        for (int mode = 0; mode < ScenePictureTypeCount; ++mode)
            QCOMPARE(rig.form.ScenePicture->ScenePicture(TScenePictureType(mode)).pixel(0, 0), qRgb(0, 0, 255));
    }

    // Three masks name three pictures of 1 MB each (as kept), with room for two in what the
    // pictures may keep: the third is refused (said on the status line with the true reason), its
    // mask shows no picture, but the layout keeps its picture switch and name, and a save writes
    // them back as the file had them.
    void picturesPastTheBudgetAreRefused() {
        TExtremeLayoutsRig rig;
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(DefaultLayoutBytes()));
        for (int n = 1; n <= 3; ++n) {
            rig.app.writeFile(QStringLiteral("Layout/m%1.png").arg(n), PngBytes(NoisePicture(512 + n, 512)));
            const QString section = QStringLiteral("LayerObjectMask_ObjectMask%1").arg(n);
            doc.writeBool(section, QStringLiteral("ShowBackGround"), true);
            doc.writeInteger(section, QStringLiteral("AreaWidth"), 600);
            doc.writeInteger(section, QStringLiteral("AreaHeight"), 600);
            doc.writeBool(section, QStringLiteral("UseImage"), true);
            doc.writeString(section, QStringLiteral("ImageFileName"), QStringLiteral("m%1.png").arg(n));
        }
        const qint64 budget = 2600 * 1024;
        rig.manager->SetPictureBudget(budget);
        ClearAppStatusMessages();
        QVERIFY(rig.manager->LoadLayoutFromStream(doc.toBytes()));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const TPictureQueue::TLoadCounts pictures = rig.manager->LastLoadPictures();
        QCOMPARE(pictures.filesRead, 2);
        QCOMPARE(pictures.overBudget, 1);
        QVERIFY(pictures.bytesKept <= budget);
        for (int n = 1; n <= 3; ++n) {
            TFPLE_Sub_BackGroundSetting* mask = rig.editor->Setting_Layer1_ObjectMask->ObjectMaskSetting(n);
            QVERIFY(mask->Switch_BackGround_UseImage->isChecked());
            QCOMPARE(mask->workBackGround->BackGroundImage_Front().isNull(), n == 3);
        }
        QCOMPARE(AppStatusLinesContaining(
                     QStringLiteral("画像を表示できません：レイアウトの画像が使えるメモリの上限を超えます「m3.png」")),
                 1);
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("m2.png")), 0);
        TLayoutEditorPages pages(rig.editor.get(), &rig.form);
        const TSettingsDocument saved = LayoutDocumentIO::Write(pages);
        for (int n = 1; n <= 3; ++n) {
            const QString section = QStringLiteral("LayerObjectMask_ObjectMask%1").arg(n);
            QVERIFY(saved.readBool(section, QStringLiteral("UseImage"), false));
            QCOMPARE(saved.readString(section, QStringLiteral("ImageFileName"), QString()),
                     QStringLiteral("m%1.png").arg(n));
        }
    }
};

QTEST_MAIN(TestExtremeLayouts)
#include "test_extreme_layouts.moc"
