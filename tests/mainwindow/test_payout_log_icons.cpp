// The payout icons and what each cell of the coin payout log shows.
#include "core/CaptureRecords.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"

#include <QPainter>
#include <QTest>

#include <vector>

namespace {

// A games log whose game g (1..) paid payouts[g - 1] in the bonus state states[g - 1].
struct TGames {
    // Slot 0 is left as a default record, so game g sits at index g and slot 0 plays the part of
    // the log before the first game.
    std::vector<TGamesLogData_New_d1> log;
    // Sizing the log to games.size() + 1 leaves slot 0 default. For {{3, 0}, {0, 0}, {12, REG}}
    // the log has 4 slots and games 1..3 land at indices 1..3.
    TGames(std::initializer_list<std::pair<int, Word>> games) : log(games.size() + 1) {
        int g = 1;
        for (const auto& [payout, state] : games) {
            log[size_t(g)].CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
            log[size_t(g)].BonusFlag.StartOfGame = state;
            ++g;
        }
    }
    // With no start given, StartLogIndex is the last slot, the newest game. For three games that
    // is 3. Passing 0 gives the state right after a reset, where no game has been logged.
    TPayoutLogView view(TCoinPayoutLogValueType type, int start = -1) const {
        TPayoutLogView v;
        v.GamesLog = log.data();
        v.GamesLogSlots = int(log.size());
        v.StartLogIndex = start < 0 ? int(log.size()) - 1 : start;
        v.ValueType = type;
        return v;
    }
};

// The backgrounds for the normal, BIG and REG bonus states. init puts them first in
// PayoutLogIconBGColors, in that order.
constexpr QRgb BgNormal = 0xC0FFFFFF, BgBIG = 0xFFFF0000, BgREG = 0xFFADFF2F;

} // namespace

