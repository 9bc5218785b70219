"""Scores to Ogg: notes are played by FluidSynth, and noises and sweeps are synthesised."""

import re
import subprocess
import tempfile

from .cache import Job
from .errors import unknown

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
# General MIDI programs.
INSTRUMENTS = {
    "epiano": 4, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49, "trumpet": 56, "horn": 60,
    "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108, "steeldrum": 114, "woodblock": 115,
    "drums": 0,
}  # fmt: skip
_DRUM_CHANNEL = 9
_NOTE = re.compile(r"([A-G])([#b]?)(\d)$")
_CHORD = re.compile(r"([A-G][#b]?)(m?)$")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
# Music sits about 9 dB under the loudest tenth of a second of an effect, so that effects cut through it.
_EFFECT_LOUDNESS, _MUSIC_LOUDNESS, _PEAK = 0.16, 0.056, 0.92
_TAIL_SECONDS = 1.5
# Raised whenever the rendering changes what it makes.
_VERSION = 3
# An effect begins where it first reaches this share of its peak (-30 dB), with a fade-in too short to hear as one.
_AUDIBLE, _FADE_IN_SECONDS = 10 ** (-30 / 20), 0.002
# What every clip must meet: a tap's answer is heard within 10 ms, nothing clips, nothing is near silence.
_LATEST_START_SECONDS, _QUIETEST_PEAK, _LOUDEST_PEAK = 0.01, 10 ** (-24 / 20), 0.99


def effect_job(score, library, where):
    notes, noises = [], []
    for name, _, shift in (str(entry).partition(" ") for entry in score["mix"]):
        for voice in library.get("presets", f"sound_{name}")["voices"]:
            if "play" in voice:
                notes += _melody(voice, voice.get("step", 0.08), int(shift or 0))
            else:
                noises.append({**voice, "pitch": 2 ** (int(shift or 0) / 12)})
    return Job(render_effect, (notes, noises, score.get("gain", 1)), where, _VERSION)


def music_job(score, library, where):
    """A loop in bars of eight steps. A voice has `notes`, or a `pattern` that is played over each bar's chord."""
    step, chords, notes = 30 / score["tempo"], score["chords"].split(), []
    for voice in score["voices"]:
        if "pattern" in voice:
            voice = {**voice, "notes": " ".join(_over_chord(voice, chord) for chord in chords)}
        if len(voice["notes"].replace("|", " ").split()) != 8 * len(chords):
            raise ValueError(f"the {voice['play']} does not fill {len(chords)} bars of eight steps")
        notes += _melody(voice, step, score.get("shift", 0))
    return Job(render_music, (notes, 8 * step * len(chords)), where, _VERSION)


def _pitch(name):
    if name.isdigit():
        return int(name)
    if not (match := _NOTE.match(name)):
        raise ValueError(f"'{name}' is no note")
    return 12 * (int(match[3]) + 1) + _SEMITONES[match[1]] + _SEMITONES[match[2]]


def _over_chord(voice, chord):
    if voice["play"] == "drums":
        return voice["pattern"]
    name, minor = _CHORD.match(chord).groups()
    root = _pitch(f"{name}{voice.get('octave', 3)}")
    degrees = {"1": 0, "3": 3 if minor else 4, "5": 7, "8": 12}
    return re.sub(r"\d", lambda degree: str(root + degrees[degree[0]]), voice["pattern"])


def _melody(voice, step, shift):
    """[instrument, start, end, pitch, velocity] of each note. "." rests, "-" holds and "+" joins a chord."""
    if voice["play"] not in INSTRUMENTS:
        raise unknown("instrument", voice["play"], INSTRUMENTS)
    shift = 0 if voice["play"] == "drums" else shift + voice.get("shift", 0)
    notes, sounding = [], []
    for index, word in enumerate(voice["notes"].replace("|", " ").split()):
        start = voice.get("at", 0) + index * step
        if word != "-":
            velocity = round(voice.get("gain", 1) * (100 if index % 2 == 0 else 90))
            names = [] if word == "." else word.split("+")
            sounding = [[voice["play"], start, start, _pitch(name) + shift, velocity] for name in names]
            notes += sounding
        for note in sounding:
            note[2] = start + step * 0.95
    return notes


def render_effect(notes, noises, gain):
    import numpy

    parts = [(voice.get("at", 0), _synthesise(voice, seed)) for seed, voice in enumerate(noises)]
    if notes:
        played = _play(notes).mean(axis=1)
        parts.append((0, played / numpy.abs(played).max()))
    mix = numpy.zeros(max(round(at * RATE) + len(part) for at, part in parts))
    for at, part in parts:
        mix[round(at * RATE) :][: len(part)] += part
    # A slow swell would leave a tap unanswered for its first tens of milliseconds: it starts where it is heard.
    fade_in = round(_FADE_IN_SECONDS * RATE)
    start = max(0, numpy.argmax(numpy.abs(mix) > _AUDIBLE * numpy.abs(mix).max()) - fade_in)
    end = numpy.flatnonzero(numpy.abs(mix) > 0.008 * numpy.abs(mix).max())[-1]
    mix = mix[start : end + 1]
    mix *= numpy.minimum(1, numpy.arange(len(mix))[::-1] / (0.1 * len(mix)))
    mix[:fade_in] *= numpy.linspace(0, 1, fade_in)
    # The ear judges a short sound by its loudest tenth of a second.
    window = RATE // 10
    energy = numpy.cumsum(numpy.pad(mix**2, window))
    loudness = numpy.sqrt((energy[window:] - energy[:-window]).max() / window)
    return _ogg(_checked(_levelled(mix, _EFFECT_LOUDNESS / loudness * gain))[:, None])


