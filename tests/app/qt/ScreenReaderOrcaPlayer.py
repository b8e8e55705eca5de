#!/usr/bin/python3
# Plays the game with the keys alone, as a blind player does, and checks what Orca spoke of it,
# read from Orca's debug log: the first focus, one crossing per step of the pointer, a move and
# the reply, an undo, Orca's own commands (Where Am I, Orca+H) placing no stone, a whole game to
# the computer's win with the five before the question, and the new game after it. Every wait
# polls the log with a limit. Prints what it heard; exits 0 when all of it was right.
import re
import subprocess
import sys
import time

log_path = sys.argv[1]
failures = []
deadline = time.time() + 120  # well inside the test's own time limit, so the script cleans up
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]", re.S)
CROSSING = r"[A-U]\d{1,2}"


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def spoken():
    """Every utterance Orca sent to speech so far, in order."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return SPOKEN.findall(log.read())


def hear(count_before, done, seconds=10):
    """The utterances after the first count_before ones, once done(them) holds or time is up."""
    end = min(time.time() + seconds, deadline)
    while True:
        new = spoken()[count_before:]
        if done(new) or time.time() > end:
            return new
        time.sleep(0.05)


def quiet(count_before, seconds=0.8):
    """The utterances after count_before, once Orca has said nothing new for a while."""
    last, since = None, time.time()
    end = min(time.time() + 10, deadline)
    while time.time() < end:
        new = spoken()[count_before:]
        if new != last:
            last, since = new, time.time()
        elif time.time() - since > seconds:
            break
        time.sleep(0.05)
    return last or []


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=False)


def find(lines, pattern):
    return next((line for line in lines if re.fullmatch(pattern, line, re.S)), None)


def cell(column, row):
    return f"{column}{row}"


# The first thing heard: the board, the pointer's crossing, and the new game.
start = hear(0, lambda new: find(new, CROSSING + r", empty\.") and find(new, r"New game.*"), 30)
start = start + quiet(len(spoken()))
print("start:", start)
first = find(start, CROSSING + r", empty\.")
check(first is not None, f"the pointer's crossing is the first focus: {start}")
check(find(start, r"New game, 19 by 19\. You move first, with black\.") is not None,
      "the new game is said")
if first is None:
    sys.exit(1)
column, row = first[0], int(first[1:-len(", empty.")])

# One step up: that crossing alone, not its row.
n = len(spoken())
key("Up")
step = quiet(n)
print("Up:", step)
row += 1
check([line for line in step if line != "up "] == [f"{cell(column, row)}, empty."],
      f"one step says one crossing: {step}")

# A move and its reply, without pressing anything more.
n = len(spoken())
key("Return")
move = hear(n, lambda new: find(new, r"You: .*"))
print("Enter:", move)
reply = find(move, rf"You: {cell(column, row)}\. Computer: ({CROSSING})\.")
check(find(move, rf"{cell(column, row)}, black stone\.") is not None, "the stone placed is said")
check(reply is not None, f"the move and the reply are said: {move}")
computer = reply[len(f"You: {cell(column, row)}. Computer: "):-1] if reply else "?"

# Taken back.
n = len(spoken())
key("BackSpace")
undo = hear(n, lambda new: find(new, r"Taken back.*"))
print("BkSp:", undo)
check(find(undo, rf"Taken back: your {cell(column, row)} and the computer's {computer}\.")
      is not None, f"the undo says both stones: {undo}")

# Orca's own commands are Orca's: Where Am I (keypad Enter) and Orca+H (learn mode, left with
# Esc) place no stone and give no hint, and no review key moves the pointer.
n = len(spoken())
key("KP_Enter")
where = quiet(n)
print("KP_Enter:", where)
check(find(where, rf"{cell(column, row)}, empty\.") is not None, f"Where Am I reads the cell: {where}")
check(find(where, r"You: .*|.*black stone.*") is None, "Where Am I places no stone")
n = len(spoken())
key("Insert+h")
learn = hear(n, lambda new: find(new, r"Entering learn mode.*"))
key("Escape")
learn += quiet(len(spoken()))
print("Orca+H:", learn)
check(find(learn, r"Entering learn mode.*") is not None, "Orca+H is Orca's learn mode")
check(find(learn, r"Hint: .*") is None, "Orca+H gives no hint")
# A keypad review key (the current line; pressed twice it would spell it) reviews the screen;
# the pointer stays.
n = len(spoken())
key("KP_8")
review = hear(n, lambda new: find(new, r"\d+ A\d+, .*"), 15)
review += quiet(len(spoken()))
print("KP_8:", review)
check(find(review, r"\d+ A\d+, .*") is not None, f"the review key reads the line: {review}")
check(find(review, r"You: .*|Hint: .*|.*black stone\.") is None, "the review key places nothing")
n = len(spoken())
key("Down")
back = quiet(n)
print("Down:", back)
check(find(back, rf"{cell(column, row - 1)}, empty\.") is not None,
      f"the pointer is where it was: {back}")
row -= 1

# A whole game, lost on purpose: stones two crossings apart leftwards, a new line lower down
# when the edge comes. The end and its five are said before the question.
ending = None
for k in range(60):
    if time.time() > deadline:
        break
    n = len(spoken())
    key("Left", "Left", "Return") if k % 8 else key("Down", "Down", "Return")
    heard = hear(n, lambda new: find(new, r"You: .*|alert Confirm.*"), 5)
    ending = find(heard, r"alert Confirm\..*")
    if ending:
        heard += quiet(len(spoken()))
        break
print("the end:", heard if ending else "not reached")
check(ending is not None and re.fullmatch(
    rf"alert Confirm\. You: {CROSSING}\. Computer: {CROSSING}\. "
    rf"Computer wins: {CROSSING} to {CROSSING}\. "
    r"Computer wins!\s+Do you wish to start a new game right away\?", ending) is not None,
    f"the last moves, the result and the five come first, then the question: {ending}")
check(ending is not None and sum(line.count("Do you wish") for line in heard) == 1,
      f"the question is said once: {heard}")

# Yes: a new game, and the pointer's crossing again.
n = len(spoken())
key("Return")
again = hear(n, lambda new: find(new, r"New game.*"))
again += quiet(len(spoken()))
print("Yes:", again)
check(find(again, r"New game, 19 by 19\. You move first, with black\.") is not None,
      "the new game is said")
check(find(again, CROSSING + r", empty\.") is not None, "with the pointer's crossing")

sys.exit(1 if failures else 0)
