#!/usr/bin/env bash
# Sets up what is missing, builds with warnings as errors and runs every test; then builds and
# runs the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer; last, the fuzz
# targets run over their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== release build, warnings as errors"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORPEX_WERROR=ON >/dev/null
cmake --build build --parallel "$jobs"
(cd build && ctest --output-on-failure --parallel "$jobs")

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORPEX_WERROR=ON -DVORPEX_SANITIZE=ON \
  -DVORPEX_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
# (no strict_string_checks: it flags strndup calls with a length in libxkbcommon as overflows)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
# The text-fit table at 150 and 200 % (every window, language and skin) runs the code that the
# text-fit table at 100 % runs here too, in more than twice its time: the release pass has it.
(cd build-asan && ctest --output-on-failure --parallel "$jobs" -E '^tst_text_fit_larger_sizes$')

echo "== fuzz targets (clang, libFuzzer), each over its corpus and a short run"
./scripts/fuzz.sh --runs 2000

echo "== all tests passed"
