#!/usr/bin/env python3
"""Checks that every #include of src/ points down the layers of src/CMakeLists.txt.

The build already refuses a source that includes a layer its target does not link, but a header is
only checked where it is included; one that reaches a higher layer would pass for as long as only
higher layers include it. This reads each layer's DEPS from the zv_layer() calls and checks every
file, headers included, against what its layer links. The program's own files (src/app/*.cpp) sit
on top of everything."""
import os
import re
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)

layers = {}  # folder -> (target, [dependency targets])
for listing in ("src/CMakeLists.txt", "src/app/CMakeLists.txt"):
    base = os.path.relpath(os.path.dirname(listing), "src")
    text = open(listing, encoding="utf-8").read()
    for args in re.findall(r"zv_layer\(([^)]*)\)", text):
        words = args.split()
        target, folder = words[0], words[1]
        if base != ".":
            folder = folder if folder.startswith(base + "/") else base + "/" + folder
        deps = []
        if "DEPS" in words:
            for word in words[words.index("DEPS") + 1:]:
                if word.isupper():
                    break
                deps.append(word)
        layers[folder] = (target, deps)

by_target = {target: folder for folder, (target, _) in layers.items()}


def layer_of(path):
    best = None
    for folder in layers:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def reach(folder, seen):
    for dep in layers[folder][1]:
        if dep in by_target and by_target[dep] not in seen:
            seen.add(by_target[dep])
            reach(by_target[dep], seen)
    return seen


files = subprocess.run(["git", "ls-files", "src/*.h", "src/*.cpp"], capture_output=True, text=True,
                       check=True).stdout.split()
wrong = 0
for path in files:
    own = layer_of(path[len("src/"):])
    if own is None:
        continue  # the program itself, which links every layer
    allowed = reach(own, {own})
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        found = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if not found:
            continue
        included = found.group(1)
        target = layer_of(included)
        if target is None:
            if os.path.exists(os.path.join(os.path.dirname(path), included)):
                print(f"{path}:{number}: includes {included} by its relative path, past the layers")
                wrong += 1
            continue
        if target not in allowed:
            print(f"{path}:{number}: {own} includes {included}, of {target}, which it does not link")
            wrong += 1
if wrong:
    sys.exit(1)
print(f"include layers: {len(files)} files, every include points down")
