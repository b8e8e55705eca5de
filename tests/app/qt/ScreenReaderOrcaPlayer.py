#!/usr/bin/python3
# Plays the game with the keys alone, as a blind player does, and checks what Orca spoke of it,
# read from Orca's debug log: the first focus, one crossing per step of the pointer, a move and
# the reply, an undo, Orca's own commands (Where Am I, Orca+H) placing no stone, a whole game to
# the computer's win with the five before the question, the new game after it, the About box's
# lines each once, the help read by
# its headings and links, and Esc saying that the window goes. Every wait
# polls the log with a limit. Prints what it heard; exits 0 when all of it was right.
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from OrcaHeard import CROSSING, Heard, alt, find, key  # noqa: E402

orca = Heard(sys.argv[1], 150)
check = orca.check


def cell(column, row):
    return f"{column}{row}"


# The first thing heard: the board, the pointer's crossing, and the new game.
start = orca.hear(0, lambda new: find(new, CROSSING + r", empty\.") and find(new, r"New game.*"),
                  30)
start = start + orca.quiet(len(orca.spoken()))
print("start:", start)
first = find(start, CROSSING + r", empty\.")
check(first is not None, f"the pointer's crossing is the first focus: {start}")
check(find(start, r"New game, 19 by 19\. You move first, with black\.") is not None,
      "the new game is said")
if first is None:
    sys.exit(1)
column, row = first[0], int(first[1:-len(", empty.")])

# One step up: that crossing alone, not its row.
n = len(orca.spoken())
key("Up")
row += 1
step = orca.listen(n, rf"{cell(column, row)}, .*")
print("Up:", step)
check([line for line in step if line != "up "] == [f"{cell(column, row)}, empty."],
      f"one step says one crossing: {step}")

# A move and its reply, without pressing anything more.
n = len(orca.spoken())
key("Return")
move = orca.hear(n, lambda new: find(new, r"You: .*"))
print("Enter:", move)
reply = find(move, rf"You: {cell(column, row)}\. Computer: ({CROSSING})\.")
check(find(move, rf"{cell(column, row)}, black stone\.") is not None, "the stone placed is said")
check(reply is not None, f"the move and the reply are said: {move}")
computer = reply[len(f"You: {cell(column, row)}. Computer: "):-1] if reply else "?"

# Taken back.
n = len(orca.spoken())
key("BackSpace")
undo = orca.hear(n, lambda new: find(new, r"Taken back.*"))
print("BkSp:", undo)
check(find(undo, rf"Taken back: your {cell(column, row)} and the computer's {computer}\.")
      is not None, f"the undo says both stones: {undo}")

# Orca's own commands are Orca's: Where Am I (keypad Enter) and Orca+H (learn mode, left with
# Esc) place no stone and give no hint, and no review key moves the pointer.
n = len(orca.spoken())
key("KP_Enter")
where = orca.listen(n, rf"{cell(column, row)}, .*")
print("KP_Enter:", where)
check(find(where, rf"{cell(column, row)}, empty\.") is not None, f"Where Am I reads the cell: {where}")
check(find(where, r"You: .*|.*black stone.*") is None, "Where Am I places no stone")
n = len(orca.spoken())
key("Insert+h")
learn = orca.hear(n, lambda new: find(new, r"Entering learn mode.*"))
key("Escape")
learn += orca.quiet(len(orca.spoken()))
print("Orca+H:", learn)
check(find(learn, r"Entering learn mode.*") is not None, "Orca+H is Orca's learn mode")
check(find(learn, r"Hint: .*") is None, "Orca+H gives no hint")
# A keypad review key (the current line; pressed twice it would spell it) reviews the screen;
# the pointer stays.
n = len(orca.spoken())
key("KP_8")
review = orca.hear(n, lambda new: find(new, r"\d+ A\d+, .*"), 15)
review += orca.quiet(len(orca.spoken()))
print("KP_8:", review)
check(find(review, r"\d+ A\d+, .*") is not None, f"the review key reads the line: {review}")
check(find(review, r"You: .*|Hint: .*|.*black stone\.") is None, "the review key places nothing")
n = len(orca.spoken())
key("Down")
back = orca.listen(n, rf"{cell(column, row - 1)}, .*")
print("Down:", back)
check(find(back, rf"{cell(column, row - 1)}, empty\.") is not None,
      f"the pointer is where it was: {back}")
row -= 1

# A whole game, lost on purpose: stones two crossings apart leftwards, a new line lower down
# when the edge comes. The end and its five are said before the question.
ending, heard = orca.lose_a_game(r"You: .*")
print("the end:", heard if ending else "not reached")
check(ending is not None and re.fullmatch(
    rf"alert Confirm\. You: {CROSSING}\. Computer: {CROSSING}\. "
    rf"Computer wins: {CROSSING} to {CROSSING}\. "
    r"Computer wins!\s+Do you wish to start a new game right away\?", ending) is not None,
    f"the last moves, the result and the five come first, then the question: {ending}")
