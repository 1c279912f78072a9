#!/usr/bin/env python3
"""Checks that every #include of src/, tests/ and bench/ points down the layers.

The build already refuses a source that includes a layer its target does not link, but a header is
only checked where it is included; one that reaches a higher layer would pass for as long as only
higher layers include it. This reads each layer's DEPS from the zv_layer() calls, each test program's
folders and DEPS from the zv_tests() calls, and the benchmarks' links and include folders from
bench/CMakeLists.txt, and checks every file, headers included:
- a file of src/ includes only the layers its layer links, and never a file of tests/ or bench/;
- a file of tests/ or bench/ includes only the layers its program links, and a header of another
  test folder only when that folder's program links nothing its own does not (so a screen test may
  lean on the campaign player, but a fight test never on a screen fixture); tests never include
  bench/.
The program's own files (src/app/*.cpp) sit on top of everything."""
import os
import re
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)


def calls(listing, function):
    """The words of every call of `function` in a CMake listing, comments left out."""
    text = "\n".join(line.split("#", 1)[0] for line in open(listing, encoding="utf-8"))
    return [args.split() for args in re.findall(function + r"\(([^)]*)\)", text)]


def words_after(words, key):
    found = []
    if key in words:
        for word in words[words.index(key) + 1:]:
            if word.isupper():
                break
            found.append(word)
    return found


layers = {}  # folder under src -> (target, [dependency targets])
for listing in ("src/CMakeLists.txt", "src/app/CMakeLists.txt"):
    base = os.path.relpath(os.path.dirname(listing), "src")
    for words in calls(listing, "zv_layer"):
        target, folder = words[0], words[1]
        if base != ".":
            folder = folder if folder.startswith(base + "/") else base + "/" + folder
        layers[folder] = (target, words_after(words, "DEPS"))

by_target = {target: folder for folder, (target, _) in layers.items()}


def layer_of(path):
    best = None
    for folder in layers:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def reach(targets):
    """Every layer folder the targets link, themselves included."""
    seen = set()
    todo = [t for t in targets if t in by_target]
    while todo:
        folder = by_target[todo.pop()]
        if folder not in seen:
            seen.add(folder)
            todo.extend(dep for dep in layers[folder][1] if dep in by_target)
    return seen


class Program:
    """A test or benchmark program, or a test support library: the folders its files sit in, the layers
    it links, where it finds headers by their bare names."""

    def __init__(self, name, folders, targets, include_dirs=()):
        self.name = name
        self.folders = folders
        self.allowed = reach(targets)
        self.include_dirs = list(include_dirs)


def zv_links(listing, target):
    return [w for words in calls(listing, "target_link_libraries") if words and words[0] == target
            for w in words[1:] if w.startswith("zv_")]


# The support libraries of tests/: each publishes a folder of its own and links layers and other
# support libraries; a program that links one may include its headers by their bare names.
support = {}
for words in calls("tests/CMakeLists.txt", "target_include_directories"):
    folders = ["tests/" + w.replace("${CMAKE_CURRENT_SOURCE_DIR}/", "") for w in words[1:]
               if w.startswith("${CMAKE_CURRENT_SOURCE_DIR}/")]
    support[words[0]] = folders


def with_support(targets):
    """The targets, with every support library among them followed to what it links."""
    layer_targets, dirs, todo, seen = [], [], list(targets), set()
    while todo:
        target = todo.pop()
        if target in seen:
            continue
        seen.add(target)
        if target in support:
            dirs += support[target]
            todo += zv_links("tests/CMakeLists.txt", target)
        else:
            layer_targets.append(target)
    return layer_targets, dirs


programs = []
for name, folders in support.items():
    targets, dirs = with_support(zv_links("tests/CMakeLists.txt", name))
    programs.append(Program(name, folders, targets, dirs + folders))
