#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/TTaggedImage.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "pictures/TPictureQueue.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {
// A strip of 15 cells `width` / 15 wide: a dark background (the colour key, top left) with one
// light bar per cell, so that its transparent copy differs from it.
QImage Strip(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0xFF202020u);
    const int cell = std::max(1, width / 15);
    for (int x = 0; x + cell <= width; x += cell)
        for (int y = 2; y < height - 2; ++y)
            image.setPixel(x + cell / 2, y, 0xFFFFE040u);
    return image;
}

// User slot n of the digit-image table filled with a strip, as "参照" would.
void FillUserSlot(int n, const QImage& strip) {
    QImage copy = strip.copy();
    SetCounterImageFromBitmap(CounterImageTable[size_t(FirstUserCounterImage + n - 1)], copy, false);
}

// The main window with the layout editor (and the digit-image picker) over it, as the program
// wires them.
struct TCounterPagesRig {
    TTempAppPath app;
    TForm_Main form;
    std::unique_ptr<TForm_LayoutEditor> editor;
    std::unique_ptr<TForm_SegImageSelect> picker;
    TCounterPagesRig() {
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
        picker = std::make_unique<TForm_SegImageSelect>(editor.get());
    }
    TFPLE_Sub_CounterValueSetting* totalGames() const {
        return editor->Setting_Layer2_Games->LayerGames_CounterValueSetting_Games_TotalGames;
    }
    TFPLE_Sub_CounterValueSetting* bonusValue(int i) const {
        return editor->Setting_Layer3_Bonus->LayerBonus_CounterValueSetting_Bonus[i];
    }
    TFPLE_Sub_CounterRatioSetting* bonusRatio(int i) const {
        return editor->Setting_Layer3_Bonus->LayerBonus_CounterRatioSetting_Bonus[i];
    }
    TFPLE_Sub_CounterRatioSetting* payoutRatio() const {
        return editor->Setting_Layer4_Coins->LayerCoins_CounterRatioSetting_Coins_PayoutRatio;
    }
    TFPLE_Sub_CounterImageSetting* strips() const {
        return editor->Setting_Layer9_CounterImage->LayoutEditSetting_CounterImageSetting;
    }
};

// The colours a counter draws with: its state colours, (font, outline, background) by state.
QList<QRgb> StateColours(const TFPCounter* c) {
    QList<QRgb> out;
    for (int s = 0; s < CounterLookSlotCount; ++s) {
        const auto slot = TCounterLookSlot(s);
        out << c->Settings().TextFontColor(slot) << c->Settings().TextBorderColor(slot)
            << c->Settings().TextBackColor(slot);
    }
    return out;
}
} // namespace

