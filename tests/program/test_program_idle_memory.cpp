// What the program holds once it idles: pictures drawn at start-up keep their pixels and nothing
// more, and pictures that look the same are one picture.
#include "extras/ISoundOutput.h"
#include "extras/SoundEffects.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TForm_SoundUnit.h"
#include "extras/ui/TForm_SubCounter.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TGamesLogCellDelegate.h"
#include "historywindows/ui/TGamesLogGridModel.h"
#include "mainwindow/BuiltinPictures.h"
#include "mainwindow/PayoutLogIcons.h"
#include "program/TProgram.h"
#include "tests/program/TProgramRig.h"

#include <QImage>
#include <QResource>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The heap's bytes in use (every arena, and the blocks it mapped on their own).
qint64 HeapInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

qint64 PixelBytes(const std::vector<QImage>& images) {
    qint64 bytes = 0;
    for (const QImage& image : images)
        bytes += image.sizeInBytes();
    return bytes;
}

// An audio output that is always there and plays nothing.
class TSilentOutput : public ISoundOutput {
public:
    bool Open(QString&) override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    bool IsAlive() const override { return true; }
    bool Play(const QByteArray&, QString&) override { return true; }
    void Stop() override {}
};

// Each kept picture's own bookkeeping (the image's header and its allocator overhead), far below
// the few kilobytes of painting machinery an image keeps once a painter has drawn on it.
constexpr qint64 kBookkeepingPerPicture = 1024;
} // namespace

class TestProgramIdleMemory : public QObject {
    Q_OBJECT
private slots:
    void drawnPicturesKeepOnlyTheirPixels_data() {
        QTest::addColumn<std::function<std::vector<QImage>()>>("make");
        // The payout log's numbers 0..99, made from the digit pictures.
        QTest::newRow("payout numbers") << std::function<std::vector<QImage>()>([] {
            MakeTwoDigitNumberBitmaps();
            return std::vector<QImage>(TwoDigitNumberBitmaps.begin(), TwoDigitNumberBitmaps.end());
        });
        // Every built-in picture (digit strips, bonus and payout icons, graph glyphs).
        QTest::newRow("built-in pictures") << std::function<std::vector<QImage>()>([] {
            static const QStringList names = BuiltinPictureNames();
            std::vector<QImage> pictures;
            pictures.reserve(std::size_t(names.size()));
            for (const QString& name : names)
                pictures.push_back(BuiltinPicture(name));
            return pictures;
        });
    }
    void drawnPicturesKeepOnlyTheirPixels() {
#if !defined(__GLIBC__)
        QSKIP("the heap's use is read from glibc");
#endif
        QFETCH(std::function<std::vector<QImage>()>, make);
        LoadPayoutLogIcons();
        const auto drop = [](std::vector<QImage>& pictures) {
            pictures.clear();
            for (QImage& number : TwoDigitNumberBitmaps)
                number = QImage();
        };
        // Once drawn and dropped, so that fonts, glyph caches and tables made on first use are in
        // place before the count.
        std::vector<QImage> kept = make();
        drop(kept);
        // What the pictures hold is what their going gives back: caches that drawing grows on the
        // way (a few kilobytes more or less from run to run) stay when the pictures go.
        kept = make();
        const qint64 pixels = PixelBytes(kept);
        const std::size_t count = kept.size();
        const qint64 with = HeapInUse();
        drop(kept);
        const qint64 held = with - HeapInUse();
        QVERIFY(pixels > 0);
        QVERIFY2(held <= pixels + qint64(count) * kBookkeepingPerPicture,
                 qPrintable(QStringLiteral("%1 pictures of %2 bytes of pixels held %3 bytes")
                                .arg(count)
                                .arg(pixels)
                                .arg(held)));
        FreePayoutLogIcons();
    }

    // The games log's 65 counter-state pictures wait for the grid's first drawing: the window
    // comes into being at start-up and most runs never open it.
    void gamesLogPicturesWaitForTheFirstDrawing() {
#if !defined(__GLIBC__)
        QSKIP("the heap's use is read from glibc");
#endif
        const TGamesLogCellColors colors;
        const int rows = 0;
        TGamesLogGridModel model(colors, rows);
        // Once, so that whatever the first delegate sets up for all is in place before the count.
        delete new TGamesLogCellDelegate(model, colors);
        const qint64 before = HeapInUse();
        const auto delegate = std::make_unique<TGamesLogCellDelegate>(model, colors);
        const qint64 grown = HeapInUse() - before;
        QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(grown)));
    }

    // The effect sounds are played from where the program carries them, not from a copy.
    void effectSoundsAreNotCopied() {
        TSilentOutput output;
        const TForm_SoundUnit unit(&output);
        for (int t = SEPlayCountStart; t <= SEPlayBeep02; ++t) {
            const QResource carried(SoundEffectResourcePath(TSEPlayType(t)));
            const QByteArray& wave = unit.SEData(TSEPlayType(t));
            QVERIFY(!wave.isEmpty());
            QCOMPARE(static_cast<const void*>(wave.constData()), static_cast<const void*>(carried.data()));
        }
    }

    void subCounterTilesShareTheirButtonPictures() {
        TProgramRig rig;
        TProgram& program = rig.create();
        const TForm_SubCounter& window = *program.Form_SubCounter;
        const QStringList buttons = {"plus", "minus", "clear", "autoUp", "autoDown", "stop"};
        for (const QString& name : buttons) {
            const auto* first = window.SubCounter(0)->findChild<QToolButton*>(name);
            QVERIFY2(first && !first->icon().isNull(), qPrintable(name));
            for (int i = 1; i < kSubCounterCount; ++i) {
                const auto* button = window.SubCounter(i)->findChild<QToolButton*>(name);
                QVERIFY2(button, qPrintable(name));
                QCOMPARE(button->icon().cacheKey(), first->icon().cacheKey());
            }
        }
    }
};

QTEST_MAIN(TestProgramIdleMemory)
#include "test_program_idle_memory.moc"
