"""The building blocks of every sound: oscillators, noise, envelopes, pitch
slides, filters and mixing, all on numpy arrays of float samples in -1..1 at
RATE samples a second.

Filters work on the whole signal in the frequency domain, so they are
circular: a filtered loop still joins its own start without a click.
"""

import numpy as np

RATE = 44100


def frames(seconds):
    return max(1, int(round(seconds * RATE)))


def times(n):
    return np.arange(n) / RATE


def phase_of(freq, n):
    """The running phase (in cycles) of a frequency that may change per sample."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return np.cumsum(f) / RATE


def slide(f0, f1, n, curve=1.0):
    """A pitch slide from f0 to f1 over n samples, exponential in pitch."""
    x = np.linspace(0.0, 1.0, n) ** curve
    return f0 * (f1 / f0) ** x


def osc(kind, freq, n, phase0=0.0):
    ph = phase_of(freq, n) + phase0
    if kind == "sine":
        return np.sin(2 * np.pi * ph)
    frac = ph % 1.0
    if kind == "saw":
        return 2.0 * frac - 1.0
    if kind == "square":
        return np.where(frac < 0.5, 1.0, -1.0)
    if kind == "triangle":
        return 4.0 * np.abs(frac - 0.5) - 1.0
    raise ValueError("no oscillator " + kind)


def noise(rng, n):
    return rng.uniform(-1.0, 1.0, n)


def envelope(n, attack=0.004, decay=0.1, sustain=0.0, release=0.02, hold=None):
    """Attack-decay-sustain-release over n samples: `hold` seconds before the
    release (default: what is left), ending at exactly zero."""
    a = max(1, frames(attack))
    r = max(1, frames(release))
    out = np.zeros(n)
    t = np.arange(n)
    out[: min(a, n)] = t[: min(a, n)] / a
    d = max(1, frames(decay))
    rest = t[min(a, n):] - a
    out[min(a, n):] = sustain + (1 - sustain) * np.exp(-rest / d * 3.0)
    end = n if hold is None else min(n, a + frames(hold) + r)
    out[end:] = 0.0
    start = max(0, end - r)
    out[start:end] *= np.linspace(1.0, 0.0, end - start)
    return out


def perc(n, attack=0.003, decay=0.15):
    """A struck sound: a short rise, then an exponential fall to silence."""
    return envelope(n, attack=attack, decay=decay, release=min(0.03, n / RATE / 3))


def spectral(x, gain_of_freq):
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / RATE)
    return np.fft.irfft(spectrum * gain_of_freq(f), len(x))


def lowpass(x, cutoff, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, centre, width):
    return spectral(x, lambda f: np.exp(-(((f - centre) / width) ** 2)))


def swept(x, f0, f1, make):
    """A filter whose corner moves from f0 to f1: three fixed filters
    crossfaded along the sound."""
    n = len(x)
    mid = np.sqrt(f0 * f1)
    a, b, c = make(x, f0), make(x, mid), make(x, f1)
    u = np.linspace(0.0, 1.0, n)
    wa = np.clip(1 - 2 * u, 0, 1)
    wc = np.clip(2 * u - 1, 0, 1)
    return a * wa + b * (1 - wa - wc) + c * wc


def fit(x, n):
    """x cut or padded with silence to exactly n samples."""
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def place(into, x, at, wrap=False):
    """Adds x into `into` from sample `at`; past the end it is cut, or with
    wrap it carries on from the start (for loops)."""
    n = len(into)
    if wrap:
        at %= n
        while len(x):
            m = min(len(x), n - at)
            into[at : at + m] += x[:m]
            x, at = x[m:], 0
        return into
    if at >= n:
        return into
    m = min(len(x), n - at)
    into[at : at + m] += x[:m]
    return into


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def fade_edges(x, seconds=0.004):
    """Ends a one-shot on zero and starts it from zero: no click either side."""
    k = min(len(x) // 2, frames(seconds))
    if k > 0:
        ramp = np.linspace(0.0, 1.0, k)
        x[:k] *= ramp
        x[-k:] *= ramp[::-1]
    return x
