#!/usr/bin/python3
"""Save Everything writes its eight files as one: all new or all old, whatever happens.

    save-set-test.py ZONEEDIT MKDATA FAULT_LIBRARY WORK [KILLS]

Drives the real zoneedit headless on the starter data with a scenario that changes every file
of the set and saves (F10), in two ways:
  - with one fsync or one rename failing (the preloaded fault library), at every position of
    the save: the notice reports success exactly when every file is new, and otherwise every
    file is old, with no temporary left;
  - killed (SIGKILL) at random moments of the save, KILLS times (default 100): after the next
    start the set is all old or all new, and no temporary is left anywhere.
"""
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import time

zoneedit, mkdata, fault_library, work = (os.path.abspath(a) for a in sys.argv[1:5])
kills = int(sys.argv[5]) if len(sys.argv) > 5 else 100

# Every file of the set changes: the level text (map planes 0 and 2), a cell of each tile
# layer (planes 1..4), a demo value (the save-data page), and a palette byte beyond 63 planted
# in the old pictures, which the editor saves as 63.
SAVE_SCRIPT = """pass 575
type "!"
key F3
pass 2
click 200 60
pass 2
key F4
pass 2
click 200 60
pass 2
click 240 40
pass 2
key F8
pass 2
click 88 113
pass 2
key F10
pass 40
dump screen.png
"""
START_SCRIPT = "pass 575\n"  # past the title, through the start-up's reads
PALETTE_BYTE = 7 + 197 * 320  # row 197, column 0: the first colour of the picture's palette

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(folder, script, environment=None, kill_after_intent=None, watch=False):
    """Runs zoneedit in folder. With kill_after_intent, SIGKILLs it that many seconds after its
    save's intent appears; with watch, times how long the intent is there. Returns the exit
    code, the output, and whether the intent was there at the kill (or the time it was there)."""
    with open(os.path.join(folder, "scenario.scn"), "w") as out:
        out.write(script)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.update(environment or {})
    process = subprocess.Popen([zoneedit, "--headless", "--script", "scenario.scn", "/NOSOUND"],
                               cwd=folder, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    seen = None
    if kill_after_intent is not None or watch:
        deadline = time.monotonic() + 60
        while process.poll() is None and time.monotonic() < deadline:
            present = bool(intents(folder))
            if present and seen is None:
                seen = time.monotonic()
                if kill_after_intent is not None:
                    time.sleep(kill_after_intent)
                    process.send_signal(signal.SIGKILL)
                    seen = bool(intents(folder))
                    break
            elif not present and seen is not None:
                seen = time.monotonic() - seen
                break
            elif seen is None:
                time.sleep(0.0002)  # start-up: leave the processor to the program
    output, _ = process.communicate(timeout=120)
    return process.returncode, output.decode(errors="replace"), seen


def intents(folder):
    """The signs of a save under way: its intent, or a temporary of the first map plane."""
    return glob.glob(os.path.join(folder, ".file-set.*.intent.velora-tmp")) + \
        glob.glob(os.path.join(folder, "MAPS", ".A0.MAP.*velora-tmp"))


def temporaries(folder):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in names
                  if "velora-tmp" in n]
    return sorted(found)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def set_state(folder, old, new):
    """"old", "new" or a description of the mix. A file the save leaves as it was counts as
    either."""
    states = {}
    for name in old:
        data = read(os.path.join(folder, name))
        states[name] = {"old", "new"} if data == old[name] == new[name] else \
            {"old"} if data == old[name] else {"new"} if data == new[name] else {"other"}
    common = set.intersection(*states.values())
    if common in ({"old"}, {"new"}):
        return common.pop()
    if common:
        return "old"  # the save changed nothing: cannot happen with the scenario below
    return ", ".join(f"{n} {'/'.join(sorted(s))}" for n, s in sorted(states.items()))


def fresh_copy(source, name):
    target = os.path.join(work, name)
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target, symlinks=True)
    return target


