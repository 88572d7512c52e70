"""The baking steps, found by folder.

A step is a module with a function `bake(job: Job) -> list[Output]`. If it has `SUFFIXES`, it is run on every file that
ends in one of them, and of two steps the longer suffix wins. It runs in a worker process, and again only when its own
code or something that it read through the job has changed.
"""
