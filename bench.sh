#!/usr/bin/env bash
# Builds and runs the benchmarks: the Google Benchmark cases of bench/ (the fight, the log, the item
# lists, saving and loading), then the program itself in its window on a late save (bench/program:
# launch, memory over scene reloads, logic per frame, screens' first openings, a still and a minimised
# window). Figures go to build/release/artifacts/bench/.
#
#   ./bench.sh                          both
#   ./bench.sh --cases [gbench args]    the Google Benchmark cases only (--benchmark_filter=...)
#   ./bench.sh --program [args]         the program only (--reloads N, --still S, --minimised S); it
#                                       starts twice: a first launch, then the measured run
#
# The program runs on ZV_BENCH_DISPLAY when it is set (an Xvfb is started there if none answers), or
# else under xvfb-run. The save is ZV_BENCH_SAVE, or else the campaign's last save,
# build/release/artifacts/saves/end.dqx, which `./test.sh -L campaign` writes; it is played first when
# missing.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null

what=both
case "${1:-}" in
  --cases) what=cases; shift ;;
  --program) what=program; shift ;;
esac

out="$PWD/build/release/artifacts/bench"
mkdir -p "$out"

if [ "$what" != program ]; then
  cmake --build --preset release --target zv_bench
  build/release/bench/zv_bench --benchmark_out="$out/cases.json" --benchmark_out_format=json "$@"
  [ "$what" = cases ] && exit 0
  set --  # the arguments were Google Benchmark's
fi

cmake --build --preset release --target zv_program_bench
save="${ZV_BENCH_SAVE:-$PWD/build/release/artifacts/saves/end.dqx}"
if [ ! -f "$save" ] && [ -z "${ZV_BENCH_SAVE:-}" ]; then
  echo "bench: no late save yet; playing the campaign to make one"
  cmake --build --preset release --target zv_campaign_tests
  ctest --preset release -L campaign --output-on-failure >/dev/null
fi
[ -f "$save" ] || { echo "bench: no save at $save" >&2; exit 1; }

# A home of its own: the save as the main file of a fresh data folder, empty cache and settings, and
# the private runtime folder that a desktop session has.
home="$out/home"
rm -rf "$home"
mkdir -p "$home/data/zivarevovazo" "$home/cache" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
cp "$save" "$home/data/zivarevovazo/SaveFile.dqx"
export XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime"
# The program draws as it would for a player: Qt picks its own renderer.
unset QT_QPA_PLATFORM QT_QUICK_BACKEND

# Two starts on the same folders: the first launch, as after installing, when the graphics driver has
# no shader compiled for the game yet (its cache is in XDG_CACHE_HOME); then the measured run, which
# starts as every later launch does.
first=(build/release/bench/zv_program_bench --launch-only --report "$out/first-launch.md")
program=(build/release/bench/zv_program_bench --report "$out/program.md" "$@")
echo "bench: the program on $(basename "$save") ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
if [ -n "${ZV_BENCH_DISPLAY:-}" ]; then
  export DISPLAY="$ZV_BENCH_DISPLAY"
  xvfb=""
  if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 810x1440x24 >/dev/null 2>&1 &
    xvfb=$!
    trap '[ -n "$xvfb" ] && kill "$xvfb"' EXIT
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  run() { "$@"; }
else
  run() { xvfb-run -a -s "-screen 0 810x1440x24" "$@"; }
fi
echo "The first launch, with the graphics driver's shader cache empty:"
run "${first[@]}"
echo
echo "A later launch, and the run:"
run "${program[@]}"
