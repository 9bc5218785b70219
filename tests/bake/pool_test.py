"""The bake makes its pictures and sounds in as many processes as the cores it may run on, not as the machine has."""

import os
import sys
import unittest
from pathlib import Path
from types import SimpleNamespace
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from bake import pipeline  # noqa: E402


class Pool(unittest.TestCase):
    def test_the_pool_counts_the_cores_that_the_process_may_use(self):
        allowed = os.sched_getaffinity(0)
        if len(allowed) < 2:
            self.skipTest("the process may use one core only")
        jobs = [SimpleNamespace(name=name, path=Path("/nonexistent") / name) for name in "abcdefgh"]
        try:
            for cores in ({min(allowed)}, set(sorted(allowed)[:2])):
                with self.subTest(cores=len(cores)):
                    os.sched_setaffinity(0, cores)
                    with mock.patch.object(pipeline.multiprocessing, "Pool") as pool:
                        pipeline._run(jobs)
                    pool.assert_called_once_with(len(cores))
        finally:
            os.sched_setaffinity(0, allowed)


if __name__ == "__main__":
    unittest.main()
