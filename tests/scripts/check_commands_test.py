"""scripts/check-commands finds the commands hidden in the corners of shell and Python, and fails on what setup lacks."""

import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts/check-commands"
_loader = importlib.machinery.SourceFileLoader("check_commands", str(CHECK))
check = importlib.util.module_from_spec(importlib.util.spec_from_loader("check_commands", _loader))
_loader.exec_module(check)

SHELL = [
    ("area=$(echo 720 | bc -l)", {"bc"}),
    ("x=$((720 * 96 / 100)); y=$(( (1280 - x) / 2 )); ((x > 1)) && seq 2", {"seq"}),
    ("echo $ $x$@ \"$1\"-$? | cut -c 2", {"cut"}),
    ("timeout 60 bash -c 'until grep -q x \"$0\"; do sleep 0.2; done' log", {"timeout", "bash", "grep", "sleep"}),
    ('"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y x', {"env", "apt-get"}),
    ('find src -print0 | xargs -0 -n 64 -P "$(nproc)" clang-format-19 -i', {"find", "xargs", "nproc",
                                                                             "clang-format-19"}),
    ("trap 'kill \"$game\" 2>/dev/null || true; rm -rf \"$scratch\"' EXIT", {"rm"}),
    ('[[ $(dpkg-query -W x 2>/dev/null) == installed ]] || missing+=("$p")', {"dpkg-query"}),
    ("[[ -n $a && -z $b ]] && wc -l", {"wc"}),
    ('for f in a {b,c}/$d; do [[ -f $f ]] && sort "$f"; done', {"sort"}),
    ("shoot() {\n    tac \"$1\"\n}\nshoot a b", {"tac"}),
    ("q() {\n    printf '%q ' \"$@\"\n}\necho \"$(q a b)\" $(q c | tac)\ntrap 'q x' EXIT", {"tac"}),
    ("command -v npm >/dev/null || missing+=(npm)", set()),
    ("packages=(\n    # the $(bc) of it\n    cmake ninja\n)", set()),
    ('echo "$(stdbuf -oL cat)" 2>&1 >"$(mktemp)"', {"stdbuf", "cat", "mktemp"}),
    ("(cd / && exec stdbuf -oL \"$prefix/bin/parlow\" --log >\"$x\" 2>&1) &", {"stdbuf"}),
    ('"$build/playtest" --data-dir x script - | scripts/format --check', set()),
    ("xvfb-run -s '-screen 0 1600x1400x24' --auto-servernum xdotool search --name x", {"xvfb-run", "xdotool"}),
    ("if ((${#missing[@]})); then\n    seq 3\nelif ! cmp a b; then :; fi", {"seq", "cmp"}),
    ("eval \"$(xdotool getwindowgeometry --shell \"$window\")\"", {"xdotool"}),
    ("/usr/bin/python3 -c 'print(\"a) b\")' \\\n    x; echo it\\'s", {"python3"}),
    ("during=\"a step\"; while IFS='=' read -r a b; do tr a b; done", {"tr"}),
]

PYTHON = [
    ('import subprocess\nsubprocess.run(["rsvg-convert", "--zoom=2"], input=b"")', {"rsvg-convert"}),
    ('import subprocess\nTIDY = "clang-tidy-19"\ndef f(x):\n    subprocess.run([TIDY, "--quiet", x])', {"clang-tidy-19"}),
    ("import subprocess\ndef _run(command, data=b''):\n    return subprocess.run(command, input=data)\n"
     "def ogg():\n    return _run(['oggenc', '-'])", {"oggenc"}),
    ('import subprocess\ndef f():\n    command = ["npm", "ci"]\n    subprocess.run(command, cwd=".")', {"npm"}),
    ('from subprocess import run as go\ngo(["fluidsynth", "-ni"])\ngo("oggenc - | tee x", shell=True)',
     {"fluidsynth", "oggenc", "tee"}),
    ('import subprocess\ndef play(playtest):\n    command = [playtest, "level"]\n    subprocess.run(command)', set()),
]


class CheckCommandsTest(unittest.TestCase):
    def test_finds_the_commands_that_shell_code_runs(self):
        for code, expected in SHELL:
            with self.subTest(code):
                commands = check.Commands()
                commands.shell(code, "script")
                self.assertEqual(set(commands.places), expected)

    def test_finds_the_commands_that_python_runs(self):
        for code, expected in PYTHON:
            with self.subTest(code):
                commands = check.Commands()
                commands.python(code, "module.py")
                self.assertEqual(set(commands.places), expected)

    def test_fails_on_a_command_that_setup_does_not_install(self):
        cases = [
            ("cmake --build build\n", 0, ""),
            ("cmake --build build\nx=$(echo 1 | bc)\n", 1, "bc (scripts/build): its package is not in the table"),
            ("xdotool key a\n", 1, "xdotool (scripts/build): its package xdotool is neither on a new Debian 12 nor"),
        ]
        for script, code, message in cases:
            with self.subTest(script), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / "scripts").mkdir()
                (root / "scripts/setup").write_text("packages=(\n    # Toolchain\n    cmake\n)\n")
                (root / "scripts/build").write_text("#!/usr/bin/env bash\nset -euo pipefail\n" + script)
                result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
