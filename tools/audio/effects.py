"""The sound effects: one recipe per kind of sound, picked by name.

Each recipe gets a generator seeded by the sound's name, the sound's length
in samples and the number in its name (a variant: the same recipe a little
higher, lower, longer or rougher), and returns the samples. What a recipe
draws may be shorter than the catalogue's length; the rest is silence.
"""

import re

import numpy as np

from synth import (
    RATE, bandpass, envelope, fit, frames, highpass, lowpass, midi_hz, noise, osc, perc,
    place, slide, swept, times,
)


def _tone(kind, f, seconds, n_total, attack=0.003, decay=0.2):
    n = frames(seconds)
    return fit(osc(kind, f, n) * perc(n, attack, decay), n_total)


def _thump(f0, f1, seconds, n):
    k = frames(seconds)
    return fit(osc("sine", slide(f0, f1, k, 0.4), k) * perc(k, 0.002, seconds / 2), n)


def _noise_burst(rng, seconds, n, lo=None, hi=None, decay=None):
    k = frames(seconds)
    x = noise(rng, k)
    if hi:
        x = lowpass(x, hi)
    if lo:
        x = highpass(x, lo)
    return fit(x * perc(k, 0.002, decay or seconds / 2), n)


def _arpeggio(notes, step, n, kind="triangle", ring=0.25, shimmer=True):
    out = np.zeros(n)
    for i, note in enumerate(notes):
        f = midi_hz(note)
        k = frames(ring + step)
        tone = osc(kind, f, k) + (0.3 * osc("sine", 2 * f, k) if shimmer else 0)
        place(out, tone * perc(k, 0.003, ring), frames(i * step))
    return out


# --- hits, by element ---------------------------------------------------------

def hit_fire(rng, n, v):
    crackle = _noise_burst(rng, 0.35, n, lo=800, hi=6000, decay=0.12)
    pops = np.zeros(n)
    for _ in range(8):
        at = int(rng.uniform(0, 0.25) * RATE)
        place(pops, _noise_burst(rng, 0.02, frames(0.02), lo=2000), at)
    return 0.8 * crackle + 0.6 * pops + 0.7 * _thump(140 + 30 * v, 50, 0.2, n)


def hit_water(rng, n, v):
    k = frames(0.25)
    bloop = fit(osc("sine", slide(900 - 150 * v, 250, k, 0.5), k) * perc(k, 0.002, 0.1), n)
    splash = _noise_burst(rng, 0.4, n, lo=1500, hi=7000, decay=0.15)
    return 0.8 * bloop + 0.5 * splash


def hit_air(rng, n, v):
    k = frames(0.3)
    whoosh = swept(noise(rng, k), 600 + 200 * v, 5000, lambda x, f: bandpass(x, f, f * 0.6))
    return fit(whoosh * envelope(k, attack=0.005, decay=0.12, release=0.05), n) * 1.4


def hit_earth(rng, n, v):
    crunch = _noise_burst(rng, 0.3, n, hi=1800, decay=0.1)
    return 0.9 * _thump(110 - 15 * v, 40, 0.3, n) + 0.7 * crunch


def hit_dark(rng, n, v):
    k = frames(0.45)
    f = slide(220 - 30 * v, 60, k, 0.6)
    tone = osc("saw", f, k) + osc("saw", f * 1.013, k)
    return fit(lowpass(tone, 1200) * perc(k, 0.003, 0.2), n) * 0.6 + 0.4 * _noise_burst(
        rng, 0.2, n, hi=900)


def hit_light(rng, n, v):
    base = 72 + 3 * v
    out = np.zeros(n)
    for r, amp in ((1.0, 1.0), (2.76, 0.5), (5.4, 0.3)):
        out += amp * _tone("sine", midi_hz(base) * r, 0.5, n, 0.002, 0.2)
    return out * 0.6 + 0.3 * _noise_burst(rng, 0.05, n, lo=4000)


# --- moving ------------------------------------------------------------------

def jump(rng, n, v):
    k = frames(0.15)
    return fit(osc("square", slide(220, 520, k), k) * perc(k, 0.003, 0.08), n) * 0.35


def step(rng, n, v):
    return _noise_burst(rng, 0.05, n, lo=150, hi=1200 + 300 * v, decay=0.02) + 0.5 * _thump(
        90 + 10 * v, 60, 0.05, n)


def skid(rng, n, v):
    k = frames(0.3)
    x = bandpass(noise(rng, k), 2500, 1200)
    return fit(x * envelope(k, attack=0.01, decay=0.2, release=0.08), n) * 1.5


def land(rng, n, v):
    return 0.9 * _thump(120, 45, 0.15, n) + 0.5 * _noise_burst(rng, 0.08, n, hi=900)


# --- combat swings and strikes ----------------------------------------------

