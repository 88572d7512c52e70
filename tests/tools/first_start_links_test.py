"""A child's random taps from the first start open no outside link before a parent has passed the gate, with every
address set and the connection check answering."""

import http.server
import json
import os
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", Path(__file__).resolve().parents[2] / "build/bin"))
SEEDS = range(1, 9)

# The cloud's own answers are not all 204s, and what it then reports is no fault of the links.
SCRIPT = "allow Error from\nallow Problem event data\nuntil scene MainMenu\nmonkey 20\nstats\n"


class NoContent(http.server.BaseHTTPRequestHandler):
    """Answers everything with 204, as the connection check expects."""

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.rfile.read(length)
        self.send_response(204)
        self.end_headers()

    do_GET = do_POST = do_HEAD = do_PUT = answer

    def log_message(self, *_):
        pass


class FirstStartLinksTest(unittest.TestCase):
    def setUp(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), NoContent)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def settings(self):
        url = f"http://127.0.0.1:{self.server.server_address[1]}"
        addresses = {"probeUrl": f"{url}/generate_204", "cloudUrl": url, "analyticsUrl": f"{url}/api/",
                     "packsUrl": f"{url}/packs", "privacyPolicyUrl": f"{url}/privacy/",
                     "termsOfUseUrl": f"{url}/terms.html", "storeUrl": f"{url}/store", "supportAddress": "help@example.org"}
        return [word for name, value in addresses.items() for word in ("--setting", f"{name}={value}")]

    def test_random_taps_open_no_link_before_the_gate(self):
        for seed in SEEDS:
            with self.subTest(seed=seed), tempfile.TemporaryDirectory() as data:
                result = subprocess.run(
                    [PROGRAMS / "playtest", "--no-draw", "--seed", str(seed), "--data", data, *self.settings()],
                    input=SCRIPT, capture_output=True, text=True, timeout=300)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                opened = json.loads(result.stdout.splitlines()[-1])["urls"]
                # In the order they happened: every link that left the app, and every gate a parent passed.
                events = [line for line in result.stderr.splitlines()
                          if "The device opens" in line or "The parents' gate is passed" in line]
                self.assertEqual(len(opened), sum("The device opens" in line for line in events))
                for index, line in enumerate(events):
                    if "The device opens" in line:
                        self.assertTrue(any("gate is passed" in before for before in events[:index]),
                                        f"a link left the app with no gate: {line}")

if __name__ == "__main__":
    unittest.main()
