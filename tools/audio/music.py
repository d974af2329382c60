"""The music: one loop per music code, from a chord progression and a melody
drawn from a generator seeded by the track's name, in the mood of its room
group. Every note that rings past the loop's end carries on at its start, and
the tempo puts a whole number of bars into the length, so the loop joins
without a click or a stumble.
"""

import functools

import numpy as np

from synth import RATE, envelope, frames, highpass, lowpass, midi_hz, noise, osc, place, slide

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
HARMONIC = [0, 2, 3, 5, 7, 8, 11]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]

# name: beats a minute, key (MIDI note of the root), scale, chords as scale
# degrees (one a bar), the lead's voice, and how busy drums and melody are.
MOODS = {
    # The lobby: calm and warm, a slow major turn with soft bells, no drums.
    "bgm_lobby": dict(bpm=90, key=60, scale=MAJOR, chords=[0, 5, 3, 4], lead="bell",
                      drums=0, busy=0.45),
    # The first act: bright and setting out.
    "bgm_act1": dict(bpm=120, key=62, scale=MAJOR, chords=[0, 4, 5, 3], lead="square",
                     drums=1, busy=0.7),
    # The second: wandering, a little mysterious.
    "bgm_act2": dict(bpm=110, key=57, scale=DORIAN, chords=[0, 3, 6, 4], lead="triangle",
                     drums=1, busy=0.6),
    # The third: tense, a minor with a leading note.
    "bgm_act3": dict(bpm=130, key=64, scale=HARMONIC, chords=[0, 5, 3, 4], lead="saw",
                     drums=2, busy=0.75),
    # The fourth: dark and heavy.
    "bgm_act4": dict(bpm=100, key=60, scale=PHRYGIAN, chords=[0, 1, 5, 0], lead="saw",
                     drums=2, busy=0.55),
    # The boss: fast and driving.
    "bgm_boss": dict(bpm=150, key=62, scale=MINOR, chords=[0, 5, 6, 4], lead="square",
                     drums=3, busy=0.85),
}
DEFAULT_MOOD = MOODS["bgm_act1"]


def mood_of(name):
    return MOODS.get(name, DEFAULT_MOOD)


# Each voice's tone colour: the corner of its lowpass (Hz).
CORNERS = {"pad": 1500, "bass": 900}
LEAD_CORNER = 4000


@functools.lru_cache(maxsize=None)
def _note(kind, midi, seconds):
    """One note, filtered; notes repeat, so each is made once."""
    k = frames(seconds + 0.15)
    f = midi_hz(midi)
    if kind == "bell":
        x = osc("sine", f, k) + 0.4 * osc("sine", 2.76 * f, k) * np.exp(-np.arange(k) / (0.1 * RATE))
        env = envelope(k, attack=0.003, decay=0.8, sustain=0.0, release=0.15)
    elif kind == "pad":
        x = (osc("saw", f, k) + osc("saw", f * 1.005, k)) * 0.5
        env = envelope(k, attack=0.25, decay=seconds, sustain=0.7, release=0.15,
                       hold=seconds - 0.25)
    elif kind == "bass":
        x = osc("triangle", f, k) + 0.3 * osc("square", f, k)
        env = envelope(k, attack=0.005, decay=0.25, sustain=0.5, release=0.05,
                       hold=seconds * 0.8)
    else:
        x = osc(kind, f, k)
        env = envelope(k, attack=0.01, decay=0.3, sustain=0.4, release=0.06, hold=seconds * 0.9)
    x = lowpass(x * env, CORNERS.get(kind, LEAD_CORNER))
    x.flags.writeable = False
    return x


def _kick():
    k = frames(0.25)
    return osc("sine", slide(150, 45, k, 0.3), k) * envelope(k, attack=0.002, decay=0.12,
                                                             release=0.03)


def _snare(rng):
    k = frames(0.18)
    body = osc("triangle", 190, k) * envelope(k, attack=0.001, decay=0.05, release=0.02)
    hiss = highpass(noise(rng, k), 1500) * envelope(k, attack=0.001, decay=0.08, release=0.03)
    return 0.5 * body + 0.7 * hiss


