#!/usr/bin/python3
"""Kills the real planner at random moments while records fall due.

Driven by run_crash.sh, which starts the X server and makes the folders. Each
folder (a lane) holds a planner's copy and its diary; the lanes run side by
side, since most of a round is the planner's first second, which waits for the
once-a-second check.

The diary holds RECORDS records, of which DUE fall due in one minute, some of
them yearly. A round starts the planner with its wall clock (libfaketime) one
second before that minute and the monotonic clock real, waits until the diary
changes or a random time, and kills it with SIGKILL. The diary must then hold
exactly one of the states the reminders pass through:

    state k: the first diary without its first k due records (in file order),
             and the yearly copies of those among them, for the next year, at
             the end in the order they were reminded.

The state never goes back from one round to the next. A diary whose due
records are all reminded is replaced by a fresh one, and the rounds go on.

Each check's result is written to the checks file as "1<TAB>name" or
"0<TAB>name"; the lines printed tell what was seen.
"""

import argparse
import hashlib
import os
import random
import signal
import subprocess
import sys
import time

DUE_DATE = "15.06.2027"
DUE_TIME = "10:30"
NEXT_YEAR_DATE = "15.06.2028"
# One second before the due minute; the clock runs on from there.
FAKE_START = "@2027-06-15 10:29:59"
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

YEARLY = "1000000000"
PLAIN = "0000000000"
NULL = "(null)"


def record_bytes(date, clock, msg, launch, switches):
    text = f"{date} {clock}\r\n{msg or NULL}\r\n{launch or NULL}\r\n{switches or NULL}\r\n"
    return text.encode("cp1251")


def make_diary(rng, count, due_count):
    """The records in file order, each (bytes, due, yearly copy bytes or None)."""
    due_at = set(rng.sample(range(count), due_count))
    near_misses = [
        (DUE_DATE, "10:31"),
        (DUE_DATE, "09:30"),
        ("14.06.2027", DUE_TIME),
        ("16.06.2027", DUE_TIME),
        ("15.06.2026", DUE_TIME),
        (NEXT_YEAR_DATE, DUE_TIME),
        ("15.07.2027", DUE_TIME),
    ]
    words = ["Позвонить маме", "Backup the photos", "Оплатить счёт №", "dentist, 2nd floor",
             "Купить хлеб; молоко", "Meeting \"planning\"", "Отчёт за квартал"]
    records = []
    for index in range(count):
        msg = f"{rng.choice(words)} {index}"
        if index % 97 == 5:
            msg = NULL  # a record without a message
        if index in due_at:
            yearly = rng.random() < 0.3
            switches = YEARLY if yearly else PLAIN
            own = record_bytes(DUE_DATE, DUE_TIME, msg, NULL, switches)
            copy = record_bytes(NEXT_YEAR_DATE, DUE_TIME, msg, NULL, switches) if yearly else None
            records.append((own, True, copy))
            continue
        if rng.random() < 0.2:
            date, clock = rng.choice(near_misses)
        else:
            date = f"{rng.randint(1, 28):02d}.{rng.randint(1, 12):02d}.{rng.randint(2026, 2030)}"
            clock = f"{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}"
            if date == DUE_DATE:
                date = "01.01.2029"
        switches = YEARLY if rng.random() < 0.2 else PLAIN
        records.append((record_bytes(date, clock, msg, NULL, switches), False, None))
    return records


def make_states(records):
    """The bytes of every state, from none reminded to all."""
    due_positions = [i for i, r in enumerate(records) if r[1]]
    states = []
    for k in range(len(due_positions) + 1):
        removed = set(due_positions[:k])
        kept = [r[0] for i, r in enumerate(records) if i not in removed]
        copies = [records[i][2] for i in due_positions[:k] if records[i][2] is not None]
        states.append(b"".join(kept + copies))
    return states


def digest(data):
    return hashlib.sha256(data).digest()


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


class Lane:
    def __init__(self, folder):
        self.folder = folder
        self.diary = os.path.join(folder, "tolvik.dat")
        self.state = None  # the state the diary holds
        self.round = 0  # the number of its latest round, counted over all lanes
        self.process = None
        self.log = open(os.path.join(folder, "planner.log"), "ab")
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)


