#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each of them over its seed corpus
# (fuzz/corpus/NAME, crashes found earlier included) and then for a fixed number of new inputs.
#   scripts/fuzz.sh                  every target, the short run the test command makes
#   scripts/fuzz.sh --runs N [NAME]  N new inputs per target, or for one target
# Long runs: see "Fuzzing" in the README.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=2000
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    *) only="$1"; shift ;;
  esac
done

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S fuzz -B build-fuzz "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel "$(nproc 2>/dev/null || echo 2)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  echo "== fuzz_$name: $(ls "$corpus" | wc -l) corpus files, then $runs new inputs"
  mkdir -p "$work/$name"
  # New inputs go to the scratch folder; the corpus in the repository stays as it is.
  status=0
  build-fuzz/"fuzz_$name" -runs="$runs" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/$name" "$corpus" \
    >"$work/$name.log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|SUMMARY|fuzz check)|Done [0-9]+ runs|ERROR' \
    "$work/$name.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$name.log" >&2
    echo "fuzz_$name failed; the input is in $work (copy it to $corpus)" >&2
    trap - EXIT
    exit 1
  fi
done
echo "== fuzz targets passed"
