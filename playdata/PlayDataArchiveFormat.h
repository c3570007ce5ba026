#pragma once

// The parts of a play-data archive (*.qxjpz): entry names, tags, exact sizes and the binary
// headers of the three logs. The writer builds them and the reader checks every count, index and
// length a file gives against these before it uses them.

#include "core/CaptureRecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace PlayDataArchive {

// ---- Entry names --------------------------------------------------------------------------
inline constexpr char kAppVersion[] = "AppVersion";
inline constexpr char kMachineConfigBackup[] = "MachineConfigBackup.data";
inline constexpr char kGamesLogManager[] = "GamesLog.Manager";
inline constexpr char kGamesBlockPrefix[] = "Data_GamesLog/GamesLog.data.";
inline constexpr char kGamesMemo[] = "GamesMemo.data";
inline constexpr char kBonusLogManager[] = "BonusLog.Manager";
inline constexpr char kBonusBlockPrefix[] = "Data_BonusLog/BonusLog.data.";
inline constexpr char kLastStatus[] = "LastStatus.data";
inline constexpr char kSubCounter[] = "SubCounter.data";
inline constexpr char kSubCounterStatus[] = "SubCounterStatus.data";
inline constexpr char kBouLink[] = "BouLink.data";
inline constexpr char kPinStateChangeManager[] = "PinStateChange.Manager";
inline constexpr char kPinBlockPrefix[] = "Data_PinStateChangeLog/PinStateChange.data.";
inline constexpr char kPlayMemo[] = "Memo_PlayMemo.data";
inline constexpr char kFileMemo[] = "GamesLogFileMemo.data";
// Parts of older writers, read but never written.
inline constexpr char kOldGamesLog[] = "GamesLog.data";
inline constexpr char kOldBonusLog[] = "BonusLog.data";
inline constexpr char kOldPinStateChange[] = "PinStateChange.data";
// Present in an archive rebuilt from an automatic backup.
inline constexpr char kAutoBackupMarker[] = "AutoBackupData";

// The archive version line of "AppVersion" (never read back).
inline constexpr char kAppVersionText[] = "20250720.0";

// Block entry name: the prefix and the index formatted "%.3d" (more digits from 1000 on).
QByteArray BlockEntryName(const char* prefix, int index);

// ---- Tags -----------------------------------------------------------------------------------
inline constexpr int kTagSize = 8;
inline constexpr char kTagStatus_a5[] = "QXJDCSa5";
inline constexpr char kTagStatus_c6[] = "QXJDCSc6";
inline constexpr char kTagStatus_d1[] = "QXJDCSd1";
inline constexpr char kTagOldGamesLog_a5[] = "QXJGL_a5";
inline constexpr char kTagGamesBlock_b1[] = "QXJGL_b1";
inline constexpr char kTagGamesBlock_c1[] = "QXJGL_c1";
inline constexpr char kTagGamesBlock_d1[] = "QXJGL_d1";
inline constexpr char kTagGamesManager_m1[] = "QXJGL_m1";
inline constexpr char kTagGamesManager_Mm1[] = "QXJGLMm1";
inline constexpr char kTagGamesManager_Md1[] = "QXJGLMd1";
inline constexpr char kTagOldBonusLog_a5[] = "QXJBL_a5";
inline constexpr char kTagBonusBlock_b1[] = "QXJBL_b1";
inline constexpr char kTagBonusBlock_c1[] = "QXJBL_c1";
inline constexpr char kTagBonusBlock_d1[] = "QXJBL_d1";
inline constexpr char kTagBonusManager_Mm1[] = "QXJBLMm1";
inline constexpr char kTagBonusManager_Md1[] = "QXJBLMd1";
inline constexpr char kTagPinManager_m1[] = "QXJPS_m1";
inline constexpr char kTagPinManager_Mm1[] = "QXJPSMm1";
inline constexpr char kTagPinBlock_b1[] = "QXJPS_b1";

// The first eight bytes of a part as a tag (shorter parts give what they have).
QByteArray TagOf(const QByteArray& part);

// ---- Blocks -----------------------------------------------------------------------------------
inline constexpr int kGamesBlockRecords = 10000;
inline constexpr int kBonusBlockRecords = 10000;
inline constexpr int kPinBlockRecords = 200000;
// Tag, save time and the block index.
inline constexpr int kBlockHeaderSize = 20;
// Blocks 0 .. 100 hold records up to 1,009,999: inside the games log's 1,010,001 slots and
// enough for the 1,000,001 records a play can reach. 0 .. 26 and 0 .. 59 for the others.
inline constexpr int kGamesMaxBlockIndex = 100;
inline constexpr int kBonusMaxBlockIndex = 26;
inline constexpr int kPinMaxBlockIndex = 59;
// Largest counts a file may give: a play ends at game 1,000,000 with record 1,000,001 opened.
inline constexpr int kGamesMaxCount = 1000001;
inline constexpr int kBonusMaxCount = 260000;
inline constexpr int kPinMaxCount = 11999999;

