#!/usr/bin/env python3
"""Builds the play-data archive fixtures of the tests (python3 standard library only).

    python3 tests/data/playdata/make_fixtures.py      # writes the .qxjpz files beside it

Older generations (archives earlier program versions wrote):
  old_a5.qxjpz   single-part logs "GamesLog.data", "BonusLog.data", "PinStateChange.data",
                 status "QXJDCSa5"
  old_b1.qxjpz   headers "QXJGL_m1", "QXJBLMm1", "QXJPS_m1"; blocks "QXJGL_b1", "QXJBL_b1",
                 "QXJPS_b1"; status "QXJDCSa5"
  old_c1.qxjpz   headers "QXJGLMm1", "QXJBLMm1", "QXJPSMm1"; blocks "QXJGL_c1", "QXJBL_c1";
                 status "QXJDCSc6"
Mixed generations (a play an older version saved in part, blocks a newer one added):
  mixed_b1_d1.qxjpz, mixed_c1_d1.qxjpz   d1 header, 10,025 games: block 000 of the older
                 generation (the games of old_b1 / old_c1, the rest of the block empty), block 001
                 of d1 records as the engine writes them, their attributed coins in and out
                 marked 800000 + i
Current generation (d1) with 25,000 games (games blocks 000..002), each d1_*.qxjpz one damage
of d1_complete.qxjpz; see D1_VARIANTS below. It also writes the seeds of the reader's fuzz
target into fuzz/corpus/fuzz_play_data_archive/.

The content follows simple rules the tests check:
  game i of the old generations: DateTime 45000 + i/1440, Total_AllStartGames = Total_TotalGames
  = i, NowGames_Games1st = i % 100, 3 coins in (game 0: none), paid 5 in game 10, 15 in games
  11..13, 8 in every game i % 5 == 3, else 0; a BIG from game 10 (end of game 10 .. 12, start of
  game 11 .. 13; PIN3 changes once in games 10 and 13); BonusCount[0] = 1 from game 10 on;
  chain-total "GmaesCount" = i, its Boolean byte 2 in game 5.
  bonus record j (4 of them): index j, games-log index 10 + j, start record when j is even,
  coins in 100 + j, out 200 + j, BIG get coins 7 + j.
  pin events 1..5: all starts = total games = 18 + k, code 0x1001 for odd k, else 0x0002.
  d1 game i: DateTime 45000 + i/1440 and Total_AllStartGames = i where i % 500 == 0 or i is the
  game in progress (25,000); every other field 0. d1 bonus record j: BonusLogIndex j.
"""

import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAVE_TIME = 45123.5
OTHER_TIME = 45123.75

# ---- records -------------------------------------------------------------------------------


def pay(i):
    if i == 10:
        return 5
    if 11 <= i <= 13:
        return 15
    if i >= 1 and i % 5 == 3:
        return 8
    return 0


def ins(i):
    return 3 if i >= 1 else 0


def games_value(i):
    return struct.pack("<13i", i, i, 0, 0, i % 100, 0, 0, 0, 0, 0, 0, 0, 0)


def coin_totals(i):
    return sum(ins(k) for k in range(i + 1)), sum(pay(k) for k in range(i + 1))


def coins_a5(i):
    tin, tout = coin_totals(i)
    return struct.pack("<13i", tin, tout, ins(i), pay(i), pay(i), 0, 0, 0, 0, 0, 0, 0, 0)


def coins_d1(i):
    tin, tout = coin_totals(i)
    return struct.pack("<19i", tin, tout, ins(i), pay(i), pay(i), *([0] * 14))


def bonus_value(count0):
    return struct.pack("<8i3H2x", count0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)


def continuous_c1(i):
    return struct.pack("<B3x5i", 2 if i == 5 else 0, i, 0, 0, 0, 0)


def bonus_flags(i):
    sog = 1 if 11 <= i <= 13 else 0
    eog = 1 if 10 <= i <= 12 else 0
    in_game = sog | (1 if i == 10 else 0)
    return struct.pack("<4H", sog, sog, in_game, eog)


