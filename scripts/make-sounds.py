#!/usr/bin/env python3
"""Generates the program's six effect sounds as WAVE files (RIFF, PCM, 16-bit, 2 channels,
44,100 Hz) into resources/sounds/.

Every sound is synthesised here from sine tones and chirps with a short fade in and out, so
nothing is copied from anywhere and a rebuild gives the same bytes. Run it again after
changing a sound and commit the files:

    python3 scripts/make-sounds.py               # writes resources/sounds/
    python3 scripts/make-sounds.py --check DIR   # exit 1 when DIR differs from what it would write

The check allows one step of difference per sample, so another machine's sine rounding in the
last bit does not count as a change.
"""

import io
import math
import os
import struct
import sys
import wave

RATE = 44100
CHANNELS = 2
AMPLITUDE = 0.45  # of full scale; effects sit below the player's music
FADE_S = 0.004    # fade in and out so no segment starts or ends with a click


def tone(freq_from, freq_to, seconds, level=1.0, harmonics=((1, 1.0),)):
    """A sine chirp from freq_from to freq_to (equal for a steady tone), faded at both ends."""
    count = int(round(seconds * RATE))
    fade = max(1, int(FADE_S * RATE))
    out = []
    phase = 0.0
    for i in range(count):
        t = i / count
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2.0 * math.pi * freq / RATE
        value = sum(weight * math.sin(phase * mult) for mult, weight in harmonics)
        value /= sum(weight for _, weight in harmonics)
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        out.append(value * envelope * level)
    return out


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def decay(samples, seconds_to_half):
    """An exponential fade that halves the level every seconds_to_half (a struck sound)."""
    k = math.log(2.0) / (seconds_to_half * RATE)
    return [v * math.exp(-k * i) for i, v in enumerate(samples)]


# name -> samples (mono, -1..1). Short and distinct: a rising chirp starts a count, a blip
# steps it, a falling pair ends it, a tick moves the cursor, and two warning beeps.
BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOUNDS = {
    "Sound_SE_CountStart": tone(660, 1320, 0.12, harmonics=BELL) + tone(1320, 1320, 0.06, 0.8, BELL),
    "Sound_SE_CountUpDown": decay(tone(1568, 1568, 0.06, harmonics=BELL), 0.02),
    "Sound_SE_CountEnd": tone(988, 988, 0.09, harmonics=BELL) + decay(tone(659, 659, 0.2, harmonics=BELL), 0.06),
    "Sound_SE_CoursorMove": decay(tone(2637, 2400, 0.03), 0.008),
    "Sound_SE_Beep01": tone(1000, 1000, 0.25, harmonics=((1, 1.0), (3, 0.2))),
    "Sound_SE_Beep02": (tone(880, 880, 0.15, harmonics=((1, 1.0), (3, 0.25))) + silence(0.08)
                        + tone(880, 880, 0.15, harmonics=((1, 1.0), (3, 0.25)))),
}


def wave_bytes(samples):
    frames = bytearray()
    for v in samples:
        s = int(round(max(-1.0, min(1.0, v * AMPLITUDE)) * 32767))
        frames += struct.pack("<hh", s, s)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(CHANNELS)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return buf.getvalue()


def same_sound(stored, made):
    """The same header and length, each sample within one step."""
    header = 44  # what the wave module writes: RIFF, fmt and the data chunk's head
    if len(stored) != len(made) or stored[:header] != made[:header]:
        return False
    count = (len(made) - header) // 2
    a = struct.unpack("<%dh" % count, stored[header:header + 2 * count])
    b = struct.unpack("<%dh" % count, made[header:header + 2 * count])
    return all(abs(x - y) <= 1 for x, y in zip(a, b))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "resources", "sounds")
    check = False
    if len(argv) >= 2 and argv[0] == "--check":
        check, target = True, argv[1]
    elif argv:
        print(__doc__, file=sys.stderr)
        return 2
    differs = []
    for name, samples in SOUNDS.items():
        data = wave_bytes(samples)
        path = os.path.join(target, name + ".wav")
        if check:
            try:
                with open(path, "rb") as f:
                    if not same_sound(f.read(), data):
                        differs.append(name)
            except OSError:
                differs.append(name)
        else:
            os.makedirs(target, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if differs:
        print("not what scripts/make-sounds.py writes: " + ", ".join(differs), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
