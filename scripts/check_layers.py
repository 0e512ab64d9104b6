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
Usage: check_layers.py <source root>
"""
import os
import re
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
KNOWN = {
    # The device object owns its file manager, its FAT caches and its rebuild.
    ("device/MDevice.cpp", "filemodel/MFileManager.h"),
    ("device/MDevice.cpp", "filemodel/MFileRecord.h"),
    ("device/MDevice.cpp", "device/fat/MFatTable.h"),
    ("device/MDeviceFat.cpp", "device/fat/MFatStartCluster.h"),
    ("device/MDeviceFat.cpp", "device/fat/MFatTable.h"),
    ("device/MDeviceFat.cpp", "filemodel/MFileRecord.h"),
    ("device/MDeviceRebuild.cpp", "filemodel/MFileManager.h"),
    ("device/MDeviceRebuild.cpp", "device/rebuild/MFixFileSystem.h"),
    ("device/MDeviceScanFile.cpp", "filemodel/MFileManager.h"),
    ("device/MDeviceScanFile.cpp", "filemodel/MScanFile.h"),
    # Saved scans hold the deep scan's state and remake scans through the
    # factory.
    ("filemodel/MScanFactory.cpp", "deepscan/MDeepFactory.h"),
}


def layer_of(path):
    for prefix, layer in LAYERS:
        if path == prefix or path.startswith(prefix + "/"):
            return layer
    return None


def main():
    root = os.path.join(sys.argv[1] if len(sys.argv) > 1 else ".", "engine")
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
    return 1 if new or stale else 0


if __name__ == "__main__":
    sys.exit(main())
