/*
 * Drives the layout editor's games, bonus and coins setting pages against a real main window,
 * checking that each page is bound to its display item and that its controls change that item. A
 * rig builds the form in a temporary program folder, adds the coin chart, then builds the editor
 * over the form, so each test starts from the state at program start. Tests set controls through
 * the SetControlValue helpers or real key clicks and read the item back. The font dialog is
 * answered through a hook that runs a callback while the dialog is open and then accepts or
 * cancels it.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelectBase.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_SettingPageBase.h"
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterCaptionSetting.h"
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {
// The main window with the layout editor over it: every page bound as at the program's start.
struct TRig {
    // Declared first, so the temporary program folder exists before the form is built and outlives
    // the form and the editor, since members are destroyed in reverse order.
    TTempAppPath app;
    TForm_Main form;
    // Held by pointer so it is built in the constructor body after the coin chart exists; as the
    // last member it is destroyed before the form.
    std::unique_ptr<TForm_LayoutEditor> editor;
    TRig() {
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
    }
    // Finds a display item by object name with a linear search and returns null when none matches,
    // which callers check with QVERIFY.
    QGraphicsObject* item(const QString& name) const {
        for (QGraphicsObject* i : form.DisplayItems())
            if (i->objectName() == name)
                return i;
        return nullptr;
    }
    // The caption page for all start games, which most tests below use.
    TFPLE_Sub_CounterCaptionSetting* allStartGamesPage() const {
        return editor->Setting_Layer2_Games->LayerGames_CounterCaptionSetting_Games_AllStartGames;
    }
};
} // namespace

class TestCaptionPages : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so an answer or request left in the hook by one test cannot reach
    // the next.
    void init() { TDialog_FontSelectBase::answerHook().reset(); }

    // The binding table of the games, bonus and coins pages: each frame is bound to the item it
    // names, the item keeps the frame as its page and shows the frame's hint.
    void bindingTable_data() {
        // Each row is named after its frame; page and frame are object names that LayoutFrame
        // looks up.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("hint"); // empty: the frame only binds
        const auto row = [](const char* page, const char* frame, const char* item, const char16_t* hint) {
            QTest::newRow(frame) << QString::fromLatin1(page) << QString::fromLatin1(frame) << QString::fromLatin1(item)
                                 << QString::fromUtf16(hint);
        };
        const char* games = "Setting_Layer2_Games";
        row(games, "LayerGames_LayerBasePanelSetting_Games", "LayerBasePanel_Layer2_Games", u"ゲーム数パネル");
        row(games, "LayerGames_CounterCaptionSetting_Games_AllStartGames", "CaptionLabel_Games_AllStartGames",
            u"名称：累計スタート数");
        row(games, "LayerGames_CounterCaptionSetting_Games_TotalGames", "CaptionLabel_Games_TotalGames",
            u"名称：総ゲーム数");
        row(games, "LayerGames_CounterCaptionSetting_Games_NowGames1st", "CaptionLabel_Games_NowGames1st",
            u"名称：ゲーム数１");
        row(games, "LayerGames_CounterCaptionSetting_Games_NowGames2nd", "CaptionLabel_Games_NowGames2nd",
            u"名称：ゲーム数２");
        const char* bonus = "Setting_Layer3_Bonus";
        row(bonus, "LayerBonus_LayerBasePanelSetting_Bonus", "LayerBasePanel_Layer3_Bonus", u"ボーナス回数パネル");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus1", "CaptionLabel_Bonus_Bonus1_Caption",
            u"名称：ボーナス回数１");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus2", "CaptionLabel_Bonus_Bonus2_Caption",
            u"名称：ボーナス回数２");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus3", "CaptionLabel_Bonus_Bonus3_Caption",
            u"名称：ボーナス回数３");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus4", "CaptionLabel_Bonus_Bonus4_Caption",
            u"名称：ボーナス回数４");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus5", "CaptionLabel_Bonus_Bonus5_Caption",
            u"名称：ボーナス回数５");
        row(bonus, "LayerBonus_CounterCaptionSetting_Bonus_Bonus6", "CaptionLabel_Bonus_Bonus6_Caption",
            u"名称：ボーナス回数６");
        row(bonus, "LayerBonus_CounterCaptionSetting_BonusCalcRatio1", "CaptionLabel_Bonus_BonusCalcRatio1_Caption",
            u"名称：ボーナス合算１");
        row(bonus, "LayerBonus_CounterCaptionSetting_BonusCalcRatio2", "CaptionLabel_Bonus_BonusCalcRatio2_Caption",
            u"名称：ボーナス合算２");
        row(bonus, "LayerBonus_CounterCaptionSetting_BonusChainBestCount",
            "CaptionLabel_Bonus_BonusChain_BestChainCount_Caption", u"名称：最高継続回数");
        row(bonus, "LayerBonus_CounterCaptionSetting_BonusChainNowCount",
            "CaptionLabel_Bonus_BonusChain_NowChainCount_Caption", u"名称：現在継続回数");
        const char* coins = "Setting_Layer4_Coins";
        row(coins, "LayerCoins_LayerBasePanelSetting_Coins", "LayerBasePanel_Layer4_Coins", u"コイン枚数パネル");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_TotalCoins", "CaptionLabel_Coins_TotalCoin",
            u"名称：差枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_PayoutRatio", "CaptionLabel_Coins_PayoutRatio",
            u"名称：出玉率");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_HighestTotalCoins", "CaptionLabel_Coins_HighestTotalCoins",
            u"名称：最高差枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_LowestTotalCoins", "CaptionLabel_Coins_LowestTotalCoins",
            u"名称：最低差枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_BestHoldingCoins", "CaptionLabel_Coins_BestHoldingCoins",
            u"名称：最高手持ち枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_NowHoldingCoins", "CaptionLabel_Coins_NowHoldingCoins",
            u"名称：現在手持ち枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_BestCoinsContinuousTotal",
            "CaptionLabel_Coins_BestCoinsContinuousTotal", u"名称：最高継続枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal",
            "CaptionLabel_Coins_NowCoinsContinuousTotal", u"名称：現在継続枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_TotalCoinIn", "CaptionLabel_Coins_TotalCoinIn",
            u"名称：累計投入枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut", "CaptionLabel_Coins_TotalCoinOut",
            u"名称：累計払出枚数");
        row(coins, "LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins", "CaptionLabel_Coins_BonusGetCoins",
            u"名称：ボーナス獲得枚数");
        // The extra bonus-get-coins frame targets the same caption as the caption frame above, has
        // no hint, and is checked on its own branch.
        row(coins, "LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting",
            "CaptionLabel_Coins_BonusGetCoins", u"");
    }
    void bindingTable() {
        QFETCH(QString, page);
        QFETCH(QString, frame);
        QFETCH(QString, item);
        QFETCH(QString, hint);
        TRig rig;
        // A null result means the table names a frame the editor does not have.
        TFPLE_SubFrameBase* f = rig.editor->LayoutFrame(page, frame);
        QVERIFY(f);
        // qobject_cast yields null if the named item is missing or is not a TDisplayItem, which
        // fails the next check.
        auto* target = qobject_cast<TDisplayItem*>(rig.item(item));
        QVERIFY(target);
        // The extra frame only points at the caption and is not the caption's bound frame, so the
        // general checks below do not apply and the row ends here.
        if (auto* extra = qobject_cast<TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting*>(f)) {
            QCOMPARE(static_cast<TDisplayItem*>(extra->NowTargetCaptionLabel()), target);
            // The caption's page stays its caption frame.
            QVERIFY(dynamic_cast<TFPLE_Sub_CounterCaptionSetting*>(target->SynchronizeLayoutSettingFrame));
            return;
        }
        // The binding runs both ways: the frame names the item, and the item names the frame back.
        QCOMPARE(f->LayoutItem(), static_cast<QGraphicsObject*>(target));
        QCOMPARE(dynamic_cast<TFPLE_SubFrameBase*>(target->SynchronizeLayoutSettingFrame), f);
        QCOMPARE(target->Hint(), hint);
        // A bound frame reports open; a frame made outside the editor does not, as the next test
        // checks.
        QVERIFY(f->IsOpen());
        // Captions and counters count from their layer, the panel from the layer base.
        QCOMPARE(f->PositionRelativeToLayer(), qobject_cast<TFPCaptionLabel*>(target) != nullptr);
        // All four geometry boxes exist on every bound frame.
        QVERIFY(f->PositionXBox() && f->PositionYBox() && f->WidthBox() && f->HeightBox());
    }

    // A frame not bound to an item changes nothing and does not fail, whatever is set.
    void unboundFramesDoNothing() {
        // Frames made on their own, outside the editor, have no item.
        TFPLE_Sub_CounterCaptionSetting caption;
        TFPLE_Sub_LayerBasePanelSetting panel;
        TFPLE_Sub_Coins_Counter_BonusGetCoins_AdditionalSetting extra;
        QVERIFY(!caption.IsOpen());
        for (TFPLE_SubFrameBase* frame :
             {static_cast<TFPLE_SubFrameBase*>(&caption), static_cast<TFPLE_SubFrameBase*>(&panel),
              static_cast<TFPLE_SubFrameBase*>(&extra)}) {
            // Every value kind is written to every control, whatever the control is, so a
            // mismatched kind must also pass without failing.
            for (QWidget* control : frame->LayoutControls()) {
                SetControlValue_Bool(control, false);
                SetControlValue_Int(control, 3);
                SetControlValue_Text(control, QStringLiteral("x"));
            }
            // Layout steps that would touch the item run with no item and leave LayoutItem null.
            frame->RunLayoutStep(TLayoutPageStep::AutoResizeOff);
            frame->RunLayoutStep(TLayoutPageStep::RedrawItem);
            QVERIFY(!frame->LayoutItem());
        }
        // The font button of an unbound caption frame opens no dialog, so the hook records no
        // request.
        caption.Button_Caption_FontSelect->click();
        QCOMPARE(TDialog_FontSelectBase::answerHook().takeRequests().size(), 0);
    }

    // The panel's position boxes move its layer: the captions keep their places on the panel.
    void basePanelBoxesMoveTheLayer() {
        TRig rig;
        TFPLE_Sub_LayerBasePanelSetting* page =
            rig.editor->Setting_Layer2_Games->LayerGames_LayerBasePanelSetting_Games;
        TFPLE_Sub_CounterCaptionSetting* captionPage = rig.allStartGamesPage();
        // The caption is placed at (10, 6) inside its layer before the layer moves.
        SetControlValue_Int(captionPage->NumberBox_Caption_PosX, 10);
        SetControlValue_Int(captionPage->NumberBox_Caption_PosY, 6);
        // Moving the panel to (120, -30) moves the whole games layer, and the panel sits at the
        // layer origin, so its scene position equals the layer's.
        page->NumberBox_LayerBasePanel_PosX->setValue(120);
        page->NumberBox_LayerBasePanel_PosY->setValue(-30);
        QCOMPARE(rig.form.Layout_Layer2_Games->pos(), QPointF(120, -30));
        QCOMPARE(rig.form.LayerBasePanel_Layer2_Games->scenePos(), QPointF(120, -30));
        const TFPCaptionLabel* caption = rig.form.CaptionLabel_Games_AllStartGames;
        QCOMPARE(caption->pos(), QPointF(10, 6));
        // Scene position = layer (120, -30) + caption (10, 6) = (130, -24), while the caption's
        // own position and its box stay unchanged.
        QCOMPARE(caption->scenePos(), QPointF(130, -24));
        QCOMPARE(captionPage->NumberBox_Caption_PosX->value(), 10);
        // The other layers stay where they are.
        QCOMPARE(rig.form.Layout_Layer3_Bonus->pos(), QPointF(0, 0));
        // The corner type takes the radius box's value, which square corners forget.
        SetControlValue_Int(page->NumberBox_FrameBoxLine_CornerRadius, 9);
        // Type 0 and then type 4: the radius of 9 has to come back from the box, not from a value
        // the item kept.
        SetControlValue_Int(page->PopupBox_FrameBoxLine_CornerType, 0);
        SetControlValue_Int(page->PopupBox_FrameBoxLine_CornerType, 4);
        QCOMPARE(rig.form.LayerBasePanel_Layer2_Games->FrameBoxLineCornerRadius(), 9);
    }

    // With auto-resize on the area boxes are disabled and show the caption's size, also after the
    // outline or the margin changed it; off, they size the caption again.
    void autoResizeBoxesFollowTheText() {
        TRig rig;
        TFPLE_Sub_CounterCaptionSetting* page = rig.allStartGamesPage();
        const TFPCaptionLabel* caption = rig.form.CaptionLabel_Games_AllStartGames;
        // With auto-resize on, the caption sizes itself and the page copies that size into the
        // disabled boxes.
        SetControlValue_Bool(page->Switch_Caption_AutoResize, true);
        QVERIFY(!page->NumberBox_Caption_AreaWidth->isEnabled() && !page->NumberBox_Caption_AreaHeight->isEnabled());
        const QSizeF plain = caption->Size();
        QCOMPARE(page->NumberBox_Caption_AreaWidth->value(), int(plain.width()));
        // An outline thickness of 3 adds 3 on each side, so 6 to both width and height.
        SetControlValue_Int(page->PopupBox_Caption_Font_Border_Thickness, 3);
        QCOMPARE(caption->Size(), plain + QSizeF(6, 6));
        QCOMPARE(page->NumberBox_Caption_AreaWidth->value(), int(plain.width()) + 6);
        QCOMPARE(page->NumberBox_Caption_AreaHeight->value(), int(plain.height()) + 6);
        // A margin of 2 adds 2 on each side, 4 more, so the height is plain + 6 + 4 = plain + 10.
        SetControlValue_Int(page->PopupBox_Caption_Font_DrawMargin, 2);
        QCOMPARE(page->NumberBox_Caption_AreaHeight->value(), int(plain.height()) + 10);
        // A longer text widens it.
        SetControlValue_Text(page->Edit_Caption_ChangeText, QStringLiteral("累計スタート数（本日）"));
        // The width box follows the new text width, which exceeds the earlier plain width plus
        // outline.
        QCOMPARE(page->NumberBox_Caption_AreaWidth->value(), int(caption->Width()));
        QVERIFY(caption->Width() > plain.width() + 6);
        // With auto-resize off the boxes are enabled again, and a width entered there is applied
        // to the caption.
        SetControlValue_Bool(page->Switch_Caption_AutoResize, false);
        QVERIFY(page->NumberBox_Caption_AreaWidth->isEnabled());
        SetControlValue_Int(page->NumberBox_Caption_AreaWidth, 200);
        QCOMPARE(caption->Width(), 200.0);
    }

    // The user text: typing stops at 20 characters, a longer stored text is kept, and blanks
    // never reach the caption.
    void userTextTyping() {
        TRig rig;
        TFPLE_Sub_CounterCaptionSetting* page = rig.allStartGamesPage();
        QLineEdit* edit = page->Edit_Caption_ChangeText;
        // The text is set as stored data rather than typed, so the 20-character typing limit does
        // not cut it.
        const QString stored = QStringLiteral("二十一文字を超える長い名称をそのまま保つテキスト");
        QVERIFY(stored.size() > 20);
        SetControlValue_Text(edit, stored);
        QCOMPARE(edit->text(), stored);
        QCOMPARE(rig.form.CaptionLabel_Games_AllStartGames->CaptionText(), stored);
        edit->clear();
        // Typing goes through the line edit's limit: a leading blank plus 19 letters fill the 20
        // characters, and the rest is dropped.
        QTest::keyClicks(edit, QStringLiteral(" abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(edit->text(), QStringLiteral(" abcdefghijklmnopqrs"));
        // The caption gets the text without its leading blank.
        QCOMPARE(rig.form.CaptionLabel_Games_AllStartGames->CaptionText(), QStringLiteral("abcdefghijklmnopqrs"));
        edit->clear();
        // An emptied box gives the caption back its default name.
        QCOMPARE(rig.form.CaptionLabel_Games_AllStartGames->CaptionText(), QStringLiteral("累計スタート数"));
    }

    // The coins page's caption boxes show their item's name while empty; the bonus-get-coins
    // texts reach the caption in their bonus mode, without their blanks.
    void coinsPageTexts() {
        TRig rig;
        TFPLE_Setting_LayerCoins* coins = rig.editor->Setting_Layer4_Coins;
        // While empty, each caption box on the coins page shows its item's default name as
        // placeholder.
        QCOMPARE(coins->LayerCoins_CounterCaptionSetting_Coins_TotalCoinOut->Edit_Caption_ChangeText->placeholderText(),
                 QStringLiteral("累計払出枚数"));
        QCOMPARE(
            coins->LayerCoins_CounterCaptionSetting_Coins_BonusGetCoins->Edit_Caption_ChangeText->placeholderText(),
            QStringLiteral("獲得枚数"));
        // The all-start-games page shows a different placeholder instead of an item name.
        QCOMPARE(rig.allStartGamesPage()->Edit_Caption_ChangeText->placeholderText(),
                 QStringLiteral("機種定義ファイルに従う"));
        auto* extra = coins->LayerCoins_CounterValueSetting_Coins_BonusGetCoins_AdditionalSettting;
        TFPCaptionLabel* caption = rig.form.CaptionLabel_Coins_BonusGetCoins;
        // The caption shows the text of its current bonus mode, and REG mode is chosen first.
        caption->SetTextBonusMode(cltbmREG);
        // Surrounding blanks are trimmed before the text reaches the caption.
        SetControlValue_Text(extra->Edit_Caption_ChangeText_REG, QStringLiteral(" REG獲得 "));
        QCOMPARE(caption->CaptionText(), QStringLiteral("REG獲得"));
        // The BIG text is stored but not shown while the caption is in REG mode.
        SetControlValue_Text(extra->Edit_Caption_ChangeText_BIG, QStringLiteral("BIG獲得"));
        QCOMPARE(caption->CaptionText(), QStringLiteral("REG獲得"));
        // Switching to BIG mode shows the stored BIG text.
        caption->SetTextBonusMode(cltbmBIG);
        QCOMPARE(caption->CaptionText(), QStringLiteral("BIG獲得"));
        // This frame keeps its displayed-game-count group hidden.
        QVERIFY(extra->GroupBox_LeaveDisplayedGameCount->isHidden());
    }

    // The font button opens the font dialog with colour on the caption: changes apply live (a
    // caption that sizes itself follows, and so do its boxes), "キャンセル" restores.
    void fontDialog_data() {
        // ok chooses whether the dialog is accepted or cancelled after the callback has run.
        QTest::addColumn<bool>("ok");
        QTest::newRow("決定") << true;
        QTest::newRow("キャンセル") << false;
    }
    void fontDialog() {
        QFETCH(bool, ok);
        TRig rig;
        TFPLE_Sub_CounterCaptionSetting* page = rig.allStartGamesPage();
        const TFPCaptionLabel* caption = rig.form.CaptionLabel_Games_AllStartGames;
        // Auto-resize is on, so the font size change also has to resize the caption and its boxes.
        SetControlValue_Bool(page->Switch_Caption_AutoResize, true);
        // The font and size before the dialog, used to check the cancel case.
        const QFont before = caption->TextFont();
        const QSizeF sizeBefore = caption->Size();
        QSizeF during;
        int boxDuring = 0;
        // The callback runs while the dialog is open: it sets size 40 and records the live caption
        // size and height box, and then the dialog closes as ok says.
        TDialog_FontSelectBase::answerHook().setNextAnswer({[&](TDialog_FontSelectBase& d) {
                                                                d.ComboTrackBar_FontSize->setValue(40);
                                                                during = caption->Size();
                                                                boxDuring = page->NumberBox_Caption_AreaHeight->value();
                                                            },
                                                            ok});
        // The checks below rely on the callback having run and the answer having been given by the
        // time the click returns.
        page->Button_Caption_FontSelect->click();
        // Changes apply while the dialog is open: the caption has grown, and the height box
        // already shows its new height.
        QVERIFY(during.height() > sizeBefore.height());
        QCOMPARE(boxDuring, int(during.height()));
        if (ok) {
            // When accepted, the size stays 40 and the page's size label shows it.
            QCOMPARE(caption->TextFont().pixelSize(), 40);
            QCOMPARE(page->Label_Caption_FontSize_Value->text(), QStringLiteral("40"));
        } else {
            // When cancelled, the font, size and box return to their values from before the
            // dialog.
            QCOMPARE(caption->TextFont().family(), before.family());
            QCOMPARE(caption->TextFont().pixelSize(), before.pixelSize());
            QCOMPARE(caption->Size(), sizeBefore);
            QCOMPARE(page->NumberBox_Caption_AreaHeight->value(), int(sizeBefore.height()));
        }
    }
};

// A full application is needed because the pages and the form are widgets.
QTEST_MAIN(TestCaptionPages)
#include "test_caption_pages.moc"
