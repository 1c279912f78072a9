#!/usr/bin/env python3
"""Runs clang-tidy over the game's C++ sources (src/, bench/ and tests/ by default) against the release
build's compile commands, and prints every finding once. Exits 1 on any finding.

A source that came out clean is remembered by a key made of everything clang-tidy sees of it: the
clang-tidy version, the .clang-tidy files that apply to it, its compile command and its preprocessed
text with the comments kept (so every header it includes and every NOLINT). The next run skips the
sources whose key it remembers, so a run after a small change checks only what that change reaches.
ZV_TIDY_CACHE names the folder of the keys (build/release/tidy-cache by default; "off" checks every
source), ZV_TIDY_JOBS the number of clang-tidy processes (all cores by default).

Arguments narrow the run to sources whose path, from the top of the repository, starts with one of
them, for instance: scripts/tidy.py src/save tests/save
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
FINDING = re.compile(r"^(.*?):\d+:\d+: (warning|error): .*\[[a-z0-9,.-]+\]$")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


def tidy_version():
    return subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout


def configs_for(source):
    """The text of every .clang-tidy from the top of the repository down to the source's folder."""
    text = []
    folder = ROOT
    for part in (*source.relative_to(ROOT).parent.parts, None):
        config = folder / ".clang-tidy"
        if config.is_file():
            text.append(str(config.relative_to(ROOT)) + "\n" + config.read_text())
        if part is None:
            break
        folder = folder / part
    return "\n".join(text)


def compile_arguments(entry):
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument == "-o":
            skip = True
            continue
        if argument != "-c":
            kept.append(argument)
    return kept


def key_of(entry, version):
    """The key of a source, or None when it cannot be preprocessed (it is then always checked)."""
    source = Path(entry["file"])
    arguments = compile_arguments(entry)
    preprocess = [*arguments[:-1], "-E", "-C", arguments[-1]] if arguments[-1] == entry["file"] else None
    if preprocess is None:
        return None
    done = subprocess.run(preprocess, cwd=entry["directory"], capture_output=True, check=False)
    if done.returncode != 0:
        return None
    digest = hashlib.sha256()
    for part in (version, configs_for(source), " ".join(arguments)):
        digest.update(part.encode())
        digest.update(b"\0")
    digest.update(done.stdout)
    return digest.hexdigest()


def shown_path(path):
    """A header is reported once for every source that includes it, and under the path it was found
    by: the build's copies of the headers are shown as the sources' own."""
    path = COLOUR.sub("", path)
    try:
        relative = Path(path).resolve().relative_to(ROOT)
    except ValueError:
        return path
    parts = relative.parts
    if parts[:2] == ("build", "release") and len(parts) > 4 and parts[2] == "include":
        return str(Path("src", *parts[4:]))
    return str(relative)


def check(entry):
    done = subprocess.run(["clang-tidy", "--quiet", "-p", str(BUILD), entry["file"]], capture_output=True,
                          text=True, check=False)
    findings = set()
    for line in (done.stdout + done.stderr).splitlines():
        line = COLOUR.sub("", line)
        match = FINDING.match(line)
        if match:
            findings.add(shown_path(match.group(1)) + line[len(match.group(1)):])
    return done.returncode, findings, done.stdout + done.stderr


def main():
    started = time.monotonic()
    prefixes = [argument.rstrip("/") for argument in sys.argv[1:]] or ["src", "bench", "tests"]
    entries = {}
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        source = Path(entry["file"])
        if source.suffix != ".cpp":
            continue
        try:
            relative = str(source.relative_to(ROOT))
        except ValueError:
            continue
        if any(relative == prefix or relative.startswith(prefix + "/") for prefix in prefixes):
            entries.setdefault(relative, entry)
    if not entries:
        print(f"clang-tidy: no source under {' '.join(prefixes)}", file=sys.stderr)
        return 1

    jobs = int(os.environ.get("ZV_TIDY_JOBS") or os.cpu_count() or 1)
    cache_setting = os.environ.get("ZV_TIDY_CACHE", str(BUILD / "tidy-cache"))
    cache = None if cache_setting == "off" else Path(cache_setting)
    keys = {}
    if cache:
        cache.mkdir(parents=True, exist_ok=True)
        version = tidy_version()
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            keys = dict(zip(entries, pool.map(lambda entry: key_of(entry, version), entries.values())))
    remembered = [name for name, key in keys.items() if key and (cache / key).exists()]
    to_check = [name for name in sorted(entries) if name not in remembered]

    findings = set()
    broken = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, (status, found, output) in zip(to_check, pool.map(lambda name: check(entries[name]), to_check)):
            findings |= found
            if status == 0 and not found:
                if cache and keys.get(name):
                    (cache / keys[name]).touch()
            elif not found:
                broken.append((name, output))

    seconds = round(time.monotonic() - started)
    summary = f"{len(entries)} sources ({len(remembered)} clean since an earlier run), in {seconds}s"
    if findings:
        print("\n".join(sorted(findings)))
        print(f"clang-tidy: {len(findings)} findings in {summary}", file=sys.stderr)
        return 1
    if broken:
        for name, output in broken:
            print(f"== {name}\n{output}", file=sys.stderr)
        print("clang-tidy failed without a finding to show", file=sys.stderr)
        return 1
    print(f"clang-tidy: no findings in {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
