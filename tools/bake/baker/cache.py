"""A content-addressed store that any number of bakes, of any number of checkouts, can share at the same time.

A file in it appears whole or not at all, and its name fixes its meaning, so nothing needs a lock.
"""

import hashlib
import json
import os
from collections.abc import Callable
from pathlib import Path
from typing import Any


def digest_of(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()


def to_json(value: Any) -> bytes:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def write_atomically(path: Path, data: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{os.urandom(8).hex()}.partial")
    partial.write_bytes(data)
    partial.replace(path)


class Cache:
    def __init__(self, folder: Path):
        self._folder = folder

    def put(self, data: bytes) -> str:
        """Stores bytes, and returns the digest by which to get them."""
        digest = digest_of(data)
        if not self.path(digest).exists():
            write_atomically(self.path(digest), data)
        return digest

    def get(self, digest: str) -> bytes:
        return self.path(digest).read_bytes()

    def path(self, digest: str) -> Path:
        return self._place("blobs", digest)

    def memo(self, key: str, make: Callable[[], bytes]) -> bytes:
        path = self._place("memos", digest_of(key.encode()))
        if path.exists():
            return path.read_bytes()
        data = make()
        write_atomically(path, data)
        return data

    def remember(self, task: str, inputs: dict[str, str | None], result: Any) -> None:
        """Records what a task gave when the files that it read had these digests."""
        write_atomically(self._result_path(task, inputs), to_json(result))
        names = to_json(sorted(inputs))
        write_atomically(self._place("reads", task) / digest_of(names), names)

    def recall(self, task: str, digest_now: Callable[[str], str | None]) -> Any | None:
        """What a task reads is known only once it has run, so this tries each set of files that it has ever read."""
        for reads in self._place("reads", task).glob("[!.]*"):
            path = self._result_path(task, {name: digest_now(name) for name in json.loads(reads.read_bytes())})
            if path.exists():
                return json.loads(path.read_bytes())
        return None

    def _result_path(self, task: str, inputs: dict[str, str | None]) -> Path:
        return self._place("results", digest_of(to_json([task, sorted(inputs.items())])))

    def _place(self, area: str, digest: str) -> Path:
        return self._folder.joinpath(area, digest[:2], digest[2:])
