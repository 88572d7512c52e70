"""Scenes, templates and assets, from Jsonnet."""

from typing import Any

from baker import jsonnet
from baker.cache import to_json
from baker.job import BakeError, Job, Output

SUFFIXES = (".jsonnet",)
REQUIRED_FIELD = {"scene": "objects", "template": "root", "asset": "type"}
CATALOGUE_FIELDS = ("labels", "buildIndex")


def bake(job: Job) -> list[Output]:
    value = jsonnet.evaluate(job)
    if isinstance(value, list):
        return [output(document, None) for document in value]
    return [output(value, job.address)]


def output(document: Any, default_address: str | None) -> Output:
    kind = document.get("kind") if isinstance(document, dict) else None
    if kind not in REQUIRED_FIELD:
        raise BakeError("a document is an object whose kind is 'scene', 'template' or 'asset'")
    if REQUIRED_FIELD[kind] not in document:
        raise BakeError(f"a document of kind '{kind}' needs '{REQUIRED_FIELD[kind]}'")
    address = document.get("address") or default_address
    if not isinstance(address, str):
        raise BakeError("each document of a list needs an address")
    if set(address) & set("#:\\") or set(address.split("/")) & {"", ".", ".."}:
        raise BakeError(f"'{address}' cannot be an address")
    details = {field: document[field] for field in CATALOGUE_FIELDS if document.get(field) is not None}
    return Output(address, kind, "json", to_json(document), details)
