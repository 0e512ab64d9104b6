#!/usr/bin/env python3
"""Checks that the engine's areas include one way: down the layers only.

Layers, lowest first (docs/layers.md draws them):
  0 include/krinto                      the public interface
  1 device (its own files), device/service
  2 filemodel
  3 device/ntfs, device/fat, device/exfat, device/hfsp, device/rebuild
  4 deepscan, deepscan/format
  5 exports                             the root object and the C exports

An include from a file into a higher layer fails the check, unless it is one
of the upward includes listed in KNOWN below, which are still waiting for
their type to move down or for an interface below. A KNOWN entry that no
longer occurs fails too, so the list only ever shrinks.

With --libs <folder of libkrinto_*.a>, the built area libraries are checked
too: a symbol one area library uses and another defines is a link from the
first to the second, and such a link must point down, or sideways within a
layer without a link back. A declaration in a lower header defined above
shows up here, where no include does. Links not yet turned around are listed
in KNOWN_LINKS, with the same rule that the list only shrinks.
Usage: check_layers.py <source root> [--libs <folder>]
"""
import glob
import os
import re
import subprocess
import sys

LAYERS = [
    ("include/krinto", 0),
    ("device/service", 1),
    ("device/ntfs", 3), ("device/fat", 3), ("device/exfat", 3), ("device/hfsp", 3), ("device/rebuild", 3),
    ("device", 1),
    ("filemodel", 2),
    ("deepscan", 4),
    ("exports", 5),
]

# (including file, included file): upward includes not yet turned around.
# Empty: a lower area reaches a higher one only through its hook table.
KNOWN = set()


# Area library (libkrinto_<name>.a) -> its folder under engine/.
LIB_FOLDERS = {
    "device": "device", "service": "device/service", "filemodel": "filemodel",
    "ntfs": "device/ntfs", "fat": "device/fat", "exfat": "device/exfat", "hfsp": "device/hfsp",
    "rebuild": "device/rebuild", "deepscan": "deepscan", "format": "deepscan/format", "exports": "exports",
}

# (area library, area library it uses): links not yet one way.
KNOWN_LINKS = set()


def symbols(path, *flags):
    out = subprocess.run(["nm", "-C", *flags, path], capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def library_links(libdir):
    defined, used = {}, {}
    for path in glob.glob(os.path.join(libdir, "libkrinto_*.a")):
        name = os.path.basename(path)[len("libkrinto_"):-len(".a")]
        if name not in LIB_FOLDERS:
            continue
        used[name] = set()
        for line in symbols(path, "-g", "--defined-only"):
            parts = line.split(" ", 2)
            if len(parts) == 3 and parts[1] in "TDBR":
                defined.setdefault(parts[2], name)
        for line in symbols(path, "-u"):
            line = line.strip()
            if line.startswith("U "):
                used[name].add(line[2:])
    links = {}
    for name, wanted in used.items():
        for symbol in wanted:
            owner = defined.get(symbol)
            if owner and owner != name:
                links.setdefault((name, owner), symbol)
    return links


def check_links(libdir):
    links = library_links(libdir)
    bad = set()
    for (a, b) in links:
        la, lb = layer_of(LIB_FOLDERS[a]), layer_of(LIB_FOLDERS[b])
        if lb > la or (lb == la and (b, a) in links):
            bad.add((a, b))
    for a, b in sorted(bad - KNOWN_LINKS):
        print(f"link not one way: krinto_{a} uses {links[(a, b)]} of krinto_{b}")
    for a, b in sorted(KNOWN_LINKS - bad):
        print(f"link now one way, drop it from KNOWN_LINKS: krinto_{a} -> krinto_{b}")
    failed = bool((bad - KNOWN_LINKS) or (KNOWN_LINKS - bad))
    print(f"{len(links)} links between area libraries, {len(bad)} known upward" if not failed
          else "link check failed")
    return failed


def layer_of(path):
    for prefix, layer in LAYERS:
        if path == prefix or path.startswith(prefix + "/"):
            return layer
    return None


def main():
    args = sys.argv[1:]
    libdir = None
    if "--libs" in args:
        i = args.index("--libs")
        libdir = args[i + 1]
        del args[i:i + 2]
    root = os.path.join(args[0] if args else ".", "engine")
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith((".h", ".cpp")):
                rel = os.path.relpath(os.path.join(folder, name), root)
                files.setdefault(name, []).append(rel)
    found = set()
    for names in files.values():
        for rel in names:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in re.findall(r'#include "([^"]+)"', text):
                candidates = [c for c in files.get(os.path.basename(inc), []) if c.endswith(inc)]
                if not candidates:
                    continue
                target = candidates[0]
                a, b = layer_of(os.path.dirname(rel) or "."), layer_of(os.path.dirname(target))
                if a is not None and b is not None and b > a:
                    found.add((rel, target))
    new = sorted(found - KNOWN)
    stale = sorted(KNOWN - found)
    for rel, target in new:
        print(f"upward include: {rel} -> {target}")
    for rel, target in stale:
        print(f"no longer upward, drop it from KNOWN: {rel} -> {target}")
    print(f"{len(found)} upward includes, all known" if not new and not stale else "layer check failed")
    failed = bool(new or stale)
    if libdir is not None:
        failed = check_links(libdir) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
