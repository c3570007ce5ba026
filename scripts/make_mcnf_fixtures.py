#!/usr/bin/env python3
"""Writes the previous-generation model files (*.mcnf) the model-editor tests read.

Run from the repository root: python3 scripts/make_mcnf_fixtures.py
The files are committed; rerun only to change them.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "tests" / "data" / "mcnf"

PINS = ["PIN3", "PIN4", "PIN5", "PIN7", "PIN8"]


def pin_section(name, **values):
    lines = [f"[{name}]"]
    lines += [f"{k}={v}" for k, v in values.items()]
    return "\r\n".join(lines)


def complete_text():
    parts = [
        "[General]\r\nMachineName=テスト機ＸＸ",
        "[Counter]\r\nCaption1=BIG\r\nCaption2=REG\r\nCaption3=ART\r\nCaption4=その他\r\n"
        "PayoutCalc1=1\r\nPayoutCalc2=1\r\nPayoutCalc3=0\r\nPayoutCalc4=0",
        "[PayoutRatio]\r\n" + "\r\n".join(f"Setting{n}={r}" for n, r in
                                          enumerate(["97.5", "99.0", "101.2", "104.5", "108.0", "112.0"], 1)),
        pin_section("PIN3", Enabled=1, ExceptPIN4=0, ExceptPIN5=1, ExceptPIN7=0, ExceptPIN8=0,
                    CountUpTiming_ON=1, CountUpTiming_ON_Counter=0, CountUpTiming_Coin=0,
                    ShowGetCoinsInBonus=1, BonusStartCoinAdd=3, GameCountUpInBonus=0, GameCountClear=1,
                    CheckBonusCountLow_NotGamesClear=0),
        pin_section("PIN4", Enabled=1, ExceptPIN3=1, CountUpTiming_ON=1, CountUpTiming_ON_Counter=1,
                    BonusStartCoinAdd=0, GameCountClear=1),
        pin_section("PIN5", Enabled=0),
        # Mixed-case section name: INI names compare without regard to case.
        pin_section("Pin7", Enabled="0x1", CountUpTiming_ON=0, CountUpTiming_Coin=1,
                    CountUpTiming_Coin_UpPoint_Counter1=0, CountUpTiming_Coin_UpPoint_Counter1_Enabled=1,
                    CountUpTiming_Coin_UpPoint_Counter2=120, CountUpTiming_Coin_UpPoint_Counter2_Enabled=1,
                    CountUpTiming_Coin_UpPoint_Counter3=300, CountUpTiming_Coin_UpPoint_Counter3_Enabled=1,
                    CountUpTiming_Coin_UpPoint_Counter4=900, CountUpTiming_Coin_UpPoint_Counter4_Enabled=0,
                    GameCountUpInBonus=1, GameCountClear=0, CheckBonusCountLow_NotGamesClear=1),
        pin_section("PIN8"),
        "[PIN2]\r\nEnabled=1\r\nCheckGameCount=12\r\nStartCount=9\r\nEndCount=4\r\nCountUpCounter=2",
    ]
    return "\r\n\r\n".join(parts) + "\r\n"


def complete():
    text = complete_text()
    # The old generation wrote its files in the Japanese ANSI code page.
    (OUT / "complete.mcnf").write_bytes(text.encode("cp932"))
    # Saved again from a text editor as Unicode: the same entries behind a byte-order mark.
    (OUT / "complete_utf16le.mcnf").write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))
    (OUT / "complete_utf16be.mcnf").write_bytes(b"\xfe\xff" + text.encode("utf-16-be"))
    (OUT / "complete_utf8.mcnf").write_bytes(b"\xef\xbb\xbf" + text.encode("utf-8"))


def out_of_range():
    text = ("\ufeff[PayoutRatio]\nSetting2=abc\nSetting3=200\nSetting4=10\n"
            "[PIN4]\nEnabled=1\nBonusStartCoinAdd=25\nCountUpTiming_ON_Counter=9\nGameCountClear=x\n"
            "[PIN2]\nCheckGameCount=99\nStartCount=1\n")
    (OUT / "out_of_range.mcnf").write_bytes(text.encode("utf-8"))


def damaged():
    # A zip header and binary noise: not a text file at all.
    (OUT / "damaged.mcnf").write_bytes(b"PK\x03\x04\x14\x00\x00\x00" + bytes(range(256)) * 2)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    complete()
    out_of_range()
    damaged()
