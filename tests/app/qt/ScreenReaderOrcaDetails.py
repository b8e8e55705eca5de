#!/usr/bin/python3
# What Orca speaks of the parts beyond a plain game: the crossing said after a new board size is
# the one Enter plays, the grid-size items say their sizes, Enter on a taken crossing and a
# refused undo say why, the result stays within reach after No in the end box, the status bar
# command reads the clock as it stands, the colour dialog's swatches are named, and the window
# keeps its name after Esc. Prints what it heard; exits 0 when all of it was right.
import os
import re
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from OrcaHeard import CROSSING, Heard, alt, find, key  # noqa: E402

log_path = sys.argv[1]
orca = Heard(log_path, 160)
check = orca.check

start = orca.hear(0, lambda new: find(new, CROSSING + r", empty\.") and find(new, r"New game.*"),
                  30)
start += orca.quiet(len(orca.spoken()))
print("start:", start)
check(find(start, CROSSING + r", empty\.") is not None, f"the first focus is a crossing: {start}")

# The status bar command (Orca+keypad Enter, twice) reads the status line's parts, the clock's
# time as it stands among them; asked again later, the later time.
def status_bar():
    n = len(orca.spoken())
    key("--delay", "120", "Insert+KP_Enter", "Insert+KP_Enter")
    heard = orca.listen(n, r"\d\d:\d\d:\d\d\.")
    return heard, " ".join(heard[heard.index("Status line statusbar."):]
                           if "Status line statusbar." in heard else [])


time.sleep(1.5)
first, line = status_bar()
print("status bar:", first)
times = re.findall(r"\d\d:\d\d:\d\d", line)
check(bool(times) and times[0] != "00:00:00", f"the status bar is read with the clock: {first}")
check("19x19." in line and "Your stones: black." in line and "New game push button." in line,
      f"and the line's other parts: {line}")
time.sleep(2.2)
second, again = status_bar()
later = re.findall(r"\d\d:\d\d:\d\d", again)
print("status bar again:", second)
check(bool(times) and bool(later) and later[0] > times[0],
      f"asked again, the clock's later time: {times} then {later}")

# Options, Game, Grid size: each size item says its size beside its caption; Largest starts a
# game of 21 by 21, and the crossing said then is the one Enter plays.
n = len(orca.spoken())
alt("o")
orca.hear(n, lambda new: find(new, r".*Game.*"), 5)
key("g")
time.sleep(0.3)
key("g")
menu = orca.listen(n, r"19 by 19\.", 5)
n = len(orca.spoken())
key("Down")
largest = orca.listen(n, r"21 by 21\.", 5)
print("grid size menu:", menu, largest)


def said_after(lines, caption, description):
    """Whether the item's caption is said, its description right after it."""
    at = [i for i, line in enumerate(lines) if re.fullmatch(caption, line)]
    return bool(at) and lines[at[0] + 1:at[0] + 2] == [description]


check(said_after(menu, r"Original( checked)?\.", "19 by 19."), f"Original, 19 by 19: {menu}")
check(said_after(largest, r"Largest\.", "21 by 21."), f"Largest, 21 by 21: {largest}")
n = len(orca.spoken())
key("Return")
resized = orca.listen(n, CROSSING + r", empty\.")
print("Largest:", resized)
said = find(resized, CROSSING + r", empty\.")
check(find(resized, r"New game, 21 by 21\..*") is not None, f"the new game is said: {resized}")
check(said is not None, f"the pointer's crossing on the new board is said: {resized}")
crossing = said[:-len(", empty.")] if said else "?"
n = len(orca.spoken())
key("Return")
played = orca.hear(n, lambda new: find(new, r"You: .*"))
print("Enter:", played)
check(find(played, rf"{crossing}, black stone\.") is not None,
      f"Enter plays the crossing said, {crossing}: {played}")

# Enter on the stone just placed says that the crossing is taken.
taken = orca.after([("Return",)], r".*is taken\.")
print("Enter again:", taken)
check(find(taken, rf"{crossing} is taken\.") is not None, f"a taken crossing says so: {taken}")

# A new game has nothing to take back, and says so.
orca.after([("F2",)], r"New game.*")
refused = orca.after([("BackSpace",)], r"Nothing to take back\.")
print("BkSp at once:", refused)
check(find(refused, r"Nothing to take back\.") is not None, f"a refused undo says why: {refused}")

# A game the computer has won, opened from the Game menu: after No in the end box, Enter says the
# game is over and its result, and the status bar's face button keeps the result.
game = os.path.join(os.path.dirname(log_path), "won.qtx")
human = [301, 303, 305, 307, 311]
computer = [1001, 1002, 1003, 1004, 1005]
moves = [m for pair in zip(human, computer) for m in pair]
with open(game, "wb") as out:
    out.write(struct.pack("<%dH" % (9 + len(moves)), ord("Q") | ord("T") << 8,
                          ord("X") | ord(" ") << 8, 13, 0, 11, 11, 1, 0, 0, *moves))
