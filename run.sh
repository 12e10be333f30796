#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the player.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build build --target zemba-player
exec ./build/app/zemba-player "$@"
