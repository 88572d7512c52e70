"""Restates a font's pair kerning as a plain `kern` table, the only kind that FreeType reads."""

from collections.abc import Iterator

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0

PAIR_LOOKUP = 2
EXTENSION_LOOKUP = 9
HORIZONTAL = 1

Pairs = dict[tuple[str, str], int]  # glyph names: change of advance, in font units


def pairs(font: TTFont, code_points: list[int]) -> Pairs:
    names = font.getBestCmap()
    glyphs = {names[code] for code in code_points if code in names}
    found = {}
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for subtable in lookup.SubTable:
            if lookup.LookupType == EXTENSION_LOOKUP:
                subtable = subtable.ExtSubTable
            if subtable.LookupType == PAIR_LOOKUP:
                for left, right, record in records(subtable, glyphs):
                    found.setdefault((left, right), getattr(record.Value1, "XAdvance", 0))  # the first match holds
    return {pair: change for pair, change in found.items() if change}


def records(subtable, glyphs: set[str]) -> Iterator[tuple]:
    """A subtable lists its pairs either one by one or by classes of glyphs."""
    for index, left in enumerate(subtable.Coverage.glyphs):
        if left not in glyphs:
            continue
        if subtable.Format == 1:
            for record in subtable.PairSet[index].PairValueRecord:
                if record.SecondGlyph in glyphs:
                    yield left, record.SecondGlyph, record
        else:
            row = subtable.Class1Record[subtable.ClassDef1.classDefs.get(left, 0)].Class2Record
            for right in glyphs:
                yield left, right, row[subtable.ClassDef2.classDefs.get(right, 0)]


def table(pairs: Pairs):
    subtable = KernTable_format_0()
    subtable.coverage, subtable.kernTable = HORIZONTAL, pairs
    kern = newTable("kern")
    kern.version, kern.kernTables = 0, [subtable]
    return kern
