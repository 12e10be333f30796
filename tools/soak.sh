#!/usr/bin/env bash
# The soak run: 200 generated one-second clips with subtitle files, added to the
# play list and played through on their own with "Show Subtitles" on (about five
# minutes). Builds what it needs in the build folder given (default: build).
#   tools/soak.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target soak_test
exec ctest --test-dir "$dir" -C soak -R '^soak$' --output-on-failure --verbose