def change_bytes(i):
    counts = [0] * 8
    if i in (10, 13):
        counts[2] = 1
    return bytes(counts)


def game_tail(i):
    # pin words, per-line change counts, bonus flags, the two counter-status records, padding
    return (struct.pack("<3H", 0x1FF, 0x1FF, 0) + change_bytes(i) + bonus_flags(i) + bytes(16) + bytes(2))


def game_b1(i):
    r = (struct.pack("<d", 45000 + i / 1440) + games_value(i) + coins_a5(i) +
         bonus_value(1 if i >= 10 else 0) + continuous_c1(i) + game_tail(i))
    assert len(r) == 216
    return r


def game_c1(i):
    r = (struct.pack("<d", 45000 + i / 1440) + games_value(i) + coins_d1(i) +
         bonus_value(1 if i >= 10 else 0) + continuous_c1(i) + game_tail(i))
    assert len(r) == 240
    return r


SECTIONS = struct.pack("<21H", 1, *([0] * 19), 8)


def bonus_head(j):
    return struct.pack("<i4xdHBx3i", j, 45000.5 + j, 1, 1 if j % 2 == 0 else 0, 10 + j, j - j % 2, j - j % 2 + 1)


def bonus_b1(j):
    coins = struct.pack("<7i", 100 + j, 200 + j, 7 + j, 0, 0, 0, 7 + j)
    r = (bonus_head(j) + game_b1(10 + j) + coins + struct.pack("<B3x5i", 0, j, 0, 0, 0, 0) +
         struct.pack("<H", 0x1020) + SECTIONS)
    assert len(r) == 344
    return r


def bonus_c1(j):
    coins = struct.pack("<12i", 100 + j, 200 + j, 7 + j, 7 + j, 0, 0, 0, 20 + j, 20 + j, 0, 0, 0)
    r = (bonus_head(j) + game_c1(10 + j) + coins + struct.pack("<B3x5i", 0, j, 0, 0, 0, 0) +
         struct.pack("<4H", 0x111, 0x111, 0x111, 0x1020) + SECTIONS + bytes(6))
    assert len(r) == 400
    return r


GAMES = 25
BONUSES = 4


def status_tail(games, bonuses):
    blink = struct.pack("<B3xiB3x", 2, 5, 2) + struct.pack("<B3xiB3x", 0, 0, 0) * 5
    return (SECTIONS + struct.pack("<5H", 0x1FB, 0x1FF, 0x1000, 0x1000, 0) + struct.pack("<2i", games, bonuses) +
            struct.pack("<4i", -1, -1, -1, -1) + blink + bytes([2, 0, 0, 0, 0, 0]) + bytes(6))


def status_a5():
    body = game_b1(GAMES) + status_tail(GAMES, BONUSES)
    assert len(body) == 376
    return b"QXJDCSa5" + body


def status_c6():
    body = game_c1(GAMES) + status_tail(GAMES, BONUSES)
    assert len(body) == 400
    return b"QXJDCSc6" + body


def bonus_status():
    return bonus_value(2) + struct.pack("<4i", -1, -1, -1, -1)


PIN_EVENTS = 5


def pin_slots(count_slots):
    out = bytearray(count_slots * 12)
    struct.pack_into("<2iHBx", out, 0, -1, -1, 0, 0)
    for k in range(1, PIN_EVENTS + 1):
        struct.pack_into("<2iHBx", out, 12 * k, 18 + k, 18 + k, 0x1001 if k % 2 else 0x0002, 0)
    return bytes(out)


def block(tag, index, records, time=SAVE_TIME):
    return tag + struct.pack("<di", time, index) + records


MEMO = ("3,ＢＩＧ後\r\n12,  前後に空白  \r\n1000000,最後の枠\r\nx,数字でない\r\n2000000,範囲外\r\n"
        "コンマなし\r\n20," + "あ" * 300 + "\r\n").encode("cp932")
