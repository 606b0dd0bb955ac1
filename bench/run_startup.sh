#!/bin/bash
# Start-up benchmark, run by hand (not in CI): kestrund against its floor, a bare Qt 6 Widgets
# window of the same size with one label in the program's font (bare_window.cpp), built the same
# way. For each, timed from outside by startup_clock as the X server sees it: the time from the
# launch until the first window is mapped, until it is painted, and the resident memory one second
# after that. The two take turns, run by run, and the medians stand side by side.
#
#   bench/run_startup.sh [build-dir] [display] [runs]      (defaults: build, :95, 21)
#
# Needs Xvfb, xdpyinfo, the X DAMAGE library and a built kestrund in <build-dir>/app/kestrund. The
# programs' own output goes to <build-dir>/bench/programs.log. Exits 1 when the program misses a
# goal (bench/README.md says where the goals come from).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
display=${2:-:95}
runs=${3:-21}
benchbuild=$build/bench
program=$build/app/kestrund

# Goals, set from what this bench measured (bench/README.md): the program at most this many times
# the floor's time to its window mapped and to it painted, and at most this much more resident
# memory.
map_goal=1.25
paint_goal=1.30
memory_goal_mb=3.0

[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
cmake -S "$here" -B "$benchbuild" -G Ninja -DCMAKE_BUILD_TYPE="$(grep -Po '(?<=CMAKE_BUILD_TYPE:STRING=).*' "$build/CMakeCache.txt" || echo RelWithDebInfo)" >/dev/null
cmake --build "$benchbuild" >/dev/null

if [ -e "/tmp/.X${display#:}-lock" ]; then echo "display $display is taken; pass another" >&2; exit 1; fi
# The server and both programs run at a raised priority, so that other work on the machine (a
# build, say) weighs less on either of them.
nice -n -15 Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# The server is waited for, so that its display is free again when this script ends.
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 $xvfb 2>/dev/null && xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $display did not start" >&2; exit 1; }
mkdir -p -m 700 /tmp/runtime-bench
export XDG_RUNTIME_DIR=/tmp/runtime-bench QT_QPA_PLATFORM=xcb

log=$benchbuild/programs.log
: >"$log"
measure() { nice -n -15 "$benchbuild/startup_clock" --log "$log" "$1"; }   # -> "map_ms paint_ms rss_kb"

# One run of each first, unmeasured: the page cache and the font cache.
measure "$benchbuild/bare_window" >/dev/null
measure "$program" >/dev/null
floor=(); prog=()
for _ in $(seq "$runs"); do
    floor+=("$(measure "$benchbuild/bare_window")")
    prog+=("$(measure "$program")")
done

runsfile=$benchbuild/startup_runs.txt
{
    echo "# run, then bare window and kestrund: ms to mapped, ms to painted, resident kB"
    for i in "${!floor[@]}"; do echo "$((i + 1))  ${floor[$i]}  ${prog[$i]}"; done
} >"$runsfile"

median() {   # column, then lines of figures
    local column=$1; shift
    printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | sort -g |
        awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
fm=$(median 1 "${floor[@]}"); fp=$(median 2 "${floor[@]}"); fr=$(median 3 "${floor[@]}")
pm=$(median 1 "${prog[@]}"); pp=$(median 2 "${prog[@]}"); pr=$(median 3 "${prog[@]}")

echo "medians of $runs runs each, taking turns (every run: $runsfile)"
awk -v fm="$fm" -v fp="$fp" -v fr="$fr" -v pm="$pm" -v pp="$pp" -v pr="$pr" \
    -v mg="$map_goal" -v pg="$paint_goal" -v rg="$memory_goal_mb" 'BEGIN {
    printf "%-18s %14s %10s %26s\n", "", "bare window", "kestrund", "kestrund vs bare (goal)"
    printf "%-18s %11.1f ms %7.1f ms %14.2f x (<= %.2f)\n", "window mapped", fm, pm, pm / fm, mg
    printf "%-18s %11.1f ms %7.1f ms %14.2f x (<= %.2f)\n", "window painted", fp, pp, pp / fp, pg
    printf "%-18s %11.1f MB %7.1f MB %+12.1f MB (<= %.1f)\n", "resident memory", fr / 1024, pr / 1024,
           (pr - fr) / 1024, rg
    missed = (pm / fm > mg) + (pp / fp > pg) + ((pr - fr) / 1024 > rg)
    print missed ? "kestrund misses a goal" : "kestrund meets every goal"
    exit missed ? 1 : 0 }'
