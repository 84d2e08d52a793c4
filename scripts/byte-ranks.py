#!/usr/bin/env python3
# Prints the table of engine/byte_ranks.cpp: each byte's rank among the 256
# by how often it occurs in the files of a Debian system, half of the weight
# for programs and libraries, half for documentation, manual pages and C
# headers (the first MiB of each file, 200 MiB of each kind).  0 is the
# rarest byte, 255 the most common.
#   scripts/byte-ranks.py > table.txt
import collections
import os

KINDS = [
    (["/usr/bin", "/usr/lib/x86_64-linux-gnu"], 200 << 20),
    (["/usr/share/doc", "/usr/include", "/usr/share/man"], 200 << 20),
]


def shares(roots, limit):
    counts = collections.Counter()
    total = 0
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in sorted(files):
                path = os.path.join(folder, name)
                if os.path.islink(path) or not os.path.isfile(path):
                    continue
                try:
                    with open(path, "rb") as f:
                        data = f.read(1 << 20)
                except OSError:
                    continue
                counts.update(data)
                total += len(data)
                if total > limit:
                    return [counts[b] / total for b in range(256)]
    return [counts[b] / max(total, 1) for b in range(256)]


def main():
    weight = [0.0] * 256
    for roots, limit in KINDS:
        for b, share in enumerate(shares(roots, limit)):
            weight[b] += share
    order = sorted(range(256), key=lambda b: (weight[b], b))
    rank = [0] * 256
    for r, b in enumerate(order):
        rank[b] = r
    for row in range(0, 256, 16):
        print("    " + " ".join("%3d," % rank[b] for b in range(row, row + 16)))


main()