class Run:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.checks = open(args.checks, "w", encoding="utf-8")
        self.failures = []
        self.lanes = [Lane(folder) for folder in args.folders]
        records = make_diary(self.rng, args.records, args.due)
        self.records = records
        self.records_due = [i for i, r in enumerate(records) if r[1]]
        self.states = make_states(records)
        self.state_of = {digest(s): k for k, s in enumerate(self.states)}
        self.due = len(self.states) - 1
        self.yearly = sum(1 for r in records if r[1] and r[2] is not None)
        self.kills = 0
        self.kills_in_work = 0
        self.kills_at_start = 0
        self.kills_after_work = 0
        self.seen = set()
        self.fresh_diaries = 0
        self.box_checks = 0
        self.box_failures = []
        self.exited = []
        self.went_back = []
        self.never_started = []
        self.temporaries_most = 0
        self.round = 0

    def check(self, ok, name):
        self.checks.write(f"{1 if ok else 0}\t{name}\n")
        self.checks.flush()

    def environment(self, lane):
        env = dict(os.environ)
        env.update({
            "HOME": os.path.join(lane.folder, "home"),
            "XDG_CONFIG_HOME": os.path.join(lane.folder, "home", ".config"),
            "LD_PRELOAD": FAKETIME_LIBRARY,
            "FAKETIME": FAKE_START,
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "XDG_RUNTIME_DIR": lane.runtime,
            "TZ": "UTC",
        })
        return env

    def start(self, lane):
        lane.process = subprocess.Popen([os.path.join(lane.folder, "tolvik")], cwd=lane.folder,
                                        env=self.environment(lane), stdin=subprocess.DEVNULL,
                                        stdout=lane.log, stderr=lane.log)

    def write_fresh(self, lane):
        with open(lane.diary, "wb") as out:
            out.write(self.states[0])
        lane.state = 0
        self.fresh_diaries += 1

    def temporaries(self, lane):
        return sorted(n for n in os.listdir(lane.folder) if n.startswith("tolvik.dat") and n != "tolvik.dat")

    def judge(self, lane, before, moment):
        """After a kill: the diary is a state, not one before the last."""
        try:
            with open(lane.diary, "rb") as f:
                data = f.read()
        except OSError as error:
            data = f"<{error.strerror}>".encode()
        k = self.classify(data)
        if k is None:
            nearest = min(range(len(self.states)), key=lambda i: abs(len(self.states[i]) - len(data)))
            kept = os.path.join(self.args.keep, f"tolvik-crash-{self.args.seed}-round{lane.round}.dat")
            with open(kept, "wb") as out:
                out.write(data)
            self.failures.append(
                f"round {lane.round} ({moment}): {len(data)} bytes, no state of the sequence; it held state "
                f"{before} before; nearest state by size {nearest} ({len(self.states[nearest])} bytes) differs "
                f"at byte {first_difference(data, self.states[nearest])}; kept as {kept}")
            lane.state = None
            return
        if k < before:
            self.went_back.append(f"round {lane.round}: state {k} after state {before}")
        self.seen.add(k)
        lane.state = k
        self.temporaries_most = max(self.temporaries_most, len(self.temporaries(lane)))

    def classify(self, data):
        """The state the bytes are, or None."""
        return self.state_of.get(digest(data))

    def classifier_refuses_losses(self):
        """The comparison itself: it knows the states and nothing else."""
        k = self.due // 2
        older, newer = self.states[k], self.states[k + 1]
        split = first_difference(older, newer) + 5
        first_due = self.records_due[0]
        without_other = b"".join(r[0] for i, r in enumerate(self.records) if i != (first_due + 1) % len(self.records))
        last_copy = [self.records[i][2] for i in self.records_due if self.records[i][2] is not None][-1]
        losses = {
            "cut short": newer[:-7],
            "a mix of two states": newer[:split] + older[split:],
            "a record missing": without_other,
            "a yearly copy missing": self.states[self.due][:-len(last_copy)],
        }
        known = all(self.classify(self.states[i]) == i for i in range(len(self.states)))
        refused = [name for name, data in losses.items() if self.classify(data) is None]
        return known and len(refused) == len(losses)

    def kill(self, lane):
        alive = lane.process.poll() is None
        if alive:
            lane.process.send_signal(signal.SIGKILL)
        code = lane.process.wait()
        if not alive or code != -signal.SIGKILL:
            self.exited.append(f"round {lane.round}: the planner was gone before the kill (exit {code})")
        else:
            self.kills += 1
        lane.process = None

    def box_check(self, pid):
        """lib.sh's own checks, in a shell of their own: the window, no error box."""
        return subprocess.Popen(
            ["bash", "-c", 'reads_cleanly "$1"', "_", str(pid)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def rounds(self):
        """Runs the lanes side by side until enough kills fell inside the work."""
        args = self.args
        began = time.monotonic()
        # Per lane: (phase, data) with phase "start", "wait" or "kill".
        plan = {}
        for lane in self.lanes:
            self.write_fresh(lane)
            plan[id(lane)] = ("start", None)
        while True:
            # A loss ends the rounds: the diary that shows it is kept.
            enough = (self.kills_in_work >= args.kills or time.monotonic() - began > args.budget
                      or bool(self.failures))
            if enough and all(lane.process is None for lane in self.lanes):
                break
            busy = False
            for lane in self.lanes:
                phase, data = plan[id(lane)]
                now = time.monotonic()
                if phase == "start":
                    if enough:
                        continue
                    if lane.state is None:
                        continue
                    if lane.state == self.due:
                        self.write_fresh(lane)
                    self.round += 1
                    lane.round = self.round
                    info = os.stat(lane.diary)
                    mark = (info.st_ino, info.st_mtime_ns, info.st_size)
                    boxed = self.round % args.box_every == 0
                    self.start(lane)
                    if not boxed and self.rng.random() < args.early:
                        # Killed while it starts, reads the diary or waits for the minute.
                        plan[id(lane)] = ("kill", (now + self.rng.uniform(0.0, 1.5), "start", lane.state, None))
                    else:
                        plan[id(lane)] = ("wait", (now, mark, lane.state, boxed))
                    busy = True
                elif phase == "wait":
                    started, mark, before, boxed = data
                    try:
                        info = os.stat(lane.diary)
                    except OSError:
                        info = os.stat(lane.folder)  # gone: a change, the kill tells
                    if (info.st_ino, info.st_mtime_ns, info.st_size) != mark:
                        # The first rewrite is there: the work runs.
                        checker = self.box_check(lane.process.pid) if boxed else None
                        when = now + self.rng.uniform(0.0, args.spread)
                        plan[id(lane)] = ("kill", (when, "work", before, checker))
                    elif lane.process.poll() is not None or now - started > 20:
                        self.never_started.append(f"round {lane.round}: no rewrite within {now - started:.1f} s "
                                                  f"(state {before}, exit {lane.process.poll()})")
                        self.kill(lane)
                        lane.state = None
                        plan[id(lane)] = ("start", None)
                elif phase == "kill":
                    when, moment, before, checker = data
                    if checker is not None:
                        if checker.poll() is None:
                            continue
                        self.box_checks += 1
                        if checker.returncode != 0:
                            what = "no window" if checker.returncode == 2 else "an error box"
                            self.box_failures.append(f"round {lane.round}: {what} at the start on state {before}")
                        when = now  # the check took its time: kill at once
                        plan[id(lane)] = ("kill", (when, moment, before, None))
                    if now < when:
                        continue
                    # Whether the work was done before the kill.
                    self.kill(lane)
                    self.judge(lane, before, moment)
                    if moment == "start":
                        self.kills_at_start += 1
                    elif lane.state == self.due and before != self.due:
                        self.kills_after_work += 1
                    else:
                        self.kills_in_work += 1
                    plan[id(lane)] = ("start", None)
                    busy = True
            if not busy:
                time.sleep(0.002)
        return time.monotonic() - began

    def last_start(self):
        """A start on a diary left by a kill, without a kill: it reads the diary
        without a box and reminds the rest of the minute's records."""
        lanes = [lane for lane in self.lanes if lane.state is not None]
        if not lanes:
            return
        lane = next((lane for lane in lanes if 0 < lane.state < self.due), lanes[0])
        if lane.state == self.due:
            self.write_fresh(lane)
        before = lane.state
        began = time.monotonic()
        self.start(lane)
        pid = lane.process.pid
        checker = self.box_check(pid)
        checker.wait()
        self.check(checker.returncode == 0, f"the last start, on state {before}: its window and no error box")
        deadline = time.monotonic() + 120
        done = False
        while time.monotonic() < deadline and lane.process.poll() is None:
            with open(lane.diary, "rb") as f:
                if f.read() == self.states[self.due]:
                    done = True
                    break
            time.sleep(0.1)
        self.check(done, f"the last start reminds the rest: the diary ends as state {self.due}")
        print(f"crash: the last start took {time.monotonic() - began:.1f} s from state {before} to {self.due}")
        checker = self.box_check(pid)
        checker.wait()
        self.check(checker.returncode == 0, "the last start: still no error box once all are reminded")
        self.check(lane.process.poll() is None, "the last start: the planner still runs")
        lane.process.terminate()
        lane.process.wait()
        with open(lane.diary, "rb") as f:
            self.check(f.read() == self.states[self.due], "the diary stays so after the planner ends")

    def main(self):
        print(f"crash: seed {self.args.seed}, {self.args.records} records, {self.due} due at "
              f"{DUE_DATE} {DUE_TIME} ({self.yearly} yearly), {len(self.lanes)} planners side by side")
        self.check(self.classifier_refuses_losses(),
                   "the comparison knows every state and refuses a short file, a mix and a missing record")
        seconds = self.rounds()
        for lane in self.lanes:
            if lane.process is not None:
                lane.process.kill()
                lane.process.wait()
        temporaries = [t for lane in self.lanes for t in self.temporaries(lane)]
        print(f"crash: {self.kills} kills in {seconds:.0f} s ({self.round} rounds): {self.kills_in_work} while "
              f"the records were reminded, {self.kills_at_start} while it started, {self.kills_after_work} after "
              f"the work was done")
        print(f"crash: {len(self.seen)} distinct states seen of {self.due + 1}; {self.fresh_diaries} fresh diaries")
        print(f"crash: temporaries beside the diaries: at most {self.temporaries_most} in a folder after a kill, "
              f"{len(temporaries)} left at the end{': ' + ' '.join(temporaries[:10]) if temporaries else ''}")
        for lane in self.lanes:
            for name in self.temporaries(lane):
                with open(os.path.join(lane.folder, name), "rb") as f:
                    k = self.classify(f.read())
                print(f"crash: {os.path.basename(lane.folder)}/{name} holds "
                      f"{'state ' + str(k) if k is not None else 'no state'}")
        for line in (self.failures + self.went_back + self.exited + self.never_started + self.box_failures)[:20]:
            print(f"crash: {line}")

        self.check(not self.failures, f"after each of {self.kills} kills the diary is one of the states")
        self.check(not self.went_back, "no kill takes the diary back to an earlier state")
        self.check(not self.exited, "every planner ran until its kill")
        self.check(not self.never_started, "every start that was let run reached the minute and rewrote the diary")
        self.check(self.kills_in_work >= self.args.kills,
                   f"at least {self.args.kills} kills while the records were reminded ({self.kills_in_work})")
        self.check(len(self.seen) >= min(self.due // 4, self.kills_in_work // 3), f"the kills fell all over the work ({len(self.seen)} states)")
        self.check(self.box_checks >= 5 and not self.box_failures,
                   f"the starts on a killed planner's diary: window and no error box ({self.box_checks} checked)")
        if not self.failures:
            self.last_start()


def parse():
    p = argparse.ArgumentParser()
    p.add_argument("--checks", required=True)
    p.add_argument("--keep", default="/tmp", help="where a diary that is no state is kept")
    p.add_argument("--seed", type=int, default=int(time.time()))
    p.add_argument("--records", type=int, default=3000)
    p.add_argument("--due", type=int, default=400)
    p.add_argument("--kills", type=int, default=300, help="kills during the work to reach")
    p.add_argument("--budget", type=float, default=270, help="seconds of rounds at most")
    p.add_argument("--spread", type=float, default=0.3, help="latest kill after the first rewrite, seconds")
    p.add_argument("--early", type=float, default=0.1, help="share of kills while the planner starts")
    p.add_argument("--box-every", type=int, default=20)
    p.add_argument("folders", nargs="+")
    return p.parse_args()


if __name__ == "__main__":
    Run(parse()).main()
    sys.exit(0)
