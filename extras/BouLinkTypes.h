#pragma once

// The records of the speech link to 棒読みちゃん: where the messages go, the message templates
// and threshold lists of every counting event (the announcement state that keeps the same
// announcement from being spoken twice is in BouLinkAnnounceState.h). Plain values; the settings
// window edits them and the settings document stores them by these names.

#include <QString>

#include <array>
#include <cstdint>

// Slots of a threshold list.
constexpr int kBouLinkListSlots = 50;
// The value of an empty slot.
constexpr std::int32_t kBouLinkEmptySlot = 99999999;
// Bonus counters 1..6.
constexpr int kBouLinkBonusCounters = 6;
// Messages that wait for their turn; what does not fit is lost.
constexpr int kBouLinkQueueLimit = 5;
// One message leaves the queue per tick.
constexpr int kBouLinkSendIntervalMs = 500;
// A send that has not finished by then is given up.
constexpr int kBouLinkSendTimeoutMs = 2000;

// How messages reach the speech program.
enum TBouLinkLinkType : std::int32_t {
    bllSocket = 0, // its binary talk command over TCP
    bllHttp = 1,   // an HTTP GET of /talk
};

// Where and how messages are sent: the controls of the window's first page.
struct TBouLinkConnection {
    std::int32_t LinkType = bllSocket;
    QString VoiceID; // empty, or up to five digits
    std::int32_t Volume = 100;
    QString LinkHost = QStringLiteral("localhost");
    std::int32_t LinkPort = 50001;
    QString LinkHost_HTTP = QStringLiteral("localhost");
    std::int32_t LinkPort_HTTP = 50080;

    friend bool operator==(const TBouLinkConnection&, const TBouLinkConnection&) = default;
};

// Port and volume ranges of the first page's number boxes.
constexpr int kBouLinkPortMin = 49152;
constexpr int kBouLinkPortMax = 65535;
constexpr int kBouLinkVolumeMin = 0;
constexpr int kBouLinkVolumeMax = 100;
// Ranges of the other number boxes and choices: the target of the remaining games, the last
// game's count-down (10, 5 or 3 counts), the coin-in cycle (1000 or 3000), the coin-in limit and
// its notice period.
constexpr int kBouLinkRemainGamesMin = 50;
constexpr int kBouLinkRemainGamesMax = 100000;
constexpr int kBouLinkCountDownChoices = 3;
constexpr int kBouLinkCoinInCycleChoices = 2;
constexpr int kBouLinkCoinInLimitMin = 1000;
constexpr int kBouLinkCoinInLimitMax = 99999;
constexpr int kBouLinkNoticePeriodMin = 10;
constexpr int kBouLinkNoticePeriodMax = 100;

struct TBouLinkBonusStartEndMessage {
    bool SendEnabled = false;
    QString SendMessage;
    friend bool operator==(const TBouLinkBonusStartEndMessage&, const TBouLinkBonusStartEndMessage&) = default;
};

struct TBouLinkGamesMessageAddMessage {
    std::int32_t GamesValue = kBouLinkEmptySlot;
    QString AddMessage;
    friend bool operator==(const TBouLinkGamesMessageAddMessage&, const TBouLinkGamesMessageAddMessage&) = default;
};

// Used slots first, ascending by value.
struct TBouLinkGamesMessageItem {
    std::int32_t ItemCount = 0;
    std::array<TBouLinkGamesMessageAddMessage, kBouLinkListSlots> SendItem{};
    friend bool operator==(const TBouLinkGamesMessageItem&, const TBouLinkGamesMessageItem&) = default;
};

struct TBouLinkCoinsMessageAddMessage {
    std::int32_t CoinsValue = kBouLinkEmptySlot;
    QString AddMessage;
    friend bool operator==(const TBouLinkCoinsMessageAddMessage&, const TBouLinkCoinsMessageAddMessage&) = default;
};

// Used slots first, ascending; empty slots hold kBouLinkEmptySlot.
struct TBouLinkCoinsMessageItem {
    std::int32_t ItemCount = 0;
    std::array<TBouLinkCoinsMessageAddMessage, kBouLinkListSlots> SendItem{};
    friend bool operator==(const TBouLinkCoinsMessageItem&, const TBouLinkCoinsMessageItem&) = default;
};

enum TBouLinkGamesCountType : std::int32_t {
    blgctAllStartGames = 0,
    blgctTotalGames = 1,
};

