// The three pictures of the games log grid, read pixel by pixel.
#include "capture/TXMLMachineConfigSetting.h"
#include "historywindows/GamesLogImages.h"
#include "tests/support/GamesLogDataMetaType.h"

#include <QTest>

#include <vector>

namespace {
// Colours compared by name in several lanes; every pixel check is an exact TAlphaColor match, so
// any change to the drawing palette fails these comparisons.
constexpr TAlphaColor kGrey = 0xFFC0C0C0;
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kGreen = 0xFF008000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;

// BIG on PIN3 (line bit 2), REG on PIN7 (bit 6), ART on the external input (bit 5).
TXMLMachineConfigSetting ImagesModel() {
    TXMLMachineConfigSetting c;
    // UsePinIndex is not the line bit itself: as the comment above says, index 0 selects bit 2,
    // index 3 bit 6 and index 6 bit 5, and virtualSignalChangeCounts depends on exactly these
    // three pairs.
    c.BonusPinSetting[bsiBIG].UsePinIndex = 0;
    c.BonusPinSetting[bsiREG].UsePinIndex = 3;
    c.BonusPinSetting[bsiART].UsePinIndex = 6;
    return c;
}

// Puts the counter number in bits 12 to 15 and ORs the flags into the low bits, so
// ImagesCounter(4, 0x10) is 0x4010 and ImagesCounter(15) is 0xF000.
Word ImagesCounter(int number, Word flags = 0) { return Word((number << 12) | flags); }
} // namespace

class TestGamesLogImages : public QObject {
    Q_OBJECT
private slots:
    void counterPictures() {
        // Argument 0 means no counter is running; the picture is expected to be 44 by 22 pixels.
        const TBarImage none = GamesLogCounterStateImage(0);
        QCOMPARE(none.width, 44);
        QCOMPARE(none.height, 22);
        QCOMPARE(none.pixel(0, 0), TAlphaColor(0xFFC0C0C0));
        QCOMPARE(none.pixel(5, 0), TAlphaColor(0xFF808080));
        QCOMPARE(none.pixel(8, 21), TAlphaColor(0xFF808080));
        QCOMPARE(none.pixel(9, 10), TAlphaColor(0xFFC0C0C0));
        // Counters 2 and 6 run.
        const TBarImage two = GamesLogCounterStateImage(0b100010);
        QCOMPARE(two.pixel(5, 10), TAlphaColor(0xFF808080));
        QCOMPARE(two.pixel(11, 10), kRed);
        QCOMPARE(two.pixel(35, 10), kRed);
        // The judged picture is a separate image with its own background; it is what index -1 from
        // GamesLogCounterStateImageIndex stands for.
        const TBarImage judged = GamesLogJudgedCounterImage();
        QCOMPARE(judged.pixel(0, 0), TAlphaColor(0xFF87CEEB));
        QCOMPARE(judged.pixel(11, 10), TAlphaColor(0xFF808080));
    }

    // Which counter picture a game shows; numbers 7..15 are no counter.
    void counterPictureIndex_data() {
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("index");
        // The four columns fill BonusStatus_OnGameStart in the order BIG, REG, ART, OPT; the
        // expected index sets bit k-1 for each counter number k found, so counters 1 and 4 give
        // 0b1001.
        QTest::newRow("none") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("1 and 4") << int(ImagesCounter(1)) << 0 << 0 << int(ImagesCounter(4)) << 0b1001;
        QTest::newRow("6") << 0 << 0 << int(ImagesCounter(6)) << 0 << 0b100000;
        QTest::newRow("7 is none") << int(ImagesCounter(7)) << 0 << 0 << 0 << 0;
        // Number 15 on BIG adds no bit, so only counter 2 on REG remains and gives 0b10.
        QTest::newRow("15 with 2") << int(ImagesCounter(15)) << int(ImagesCounter(2)) << 0 << 0 << 0b10;
        // Flag 0x10 on the REG slot selects the judged picture (-1), while the same flag on the
        // OPT slot still yields the plain bit for counter 4.
        QTest::newRow("judged REG") << 0 << int(ImagesCounter(2, 0x10)) << 0 << 0 << -1;
        QTest::newRow("judged OPT is not the judged picture") << 0 << 0 << 0 << int(ImagesCounter(4, 0x10)) << 0b1000;
    }
    void counterPictureIndex() {
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        QFETCH(int, opt);
        QFETCH(int, index);
        TGamesLogData_New_d1 r{};
        r.BonusStatus_OnGameStart = {Word(big), Word(reg), Word(art), Word(opt)};
        const int m = GamesLogCounterStateImageIndex(r);
        QCOMPARE(m, index);
        // Whatever the input, the result must be either -1 or a six-bit mask.
        QVERIFY(m >= -1 && m < 64);
    }

