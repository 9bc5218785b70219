"""`playtest script` leaves nothing in the temporary folder: not when it draws no shot, not when it draws some and
ends, and not when it is killed from outside before its first shot, as a sweep of kills does to it again and again.

Usage: script_folder_test.py PLAYTEST
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PLAYTEST = None  # from the command line
BOOT_SECONDS = 60


class ScriptFolder(unittest.TestCase):
    def setUp(self):
        temporary = tempfile.TemporaryDirectory()
        saves = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.addCleanup(saves.cleanup)
        self.temporary, self.saves = temporary.name, saves.name
        self.environment = dict(os.environ, TMPDIR=self.temporary)

    def start(self):
        return subprocess.Popen([PLAYTEST, "--data-dir", self.saves, "script", "-"], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, env=self.environment, text=True)

    def test_a_script_that_ends_leaves_nothing(self):
        for script in ("wait 0.1\n", "shot home.png 0.1\nshot views/home.png 0.1\n"):
            with self.subTest(script=script):
                game = self.start()
                game.communicate(script, timeout=BOOT_SECONDS)
                self.assertEqual(game.returncode, 0)
                self.assertEqual(os.listdir(self.temporary), [])

    def test_a_script_killed_before_its_first_shot_leaves_nothing(self):
        game = self.start()
        try:
            # The script is still reading its lines while the game plays the first: kill it once the game has
            # written its saves, well after the run has begun.
            game.stdin.write("wait 30\n")
            game.stdin.flush()
            deadline = time.monotonic() + BOOT_SECONDS
            while not os.listdir(self.saves) and time.monotonic() < deadline and game.poll() is None:
                time.sleep(0.05)
            self.assertNotEqual(os.listdir(self.saves), [], "the game wrote no save")
        finally:
            game.send_signal(signal.SIGKILL)
            game.wait()
            game.stdin.close()
        self.assertEqual(os.listdir(self.temporary), [])


if __name__ == "__main__":
    PLAYTEST = sys.argv.pop(1)
    unittest.main()
