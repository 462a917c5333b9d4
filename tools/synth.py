"""A small synthesiser for the game's music and effects: oscillators, envelopes, a few
instruments and drums, a stereo mix bus with echo, and writers for 16-bit WAV and Ogg Vorbis."""
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(note):
    """'A4' -> 440.0; sharps with '#', flats with 'b'."""
    name, rest = note[0], note[1:]
    semis = NOTE_NAMES[name]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def t_axis(seconds):
    return np.arange(int(seconds * RATE), dtype=np.float64) / RATE


def adsr(n, attack, decay, sustain, release):
    a, d, r = (max(1, int(x * RATE)) for x in (attack, decay, release))
    s = max(0, n - a - d - r)
    env = np.concatenate([np.linspace(0, 1, a, endpoint=False),
                          np.linspace(1, sustain, d, endpoint=False),
                          np.full(s, sustain), np.linspace(sustain, 0, r)])
    return env[:n] if len(env) >= n else np.pad(env, (0, n - len(env)))


def lowpass(x, cutoff, circular=False):
    """Zero-phase low-pass with the gentle slope of a one-pole filter, done in the frequency
    domain; circular for looping buffers, zero-padded otherwise."""
    n = len(x)
    pad = 0 if circular else min(n, 8192)
    spectrum = np.fft.rfft(x, n + pad)
    f = np.fft.rfftfreq(n + pad, 1 / RATE)
    return np.fft.irfft(spectrum / np.sqrt(1 + (f / cutoff) ** 2), n + pad)[:n]


def saw(ph):
    return 2 * (ph % 1.0) - 1


def tri(ph):
    return 2 * np.abs(2 * (ph % 1.0) - 1) - 1


def pulse(ph, width=0.5):
    return np.where((ph % 1.0) < width, 1.0, -1.0)


# --- instruments: each returns a mono note of the given length in seconds ------------------

def pad(f, length):
    t = t_axis(length + 0.6)
    tone = sum(saw(f * (1 + d) * t) for d in (-0.006, 0.0, 0.0055)) / 3
    tone = lowpass(tone, 1400)
    return tone * adsr(len(t), 0.25, 0.4, 0.75, 0.6) * 0.5


def bass(f, length):
    t = t_axis(length + 0.05)
    tone = np.sin(2 * np.pi * f * t) + 0.35 * lowpass(pulse(f * t, 0.3), 900)
    return tone * adsr(len(t), 0.005, 0.18, 0.55, 0.06) * 0.75


def pluck(f, length):
    t = t_axis(length + 0.3)
    mod = np.sin(2 * np.pi * f * 2 * t) * 2.2 * np.exp(-t * 9)
    tone = np.sin(2 * np.pi * f * t + mod)
    return tone * np.exp(-t * 5.5) * adsr(len(t), 0.002, 0.05, 1, 0.05) * 0.6


def bell(f, length):
    t = t_axis(length + 0.8)
    mod = np.sin(2 * np.pi * f * 3.5 * t) * 1.6 * np.exp(-t * 4)
    tone = np.sin(2 * np.pi * f * t + mod) + 0.25 * np.sin(2 * np.pi * f * 2 * t)
    return tone * np.exp(-t * 2.8) * adsr(len(t), 0.003, 0.1, 1, 0.2) * 0.5


def lead(f, length):
    t = t_axis(length + 0.12)
    vib = 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.25, 0, 1)
    ph = np.cumsum(f * (1 + vib)) / RATE
    tone = 0.6 * pulse(ph, 0.35) + 0.4 * tri(ph)
    tone = lowpass(tone, 2600)
    return tone * adsr(len(t), 0.01, 0.12, 0.7, 0.1) * 0.33


def kick(_=None):
    t = t_axis(0.32)
    f = 45 + 90 * np.exp(-t * 28)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 11) * 0.95


def snare(seed=1):
    t = t_axis(0.22)
    rng = np.random.default_rng(seed)
    noise = lowpass(rng.uniform(-1, 1, len(t)), 5000) * np.exp(-t * 20)
    tone = np.sin(2 * np.pi * 190 * t) * np.exp(-t * 30)
    return (noise * 0.7 + tone * 0.4) * 0.6


def hat(seed=2, length=0.05):
    t = t_axis(length)
    rng = np.random.default_rng(seed)
    noise = rng.uniform(-1, 1, len(t))
    noise = noise - lowpass(noise, 7000)
    return noise * np.exp(-t * 70) * 0.35


def clap_hit(seed):
    t = t_axis(0.12)
    rng = np.random.default_rng(seed)
    noise = rng.uniform(-1, 1, len(t))
    band = lowpass(noise, 2400) - lowpass(noise, 700)
    bursts = sum(np.exp(-np.clip(t - d, 0, None) * 60) * (t >= d) for d in (0, 0.008, 0.017))
    return band * bursts * 1.4


# --- mixing ------------------------------------------------------------------------------

class Track:
    """A stereo buffer that notes are added into; wraps around so the piece loops cleanly."""

    def __init__(self, seconds, loop=True):
        self.n = int(round(seconds * RATE))
        self.loop = loop
        self.buf = np.zeros((2, self.n + (0 if loop else RATE * 2)))

    def add(self, sound, at, gain=1.0, pan=0.0):
        start = int(round(at * RATE))
        left, right = np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4)
        idx = (start + np.arange(len(sound)))
        if self.loop:
            idx %= self.n
        else:
            keep = idx < self.buf.shape[1]
            idx, sound = idx[keep], sound[keep]
        np.add.at(self.buf[0], idx, sound * gain * left * np.sqrt(2))
        np.add.at(self.buf[1], idx, sound * gain * right * np.sqrt(2))

    def echo(self, delay, feedback, mix, spread=0.01):
        """Ping-pong echo over the buffer, circular when the track loops."""
        d = int(delay * RATE)
        out = self.buf.copy()
        wet = self.buf * mix
        for i in range(6):
            wet = np.roll(wet[::-1], d, axis=1) * feedback if i else np.roll(wet, d, axis=1)
            if not self.loop:
                wet[:, :d] = 0
            out += lowpass_stereo(wet, 3500, self.loop)
        self.buf = out

    def master(self, peak=0.89):
        x = np.tanh(self.buf * 1.1)
        return x / np.max(np.abs(x)) * peak


def lowpass_stereo(x, cutoff, circular):
    return np.vstack([lowpass(x[0], cutoff, circular), lowpass(x[1], cutoff, circular)])


def to_pcm16(channels):
    """Interleaved little-endian 16-bit samples of a (channels, n) array."""
    pcm = np.round(np.clip(channels, -1, 1) * 32767).astype("<i2")
    return pcm.T.copy().tobytes()


def write_wav(path, sound):
    """A 16-bit PCM WAV file of a mono array or a (channels, n) array."""
    channels = np.atleast_2d(sound)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(to_pcm16(channels))


def write_ogg(path, sound, quality=3):
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "in.wav"
        write_wav(wav, sound)
        # A fixed stream serial number keeps the file the same on every run.
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "1234", "-o", str(path),
                        str(wav)], check=True)
