"""Runs the built local cloud as ./run --cloud and the journeys do."""

import json
import os
import subprocess
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path

PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", Path(__file__).resolve().parents[2] / "build/bin"))


class LocalCloudTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.state = self.folder / "state.json"

    def start(self):
        port_file = self.folder / "port"
        port_file.unlink(missing_ok=True)
        cloud = subprocess.Popen(
            [PROGRAMS / "local-cloud", "--state", self.state, "--port-file", port_file],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        self.addCleanup(cloud.wait, 10)
        self.addCleanup(cloud.terminate)
        for _ in range(500):
            if port_file.exists() and port_file.read_text().strip():
                return cloud, int(port_file.read_text())
            time.sleep(0.01)
        self.fail("the cloud did not start")

    def ident(self, port, device):
        body = json.dumps({"androidId": device}).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{port}/api/v1/user/ident", body, method="POST")
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)["Data"]["ID"]

    def test_a_save_that_fails_half_way_leaves_the_state_whole(self):
        cloud, port = self.start()
        first = self.ident(port, "first")
        cloud.terminate()
        cloud.wait(10)
        kept = self.state.read_text()

        # A full disk: the draft is written where nothing fits.
        (self.folder / "state.json.part").symlink_to("/dev/full")
        cloud, port = self.start()
        self.ident(port, "second")
        cloud.terminate()
        self.assertIn("cannot save", cloud.communicate(timeout=10)[1])
        self.assertEqual(self.state.read_text(), kept)

        (self.folder / "state.json.part").unlink()
        _, port = self.start()
        self.assertEqual(self.ident(port, "first"), first)
