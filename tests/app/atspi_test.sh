#!/bin/sh
# Runs the program under a private X server and session bus and reads it through the
# accessibility bus (atspi_probe.py). Exits 77 (skipped) when a tool it needs is missing.
# Usage: atspi_test.sh PROGRAM PROBE
set -u
program=$1
probe=$2
python=/usr/bin/python3
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing"; exit 77; }

work=$(mktemp -d) || exit 1
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The program keeps its settings beside itself: a copy in the temporary folder keeps them there.
cp "$program" "$work/varnello" || exit 1
# In a sanitizer build: libxkbcommon-x11 hands strndup atom names that end without a NUL, which is
# valid, but the strict string checks read on to a NUL and stop the program at start.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
  export ASAN_OPTIONS
fi
help=$(dirname "$program")/varnello.hlp
[ -f "$help" ] && cp "$help" "$work/"
# A display of our own, away from the low numbers that people and other tests pick by hand. The
# server writes its number to fd 3 once it takes connections; one that dies at once (the number is
# in use), or a program that cannot reach it, is tried again on another number.
attempt=0
ended_at_start=0
while :; do
  attempt=$((attempt + 1))
  number=$(( ( $$ * 7 + attempt * 131 + $(date +%s) ) % 700 + 200 ))
  rm -f "$work/display"
  Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  tries=0
  while [ ! -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null && [ $tries -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  if [ -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; then
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    unset QT_QPA_PLATFORM
    dbus-run-session -- "$python" "$probe" "$work/varnello"
    rc=$?
    # 99: the program did not start on this display.
    [ $rc -ne 99 ] && exit $rc
    ended_at_start=1
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
  if [ $attempt -ge 5 ]; then
    # A program that ends at start on a server that is up has failed (a crash, a sanitizer's
    # report); only a server that never came up is a reason to skip.
    [ "$ended_at_start" = 1 ] && { echo "the program ended at start on every display"; exit 1; }
    echo "skipped: no X server could be used"
    cat "$work/xvfb.log"
    exit 77
  fi
done
