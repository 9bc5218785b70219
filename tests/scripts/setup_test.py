"""scripts/setup says, before the quiet minutes of apt, that they take minutes."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "scripts/setup"


class SetupTest(unittest.TestCase):
    def test_the_line_before_apt_says_that_it_takes_minutes(self):
        with tempfile.TemporaryDirectory() as folder:
            # Nothing is installed, and apt fails at once, so that nothing is installed for real.
            fakes = {"dpkg-query": "exit 1", "apt-get": "echo apt ran >&2; exit 1", "sudo": 'exec "$@"'}
            for name, body in fakes.items():
                path = Path(folder) / name
                path.write_text(f"#!/bin/sh\n{body}\n")
                path.chmod(0o755)
            result = subprocess.run(["bash", str(SETUP)], capture_output=True, text=True,
                                    env={**os.environ, "PATH": f"{folder}:{os.environ['PATH']}"}, check=False)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("apt ran", result.stderr)
        first = result.stdout.splitlines()[0]
        self.assertTrue(first.startswith("Installing the Debian packages that are missing"), first)
        self.assertIn("takes some minutes", first)


if __name__ == "__main__":
    unittest.main()
