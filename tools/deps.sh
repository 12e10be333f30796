# Debian packages the project needs, and a function that installs the missing ones.
# Sourced by run.sh and test.sh.

# libmpv-dev needs one of the two JACK development packages, and apt takes
# JACK1's when none is named, removing the JACK2 a user has for the audio of
# the whole desktop. Named here is the one that matches the JACK library
# installed, JACK2's on a machine without any, so that nothing is removed.
jack_dev_package() {
  if dpkg-query -W -f='${Status}' libjack0 2>/dev/null | grep -q 'install ok installed'; then
    echo libjack-dev
  else
    echo libjack-jackd2-dev
  fi
}

# Fonts: DejaVu and Liberation hold Latin, Cyrillic, Greek, Hebrew and Arabic;
# Noto CJK, Loma and Noto Color Emoji draw Chinese, Japanese, Korean, Thai and
# emoji in subtitles (the README says why these).
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libmpv-dev libavformat-dev libavcodec-dev libavutil-dev libuchardet-dev libxss-dev qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2 fonts-noto-cjk fonts-tlwg-loma fonts-noto-color-emoji
  "$(jack_dev_package)"
)
# dbus-daemon: the desktop tests run on a private session bus (dbus-run-session);
# xvfb: and suspend the screen saver of an X server of their own; libfuse3-dev,
# fuse3: a FUSE file system of the suite's own stands in for a silent share.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg dbus-daemon xvfb
  qt6-base-private-dev openbox x11-utils xdotool adwaita-qt6 qt6-gtk-platformtheme
  clang-format libfuse3-dev fuse3
)
# Only for tools/check_package.sh: the package's lint, and the clean system root.
PACKAGE_CHECK_PACKAGES=(
  lintian appstream desktop-file-utils debootstrap xvfb x11-utils
)
# Only for the fuzz runs (tests/fuzz/run.sh): clang and its libFuzzer run time.
FUZZ_PACKAGES=(
  clang libclang-rt-dev
)

missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$pkg"
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages:" $missing
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure_and_build DIR [cmake --build arguments...]
configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" "$@"
}