    void virtualSignalLanes() {
        // Each lane has three rows: y 20 is the start of the game, y 10 the game itself and y 2
        // its end.
        TGamesLogData_New_d1 r{};
        r.BonusFlag.StartOfGame = SignalBit::BIG;
        r.BonusFlag.InGame = SignalBit::BIG | SignalBit::OPT;
        r.BonusFlag.EndOfGame = SignalBit::REG;
        const TXMLMachineConfigSetting model = ImagesModel();
        // The model is passed by pointer; GamesLogSignalLineChangeCount shows that a null model
        // counts as no changes.
        const TBarImage image = GamesLogVirtualSignalImage(r, &model);
        QCOMPARE(image.width, 31);
        QCOMPARE(image.pixel(0, 0), TAlphaColor(0xFFD3D3D3));
        // BIG: start (bottom) and game (middle), not the end (top).
        QCOMPARE(image.pixel(3, 20), kRed);
        QCOMPARE(image.pixel(3, 10), kRed);
        QCOMPARE(image.pixel(3, 2), kGrey);
        // REG: only at the end.
        QCOMPARE(image.pixel(10, 2), kGreen);
        QCOMPARE(image.pixel(10, 10), kGrey);
        // ART nothing; OPT in the game.
        QCOMPARE(image.pixel(17, 10), kGrey);
        QCOMPARE(image.pixel(24, 10), TAlphaColor(0xFFFFA500));
        QCOMPARE(image.pixel(24, 20), kGrey);
    }

    // The change count of the signal's line refines the middle of BIG, REG and ART.
    void virtualSignalChangeCounts_data() {
        QTest::addColumn<int>("signal"); // 0 BIG, 1 REG, 2 ART
        QTest::addColumn<int>("lineBit");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("onAtStart");
        QTest::addColumn<TAlphaColor>("outer"); // rows 6-8 and 14-16
        QTest::addColumn<TAlphaColor>("inner"); // rows 9-13
        // One change keeps the whole middle solid; two changes with the signal on at start turn
        // the inner rows grey; three or five changes on the signal's own line turn the outer rows
        // white; a count on another line leaves the lane solid.
        QTest::newRow("BIG once") << 0 << 2 << 1 << false << kRed << kRed;
        QTest::newRow("BIG off and on again") << 0 << 2 << 2 << true << kRed << kGrey;
        QTest::newRow("BIG came on") << 0 << 2 << 2 << false << kRed << kRed;
        QTest::newRow("BIG flickered") << 0 << 2 << 5 << false << kWhite << kRed;
        QTest::newRow("REG on PIN7 flickered") << 1 << 6 << 3 << false << kWhite << kGreen;
        QTest::newRow("REG counted on another line") << 1 << 2 << 3 << false << kGreen << kGreen;
        QTest::newRow("ART on the external input") << 2 << 5 << 2 << true << TAlphaColor(0xFF0000FF) << kGrey;
    }
    void virtualSignalChangeCounts() {
        QFETCH(int, signal);
        QFETCH(int, lineBit);
        QFETCH(int, changes);
        QFETCH(bool, onAtStart);
        QFETCH(TAlphaColor, outer);
        QFETCH(TAlphaColor, inner);
        // Signal 0, 1 or 2 gives bit 1, 2 or 4, the BIG, REG and ART bits that
        // PayoutCountTabOfGame also uses.
        const Word bit = Word(1 << signal);
        TGamesLogData_New_d1 r{};
        r.BonusFlag.InGame = bit;
        if (onAtStart)
            r.BonusFlag.StartOfGame = bit;
        // ChangeCount is indexed by line bit, so the count only matters when lineBit is the line
        // the model assigns to the signal.
        r.PinSignalChangeCount.ChangeCount[lineBit] = Word(changes);
        const TXMLMachineConfigSetting model = ImagesModel();
        const TBarImage image = GamesLogVirtualSignalImage(r, &model);
        const int x = 3 + 7 * signal;
        QCOMPARE(image.pixel(x, 7), outer);
        // x + 3 at row 15 is still inside the same 7-pixel lane and checks the lower outer band.
        QCOMPARE(image.pixel(x + 3, 15), outer);
        QCOMPARE(image.pixel(x, 11), inner);
    }

