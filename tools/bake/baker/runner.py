"""Runs steps: from the cache where it can, and side by side where it cannot."""

import functools
import importlib
import multiprocessing
import re
import time
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import Any, NamedTuple

from baker.cache import Cache, digest_of, to_json
from baker.job import BakeError, Job
from baker.sources import repository_path

TOOL = Path(__file__).resolve().parents[1]
IMPORT = re.compile(r"^\s*from (baker[\w.]*) import (\([^)]*\)|.*)", re.MULTILINE)


class Task(NamedTuple):
    step: str  # the module's name in baker.steps
    name: str
    address: str
    argument: Any = None


class Product(NamedTuple):
    """An `Output` whose bytes are in the cache."""

    source: str
    address: str
    kind: str | None
    extension: str
    digest: str
    details: dict[str, Any]

    @property
    def path(self) -> str:
        return f"{self.address}.{self.extension}"


@functools.cache
def code_digest(step: str) -> str:
    """Covers a step's module and every module of the baker that it imports, however indirectly."""
    texts = {}
    pending = [f"baker.steps.{step}"]
    while pending:
        module = pending.pop()
        path = TOOL / f"{module.replace('.', '/')}.py"
        if module not in texts and path.exists():
            texts[module] = path.read_text()
            for origin, names in IMPORT.findall(texts[module]):
                pending += [origin, *(f"{origin}.{name}" for name in re.findall(r"\w+", names))]
    return digest_of(to_json(sorted(texts.items())))


def cache_key(task: Task) -> str:
    return digest_of(to_json([code_digest(task.step), task]))


class Outcome(NamedTuple):
    products: list[Product]
    error: str | None
    seconds: float


class Runner:
    """Holds the files that steps can read, to which each round of tasks adds, and all that the tasks gave."""

    _forked: "Runner"  # how workers reach the runner, which they inherit rather than receive with every task

    def __init__(self, sources: dict[str, Path], cache: Cache, verbose: bool):
        self.files = dict(sources)
        self.products: list[Product] = []
        self.errors: list[str] = []
        self._cache = cache
        self._verbose = verbose
        self._digests: dict[str, str] = {}

    def run(self, tasks: list[Task]) -> None:
        """Runs tasks that do not depend on each other."""
        recalled = [self._cache.recall(cache_key(task), self._digest) for task in tasks]
        fresh = iter(self._run_in_workers([task for task, rows in zip(tasks, recalled) if rows is None]))
        for task, rows in zip(tasks, recalled):
            products = self._report(task, next(fresh)) if rows is None else [Product(*row) for row in rows]
            for product in products:
                if product.kind:
                    self.products.append(product)
                else:
                    self.files[product.path] = self._cache.path(product.digest)
                    self._digests[product.path] = product.digest

    def _digest(self, name: str) -> str | None:
        if name in self.files and name not in self._digests:
            self._digests[name] = digest_of(self.files[name].read_bytes())
        return self._digests.get(name)

    def _report(self, task: Task, outcome: Outcome) -> list[Product]:
        if self._verbose:
            print(f"{outcome.seconds:6.2f} s  {task.step} {task.name}")
        if outcome.error:
            self.errors.append(f"{repository_path(task.name)}: error: {outcome.error}")
        return outcome.products

    def _run_in_workers(self, tasks: list[Task]) -> list[Outcome]:
        if not tasks:
            return []
        Runner._forked = self
        workers = min(len(tasks), multiprocessing.cpu_count())
        with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
            return list(pool.map(Runner._work, tasks))

    @staticmethod
    def _work(task: Task) -> Outcome:
        cache = Runner._forked._cache
        job = Job(task.name, task.address, task.argument, Runner._forked.files, cache, code_digest(task.step))
        start = time.monotonic()
        try:
            outputs = importlib.import_module(f"baker.steps.{task.step}").bake(job)
        except (BakeError, UnicodeDecodeError) as error:
            return Outcome([], str(error), time.monotonic() - start)
        except Exception:  # a fault in one step must not cost the rest of the content
            return Outcome([], traceback.format_exc(), time.monotonic() - start)
        products = [
            Product(task.name, address, kind, extension, cache.put(data), details or {})
            for address, kind, extension, data, details in outputs
        ]
        cache.remember(cache_key(task), job.inputs, products)
        return Outcome(products, None, time.monotonic() - start)
