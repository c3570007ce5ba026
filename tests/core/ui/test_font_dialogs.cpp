/*
 * Checks the two font dialogs, the one with colour and the font-only one, without a user at the
 * keyboard. Each test queues, through the base dialog's answer hook, the actions to run on the
 * open dialog and whether it then ends with OK or cancel. It then opens a dialog on a recording
 * target or on a plain label and checks what reached it. The recording target logs every live
 * write apart from every confirmation, so previews, restores on cancel and the final OK can be
 * told apart.
 */
#include "core/ui/EditorDialogs.h"
#include "core/ui/IFontDialogTarget.h"
#include "core/ui/TColorChoiceControls.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/TDialog_FontSelect_FontOnly.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {
// A display item's font as the dialogs see it, with every write recorded.
class TRecordingFontTarget : public IFontDialogTarget {
public:
    // The arguments of one write or confirmation call, kept in call order so a test can count and
    // inspect them.
    struct TWrite {
        QFont font;
        TAlphaColor color;
        bool withColor;
    };
    // The item's current font; the dialogs read it on opening and each write replaces it, so after
    // a cancel it shows whether the restore happened.
    QFont font;
    TAlphaColor color = 0xFF000000u;
    QList<TWrite> writes;
    // Filled only by FontDialogConfirmed, never by a live write, so an empty list means the dialog
    // was not confirmed.
    QList<TWrite> confirmed;

    QFont FontDialogFont() const override { return font; }
    TAlphaColor FontDialogFontColor() const override { return color; }
    void ApplyFontDialogFont(const QFont& f, TAlphaColor c, bool withColor) override {
        writes.append({f, c, withColor});
        font = f;
        // The colour changes only when the write carries it, so writes from the font-only dialog
        // leave the item's colour as it was.
        if (withColor)
            color = c;
    }
    void FontDialogConfirmed(const QFont& f, TAlphaColor c, bool withColor) override {
        confirmed.append({f, c, withColor});
    }
};

// Builds a font sized in pixels, because the tests compare pixelSize() and the size control works
// in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The families the list offers for the first character set (Japanese), and one more family
// that is not the first, to switch to.
QStringList listed(TDialog_FontSelectBase& d) {
    // Reads the list as it stands now, so after a character-set change it returns the families of
    // the new set.
    QStringList names;
    for (int i = 0; i < d.ListBox_FontList->count(); ++i)
        names << d.ListBox_FontList->item(i)->text();
    return names;
}

// Each queued answer is taken by the next opening of either dialog; the actions run while that
// dialog is open, and the flag chooses OK or cancel.
void queue(std::function<void(TDialog_FontSelectBase&)> actions, bool ok) {
    TDialog_FontSelectBase::answerHook().setNextAnswer({std::move(actions), ok});
}

// Lets one data-driven test run against either dialog, passing the same target to each.
void open(bool withColor, IFontDialogTarget* target) {
    if (withColor)
        Dialog_FontSelect()->OpenDialog2(target);
    else
        Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(target);
}
} // namespace

class TestFontDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() { TDialog_FontSelectBase::answerHook().reset(); }
    void cleanup() {
        // Every queued answer must have been used by an opening; a test that queued more answers
        // than it opened dialogs fails here.
        QCOMPARE(TDialog_FontSelectBase::answerHook().pendingAnswers(), 0);
        TDialog_FontSelectBase::answerHook().reset();
    }

    // Opening shows the item's font and changes nothing; closing without a change leaves the
    // item as it was, also when its size lies outside what the size control offers.
    void openingChangesNothing_data() {
        QTest::addColumn<bool>("withColor");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("control");
        for (bool withColor : {true, false}) {
            const char* kind = withColor ? "with colour" : "font only";
            for (int size : {4, 12, 200}) {
                // The size control offers only 8 to 128, so it shows the clamped size: 4 shows 8,
                // 12 shows 12 and 200 shows 128. The sample font still keeps the item's true size.
                const int control = std::clamp(size, 8, 128);
                QTest::addRow("%s, %d px, cancel", kind, size) << withColor << size << false << control;
                QTest::addRow("%s, %d px, ok", kind, size) << withColor << size << true << control;
            }
        }
    }
    void openingChangesNothing() {
        QFETCH(bool, withColor);
        QFETCH(int, size);
        QFETCH(bool, ok);
        QFETCH(int, control);
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), size, true);
        item.color = 0xFF336699u;
        const QFont before = item.font;
        // Starts at -1 so that, if the queued actions never run, the comparison with 0 below
        // fails.
        int writesWhileOpen = -1;
        queue(
            [&](TDialog_FontSelectBase& d) {
                writesWhileOpen = int(item.writes.size());
                QCOMPARE(d.ComboTrackBar_FontSize->value(), control);
                QVERIFY(d.Switch_FontStyle_Bold->isChecked());
                QVERIFY(!d.Switch_FontStyle_Italic->isChecked());
                QCOMPARE(d.Label_UseFontName->text(), QStringLiteral("Noto Sans CJK JP"));
                QCOMPARE(d.SampleFont().pixelSize(), size);
            },
            ok);
        open(withColor, &item);
        QCOMPARE(writesWhileOpen, 0);
        QCOMPARE(item.font, before);
        QCOMPARE(item.font.pixelSize(), size);
        QCOMPARE(item.color, 0xFF336699u);
        // The hook records one request for each opening, with the font it opened on and the
        // dialog's class name.
        const QList<TFontDialogRequest> requests = TDialog_FontSelectBase::answerHook().takeRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().font, before);
        QCOMPARE(requests.first().dialog,
                 QString::fromLatin1(withColor ? "TDialog_FontSelect" : "TDialog_FontSelect_FontOnly"));
    }

    // Every change reaches the item at once; "キャンセル" puts the item's font back.
    void livePreviewThenCancel_data() {
        QTest::addColumn<bool>("withColor");
        QTest::newRow("with colour") << true;
        QTest::newRow("font only") << false;
    }
    void livePreviewThenCancel() {
        QFETCH(bool, withColor);
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), 20);
        item.color = 0xFF000000u;
        const QFont before = item.font;
        queue(
            [&](TDialog_FontSelectBase& d) {
                const QStringList names = listed(d);
                QVERIFY(names.size() >= 2);
                // Picks a family that differs from the item's own, so the family change below is a
                // real change that a live write must carry.
                const QString other = names.first() == before.family() ? names.at(1) : names.first();
                QVERIFY(d.ChooseFontFamily(other));
                QCOMPARE(item.font.family(), other);
                QCOMPARE(d.Label_UseFontName->text(), other);

                d.Switch_FontStyle_Italic->click();
                QVERIFY(item.font.italic());
                d.ComboTrackBar_FontSize->slider()->setValue(64);
                QCOMPARE(item.font.pixelSize(), 64);
                QCOMPARE(d.Label_SampleText->font().pixelSize(), 64);
                if (withColor) {
                    // Red at 0x80 with alpha kept at 0xFF gives the ARGB value 0xFF800000, and the
                    // sample label's text colour must follow it.
                    static_cast<TDialog_FontSelect&>(d).Colors->ComboTrackBar_Color_Red->setValue(0x80);
                    QCOMPARE(item.color, 0xFF800000u);
                    QCOMPARE(d.Label_SampleText->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
                }
                // The font-only dialog's writes never carry a colour, and the colour dialog's
                // writes always do.
                for (const auto& w : item.writes)
                    QCOMPARE(w.withColor, withColor);
            },
            false);
        open(withColor, &item);
        QCOMPARE(item.font, before);
        QCOMPARE(item.color, 0xFF000000u);
        QVERIFY(item.confirmed.isEmpty());
    }

    void okKeepsTheChosenFont() {
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), 20);
        queue(
            [](TDialog_FontSelectBase& d) {
                d.Switch_FontStyle_UnderLine->click();
                d.ComboTrackBar_FontSize->spinBox()->setValue(33);
            },
            true);
        Dialog_FontSelect()->OpenDialog2(&item);
        QVERIFY(item.font.underline());
        QCOMPARE(item.font.pixelSize(), 33);
        QCOMPARE(item.confirmed.size(), 1);
        QCOMPARE(item.confirmed.first().font, item.font);
        // Once closed, the dialog no longer writes to its last target.
        const qsizetype writes = item.writes.size();
        // A reject after the dialog has closed must not send the restore again to the item it last
        // edited.
        Dialog_FontSelect()->reject();
        QCOMPARE(item.writes.size(), writes);
    }

    // Only the size control changes the size: a style change on a 200-pixel item keeps 200.
    void aStyleChangeKeepsASizeOutsideTheControl() {
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), 200);
        queue([](TDialog_FontSelectBase& d) { d.Switch_FontStyle_Bold->click(); }, true);
        Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&item);
        QVERIFY(item.font.bold());
        QCOMPARE(item.font.pixelSize(), 200);
        // A single write: the bold click makes one, and the OK that follows adds none.
        QCOMPARE(item.writes.size(), 1);
    }

    void theCharacterSetRebuildsTheListAndLeavesTheItem() {
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), 20);
        queue(
            [&](TDialog_FontSelectBase& d) {
                QCOMPARE(d.PopupBox_FontCharSet->currentText(), QStringLiteral("SHIFTJIS_CHARSET"));
                const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
                for (const QString& name : listed(d)) {
                    QVERIFY2(japanese.contains(name), qPrintable(name));
                    // Names with '@', blank padding or 32 or more characters must not appear in
                    // the list.
                    QVERIFY(!name.contains(QLatin1Char('@')));
                    QVERIFY(name.trimmed().size() < 32);
                }
                // Per the checks below, index 1 lists Latin families; switching back to index 0
                // rebuilds the Japanese list.
                d.PopupBox_FontCharSet->setCurrentIndex(1);
                const QStringList latin = QFontDatabase::families(QFontDatabase::Latin);
                QVERIFY(!listed(d).isEmpty());
                for (const QString& name : listed(d))
                    QVERIFY2(latin.contains(name), qPrintable(name));
                d.PopupBox_FontCharSet->setCurrentIndex(0);
            },
            false);
        Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&item);
        // Rebuilding the list twice writes nothing to the item, so the only write is the restore
        // made on cancel.
        QCOMPARE(item.writes.size(), 1); // the restore on cancel only
    }

    // The current family is selected and scrolled to the top; one not in the list leaves it
    // unselected at the top.
    void theCurrentFamilyIsSelectedAtTheTop_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("listed family") << true;
        QTest::newRow("unknown family") << false;
    }
    void theCurrentFamilyIsSelectedAtTheTop() {
        QFETCH(bool, installed);
        TRecordingFontTarget item;
        QString family = QStringLiteral("No Such Family");
        if (installed) {
            // Fills the font only after reading the list the font-only dialog already holds for
            // the first character set.
            const QStringList names = listed(*Dialog_FontSelect_FontOnly());
            QVERIFY(!names.isEmpty());
            // Takes the third family, or the last one if fewer are listed, so the selected entry
            // is not already at the top.
            family = names.at(std::min<qsizetype>(2, names.size() - 1));
        }
        item.font = pixelFont(family, 20);
        queue(
            [&](TDialog_FontSelectBase& d) {
                QListWidget* list = d.ListBox_FontList;
                if (!installed) {
                    QVERIFY(list->selectedItems().isEmpty());
                    QCOMPARE(list->verticalScrollBar()->value(), 0);
                    return;
                }
                QCOMPARE(list->currentItem()->text(), family);
                QVERIFY(list->currentItem()->isSelected());
                // The list scrolls by entries: as far as it goes towards the family's entry.
                const int row = list->currentRow();
                // The bar's value is the top entry's row; a short list has a low maximum. For
                // example, row 2 with a maximum of 40 expects 2, and with a maximum of 0 expects
                // 0.
                QCOMPARE(list->verticalScrollBar()->value(), std::min(row, list->verticalScrollBar()->maximum()));
            },
            false);
        Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&item);
    }

    void aLabelTarget_data() {
        QTest::addColumn<bool>("withColor");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<bool>("fits");
        QTest::newRow("font only fits the label once") << false << false << true;
        QTest::newRow("with colour, fixed label") << true << false << false;
        QTest::newRow("with colour, self-sizing label") << true << true << true;
    }
    void aLabelTarget() {
        QFETCH(bool, withColor);
        QFETCH(bool, autoSize);
        QFETCH(bool, fits);
        QLabel label(QStringLiteral("ラベル"));
        // This property, together with the dialog kind, decides whether the label is resized to
        // fit its new text after OK, as the data rows list.
        label.setProperty(kLabelAutoSizeProperty, autoSize);
        label.setFont(pixelFont(QStringLiteral("Noto Sans CJK JP"), 12));
        label.resize(10, 10);
        queue(
            [withColor](TDialog_FontSelectBase& d) {
                d.ComboTrackBar_FontSize->setValue(40);
                if (withColor)
                    static_cast<TDialog_FontSelect&>(d).Colors->ComboTrackBar_Color_Blue->setValue(0xFF);
            },
            true);
        // A QLabel is passed straight as the target, so these calls take a label as well as an
        // IFontDialogTarget.
        if (withColor)
            Dialog_FontSelect()->OpenDialog2(&label);
        else
            Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&label);
        QCOMPARE(label.font().pixelSize(), 40);
        // The label starts at 10 by 10, far too small for 40-pixel text, so any resize at all
        // means the dialog fitted it.
        QCOMPARE(label.size() != QSize(10, 10), fits);
        if (withColor)
            QCOMPARE(label.palette().color(QPalette::WindowText).rgba(), 0xFF0000FFu);
    }

    void withoutATargetNothingIsWritten() {
        TRecordingFontTarget item;
        item.font = pixelFont(QStringLiteral("Noto Sans CJK JP"), 30);
        // The first opening makes no changes and cancels; it only leaves the dialog holding this
        // item's 30-pixel font.
        queue({}, false);
        Dialog_FontSelect()->OpenDialog2(&item);
        queue(
            [](TDialog_FontSelectBase& d) {
                // The previous opening's backup is still shown.
                QCOMPARE(d.ComboTrackBar_FontSize->value(), 30);
                d.ComboTrackBar_FontSize->setValue(50);
            },
            false);
        // With no target, the 50-pixel change and the cancel must leave the item from the earlier
        // opening at 30 pixels.
        Dialog_FontSelect()->OpenDialog2(static_cast<IFontDialogTarget*>(nullptr));
        QCOMPARE(item.font.pixelSize(), 30);
    }
};

QTEST_MAIN(TestFontDialogs)
#include "test_font_dialogs.moc"