class TestCounterPages : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
    }

    // Every value and ratio counter of pages 2 to 4 is bound, with its hint, and its page open.
    void bindings() {
        TCounterPagesRig rig;
        const struct {
            TFPCounter* counter;
            const char16_t* hint;
            TCounterGroupType group;
        } rows[] = {
            {rig.form.Counter_Games_AllStartGames, u"数値：累計スタート数", cgtGames},
            {rig.form.Counter_Games_NowGames2nd, u"数値：ゲーム数２", cgtGames},
            {rig.form.Counter_Bonus_Bonus4_Value, u"回数：ボーナス回数４", cgtBonusValue},
            {rig.form.Counter_Bonus_Bonus6_Ratio, u"確率：ボーナス回数６", cgtBonusRatio},
            {rig.form.Counter_Bonus_BonusCalcRatio2_Value, u"確率：ボーナス合算２", cgtBonusRatio},
            {rig.form.Counter_Bonus_BonusChain_NowChainCount_Value, u"回数：現在継続回数", cgtBonusChain},
            {rig.form.Counter_Coins_TotalCoin, u"枚数：差枚数", cgtInBonus},
            {rig.form.Counter_Coins_PayoutRatio, u"数値：出玉率", cgtBonusRatio},
            {rig.form.Counter_Coins_NowHoldingCoins, u"枚数：現在手持ち枚数", cgtCoins},
            {rig.form.Counter_Coins_BonusGetCoins, u"枚数：ボーナス獲得枚数", cgtBonusGetCoinsCounter},
            {rig.form.Counter_SubCounterValue[2], u"数値：サブカウンタ３", cgtSubCounter},
            {rig.form.Counter_SubCounterRatio[6], u"確率：サブカウンタ７", cgtBonusRatio},
        };
        for (const auto& r : rows) {
            QVERIFY(r.counter->SynchronizeLayoutSettingFrame);
            QCOMPARE(r.counter->Hint(), QString::fromUtf16(r.hint));
            QCOMPARE(int(r.counter->CounterGroupType()), int(r.group));
            auto* page = dynamic_cast<TFPLE_Sub_CounterSettingBase*>(r.counter->SynchronizeLayoutSettingFrame);
            QVERIFY(page);
            QVERIFY(page->IsOpen());
            QCOMPARE(page->LayoutItem(), static_cast<QGraphicsObject*>(r.counter));
        }
        int bound = 0;
        for (TFPCounter* c : rig.editor->LayerCounters())
            bound += c->SynchronizeLayoutSettingFrame != nullptr;
        // 22 value and 9 ratio counters, and the 8 values and 8 ratios of the sub counters.
        QCOMPARE(bound, 47);
        // Binding a ratio fills the list for its kind and sets its default digits.
        QCOMPARE(rig.payoutRatio()->PopupBox_Ratio_ValueFormatType->currentText(),
                 QStringLiteral("６桁 ( ３桁 + 小数点第１位 + ％ )"));
        QCOMPARE(rig.bonusRatio(0)->PopupBox_Ratio_ValueFormatType->itemText(0),
                 QStringLiteral("６桁 ( 1/ + ２桁 + 小数点第１位 )"));
    }

    // The page's choices reach the counter and come back from it, for every effect code.
    void effectCodes_data() {
        QTest::addColumn<int>("code");
        for (int code : {0,   100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204,
                         205, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309})
            QTest::addRow("%d", code) << code;
    }
    void effectCodes() {
        QFETCH(int, code);
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        SetControlValue_Int(page->PopupBox_CounterEffect_EffectType, code / 100);
        SetControlValue_Int(page->PopupBox_CounterEffect_EffectDirection, code % 100);
        const TCounterEffectType chosen = counter->Settings().workCounterEffectType;
        QCOMPARE(*CounterEffectOfCode(code), chosen);
        // Read back from the counter after the page was moved elsewhere.
        SetControlValue_Int(page->PopupBox_CounterEffect_EffectType, code / 100 == 3 ? 1 : 3);
        counter->SetCounterEffectType(chosen);
        page->GetCounterValueSettingFromCounter();
        QCOMPARE(page->PopupBox_CounterEffect_EffectType->currentIndex(), code / 100);
        QCOMPARE(page->PopupBox_CounterEffect_EffectDirection->currentIndex(), code % 100);
        QCOMPARE(page->PopupBox_CounterEffect_EffectDirection->count(),
                 int(CounterEffectDirectionTexts(code / 100).size()));
        QCOMPARE(counter->Settings().workCounterEffectType, chosen);
    }

    // Pages list equal entries from one shared list: each popup keeps its own choice, and a page
    // that changes its list (the effect directions, a ratio's formats) leaves the others' alone.
    void popupListsStayTheirOwn() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* games = rig.totalGames();
        TFPLE_Sub_CounterValueSetting* bonus = rig.bonusValue(0);
        const int directions = bonus->PopupBox_CounterEffect_EffectDirection->count();
        games->PopupBox_CounterEffect_EffectType->setCurrentIndex(3);
        QCOMPARE(games->PopupBox_CounterEffect_EffectDirection->count(), 10);
        QCOMPARE(bonus->PopupBox_CounterEffect_EffectDirection->count(), directions);
        QCOMPARE(bonus->PopupBox_CounterEffect_EffectType->currentIndex(), 0);
        games->PopupBox_CounterEffect_EffectType->setCurrentIndex(1);
        bonus->PopupBox_CounterEffect_EffectType->setCurrentIndex(2);
        QCOMPARE(games->PopupBox_CounterEffect_EffectType->currentIndex(), 1);
        QCOMPARE(rig.payoutRatio()->PopupBox_Ratio_ValueFormatType->currentText(),
                 QStringLiteral("６桁 ( ３桁 + 小数点第１位 + ％ )"));
        QCOMPARE(rig.bonusRatio(0)->PopupBox_Ratio_ValueFormatType->itemText(0),
                 QStringLiteral("６桁 ( 1/ + ２桁 + 小数点第１位 )"));
    }

    // Choosing "回転" fills ten directions and turns the counter at once; a page turn and the two
    // in-out effects read back as "なし".
    void effectsTheListCannotShow() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        page->PopupBox_CounterEffect_EffectType->setCurrentIndex(3);
        QCOMPARE(page->PopupBox_CounterEffect_EffectDirection->count(), 10);
        QCOMPARE(page->PopupBox_CounterEffect_EffectDirection->currentText(), QStringLiteral("正回転:中央"));
        QCOMPARE(counter->Settings().workCounterEffectType, cetRotate_Forward_Center);
        for (TCounterEffectType effect :
             {cetPageUp, cetPageDown, cetFrameInOut_TopBottom_A, cetFrameInOut_TopBottom_B}) {
            counter->SetCounterEffectType(effect);
            page->GetCounterValueSettingFromCounter();
            QCOMPARE(page->PopupBox_CounterEffect_EffectType->currentText(), QStringLiteral("なし"));
            QCOMPARE(page->PopupBox_CounterEffect_EffectDirection->currentText(), QStringLiteral("なし"));
        }
    }

    // 0.7 s and 0.9 s read back as their entries and stay what they were.
    void durations_data() {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.7") << 0.7f << "０.７秒";
        QTest::newRow("0.9") << 0.9f << "０.９秒";
        QTest::newRow("0.2") << 0.2f << "０.２秒";
    }
    void durations() {
        QFETCH(float, seconds);
        QFETCH(QString, text);
        TCounterPagesRig rig;
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        counter->SetCounterEffectDuration(seconds);
        rig.totalGames()->GetCounterValueSettingFromCounter();
        QCOMPARE(rig.totalGames()->PopupBox_CounterEffect_EffectDuration->currentText(), text);
        QCOMPARE(counter->Settings().workCounterEffectDuration, seconds);
    }

    // A preview's tag that names no strip falls back when it is handed to the counter: to the
    // state's default on the value page (0 for an entry that has a size but no picture), to 0 on
    // the ratio page; the preview then shows what the counter uses.
    void indexFallbacks_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("valueIndex");
        QTest::addColumn<int>("ratioIndex");
        QTest::newRow("12, user slot 3 empty, always on") << 1 << 12 << "" << 3 << 0;
        QTest::newRow("12, user slot 3 empty, payout check") << 4 << 12 << "" << 4 << 0;
        QTest::newRow("25, outside the table") << 2 << 25 << "" << 3 << 0;
        QTest::newRow("-1, outside the table") << 4 << -1 << "" << 4 << 0;
        QTest::newRow("an entry of zero size") << 1 << 13 << "zero size" << 3 << 0;
        QTest::newRow("an entry without picture") << 1 << 13 << "no picture" << 0 << 0;
        QTest::newRow("a filled user slot is kept") << 1 << 13 << "filled" << 13 << 13;
        QTest::newRow("a built-in strip is kept") << 3 << 2 << "" << 2 << 2;
    }
    void indexFallbacks() {
        QFETCH(int, state);
        QFETCH(int, tag);
        QFETCH(QString, entry);
        QFETCH(int, valueIndex);
        QFETCH(int, ratioIndex);
        TCounterPagesRig rig;
        CounterImageEntry& e = CounterImageTable[13];
        if (entry == QLatin1String("filled")) {
            FillUserSlot(4, Strip(150, 20));
        } else if (entry == QLatin1String("zero size")) {
            FillUserSlot(4, Strip(150, 20));
            e.StripWidth = 0;
        } else if (entry == QLatin1String("no picture")) {
            FillUserSlot(4, Strip(150, 20));
            e.StripImage = QImage();
        }
        const QList<std::pair<TFPLE_Sub_CounterSettingBase*, int>> pages = {{rig.bonusValue(0), valueIndex},
                                                                            {rig.bonusRatio(0), ratioIndex}};
        for (const auto& [page, expected] : pages) {
            SetControlValue_Int(page->Preview(state), tag);
            page->SetCounterImageIndexToCounter();
            QCOMPARE(page->BoundCounter()->ImageIndex(TCounterLookSlot(state)), expected);
            QCOMPARE(page->Preview(state)->Tag(), expected);
        }
    }

    // The bonus-state rows each kind of counter shows, and their captions.
    void groupRows_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QStringList>("imageCaptions");
        QTest::addColumn<QStringList>("colorCaptions");
        QTest::newRow("games") << int(cgtGames) << "10000" << QStringList{} << QStringList{};
        QTest::newRow("coins") << int(cgtCoins) << "10000" << QStringList{} << QStringList{};
        QTest::newRow("bonus value") << int(cgtBonusValue) << "11111"
                                     << QStringList{"ボーナス中\n常時点灯", "ボーナス中\n点滅(ON)",
                                                    "ボーナス中\n点滅(OFF)", "ボーナス中\n枚数チェック"}
                                     << QStringList{"ボーナス中常時点灯", "ボーナス中点滅(ON)", "ボーナス中点滅(OFF)",
                                                    "ボーナス中枚数チェック"};
        QTest::newRow("in bonus") << int(cgtInBonus) << "11111"
                                  << QStringList{"BIG中\n獲得枚数", "REG中\n獲得枚数", "ART中\n獲得枚数",
                                                 "OPT中\n獲得枚数"}
                                  << QStringList{"BIG中獲得枚数", "REG中獲得枚数", "ART中獲得枚数", "OPT中獲得枚数"};
        QTest::newRow("sub counter") << int(cgtSubCounter) << "11000" << QStringList{"自動カウント"}
                                     << QStringList{"自動カウント"};
        QTest::newRow("chain") << int(cgtBonusChain) << "10110" << QStringList{"更新時\n点滅(ON)", "更新時\n点滅(OFF)"}
                               << QStringList{"更新時点滅(ON)", "更新時点滅(OFF)"};
        QTest::newRow("bonus get coins") << int(cgtBonusGetCoinsCounter) << "11111"
                                         << QStringList{"信号種別１(BIG)", "信号種別２(REG)", "信号種別３(ART)",
                                                        "仮想信号(OPT)"}
                                         << QStringList{"信号種別１(BIG)", "信号種別２(REG)", "信号種別３(ART)",
                                                        "仮想信号(OPT)"};
    }
    void groupRows() {
        QFETCH(int, group);
        QFETCH(QString, visible);
        QFETCH(QStringList, imageCaptions);
        QFETCH(QStringList, colorCaptions);
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting page;
        TFPCounter counter;
        page.SetTargetCounter(&counter, TCounterGroupType(group), QStringLiteral("x"));
        QStringList images, colours;
        for (int state = 0; state < 5; ++state) {
            const bool shown = visible[state] == QLatin1Char('1');
            QCOMPARE(!page.ImageRow(state)->isHidden(), shown);
            QCOMPARE(!page.ColorRow(state)->isHidden(), shown);
            if (shown && state > 0) {
                images << page.ImageRowCaption(state)->text();
                colours << page.ColorRowCaption(state)->text();
            }
        }
        QCOMPARE(page.ImageRowCaption(0)->text(), QStringLiteral("通常"));
        QCOMPARE(images, imageCaptions);
        QCOMPARE(colours, colorCaptions);
    }

    // A ratio page shows only the normal rows; the hidden rows' colours reach the counter all
    // the same.
    void ratioHiddenRowsKeepTheirValues() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterRatioSetting* page = rig.bonusRatio(2);
        for (int state = 1; state < 5; ++state) {
            QVERIFY(page->ImageRow(state)->isHidden());
            QVERIFY(page->ColorRow(state)->isHidden());
        }
        QVERIFY(!page->ImageRow(0)->isHidden());
        SetControlValue_Color(page->StateColorButton(clsBlinkOFF, 2), 0xFF123456u);
        SetControlValue_Int(page->Preview(clsPayoutCheck), 2);
        page->SetCounterImageIndexToCounter();
        page->SetCounterTextColorToCounter();
        QCOMPARE(page->BoundCounter()->Settings().TextBackColor(clsBlinkOFF), QRgb(0xFF123456u));
        QCOMPARE(page->BoundCounter()->ImageIndex(clsPayoutCheck), 2);
    }

    // The area calculators with a strip's own size and with sizes given.
    void areaCalculators() {
        TCounterPagesRig rig;
        FillUserSlot(1, Strip(240, 21));
        TFPLE_Sub_CounterValueSetting* value = rig.totalGames();
        SetControlValue_Int(value->Image_CounterImage_Normal, 10);
        value->SetCounterImageIndexToCounter();
        SetControlValue_Int(value->PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, 2);
        QCOMPARE(value->PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits->currentText(), QStringLiteral("３桁"));
        value->Button_ImageTypeProperty_CalcAreaSize_BaseOriginal->click();
        QCOMPARE(value->NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth->value(), 16);
        QCOMPARE(value->NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight->value(), 21);
        QCOMPARE(rig.form.Counter_Games_TotalGames->Size(), QSizeF(48, 21));
        SetControlValue_Int(value->NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight, 24);
        SetControlValue_Int(value->PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, 4);
        value->Button_ImageTypeProperty_CalcAreaSize->click();
        QCOMPARE(rig.form.Counter_Games_TotalGames->Size(), QSizeF(80, 24));

        TFPLE_Sub_CounterRatioSetting* ratio = rig.bonusRatio(0);
        SetControlValue_Int(ratio->PopupBox_Ratio_ValueFormatType, 3);
        QCOMPARE(ratio->PopupBox_Ratio_ValueFormatType->currentText(),
                 QStringLiteral("８桁 ( 1/ + ３桁 + 小数点第２位 )"));
        SetControlValue_Int(ratio->NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth, 16);
        SetControlValue_Int(ratio->NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight, 24);
        ratio->Button_ImageTypeProperty_CalcAreaSize->click();
        QCOMPARE(rig.form.Counter_Bonus_Bonus1_Ratio->Size(), QSizeF(128, 24));
        QCOMPARE(ratio->NumberBox_Ratio_AreaWidth->value(), 128);
        // A percent ratio at its first entry from a 240 x 21 strip: five cells of 16.
        TFPLE_Sub_CounterRatioSetting* payout = rig.payoutRatio();
        SetControlValue_Int(payout->Image_CounterImage_Normal, 10);
        payout->SetCounterImageIndexToCounter();
        SetControlValue_Int(payout->PopupBox_Ratio_ValueFormatType, 0);
        payout->Button_ImageTypeProperty_CalcAreaSize_BaseOriginal->click();
        QCOMPARE(rig.form.Counter_Coins_PayoutRatio->Size(), QSizeF(80, 21));
    }

    // The picker lists the filled entries in table order and highlights the state's choice;
    // "キャンセル" and a click outside change nothing, "決定" writes the choice and the page
    // shows it.
    void picker() {
        TCounterPagesRig rig;
        FillUserSlot(3, Strip(150, 20));
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        SetControlValue_Int(page->Image_CounterImage_Bonus_AlwaysOn, 12);
        page->SetCounterImageIndexToCounter();
        QCOMPARE(counter->ImageIndex(clsAlwaysON), 12);
        TForm_SegImageSelect* picker = rig.picker.get();
        QCOMPARE(Form_SegImageSelect(), picker);
        page->PreviewButton(citAlwaysON)->click();
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->SelectImageIndex(), 12);
        QVERIFY(picker->SegObject(12)->Highlighted());
        QCOMPARE(picker->SegObject(12)->Label_Caption->text(), QStringLiteral("ユーザー３"));
        QCOMPARE(picker->SegObject(9)->Label_Caption->text(), QStringLiteral("既定10"));
        for (int i = 0; i < CounterImageTableSize; ++i)
            QCOMPARE(!picker->SegObject(i)->isHidden(), i <= 4 || i == 12);
        QCOMPARE(picker->height(), 6 * 32 + 39 + 4);
        // "キャンセル".
        picker->SetSelectImageIndex(2);
        picker->Button_Cancel->click();
        QVERIFY(!picker->isVisible());
        QCOMPARE(counter->ImageIndex(clsAlwaysON), 12);
        // A click outside the picker.
        page->PreviewButton(citAlwaysON)->click();
        QVERIFY(picker->isVisible());
        QTest::mouseClick(picker->SegObject(3), Qt::LeftButton);
        QCOMPARE(picker->SelectImageIndex(), 3);
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(!picker->isVisible());
        QCOMPARE(counter->ImageIndex(clsAlwaysON), 12);
        // "決定".
        page->PreviewButton(citAlwaysON)->click();
        QTest::mouseClick(picker->SegObject(3), Qt::LeftButton);
        picker->Button_OK->click();
        QVERIFY(!picker->isVisible());
        QCOMPARE(counter->ImageIndex(clsAlwaysON), 3);
        QCOMPARE(page->Image_CounterImage_Bonus_AlwaysOn->Tag(), 3);
        // An index outside the table highlights nothing and keeps the selection.
        picker->SetSelectImageIndex(25);
        QCOMPARE(picker->SelectImageIndex(), 3);
    }

    // The ratio page's only picker is the normal row's.
    void ratioPicker() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterRatioSetting* page = rig.bonusRatio(1);
        page->PreviewButton(citBlinkON)->click();
        QVERIFY(!rig.picker->isVisible());
        page->PreviewButton(citNormal)->click();
        QVERIFY(rig.picker->isVisible());
        QTest::mouseClick(rig.picker->SegObject(4), Qt::LeftButton);
        rig.picker->Button_OK->click();
        QCOMPARE(rig.form.Counter_Bonus_Bonus2_Ratio->ImageIndex(clsNormal), 4);
        QCOMPARE(page->Image_CounterImage_Normal->Tag(), 4);
    }

    // "参照": a strip 150 pixels wide is taken (cells of 10) and named relative to Layout/; one
    // 149 wide is refused with the message and leaves the slot as it was; a file that does not
    // decode leaves it too and says so on the status line.
    // "参照" takes a strip whose width is a multiple of 15; any other picture, and a file that is
    // no usable picture at all, is refused in the message dialog (as every picture page refuses
    // one) and the slot keeps the strip it had.
    void referenceStrip_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // the message dialog's text, or a part of it
        QTest::newRow("150 wide") << "150" << QString();
        QTest::newRow("149 wide") << "149" << QStringLiteral("画像ファイルの幅が15の倍数ではありません");
        QTest::newRow("not a picture") << "garbage" << QStringLiteral("（画像として読み込めません）");
        QTest::newRow("a side past 8192") << "9000" << QStringLiteral("（画像の一辺が8192ピクセルを超えています）");
        QTest::newRow("past 64 MB") << "huge" << QStringLiteral("（ファイルサイズが64MBを超えています）");
    }
    void referenceStrip() {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        TCounterPagesRig rig;
        TFPLE_Sub_CounterImageSetting* strips = rig.strips();
        FillUserSlot(2, Strip(300, 30));
        const QString file = rig.app.path() + QStringLiteral("Layout/strips/a.png");
        QDir().mkpath(rig.app.path() + QStringLiteral("Layout/strips"));
        if (kind == QLatin1String("garbage")) {
            rig.app.writeFile(QStringLiteral("Layout/strips/a.png"), QByteArray("\x89PNG not really", 15));
        } else if (kind == QLatin1String("huge")) {
            // A strip of the right width, followed by nothing a decoder reads: only the size is
            // wrong (the file is sparse on the disk).
            QVERIFY(Strip(150, 20).save(file));
            QFile big(file);
            QVERIFY(big.resize(PictureFileSizeLimit + 1));
        } else {
            QVERIFY(Strip(kind.toInt(), 20).save(file));
        }
        TFileDialogs::answerHook().setNextAnswer(file);
        if (!refusal.isEmpty())
            TDialog_MyDialog::answerHook().setNextAnswer(1);
        strips->Button_UserImage_Refarence(2)->click();
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("ユーザー画像ファイルの選択"));
        QVERIFY(asked[0].folder.endsWith(QStringLiteral("Layout/")));
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        const CounterImageEntry& entry = CounterImageTable[11];
        if (refusal.isEmpty()) {
            QCOMPARE(entry.StripWidth, 150);
            QCOMPARE(entry.GlyphWidth, 10);
            QCOMPARE(strips->Edit_UserImage_FileName(2)->text(), QStringLiteral("strips\\a.png"));
            QVERIFY(messages.isEmpty());
            return;
        }
        // The slot keeps the strip it had.
        QCOMPARE(entry.StripWidth, 300);
        QVERIFY(strips->Edit_UserImage_FileName(2)->text().isEmpty());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].type, 2);
        QCOMPARE(messages[0].caption, QStringLiteral("画像ファイル不適切"));
        if (kind == QLatin1String("149"))
            QCOMPARE(messages[0].text, refusal);
        else
            QVERIFY2(messages[0].text.contains(refusal), qPrintable(messages[0].text));
    }

    // A strip read from its file is kept only as the slot's own copies (as given and transparent):
    // they count against the pictures' one ceiling while the table holds them, and no longer once
    // the slot is cleared.
    void aStripFromItsFileCountsWhileTheSlotHoldsIt() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterImageSetting* strips = rig.strips();
        TPictureQueue& queue = TPictureQueue::Instance();
        const QString file = rig.app.path() + QStringLiteral("Layout/strips/a.png");
        QDir().mkpath(rig.app.path() + QStringLiteral("Layout/strips"));
        QVERIFY(Strip(150, 20).save(file));
        const std::int64_t before = queue.PicturesHeld();
        TFileDialogs::answerHook().setNextAnswer(file);
        strips->Button_UserImage_Refarence(2)->click();
        QVERIFY(queue.WaitForPictures());
        const CounterImageEntry& entry = CounterImageTable[11];
        QCOMPARE(entry.StripWidth, 150);
        QCOMPARE(queue.PicturesHeld() - before, 2 * entry.StripImage.sizeInBytes());
        strips->Button_UserImage_Clear(2)->click();
        QCOMPARE(queue.PicturesHeld(), before);
    }

    // Switching a slot's transparency draws every counter that uses it again at once.
    void transparencyRedrawsCounters() {
        TCounterPagesRig rig;
        FillUserSlot(1, Strip(150, 20));
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        SetControlValue_Int(page->PopupBox_CounterValue_ValueType, 0);
        SetControlValue_Int(page->Image_CounterImage_Normal, 10);
        page->SetCounterImageIndexToCounter();
        counter->SetCounterIntValue(1234);
        const QImage opaque = counter->ShownValueBitmap();
        QCOMPARE(qAlpha(opaque.pixel(0, 0)), 255);
        rig.strips()->Switch_UserImage_UseTransparent(1)->setChecked(true);
        QVERIFY(CounterImageTable[10].UseTransparent);
        QCOMPARE(qAlpha(counter->ShownValueBitmap().pixel(0, 0)), 0);
        rig.strips()->Switch_UserImage_UseTransparent(1)->setChecked(false);
        QCOMPARE(counter->ShownValueBitmap(), opaque);
    }

    // Clearing a slot a bonus-layer counter uses puts that counter back on the first built-in
    // strip at once, and its page shows index 0 (so that a save writes what the counter uses).
    void clearingASlotRevalidatesEveryLayer() {
        TCounterPagesRig rig;
        FillUserSlot(1, Strip(150, 20));
        rig.strips()->Edit_UserImage_FileName(1)->setText(QStringLiteral("a.png"));
        TFPLE_Sub_CounterValueSetting* page = rig.bonusValue(2);
        SetControlValue_Int(page->Image_CounterImage_Normal, 10);
        SetControlValue_Int(page->Image_CounterImage_Bonus_Blink_Off, 10);
        page->SetCounterImageIndexToCounter();
        TFPLE_Sub_CounterRatioSetting* ratio = rig.payoutRatio();
        SetControlValue_Int(ratio->Image_CounterImage_Normal, 10);
        ratio->SetCounterImageIndexToCounter();
        QCOMPARE(rig.form.Counter_Bonus_Bonus3_Value->ImageIndex(clsNormal), 10);
        rig.strips()->Button_UserImage_Clear(1)->click();
        QCOMPARE(CounterImageTable[10].StripWidth, 0);
        QVERIFY(rig.strips()->Edit_UserImage_FileName(1)->text().isEmpty());
        QCOMPARE(rig.form.Counter_Bonus_Bonus3_Value->ImageIndex(clsNormal), 0);
        QCOMPARE(rig.form.Counter_Bonus_Bonus3_Value->ImageIndex(clsBlinkOFF), 0);
        QCOMPARE(page->Image_CounterImage_Normal->Tag(), 0);
        QCOMPARE(page->Image_CounterImage_Bonus_Blink_Off->Tag(), 0);
        QCOMPARE(ratio->Image_CounterImage_Normal->Tag(), 0);
        QCOMPARE(rig.form.Counter_Coins_PayoutRatio->ImageIndex(clsNormal), 0);
    }

    // After a strip changed, every page reads its counter again and every counter is drawn once,
    // in the look its page holds: not once for each control the page reads back.
    void aStripChangeDrawsEveryCounterOnce() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        SetControlValue_Int(page->PopupBox_CounterValue_ValueType, 1);
        SetControlValue_Color(page->StateColorButton(clsNormal, 2), 0xFF0000FFu);
        const QList<TFPCounter*> counters = rig.editor->LayerCounters();
        QCOMPARE(counters.size(), 47);
        QList<int> before;
        for (const TFPCounter* c : counters) {
            QVERIFY(c->CounterDrawEnabled);
            before << c->ValueDrawCount();
        }
        rig.editor->CounterImageRefresh();
        for (int i = 0; i < counters.size(); ++i)
            QCOMPARE(counters[i]->ValueDrawCount() - before[i], 1);
        QCOMPARE(counter->ShownValueBitmap().pixel(0, 0), 0xFF0000FFu);
        QCOMPARE(page->StateColorButton(clsNormal, 2)->color(), TAlphaColor(0xFF0000FFu));
    }

    // A colour chosen on the page shows on the counter at once, whatever its change effect
    // (a frame-in effect draws new values into the image that slides in next).
    void newLookShowsAtOnce_data() {
        QTest::addColumn<int>("effectType");
        QTest::addColumn<int>("direction");
        QTest::newRow("no effect") << 0 << 0;
        QTest::newRow("frame in from below") << 1 << 5;
        QTest::newRow("frame out") << 2 << 0;
        QTest::newRow("turn") << 3 << 0;
    }
    void newLookShowsAtOnce() {
        QFETCH(int, effectType);
        QFETCH(int, direction);
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        counter->CounterDrawEnabled = true;
        SetControlValue_Int(page->PopupBox_CounterValue_ValueType, 1);
        SetControlValue_Int(page->PopupBox_CounterEffect_EffectType, effectType);
        SetControlValue_Int(page->PopupBox_CounterEffect_EffectDirection, direction);
        SetControlValue_Int(page->PopupBox_CounterValue_Font_TextBorder_Thickness, 0);
        SetControlValue_Color(page->StateColorButton(clsNormal, 0), 0xFFFF0000u);
        const auto hasRed = [&] {
            const QImage shown = counter->ShownValueBitmap().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) == 0xFFFF0000u)
                        return true;
            return false;
        };
        QVERIFY(hasRed());
        QVERIFY(!counter->CounterEffectRunning());
    }

    // A page applies its controls to its counter at once; without a counter it does nothing.
    void changesReachTheCounter() {
        TCounterPagesRig rig;
        TFPLE_Sub_CounterValueSetting* page = rig.totalGames();
        TFPCounter* counter = rig.form.Counter_Games_TotalGames;
        SetControlValue_Int(page->NumberBox_CounterValue_PosX, 321);
        SetControlValue_Int(page->NumberBox_CounterValue_PosY, -12);
        SetControlValue_Int(page->NumberBox_CounterValue_AreaWidth, 5000);
        SetControlValue_Bool(page->Switch_ShowCounterValue, false);
        SetControlValue_Color(page->StateColorButton(clsPayoutCheck, 0), 0xFF00FF00u);
        SetControlValue_Text(page->Edit_CounterValue_Font_AdditionalText, QStringLiteral("G"));
        SetControlValue_Int(page->PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, 6);
        QCOMPARE(counter->pos(), QPointF(321, -12));
        QCOMPARE(counter->Width(), 1920.0);
        QVERIFY(!counter->isVisible());
        QCOMPARE(counter->Settings().TextFontColor(clsPayoutCheck), QRgb(0xFF00FF00u));
        QCOMPARE(counter->Settings().workCounterTextAdditionalText, QStringLiteral("G"));
        QCOMPARE(counter->CounterBaseDigits(), 7);
        QVERIFY(!counter->Settings().workCounterEffectStop_NowLayoutEditing);

        TFPLE_Sub_CounterValueSetting unbound;
        const QList<QRgb> before = StateColours(counter);
        SetControlValue_Int(unbound.NumberBox_CounterValue_PosX, 5);
        SetControlValue_Color(unbound.StateColorButton(clsNormal, 0), 0xFFFF0000u);
        unbound.GetCounterValueSettingFromCounter();
        unbound.SetCounterImageIndexToCounter();
        QCOMPARE(StateColours(counter), before);
        QCOMPARE(unbound.Label_CounterValue_FontName_Value->text(), QStringLiteral("---------------"));
    }
};

QTEST_MAIN(TestCounterPages)
#include "test_counter_pages.moc"
