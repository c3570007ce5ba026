// The layout's pictures read in the background: a load's asks answered once it ends, each file
// read once, the budget by rank, the pictures held and the decodes within one memory ceiling,
// and only the last ask of an item ever answered.
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "pictures/TPictureQueue.h"
#include "tests/support/BmpFiles.h"
#include "tests/support/HeaderOnlyPictures.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TestPictures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace PictureQueueTest {

// What an item was answered, in order.
struct TAnswers {
    QObject item;
    QList<std::pair<QString, TPictureFileResult>> got;

    TPictureQueue::TAsk Ask(const QString& path, int slot = 0, int rank = TPictureQueue::kRankPanel,
                            TPictureShowLimit limit = {}) {
        TPictureQueue::TAsk ask;
        ask.path = path;
        ask.limit = [limit] { return limit; };
        ask.rank = rank;
        ask.receiver = &item;
        ask.slot = slot;
        ask.done = [this, path](const TPictureFileResult& result) { got.append({path, result}); };
        return ask;
    }
};

// What the decodes running and the pictures handed over come to at most, as seen from the
// decodes: each decode, once its decoder is done (its memory all still taken), waits a moment,
// so that the decodes that run beside it are seen with it. Every decode is counted `decode`.
struct TCeilingWatch {
    std::int64_t decode = 0;
    std::atomic<int> decoding{0};
    std::atomic<std::int64_t> handedOver{0};
    std::atomic<std::int64_t> most{0};

    static void Note(void* context) {
        auto* self = static_cast<TCeilingWatch*>(context);
        const std::int64_t now = ++self->decoding * self->decode + self->handedOver;
        std::int64_t seen = self->most;
        while (now > seen && !self->most.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        --self->decoding;
    }
};

// The hook set for a scope.
class TWatchedDecodes {
public:
    explicit TWatchedDecodes(TCeilingWatch& watch) { SetPictureDecodedHook(&TCeilingWatch::Note, &watch); }
    ~TWatchedDecodes() { SetPictureDecodedHook(nullptr, nullptr); }
    TWatchedDecodes(const TWatchedDecodes&) = delete;
    TWatchedDecodes& operator=(const TWatchedDecodes&) = delete;
};

std::int64_t KeptPictureBytes(const QSize& picture, const TPictureShowLimit& limit) {
    const QSize kept = KeptPictureSize(picture, limit);
    return std::int64_t(kept.width()) * kept.height() * 4;
}

} // namespace PictureQueueTest

using namespace PictureQueueTest;

class TestPictureQueue : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Write(const QString& name, const QImage& picture) { return WriteTestFile(m_dir, name, PngBytes(picture)); }

