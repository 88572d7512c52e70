"""A throwaway project for testing the baker through its command."""

import io
import json
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

from PIL import Image

REPOSITORY = Path(__file__).resolve().parents[2]


def svg(body: str, attributes: str = "") -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def asset(value: str) -> str:
    return f"{{ kind: 'asset', type: 'Note', value: {value} }}"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "build/content"
        self.cache = self.root / "cache"
        self.tool = REPOSITORY / "tools/bake/bake"
        (self.root / "content/lib").mkdir(parents=True)
        shutil.copy(REPOSITORY / "content/lib/kit.libsonnet", self.root / "content/lib")

    def write(self, files: dict[str, str]) -> None:
        for name, text in files.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def run_tool(self, *arguments: str) -> subprocess.CompletedProcess:
        command = [self.tool, "--root", self.root, "--out", self.out, "--verbose", *arguments]
        environment = os.environ | {"KIVO_BAKE_CACHE": str(self.cache)}
        return subprocess.run(command, capture_output=True, text=True, env=environment)

    def bake(self, *arguments: str) -> set[str]:
        """Returns the sources whose steps ran."""
        result = self.run_tool(*arguments)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return {line.split()[-1] for line in result.stdout.splitlines()}

    def bake_errors(self) -> str:
        result = self.run_tool()
        self.assertEqual(result.returncode, 1)
        self.assertNotIn("Traceback", result.stderr)
        return result.stderr

    def catalogue(self) -> dict:
        return json.loads((self.out / "catalogue.json").read_bytes())

    def data(self, address: str) -> bytes:
        catalogue = self.catalogue()
        entry = catalogue["entries"][address]
        with zipfile.ZipFile(self.out / catalogue["packs"][entry["pack"]]["file"]) as pack:
            return pack.read(entry["path"])

    def json(self, address: str) -> dict:
        return json.loads(self.data(address))

    def sprite(self, address: str, margin: int = 0) -> tuple[dict, Image.Image]:
        """A sprite's record and its pixels, with a margin of the texture around them."""
        sheet, id = address.split("#")
        sprite = self.json(sheet)["sprites"][id]
        x, y, width, height = sprite["rect"]
        texture = Image.open(io.BytesIO(self.data(sprite["texture"])))
        return sprite, texture.crop((x - margin, y - margin, x + width + margin, y + height + margin))
