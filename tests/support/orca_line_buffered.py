#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Starts Debian's Orca with its debug log written line by line. Orca opens
# the log block-buffered, so its last lines reach the file only once 8 KiB
# have gathered; the screen reader's test reads what Orca spoke as it goes.
#   orca_line_buffered.py LOG
import builtins
import sys

log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
# Speech is on, with no speech server to reach (the machine has none, and the
# attempts to reach one hold Orca up): the log says every line Orca would
# speak, the messages it says of its own accord (a page's live region) too,
# which it skips where speech is off. Braille is off.
import orca.settings  # noqa: E402
orca.settings.speechServerFactory = "no_speech_server"
orca.settings.speechFactoryModules = []
sys.argv = ["orca", "--disable=braille", "--debug-file=" + log]
script = {"__name__": "orca_for_the_test", "__file__": "/usr/bin/orca"}
with real_open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), script)
# Orca leaves where the user runs another one, in any session; this one has
# a session and an accessibility bus of its own, and leaves a player's Orca alone.
script["otherOrcas"] = lambda: []
sys.exit(script["main"]())
