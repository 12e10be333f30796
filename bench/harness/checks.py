"""What the benchmark run needs before it starts: the tools and the built programs."""
import os
import shutil

# Command -> the Debian package that provides it.
TOOLS = {"Xvfb": "xvfb", "mpv": "mpv", "ffmpeg": "ffmpeg", "dbus-daemon": "dbus-daemon",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}

PROGRAMS = {
    "subtitles": "bench/zemba-bench-subtitles",
    "huge": "bench/zemba-bench-huge-subtitles",
    "player": "bench/player/zemba-subtitle-bench",
    "slow_read": "bench/player/libzemba-slow-read.so",
    "listener": "bench/player/zemba-a11y-listener",
}


def missing_packages():
    return sorted({package for command, package in TOOLS.items()
                   if shutil.which(command) is None and not os.access(command, os.X_OK)})


def programs(build):
    """The benchmark programs of a build, or the list of those not built."""
    paths = {key: os.path.join(build, path) for key, path in PROGRAMS.items()}
    absent = [path for path in paths.values() if not os.access(path, os.X_OK)]
    return paths, absent


def problems(build):
    """What stops a run, as lines for the user; empty when nothing does."""
    lines = []
    packages = missing_packages()
    if packages:
        lines.append("missing Debian packages: " + " ".join(packages) +
                     f"  (sudo apt-get install {' '.join(packages)})")
    _, absent = programs(build)
    if absent:
        lines.append("not built: " + " ".join(absent) +
                     f"  (cmake --build {build} --target zemba-bench-subtitles zemba-bench-huge-subtitles"
                     " zemba-subtitle-bench zemba-slow-read zemba-a11y-listener;"
                     " the first needs the Debian package libbenchmark-dev when configuring)")
    return lines