n = len(orca.spoken())
alt("g")
orca.hear(n, lambda new: find(new, r".*New.*"), 5)
key("o")
orca.hear(n, lambda new: find(new, r".*(File name|Look in|Open).*"), 10)
time.sleep(0.5)
key("ctrl+a")
subprocess.run(["xdotool", "type", "--delay", "20", game], check=False)
n = len(orca.spoken())
key("Return")
ended = orca.listen(n, r".*Do you wish to start a new game.*", 15)
print("opened:", ended)
check(find(ended, r".*Computer wins: .*Do you wish to start a new game.*") is not None,
      f"the opened game ends with the question: {ended}")
no = orca.after([("alt+n",)], CROSSING + r", .*")
print("No:", no)
check(find(no, CROSSING + r", .*") is not None, f"after No the pointer's crossing is heard: {no}")
over = orca.after([("Return",)], r"The game is over\..*")
print("Enter after No:", over)
check(find(over, rf"The game is over\. Computer won: {CROSSING} to {CROSSING}\. "
                 r"F2 starts a new one\.") is not None, f"Enter says the game is over: {over}")
bar, line = status_bar()
print("status bar after the end:", bar)
check(re.search(rf"Computer won: {CROSSING} to {CROSSING}\. New game push button", line)
      is not None,
      f"the face button keeps the result: {bar}")

# The colour dialog: each swatch the arrows reach is said by its colour and its values.
n = len(orca.spoken())
alt("o")
orca.hear(n, lambda new: find(new, r".*Game.*"), 5)
key("i")
time.sleep(0.3)
key("c")
time.sleep(0.3)
key("b")
opened = orca.listen(n, r".*\(red \d+, green \d+, blue \d+\).*", 10)
print("colour dialog:", opened)
step = orca.after([("Right",)], r".*\(red \d+, green \d+, blue \d+\).*")
print("Right:", step)
check(find(step, r".*\w+ \(red \d+, green \d+, blue \d+\).*") is not None,
      f"the arrow's swatch is said by its colour: {step}")
key("Escape")
time.sleep(0.5)

# The help: a page opened from the Help menu, while the help stood behind with its page holding
# the keys, is read from its title; Down reaches a picture, read by its alt text, and in the
# keys table a whole row, key and meaning; the title command names the help window.
def focus_game():
    # A bare X server gives the game no focus back when the help closes (a window manager would).
    for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quintrix$"],
                                 capture_output=True, text=True, check=False).stdout.split():
        subprocess.run(["xdotool", "windowfocus", window], check=False)


n = len(orca.spoken())
key("F1")
orca.hear(n, lambda new: find(new, r"Quintrix Help: Contents.*"), 10)
orca.after([("Tab",)], r"Quintrix Help\s.*label\.")
key("Escape")
time.sleep(0.5)
focus_game()
orca.listen(len(orca.spoken()), CROSSING + r", .*")
n = len(orca.spoken())
alt("h")
orca.hear(n, lambda new: find(new, r"Contents\.?.*"), 15)
key("g")
rules = orca.listen(n, r"Rules of the game\s.*", 10)
print("Help, Rules of the game:", rules)
check(find(rules, r"Rules of the game\s.*") is not None,
      f"a page opened from the menu is read from its title: {rules}")
picture = []
for _ in range(15):
    picture += orca.after([("Down",)], r".+", 3)
    if find(picture, r"Picture: .*"):
        break
print("Down to the picture:", picture)
check(find(picture, r"Picture: A game under way; the last stone carries a ring\.?\s*") is not None,
      f"a picture is read by its alt text: {picture}")
check(find(picture, r".*(\[OBJ\]|\ufffc|\ufdd0|\ufdd1).*") is None, f"no marks read: {picture}")
n = len(orca.spoken())
key("Insert+KP_Enter")
title = orca.quiet(n, 1.5)
print("help title:", title)
check(find(title, r"Quintrix Help: Rules of the game.*") is not None,
      f"the title command names the help window: {title}")
rows = orca.after([("F1",)], r"selected")
for _ in range(6):
    rows += orca.after([("h",)], r".+", 3)
    if find(rows, r"Keys at a glance"):
        break
for _ in range(8):
    rows += orca.after([("Down",)], r".+", 3)
    if find(rows, r"F2: start a new game\.?\s*"):
        break
rows += orca.after([("Down",)], r".*Backspace.*", 3)
print("Down through the keys:", rows[-6:])
check(find(rows, r"F2: start a new game\.?\s*") is not None, f"a row reads key and meaning: {rows}")
check(find(rows, r"Backspace: take back your last move\.?\s*") is not None,
      f"Down reads the next row whole: {rows[-4:]}")
key("Escape")
time.sleep(0.5)
focus_game()
orca.listen(len(orca.spoken()), CROSSING + r", .*")

# Esc minimizes; without a window manager the window stays, and keeps its name.
gone = orca.after([("Escape",)], r"Quintrix minimized\..*")
print("Esc:", gone)
time.sleep(5)
n = len(orca.spoken())
key("Insert+KP_Enter")
title = orca.quiet(n, 1.5)
print("title after Esc:", title)
check(find(title, r".*Quintrix.*") is not None, f"the window keeps its name: {title}")

sys.exit(1 if orca.failures else 0)
