#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each of them over its seed corpus
# (fuzz/corpus/NAME, every input that ever failed included) and then for new inputs.
#   scripts/fuzz.sh                        every target, the short run the test command makes
#   scripts/fuzz.sh --runs N [NAME...]     N new inputs per target, or for the named targets
#   scripts/fuzz.sh --minutes M [NAME...]  the long run: every target (or the named ones) for
#                                          M minutes of processor time each, at the lowest
#                                          priority (nice 19), --jobs J at a time (default 1)
# The targets: draw_history, language_file, letters_file, mask_data, picture_loader,
# picture_set_exchange, profile_file, score_file, skin_description, word_list.
#
# Long runs stay outside the test command. To run one target for 30 minutes:
#   scripts/fuzz.sh --minutes 30 score_file
# and every target for 30 minutes, two at a time:
#   scripts/fuzz.sh --minutes 30 --jobs 2
# Minutes count the target's own processor time, not the clock: on a busy machine a run takes
# longer but is worth as much as one on an idle core.
# A long run keeps the inputs it finds in build-fuzz/long/NAME/ (the next long run starts from
# them) and its log in build-fuzz/long/NAME.log; it ends with each target's executions and
# result. A failure leaves its input as build-fuzz/long/NAME/crash-*, leak-* or timeout-*:
# fix the parser, copy the input into fuzz/corpus/NAME/ (so the short run replays it) and add
# a unit test where it shows a real fault.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=2000
minutes=0
jobs=1
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) only+=("$1"); shift ;;
  esac
done

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S fuzz -B build-fuzz "${launcher[@]}" >/dev/null
targets=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then
    continue
  fi
  targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target named ${only[*]}" >&2; exit 2; }
cmake --build build-fuzz --parallel "$(nproc 2>/dev/null || echo 2)" \
  --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
options=(-max_len=65536 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1)

summary() {
  grep -E '^(stat::number_of_executed_units|SUMMARY|fuzz check)|Done [0-9]+ runs|ERROR' "$1" || true
}

# Runs one target until it has had $minutes minutes of processor time; libFuzzer's own limit
# counts the clock, so it only backs the watch up.
long_run() {
  local name=$1 ticks pid used status=0
  ticks=$(( minutes * 60 * $(getconf CLK_TCK) ))
  mkdir -p "build-fuzz/long/$name"
  nice -n 19 build-fuzz/"fuzz_$name" "${options[@]}" -max_total_time=$((minutes * 60 * 50)) \
    -artifact_prefix="build-fuzz/long/$name/" "build-fuzz/long/$name" "fuzz/corpus/$name" \
    >"build-fuzz/long/$name.log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    used=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
    if [ "$used" -ge "$ticks" ]; then
      kill -INT "$pid" 2>/dev/null || true
      break
    fi
    sleep 5
  done
  wait "$pid" || status=$?
  # 72 is libFuzzer's exit on an interrupt: the watch ended a clean run.
  if [ "$status" -eq 0 ] || [ "$status" -eq 72 ]; then
    echo "== fuzz_$name: passed $minutes minutes of processor time"
  else
    echo "== fuzz_$name: FAILED ($status)"
  fi
  summary "build-fuzz/long/$name.log"
  [ "$status" -eq 0 ] || [ "$status" -eq 72 ]
}

if [ "$minutes" -gt 0 ]; then
  mkdir -p build-fuzz/long
  failed=0
  running=()
  for name in "${targets[@]}"; do
    echo "== fuzz_$name: $minutes minutes, log in build-fuzz/long/$name.log"
    long_run "$name" >"build-fuzz/long/$name.result" &
    running+=("$!")
    if [ ${#running[@]} -ge "$jobs" ]; then
      wait "${running[0]}" || failed=1
      running=("${running[@]:1}")
    fi
  done
  for pid in "${running[@]}"; do wait "$pid" || failed=1; done
  cat build-fuzz/long/*.result
  exit "$failed"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${targets[@]}"; do
  corpus="fuzz/corpus/$name"
  echo "== fuzz_$name: $(ls "$corpus" | wc -l) corpus files, then $runs new inputs"
  mkdir -p "$work/$name"
  # New inputs go to the scratch folder; the corpus in the repository stays as it is.
  status=0
  build-fuzz/"fuzz_$name" "${options[@]}" -runs="$runs" -artifact_prefix="$work/" \
    "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || status=$?
  summary "$work/$name.log"
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$name.log" >&2
    echo "fuzz_$name failed; the input is in $work (copy it to $corpus)" >&2
    trap - EXIT
    exit 1
  fi
done
echo "== fuzz targets passed"
