"""Merges every `<language>.po` into one table a language."""

import json
import posixpath
from pathlib import Path

import polib

from baker.cache import to_json
from baker.job import Job, Output
from baker.sources import repository_path

LANGUAGES = ("en", "ar", "he", "ja", "ko")


def bake(job: Job) -> list[Output]:
    """Faults are an output, not an exception, so that one bad term does not take all the others with it."""
    tables = {language: {} for language in LANGUAGES}
    homes = {}  # (language, term): the file that defines it
    errors = []

    def fault(name: str, message: str) -> None:
        errors.append(f"{repository_path(name)}: error: {message}")

    for name in job.argument:
        language = posixpath.basename(name).removesuffix(".po")
        if language not in LANGUAGES:
            fault(name, f"the languages are {', '.join(LANGUAGES)}")
            continue
        try:
            entries = polib.pofile(job.read(name).decode())
        except (OSError, UnicodeDecodeError) as error:
            fault(name, str(error))
            continue
        for entry in entries:
            if (language, entry.msgid) in homes:
                fault(name, f"'{entry.msgid}' is already defined in {repository_path(homes[language, entry.msgid])}")
            elif entry.msgstr and not entry.obsolete:
                homes[language, entry.msgid] = name
                tables[language][entry.msgid] = entry.msgstr

    for term, name in {term: name for (_, term), name in homes.items()}.items():
        if missing := [language for language in LANGUAGES if term not in tables[language]]:
            fault(name, f"'{term}' has no text in {', '.join(missing)}")

    outputs = [Output("terms/all", None, "faults", to_json(errors))]
    for language, table in tables.items():
        characters = "".join(sorted(set("".join(table.values()))))
        outputs.append(Output(f"terms/{language}", "terms", "json", to_json(table)))
        outputs.append(Output(f"terms/{language}", None, "characters", characters.encode()))
    return outputs


def faults(files: dict[str, Path]) -> list[str]:
    """What the step found wrong, once it has run."""
    path = files.get("terms/all.faults")
    return json.loads(path.read_bytes()) if path else []