def logged_calls(folder, environment=None):
    log = os.path.join(work, "calls.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(environment or {}, LD_PRELOAD=fault_library, VELORA_FAULT_LOG=log,
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    code, output, _ = run(folder, SAVE_SCRIPT, env)
    calls = [line.split(" ", 2) for line in open(log).read().splitlines()] if os.path.exists(log) else []
    return code, output, calls


shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
base = os.path.join(work, "base")
if subprocess.run([mkdata, base], stdout=subprocess.DEVNULL).returncode != 0:
    sys.exit("starter data failed")

# The set: the files the save renames into place.
code, output, calls = logged_calls(fresh_copy(base, "probe"))
renames = [c[2].split(" ") for c in calls if c[0] == "rename"]
set_files = sorted({os.path.normpath(to) for source, to in renames
                    if "velora-tmp" in source and "velora-tmp" not in to})
if code != 0 or len(set_files) != 8:
    sys.exit(f"the save did not run as expected (exit {code}, files {set_files}):\n{output}")
for name in set_files:
    if name.endswith((".BIT", ".TIL")):
        with open(os.path.join(base, name), "r+b") as f:
            f.seek(PALETTE_BYTE)
            f.write(b"\xff")
old = {name: read(os.path.join(base, name)) for name in set_files}

# The save without a fault: the new set, the screen that says it is saved, and the calls.
baseline = fresh_copy(base, "baseline")
code, output, calls = logged_calls(baseline)
new = {name: read(os.path.join(baseline, name)) for name in set_files}
saved_screen = read(os.path.join(baseline, "screen.png"))
changed = [name for name in set_files if old[name] != new[name]]
print("files the save changes:", ", ".join(changed))
# The map planes of the level's cells may come back unchanged; the check needs files of every
# folder, and the first and the last file the set writes.
if not {"MAPS/A0.MAP", "BITS", "TILES", "SAVEDATA.SAV"} <= set(changed) | {
        os.path.dirname(name) for name in changed}:
    fail("the scenario changes too few files of the set to tell old from new")

# One failing call at every position of the save (the screen dump's own write excluded).
for kind in ("fsync", "rename"):
    positions = [c for c in calls if c[0] == kind and "screen.png" not in c[2]]
    for number, what in ((int(c[1]), c[2]) for c in positions):
        folder = fresh_copy(base, "fault")
        code, output, _ = logged_calls(folder, {"VELORA_FAIL": f"{kind} {number}"})
        label = f"{kind} {number} ({what})"
        state = set_state(folder, old, new)
        saved = os.path.exists(os.path.join(folder, "screen.png")) and \
            read(os.path.join(folder, "screen.png")) == saved_screen
        if code != 0:
            fail(f"{label}: exit code {code}\n{output}")
        elif state not in ("old", "new"):
            fail(f"{label}: the set is mixed: {state}")
        elif saved != (state == "new"):
            fail(f"{label}: the notice says {'saved' if saved else 'not saved'} "
                 f"but the files are {state}")
        elif "velora-tmp" in what and state != "old":
            fail(f"{label}: a file of the set that did not reach the disk was reported saved")
        if temporaries(folder):
            fail(f"{label}: left {temporaries(folder)}")
print(f"one failing call at each of {len(calls)} positions: done")

# Kills at random moments of the save, timed from its intent's appearance.
folder = fresh_copy(base, "kills")
durations = []
for _ in range(3):
    durations.append(run(folder, SAVE_SCRIPT, watch=True)[2] or 0)
    for name in set_files:
        shutil.copyfile(os.path.join(base, name), os.path.join(folder, name))
span = max(max(durations), 0.001) * 1.3  # and a little after the save
generator = random.Random(23)
outcomes = {"old": 0, "new": 0}
mid_saves = 0
trial = 0
# At least `kills` kills; on a loaded machine the saves measured first may have been slower than
# the later ones, so while too few kills came during a save, more follow over a shorter span.
while trial < kills or (mid_saves < kills // 5 and trial < 3 * kills):
    if trial >= kills and trial % 20 == 0:
        span /= 2
    code, output, mid_save = run(folder, SAVE_SCRIPT, kill_after_intent=generator.uniform(0, span))
    trial += 1
    mid_saves += bool(mid_save)
    code, output, _ = run(folder, START_SCRIPT)
    state = set_state(folder, old, new)
    if code != 0:
        fail(f"kill {trial}: the next start ended with {code}\n{output}")
    if state in outcomes:
        outcomes[state] += 1
    else:
        fail(f"kill {trial}: the set is mixed after the next start: {state}")
    if temporaries(folder):
        fail(f"kill {trial}: after the next start, left {temporaries(folder)}")
    for name in set_files:
        shutil.copyfile(os.path.join(base, name), os.path.join(folder, name))
print(f"{trial} kills over up to {span * 1000:.1f} ms after the intent: {mid_saves} while the intent "
      f"was there; after the next start {outcomes['old']} all old, {outcomes['new']} all new")
if mid_saves < kills // 5:
    fail(f"only {mid_saves} of {trial} kills came while the save was running")

if failures:
    sys.exit(f"{len(failures)} failure(s)")
shutil.rmtree(work, ignore_errors=True)
