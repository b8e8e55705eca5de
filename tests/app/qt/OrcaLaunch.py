#!/usr/bin/python3
# Runs Orca with its debug log line-buffered, so the log can be read while Orca runs.
import builtins
import sys

log = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with real_open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
# Orca counts every process of this user named orca as one of its own session; an Orca of
# another session on this machine is not, and is never to be replaced.
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
