"""Reads and renders `.sounds` files; docs/sound.md describes the format."""

import re
from dataclasses import dataclass, field

from baker.audio import mastering, programs
from baker.audio.effects import EFFECTS
from baker.audio.programs import samples
from baker.audio.sources import SOURCES
from baker.job import BakeError

ONE_SHOT_LOUDNESS = -18  # dBFS
LOOP_LOUDNESS = -25
_LOUDNESS_WINDOW = 0.12  # seconds

_HEADING = re.compile(r"(\w+)(?: +loop=(\d[\d.]*))?(?: +([-+][\d.]+)dB)? *:(.*)")
_LAYER = re.compile(r"(?:@([\d.,]+) +)?(?:([-+][\d.]+)dB +)?(\w.*)")


@dataclass
class Layer:
    starts: list  # seconds
    decibels: float
    stages: list  # the words of the source, then those of each effect
    used: "Recipe" = None  # what a `use` source names


@dataclass
class Recipe:
    """Everything that decides one sound, so its `repr` serves as a cache key."""

    name: str
    loop: float  # seconds; 0 for a one-shot
    decibels: float
    layers: list = field(default_factory=list)


def _parse_layer(text, earlier):
    match = _LAYER.fullmatch(text.strip())
    stages = [stage.split() for stage in match[3].split("|")] if match else [[]]
    if not all(stages):
        raise BakeError("a layer is [@SECONDS] [-6dB] SOURCE | EFFECT | ...")
    layer = Layer([float(start) for start in (match[1] or "0").split(",")], float(match[2] or 0), stages)
    source, *arguments = stages[0]
    if source == "use":
        layer.used = earlier.get(" ".join(arguments))
        if not layer.used:
            raise BakeError(f"no sound '{' '.join(arguments)}' above this one")
    elif source not in SOURCES:
        raise BakeError(f"unknown source '{source}'")
    return layer


def parse(text):
    """The file's recipes by name, without the ingredients, whose names begin with an underscore."""
    recipes = {}
    recipe = None
    for number, line in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).rstrip()
        try:
            if line and not (recipe and line[0].isspace()):
                heading = _HEADING.fullmatch(line)
                if not heading:
                    raise BakeError("a sound begins with NAME [loop=SECONDS] [-6dB]:")
                if heading[1] in recipes:
                    raise BakeError(f"a second sound named '{heading[1]}'")
                recipe = recipes[heading[1]] = Recipe(heading[1], float(heading[2] or 0), float(heading[3] or 0))
                line = heading[4]
            if line:
                above = {name: other for name, other in recipes.items() if other is not recipe}
                recipe.layers.append(_parse_layer(line, above))
        except (BakeError, ValueError) as error:
            raise BakeError(f"line {number}: {error}") from error
    return {name: recipe for name, recipe in recipes.items() if not name.startswith("_")}


def _render_layer(layer):
    signal = None
    for word, *arguments in layer.stages:
        try:
            if signal is None:
                signal = _mix(layer.used) if layer.used else SOURCES[word](*arguments)
            elif word in EFFECTS:
                signal = EFFECTS[word](signal, *arguments)
            else:
                signal = programs.sox_effect(signal, word, *arguments)
            signal = mastering.normalised(signal)
        except (BakeError, TypeError, ValueError) as error:
            raise BakeError(f"'{' '.join([word, *arguments])}': {error}") from error
    return mastering.faded(signal, 0.001, 0.005) * mastering.gain(layer.decibels)


def _mix(recipe):
    if not recipe.layers:
        raise BakeError("it has no layers")
    rendered = [(layer, _render_layer(layer)) for layer in recipe.layers]
    return mastering.mixed([(samples(start), signal) for layer, signal in rendered for start in layer.starts])


def render(recipe):
    """The finished mono signal."""
    try:
        # Below 45 Hz a small speaker only clicks; above 9 kHz it only hisses.
        signal = programs.sox_effect(mastering.normalised(_mix(recipe)), "highpass", 45, "lowpass", 9000)
        if recipe.loop:
            signal, target = mastering.looped(signal, recipe.loop), LOOP_LOUDNESS
        else:
            signal, target = mastering.faded(mastering.trimmed(signal), 0.002, 0.02), ONE_SHOT_LOUDNESS
        return mastering.levelled(signal, target + recipe.decibels, _LOUDNESS_WINDOW)
    except BakeError as error:
        raise BakeError(f"sound '{recipe.name}': {error}") from error
