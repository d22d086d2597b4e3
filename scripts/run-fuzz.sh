#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each briefly (default 30 s each).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
for target in fuzz_tables fuzz_loader fuzz_ntp fuzz_bundle fuzz_url fuzz_playscript; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp -n tests/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for $seconds s"
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus" 2>&1 | tail -n 4
done