def swing(rng, n, v):
    length = 0.14 + 0.02 * (v % 5)
    k = frames(length)
    lo, hi = 500 + 60 * (v % 7), 3500 + 250 * (v % 4)
    whoosh = swept(noise(rng, k), lo, hi, lambda x, f: bandpass(x, f, f * 0.5))
    env = np.sin(np.pi * np.linspace(0, 1, k)) ** 2
    return fit(whoosh * env, n) * 1.8


# --- skills ------------------------------------------------------------------

def skill(rng, n, v):
    """A layered flourish: a pitch sweep, a noise rush and a ringing chord."""
    secs = n / RATE
    k = frames(min(secs, 0.9))
    up = rng.random() < 0.5
    f0, f1 = (180, 900) if up else (900, 160)
    f0 *= 1 + 0.05 * (v % 6)
    sweep = osc("saw" if v % 2 else "square", slide(f0, f1, k), k)
    sweep = lowpass(sweep, 2500) * envelope(k, attack=0.005, decay=0.3, release=0.1)
    rush = swept(noise(rng, k), 400, 6000, lambda x, f: bandpass(x, f, f * 0.7))
    rush *= envelope(k, attack=0.02, decay=0.25, release=0.1)
    root = 60 + (v * 5) % 12
    chord = sum(_tone("sine", midi_hz(root + i), 0.8, k, 0.01, 0.35) for i in (0, 7, 12, 16))
    out = fit(0.45 * sweep + 0.6 * rush + 0.3 * chord, n)
    return out + 0.5 * _thump(100, 40, 0.2, n)


def blip(rng, n, v, notes=(76, 83), kind="square"):
    return 0.35 * _arpeggio(notes, 0.05, n, kind=kind, ring=0.08, shimmer=False)


def command_move(rng, n, v):
    return blip(rng, n, v, (67, 74), "triangle") * 1.8


def pet_action(rng, n, v):
    k = frames(0.2)
    f = slide(600, 1200, k) * (1 + 0.03 * np.sin(2 * np.pi * 30 * times(k)))
    return fit(osc("triangle", f, k) * perc(k, 0.005, 0.1), n) * 0.6


# --- fever -------------------------------------------------------------------

def fever_full(rng, n, v):
    return 0.5 * _arpeggio([72, 76, 79, 84], 0.06, n, ring=0.2)


def fever_start(rng, n, v):
    k = frames(0.45)
    rise = osc("saw", slide(200, 1200, k), k)
    rise = lowpass(rise, 3000) * envelope(k, attack=0.01, decay=0.4, release=0.05)
    return fit(0.4 * rise, n) + 0.4 * _arpeggio([79, 84, 88], 0.08, n, ring=0.2)


def fever_end(rng, n, v):
    k = frames(0.45)
    fall = osc("triangle", slide(900, 200, k), k) * envelope(k, attack=0.005, decay=0.3,
                                                              release=0.05)
    return fit(0.5 * fall, n)


def fever_loop(rng, n, v):
    """A pulsing pad that joins its own start: every frequency and the pulse
    fit a whole number of times into the length."""
    secs = n / RATE
    t = times(n)

    def whole(f):
        return round(f * secs) / secs

    out = np.zeros(n)
    for note in (57, 64, 69, 72, 76):
        f = whole(midi_hz(note))
        out += np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * whole(2 * f) * t)
    pulse = 0.6 + 0.4 * np.sin(2 * np.pi * whole(4.0) * t) ** 2
    shimmer = lowpass(highpass(noise(rng, n), 5000), 9000) * 0.5
    return (out / 5.0 + shimmer) * pulse


# --- buffs, portals, items ---------------------------------------------------

def buff(rng, n, v, base=67):
    return 0.45 * _arpeggio([base, base + 4, base + 7, base + 12], 0.05, n, ring=0.25)


def portal(rng, n, v):
    k = frames(0.45)
    f = slide(300, 1500, k) * (1 + 0.02 * np.sin(2 * np.pi * 9 * times(k)))
    tone = osc("sine", f, k) + 0.5 * osc("sine", f * 1.5, k)
    return fit(0.4 * tone * envelope(k, attack=0.05, decay=0.3, release=0.1), n)


def item(rng, n, v):
    notes = [(84, 91), (79, 86), (76, 88), (81, 88), (77, 84), (83, 95), (72, 84), (86, 93)][v % 8]
    return 0.5 * _arpeggio(notes, 0.06, n, kind="square", ring=0.15, shimmer=False)


def level_up(rng, n, v):
    return 0.45 * _arpeggio([72, 76, 79, 84, 88], 0.07, n, ring=0.3)


