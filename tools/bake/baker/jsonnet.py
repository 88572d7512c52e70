"""Evaluates Jsonnet with every import read through the job."""

import json
import posixpath
from typing import Any

import _jsonnet

from baker.job import BakeError, Job
from baker.sources import repository_path, source_name

MAX_STACK = 5000  # frames; folds and deep rigs overflow the default 500
GC_MIN_OBJECTS = 500_000  # collecting any sooner costs more time than all the rest


def evaluate(job: Job) -> Any:
    """The value of the job's source. An import is looked for beside the importing file, then under content/."""

    def load(folder: str, path: str) -> tuple[str, str]:
        for name in (posixpath.normpath(posixpath.join(source_name(folder), path)), path):
            data = job.find(name)
            if data is not None:
                return repository_path(name), data.decode()
        raise RuntimeError("no such sheet, or its SVG did not bake" if path.endswith(".sheet") else "no such file")

    try:
        text = _jsonnet.evaluate_snippet(
            repository_path(job.name),
            job.read().decode(),
            import_callback=load,
            max_stack=MAX_STACK,
            gc_min_objects=GC_MIN_OBJECTS,
        )
    except RuntimeError as error:
        raise BakeError(str(error).strip()) from None
    return json.loads(text)
