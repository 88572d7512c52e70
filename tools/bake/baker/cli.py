"""The command line."""

import argparse
import fcntl
import os
import sys
from pathlib import Path

from baker.cache import Cache, digest_of, write_atomically
from baker.job import BakeError
from baker.sources import find_sources

PACKAGE = Path(__file__).resolve().parent


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="bake", description="Bakes content/ into packs and a catalogue.")
    parser.add_argument("--root", type=Path, default=PACKAGE.parents[2], help="the folder that holds content/")
    parser.add_argument("--out", type=Path, help="where the packs go (build/content)")
    parser.add_argument("--ship", nargs="*", metavar="PACK", help="of the packs with labels, ship only these")
    parser.add_argument("--look", nargs=2, type=Path, metavar=("SVG", "PNG"), help="only draw a whole sheet")
    parser.add_argument("--variant", help="with --look: the variant to draw")
    parser.add_argument("--verbose", action="store_true", help="list each step that ran, with its time")
    return parser.parse_args()


def fingerprint(paths: list[Path], *options: object) -> str:
    """Changes whenever one of the files is written, added or removed, without reading any."""
    marks = [(str(path), status.st_ctime_ns, status.st_size) for path in paths for status in [path.stat()]]
    return digest_of(repr((marks, options)).encode())


def bake(arguments: argparse.Namespace) -> list[str]:
    """Brings the output folder up to date, and returns the errors."""
    out = arguments.out or arguments.root / "build/content"
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        sources = find_sources(arguments.root)
        inputs = fingerprint([*sources.values(), *sorted(PACKAGE.rglob("*.py"))], arguments.ship)

        def state() -> bytes:
            return fingerprint(sorted([*out.glob("*.json"), *out.rglob("*.zip")]), inputs).encode()

        stamp = out / ".stamp"
        if stamp.exists() and stamp.read_bytes() == state():
            return []

        from baker import pipeline  # its libraries take longer to load than a bake with nothing to do

        cache = Cache(Path(os.environ.get("KIVO_BAKE_CACHE") or arguments.root / "build/bake-cache"))
        errors = pipeline.bake(sources, cache, out, arguments.ship, arguments.verbose)
        if not errors:
            write_atomically(stamp, state())
        return errors


def look(svg: Path, png: Path, variant: str | None) -> list[str]:
    from baker.art import drawing, raster

    try:
        raster.overview(drawing.Drawing(svg.read_bytes()).whole(variant)).save(png)
    except (BakeError, OSError) as error:
        return [f"{svg}: error: {error}"]
    return []


def main() -> int:
    arguments = parse_arguments()
    errors = look(*arguments.look, arguments.variant) if arguments.look else bake(arguments)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0
