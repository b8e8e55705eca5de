#!/usr/bin/python3
# Reads the running game over the accessibility bus as a screen reader does: finds the board's
# table, checks its cells and headers, then moves the keyboard pointer and places a stone with
# real key presses and checks what the bus reports: the focused cell's words and the text of
# the move and the computer's reply. Then it plays the game to its end from what the bus reports
# alone and checks that the end is said with a five that the cells show. Prints what it heard;
# exits 0 when all of it was right.
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []
deadline = time.time() + 60  # well inside the test's own time limit, so the script cleans up


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_app(name, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    return None


def find_table(node, depth=0):
    """The first object that answers as a table, whatever its role."""
    if node is None or depth > 12:
        return None
    if "Table" in node.get_interfaces():
        return node
    for i in range(node.get_child_count()):
        found = find_table(node.get_child_at_index(i), depth + 1)
        if found is not None:
            return found
    return None


app = find_app("Quintrix")
check(app is not None, "the game is on the accessibility bus")
if app is None:
    sys.exit(1)

board = find_table(app)
check(board is not None, "the board answers as a table")
if board is None:
    sys.exit(1)
# Not a table by its role, so that a screen reader reads one crossing per step, not a row.
check(board.get_role() == Atspi.Role.PANEL, f"the board is a panel ({board.get_role()})")
check(board.get_name() == "Board, 19 by 19", f"the board is named '{board.get_name()}'")
table = board  # the table's own object answers the table questions
rows, columns = table.get_n_rows(), table.get_n_columns()
check((rows, columns) == (19, 19), f"the table has 19 x 19 cells ({rows} x {columns})")
cells = sum(1 for i in range(board.get_child_count())
            if board.get_child_at_index(i).get_role() == Atspi.Role.TABLE_CELL)
check(cells == 19 * 19, f"19 * 19 children are cells ({cells})")
top_left = table.get_accessible_at(0, 0).get_name()
bottom_left = table.get_accessible_at(18, 0).get_name()
check(top_left == "A19, empty", f"the top left cell is '{top_left}'")
check(bottom_left == "A1, empty", f"the bottom left cell is '{bottom_left}'")
check(table.get_column_description(10) == "K", "column 11 is described as K")
check(table.get_row_description(0) == "19", "the top row is described as 19")

heard = []
focus = {"name": ""}  # the cell that has the focus now


def on_event(event):
    source = event.source
    name = source.get_name() if source is not None else ""
    description = source.get_description() if source is not None else ""
    data = event.any_data if isinstance(event.any_data, str) else ""
    heard.append((event.type, event.detail1, name, description, data))
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        focus["name"] = name


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:focused", "focus:",
             "object:property-change:accessible-description"):
    listener.register(kind)

window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quintrix$"], capture_output=True,
                        text=True).stdout.split()
check(bool(window), "the game's window is on the X server")
if window:
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], stderr=subprocess.DEVNULL)


def pump_until(done, seconds=10):
    """Delivers the bus's events until done() holds or the time is up."""
    loop = GLib.MainLoop()
    end = time.time() + seconds

    def poll():
        if done() or time.time() > end:
            loop.quit()
            return False
        return True

    GLib.timeout_add(50, poll)
    loop.run()


def key(name, done):
    if time.time() > deadline:
        check(False, "the game answered within a minute")
        sys.exit(1)
    subprocess.run(["xdotool", "key", name])
    pump_until(done)
    pump_until(lambda: False, 0.3)  # and what follows at once


def focus_events():
    return [h for h in heard if h[0].startswith("object:state-changed:focused") and h[1] == 1]


def description_events():
    return [h for h in heard if h[0].startswith("object:property-change:accessible-description")]


key("Right", lambda: focus_events())
focused = focus_events()
focus_name = focused[-1][2] if focused else ""
check(re.fullmatch(r"[A-S]\d{1,2}, empty", focus_name) is not None,
      f"the keyboard pointer's cell takes the focus: '{focus_name}'")
crossing = focus_name.split(",")[0]

heard.clear()
key("Return", lambda: description_events())
said = description_events()
texts = [h[4] or h[3] for h in said]
print("heard:", texts)
move = re.compile(r"You: " + re.escape(crossing) + r"\. Computer: [A-S]\d{1,2}")
check(any(move.fullmatch(t) for t in texts),
      f"the move and the reply are said: {texts}")
if crossing:
    column = ord(crossing[0]) - ord("A")
    row = 19 - int(crossing[1:])
    now = table.get_accessible_at(row, column).get_name()
    check(now == crossing + ", black stone", f"the played cell now reads '{now}'")



# The rest of a game, played from what the bus reports alone: the focused cell says where the
# pointer is, the cells say which crossings are free, the words say when the game is over.
def parse(name):
    """'K10, empty' -> (row, column, content) of the table."""
    crossing, content = name.split(", ", 1)
    return 19 - int(crossing[1:]), ord(crossing[0]) - ord("A"), content


def walk_to(row, column):
    here_row, here_column, _ = parse(focus["name"])
    while (here_row, here_column) != (row, column):
        step = ("Down" if row > here_row else "Up" if row < here_row else
                "Right" if column > here_column else "Left")
        before = len(focus_events())
        key(step, lambda: len(focus_events()) > before)
        here_row, here_column, _ = parse(focus["name"])


ending = ""
for _ in range(120):
    ends = [t for t in (h[4] or h[3] for h in description_events())
            if "wins:" in t or "win:" in t or "Draw:" in t]
    if ends:
        ending = ends[-1]
        break
    here_row, here_column, _ = parse(focus["name"])
    free = [(abs(r - here_row) + abs(c - here_column), r, c)
            for r in range(19) for c in range(19)
            if table.get_accessible_at(r, c).get_name().endswith(", empty")]
    _, row, column = min(free)
    walk_to(row, column)
    before = len(description_events())
    key("Return", lambda: len(description_events()) > before)

print("the game ended with:", ending)
check(ending != "", "the end of the game is said")
five = re.search(r"(Computer wins|You win): ([A-S]\d{1,2}) to ([A-S]\d{1,2})", ending)
if five:
    colour = "white" if five.group(1) == "Computer wins" else "black"
    first, last = parse(five.group(2) + ", x"), parse(five.group(3) + ", x")
    dr = (last[0] > first[0]) - (last[0] < first[0])
    dc = (last[1] > first[1]) - (last[1] < first[1])
    names = [table.get_accessible_at(first[0] + k * dr, first[1] + k * dc).get_name()
             for k in range(5)]
    check(all(n.endswith(", " + colour + " stone, in the five") for n in names),
          f"the five said is on the board, each stone marked as in it: {names}")
subprocess.run(["xdotool", "key", "Escape"])  # "No" to the new game question

listener.deregister("object:state-changed:focused")
sys.exit(1 if failures else 0)
