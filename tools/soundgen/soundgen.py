#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music loop as 16-bit mono WAV files. Everything is
computed from fixed numbers (noise comes from a seeded generator), so each run writes the same
bytes."""

import argparse
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))

EFFECT_RATE = 44100
MUSIC_RATE = 22050  # the pad has nothing above a few kHz, and half the rate halves the file
TWO_PI = 2.0 * math.pi


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Noise:
    """A small linear congruential generator: white noise that is the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def envelope(t, attack, decay):
    """A smooth rise over `attack` seconds, then an exponential fall with time constant `decay`."""
    if t < 0.0:
        return 0.0
    if t < attack:
        return math.sin(0.5 * math.pi * t / attack) ** 2
    return math.exp(-(t - attack) / decay)


def add_tone(buf, rate, start, length, freq, amp, partials=((1.0, 1.0),), attack=0.004, decay=0.2,
             glide=0.0, vibrato=(0.0, 0.0), release=0.006, wrap=False):
    """Mixes one tone into buf. partials: (frequency ratio, relative level) pairs; glide: octaves
    the pitch moves over the tone; vibrato: (rate in Hz, depth in semitones); release: the seconds
    at the end over which the tone fades to zero, so it never stops with a click. With wrap the tone's
    tail continues at the start of the buffer, so the buffer loops without a seam."""
    n = len(buf)
    first = int(round(start * rate))
    count = int(round(length * rate))
    phases = [0.0] * len(partials)
    fade = max(1, min(count, int(release * rate)))
    for k in range(count):
        index = first + k
        if index >= n:
            if not wrap:
                break
            index %= n
        t = k / rate
        level = envelope(t, attack, decay)
        if k >= count - fade:
            level *= (count - k) / fade
        f = freq * 2.0 ** (glide * t / length)
        if vibrato[1]:
            f *= 2.0 ** (vibrato[1] * math.sin(TWO_PI * vibrato[0] * t) / 12.0)
        sample = 0.0
        for p, (ratio, rel) in enumerate(partials):
            phases[p] += TWO_PI * f * ratio / rate
            sample += rel * math.sin(phases[p])
        buf[index] += amp * level * sample


def add_noise(buf, rate, start, length, amp, decay, seed, smooth=0.5):
    """A burst of noise through a one-pole low-pass (smooth: 0 keeps it bright, near 1 dulls it)."""
    gen = Noise(seed)
    first = int(round(start * rate))
    count = int(round(length * rate))
    low = 0.0
    for k in range(count):
        if first + k >= len(buf):
            break
        low = smooth * low + (1.0 - smooth) * gen.next()
        t = k / rate
        level = envelope(t, 0.0008, decay) * max(0.0, 1.0 - k / count)
        buf[first + k] += amp * level * low


