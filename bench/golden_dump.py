#!/usr/bin/env python3
"""Every lexicon verb of every built language in every tense id of its tree, through
`paradigmer batch`, written as one dump, so that a speed change can be checked byte for byte.

    bench/golden_dump.py [--bin BUILD_BIN_DIR] OUT [BEFORE]

Take a dump before the change, another after it, and give the first as BEFORE: the script
says where they first differ and exits with status 1. The requests run twice: verb by verb
(the same verb again and again, the whole list) and tense by tense (a new verb each request,
the persons 0 to 6 in turn), so that reuse of a prepared verb is checked both ways. Each
output line is the request, a tab and the answer.
"""
import argparse
import os
import subprocess
import sys

import tense_tree

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser()
parser.add_argument("--bin", default=os.path.join(root, "build", "native", "bin"))
parser.add_argument("out")
parser.add_argument("before", nargs="?")
args = parser.parse_args()
cli = os.path.join(args.bin, "paradigmer")
lexicon = os.path.join(root, "data", "lexicon")


def tense_ids(language):
    return tense_tree.tree_ids(cli, language)


requests = []
for name in sorted(os.listdir(lexicon)):
    if not (name[:3].isdigit() and name.endswith(".txt")):
        continue
    language = int(name[:3])
    verbs = []
    with open(os.path.join(lexicon, name), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line and not line.startswith("#"):
                verbs.append(line.split("\t")[0])
    ids = tense_ids(language)
    requests += [f"{v}\t{language}\t{t}\t0" for v in verbs for t in ids]
    requests += [f"{v}\t{language}\t{t}\t{k % 7}"
                 for k, (t, v) in enumerate((t, v) for t in ids for v in verbs)]

source = ("\n".join(requests) + "\n").encode()
answers = subprocess.run([cli, "batch"], input=source, check=True,
                         capture_output=True).stdout.split(b"\n")[:-1]
if len(answers) != len(requests):
    sys.exit(f"{len(answers)} answers for {len(requests)} requests")
with open(args.out, "wb") as out:
    for request, answer in zip(requests, answers):
        out.write(request.encode() + b"\t" + answer + b"\n")
print(f"{len(requests)} requests written to {args.out}")

if args.before:
    with open(args.before, "rb") as f:
        before = f.read().split(b"\n")
    with open(args.out, "rb") as f:
        after = f.read().split(b"\n")
    for n, (a, b) in enumerate(zip(before, after), 1):
        if a != b:
            sys.exit(f"line {n} differs:\n  before: {a.decode(errors='replace')}\n"
                     f"  after:  {b.decode(errors='replace')}")
    if len(before) != len(after):
        sys.exit(f"{len(before) - 1} lines before, {len(after) - 1} after")
    print(f"identical to {args.before}")