class TestPayoutLogIcons : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around every test function. Each test therefore starts with freshly
    // loaded icons, a type table of pliiNumber only, and this five-entry background table.
    void init() {
        LoadPayoutLogIcons();
        PayoutLogIconBGColors = {BgNormal, BgBIG, BgREG, 0xFF00FFFF, 0xFFFFA500};
    }
    void cleanup() { FreePayoutLogIcons(); }

    void iconsAreLoaded() {
        QCOMPARE(PayoutCountDigitBitmaps[3].size(), QSize(16, 32));
        QCOMPARE(PayoutCountMiniBitmaps[18].size(), QSize(12, 12));
        QCOMPARE(TwoDigitNumberBitmaps[99].size(), QSize(32, 32));
        // Every image slot is 32x32. Right after loading, the slots from pliiNumber to
        // pliiBonusBAR are available except pliiReserved2, and every other slot is not.
        for (int slot = 0; slot < PayoutLogIconImageCount; ++slot) {
            QCOMPARE(PayoutLogIconImageTable[size_t(slot)].Bitmap.size(), QSize(32, 32));
            const bool usable = slot >= pliiNumber && slot <= pliiBonusBAR && slot != pliiReserved2;
            QCOMPARE(PayoutLogIconImageTable[size_t(slot)].Available, usable);
        }
        // The freshly loaded type table maps every bonus state and payout to pliiNumber.
        for (const auto& row : PayoutLogIconTypeTable)
            for (TPayoutLogIconType entry : row)
                QCOMPARE(entry, pliiNumber);
    }

    // One digit is centred; two stand side by side.
    void numberImagesFromTheDigits() {
        // Draws digit d at x on a transparent 32x32 image. A 16-wide digit at x = 8 is centred,
        // since (32 - 16) / 2 = 8.
        const auto digitAt = [](int d, int x) {
            QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter(&image).drawImage(x, 0, PayoutCountDigitBitmaps[size_t(d)]);
            return image;
        };
        QCOMPARE(TwoDigitNumberBitmaps[7], digitAt(7, 8));
        QImage both = digitAt(4, 0);
        // For 42 the tens digit 4 is at x 0 and the units digit 2 is at x 16, filling the 32
        // pixels.
        QPainter(&both).drawImage(16, 0, PayoutCountDigitBitmaps[2]);
        QCOMPARE(TwoDigitNumberBitmaps[42], both);
    }

    void cellsShowTheLatestGamesNewestFirst() {
        // The games pay 3, 0 and 12, and the last is a REG game. StartLogIndex is 3, so cell 1
        // reads game 3.
        const TGames games{{3, 0}, {0, 0}, {12, SignalBit::REG}};
        const TPayoutLogView v = games.view(cplvtText);
        // Cells 1..3 show games 3, 2, 1; the rest are before the first game.
        QCOMPARE(PayoutLogCell(v, 1).Text, QStringLiteral("12"));
        QCOMPARE(PayoutLogCell(v, 1).Background, BgREG);
        // Game 2 paid 0. With the view's default zero-show type, a zero payout shows an empty
        // text, the same as plitvzstNull below.
        QCOMPARE(PayoutLogCell(v, 2).Text, QString());
        QCOMPARE(PayoutLogCell(v, 3).Text, QStringLiteral("3"));
        QCOMPARE(PayoutLogCell(v, 3).Background, BgNormal);
        // Cells 4..6 would read slot 0 and earlier, which hold no game.
        for (int cell = 4; cell <= 6; ++cell) {
            const TPayoutLogCell empty = PayoutLogCell(v, cell);
            QVERIFY(empty.Empty);
            QCOMPARE(empty.Background, PayoutLogEmptyCellColor);
            QCOMPARE(empty.Text, QStringLiteral("-"));
        }
        // Right after a reset every cell is empty, in both forms.
        QVERIFY(PayoutLogCell(games.view(cplvtText, 0), 1).Empty);
        // With StartLogIndex 0, even the image form has no icon and no mini number.
        const TPayoutLogCell icon = PayoutLogCell(games.view(cplvtImage, 0), 1);
        QVERIFY(icon.Empty);
        QVERIFY(!icon.Icon);
        QVERIFY(!icon.MiniNumber);
    }

    void zeroPayoutInNumberForm_data() {
        QTest::addColumn<int>("zeroShow");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << int(plitvzstNumber) << QStringLiteral("0");
        QTest::newRow("bar") << int(plitvzstZeroBar) << QStringLiteral("-");
        QTest::newRow("nothing") << int(plitvzstNull) << QString();
    }
    void zeroPayoutInNumberForm() {
        QFETCH(int, zeroShow);
        QFETCH(QString, text);
        const TGames games{{0, 0}};
        TPayoutLogView v = games.view(cplvtText);
        // The data column stores the type as int, so it is cast back here.
        v.ZeroShowType = TPayoutLogIcon_TextValueZeroShowType(zeroShow);
        QCOMPARE(PayoutLogCell(v, 1).Text, text);
    }

    void iconCells_data() {
        QTest::addColumn<int>("payout");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("mini");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<int>("iconSlot");   // -1: the number image
        QTest::addColumn<int>("iconNumber"); // the number image shown
        QTest::addColumn<int>("miniNumber"); // -1: none
        // State 1 selects the BIG row and the BIG background. With mini numbers asked for, the
        // payout 8 also shows as a mini bitmap.
        QTest::newRow("bell in BIG") << 8 << 1 << int(pliiBell) << true << BgBIG << int(pliiBell) << 0 << 8;
        QTest::newRow("bell, no mini asked") << 8 << 1 << int(pliiBell) << false << BgBIG << int(pliiBell) << 0 << -1;
        QTest::newRow("number entry") << 8 << 1 << int(pliiNumber) << true << BgBIG << -1 << 8 << -1;
        // Rows without a symbol entry (colour only, bar) and a zero payout never get a mini
        // number, even when asked.
        QTest::newRow("colour only: no mini")
            << 3 << 0 << int(pliiColorNull) << true << BgNormal << int(pliiColorNull) << 0 << -1;
        QTest::newRow("bar: no mini") << 0 << 0 << int(pliiHorzBar) << true << BgNormal << int(pliiHorzBar) << 0 << -1;
        QTest::newRow("zero with a symbol: no mini")
            << 0 << 0 << int(pliiCherry) << true << BgNormal << int(pliiCherry) << 0 << -1;
        // A payout at or above PayoutLogIconValueCount has no table entry, so the cell falls back
        // to the number image. 120 is capped at 99.
        QTest::newRow("above the table") << 17 << 0 << int(pliiBell) << true << BgNormal << -1 << 17 << -1;
        QTest::newRow("120 shows 99") << 120 << 0 << int(pliiBell) << true << BgNormal << -1 << 99 << -1;
        // State 3 carries both bonus bits. The cell takes the BIG background and the BIG row of
        // the table.
        QTest::newRow("BIG and REG at once: BIG")
            << 2 << 3 << int(pliiCherry) << true << BgBIG << int(pliiCherry) << 0 << 2;
    }
    void iconCells() {
        QFETCH(int, payout);
        QFETCH(int, state);
        QFETCH(int, entry);
        QFETCH(bool, mini);
        QFETCH(QRgb, background);
        QFETCH(int, iconSlot);
        QFETCH(int, iconNumber);
        QFETCH(int, miniNumber);
        const TGames games{{payout, Word(state)}};
        // b is the table row the cell will read, so writing the entry there makes the cell use it.
        const TPayoutLogIcon_BonusSignalTypeIndex b = PayoutLogBonusState(Word(state));
        // Payouts outside the table are not written, because the index would run past the row.
        if (payout < PayoutLogIconValueCount)
            PayoutLogIconTypeTable[b][size_t(payout)] = TPayoutLogIconType(entry);
        TPayoutLogView v = games.view(cplvtImage);
        v.UseImageMiniValue = mini;
        const TPayoutLogCell cell = PayoutLogCell(v, 1);
        QVERIFY(!cell.Empty);
        QCOMPARE(cell.Background, background);
        // Icons are compared by address, so the cell must point into the shared tables.
        const QImage* icon = iconSlot >= 0 ? &PayoutLogIconImageTable[size_t(iconSlot)].Bitmap
                                           : &TwoDigitNumberBitmaps[size_t(iconNumber)];
        QCOMPARE(cell.Icon, icon);
        QCOMPARE(cell.MiniNumber, miniNumber >= 0 ? &PayoutCountMiniBitmaps[size_t(miniNumber)] : nullptr);
    }

    void validationTurnsUnusableIconsIntoNumbers() {
        struct TRecordingGrid : IPayoutLogIconSelectFrame {
            int refreshed = 0;
            void RefreshIcons() override { ++refreshed; }
        } grid;
        struct TRecordingStrip : ICoinPayoutLogFrame {
            int refreshed = 0;
            void RefreshPayoutCoinLog() override { ++refreshed; }
        } strip;
        // Only the REG select frame is registered here. The other slots of
        // PayoutLogIconSelectFrames are left as they are.
        PayoutLogIconSelectFrames[plibstREG] = &grid;
        CoinPayoutLogFrame = &strip;
        PayoutLogIconTypeTable[plibstNormal][1] = pliiUserIcon1; // never loaded
        PayoutLogIconTypeTable[plibstNormal][2] = pliiCherry;
        PayoutLogIconTypeTable[plibstBIG][3] = pliiReserved2;
        // Marking user icon 2 available keeps its entry through validation, while user icon 1
        // stays unavailable.
        PayoutLogIconImageTable[pliiUserIcon1 + 1].Available = true; // user icon 2 loaded
        PayoutLogIconTypeTable[plibstBIG][4] = TPayoutLogIconType(pliiUserIcon1 + 1);
        ValidatePayoutLogIconTable();
        // The frames live on this stack, so the globals are cleared before the function returns.
        PayoutLogIconSelectFrames[plibstREG] = nullptr;
        CoinPayoutLogFrame = nullptr;
        // Entries naming an unavailable slot become pliiNumber. Available ones, including the
        // loaded user icon, are kept.
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][1], pliiNumber);
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][2], pliiCherry);
        QCOMPARE(PayoutLogIconTypeTable[plibstBIG][3], pliiNumber);
        QCOMPARE(int(PayoutLogIconTypeTable[plibstBIG][4]), pliiUserIcon1 + 1);
        QCOMPARE(grid.refreshed, 1);
        QCOMPARE(strip.refreshed, 1);
    }
};

QTEST_MAIN(TestPayoutLogIcons)
#include "test_payout_log_icons.moc"