enum TBouLinkArriveGamesCycle : std::int32_t {
    blagc500G = 0,
    blagc1000G = 1,
};

struct TBouLinkArriveGames {
    bool SendEnabled = false;
    std::int32_t CountType = blgctTotalGames;
    std::int32_t SendCycle = blagc1000G;
    QString SendMessage;
    friend bool operator==(const TBouLinkArriveGames&, const TBouLinkArriveGames&) = default;
};

struct TBouLinkRemainGames {
    std::int32_t CountType = blgctTotalGames;
    std::int32_t RemainGamesValue = 3000;
    bool RemainSendEnabled = false;
    QString RemainSendMessage;
    bool RemainSend500G = false;
    bool RemainSend400G = false;
    bool RemainSend300G = false;
    bool RemainSend200G = false;
    bool RemainSend100G = false;
    bool RemainSend50G = false;
    bool LastSendEnabled = false;
    QString LastSendMessage;
    bool LastSend_CountDown_Enabled = false;
    std::int32_t LastSend_CountDown_ValueIndex = 1; // 0: 10 counts, 1: 5 counts, 2: 3 counts
    friend bool operator==(const TBouLinkRemainGames&, const TBouLinkRemainGames&) = default;
};

// A coin record's message. The last threshold announced lives in TBouLinkAnnounceState.
struct TBouLinkUpdateCoins {
    bool UpdateCoinsSendEnabled = false;
    QString UpdateCoinsSendBaseMessage;
    friend bool operator==(const TBouLinkUpdateCoins&, const TBouLinkUpdateCoins&) = default;
};

struct TBouLinkUpdateTotalCoinIn {
    bool CycleSendEnabled = false;
    QString CycleSendMessage;
    std::int32_t CycleCountIndex = 1; // 0: every 1000 coins, anything else every 3000
    bool CountDownSendEnabled = false;
    QString CountDownSendMessage;
    std::int32_t LimitTotalCoinInCount = 30000;
    std::int32_t LimitNoticePeriodCount = 30;
    QString LimitJustMessage;
    QString LimitOverMessage;
    friend bool operator==(const TBouLinkUpdateTotalCoinIn&, const TBouLinkUpdateTotalCoinIn&) = default;
};

// The coin records, in the order the hooks, the pages and the document take them.
enum class TBouLinkCoinRecord {
    HighestTotalCoin = 0,
    BestHoldingCoin = 1,
    NowContinuousCoin = 2,
};
constexpr int kBouLinkCoinRecords = 3;

// Every message setting of the link.
struct TBouLinkMessageSettings {
    std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters> BonusStartMessage_Counter{};
    TBouLinkBonusStartEndMessage BonusStartMessage_PayoutCheck;
    std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters> BonusEndMessage_Counter{};
    TBouLinkBonusStartEndMessage BonusEndMessage_UnReadchedThreshold;
    TBouLinkBonusStartEndMessage GamesMessageBase;
    TBouLinkGamesMessageItem MessageItem_GamesCount;
    TBouLinkArriveGames ArriveGamesMessage;
    TBouLinkRemainGames RemainGamesMessage;
    // Indexed by TBouLinkCoinRecord: UpdateHighestTotalCoinMessage, UpdateBestHoldingCoinMessage,
    // UpdateNowContinuousCoinMessage and their lists.
    std::array<TBouLinkUpdateCoins, kBouLinkCoinRecords> UpdateCoinsMessage{};
    std::array<TBouLinkCoinsMessageItem, kBouLinkCoinRecords> MessageItem_Coin{};
    TBouLinkUpdateTotalCoinIn UpdateLimitTotalCoinIn;

    friend bool operator==(const TBouLinkMessageSettings&, const TBouLinkMessageSettings&) = default;
};

// The default rows of the lists: 100, 200 … 2000 games and 1000, 2000 … 20000 coins.
constexpr int kBouLinkDefaultRows = 20;
TBouLinkGamesMessageItem BouLinkDefaultGamesList();
TBouLinkCoinsMessageItem BouLinkDefaultCoinsList();
// The settings the window holds from its creation until a document is loaded.
TBouLinkMessageSettings BouLinkInitialMessageSettings();
// The start messages of a bonus counter (n = 1..6) and the end message.
QString BouLinkDefaultBonusStartMessage(int n);
QString BouLinkDefaultBonusEndMessage(int n);
