#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a while.
#
#   tests/fuzz/run.sh [SECONDS] [BUILD_DIR] [HARNESS...]
#
# SECONDS per harness (default 60); BUILD_DIR default build-fuzz; the
# harnesses named, or all three (SynonymFileFuzzer, ArticlePipelineFuzzer,
# CommandLineFuzzer). Each
# harness starts from its seed inputs (tests/fuzz/corpus/<harness>) and the
# inputs earlier runs kept (BUILD_DIR/fuzz/<harness>/corpus). An input that
# crashes or fails a harness's check is kept in
# BUILD_DIR/fuzz/<harness>/findings; the exit status is then 1.
# KEEP_GOING=1 runs on after a finding (libFuzzer's fork mode), to collect
# several in one long run. Installs clang-14 and its fuzzer runtime with
# apt-get when they are missing (Debian 12).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=${2:-build-fuzz}
harnesses=(SynonymFileFuzzer ArticlePipelineFuzzer CommandLineFuzzer LanguageModelFuzzer)
if (($# > 2)); then
  harnesses=("${@:3}")
fi

compiler=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$compiler" ] || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
  compiler=$(command -v clang++-14)
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
  -DQUILLMERE_FUZZ=ON -DQUILLMERE_BUILD_GUI=OFF -DQUILLMERE_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]}"

dictionary_of() {
  case "$1" in
    ArticlePipelineFuzzer) echo "-dict=tests/fuzz/article.dict" ;;
    CommandLineFuzzer) echo "-dict=tests/fuzz/commandline.dict" ;;
  esac
}

status=0
for harness in "${harnesses[@]}"; do
  work="$build/fuzz/$harness"
  mkdir -p "$work/corpus" "$work/findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/findings/" $(dictionary_of "$harness"))
  if [ "${KEEP_GOING:-0}" = 1 ]; then
    options+=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
  fi
  before=$(ls "$work/findings" | wc -l)
  "$build/bin/$harness" "${options[@]}" "$work/corpus" "tests/fuzz/corpus/$harness" >"$work/log" 2>&1 || true
  found=$(( $(ls "$work/findings" | wc -l) - before ))
  # The final statistics, or in fork mode the last progress line.
  runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1 || true)
  [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$work/log" | tail -1 | tr -d '#' || true)
  echo "$harness: ${runs:-?} executions in ${seconds} s, $found new finding(s) (log: $work/log)"
  if [ "$found" -gt 0 ]; then
    status=1
    grep -h -m3 -E '^(synonym file|article pipeline|command line):|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' \
      "$work/log" | sed 's/^/    /' || true
  fi
done
exit $status