def refused(rng, n, v):
    out = np.zeros(n)
    for i in range(2):
        k = frames(0.08)
        place(out, lowpass(osc("square", 110, k), 900) * perc(k, 0.003, 0.06), frames(i * 0.11))
    return out * 0.6


def tick(rng, n, v):
    return _tone("square", 1800, 0.02, n, 0.001, 0.008) * 0.3


def click(rng, n, v):
    return 0.4 * _tone("triangle", 1200, 0.04, n, 0.001, 0.015) + 0.2 * _noise_burst(
        rng, 0.02, n, lo=3000)


def tab(rng, n, v):
    return 0.5 * _tone("triangle", 800, 0.05, n, 0.001, 0.02) + 0.3 * _tone(
        "sine", 1600, 0.05, n, 0.001, 0.02)


def cooldown_ready(rng, n, v):
    return 0.4 * (_tone("sine", midi_hz(88), 0.4, n, 0.002, 0.2)
                  + 0.5 * _tone("sine", midi_hz(100), 0.3, n, 0.002, 0.12))


def spare(rng, n, v):
    return 0.3 * _tone("sine", 660, 0.1, n, 0.003, 0.05)


# --- jingles -----------------------------------------------------------------

def _fanfare(notes, n, step=0.14, chord=None):
    out = _arpeggio(notes, step, n, kind="saw", ring=0.35, shimmer=False)
    out = lowpass(out, 3500) * 0.5
    if chord:
        at = frames(len(notes) * step)
        k = n - at
        if k > 0:
            pad = sum(osc("triangle", midi_hz(c), k) for c in chord) / len(chord)
            place(out, pad * envelope(k, attack=0.02, decay=k / RATE * 0.8, release=0.3), at)
    return out


def logo(rng, n, v):
    out = _arpeggio([60, 67, 72, 76, 79, 84], 0.12, n, ring=0.8)
    k = n - frames(0.8)
    pad = sum(osc("sine", midi_hz(c), k) for c in (60, 64, 67, 72)) / 4
    place(out, pad * envelope(k, attack=0.1, decay=1.0, release=0.4), frames(0.8))
    return out * 0.5


def boss_defeated(rng, n, v):
    return _fanfare([67, 72, 76, 79, 84], n, chord=(60, 67, 72, 76, 84))


def stage_clear(rng, n, v):
    return _fanfare([72, 72, 72, 76, 79, 76, 79, 84], n, step=0.11, chord=(60, 64, 67, 72))


def game_over(rng, n, v):
    return _fanfare([67, 66, 65, 64, 60], n, step=0.3, chord=(48, 55, 63))


def reward_open(rng, n, v):
    return 0.4 * _arpeggio([79, 83, 86, 91], 0.04, n, ring=0.3)


def revive(rng, n, v):
    k = frames(0.45)
    f = slide(300, 900, k)
    return fit(0.35 * (osc("sine", f, k) + osc("sine", f * 1.25, k))
               * envelope(k, attack=0.04, decay=0.3, release=0.05), n)


def crate_open(rng, n, v):
    creak = _noise_burst(rng, 0.12, n, lo=300, hi=2500, decay=0.06)
    return 0.6 * creak + 0.6 * _thump(160, 70, 0.1, n) + 0.3 * _arpeggio([84, 88], 0.05, n)


def refine_failure(rng, n, v):
    k = frames(0.4)
    buzz = lowpass(osc("saw", slide(220, 90, k), k), 1200) * perc(k, 0.003, 0.2)
    return fit(0.5 * buzz, n) + 0.4 * _noise_burst(rng, 0.2, n, hi=1500)


def refine_success(rng, n, v):
    return 0.45 * _arpeggio([76, 79, 84, 88], 0.05, n, ring=0.3)


def refining(rng, n, v):
    """The hammering while a refine runs: four strikes that fit the length,
    so it can loop."""
    out = np.zeros(n)
    beats = 4
    for i in range(beats):
        at = i * n // beats
        k = frames(0.2)
        strike = sum(osc("sine", f, k) * a for f, a in ((1250, 1.0), (2890, 0.5), (4100, 0.25)))
        strike = strike * perc(k, 0.001, 0.08) + 0.5 * lowpass(noise(rng, k), 3000) * perc(
            k, 0.001, 0.02)
        place(out, strike * 0.4, at, wrap=True)
    return out


def refine_reveal(rng, n, v):
    return 0.4 * _arpeggio([84, 88, 91, 96], 0.03, n, ring=0.35)


# --- voices and monsters -----------------------------------------------------

# Formant centres (Hz) of a few vowels, for the voices' short calls.
_VOWELS = [(730, 1090), (530, 1840), (270, 2290), (570, 840), (300, 870)]