    // A line index the model does not define (a damaged model) counts as no changes.
    void virtualSignalWithBadPinIndex() {
        TGamesLogData_New_d1 r{};
        r.BonusFlag.InGame = SignalBit::BIG;
        // Every line is given 9 changes, so reading any real line would produce a non-zero count.
        std::fill(std::begin(r.PinSignalChangeCount.ChangeCount), std::end(r.PinSignalChangeCount.ChangeCount), 9);
        TXMLMachineConfigSetting model = ImagesModel();
        for (int bad : {5, 7, -1, 1000}) {
            model.BonusPinSetting[bsiBIG].UsePinIndex = bad;
            // The third argument is the signal number, 0 for BIG; each of these indexes must give
            // 0, and the lane's outer row then stays the plain red of a single change.
            QCOMPARE(GamesLogSignalLineChangeCount(r, &model, 0), 0);
            QCOMPARE(GamesLogVirtualSignalImage(r, &model).pixel(3, 7), kRed);
        }
        QCOMPARE(GamesLogSignalLineChangeCount(r, nullptr, 0), 0);
        // Signal 3 is OPT, which the model gives no line, so its count is 0 as well.
        QCOMPARE(GamesLogSignalLineChangeCount(r, &model, 3), 0);
    }

    // The raw lines: active low, coloured by their change count.
    void rawLines() {
        TGamesLogData_New_d1 r{};
        // The lines are active low: clearing the CoinIn, Pin3 and Pin8 bits from AllOff switches
        // exactly those three lines on.
        r.PinData = PinBit::AllOff & ~(PinBit::CoinIn | PinBit::Pin3 | PinBit::Pin8);
        r.PinSignalChangeCount.ChangeCount[1] = 3; // coin out changed
        r.PinSignalChangeCount.ChangeCount[3] = 1; // PIN4 once
        r.PinSignalChangeCount.ChangeCount[6] = 2; // PIN7 more often
        const TBarImage image = GamesLogRawLineImage(r);
        QCOMPARE(image.width, 66);
        // Lane k is read at its centre column 3 + 7k, row 11; nine lanes of 7 pixels plus the
        // margin make up the 66-pixel width.
        const auto lane = [&](int k) { return image.pixel(3 + 7 * k, 11); };
        QCOMPARE(image.pixel(0, 0), TAlphaColor(0xFFD0D0D0));
        // Lanes run from the external input at lane 0 to coin in at lane 8; a line with changes is
        // expected in a change colour in place of its on/off colour, and one change and two
        // changes get different colours.
        QCOMPARE(lane(0), TAlphaColor(0xFFB4B4B4)); // external input off
        QCOMPARE(lane(1), TAlphaColor(0xFFA52A2A)); // PIN8 on
        QCOMPARE(lane(2), TAlphaColor(0xFFFF8C00)); // PIN7 changed twice
        QCOMPARE(lane(3), TAlphaColor(0xFFB0B0B0)); // the common line
        QCOMPARE(lane(4), kGrey);                   // PIN5 off
        QCOMPARE(lane(5), TAlphaColor(0xFFFF0000)); // PIN4 changed once
        QCOMPARE(lane(6), TAlphaColor(0xFFA52A2A)); // PIN3 on
        QCOMPARE(lane(7), TAlphaColor(0xFF20B2AA)); // coin out changed
        QCOMPARE(lane(8), TAlphaColor(0xFF2E8B57)); // coin in on
    }

    void rendersIntoAPixelBuffer() {
        const TBarImage image = GamesLogCounterStateImage(1);
        // The destination is 50 pixels wide against an image width of 44, and starts all zero so
        // that any write past the image width would show up.
        std::vector<std::uint32_t> pixels(50 * 22, 0);
        // The second argument is the row stride in pixels; each row receives only the image's own
        // width, so columns 44 to 49 must keep their 0.
        image.render(pixels.data(), 50);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 50; ++x)
                QCOMPARE(TAlphaColor(pixels[y * 50 + x]), x < 44 ? image.pixel(x, y) : TAlphaColor(0));
    }
};

// Runs under a core application without a GUI, so the images are built and read without any
// widget.
QTEST_GUILESS_MAIN(TestGamesLogImages)
#include "test_games_log_images.moc"
