#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: runs each fuzz target of the fuzz preset
# (default: all five) for SECONDS (default 30) from its seed corpus in
# fuzz/corpus/, which is only read; what the run finds goes to a scratch
# corpus under build/fuzz/. Fails on the first crash, leak, sanitizer report,
# hang or runaway memory, leaving the input in build/fuzz/artifacts/.
# Build first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_loader template_loader headless_script rich_text settings_reader)

bin=build/fuzz/fuzz
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for t in "${targets[@]}"; do
  [ -x "$bin/fuzz_$t" ] || { echo "fuzz: no $bin/fuzz_$t; build the fuzz preset first" >&2; exit 2; }
  scratch=build/fuzz/corpus/$t
  mkdir -p "$scratch"
  log=build/fuzz/$t.log
  echo "fuzz: $t for ${seconds} s"
  if ! "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$t-" "$scratch" "fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $t failed; the input is in $artifacts/ and the whole log in $log" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' '
  grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
