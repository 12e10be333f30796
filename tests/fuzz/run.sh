#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs it on a working copy of
# its seed corpus:
#   tests/fuzz/run.sh text|subtitles [libFuzzer options...]
# By default ten million executions. A crashing input is written to
# build-fuzz/artifacts/; keep it in the seed corpus with its fix, since the
# test suite replays the seed corpora.
set -euo pipefail
cd "$(dirname "$0")/../.."
case "${1:-}" in
  text)      target=zemba-fuzz-text;      binary=tests/fuzz/zemba-fuzz-text;           seeds=tests/fuzz/corpus ;;
  subtitles) target=zemba-fuzz-subtitles; binary=tests/subtitles/core/zemba-fuzz-subtitles; seeds=tests/subtitles/core/corpus ;;
  *) echo "usage: $0 text|subtitles [libFuzzer options...]" >&2; exit 2 ;;
esac
name=$1
shift
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMBA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "$target"
corpus=build-fuzz/corpus/$name
mkdir -p "$corpus" build-fuzz/artifacts
cp -n "$seeds"/* "$corpus"/
exec "build-fuzz/$binary" -runs=10000000 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="build-fuzz/artifacts/$name-" "$@" "$corpus" "$seeds"