struct TBlockHeader {
    QByteArray tag;
    TDateTime saveTime = 0;
    std::int32_t index = -1;
};
// Reads the 20-byte header at the start of a block; false when the part is shorter.
bool ReadBlockHeader(const QByteArray& part, TBlockHeader& header);
bool ReadBlockHeader(const char* data, qint64 size, TBlockHeader& header);
void WriteBlockHeader(char* out, const char* tag, TDateTime saveTime, std::int32_t index);

// Record size of a games or bonus block by its tag; 0 for a tag that is not one of them.
int GamesBlockRecordSize(const QByteArray& tag);
int BonusBlockRecordSize(const QByteArray& tag);
inline constexpr qint64 BlockPartSize(int records, int recordSize) {
    return kBlockHeaderSize + qint64(records) * recordSize;
}

// ---- Headers ----------------------------------------------------------------------------------
inline constexpr int kGamesManagerSize_m1 = 152; // "QXJGL_m1": a5 coins, 24-byte chain total
inline constexpr int kGamesManagerSize_Mm1 = 176;
inline constexpr int kGamesManagerSize_Md1 = 188;
inline constexpr int kBonusManagerSize = 80;
inline constexpr int kPinManagerSize = 28;

struct TGamesLogManager {
    TDateTime saveTime = 0;
    std::int32_t blockCount = 0;
    std::int32_t count = 0;
    TGamesValue games{};
    TCoinsValue_New_d1 coins{};
    // Older headers carry only the first six fields; the Fixed_ ones are 0 then.
    TCoinsContinuousTotalValue_New_d1 continuous{};
};
struct TBonusLogManager {
    TDateTime saveTime = 0;
    std::int32_t blockCount = 0;
    std::int32_t count = 0;
    TBonusValue bonus{};
    TBonusLog_StartIndexs startIndex{};
};
struct TPinStateChangeManager {
    TDateTime saveTime = 0;
    std::int32_t blockCount = 0;
    std::int32_t count = 0;
    std::int32_t lastAllStartGames = 0;
};

// The current generation of each header.
QByteArray BuildGamesLogManager(const TGamesLogManager& h);
QByteArray BuildBonusLogManager(const TBonusLogManager& h);
QByteArray BuildPinStateChangeManager(const TPinStateChangeManager& h);

// Parse result: the header was read; its tag was not one this program knows; or the header's
// size, counts or block count do not fit the logs (why says what, in the program's words).
enum class THeaderRead { Read, UnknownTag, Refused };
THeaderRead ParseGamesLogManager(const QByteArray& part, TGamesLogManager& h, QString* why);
THeaderRead ParseBonusLogManager(const QByteArray& part, TBonusLogManager& h, QString* why);
THeaderRead ParsePinStateChangeManager(const QByteArray& part, TPinStateChangeManager& h, QString* why);

// A start index names no bonus (-1) or a record below the count.
bool StartIndexesFit(const TBonusLog_StartIndexs& s, std::int32_t bonusCount);

// ---- Status snapshot ----------------------------------------------------------------------------
inline constexpr int kStatusPartSize_a5 = 8 + 376;
inline constexpr int kStatusPartSize_c6 = 8 + 400;
inline constexpr int kStatusPartSize_d1 = 8 + 504;

// ---- Older single-part logs -------------------------------------------------------------------
// "GamesLog.data": tag, games (52), a5 coins (52), 24-byte chain total, count, then count b1
// records. "BonusLog.data": tag, bonus status (40), start indexes (16), count, count b1 records.
inline constexpr int kOldGamesLogHeaderSize = 8 + 52 + 52 + 24 + 4;
inline constexpr int kOldBonusLogHeaderSize = 8 + 40 + 16 + 4;
// "PinStateChange.data": an 8-byte tag (not checked), then the whole-log stream.
inline constexpr qint64 kOldPinStateChangePartSize = 8 + 4 + qint64(12000000) * 12;

// ---- Records read from files ------------------------------------------------------------------
// A stored Boolean may hold any byte; the program's records take it as false (0) or true.
void NormalizeStoredBooleans(TGamesLogData_New_d1& r);
void NormalizeStoredBooleans(TBonusLogData& r);
void NormalizeStoredBooleans(TDataCaptureNowStatus_NEW_d1& s);
void NormalizeStoredBooleans(TCoinsContinuousTotalValue_New_d1& c);

// Text parts with a UTF-8 byte-order mark ("AppVersion", "GamesLogFileMemo.data").
QByteArray Utf8BomText(const QString& text);

} // namespace PlayDataArchive
