#!/bin/bash
# Start-up benchmark, run by hand (not in CI): the time from launching a program until its first
# window is mapped on an X server, median of 15 runs, and its resident memory one second later,
# for kestrund and for a bare Qt 6 Widgets window built the same way.
#
#   bench/run_startup.sh [build-dir] [display]      (defaults: build, :95)
#
# Needs Xvfb, xdotool and a built kestrund in <build-dir>/app/kestrund.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
display=${2:-:95}
runs=15
benchbuild=$build/bench

cmake -S "$here" -B "$benchbuild" -G Ninja -DCMAKE_BUILD_TYPE="$(grep -Po '(?<=CMAKE_BUILD_TYPE:STRING=).*' "$build/CMakeCache.txt" || echo RelWithDebInfo)" >/dev/null
cmake --build "$benchbuild" >/dev/null

if [ -e "/tmp/.X${display#:}-lock" ]; then echo "display $display is taken; pass another" >&2; exit 1; fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p -m 700 /tmp/runtime-bench
export XDG_RUNTIME_DIR=/tmp/runtime-bench QT_QPA_PLATFORM=xcb

# Milliseconds from the launch until a visible window of that title exists. xdotool's own --sync
# waits half a second between looks, too coarse here, so it is asked in a tight loop instead.
measure() {   # program title -> "ms rss_kb"
    local program=$1 title=$2
    local start end pid rss
    start=$(date +%s%N)
    "$program" >>"$benchbuild/programs.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then echo "$program ended before its window appeared" >&2; exit 1; fi
        if (( $(date +%s%N) - start > 20000000000 )); then echo "$program showed no window in 20 s" >&2; exit 1; fi
    done
    end=$(date +%s%N)
    sleep 1
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The two programs take turns, run by run, so that a busy machine weighs on both alike.
bare_times=(); bare_rss=(); k_times=(); k_rss=()
measure "$benchbuild/bare_window" '^bare window$' >/dev/null   # warm-up: page cache and font cache
measure "$build/app/kestrund" '^   KESTRUND$' >/dev/null
for _ in $(seq $runs); do
    read -r t r < <(measure "$benchbuild/bare_window" '^bare window$'); bare_times+=("$t"); bare_rss+=("$r")
    read -r t r < <(measure "$build/app/kestrund" '^   KESTRUND$'); k_times+=("$t"); k_rss+=("$r")
done

summary() {   # name times... -- rss...
    local name=$1 tm=$2 rm=$3 all=$4
    printf '%-12s start-up median %4d ms  (runs: %s)\n' "$name" "$tm" "$all"
    printf '%-12s resident memory median %6d kB\n' "$name" "$rm"
}
bt=$(printf '%s\n' "${bare_times[@]}" | median); br=$(printf '%s\n' "${bare_rss[@]}" | median)
kt=$(printf '%s\n' "${k_times[@]}" | median); kr=$(printf '%s\n' "${k_rss[@]}" | median)
summary bare "$bt" "$br" "${bare_times[*]}"
summary kestrund "$kt" "$kr" "${k_times[*]}"

awk -v bt="$bt" -v kt="$kt" -v br="$br" -v kr="$kr" 'BEGIN {
    printf "start-up ratio %.2f (goal at most 1.20); memory above the bare window %.1f MB (goal at most 8 MB)\n",
           kt / bt, (kr - br) / 1024 }'
