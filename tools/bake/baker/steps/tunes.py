"""Tunes and jingles in ABC notation."""

from baker.audio import programs, tunes
from baker.job import Job, Output

SUFFIXES = (".abc",)


def bake(job: Job) -> list[Output]:
    return [Output(job.address, "music", "ogg", programs.encode(tunes.render(job.read().decode())))]
