"""What a step is given, and what it gives back."""

from collections.abc import Callable
from pathlib import Path
from typing import Any, NamedTuple

from baker.cache import Cache, digest_of
from baker.sources import repository_path


class BakeError(Exception):
    """A fault in the content. The name of the job's source is put before the message."""


class Output(NamedTuple):
    address: str
    kind: str | None  # None for a file that is not shipped: later steps read it as `<address>.<extension>`
    extension: str
    data: bytes
    details: dict[str, Any] | None = None  # more fields for its catalogue entry


class Job:
    """One run of a step. A step reads content only through its job, which is how the cache knows what it depends on."""

    def __init__(self, name: str, address: str, argument: Any, files: dict[str, Path], cache: Cache, code: str):
        self.name = name  # the source's path under content/
        self.address = address  # the same without the step's suffix
        self.argument = argument  # for a step that gathers many files, which ones
        self.cache = cache
        self.inputs: dict[str, str | None] = {}
        self._files = files
        self._code = code

    def find(self, name: str) -> bytes | None:
        """A file's bytes, if it exists. Its absence is a dependency too."""
        data = self._files[name].read_bytes() if name in self._files else None
        self.inputs[name] = None if data is None else digest_of(data)
        return data

    def read(self, name: str | None = None) -> bytes:
        """A file's bytes; without a name, those of the source."""
        name = name or self.name
        data = self.find(name)
        if data is None:
            raise BakeError(f"there is no {repository_path(name)}")
        return data

    def memo(self, key: str, make: Callable[[], bytes]) -> bytes:
        """Caches one piece of a step's work, so that an edit redoes only that piece. The key holds all it depends on."""
        return self.cache.memo(self._code + key, make)