SUBCOUNTER = ('<?xml version="1.0" encoding="UTF-8"?>\r\n<SubCounterSetting>\r\n'
              '  <Setting>\r\n    <Setting Name="Version">1</Setting>\r\n  </Setting>\r\n'
              '</SubCounterSetting>\r\n').encode()
SUBCOUNTER_STATUS = b"SubCounter1Value=4\r\nSubCounter1AutoCountEnabled=False\r\n"


def write(name, entries):
    """entries: (name, bytes) in order; small parts are stored, the rest deflated."""
    path = os.path.join(HERE, name)
    with zipfile.ZipFile(path, "w") as z:
        for entry, data in entries:
            info = zipfile.ZipInfo(entry, date_time=(2023, 7, 20, 10, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if len(data) < 256 else zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def common_tail():
    return [("GamesMemo.data", MEMO), ("SubCounter.data", SUBCOUNTER), ("SubCounterStatus.data", SUBCOUNTER_STATUS)]


# ---- older generations --------------------------------------------------------------------


def make_old_a5():
    tin, tout = coin_totals(GAMES)
    games_part = (b"QXJGL_a5" + games_value(GAMES) + coins_a5(GAMES) + continuous_c1(GAMES) +
                  struct.pack("<i", GAMES) + b"".join(game_b1(i) for i in range(GAMES)))
    bonus_part = (b"QXJBL_a5" + bonus_status() + struct.pack("<i", BONUSES) +
                  b"".join(bonus_b1(j) for j in range(BONUSES)))
    pin_part = b"PINLOG__" + struct.pack("<I", PIN_EVENTS) + pin_slots(12000000)
    entries = [("AppVersion", b"\xef\xbb\xbf20120101.0\r\n"), ("GamesLog.data", games_part),
               ("BonusLog.data", bonus_part), ("LastStatus.data", status_a5()),
               ("PinStateChange.data", pin_part)] + common_tail()
    write("old_a5.qxjpz", entries)
    # The same with a pin log whose count is more than the log holds.
    bad_pin = b"PINLOG__" + struct.pack("<I", 13000000) + pin_slots(12000000)
    write("old_a5_pin_count_too_large.qxjpz",
          [(n, bad_pin if n == "PinStateChange.data" else d) for n, d in entries])


def pin_parts(manager_tag):
    return [("PinStateChange.Manager", manager_tag + struct.pack("<d3i", SAVE_TIME, 0, PIN_EVENTS, 18 + PIN_EVENTS)),
            ("Data_PinStateChangeLog/PinStateChange.data.000", block(b"QXJPS_b1", 0, pin_slots(200000)))]


def make_old_blocks(name, game, game_size, games_manager_tag, coins, bonus, bonus_size, status, pin_manager_tag):
    records = b"".join(game(i) for i in range(GAMES + 1)) + bytes(game_size * (10000 - GAMES - 1))
    bonus_records = b"".join(bonus(j) for j in range(BONUSES)) + bytes(bonus_size * (10000 - BONUSES))
    games_tag = b"QXJGL_b1" if game_size == 216 else b"QXJGL_c1"
    bonus_tag = b"QXJBL_b1" if bonus_size == 344 else b"QXJBL_c1"
    entries = [
        ("GamesLog.Manager", games_manager_tag + struct.pack("<d2i", SAVE_TIME, 0, GAMES) + games_value(GAMES) +
         coins(GAMES) + continuous_c1(GAMES)),
        ("Data_GamesLog/GamesLog.data.000", block(games_tag, 0, records)),
        ("BonusLog.Manager", b"QXJBLMm1" + struct.pack("<d2i", SAVE_TIME, 0, BONUSES) + bonus_status()),
        ("Data_BonusLog/BonusLog.data.000", block(bonus_tag, 0, bonus_records)),
        ("LastStatus.data", status()),
    ] + pin_parts(pin_manager_tag) + common_tail()
    write(name, entries)


def make_old_b1():
    make_old_blocks("old_b1.qxjpz", game_b1, 216, b"QXJGL_m1", coins_a5, bonus_b1, 344, status_a5, b"QXJPS_m1")


def make_old_c1():
    make_old_blocks("old_c1.qxjpz", game_c1, 240, b"QXJGLMm1", coins_d1, bonus_c1, 400, status_c6, b"QXJPSMm1")


# ---- current generation and its damaged copies --------------------------------------------

D1_GAMES = 25000
D1_BONUSES = 4


def d1_games_block(b, time=SAVE_TIME, index=None, tag=b"QXJGL_d1"):
    records = bytearray(344 * 10000)
    for k in range(10000):
        i = b * 10000 + k
        if i % 500 == 0 or i == D1_GAMES:
            struct.pack_into("<di", records, 344 * k, 45000 + i / 1440, i)
    return block(tag, b if index is None else index, bytes(records), time)


def d1_status(games=D1_GAMES, bonuses=D1_BONUSES, now=D1_GAMES):
    game = bytearray(344)
    struct.pack_into("<di", game, 0, 45000 + now / 1440, now)
    body = bytes(game) + status_tail(games, bonuses)
    assert len(body) == 504
    return b"QXJDCSd1" + body


def d1_entries():
    bonus_records = bytearray(640 * 10000)
    for j in range(D1_BONUSES + 1):
        struct.pack_into("<i", bonus_records, 640 * j, j if j < D1_BONUSES else -1)
    games_manager = (b"QXJGLMd1" + struct.pack("<d2i", SAVE_TIME, D1_GAMES // 10000, D1_GAMES) +
                     struct.pack("<13i", D1_GAMES, *([0] * 12)) + bytes(76) + bytes(36))
    settings = ('<?xml version="1.0" encoding="UTF-8"?>\r\n<FormSetting_GamesLog>\r\n  <Form>\r\n'
                '    <Form Name="Top">10</Form>\r\n  </Form>\r\n</FormSetting_GamesLog>\r\n').encode()
    return [
        ("AppVersion", b"\xef\xbb\xbf20250720.0\r\n"),
        ("MachineConfigBackup.data", b"<MachineConfig/>"),
        ("GamesLog.Manager", games_manager),
        ("Data_GamesLog/GamesLog.data.000", d1_games_block(0)),
        ("Data_GamesLog/GamesLog.data.001", d1_games_block(1)),
        ("Data_GamesLog/GamesLog.data.002", d1_games_block(2)),
        ("GamesMemo.data", "5,d1のメモ\r\n".encode("cp932")),
        ("BonusLog.Manager", b"QXJBLMd1" + struct.pack("<d2i", SAVE_TIME, 0, D1_BONUSES) + bonus_status()),
        ("Data_BonusLog/BonusLog.data.000", block(b"QXJBL_d1", 0, bytes(bonus_records))),
        ("LastStatus.data", d1_status()),
        ("SubCounter.data", SUBCOUNTER),
        ("SubCounterStatus.data", SUBCOUNTER_STATUS),
        ("PinStateChange.Manager", b"QXJPSMm1" + struct.pack("<d3i", SAVE_TIME, 0, PIN_EVENTS, 18 + PIN_EVENTS)),
        ("Data_PinStateChangeLog/PinStateChange.data.000", block(b"QXJPS_b1", 0, pin_slots(200000))),
        ("FormGamesLog.Setting", settings),
        ("GamesLogFileMemo.data", "\ufeffd1の保存\r\n".encode()),
    ]


def replaced(entries, name, data):
    return [(n, data if n == name else d) for n, d in entries]


def without(entries, name):
    return [(n, d) for n, d in entries if n != name]


def games_manager(count, blocks):
    return (b"QXJGLMd1" + struct.pack("<d2i", SAVE_TIME, blocks, count) + struct.pack("<13i", count, *([0] * 12)) +
            bytes(76) + bytes(36))


D1_VARIANTS = {
    "d1_complete": lambda e: e,
    "d1_middle_block_time": lambda e: replaced(e, "Data_GamesLog/GamesLog.data.001", d1_games_block(1, OTHER_TIME)),
    "d1_middle_block_time_rebuilt": lambda e: replaced(e, "Data_GamesLog/GamesLog.data.001",
                                                       d1_games_block(1, OTHER_TIME)) + [("AutoBackupData", b"")],
    "d1_middle_block_index": lambda e: replaced(e, "Data_GamesLog/GamesLog.data.001", d1_games_block(1, index=5)),
    "d1_middle_block_tag": lambda e: replaced(e, "Data_GamesLog/GamesLog.data.001",
                                              d1_games_block(1, tag=b"QXJGL_z9")),
    "d1_missing_last_block": lambda e: without(e, "Data_GamesLog/GamesLog.data.002"),
    "d1_hostile_games_count": lambda e: replaced(e, "GamesLog.Manager", games_manager(2000000, 200)),
    "d1_hostile_games_blocks": lambda e: replaced(e, "GamesLog.Manager", games_manager(D1_GAMES, 150)),
    "d1_hostile_bonus_count": lambda e: replaced(e, "BonusLog.Manager", b"QXJBLMd1" +
                                                 struct.pack("<d2i", SAVE_TIME, 30, 300000) + bonus_status()),
    "d1_hostile_bonus_start": lambda e: replaced(e, "BonusLog.Manager", b"QXJBLMd1" +
                                                 struct.pack("<d2i", SAVE_TIME, 0, D1_BONUSES) + bonus_value(2) +
                                                 struct.pack("<4i", 50, -1, -1, -1)),
    "d1_hostile_pin_count": lambda e: replaced(e, "PinStateChange.Manager", b"QXJPSMm1" +
                                               struct.pack("<d3i", SAVE_TIME, 60, 12000000, 5)),
    "d1_status_counts_disagree": lambda e: replaced(e, "LastStatus.data", d1_status(games=D1_GAMES - 1)),
    "d1_wrong_size_header": lambda e: replaced(e, "BonusLog.Manager", b"QXJBLMd1" +
                                               struct.pack("<d2i", SAVE_TIME, 0, D1_BONUSES) + bonus_status() + b"\0"),
    "d1_malformed_subcounter": lambda e: replaced(e, "SubCounter.data", b"<SubCounterSetting><broken"),
    "d1_malformed_window_document": lambda e: replaced(e, "FormGamesLog.Setting", b"<FormSetting_GamesLog"),
    "d1_oversized_block": lambda e: replaced(e, "Data_GamesLog/GamesLog.data.000", d1_games_block(0) + b"\0"),
    "d1_zip_bomb": lambda e: replaced(e, "MachineConfigBackup.data", bytes(80 << 20)),
    "d1_entry_dotdot": lambda e: e + [("../x", b"outside")],
    "d1_entry_absolute": lambda e: e + [("/tmp/x", b"outside")],
    "d1_duplicate_names": lambda e: e + [("GamesLog.Manager", games_manager(D1_GAMES, 2))],
}


def make_d1():
    base = d1_entries()
    for name, change in D1_VARIANTS.items():
        write(name + ".qxjpz", change(list(base)))
    with open(os.path.join(HERE, "d1_complete.qxjpz"), "rb") as f:
        data = bytearray(f.read())
    # One flipped byte inside the deflated data of a games block.
    with zipfile.ZipFile(os.path.join(HERE, "d1_complete.qxjpz")) as z:
        info = z.getinfo("Data_GamesLog/GamesLog.data.001")
    name_length, extra_length = struct.unpack_from("<HH", data, info.header_offset + 26)
    flipped = bytearray(data)
    flipped[info.header_offset + 30 + name_length + extra_length + info.compress_size // 2] ^= 0x10
    with open(os.path.join(HERE, "d1_flipped_byte.qxjpz"), "wb") as f:
        f.write(flipped)
    with open(os.path.join(HERE, "d1_truncated.qxjpz"), "wb") as f:
        f.write(data[: len(data) * 3 // 5])
    with open(os.path.join(HERE, "not_a_zip.qxjpz"), "wb") as f:
        f.write("これはデータログファイルではありません\r\n".encode())


# ---- mixed generations --------------------------------------------------------------------

MIXED_GAMES = 10025


def d1_engine_game(i):
    """Game i as today's engine stores it, with attributed coin figures of its own."""
    r = bytearray(344)
    struct.pack_into("<d", r, 0, 45000 + i / 1440)
    r[8:60] = games_value(i)
    r[60:136] = coins_d1(i)
    struct.pack_into("<2i", r, 136, 800000 + i, 800000 + i)
    return bytes(r)


def make_mixed():
    newer = (b"".join(d1_engine_game(i) for i in range(10000, MIXED_GAMES + 1)) +
             bytes(344 * (20000 - MIXED_GAMES - 1)))
    for name, game, size, tag in (("mixed_b1_d1", game_b1, 216, b"QXJGL_b1"),
                                  ("mixed_c1_d1", game_c1, 240, b"QXJGL_c1")):
        older = b"".join(game(i) for i in range(GAMES + 1)) + bytes(size * (10000 - GAMES - 1))
        entries = replaced(d1_entries(), "GamesLog.Manager", games_manager(MIXED_GAMES, 1))
        entries = replaced(entries, "Data_GamesLog/GamesLog.data.000", block(tag, 0, older))
        entries = replaced(entries, "Data_GamesLog/GamesLog.data.001", block(b"QXJGL_d1", 1, newer))
        entries = without(entries, "Data_GamesLog/GamesLog.data.002")
        entries = replaced(entries, "LastStatus.data", d1_status(games=MIXED_GAMES, now=MIXED_GAMES))
        write(name + ".qxjpz", entries)


# ---- seeds of the reader's fuzz target (fuzz/fuzz_play_data_archive.cpp) --------------------


def make_fuzz_seeds():
    folder = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "fuzz_play_data_archive")
    os.makedirs(folder, exist_ok=True)

    def seed(name, data):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)

    for fixture in ("d1_complete", "old_b1", "not_a_zip"):
        with open(os.path.join(HERE, fixture + ".qxjpz"), "rb") as f:
            seed("file_" + fixture, b"\0" + f.read())

    def parts(entries):
        return b"\1" + b"\x1e".join(name.encode() + b"\x1f" + data for name, data in entries)

    # A small play of today's generation; the target fills the blocks up to their size.
    games = 5
    status = bytearray(d1_status(games, 1))
    seed("parts_d1", parts([
        ("GamesLog.Manager", games_manager(games, 0)),
        ("Data_GamesLog/GamesLog.data.000", block(b"QXJGL_d1", 0, b"")),
        ("GamesMemo.data", b"1,memo\r\n"),
        ("BonusLog.Manager", b"QXJBLMd1" + struct.pack("<d2i", SAVE_TIME, 0, 1) + bonus_status()),
        ("Data_BonusLog/BonusLog.data.000", block(b"QXJBL_c1", 0, b"")),
        ("LastStatus.data", bytes(status)),
        ("SubCounter.data", SUBCOUNTER),
        ("PinStateChange.Manager", b"QXJPSMm1" + struct.pack("<d3i", SAVE_TIME, 0, 2, 1)),
        ("Data_PinStateChangeLog/PinStateChange.data.000", block(b"QXJPS_b1", 0, pin_slots(6))),
        ("AutoBackupData", b""),
    ]))
    # The oldest generation's single-part logs.
    seed("parts_a5", parts([
        ("GamesLog.data", b"QXJGL_a5" + games_value(2) + coins_a5(2) + continuous_c1(2) + struct.pack("<i", 2) +
         game_b1(0) + game_b1(1)),
        ("BonusLog.data", b"QXJBL_a5" + bonus_status() + struct.pack("<i", 1) + bonus_b1(0)),
        ("LastStatus.data", status_a5()),
        ("GamesMemo.data", MEMO[:40]),
    ]))


if __name__ == "__main__":
    import warnings

    warnings.simplefilter("ignore")  # the duplicate name is on purpose
    make_old_a5()
    make_old_b1()
    make_old_c1()
    make_d1()
    make_mixed()
    make_fuzz_seeds()