for words in calls("tests/CMakeLists.txt", "zv_tests"):
    name = words[0]
    targets, dirs = with_support(words_after(words, "DEPS") + zv_links("tests/CMakeLists.txt", name) +
                                 ["zv_test_support"])
    programs.append(Program(name, ["tests/" + d for d in words_after(words, "DIRS")], targets, dirs))

bench_dirs = []
for words in calls("bench/CMakeLists.txt", "target_include_directories"):
    if words and words[0] == "zv_bench":
        bench_dirs += [w.replace("${PROJECT_SOURCE_DIR}/", "") for w in words[1:] if "${PROJECT_SOURCE_DIR}/" in w]
programs.append(Program("zv_bench", ["bench"], zv_links("bench/CMakeLists.txt", "zv_bench"), bench_dirs))
programs.append(Program("zv_program_bench", ["bench/program"], zv_links("bench/CMakeLists.txt", "zv_program_bench")))


def program_of(path):
    best = None
    for program in programs:
        for folder in program.folders:
            if path.startswith(folder + "/") and (best is None or len(folder) > len(best[1])):
                best = (program, folder)
    return best[0] if best else None


def resolve(path, included, include_dirs):
    """The tracked file an include names, relative to the including file or on the include folders."""
    for folder in [os.path.dirname(path)] + include_dirs:
        candidate = os.path.normpath(os.path.join(folder, included))
        if os.path.isfile(candidate):
            return candidate
    return None


files = subprocess.run(["git", "ls-files", "src/*.h", "src/*.cpp", "tests/*.h", "tests/*.cpp", "bench/*.h",
                        "bench/*.cpp"], capture_output=True, text=True, check=True).stdout.split()
test_names = {}  # bare file name -> a file of tests/ or bench/ that carries it
for path in files:
    if not path.startswith("src/"):
        test_names.setdefault(os.path.basename(path), path)

wrong = 0


def fault(path, number, text):
    global wrong
    print(f"{path}:{number}: {text}")
    wrong += 1


def includes(path):
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        found = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if found:
            yield number, found.group(1)


def check_source(path):
    own = layer_of(path[len("src/"):])
    allowed = reach([layers[own][0]]) if own else None  # None: the program itself, which links every layer
    for number, included in includes(path):
        target = layer_of(included)
        if target is not None:
            if allowed is not None and target not in allowed:
                fault(path, number, f"{own} includes {included}, of {target}, which it does not link")
            continue
        found = resolve(path, included, [])
        if found and not found.startswith("src/"):
            fault(path, number, f"includes {found}: the game never includes the tests or benchmarks")
        elif found and allowed is not None:
            fault(path, number, f"includes {included} by its relative path, past the layers")
        elif not found and included in test_names:
            fault(path, number, f"includes {included}, a file of {test_names[included]}: the game never includes "
                  "the tests or benchmarks")


def check_test(path):
    program = program_of(path)
    if program is None:
        fault(path, 1, "belongs to no test or benchmark program of the CMake lists")
        return
    for number, included in includes(path):
        target = layer_of(included)
        if target is not None:
            if target not in program.allowed:
                fault(path, number, f"{program.name} includes {included}, of {target}, which it does not link")
            continue
        found = resolve(path, included, program.include_dirs)
        if found is None:
            continue  # a file the build writes, such as a test's .moc
        if found.startswith("src/"):
            fault(path, number, f"includes {included} by its relative path, past the layers")
            continue
        if path.startswith("tests/") and found.startswith("bench/"):
            fault(path, number, f"includes {found}: the tests never include the benchmarks")
            continue
        other = program_of(found)
        if other is None or other is program:
            continue
        beyond = sorted(other.allowed - program.allowed)
        if beyond:
            fault(path, number, f"{program.name} includes {found}, a file of {other.name}, which leans on "
                  f"{', '.join(beyond)} that {program.name} does not link")


for path in files:
    if path.startswith("src/"):
        check_source(path)
    else:
        check_test(path)
if wrong:
    sys.exit(1)
print(f"include layers: {len(files)} files of src/, tests/ and bench/, every include points down")