def finish(buf, rate, peak):
    """Scales to the given peak and fades both ends, so the clip starts and stops at silence. The
    fade-in is short: the tones rise by their own envelopes and a click must keep its snap."""
    top = max(abs(s) for s in buf) or 1.0
    scale = peak / top
    out = [s * scale for s in buf]
    head = min(len(out) // 4, int(0.0005 * rate))
    tail = min(len(out) // 4, int(0.004 * rate))
    for k in range(head):
        out[k] *= k / head
    for k in range(tail):
        out[-1 - k] *= k / tail
    return out


def low_pass(buf, amount):
    out = []
    low = 0.0
    for s in buf:
        low = amount * low + (1.0 - amount) * s
        out.append(low)
    return out


# Bell-like partials: a bright fundamental, its octave and a slightly inharmonic shimmer.
BELL = ((1.0, 1.0), (2.0, 0.35), (2.76, 0.12), (4.07, 0.05))
SOFT = ((1.0, 1.0), (2.0, 0.18), (3.0, 0.05))
METAL = ((1.0, 1.0), (2.42, 0.55), (3.87, 0.3), (5.31, 0.16))


def letter_selected():
    rate = EFFECT_RATE
    buf = silence(0.065, rate)
    add_tone(buf, rate, 0.0, 0.065, note("A5"), 1.0, SOFT, attack=0.002, decay=0.018, glide=-0.05)
    return finish(buf, rate, 0.5)


def word_correct():
    rate = EFFECT_RATE
    buf = silence(0.75, rate)
    add_tone(buf, rate, 0.0, 0.5, note("E6"), 1.0, BELL, attack=0.003, decay=0.16)
    add_tone(buf, rate, 0.11, 0.64, note("B6"), 1.0, BELL, attack=0.003, decay=0.22)
    return finish(buf, rate, 0.6)


def word_extra():
    rate = EFFECT_RATE
    buf = silence(0.8, rate)
    for i, name in enumerate(("C6", "E6", "G6", "C7", "E7")):
        start = 0.055 * i
        add_tone(buf, rate, start, 0.8 - start, note(name), 0.8 + 0.05 * i, BELL,
                 attack=0.002, decay=0.09 + 0.03 * i)
    # A faint high shimmer on top of the arpeggio.
    add_tone(buf, rate, 0.22, 0.55, note("G7"), 0.18, SOFT, attack=0.05, decay=0.15,
             vibrato=(11.0, 0.15))
    return finish(buf, rate, 0.55)


def word_invalid():
    rate = EFFECT_RATE
    buf = silence(0.3, rate)
    # Odd harmonics give the buzz; few of them, so it stays soft.
    buzz = ((1.0, 1.0), (3.0, 0.3), (5.0, 0.12), (7.0, 0.05))
    add_tone(buf, rate, 0.0, 0.3, 110.0, 1.0, buzz, attack=0.006, decay=0.09, glide=-0.25)
    add_noise(buf, rate, 0.0, 0.06, 0.25, 0.015, seed=7, smooth=0.9)
    return finish(low_pass(buf, 0.55), rate, 0.55)


def word_already_found():
    rate = EFFECT_RATE
    buf = silence(0.24, rate)
    for start in (0.0, 0.12):
        add_tone(buf, rate, start, 0.11, note("E5"), 1.0, SOFT, attack=0.003, decay=0.03)
    return finish(buf, rate, 0.45)


def hint_used():
    rate = EFFECT_RATE
    buf = silence(0.95, rate)
    # A quick rising run of pentatonic notes with vibrato, over a swelling high pad.
    for i, name in enumerate(("D6", "E6", "G6", "A6", "B6", "D7", "E7", "G7")):
        start = 0.045 * i
        add_tone(buf, rate, start, 0.95 - start, note(name), 0.5, SOFT, attack=0.01,
                 decay=0.12 + 0.02 * i, vibrato=(7.0, 0.12))
    add_tone(buf, rate, 0.0, 0.95, note("D7"), 0.25, ((1.0, 1.0), (1.5, 0.5)), attack=0.35,
             decay=0.25, vibrato=(5.5, 0.2))
    return finish(buf, rate, 0.5)


def coins_awarded():
    rate = EFFECT_RATE
    buf = silence(0.55, rate)
    for i, freq in enumerate((2093.0, 2349.3, 2217.5, 2637.0)):
        start = 0.075 * i
        add_tone(buf, rate, start, 0.55 - start, freq, 1.0, METAL, attack=0.001, decay=0.05)
        add_noise(buf, rate, start, 0.01, 0.3, 0.003, seed=11 + i, smooth=0.2)
    return finish(buf, rate, 0.5)


def button_click():
    rate = EFFECT_RATE
    buf = silence(0.035, rate)
    add_tone(buf, rate, 0.0, 0.035, 1500.0, 1.0, ((1.0, 1.0), (2.1, 0.3)), attack=0.0008,
             decay=0.007)
    add_noise(buf, rate, 0.0, 0.012, 0.5, 0.002, seed=3, smooth=0.4)
    return finish(buf, rate, 0.45)


def music():
    """Four bars of soft pad chords with a gentle arpeggio. Every tone that rings past the end
    continues at the start, so the file loops without a seam."""
    rate = MUSIC_RATE
    bar = 2.5
    chords = [("C4", "E4", "G4", "B4"), ("A3", "C4", "E4", "G4"),
              ("F3", "A3", "C4", "E4"), ("G3", "B3", "D4", "F#4")]
    bass = ["C3", "A2", "F2", "G2"]
    total = bar * len(chords)
    buf = silence(total, rate)
    pad = ((1.0, 1.0), (2.0, 0.12))
    for i, chord in enumerate(chords):
        start = i * bar
        for j, name in enumerate(chord):
            # Two slightly detuned voices per note make the pad breathe.
            for detune in (-0.0015, 0.0015):
                add_tone(buf, rate, start, bar + 0.9, note(name) * (1.0 + detune), 0.11, pad,
                         attack=0.7, decay=2.2, release=0.9, wrap=True)
        add_tone(buf, rate, start, bar + 0.6, note(bass[i]), 0.22, SOFT, attack=0.12, decay=1.2,
                 release=0.6, wrap=True)
        arpeggio = [chord[0], chord[1], chord[2], chord[3], chord[2], chord[1], chord[2], chord[3]]
        step = bar / len(arpeggio)
        for k, name in enumerate(arpeggio):
            add_tone(buf, rate, start + k * step, 0.9, note(name) * 2.0, 0.09, BELL, attack=0.006,
                     decay=0.25, release=0.2, wrap=True)
    # No end fades here: the loop is continuous, and the player starts it from silence anyway.
    top = max(abs(s) for s in buf) or 1.0
    return [s * 0.28 / top for s in buf], rate


def write_wav(path, samples, rate):
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


EFFECTS = {
    "letter-selected": letter_selected,
    "word-correct": word_correct,
    "word-extra": word_extra,
    "word-invalid": word_invalid,
    "word-already-found": word_already_found,
    "hint-used": hint_used,
    "coins-awarded": coins_awarded,
    "button-click": button_click,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder to write the WAV files to")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(os.path.join(args.out, name + ".wav"), make(), EFFECT_RATE)
    samples, rate = music()
    write_wav(os.path.join(args.out, "music.wav"), samples, rate)
    print("wrote %d clips to %s" % (len(EFFECTS) + 1, args.out))


if __name__ == "__main__":
    main()
