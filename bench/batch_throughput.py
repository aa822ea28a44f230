#!/usr/bin/env python3
"""Throughput and memory of `paradigmer batch`, and the time to the first answer.

    bench/batch_throughput.py [BUILD_BIN_DIR] [REQUESTS...]

Requests cycle over the Spanish lexicon verbs, the ids of the Spanish tense tree and the
persons 0 to 6. Each run reports requests per second (one core) and the peak resident size.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
bin_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "native", "bin")
sizes = [int(n) for n in sys.argv[2:]] or [100_000, 1_000_000]
cli = os.path.join(bin_dir, "paradigmer")


def run(args, **kw):
    return subprocess.run([cli, *args], check=True, capture_output=True, **kw)


count = int(run(["count", "1"]).stdout)
verbs = [run(["verb", "1", str(i)]).stdout.decode().strip() for i in range(1, count + 1)]
verbs = [v for v in verbs if v] or ["hablar"]
tree = run(["tenses", "1"]).stdout.decode()
ids = []
for node in tree.split("/"):
    if "(" in node:
        ids += [i for i in node[node.index("(") + 1:node.rindex(")")].split("|") if i]
ids = ids or ["0"]

print(f"{len(verbs)} Spanish verbs, {len(ids)} tense ids")
for n in sizes:
    with tempfile.TemporaryFile() as source:
        lines = []
        for k in range(n):
            lines.append(f"{verbs[k % len(verbs)]}\t1\t{ids[(k // len(verbs)) % len(ids)]}\t{k % 7}\n")
        source.write("".join(lines).encode())
        source.seek(0)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        out = subprocess.run(["taskset", "-c", "0", cli, "batch"], stdin=source,
                             stdout=subprocess.PIPE, check=True).stdout
        elapsed = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    answers = out.count(b"\n")
    assert answers == n, f"{answers} answers for {n} requests"
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    print(f"batch {n:>9} requests: {n / elapsed:>10,.0f} requests/s wall, "
          f"{n / cpu:>10,.0f} requests/s CPU, peak RSS {after.ru_maxrss / 1024:.1f} MB")

# A fresh process: start, open the lexicon, answer one request.
times = []
for _ in range(20):
    start = time.perf_counter()
    run(["inflect", "hablar", "1", "0"])
    times.append(time.perf_counter() - start)
times.sort()
print(f"first answer of a fresh process: median {times[len(times) // 2] * 1000:.2f} ms, "
      f"max {times[-1] * 1000:.2f} ms")
