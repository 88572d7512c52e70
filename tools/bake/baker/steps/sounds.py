"""A file of recipes: each sound is baked, and cached, by itself."""

from concurrent.futures import ThreadPoolExecutor

from baker.audio import programs, recipes
from baker.job import Job, Output

SUFFIXES = (".sounds",)


def bake(job: Job) -> list[Output]:
    def bake_one(recipe: recipes.Recipe) -> Output:
        data = job.memo(repr(recipe), lambda: programs.encode(recipes.render(recipe)))
        return Output(f"{job.address}/{recipe.name}", "sound", "ogg", data)

    with ThreadPoolExecutor(4) as pool:
        return list(pool.map(bake_one, recipes.parse(job.read().decode()).values()))
