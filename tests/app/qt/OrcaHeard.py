#!/usr/bin/python3
# What Orca spoke, read from its debug log, and the keys a player presses, for the scripts that
# play the game as a blind player does. Every wait polls the log with a limit.
import re
import subprocess
import time

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]", re.S)
CROSSING = r"[A-U]\d{1,2}"


class Heard:
    def __init__(self, log_path, seconds):
        self.log_path = log_path
        self.failures = []
        # well inside the test's own time limit, so the script cleans up
        self.deadline = time.time() + seconds

    def check(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def spoken(self):
        """Every utterance Orca sent to speech so far, in order."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return SPOKEN.findall(log.read())

    def hear(self, count_before, done, seconds=10):
        """The utterances after the first count_before, once done(them) holds or time is up."""
        end = min(time.time() + seconds, self.deadline)
        while True:
            new = self.spoken()[count_before:]
            if done(new) or time.time() > end:
                return new
            time.sleep(0.05)

    def quiet(self, count_before, seconds=0.8):
        """The utterances after count_before, once Orca has said nothing new for a while."""
        last, since = None, time.time()
        end = min(time.time() + 10, self.deadline)
        while time.time() < end:
            new = self.spoken()[count_before:]
            if new != last:
                last, since = new, time.time()
            elif time.time() - since > seconds:
                break
            time.sleep(0.05)
        return last or []

    def listen(self, count_before, pattern, seconds=10):
        """The utterances after count_before, once one matches pattern (or time is up) and Orca
        has then said nothing new for a while."""
        self.hear(count_before, lambda new: find(new, pattern), seconds)
        return self.quiet(count_before)

    def lose_a_game(self, each_move):
        """Plays the game out, lost on purpose: stones two crossings apart leftwards, a new line
        lower down when the edge comes, each move heard once a line matches each_move or the end
        box is read. Returns the end box's words (None when it never came) and what was heard of
        the last move, with all of the end box's reading."""
        heard = []
        for k in range(60):
            if time.time() > self.deadline:
                break
            n = len(self.spoken())
            key("Left", "Left", "Return") if k % 8 else key("Down", "Down", "Return")
            heard = self.hear(n, lambda new: find(new, each_move + r"|alert Confirm.*"), 5)
            ending = find(heard, r"alert Confirm\..*")
            if ending:
                return ending, heard + self.quiet(len(self.spoken()))
        return None, heard

    def after(self, keys, pattern, seconds=10):
        """Presses keys (each an xdotool key list) and returns what was heard, once pattern."""
        n = len(self.spoken())
        for k in keys:
            key(*k)
            time.sleep(0.25)
        return self.listen(n, pattern, seconds)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=False)


def alt(letter):
    """Alt held while the letter is pressed, as a person does: a menu opens."""
    subprocess.run(["xdotool", "keydown", "alt"], check=False)
    time.sleep(0.2)
    subprocess.run(["xdotool", "key", letter], check=False)
    time.sleep(0.2)
    subprocess.run(["xdotool", "keyup", "alt"], check=False)


def find(lines, pattern):
    return next((line for line in lines if re.fullmatch(pattern, line, re.S)), None)
