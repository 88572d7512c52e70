"""Files that ship as they stand."""

import json

from baker.job import BakeError, Job, Output

SUFFIXES = (".txt", ".json")


def bake(job: Job) -> list[Output]:
    data = job.read()
    extension = job.name.rpartition(".")[2]
    if extension == "json":
        try:
            json.loads(data)
        except ValueError as error:
            raise BakeError(str(error)) from None
    return [Output(job.address, "text", extension, data)]
