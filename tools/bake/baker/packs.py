"""Sorts what was baked into packs, and writes them and their catalogue."""

import io
import json
import posixpath
import zipfile
from dataclasses import dataclass, field
from pathlib import Path

from baker.cache import Cache, digest_of, to_json, write_atomically
from baker.runner import Product
from baker.sources import repository_path

MANIFEST = "pack.json"
COMMON = "common"  # also takes what belongs to no one folder: terms and fonts
DOWNLOADS = "downloads"  # the sub-folder for packs that do not ship


@dataclass
class Pack:
    labels: list[str]
    products: list[Product] = field(default_factory=list)


def read_manifests(sources: dict[str, Path], errors: list[str]) -> dict[str, list[str]]:
    """The labels of each folder that is a pack of its own."""
    manifests = {}
    for name, path in sources.items():
        if posixpath.basename(name) != MANIFEST:
            continue
        try:
            labels = json.loads(path.read_bytes())["labels"]
        except (ValueError, KeyError, TypeError):
            labels = None
        if isinstance(labels, list) and all(isinstance(label, str) for label in labels):
            manifests[posixpath.dirname(name)] = labels
        else:
            errors.append(f'{repository_path(name)}: error: expected {{"labels": [TEXT, ...]}}')
    return manifests


def pack_folder(product: Product, manifests: dict[str, list[str]]) -> str:
    folder = "" if product.kind == "font" else posixpath.dirname(product.source)
    while "/" in folder and folder not in manifests:
        folder = posixpath.dirname(folder)
    return folder or COMMON


def without_duplicates(products: list[Product], errors: list[str]) -> list[Product]:
    owners = {}
    for product in products:
        owner = owners.setdefault(product.address, product)
        if owner is not product:
            errors.append(
                f"{repository_path(product.source)}: error: the address '{product.address}' is already that of "
                f"a {owner.kind} from {origin(owner)}"
            )
    return list(owners.values())


def origin(product: Product) -> str:
    return product.details.get("source") or repository_path(product.source)


def zip_of(products: list[Product], cache: Cache) -> bytes:
    """The same products give the same bytes. Nothing is compressed, so that music can be streamed from its pack."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for product in sorted(products, key=lambda product: product.path):
            archive.writestr(zipfile.ZipInfo(product.path), cache.get(product.digest))
    return buffer.getvalue()


def write_pack(path: Path, products: list[Product], cache: Cache) -> dict:
    """Writes the zip unless it is already there, and returns its size and checksum."""
    note = path.with_name(f".{path.name}.note")
    contents = digest_of(to_json(sorted((product.path, product.digest) for product in products)))
    if path.exists() and note.exists():
        written, facts = json.loads(note.read_bytes())
        if written == [contents, path.stat().st_mtime_ns]:
            return facts
    data = zip_of(products, cache)
    facts = {"size": len(data), "sha256": digest_of(data)}
    write_atomically(path, data)
    write_atomically(note, to_json([[contents, path.stat().st_mtime_ns], facts]))
    return facts


def publish(
    products: list[Product], sources: dict[str, Path], cache: Cache, out: Path, ship: list[str] | None
) -> list[str]:
    """Returns the errors. `ship` names the packs with labels that ship; None is all of them."""
    errors = []
    manifests = read_manifests(sources, errors)
    packs: dict[str, Pack] = {}
    for product in without_duplicates(products, errors):
        folder = pack_folder(product, manifests)
        packs.setdefault(folder.replace("/", "-"), Pack(manifests.get(folder, []))).products.append(product)
    errors += [f"--ship: error: there is no pack '{name}'" for name in ship or [] if name not in packs]

    catalogue = {"packs": {}, "entries": {}}
    stale = {*out.glob("*.zip"), *out.glob(f"{DOWNLOADS}/*.zip")}
    for name, pack in packs.items():
        shipped = ship is None or not pack.labels or name in ship
        path = (out if shipped else out / DOWNLOADS) / f"{name}.zip"
        stale.discard(path)
        facts = write_pack(path, pack.products, cache)
        catalogue["packs"][name] = {"file": path.name, **facts, "labels": pack.labels, "shipped": shipped}
        for product in pack.products:
            entry = {"pack": name, "path": product.path, "kind": product.kind, "source": origin(product), "labels": []}
            catalogue["entries"][product.address] = entry | product.details
    write_atomically(out / "catalogue.json", json.dumps(catalogue, sort_keys=True).encode())
    for path in stale:
        path.unlink()
    return errors
