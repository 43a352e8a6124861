#!/usr/bin/env bash
# fuzz-one.sh SECONDS FUZZER: runs one fuzz target, starting from its regression inputs and its earlier corpus.
set -euo pipefail
seconds=$1 fuzzer=$2
name=${fuzzer##*/fuzz-}
work=build/fuzz/runs/$name
mkdir -p "$work/corpus"
corpora=("$work/corpus")
[[ -d tests/fuzz/inputs/$name ]] && corpora+=("tests/fuzz/inputs/$name")

if "$fuzzer" -max_total_time="$seconds" -timeout=20 -artifact_prefix="$work/" "${corpora[@]}" >"$work/log" 2>&1; then
  echo "$name: $(grep '^Done' "$work/log"), nothing found"
else
  tail -n 60 "$work/log"
  echo "$name: FAILED; the input and the log are in $work"
  exit 1
fi