def _hat(rng):
    k = frames(0.05)
    return highpass(noise(rng, k), 7000) * envelope(k, attack=0.001, decay=0.02, release=0.01)


def chord_tones(key, scale, degree):
    """The triad on a degree of the scale, as MIDI notes above the key."""
    out = []
    for step in (0, 2, 4):
        i = degree + step
        out.append(key + scale[i % 7] + 12 * (i // 7))
    return out


def make_track(name, n, rng):
    mood = mood_of(name)
    secs = n / RATE
    beat = 60.0 / mood["bpm"]
    bars = int(round(secs / (4 * beat)))
    # Stretch the beat a hair so the bars fill the loop exactly.
    beat = secs / (bars * 4)
    key, scale, chords = mood["key"], mood["scale"], mood["chords"]

    lead = np.zeros(n)
    bass = np.zeros(n)
    pad = np.zeros(n)
    drums = np.zeros(n)
    kick, snare, hat = _kick(), _snare(rng), _hat(rng)

    # One melody of a phrase (as many bars as chords) played twice, then a
    # variation, so the track has a shape and comes back to itself.
    def phrase():
        notes = []
        pos = 4  # the scale step the melody stands on, above the key's octave
        for bar in range(len(chords)):
            t = 0.0
            while t < 4.0 - 1e-9:
                length = rng.choice([0.5, 1.0, 1.0, 2.0] if mood["busy"] < 0.6 else
                                    [0.5, 0.5, 1.0, 1.5])
                length = min(length, 4.0 - t)
                if rng.random() < mood["busy"]:
                    if t == 0.0 or rng.random() < 0.4:
                        # On the chord: the nearest step that is a chord tone.
                        d = chords[bar]
                        cands = [d + s + 7 * o for s in (0, 2, 4) for o in (-1, 0, 1, 2)]
                        pos = min(cands, key=lambda c: (abs(c - pos), c))
                    else:
                        pos += int(rng.choice([-2, -1, -1, 1, 1, 2]))
                    pos = max(2, min(12, pos))
                    notes.append((bar, t, length, pos))
                t += length
        return notes

    a, b = phrase(), phrase()
    plan = [a, a, b, a]
    bar = 0
    while bar < bars:
        for p in plan:
            if bar >= bars:
                break
            for (b_off, t, length, pos) in p:
                if bar + b_off >= bars:
                    continue
                at = frames(((bar + b_off) * 4 + t) * beat)
                midi = key + 12 + scale[pos % 7] + 12 * (pos // 7)
                place(lead, _note(mood["lead"], midi, length * beat * 0.95), at, wrap=True)
            bar += len(chords)

    for b_i in range(bars):
        degree = chords[b_i % len(chords)]
        tones = chord_tones(key - 12, scale, degree)
        start = frames(b_i * 4 * beat)
        for t in tones:
            place(pad, _note("pad", t, 4 * beat), start, wrap=True)
        root = tones[0] - 12
        pattern = [0, 2] if mood["drums"] < 2 else [0, 1, 2, 3, 3.5]
        for q in pattern:
            note = root + (7 if q == 3 and mood["drums"] >= 2 else 0)
            place(bass, _note("bass", note, beat * 0.9), start + frames(q * beat), wrap=True)
        if mood["drums"] >= 1:
            for q in range(4):
                at = start + frames(q * beat)
                if q in (0, 2) or mood["drums"] >= 3:
                    place(drums, kick, at, wrap=True)
                if q in (1, 3):
                    place(drums, snare, at, wrap=True)
                place(drums, hat * 0.6, at + frames(beat / 2), wrap=True)
                if mood["drums"] >= 2:
                    place(drums, hat * 0.4, at, wrap=True)

    mix = 0.32 * lead + 0.18 * pad + 0.35 * bass + 0.45 * drums
    return mix
