#!/usr/bin/python3
# What Orca speaks of the move list beside the board (in the window of MoveListShowcase.cpp): Tab
# into the list says the row of the move shown, the arrows say each row they reach, Enter
# chooses one and hands the keys back to the board, and a step through the game made from the
# list says the move it reaches. Prints what it heard; exits 0 when all of it was right.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from OrcaHeard import Heard, find  # noqa: E402

orca = Heard(sys.argv[1], 120)
check = orca.check

start = orca.hear(0, lambda new: find(new, r"Board.*"), 30)
start += orca.quiet(len(orca.spoken()))
print("start:", start)
check(find(start, r"Board.*") is not None, f"the board has the first focus: {start}")

steps = [
    # keys, what must be heard, what it proves
    (["Tab"], r"6, G7, Computer, 00:00:06\.", "Tab into the list says the row of the move shown"),
    (["Down"], r"7, H8, Human, 00:00:07\.", "Down says the row it reaches"),
    (["Return"], r"Board.*", "Enter chooses the row and the board has the keys again"),
    (["Tab"], r"7, H8, Human, 00:00:07\.", "back in the list, on the row chosen"),
    (["ctrl+Right"], r"8, J9, Computer, 00:00:08\.", "a step forward from the list says its row"),
    (["ctrl+Left"], r"7, H8, Human, 00:00:07\.", "a step back says its row"),
]
for keys, pattern, what in steps:
    heard = orca.after([[k] for k in keys], r".*" + pattern + r".*")
    print(" ".join(keys) + ":", heard)
    check(find(heard, r".*" + pattern + r".*") is not None, f"{what}: {heard}")

sys.exit(1 if orca.failures else 0)
