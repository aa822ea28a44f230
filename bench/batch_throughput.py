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
# GNU time measures the client's own peak; the rusage of children would include this
# script's memory, which a child holds until it starts the client.
gnu_time = os.path.exists("/usr/bin/time")
for n in sizes:
    with tempfile.TemporaryFile() as source, tempfile.TemporaryFile() as report:
        for k in range(0, n, 10_000):
            source.write("".join(
                f"{verbs[j % len(verbs)]}\t1\t{ids[(j // len(verbs)) % len(ids)]}\t{j % 7}\n"
                for j in range(k, min(n, k + 10_000))).encode())
        source.seek(0)
        command = ["taskset", "-c", "0", cli, "batch"]
        if gnu_time:
            command = ["/usr/bin/time", "-f", "%M", "-o", f"/dev/fd/{report.fileno()}"] + command
        start = time.perf_counter()
        out = subprocess.run(command, stdin=source, stdout=subprocess.PIPE, check=True,
                             pass_fds=(report.fileno(),)).stdout
        elapsed = time.perf_counter() - start
        report.seek(0)
        peak = (f"{int(report.read().split()[-1]) / 1024:.1f} MB" if gnu_time
                else f"at most {resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024:.1f} MB")
    answers = out.count(b"\n")
    assert answers == n, f"{answers} answers for {n} requests"
    print(f"batch {n:>9} requests: {n / elapsed:>10,.0f} requests/s, peak RSS {peak}")

# A fresh process: start, open the lexicon, answer one request.
times = []
for _ in range(20):
    start = time.perf_counter()
    run(["inflect", "hablar", "1", "0"])
    times.append(time.perf_counter() - start)
times.sort()
print(f"first answer of a fresh process: median {times[len(times) // 2] * 1000:.2f} ms, "
      f"max {times[-1] * 1000:.2f} ms")
