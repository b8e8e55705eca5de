#!/usr/bin/python3
# Plays against opponent programs with the keys alone and checks what Orca spoke of it, read
# from Orca's debug log: the new game names the program, every move is said with the program's
# quick reply, the end box has the player's last move, autoplay goes at a pace speech follows
# and names the moves made for the player, the opponent dialog's Test says its result (the
# program's name and version, or why it failed), and a program that thinks for seconds is
# said, once, to think. The game was started with pbrain-quintrix as its opponent; the second
# argument is a stand-in that thinks 3.1 s over every move. Exits 0 when all of it was right.
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from OrcaHeard import CROSSING, Heard, alt, find, key  # noqa: E402

slow_program = sys.argv[2]
slow_name = slow_program.rsplit("/", 1)[-1]
orca = Heard(sys.argv[1], 150)
check = orca.check


def new_game_against(count_before, name, seconds=30):
    heard = orca.hear(count_before, lambda new: find(new, CROSSING + r", empty\.")
                      and find(new, r"New game.*"), seconds)
    return heard + orca.quiet(len(orca.spoken()))


def opponent_dialog():
    """Options > Game > Opponent program...; what Orca said as it opened."""
    n = len(orca.spoken())
    alt("o")
    orca.quiet(n)
    key("g")
    orca.quiet(len(orca.spoken()))
    key("o")
    opened = orca.hear(n, lambda new: find(new, r"Opponent program dialog.*"), 10)
    return opened + orca.quiet(len(orca.spoken()))


def autoplay(said, seconds):
    """Game > AutoPlay, then OK on the box that says it started or stopped: what was heard until
    the box said `said`."""
    n = len(orca.spoken())
    alt("g")
    orca.quiet(n)
    key("u")
    heard = orca.hear(n, lambda new: find(new, r".*" + re.escape(said) + r".*"), seconds)
    key("Return")
    return heard


# The new game names the program that plays. This game's words come after the last of the game
# before it, which ended minimized.
said_before = orca.spoken()
base = max((i + 1 for i, line in enumerate(said_before) if line.startswith("Quintrix minimized")),
           default=0)
start = new_game_against(base, "pbrain-quintrix")
print("start:", start)
check(find(start, r"New game, 19 by 19, against pbrain-quintrix\. You move first, with black\.")
      is not None, f"the new game names the program: {start}")
first = find(start, CROSSING + r", empty\.")
if first is None:
    sys.exit(1)

# pbrain-quintrix replies within milliseconds: each move is said with its reply, never alone.
for step in range(3):
    n = len(orca.spoken())
    key("Right", "Right", "Right", "Return")
    heard = orca.hear(n, lambda new: find(new, r".*Computer: .*"), 10)
    heard += orca.quiet(len(orca.spoken()))
    print("Enter:", heard)
    check(find(heard, rf"You: {CROSSING}\. Computer: {CROSSING}\.") is not None,
          f"move {step + 1} and the quick reply are said together: {heard}")
    check(find(heard, rf"(You|Computer): {CROSSING}\.") is None,
          f"move {step + 1}: neither is said alone: {heard}")

# The game played on to the program's win, stones two crossings apart leftwards and a new line
# lower down now and then: the end box says the player's last move with the winning reply.
ending, _ = orca.lose_a_game(r".*Computer: .*")
print("the end:", ending)
check(ending is not None and re.match(
    rf"alert Confirm\. You: {CROSSING}\. Computer: {CROSSING}\. Computer wins: ", ending)
    is not None, f"the end box has the player's last move and the reply: {ending}")
n = len(orca.spoken())
key("Return")
again = orca.hear(n, lambda new: find(new, r"New game.*"), 10) + orca.quiet(len(orca.spoken()))
print("Yes:", again)
check(find(again, r"New game, 19 by 19, against pbrain-quintrix\. .*") is not None,
      f"the next game names the program again: {again}")

# Autoplay against the program, at the pace of speech: every pair said whole, the player's move
# named as autoplay's, a few pairs in sixteen seconds rather than dozens.
autoplay("AutoPlay started!", 5)
m = len(orca.spoken())
time.sleep(16)
auto = orca.spoken()[m:]
pairs = [line for line in auto if re.search(r"Autoplay for you: |Computer: ", line)]
print("autoplay:", auto)
check(len(pairs) >= 2, f"autoplay's moves are said: {pairs}")
check(all(re.fullmatch(rf"Autoplay for you: {CROSSING}\. Computer: {CROSSING}\.", line)
          for line in pairs), f"each pair is said whole, the player's move named: {pairs}")
check(len(pairs) <= 8, f"at a pace speech can follow: {len(pairs)} pairs in 16 s")
stopped = autoplay("AutoPlay stopped!", 10)
orca.quiet(len(orca.spoken()))
print("autoplay stopped:", stopped)

# The opponent dialog's Test says what it found, the name and version and then the board sizes
# it plays; for a program that only echoes, why it failed. Alt+E presses Test and leaves the
# focus where it was.
opened = opponent_dialog()
print("dialog:", opened)
check(find(opened, r"Opponent program dialog.*") is not None, f"the dialog opens: {opened}")
n = len(orca.spoken())
alt("e")
found = orca.hear(n, lambda new: find(new, r".*Quintrix 0\.1\.0\. Plays on.*"), 10)
found += orca.quiet(len(orca.spoken()))
print("Test:", found)
check(find(found, r"notification Quintrix 0\.1\.0\. Plays on 15x15, 19x19 and 20x20\.")
      is not None,
      f"Test says the name and version, then the sizes it plays: {found}")
n = len(orca.spoken())
alt("p")
orca.quiet(n)
key("Tab")
key("ctrl+a")
subprocess.run(["xdotool", "type", "/bin/cat"], check=False)
orca.quiet(len(orca.spoken()))
n = len(orca.spoken())
alt("e")
refused = orca.hear(n, lambda new: find(new, r".*The program .*"), 10)
refused += orca.quiet(len(orca.spoken()))
print("Test /bin/cat:", refused)
check(find(refused, r"notification The program answered ABOUT with \"ABOUT\", which is not a "
           r"list of key=\"value\" fields\.") is not None, f"Test says why it failed: {refused}")

# A program that thinks 3.1 s over every move: chosen in the dialog, from the next game on. The
# player's move is said and, once, that the program thinks; the reply then comes with the move.
key("ctrl+a")
subprocess.run(["xdotool", "type", slow_program], check=False)
orca.quiet(len(orca.spoken()))
key("Return")
orca.quiet(len(orca.spoken()))
n = len(orca.spoken())
key("F2")
slow_start = new_game_against(n, slow_name, 15)
print("F2:", slow_start)
check(find(slow_start, rf"New game, 19 by 19, against {re.escape(slow_name)}\. .*") is not None,
      f"the new game names the slow program: {slow_start}")
n = len(orca.spoken())
key("Return")
thinking = orca.hear(n, lambda new: find(new, r"Computer: .*"), 10) + orca.quiet(len(orca.spoken()))
print("Enter, slow:", thinking)
notice = rf"You: {CROSSING}\. {re.escape(slow_name)} is thinking\. Please wait\."
check(find(thinking, notice) is not None, f"the slow program is said to think: {thinking}")
check(sum(1 for line in thinking if "is thinking" in line) == 1, "said once")
check(find(thinking, rf"You: {CROSSING}\. Computer: {CROSSING}\.") is not None,
      f"the reply comes with the move: {thinking}")

sys.exit(1 if orca.failures else 0)
