// The play-data archive reader: any file loads or is refused, never reads outside a buffer, and
// leaves counts the logs can hold; a refused archive leaves the live play as it was or empty.
//
// Input: a first byte 0 and the bytes of a file, or a first byte 1 and the parts of an archive
// that is built for it ("name" 0x1F "content", parts apart by 0x1E), so that the parts get past
// the archive's CRC check. A block part shorter than its tag's block is filled up with zeros.

#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "fuzz/FuzzRequire.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataZipWriter.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TRecordingArchiveParts.h"
#include "tests/support/TRecordingLoadReplay.h"
#include "tests/support/TTempAppPath.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>

using namespace PlayDataArchive;

namespace {
TEngineHarness* harness = nullptr;
TTempAppPath* app = nullptr;

// A block part gets the full size its tag asks for, so that the fuzzer reaches the block checks.
QByteArray FilledBlock(const QByteArray& name, QByteArray content) {
    const QByteArray tag = content.left(kTagSize);
    qint64 size = 0;
    if (name.startsWith(kGamesBlockPrefix) && GamesBlockRecordSize(tag) > 0)
        size = BlockPartSize(kGamesBlockRecords, GamesBlockRecordSize(tag));
    else if (name.startsWith(kBonusBlockPrefix) && BonusBlockRecordSize(tag) > 0)
        size = BlockPartSize(kBonusBlockRecords, BonusBlockRecordSize(tag));
    else if (name.startsWith(kPinBlockPrefix) && tag == kTagPinBlock_b1)
        size = BlockPartSize(kPinBlockRecords, 12);
    if (content.size() < size)
        content.append(QByteArray(size - content.size(), '\0'));
    return content;
}

bool WriteArchiveOfParts(const QString& path, const QByteArray& input) {
    std::vector<TZipEntrySource> parts;
    for (const QByteArray& piece : input.split('\x1e')) {
        const qsizetype cut = piece.indexOf('\x1f');
        if (cut < 0)
            continue;
        const QByteArray name = piece.left(cut);
        parts.push_back(TZipEntrySource{name, {}, FilledBlock(name, piece.mid(cut + 1)), {}});
    }
    return TPlayDataZipWriter(1).Write(path, parts, 45000.0, nullptr, nullptr);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    app = new TTempAppPath;
    harness = new TEngineHarness;
    harness->apply(MakeTestMachineConfig());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QString path = AppPath() + QStringLiteral("GamesLog/fuzz.qxjpz");
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] == 1) {
        if (!WriteArchiveOfParts(path, input))
            return 0;
    } else {
        QFile f(path);
        FuzzRequire(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the archive");
        f.write(input);
    }

    // A live play a refused archive must leave alone.
    GamesLogDataCount = 3;
    BonusLogDataCount = 1;
    BonusLog_StartIndex = {-1, -1, -1, -1};
    TRecordingArchiveParts parts;
    TRecordingLoadReplay replay;
    TPlayDataArchiveLinks links;
    links.engine = harness->engine.get();
    links.parts = &parts;
    links.replay = &replay;
    links.prompt = &harness->prompt;
    links.threads = 1;
    TPlayDataArchiveReader reader(links);
    const int result = reader.LoadDataLogFile(path);
    const TPlayDataLoadResult& r = reader.LastResult();

    FuzzRequire(result == 4 || result == 5, "a result other than 4 or 5");
    FuzzRequire((result == 4) == (r.readFlags == PlayDataReadFlag::Complete), "the result and the read flags disagree");
    FuzzRequire(result == 4 || !r.problems.isEmpty(), "an incomplete load names no part at fault");
    FuzzRequire(GamesLogDataCount >= 0 && GamesLogDataCount <= kGamesMaxCount, "games count beyond the log");
    FuzzRequire(BonusLogDataCount >= 0 && BonusLogDataCount <= kBonusMaxCount, "bonus count beyond the log");
    FuzzRequire(PinStateChangeLog.Count() <= quint32(kPinMaxCount), "pin count beyond the log");
    FuzzRequire(StartIndexesFit(BonusLog_StartIndex, BonusLogDataCount), "a bonus start index beyond the bonus log");
    if (r.archiveUnreadable) {
        FuzzRequire(r.readFlags == 0, "an unreadable archive with read flags");
        FuzzRequire(parts.applied.isEmpty(), "a window took settings from an unreadable archive");
        if (r.livePlayKept)
            FuzzRequire(GamesLogDataCount == 3 && BonusLogDataCount == 1, "a refused archive changed the live play");
        else
            FuzzRequire(GamesLogDataCount == 0 && BonusLogDataCount == 0, "a damaged archive left part of a play");
    }
    TPlayDataArchiveReader::ReadDataLogFileMemo(path);
    return 0;
}