def voice(rng, n, v, pitch):
    """A short shout: a buzz with a pitch contour through two vowel formants."""
    secs = min(n / RATE, 0.1 + 0.05 * (v % 8))
    k = frames(secs)
    contour = slide(pitch * (1.2 + 0.1 * (v % 3)), pitch * (0.8 + 0.05 * (v % 4)), k, 0.7)
    vib = 1 + 0.02 * np.sin(2 * np.pi * 6 * times(k))
    buzz = osc("saw", contour * vib, k)
    f1, f2 = _VOWELS[v % len(_VOWELS)]
    shaped = bandpass(buzz, f1, 180) + 0.6 * bandpass(buzz, f2, 250) + 0.05 * buzz
    breath = 0.15 * bandpass(noise(rng, k), 3000, 1500)
    return fit((shaped + breath) * envelope(k, attack=0.01, decay=secs, sustain=0.6,
                                            release=0.05), n) * 1.6


def voice_pc0(rng, n, v):
    return voice(rng, n, v, 150)


def voice_pc1(rng, n, v):
    return voice(rng, n, v, 260)


def voice_pc2(rng, n, v):
    return voice(rng, n, v, 200)


def monster(rng, n, v):
    """A growl or screech: a rough low buzz, its pitch and colour by kind."""
    secs = min(n / RATE, 0.3 + 0.04 * (v % 10))
    k = frames(secs)
    base = 55 * 2 ** ((v % 12) / 8.0)
    rough = 1 + 0.15 * lowpass(noise(rng, k), 40)
    f = slide(base * 1.4, base, k, 0.5) * rough
    growl = osc("saw", f, k) + 0.7 * osc("square", f * 0.5, k)
    growl = lowpass(growl, 600 + 120 * (v % 9))
    rasp = bandpass(noise(rng, k), 900 + 100 * (v % 5), 500) * 0.6
    return fit((growl + rasp) * envelope(k, attack=0.02, decay=secs, sustain=0.5,
                                         release=0.08), n)


# Most specific first: the first pattern that matches the whole name makes it.
RECIPES = [
    (r"snd_hit_fire_[ab]", hit_fire),
    (r"snd_hit_water_[ab]", hit_water),
    (r"snd_hit_air_[ab]", hit_air),
    (r"snd_hit_earth_[ab]", hit_earth),
    (r"snd_hit_dark_[ab]", hit_dark),
    (r"snd_hit_light_[ab]", hit_light),
    (r"snd_jump", jump),
    (r"snd_run_step_\d+", step),
    (r"snd_skid", skid),
    (r"snd_land", land),
    (r"snd_combat_\d+", swing),
    (r"se_sys_logo", logo),
    (r"snd_skill_start", blip),
    (r"snd_skill_refused", refused),
    (r"snd_skill_\d+", skill),
    (r"snd_command_move", command_move),
    (r"snd_pet_action", pet_action),
    (r"snd_fever_full", fever_full),
    (r"snd_fever_start", fever_start),
    (r"snd_fever_end", fever_end),
    (r"se_eff_fever_\d+", fever_loop),
    (r"snd_buff_attack", lambda r, n, v: buff(r, n, v, 67)),
    (r"snd_buff_defence", lambda r, n, v: buff(r, n, v, 62)),
    (r"snd_buff_third", lambda r, n, v: buff(r, n, v, 70)),
    (r"snd_portal_shown", portal),
    (r"snd_item_\d+", item),
    (r"snd_level_up", level_up),
    (r"snd_counter_tick", tick),
    (r"snd_tab_button", tab),
    (r"snd_ui_click", click),
    (r"snd_cooldown_ready", cooldown_ready),
    (r"snd_boss_defeated", boss_defeated),
    (r"snd_stage_clear", stage_clear),
    (r"snd_game_over", game_over),
    (r"snd_reward_open", reward_open),
    (r"snd_revive", revive),
    (r"snd_crate_open", crate_open),
    (r"snd_refine_failure", refine_failure),
    (r"snd_refine_success", refine_success),
    (r"snd_refining", refining),
    (r"snd_refine_reveal", refine_reveal),
    (r"snd_voice_pc0_\d+", voice_pc0),
    (r"snd_voice_pc1_\d+", voice_pc1),
    (r"snd_voice_pc2_\d+", voice_pc2),
    (r"snd_monster_\d+", monster),
    (r"snd_spare_\d+", spare),
]
COMPILED = [(re.compile(p), fn) for p, fn in RECIPES]

# Sounds that the game may loop: they join their own start.
LOOPED = re.compile(r"se_eff_fever_\d+|snd_refining")


def recipe_for(name):
    for pattern, fn in COMPILED:
        if pattern.fullmatch(name):
            return fn
    return None


def variant_of(name):
    """The number a name ends with (its variant), b counting as 1."""
    m = re.search(r"_(\d+)$", name)
    if m:
        return int(m.group(1))
    return 1 if name.endswith("_b") else 0
