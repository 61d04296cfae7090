#!/usr/bin/env bash
# Runs a test program as a screen reader meets the program: in a real X window, with the
# desktop's accessibility bus up, so that Qt hands its accessibility events on. Run it inside
# xvfb-run and dbus-run-session, as the test registration does.
# Usage: screen_reader_session.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "no $launcher: install at-spi2-core" >&2; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