check(ending is not None and sum(line.count("Do you wish") for line in heard) == 1,
      f"the question is said once: {heard}")

# Yes: a new game, and the pointer's crossing again.
n = len(orca.spoken())
key("Return")
again = orca.hear(n, lambda new: find(new, r"New game.*"))
again += orca.quiet(len(orca.spoken()))
print("Yes:", again)
check(find(again, r"New game, 19 by 19\. You move first, with black\.") is not None,
      "the new game is said")
check(find(again, CROSSING + r", empty\.") is not None, "with the pointer's crossing")

# The About box (Alt+H, A): every line of each panel is read once, none skipped. Alt is held
# while H is pressed, as a person does; Esc closes the box and the pointer's crossing is heard.
ABOUT_LINES = ["Version: \u00df 18.8.1996", "The Quintrix authors",
               "MS-Windows application", "Help file", "Distribution", "https://quintrix.org/",
               "Free software: MIT License", "The computer player",
               "Computer playing algorithms", "Human brain simulating :-)",
               "Also plays on its own, as", "pbrain-quintrix"]
n = len(orca.spoken())
alt("h")
orca.hear(n, lambda new: find(new, r"Contents\."), 5)
key("a")
about = orca.hear(n, lambda new: find(new, r"About Quintrix dialog.*"))
about += orca.quiet(len(orca.spoken()))
print("About:", about)
box = find(about, r"About Quintrix dialog.*")
check(box is not None, f"the About box is read: {about}")
body = (box or "")[len("About Quintrix dialog "):]
# The product's name, a word that other lines hold too, comes first, with its version.
check(body.startswith("Quintrix, Version") and body.count("Quintrix") == 2,
      f"the product's name is read once, first: {body}")
for line in ABOUT_LINES:
    said = re.findall(re.escape(line), body)
    check(len(said) == 1, f"the About box's line {line!r} is read once: {len(said)} times")
n = len(orca.spoken())
key("Escape")
after = orca.listen(n, CROSSING + r", (empty|black stone|white stone)\.")
print("Esc in the About box:", after)
check(find(after, CROSSING + r", (empty|black stone|white stone)\.") is not None,
      f"after the About box the pointer's crossing is heard: {after}")

# The help, read by keys: F1 opens it, Tab enters the page, H goes from heading to heading,
# Tab from link to link, Enter follows a link and the new page says its title; Esc closes it. A
# bare X server gives the game no focus back (a window manager would): the test gives it.
n = len(orca.spoken())
key("F1")
opened = orca.hear(n, lambda new: find(new, r"Quintrix Help: Contents\.")
                   and find(new, r".*push button\."))
n = len(orca.spoken())
key("Tab")
page = orca.hear(n, lambda new: find(new, r"Quintrix Help\s.*label\."))
print("F1, Tab:", opened, [line[:60] for line in page])
check(find(page, r"Quintrix Help\s.*Getting started\s.*label\.") is not None,
      "Tab into the help reads its page")
steps = []
for keys, pattern, what in [
        (("h",), r"Getting started", "H reads the next heading"),
        (("h",), r"The commands", "H again, the heading after it"),
        (("shift+h",), r"Getting started", "Shift+H the heading before"),
        (("Tab",), r"Rules of the game", "Tab reads the next link"),
        (("Tab",), r"How to play", "Tab again, the link after it"),
        (("Return",), r"How to play", "Enter follows it and reads the new page's title")]:
    n = len(orca.spoken())
    key(*keys)
    heard = orca.hear(n, lambda new: find(new, pattern) and find(new, r"selected"), 5)
    heard += orca.quiet(len(orca.spoken()))
    steps.append((keys, heard))
    check(find(heard, pattern) is not None and heard[heard.index(find(heard, pattern)) + 1:][:1]
          == ["selected"], f"{what}: {heard}")
print("help keys:", steps)
n = len(orca.spoken())
key("Escape")
closed = orca.quiet(n)
for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quintrix$"],
                             capture_output=True, text=True, check=False).stdout.split():
    subprocess.run(["xdotool", "windowfocus", window], check=False)
closed = orca.listen(n, CROSSING + r", (empty|black stone|white stone)\.")
print("Esc in the help:", closed)
check(find(closed, CROSSING + r", (empty|black stone|white stone)\.") is not None,
      f"after the help the pointer's crossing is heard: {closed}")
check(find(closed, r".*minimized.*") is None, "Esc in the help does not minimize the game")

# Esc in the game minimizes it (the default), and says so first, with the way back.
n = len(orca.spoken())
key("Escape")
gone = orca.hear(n, lambda new: find(new, r"Quintrix minimized\..*"))
print("Esc:", gone)
check(find(gone, r"Quintrix minimized\. Alt\+Tab brings it back\.") is not None,
      f"Esc says the window goes and how to bring it back: {gone}")

sys.exit(1 if orca.failures else 0)