def render_music(notes, seconds):
    import numpy

    played, length = _play(notes), round(seconds * RATE)
    loop, tail = played[:length], played[length:]
    loop[: len(tail)] += tail  # What rings on past the end is heard over the start.
    return _ogg(_checked(_levelled(loop, _MUSIC_LOUDNESS / numpy.sqrt((loop**2).mean()))))


def _levelled(samples, factor):
    return samples * min(factor, _PEAK / abs(samples).max())


def _checked(samples):
    """Refuses a clip that would be silent, clipped or late to start, whatever its score says."""
    import numpy

    magnitude = numpy.abs(samples)
    peak = magnitude.max()
    if not peak >= _QUIETEST_PEAK:
        raise ValueError(f"the sound is nearly silent: its peak is {_decibels(peak)} dB")
    if peak > _LOUDEST_PEAK:
        raise ValueError(f"the sound clips: its peak is {_decibels(peak)} dB")
    start = numpy.argmax(magnitude > _AUDIBLE * peak) / RATE
    if start > _LATEST_START_SECONDS:
        raise ValueError(f"the sound starts {start * 1000:.0f} ms late")
    return samples


def _decibels(level):
    import numpy

    return round(20 * numpy.log10(max(level, 1e-9)), 1)


def _synthesise(voice, seed):
    """A `sweep` (a sine) or a band of `noise` that glides between two frequencies, `repeat` times over."""
    import numpy

    progress = numpy.linspace(0, 1, round(voice["time"] * RATE))
    first, last = voice.get("sweep") or voice["noise"]
    frequency = voice["pitch"] * first * (last / first) ** progress
    phase = 2 * numpy.pi * numpy.cumsum(frequency) / RATE
    if "sweep" in voice:
        wave = numpy.sin(phase) + voice.get("buzz", 0) * (numpy.sin(2 * phase) / 2 + numpy.sin(3 * phase) / 3)
    else:
        # Two slow random curves on one carrier make a band of noise around it.
        knots = phase / (2 * numpy.pi)
        curves = numpy.random.default_rng(seed).normal(size=(2, int(knots[-1]) + 2))
        real, imaginary = (numpy.interp(knots, numpy.arange(len(curve)), curve) for curve in curves)
        wave = (real * numpy.cos(phase) + imaginary * numpy.sin(phase)) / 2
    swell = voice.get("swell", 0.02)
    envelope = numpy.minimum(progress / swell, (1 - progress) / (1 - swell)) ** 2
    repeats = [wave * envelope * 0.85**index for index in range(voice.get("repeat", 1))]
    tremble = 1 - 0.45 * (1 - numpy.cos(2 * numpy.pi * voice.get("tremble", 0) * voice["time"] * progress))
    return numpy.concatenate([part * tremble for part in repeats]) * voice.get("gain", 1)


def _play(notes):
    import mido
    import numpy

    instruments = sorted({note[0] for note in notes} - {"drums"})
    channels = {"drums": _DRUM_CHANNEL, **{name: index for index, name in enumerate(instruments)}}
    events = [(0, mido.Message("program_change", channel=channels[name], program=INSTRUMENTS[name])) for name in instruments]
    for instrument, start, end, pitch, velocity in notes:
        events.append((start, mido.Message("note_on", channel=channels[instrument], note=pitch, velocity=velocity)))
        events.append((end, mido.Message("note_off", channel=channels[instrument], note=pitch)))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + _TAIL_SECONDS, mido.Message("note_off")))
    song, now = mido.MidiFile(ticks_per_beat=500), 0  # At the default tempo a tick is a millisecond.
    track = song.add_track()
    for seconds, message in events:
        track.append(message.copy(time=round(seconds * 1000) - now))
        now = round(seconds * 1000)
    with tempfile.TemporaryDirectory() as folder:
        song.save(f"{folder}/song.mid")
        # Loading only the instruments in use saves seconds on each run.
        options = ["-niq", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE), "-T", "raw", "-O", "float"]
        _run(["fluidsynth", *options, "-F", f"{folder}/song.raw", SOUND_FONT, f"{folder}/song.mid"])
        return numpy.fromfile(f"{folder}/song.raw", numpy.float32).reshape(-1, 2).astype(float)


def _ogg(samples):
    options = ["--quiet", "--raw", f"--raw-chan={samples.shape[1]}", f"--raw-rate={RATE}", "--quality=3", "--serial=1"]
    return _run(["oggenc", *options, "-"], (samples * 32767).astype("<i2").tobytes())


def _run(command, data=b""):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result.stdout
