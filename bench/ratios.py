#!/usr/bin/env python3
"""The speed ratios of the engine, each measured in one run, pinned to one core, the commands
interleaved run by run (CPU time of each finished process, the median of the runs):

- against french-conjugator (verbiste), when it is installed: the same verbs and the same cells,
  French and Italian, per verb with the start-up taken out (a run of one verb subtracted): the
  simple tenses it prints, and the engine's whole tense tree against its simple tenses;
- against the I/O floor (build/native/bin/paradigmer_io_floor, the same requests read and the
  engine's own answers written back): `paradigmer batch` on the whole tree of every built
  language, verb by verb;
- peak memory of a batch of 10^6 requests and the first answer of a fresh process.

    bench/ratios.py [--bin BUILD_BIN_DIR] [--cpu N] [--runs N] [--verbs N] [--skip-floor]
                    [--skip-peer] [--languages 1,10,...]
    bench/ratios.py --against OLD_BIN_DIR --requests FILE [--bin BUILD_BIN_DIR] [--runs N]

The second form measures a change: the batch of this build against that of an older one, on
the same requests (the CPU time of the new over that of the old, median of the runs).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import tense_tree

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser()
parser.add_argument("--bin", default=os.path.join(root, "build", "native", "bin"))
parser.add_argument("--cpu", type=int, default=2)
parser.add_argument("--runs", type=int, default=11)
parser.add_argument("--verbs", type=int, default=2000)
parser.add_argument("--floor-requests", type=int, default=20000)
parser.add_argument("--skip-floor", action="store_true")
parser.add_argument("--skip-peer", action="store_true")
parser.add_argument("--languages", help="comma-separated language ids for the floor rows (default: all)")
parser.add_argument("--against")
parser.add_argument("--requests")
args = parser.parse_args()
cli = os.path.join(args.bin, "paradigmer")
floor = os.path.join(args.bin, "paradigmer_io_floor")
lexicon = os.path.join(root, "data", "lexicon")
os.sched_setaffinity(0, {args.cpu})  # the children inherit the core
work = tempfile.mkdtemp(prefix="paradigmer-ratios-")


def write(name, lines):
    path = os.path.join(work, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    return path


def cpu_seconds(command, source):
    """CPU time (user + system) and peak resident kB of one run, output thrown away."""
    with open(source, "rb") as stdin, open(os.devnull, "wb") as stdout:
        p = subprocess.Popen(command, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(p.pid, 0)
    if status != 0:
        sys.exit(f"{command[0]} failed with status {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def interleaved(runs):
    """runs: name -> (command, input). Each run round takes every command once, in turn."""
    times = {name: [] for name in runs}
    for _ in range(args.runs + 1):  # the first round warms up
        for name, (command, source) in runs.items():
            times[name].append(cpu_seconds(command, source)[0])
    return {name: statistics.median(t[1:]) for name, t in times.items()}


def tree_ids(language):
    return tense_tree.tree_ids(cli, language)


def lexicon_verbs(language):
    for name in sorted(os.listdir(lexicon)):
        if name[:3].isdigit() and int(name[:3]) == language and name.endswith(".txt"):
            with open(os.path.join(lexicon, name), encoding="utf-8") as f:
                return [line.split("\t")[0] for line in (l.rstrip("\r\n") for l in f)
                        if line and not line.startswith("#")]
    return []


def requests(verbs, ids, language):
    return [f"{v}\t{language}\t{t}\t0" for v in verbs for t in ids]


if args.against:
    if not args.requests:
        sys.exit("--against needs --requests FILE")
    old_cli = os.path.join(args.against, "paradigmer")
    pairs = []
    for _ in range(args.runs + 1):
        new_time = cpu_seconds([cli, "batch"], args.requests)[0]
        pairs.append(new_time / cpu_seconds([old_cli, "batch"], args.requests)[0])
    pairs = sorted(pairs[1:])
    print(f"change: CPU time of the new batch over the old, {args.runs} pairs: median "
          f"{statistics.median(pairs):.2f} (from {pairs[0]:.2f} to {pairs[-1]:.2f})")
    shutil.rmtree(work)
    sys.exit(0)

# ---- the peer -------------------------------------------------------------------------------

# The engine's tense ids of the simple tenses the peer prints: infinitive, indicative present,
# imperfect, future, past, conditional, subjunctive present and imperfect, imperative,
# present and past participle (Italian: and the gerund).
PEER_CELLS = {"fr": (3, ["20", "0", "2", "5", "4", "7", "1", "3", "8", "23", "22"]),
              "it": (4, ["20", "0", "2", "5", "4", "7", "1", "3", "8", "23", "22", "21"])}
peer = shutil.which("french-conjugator")
if args.skip_peer:
    pass
elif peer is None:
    print("peer: french-conjugator is not installed (Debian package verbiste): no peer ratios")
else:
    for code, (language, simple) in PEER_CELLS.items():
        known = set(subprocess.run([peer, f"--lang={code}", "--all-infinitives"], check=True,
                                   capture_output=True).stdout.decode().split())
        verbs = [v for v in lexicon_verbs(language) if v in known]
        if not verbs:
            continue
        chosen = [verbs[k % len(verbs)] for k in range(args.verbs)]
        whole = tree_ids(language)
        files = {
            "peer": write(f"{code}-peer.txt", chosen), "peer1": write(f"{code}-peer1.txt", chosen[:1]),
            "simple": write(f"{code}-simple.txt", requests(chosen, simple, language)),
            "simple1": write(f"{code}-simple1.txt", requests(chosen[:1], simple, language)),
            "whole": write(f"{code}-whole.txt", requests(chosen, whole, language)),
            "whole1": write(f"{code}-whole1.txt", requests(chosen[:1], whole, language)),
        }
        t = interleaved({
            name: ([peer, f"--lang={code}"] if name.startswith("peer") else [cli, "batch"], path)
            for name, path in files.items()})
        per = {name: (t[name] - t[name + "1"]) / (args.verbs - 1) * 1e6
               for name in ("peer", "simple", "whole")}
        print(f"peer {code}: {args.verbs} verbs ({len(verbs)} distinct), µs a verb after start-up: "
              f"french-conjugator {per['peer']:.1f}, engine on the same {len(simple)} tenses "
              f"{per['simple']:.1f}, engine on its whole tree ({len(whole)} ids) {per['whole']:.1f}")
        print(f"  peer / engine, same cells: {per['peer'] / per['simple']:.2f} (target at least 1.5)")
        print(f"  engine whole tree / peer simple tenses: {per['whole'] / per['peer']:.2f} "
              f"(target at most 1.33)")

# ---- the I/O floor --------------------------------------------------------------------------

if not args.skip_floor:
    if not os.path.exists(floor):
        sys.exit(f"{floor} is missing (cmake --build --preset native --target paradigmer_io_floor)")
    ratios = []
    for name in sorted(os.listdir(lexicon)):
        if not (name[:3].isdigit() and name.endswith(".txt")):
            continue
        language = int(name[:3])
        if args.languages and str(language) not in args.languages.split(","):
            continue
        verbs, ids = lexicon_verbs(language), tree_ids(language)
        one_pass = requests(verbs, ids, language)
        if not one_pass:
            continue
        lines = [one_pass[k % len(one_pass)] for k in range(max(args.floor_requests, len(one_pass)))]
        source = write("floor-requests.txt", lines)
        answers = os.path.join(work, "floor-answers.txt")
        with open(source, "rb") as stdin, open(answers, "wb") as out:
            subprocess.run([cli, "batch"], stdin=stdin, stdout=out, check=True)
        t = interleaved({"batch": ([cli, "batch"], source), "floor": ([floor, answers], source)})
        ratios.append((t["batch"] / t["floor"], language, t["batch"] / len(lines) * 1e6,
                       t["floor"] / len(lines) * 1e6))
    ratios.sort()
    within = sum(1 for r in ratios if r[0] <= 2)
    print(f"floor: whole-tree batch / I/O floor over {len(ratios)} languages: median "
          f"{statistics.median(r[0] for r in ratios):.1f}, from {ratios[0][0]:.1f} (language "
          f"{ratios[0][1]}) to {ratios[-1][0]:.1f} (language {ratios[-1][1]}); {within} within 2 "
          f"(target: all)")
    for r, language, batch, low in ratios[-5:]:
        print(f"  language {language}: {batch:.2f} µs a request against {low:.2f}, ratio {r:.1f}")

# ---- memory and start-up --------------------------------------------------------------------

base = requests(lexicon_verbs(3), tree_ids(3), 3)
million = os.path.join(work, "million.txt")
with open(million, "w", encoding="utf-8") as f:
    for k in range(10**6):
        f.write(base[k % len(base)] + "\n")
# A child's peak counts what it had before its exec (this script's own pages): GNU time's
# figure is the engine's own.
gnu_time = shutil.which("time") or ("/usr/bin/time" if os.path.exists("/usr/bin/time") else None)
if gnu_time:
    with open(million, "rb") as stdin:
        report = subprocess.run([gnu_time, "-f", "%M", cli, "batch"], stdin=stdin,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    peak = int(report.stderr.decode().split()[-1])
    print(f"memory: peak resident size of `paradigmer batch` on 10^6 French requests: "
          f"{peak / 1024:.1f} MB (target under 20)")
else:
    print("memory: GNU time (Debian package time) is not installed: no peak figure")
first = []
for _ in range(args.runs):
    start = time.perf_counter()
    subprocess.run([cli, "inflect", "aimer", "3", "0", "0"], check=True, capture_output=True)
    first.append(time.perf_counter() - start)
print(f"start-up: first answer of a fresh process {statistics.median(first) * 1000:.1f} ms "
      f"median (target under 10)")
shutil.rmtree(work)
