/*
 * Encodes and decodes the archive's manager headers and block headers as raw byte images, field
 * after field. The Build functions write only the newest tags, forcing padding and Boolean bytes
 * to fixed values first. The Parse functions also accept older tags and convert older fields
 * through the OldRecordGenerations conversions. They check the exact size and the counts before
 * anything reaches the caller's header. The record-size lookups map a block tag to its record
 * size, and NormalizeStoredBooleans turns any stored Boolean byte into 0 or 1.
 */
#include "playdata/PlayDataArchiveFormat.h"

#include "core/CaptureRecords.h"
#include "playdata/OldRecordGenerations.h"

#include <cstring>
#include <type_traits>

namespace PlayDataArchive {

namespace {
// Appends fields as their byte images.
class TBytesOut {
public:
    explicit TBytesOut(QByteArray& out) : m_out(out) {}
    void tag(const char* t) { m_out.append(t, kTagSize); }
    template <typename T> void put(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        // Copies the whole object, padding included, so callers that need fixed bytes clear
        // padding in a copy before calling put.
        m_out.append(reinterpret_cast<const char*>(&v), qsizetype(sizeof v));
    }

private:
    QByteArray& m_out;
};

// Takes fields from their byte images, in order, after the tag.
class TBytesIn {
public:
    // Starts past the tag. A part shorter than the tag leaves m_left negative, so every later get
    // fails.
    explicit TBytesIn(const QByteArray& part) : m_data(part.constData()), m_left(part.size()) { skip(kTagSize); }
    template <typename T> void get(T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        // A short read leaves v as it was and sets m_left to -1, so all later reads fail too. The
        // parsers check the exact part size before reading.
        if (m_left < qsizetype(sizeof v)) {
            m_left = -1;
            return;
        }
        std::memcpy(&v, m_data, sizeof v);
        m_data += sizeof v;
        m_left -= qsizetype(sizeof v);
    }
    void skip(qsizetype n) {
        // The pointer never moves past the data that is left, while m_left drops by the full n and
        // may go negative.
        m_data += qMin(n, qMax<qsizetype>(m_left, 0));
        m_left -= n;
    }

private:
    const char* m_data;
    qsizetype m_left;
};

void PutContinuous(TBytesOut& out, const TCoinsContinuousTotalValue_New_d1& c) {
    // The Boolean goes out as 0 or 1 and the padding as zeros, whatever the memory holds.
    TCoinsContinuousTotalValue_New_d1 clean{};
    clean.AuthorizeAddCoins = c.AuthorizeAddCoins;
    clean.GmaesCount = c.GmaesCount;
    clean.ClearRemainGames = c.ClearRemainGames;
    clean.Real_ContinuousTotal = c.Real_ContinuousTotal;
    clean.Real_ContinuousTotal_2nd = c.Real_ContinuousTotal_2nd;
    clean.Real_Result_BestContinuousTotal = c.Real_Result_BestContinuousTotal;
    clean.Fixed_ContinuousTotal = c.Fixed_ContinuousTotal;
    clean.Fixed_ContinuousTotal_2nd = c.Fixed_ContinuousTotal_2nd;
    clean.Fixed_Result_BestContinuousTotal = c.Fixed_Result_BestContinuousTotal;
    // Bytes 1 to 3 are the padding between the Boolean at offset 0 and GmaesCount at offset 4 (the
    // offset the c1 layout asserts), so the file always gets zeros there.
    std::memset(reinterpret_cast<char*>(&clean) + 1, 0, 3);
    out.put(clean);
}

bool BlockCountFits(std::int32_t blockCount, std::int32_t count, int recordsPerBlock, int maxBlockIndex) {
    // blockCount must equal count / recordsPerBlock exactly. With 100 records per block, a count
    // of 199 needs 1 and a count of 200 needs 2.
    return blockCount >= 0 && blockCount <= maxBlockIndex && blockCount == count / recordsPerBlock;
}

QString Refusal(const char* part, const QString& what) {
    return QStringLiteral("%1：%2").arg(QLatin1String(part), what);
}

bool Refuse(const char* part, const QString& what, QString* why) {
    if (why)
        *why = Refusal(part, what);
    return false;
}

bool SizeFits(const QByteArray& bytes, int size, const char* part, QString* why) {
    // Any size other than the exact one is refused, longer as well as shorter. Refuse returns
    // false, so the expression reads as the check's result.
    return bytes.size() == size || Refuse(part, QStringLiteral("大きさ %1 バイトが不正です").arg(bytes.size()), why);
}

// A header's counts must fit its log, and its block count must be the one the count gives.
bool CountsFit(std::int32_t count, std::int32_t blockCount, int maxCount, int recordsPerBlock, int maxBlockIndex,
               const char* part, const QString& what, QString* why) {
    if (count >= 0 && count <= maxCount && BlockCountFits(blockCount, count, recordsPerBlock, maxBlockIndex))
        return true;
    // what carries two placeholders, filled with count first and blockCount second.
    return Refuse(part, what.arg(count).arg(blockCount), why);
}
} // namespace

QByteArray BlockEntryName(const char* prefix, int index) {
    // Non-negative numbers are zero-padded to at least three digits: index 7 gives prefix + "007",
    // and 1234 stays "1234".
    return QByteArray(prefix) + QByteArray::number(index).rightJustified(index < 0 ? 4 : 3, '0');
}

QByteArray TagOf(const QByteArray& part) { return part.left(kTagSize); }

// The tag sits at the start, the save time at byte 8 and the index at byte 16. Anything shorter
// than kBlockHeaderSize is refused and header is left unchanged.
bool ReadBlockHeader(const char* data, qint64 size, TBlockHeader& header) {
    if (size < kBlockHeaderSize)
        return false;
    header.tag = QByteArray(data, kTagSize);
    std::memcpy(&header.saveTime, data + 8, 8);
    std::memcpy(&header.index, data + 16, 4);
    return true;
}

bool ReadBlockHeader(const QByteArray& part, TBlockHeader& header) {
    return ReadBlockHeader(part.constData(), part.size(), header);
}

// Writes at the offsets ReadBlockHeader reads, so out must hold at least 20 bytes. Other bytes of
// out are left as they are.
void WriteBlockHeader(char* out, const char* tag, TDateTime saveTime, std::int32_t index) {
    std::memcpy(out, tag, kTagSize);
    std::memcpy(out + 8, &saveTime, 8);
    std::memcpy(out + 16, &index, 4);
}

// 0 means the tag names none of the three games-block generations.
int GamesBlockRecordSize(const QByteArray& tag) {
    if (tag == kTagGamesBlock_d1)
        return int(sizeof(TGamesLogData_New_d1));
    if (tag == kTagGamesBlock_c1)
        return int(sizeof(TGamesLogData_c1));
    if (tag == kTagGamesBlock_b1)
        return int(sizeof(TGamesLogData_b1));
    return 0;
}

int BonusBlockRecordSize(const QByteArray& tag) {
    if (tag == kTagBonusBlock_d1)
        return int(sizeof(TBonusLogData));
    if (tag == kTagBonusBlock_c1)
        return int(sizeof(TBonusLogData_c1));
    if (tag == kTagBonusBlock_b1)
        return int(sizeof(TBonusLogData_b1));
    return 0;
}

QByteArray BuildGamesLogManager(const TGamesLogManager& h) {
    QByteArray out;
    out.reserve(kGamesManagerSize_Md1);
    TBytesOut w(out);
    w.tag(kTagGamesManager_Md1);
    w.put(h.saveTime);
    w.put(h.blockCount);
    w.put(h.count);
    w.put(h.games);
    w.put(h.coins);
    // The chain total goes through PutContinuous, so the written bytes depend neither on stale
    // padding nor on a Boolean byte other than 0 or 1.
    PutContinuous(w, h.continuous);
    return out;
}

QByteArray BuildBonusLogManager(const TBonusLogManager& h) {
    QByteArray out;
    out.reserve(kBonusManagerSize);
    TBytesOut w(out);
    w.tag(kTagBonusManager_Md1);
    w.put(h.saveTime);
    w.put(h.blockCount);
    w.put(h.count);
    TBonusValue bonus = h.bonus;
    // Bytes 38 and 39 of a copy are cleared before writing; h itself is untouched.
    std::memset(reinterpret_cast<char*>(&bonus) + 38, 0, 2);
    w.put(bonus);
    w.put(h.startIndex);
    return out;
}

QByteArray BuildPinStateChangeManager(const TPinStateChangeManager& h) {
    QByteArray out;
    out.reserve(kPinManagerSize);
    TBytesOut w(out);
    w.tag(kTagPinManager_Mm1);
    w.put(h.saveTime);
    w.put(h.blockCount);
    w.put(h.count);
    w.put(h.lastAllStartGames);
    return out;
}

bool StartIndexesFit(const TBonusLog_StartIndexs& s, std::int32_t bonusCount) {
    const auto fits = [bonusCount](std::int32_t i) { return i == -1 || (i >= 0 && i < bonusCount); };
    return fits(s.BonusBIG_StartIndex) && fits(s.BonusREG_StartIndex) && fits(s.BonusART_StartIndex) &&
           fits(s.BonusOPT_StartIndex);
}

THeaderRead ParseGamesLogManager(const QByteArray& part, TGamesLogManager& h, QString* why) {
    const QByteArray tag = TagOf(part);
    int size = 0;
    if (tag == kTagGamesManager_m1)
        size = kGamesManagerSize_m1;
    else if (tag == kTagGamesManager_Mm1)
        size = kGamesManagerSize_Mm1;
    else if (tag == kTagGamesManager_Md1)
        size = kGamesManagerSize_Md1;
    else
        return THeaderRead::UnknownTag;
    if (!SizeFits(part, size, kGamesLogManager, why))
        return THeaderRead::Refused;
    // Reads into the local r and copies to h only after every check passes, so a refused part
    // leaves the caller's header as it was.
    TGamesLogManager r;
    TBytesIn in(part);
    in.get(r.saveTime);
    in.get(r.blockCount);
    in.get(r.count);
    in.get(r.games);
    // The three tags differ in two fields. m1 stores a5 coins and the c1 chain total, Mm1 stores
    // today's coins with the c1 chain total, and Md1 stores both in today's form. Older fields are
    // converted, so r always ends in today's layout.
    if (size == kGamesManagerSize_m1) {
        TCoinsValue_a5 coins;
        in.get(coins);
        ConvertCoinsValue_a5(coins, r.coins);
    } else {
        in.get(r.coins);
    }
    if (size == kGamesManagerSize_Md1) {
        in.get(r.continuous);
        // Only the newest layout stores today's Boolean byte directly; the c1 conversion already
        // yields true or false.
        NormalizeStoredBooleans(r.continuous);
    } else {
        TCoinsContinuousTotalValue_c1 continuous;
        in.get(continuous);
        ConvertContinuousTotal_c1(continuous, r.continuous);
    }
    if (!CountsFit(r.count, r.blockCount, kGamesMaxCount, kGamesBlockRecords, kGamesMaxBlockIndex, kGamesLogManager,
                   QStringLiteral("ゲーム数 %1 とブロック数 %2 がゲーム履歴に収まりません"), why))
        return THeaderRead::Refused;
    h = r;
    return THeaderRead::Read;
}

THeaderRead ParseBonusLogManager(const QByteArray& part, TBonusLogManager& h, QString* why) {
    const QByteArray tag = TagOf(part);
    // Both bonus tags share one size and one layout, so they are read the same way.
    if (tag != kTagBonusManager_Mm1 && tag != kTagBonusManager_Md1)
        return THeaderRead::UnknownTag;
    if (!SizeFits(part, kBonusManagerSize, kBonusLogManager, why))
        return THeaderRead::Refused;
    TBonusLogManager r;
    TBytesIn in(part);
    in.get(r.saveTime);
    in.get(r.blockCount);
    in.get(r.count);
    in.get(r.bonus);
    in.get(r.startIndex);
    if (!CountsFit(r.count, r.blockCount, kBonusMaxCount, kBonusBlockRecords, kBonusMaxBlockIndex, kBonusLogManager,
                   QStringLiteral("ボーナス数 %1 とブロック数 %2 がボーナス履歴に収まりません"), why))
        return THeaderRead::Refused;
    // Each start index must be -1 or lie below the bonus count. With a count of 0, all four must
    // be -1.
    if (!StartIndexesFit(r.startIndex, r.count)) {
        Refuse(kBonusLogManager, QStringLiteral("ボーナス開始位置がボーナス数 %1 を超えています").arg(r.count), why);
        return THeaderRead::Refused;
    }
    h = r;
    return THeaderRead::Read;
}

THeaderRead ParsePinStateChangeManager(const QByteArray& part, TPinStateChangeManager& h, QString* why) {
    const QByteArray tag = TagOf(part);
    // Both pin tags are read with the same size and field order.
    if (tag != kTagPinManager_m1 && tag != kTagPinManager_Mm1)
        return THeaderRead::UnknownTag;
    if (!SizeFits(part, kPinManagerSize, kPinStateChangeManager, why))
        return THeaderRead::Refused;
    TPinStateChangeManager r;
    TBytesIn in(part);
    in.get(r.saveTime);
    in.get(r.blockCount);
    in.get(r.count);
    in.get(r.lastAllStartGames);
    if (!CountsFit(r.count, r.blockCount, kPinMaxCount, kPinBlockRecords, kPinMaxBlockIndex, kPinStateChangeManager,
                   QStringLiteral("記録数 %1 とブロック数 %2 がPIN履歴に収まりません"), why))
        return THeaderRead::Refused;
    h = r;
    return THeaderRead::Read;
}

namespace {
void NormalizeBoolean(bool& b) {
    Byte v;
    // Works on a byte copy because a file may hold a byte other than 0 or 1 there, and reading
    // such a bool is undefined in C++. A byte of 2 becomes 1, and 0 stays 0.
    std::memcpy(&v, &b, 1);
    v = v != 0 ? 1 : 0;
    std::memcpy(&b, &v, 1);
}
} // namespace

void NormalizeStoredBooleans(TCoinsContinuousTotalValue_New_d1& c) { NormalizeBoolean(c.AuthorizeAddCoins); }

void NormalizeStoredBooleans(TGamesLogData_New_d1& r) { NormalizeBoolean(r.CoinsContinuousTotal.AuthorizeAddCoins); }

// A bonus record holds two such Booleans: one in its embedded games record and one in its own
// chain total.
void NormalizeStoredBooleans(TBonusLogData& r) {
    NormalizeStoredBooleans(r.GamesLog);
    NormalizeBoolean(r.CoinsContinuousTotal.AuthorizeAddCoins);
}

void NormalizeStoredBooleans(TDataCaptureNowStatus_NEW_d1& s) {
    NormalizeStoredBooleans(s.GamesLog);
    // Each counter's blink flag is normalized, since files hold it as a plain byte.
    for (TCounterBlinkMode& b : s.BonusCounter_BlinkMode)
        NormalizeBoolean(b.NowBlinking);
}

// Prefixes the UTF-8 byte-order mark to the UTF-8 encoding of text.
QByteArray Utf8BomText(const QString& text) { return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8(); }

} // namespace PlayDataArchive
