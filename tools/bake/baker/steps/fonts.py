"""Cuts the system's fonts down to what the app can show."""

import io
from pathlib import Path
from typing import NamedTuple

from baker.job import BakeError, Job, Output
from baker.steps import terms

FONT_FOLDER = Path("/usr/share/fonts")
LAST_KERNED = 0xFF  # the pairs of any more letters would not fit in a `kern` table


class Font(NamedTuple):
    file: str
    ranges: list[tuple[int, int]]  # code points that are always kept, both ends included
    used: list[tuple[int, int]] = []  # code points that are kept if a term has them
    face: int = 0  # in a collection
    kerned: bool = False


LATIN = [(0x20, 0x24F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20BF), (0x2100, 0x2122), (0x2212, 0x2212)]
GREEK_AND_CYRILLIC = [(0x370, 0x4FF)]
ARABIC = [(0x600, 0x6FF), (0x750, 0x77F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]
HEBREW = [(0x590, 0x5FF), (0x20AA, 0x20AA), (0xFB1D, 0xFB4F)]
KANA = [(0x3000, 0x30FF), (0xFF01, 0xFF5E)]
SYMBOLS_AND_IDEOGRAPHS = [(0x2190, 0x9FFF), (0xF900, 0xFAFF), (0xFF00, 0xFFEF)]
HANGUL = [(0x1100, 0x11FF), (0x3130, 0x318F), (0xAC00, 0xD7AF)]

FONTS = {
    "latin": Font("truetype/quicksand/Quicksand-Bold.ttf", LATIN, kerned=True),
    "fallback": Font("truetype/noto/NotoSans-Bold.ttf", LATIN + GREEK_AND_CYRILLIC),
    "arabic": Font("truetype/noto/NotoSansArabic-Bold.ttf", ARABIC),
    "hebrew": Font("truetype/noto/NotoSansHebrew-Bold.ttf", HEBREW),
    "japanese": Font("opentype/noto/NotoSansCJK-Bold.ttc", KANA, SYMBOLS_AND_IDEOGRAPHS, face=0),
    "korean": Font("opentype/noto/NotoSansCJK-Bold.ttc", [(0x3131, 0x3163)], HANGUL, face=1),
}


def bake(job: Job) -> list[Output]:
    font = FONTS[job.argument]
    path = FONT_FOLDER / font.file
    if not path.exists():
        raise BakeError(f"there is no {path}: install the packages in packages.txt")
    kept = {code for first, last in font.ranges for code in range(first, last + 1)}
    if font.used:
        # Every language counts: the English table may name Korean in Korean.
        text = b"".join(job.read(f"terms/{language}.characters") for language in terms.LANGUAGES).decode()
        kept |= {code for code in map(ord, text) if any(first <= code <= last for first, last in font.used)}
    data = job.memo(f"{job.argument} {sorted(kept)}", lambda: subset(path, font.face, kept, font.kerned))
    return [Output(job.address, "font", "ttf" if path.suffix == ".ttf" else "otf", data, {"source": str(path)})]


def subset(path: Path, face: int, code_points: set[int], kerned: bool) -> bytes:
    from fontTools import subset, ttLib  # slow to load, and seldom needed

    from baker import kerning

    options = subset.Options(notdef_outline=True, hinting=False, name_IDs=["*"])  # the names hold the licence
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "FFTM"]  # the engine shapes by code point
    font = ttLib.TTFont(path, fontNumber=face, lazy=True, recalcTimestamp=False, recalcBBoxes=False)
    pairs = kerning.pairs(font, [code for code in code_points if code <= LAST_KERNED]) if kerned else {}
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=code_points)
    subsetter.subset(font)
    if pairs:
        font["kern"] = kerning.table(pairs)
    buffer = io.BytesIO()
    font.save(buffer)
    return buffer.getvalue()
