#!/bin/bash
# Long-session memory benchmark, run by hand (not in CI): one program run that opens each of the
# thirteen main-menu choices in turn, 2,600 openings with one EXECUTE each, every window painted
# before EXECUTE and again before MAIN MENU, and prints the resident memory, the heap in use and
# the calculator windows' paint events every 100 openings, then the growth per 1,000 openings
# after the first 100 (goal: at most 0.1 MB).
#
#   bench/run_long_session.sh [build-dir] [display] [openings]    (defaults: build, offscreen, 2600)
#
# A display such as :95 runs it on the xcb platform under an Xvfb of its own on that display.
# HEAPTRACK=1 runs it under heaptrack and prints the biggest heap consumers at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
display=${2:-offscreen}
openings=${3:-2600}
benchbuild=$build/long_session

cmake -S "$here/long_session" -B "$benchbuild" -G Ninja \
      -DCMAKE_BUILD_TYPE="$(grep -Po '(?<=CMAKE_BUILD_TYPE:STRING=).*' "$build/CMakeCache.txt" 2>/dev/null || echo RelWithDebInfo)" >/dev/null
cmake --build "$benchbuild" >/dev/null

mkdir -p -m 700 /tmp/runtime-bench
export XDG_RUNTIME_DIR=/tmp/runtime-bench
if [ "$display" = offscreen ]; then
    export QT_QPA_PLATFORM=offscreen
else
    if [ -e "/tmp/.X${display#:}-lock" ]; then echo "display $display is taken; pass another" >&2; exit 1; fi
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

# Qt's notes about what the offscreen platform cannot do go to the log, not between the figures.
log=$benchbuild/long_session.log
if [ "${HEAPTRACK:-0}" = 1 ]; then
    rm -f "$benchbuild"/heaptrack.long_session.*
    heaptrack -o "$benchbuild/heaptrack.long_session" "$benchbuild/long_session" "$openings" 2>"$log"
    heaptrack_print -f "$benchbuild"/heaptrack.long_session.*zst --print-peaks 1 --print-allocators 0 \
                    --print-temporary 0 --print-leaks 0 -n 5 -s 3 2>/dev/null | sed -n '/PEAK MEMORY/,$p' | head -60
else
    "$benchbuild/long_session" "$openings" 2>"$log"
fi
