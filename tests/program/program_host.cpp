// The whole program over a temporary program folder, with one of its windows opened, for looking
// at it (screenshots): program_host [layouteditor [page [tab [frame/control=value ...]]]] or
// program_host selection (mouse editing, grid and a selected item) or program_host userstrip
// [picker] (a user digit strip loaded and chosen for two counters, the picker left open) or
// program_host itemswitch [withcaption] [switch ...] (the item show/hide window). The
// editor lies beside the main window when the screen holds both, else over it. Each
// frame/control=value sets a control of a frame of the shown page as a user would (a switch takes
// on/off, a colour button a hex ARGB, an edit its text, every other control a number), so that a
// screenshot shows the main window following the page.
#include "core/AppPaths.h"
#include "core/ui/ControlValue.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/ui/TFPLE_SettingPageBase.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFPObjectMoveSelection.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "mainwindow/CounterTypes.h"
#include "mainwindow/DisplayImages.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallQtJapaneseTranslation();
    TTempAppPath folder;
    const QStringList args = app.arguments();
    TProgram::TOptions options;
    options.versionCheck = [] {};
    TProgram program(options);
    program.Create();
    program.Form_Main->move(0, 0);
    program.Form_Main->show();
    if (args.value(1) == QLatin1String("layouteditor")) {
        QTimer::singleShot(300, [&] {
            TForm_LayoutEditor* editor = program.Form_LayoutEditor;
            editor->ShowLayoutEditor();
            const int beside = program.Form_Main->frameGeometry().right() + 8;
            const bool room = beside + editor->frameGeometry().width() <= editor->screen()->geometry().width();
            editor->move(room ? beside : 200, room ? 0 : 120);
            const int page = args.value(2).toInt();
            editor->TreeView_Menu->setCurrentItem(editor->TreeView_Menu->topLevelItem(page));
            if (TFPLE_SettingPageBase* shown = editor->Pages().value(page); shown && args.size() > 3)
                shown->TabControl_Main->setCurrentIndex(args.value(3).toInt());
            for (const QString& set : args.mid(4)) {
                const qsizetype slash = set.indexOf(u'/');
                const qsizetype equals = set.indexOf(u'=');
                if (slash < 0 || equals < slash)
                    continue;
                const TFPLE_SubFrameBase* frame = editor->LayoutFrame(
                    editor->Pages().value(page) ? editor->Pages().value(page)->objectName() : QString(),
                    set.left(slash));
                QWidget* control = frame ? frame->LayoutControl(set.mid(slash + 1, equals - slash - 1)) : nullptr;
                const QString value = set.mid(equals + 1);
                if (qobject_cast<QCheckBox*>(control))
                    SetControlValue_Bool(control, value == QLatin1String("on"));
                else if (qobject_cast<TColorButton*>(control))
                    SetControlValue_Color(control, value.toUInt(nullptr, 16));
                else if (qobject_cast<QLineEdit*>(control))
                    SetControlValue_Text(control, value);
                else if (control)
                    SetControlValue_Int(control, value.toInt());
            }
        });
    }
    if (args.value(1) == QLatin1String("selection")) {
        // Mouse editing with the grid on and the text information box selected, the editor out of
        // the main window's way.
        QTimer::singleShot(300, [&] {
            TForm_LayoutEditor* editor = program.Form_LayoutEditor;
            editor->ShowLayoutEditor();
            editor->move(760, 420);
            editor->Switch_ObjectMoveUseMouseEnable->setChecked(true);
            editor->Switch_ShowObjectGrid->setChecked(true);
            editor->ObjectMoveSelection()->SetSelectionTarget(program.Form_Main->Info_TextInfomation);
        });
    }
    if (args.value(1) == QLatin1String("userstrip")) {
        // A user digit strip drawn here (amber glyphs on black, 15 cells of 16 x 24), loaded into
        // user slot 1 by "参照", then chosen in the picker for the normal look of the first bonus
        // count and of the total games.
        QTimer::singleShot(300, [&] {
            QImage strip(15 * 16, 24, QImage::Format_ARGB32);
            strip.fill(0xFF000000u);
            {
                QPainter p(&strip);
                QFont font;
                font.setPixelSize(22);
                font.setBold(true);
                p.setFont(font);
                p.setPen(QColor(0xFF, 0xA0, 0x20));
                for (int i = 0; i < 15; ++i)
                    p.drawText(QRect(i * 16, 0, 16, 24), Qt::AlignCenter, CounterGlyphChars.at(i));
            }
            QDir().mkpath(AppPath() + QStringLiteral("Layout/strips"));
            const QString file = AppPath() + QStringLiteral("Layout/strips/amber.png");
            strip.save(file);
            TForm_LayoutEditor* editor = program.Form_LayoutEditor;
            editor->ShowLayoutEditor();
            editor->move(640, 60);
            TFileDialogs::answerHook().setEnabled(true);
            TFileDialogs::answerHook().setNextAnswer(file);
            editor->Setting_Layer9_CounterImage->LayoutEditSetting_CounterImageSetting->Button_UserImage_Refarence(1)
                ->click();
            TFPLE_Sub_CounterValueSetting* pages[] = {
                editor->Setting_Layer3_Bonus->LayerBonus_CounterValueSetting_Bonus[0],
                editor->Setting_Layer2_Games->LayerGames_CounterValueSetting_Games_TotalGames};
            for (TFPLE_Sub_CounterValueSetting* page : pages) {
                page->PreviewButton(0)->click();
                Form_SegImageSelect()->SetSelectImageIndex(FirstUserCounterImage);
                Form_SegImageSelect()->Button_OK->click();
            }
            editor->TreeView_Menu->setCurrentItem(editor->TreeView_Menu->topLevelItem(3));
            // "userstrip picker": the picker left open under the first bonus count's preview.
            if (args.value(2) == QLatin1String("picker"))
                QTimer::singleShot(300, [pages] { pages[0]->PreviewButton(0)->click(); });
        });
    }
    if (args.value(1) == QLatin1String("itemswitch")) {
        // The item show/hide window from the main menu, beside the main window; the switches named
        // after it are toggled ("withcaption" turns "名称も切替" on first).
        QTimer::singleShot(300, [&] {
            program.Form_Main->Action_Tools_LayoutItemSwitch->trigger();
            TForm_LayoutItemSwitch* window = program.Form_LayoutItemSwitch;
            const int beside = program.Form_Main->frameGeometry().right() + 8;
            const bool room = beside + window->frameGeometry().width() <= window->screen()->geometry().width();
            window->move(room ? beside : 260, room ? 0 : 40);
            for (const QString& name : args.mid(2)) {
                if (name == QLatin1String("withcaption"))
                    window->Switch_withCaption->setChecked(true);
                else if (QCheckBox* s = window->ItemSwitch(name))
                    s->toggle();
            }
        });
    }
    return app.exec();
}
