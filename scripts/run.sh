#!/usr/bin/env bash
# Sets up what is missing, builds the release program folder build/app/ and starts Vorpex.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Vorpex needs a graphical display, and none is available (DISPLAY and WAYLAND_DISPLAY are unset).
Run it on a desktop session, or under a virtual X server:
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ./scripts/run.sh
MSG
  exit 1
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$jobs" --target vorpex_app
exec ./build/app/vorpex "$@"
