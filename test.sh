#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# ./test.sh --sanitize does the same with AddressSanitizer and
# UndefinedBehaviorSanitizer in its own build directory, build-sanitize.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
if [ "${1:-}" = --sanitize ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMBA_SANITIZE=ON >/dev/null
  cmake --build build-sanitize --parallel "$(nproc)"
  cd build-sanitize
  exec ctest --output-on-failure --parallel "$(nproc)"
fi
configure_and_build build
cd build
exec ctest --output-on-failure --parallel "$(nproc)"