private slots:
    void aLoadHandsItsPicturesOnWhenItEnds() {
        TPictureQueue queue;
        const QString red = Write(QStringLiteral("red.png"), PlainPicture(qRgb(255, 0, 0), 60, 40));
        const QString blue = Write(QStringLiteral("blue.png"), PlainPicture(qRgb(0, 0, 255), 30, 20));
        TAnswers answers;
        queue.BeginLoad();
        queue.Ask(answers.Ask(red, 0));
        queue.Ask(answers.Ask(blue, 1));
        queue.Ask(answers.Ask(red, 2, TPictureQueue::kRankPanel, {TPictureShowLimit::TKeep::Fit, QSize(30, 30)}));
        QCOMPARE(queue.PendingPictures(), 3);
        QVERIFY(!queue.WaitForPictures(200));
        QVERIFY(answers.got.isEmpty());
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 3);
        for (const auto& [path, result] : answers.got)
            QCOMPARE(result.Status, TPictureFileStatus::Loaded);
        const TPictureQueue::TLoadCounts counts = queue.LastLoad();
        QCOMPARE(counts.asked, 3);
        QCOMPARE(counts.filesRead, 2);
        QCOMPARE(counts.shown, 3);
        QCOMPARE(counts.bytesKept, qint64(60 * 40 + 30 * 20 + 30 * 20) * 4);
    }

    // Only what an item asked for last lands: a newer ask replaces the older, a forgotten one
    // never comes, a new load drops all that the earlier one waited for, and an item that is gone
    // is answered nothing.
    void onlyTheLastAskLands() {
        TPictureQueue queue;
        const QString red = Write(QStringLiteral("red.png"), PlainPicture(qRgb(255, 0, 0)));
        const QString blue = Write(QStringLiteral("blue.png"), PlainPicture(qRgb(0, 0, 255)));
        TAnswers answers;
        queue.Ask(answers.Ask(red));
        queue.Ask(answers.Ask(blue));
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 1);
        QCOMPARE(answers.got[0].first, blue);

        answers.got.clear();
        queue.Ask(answers.Ask(red));
        QVERIFY(queue.Pending(&answers.item, 0));
        queue.Forget(&answers.item, 0);
        QVERIFY(!queue.Pending(&answers.item, 0));
        QVERIFY(queue.WaitForPictures());

        queue.BeginLoad();
        queue.Ask(answers.Ask(red));
        queue.EndLoad();
        queue.BeginLoad();
        queue.Ask(answers.Ask(blue, 1));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 1);
        QCOMPARE(answers.got[0].first, blue);

        // The answer would write into the item's record, freed by now (the sanitizers watch).
        auto gone = std::make_unique<TAnswers>();
        queue.Ask(gone->Ask(red));
        gone.reset();
        QVERIFY(queue.WaitForPictures());
    }

    // The pictures a load keeps go within its budget by rank, the panels before the digit strips
    // and icons whatever order the load asked in; the one refused is among the load's problems.
    void theBudgetGoesByRank() {
        TPictureQueue queue;
        const QString icon = Write(QStringLiteral("icon.png"), PlainPicture(qRgb(1, 2, 3), 100, 100));
        const QString panel = Write(QStringLiteral("panel.png"), PlainPicture(qRgb(4, 5, 6), 100, 100));
        TAnswers answers;
        ClearAppStatusMessages();
        queue.BeginLoad(100 * 100 * 4 + 10);
        queue.Ask(answers.Ask(icon, 0, TPictureQueue::kRankIcon));
        queue.Ask(answers.Ask(panel, 1, TPictureQueue::kRankPanel));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 2);
        for (const auto& [path, result] : answers.got)
            QCOMPARE(result.Status, path == panel ? TPictureFileStatus::Loaded : TPictureFileStatus::OverBudget);
        QCOMPARE(queue.LastLoad().overBudget, 1);
        QCOMPARE(queue.LastLoadProblems(),
                 QList<TPictureQueue::TLoadProblem>({{icon, TPictureFileStatus::OverBudget, false, {}}}));
    }

    // However many pictures wait, the decodes running at once stay within the ceiling beside the
    // pictures handed over: with room for every picture kept and less than two decodes, they run
    // one at a time.
    void decodesStayWithinTheMemoryCap() {
        TPictureQueue queue;
        const TPictureShowLimit icon{TPictureShowLimit::TKeep::Fit, QSize(20, 20)};
        QList<QString> files;
        std::int64_t kept = 0, beyond = 0, least = -1;
        for (int n = 0; n < 6; ++n) {
            files.append(Write(QStringLiteral("p%1.png").arg(n), NoisePicture(200, 100 + n)));
            const QSize size(200, 100 + n);
            const std::int64_t decode = PictureDecodeBytes(ReadPictureFileHeader(files.back()), {icon});
            kept += KeptPictureBytes(size, icon);
            beyond = std::max(beyond, decode - KeptPictureBytes(size, icon));
            least = least < 0 ? decode : std::min(least, decode);
        }
        QVERIFY(kept + beyond < 2 * least);
        queue.SetPictureMemory(kept + beyond);
        TAnswers answers;
        queue.BeginLoad();
        for (int n = 0; n < 6; ++n)
            queue.Ask(answers.Ask(files[n], n, TPictureQueue::kRankPanel, icon));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(queue.LastLoad().shown, 6);
        QCOMPARE(queue.LastLoad().mostDecodesAtOnce, 1);
    }

    // A large decode holds no other back: with the ceiling some room past it, it runs beside
    // them, and pictures asked while it runs are answered before it ends.
    void aLargeDecodeHoldsNoOtherBack() {
        TPictureQueue queue;
        const QString big = WriteTestFile(m_dir, QStringLiteral("deep.png"), PngChunks::DeepPngOfOneColour(8192));
        const TPictureShowLimit limit{TPictureShowLimit::TKeep::Fit, QSize(1024, 1024)};
        const std::int64_t bigCount = PictureDecodeBytes(ReadPictureFileHeader(big), {limit});
        queue.SetPictureMemory(bigCount + bigCount / 4);
        QList<QString> answered;
        TAnswers first;
        TPictureQueue::TAsk ask = first.Ask(big, 0, TPictureQueue::kRankPanel, limit);
        ask.done = [&answered, big](const TPictureFileResult& result) {
            QCOMPARE(result.Status, TPictureFileStatus::Loaded);
            answered.append(big);
        };
        queue.Ask(ask);
        // Its decode under way (its header read takes a moment; the decode, a second or so).
        QTest::qWait(100);
        QVERIFY(answered.isEmpty());
        TAnswers others;
        QList<QString> small;
        for (int n = 0; n < 4; ++n) {
            small.append(Write(QStringLiteral("small%1.png").arg(n), PlainPicture(qRgb(n, 2, 3))));
            QVERIFY(PictureDecodeBytes(ReadPictureFileHeader(small.back()), {{}}) < bigCount / 4);
            TPictureQueue::TAsk smallAsk = others.Ask(small.back(), n);
            smallAsk.done = [&answered, path = small.back()](const TPictureFileResult&) { answered.append(path); };
            queue.Ask(smallAsk);
        }
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answered.size(), 5);
        QCOMPARE(answered.back(), big);
    }

    // Files that are a header and nothing more (each claiming 8192 x 8192 pixels) are answered
    // from their headers, cut short, without a decode.
    void headerOnlyFilesAreAnsweredFromTheirHeaders() {
        using namespace HeaderOnlyPictures;
        TPictureQueue queue;
        TAnswers answers;
        queue.BeginLoad();
        int slot = 0;
        for (int kind = 0; kind < kKinds; ++kind)
            for (int seed = 0; seed < 3; ++seed, ++slot)
                queue.Ask(answers.Ask(
                    WriteTestFile(m_dir, QStringLiteral("header%1").arg(slot), HeaderOnly(TKind(kind), 8192, seed)), slot));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures(5000));
        QCOMPARE(answers.got.size(), slot);
        for (const auto& [path, result] : answers.got)
            QCOMPARE(result.Status, TPictureFileStatus::CutShort);
        QCOMPARE(queue.LastLoad().filesRead, 0);
        QCOMPARE(queue.LastLoad().mostDecodesAtOnce, 0);
        QCOMPARE(queue.LastLoadProblems().size(), slot);
    }

    // Run-length BMPs of the largest size whose data writes no pixel (the end of the picture
    // alone, ends of lines and then it, a jump past the top) are answered from their headers, cut
    // short, without a decode.
    void runLengthsOfNoPixelAreAnsweredFromTheirHeaders() {
        using namespace BmpFiles;
        const auto runs = [](int bits, const QByteArray& data) {
            TBmpForm form;
            form.bits = bits;
            form.compression = bits == 8 ? kRle8 : kRle4;
            QList<QRgb> colours;
            for (int i = 0; i < (1 << bits); ++i)
                colours.append(qRgb(i, 255 - i, 7));
            return BmpFile(form, QSize(8192, 8192), colours, data);
        };
        const QByteArray end("\0\1", 2), endOfLine(2, '\0'), jump("\0\2\0\377", 4);
        const QList<QByteArray> files = {runs(8, end), runs(4, end), runs(8, endOfLine.repeated(300) + end),
                                         runs(4, jump.repeated(40) + QByteArray("\5\1", 2) + end)};
        TPictureQueue queue;
        TAnswers answers;
        queue.BeginLoad();
        for (int slot = 0; slot < files.size(); ++slot)
            queue.Ask(answers.Ask(WriteTestFile(m_dir, QStringLiteral("runs%1.bmp").arg(slot), files[slot]), slot));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures(5000));
        QCOMPARE(answers.got.size(), files.size());
        for (const auto& [path, result] : answers.got)
            QCOMPARE(result.Status, TPictureFileStatus::CutShort);
        QCOMPARE(queue.LastLoad().filesRead, 0);
        QCOMPARE(queue.LastLoad().mostDecodesAtOnce, 0);
    }

    // A GIF cut short is shown as far as it goes by the project's decoder, in one read.
    void aGifCutShortIsShownInOneRead() {
        TPictureQueue queue;
        const QByteArray whole = GifBytes(IndexedNoisePicture(64, 48, 16));
        const QString path = m_dir.filePath(QStringLiteral("cut.gif"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.left(whole.size() * 2 / 3));
        file.close();
        const TPictureFileHeader header = ReadPictureFileHeader(path);
        QVERIFY(header.Piecewise);
        TAnswers answers;
        queue.Ask(answers.Ask(path));
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 1);
        QCOMPARE(answers.got[0].second.Status, TPictureFileStatus::Loaded);
        QCOMPARE(answers.got[0].second.Image.size(), QSize(64, 48));
        QVERIFY(answers.got[0].second.Damaged);
    }

    // A load's problems are handed over once, when its last ask is answered: each file once
    // however many items name it, in the order the load named them, a missing file not at all;
    // none of them goes on the status line from here. A load cut short by a newer one hands
    // over nothing, and one whose pictures all show hands over no problem.
    void aLoadsProblemsComeOnceWhenItIsAnswered() {
        TPictureQueue queue;
        const QString good = Write(QStringLiteral("good.png"), PlainPicture(qRgb(1, 2, 3)));
        const QString text = m_dir.filePath(QStringLiteral("text.png"));
        const QString wide = Write(QStringLiteral("wide.png"), PlainPicture(qRgb(4, 5, 6), 9000, 2));
        const QString gone = m_dir.filePath(QStringLiteral("gone.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        file.close();
        ClearAppStatusMessages();
        QSignalSpy answered(&queue, &TPictureQueue::LoadAnswered);
        TAnswers answers;

        queue.BeginLoad();
        queue.Ask(answers.Ask(good, 0));
        queue.EndLoad();
        queue.BeginLoad();
        int slot = 0;
        for (int round = 0; round < 3; ++round)
            for (const QString& path : {wide, good, text, gone})
                queue.Ask(answers.Ask(path, slot++));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answers.got.size(), 12);
        QCOMPARE(queue.LastLoadProblems(), QList<TPictureQueue::TLoadProblem>(
                                               {{wide, TPictureFileStatus::TooManyPixels, false, {}},
                                                {text, TPictureFileStatus::Undecodable, false, {}}}));
        QCOMPARE(queue.LastLoad().shown, 3);
        QCOMPARE(AppStatusHistory().entry(0), QString());

        queue.BeginLoad();
        queue.Ask(answers.Ask(good, 0));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answered.size(), 2);
        QVERIFY(queue.LastLoadProblems().isEmpty());
        // A load that asks for nothing is answered at its end.
        queue.BeginLoad();
        queue.EndLoad();
        QCOMPARE(answered.size(), 3);
    }

    // Nothing pending is not yet nothing running: the decodes a new load dropped go on until they
    // notice, and the new load counts only its own.
    void idleIsApartFromNothingPending() {
        TPictureQueue queue;
        TAnswers answers;
        queue.BeginLoad();
        for (int n = 0; n < 6; ++n)
            queue.Ask(answers.Ask(Write(QStringLiteral("big%1.png").arg(n), NoisePicture(1000, 1000 + n)), n));
        queue.EndLoad();
        // Back from the event loop as soon as the decodes have started, long before they end.
        while (queue.LastLoad().mostDecodesAtOnce == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const QString small = Write(QStringLiteral("small.png"), PlainPicture(qRgb(7, 8, 9)));
        queue.BeginLoad();
        QCOMPARE(queue.PendingPictures(), 0);
        QVERIFY(!queue.Idle());
        queue.Ask(answers.Ask(small, 0));
        queue.EndLoad();
        QVERIFY(queue.WaitForIdle());
        QCOMPARE(queue.PendingPictures(), 0);
        QCOMPARE(queue.RunningWork(), 0);
        QCOMPARE(queue.LastLoad().asked, 1);
        QCOMPARE(queue.LastLoad().shown, 1);
        QCOMPARE(queue.LastLoad().mostDecodesAtOnce, 1);
        QCOMPARE(answers.got.size(), 1);
        QCOMPARE(answers.got[0].first, small);
    }

    // The pictures a load's items are handed and the decodes running stay within one ceiling
    // together: a picture is given only where its decode fits beside every other one given, by
    // the load's order (the rest refused as over the budget), and decodes start only within the
    // room that the pictures handed over and the running decodes leave. Six files of one picture
    // (each counted the same), kept whole.
    void theCeilingHoldsWhatIsKeptAndWhatIsDecoded_data() {
        QTest::addColumn<int>("keptRoom"); // the room, in pictures kept, beside one decode; -1: less than a decode
        QTest::addColumn<int>("shown");
        QTest::newRow("room for every picture kept and one decode") << 6 << 6;
        QTest::newRow("room for four pictures kept and one decode") << 4 << 4;
        QTest::newRow("room for less than one decode") << -1 << 0;
    }
    void theCeilingHoldsWhatIsKeptAndWhatIsDecoded() {
        QFETCH(int, keptRoom);
        QFETCH(int, shown);
        const QByteArray bytes = PngBytes(NoisePicture(400, 400));
        QList<QString> files;
        for (int n = 0; n < 6; ++n)
            files.append(WriteTestFile(m_dir, QStringLiteral("same%1.png").arg(n), bytes));
        const std::int64_t kept = KeptPictureBytes(QSize(400, 400), {});
        TCeilingWatch watch;
        watch.decode = PictureDecodeBytes(ReadPictureFileHeader(files[0]), {{}});
        QVERIFY(watch.decode > kept);
        const std::int64_t ceiling = keptRoom < 0 ? watch.decode - 1 : keptRoom * kept + (watch.decode - kept);
        TPictureQueue queue;
        queue.SetPictureMemory(ceiling);
        TWatchedDecodes watched(watch);
        QList<QString> refused;
        // The items hold what they are handed.
        QList<QImage> held;
        TAnswers items;
        queue.BeginLoad();
        for (int n = 0; n < 6; ++n) {
            TPictureQueue::TAsk ask = items.Ask(files[n], n);
            ask.done = [&watch, &refused, &held, path = files[n]](const TPictureFileResult& result) {
                if (result.Status == TPictureFileStatus::Loaded) {
                    watch.handedOver += result.Image.sizeInBytes();
                    held.append(result.Image);
                } else if (result.Status == TPictureFileStatus::OverBudget) {
                    refused.append(path);
                }
            };
            queue.Ask(ask);
        }
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(queue.LastLoad().shown, shown);
        QCOMPARE(queue.LastLoad().overBudget, 6 - shown);
        QCOMPARE(refused, files.mid(shown));
        QVERIFY2(watch.most <= ceiling, qPrintable(QStringLiteral("%1 past the ceiling").arg(watch.most - ceiling)));
    }

    // A picture handed out counts against the ceiling until its last holder lets go, whatever
    // asked for it: a single read (an item read again for a new size or placement) that cannot fit
    // beside the pictures held is refused as over the budget and said on the status line, once
    // however often it is asked again; it is read once the holder has let go.
    void aSingleReadThatCannotFitBesideThePicturesHeldIsRefused() {
        TPictureQueue queue;
        const QString first = Write(QStringLiteral("held.png"), NoisePicture(800, 600));
        const QString next = Write(QStringLiteral("next.png"), NoisePicture(800, 601));
        TAnswers holder;
        queue.Ask(holder.Ask(first));
        QVERIFY(queue.WaitForPictures());
        QImage held = holder.got.takeFirst().second.Image;
        QCOMPARE(queue.PicturesHeld(), held.sizeInBytes());
        queue.SetPictureMemory(held.sizeInBytes() + PictureDecodeBytes(ReadPictureFileHeader(next), {{}}) - 1);
        ClearAppStatusMessages();
        TAnswers reader;
        for (int ask = 0; ask < 2; ++ask) {
            queue.Ask(reader.Ask(next));
            QVERIFY(queue.WaitForPictures());
        }
        QCOMPARE(reader.got.size(), 2);
        for (const auto& [path, result] : reader.got)
            QCOMPARE(result.Status, TPictureFileStatus::OverBudget);
        QVERIFY(AppStatusHistory().entry(0).endsWith(PictureFileStatusMessage(TPictureFileStatus::OverBudget, next)));
        QVERIFY(AppStatusHistory().entry(1).isEmpty());

        held = QImage();
        QCOMPARE(queue.PicturesHeld(), 0);
        reader.got.clear();
        queue.Ask(reader.Ask(next));
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(reader.got.size(), 1);
        QCOMPARE(reader.got[0].second.Status, TPictureFileStatus::Loaded);
    }

    // A single read that fits beside the pictures held, but not beside them and a decode running,
    // waits (the decode makes room as it ends), and starts as soon as the holder lets go, while the
    // decode still runs.
    void aSingleReadWaitsForRoomAndRunsOnceTheHolderLetsGo() {
        TPictureQueue queue;
        const QString first = Write(QStringLiteral("held.png"), NoisePicture(800, 600));
        const QString small = Write(QStringLiteral("small.png"), NoisePicture(800, 601));
        const QString big = WriteTestFile(m_dir, QStringLiteral("deep.png"), PngChunks::DeepPngOfOneColour(8192));
        const TPictureShowLimit bigLimit{TPictureShowLimit::TKeep::Fit, QSize(1024, 1024)};
        TAnswers holder;
        queue.Ask(holder.Ask(first));
        QVERIFY(queue.WaitForPictures());
        QImage held = holder.got.takeFirst().second.Image;
        const std::int64_t bigDecode = PictureDecodeBytes(ReadPictureFileHeader(big), {bigLimit});
        const std::int64_t smallDecode = PictureDecodeBytes(ReadPictureFileHeader(small), {{}});
        QVERIFY(smallDecode >= held.sizeInBytes());
        queue.SetPictureMemory(bigDecode + smallDecode + held.sizeInBytes() / 2);
        TAnswers loaded, single;
        queue.BeginLoad();
        queue.Ask(loaded.Ask(big, 0, TPictureQueue::kRankPanel, bigLimit));
        queue.EndLoad();
        while (queue.LastLoad().mostDecodesAtOnce == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        queue.Ask(single.Ask(small));
        QVERIFY(!queue.WaitForPictures(200));
        if (!loaded.got.isEmpty())
            QSKIP("the large decode ended before the wait could be seen");
        QVERIFY(single.got.isEmpty());

        held = QImage();
        QTRY_VERIFY_WITH_TIMEOUT(!single.got.isEmpty(), 20000);
        QCOMPARE(single.got[0].second.Status, TPictureFileStatus::Loaded);
        QVERIFY(loaded.got.isEmpty());
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(loaded.got[0].second.Status, TPictureFileStatus::Loaded);
    }

    // A load into items that still hold an earlier load's pictures: those count until the items
    // let go, so a picture whose decode cannot fit beside them is refused as over the budget and
    // named in the load's report; loaded again once they have gone, it is shown.
    void aLoadCountsThePicturesItemsStillHold() {
        QList<QString> files;
        std::int64_t kept = 0, beyond = 0;
        for (int n = 0; n < 3; ++n) {
            files.append(Write(QStringLiteral("layout%1.png").arg(n), NoisePicture(600, 400 + n)));
            const std::int64_t picture = KeptPictureBytes(QSize(600, 400 + n), {});
            if (n < 2)
                kept += picture;
            beyond = std::max(beyond, PictureDecodeBytes(ReadPictureFileHeader(files.back()), {{}}) - picture);
        }
        TPictureQueue queue;
        // Room for the first load's two pictures and a decode beside them, not for a third picture.
        queue.SetPictureMemory(kept + beyond);
        TAnswers items;
        queue.BeginLoad();
        queue.Ask(items.Ask(files[0], 0));
        queue.Ask(items.Ask(files[1], 1));
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(queue.LastLoad().shown, 2);
        QCOMPARE(queue.PicturesHeld(), kept);

        const auto loadTheThird = [&] {
            queue.BeginLoad();
            queue.Ask(items.Ask(files[2], 0));
            queue.EndLoad();
            return queue.WaitForPictures();
        };
        QVERIFY(loadTheThird());
        QCOMPARE(items.got.size(), 3);
        QCOMPARE(items.got.last().second.Status, TPictureFileStatus::OverBudget);
        QCOMPARE(queue.LastLoad().overBudget, 1);
        QCOMPARE(queue.LastLoadProblems(),
                 QList<TPictureQueue::TLoadProblem>({{files[2], TPictureFileStatus::OverBudget, false, {}}}));

        items.got.clear();
        QCOMPARE(queue.PicturesHeld(), 0);
        QVERIFY(loadTheThird());
        QCOMPARE(items.got.size(), 1);
        QCOMPARE(items.got[0].second.Status, TPictureFileStatus::Loaded);
        QVERIFY(queue.LastLoadProblems().isEmpty());
    }

    // A load plans its decodes: the one that needs the most room beyond what it keeps runs first,
    // while the least is held, and the pictures given are those that plan fits. One decode that
    // takes the whole ceiling while it runs (a deep picture kept as an icon), named last, beside
    // six ordinary pictures kept whole: every picture is shown, and the count never passes the
    // ceiling.
    void aLoadRunsItsLargestDecodeWhileLeastIsHeld() {
        const QString big = WriteTestFile(m_dir, QStringLiteral("deep.png"), PngChunks::DeepPngOfOneColour(2048));
        const TPictureShowLimit icon{TPictureShowLimit::TKeep::Fit, QSize(64, 64)};
        const std::int64_t bigDecode = PictureDecodeBytes(ReadPictureFileHeader(big), {icon});
        const std::int64_t bigKept = KeptPictureBytes(QSize(2048, 2048), icon);
        QList<QString> files;
        std::int64_t kept = 0, beyond = 0;
        for (int n = 0; n < 6; ++n) {
            files.append(Write(QStringLiteral("ordinary%1.png").arg(n), NoisePicture(100, 80 + n)));
            const std::int64_t picture = KeptPictureBytes(QSize(100, 80 + n), {});
            kept += picture;
            beyond = std::max(beyond, PictureDecodeBytes(ReadPictureFileHeader(files.back()), {{}}) - picture);
        }
        files.append(big);
        // Room for the large decode alone, or for every picture kept and one ordinary decode.
        const std::int64_t ceiling = std::max(bigDecode, bigKept + kept + beyond);
        QVERIFY(bigDecode + kept / 6 > ceiling);
        TPictureQueue queue;
        queue.SetPictureMemory(ceiling);
        QList<QImage> held;
        TAnswers items;
        queue.BeginLoad();
        for (int n = 0; n < files.size(); ++n) {
            TPictureQueue::TAsk ask = items.Ask(files[n], n, TPictureQueue::kRankPanel, n < 6 ? TPictureShowLimit{} : icon);
            ask.done = [&held](const TPictureFileResult& result) { held.append(result.Image); };
            queue.Ask(ask);
        }
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(queue.LastLoad().shown, 7);
        QCOMPARE(queue.LastLoad().overBudget, 0);
        QVERIFY(queue.LastLoad().mostCounted <= ceiling);
        QCOMPARE(queue.PicturesHeld(), bigKept + kept);
    }

    // The pictures a load replaces make way for it: two layouts whose pictures each fit the
    // ceiling alone, but not beside the other's, switched back and forth into the same items,
    // show every picture at every visit; the items let go as the load asks.
    void twoLayoutsSwitchedBackAndForthShowEveryPicture() {
        QList<QString> layouts[2];
        std::int64_t kept = 0, beyond = 0;
        for (int layout = 0; layout < 2; ++layout)
            for (int n = 0; n < 6; ++n) {
                const QSize size(500, 300 + 10 * layout + n);
                layouts[layout].append(
                    Write(QStringLiteral("layout%1_%2.png").arg(layout).arg(n), NoisePicture(size.width(), size.height())));
                const std::int64_t picture = KeptPictureBytes(size, {});
                kept = std::max(kept, picture);
                beyond = std::max(beyond, PictureDecodeBytes(ReadPictureFileHeader(layouts[layout].back()), {{}}) - picture);
            }
        TPictureQueue queue;
        queue.SetPictureMemory(6 * kept + beyond);
        // What each item shows; it lets go of it when a load replaces it.
        QList<QImage> shown(6);
        TAnswers items;
        for (int visit = 0; visit < 4; ++visit) {
            queue.BeginLoad();
            for (int n = 0; n < 6; ++n) {
                TPictureQueue::TAsk ask = items.Ask(layouts[visit % 2][n], n);
                ask.done = [&shown, n](const TPictureFileResult& result) {
                    if (result.Status == TPictureFileStatus::Loaded)
                        shown[n] = result.Image;
                };
                ask.letGo = [&shown, n] { shown[n] = QImage(); };
                queue.Ask(ask);
            }
            queue.EndLoad();
            QVERIFY(queue.WaitForPictures());
            QCOMPARE(queue.LastLoad().shown, 6);
            QVERIFY(queue.LastLoadProblems().isEmpty());
            for (int n = 0; n < 6; ++n)
                QCOMPARE(shown[n].height(), 300 + 10 * (visit % 2) + n);
        }
    }

    // Items that keep the same cut of one file share one picture, made and counted once: 36 items
    // of one file, where the ceiling holds three such pictures beside its decode.
    void oneFileForManyEqualItemsIsOnePicture() {
        const QString file = Write(QStringLiteral("everywhere.png"), NoisePicture(800, 600));
        const TPictureShowLimit limit{TPictureShowLimit::TKeep::Fit, QSize(400, 300)};
        const std::int64_t picture = KeptPictureBytes(QSize(800, 600), limit);
        TPictureQueue queue;
        queue.SetPictureMemory(3 * picture + PictureDecodeBytes(ReadPictureFileHeader(file), {limit}));
        QList<QImage> held;
        TAnswers items;
        queue.BeginLoad();
        for (int n = 0; n < 36; ++n) {
            TPictureQueue::TAsk ask = items.Ask(file, n, TPictureQueue::kRankPanel, limit);
            ask.done = [&held](const TPictureFileResult& result) { held.append(result.Image); };
            queue.Ask(ask);
        }
        queue.EndLoad();
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(queue.LastLoad().shown, 36);
        QCOMPARE(queue.LastLoad().bytesKept, picture);
        QCOMPARE(held.size(), 36);
        for (const QImage& image : held)
            QCOMPARE(image.cacheKey(), held.front().cacheKey());
        QCOMPARE(queue.PicturesHeld(), picture);
    }

    // While held (the program's start-up), nothing is read.
    void aHeldQueueReadsNothing() {
        TPictureQueue queue;
        queue.SetHeld(true);
        TAnswers answers;
        queue.Ask(answers.Ask(Write(QStringLiteral("held.png"), PlainPicture(qRgb(9, 9, 9)))));
        QVERIFY(!queue.WaitForPictures(300));
        QVERIFY(answers.got.isEmpty());
        queue.SetHeld(false);
        QVERIFY(queue.WaitForPictures());
        QCOMPARE(answers.got.size(), 1);
    }
};

QTEST_MAIN(TestPictureQueue)
#include "test_picture_queue.moc"
