#!/usr/bin/env bash
# Runs the benchmarks that start the real program (bench_program_startup, bench_layout and the
# program's load in bench_play_data_archive) from the release build in build-rel/, RUNS times each
# (default 3), on a display (xcb: the one in DISPLAY, else a virtual one through xvfb-run) and
# offscreen. The machine's load average is printed before every run: on a shared machine the wall
# clock figures mostly follow it. Arguments go to every benchmark (e.g. --benchmark_filter=Editor).
#
#   PLATFORMS="xcb offscreen"   the platforms, in order
#   BUILD=1                     build the benchmarks and the program first (JOBS limits the build)
#   PC_BENCH_EXTREME_LAYOUT     the layout of layout_load_extreme_ms; when unset, the extreme layouts
#                               are written by build-rel's make_extreme_layouts into a scratch folder
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-3}"
if [[ "${BUILD:-0}" == 1 ]]; then
  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-rel ${JOBS:+-j"$JOBS"} --target slotcounter bench_program_driver bench_program_startup \
    bench_layout bench_play_data_archive make_extreme_layouts
fi

if [[ -z "${PC_BENCH_EXTREME_LAYOUT:-}" && -x build-rel/tests/layoutfile/ui/make_extreme_layouts ]]; then
  extreme=$(mktemp -d)
  trap 'rm -rf "$extreme"' EXIT
  build-rel/tests/layoutfile/ui/make_extreme_layouts "$extreme" >/dev/null 2>&1
  export PC_BENCH_EXTREME_LAYOUT="$extreme/ExtremeTopOfRangeLongestTexts.RWKT_Layout"
fi

run_on() {
  local platform=$1
  shift
  if [[ "$platform" == xcb && -z "${DISPLAY:-}" ]]; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$@"
  elif [[ "$platform" == xcb ]]; then
    "$@"
  else
    env -u DISPLAY PC_BENCH_PLATFORM="$platform" "$@"
  fi
}

for platform in ${PLATFORMS:-xcb offscreen}; do
  for bench in "bench_program_startup" "bench_layout" "bench_play_data_archive --benchmark_filter=ProgramLoad"; do
    for ((i = 1; i <= runs; ++i)); do
      echo "== $platform: $bench (run $i of $runs), load average $(cut -d' ' -f1-3 /proc/loadavg)"
      # shellcheck disable=SC2086
      run_on "$platform" ./build-rel/bench/$bench --benchmark_counters_tabular=true "$@" 2>&1 |
        grep -v '^ALSA lib\|^QStandardPaths\|does not support' || true
    done
  done
done
