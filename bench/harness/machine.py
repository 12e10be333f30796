"""A description of the machine a run was made on."""
import os
import platform
import subprocess


def _first(path, key):
    try:
        with open(path) as text:
            for line in text:
                if line.startswith(key):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "?"


def _package(name):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True, text=True)
    return done.stdout.strip() or "?"


def _debian():
    try:
        with open("/etc/debian_version") as text:
            return "Debian " + text.read().strip()
    except OSError:
        return platform.platform()


def load_average():
    return " ".join(f"{value:.2f}" for value in os.getloadavg())


def describe():
    memory = _first("/proc/meminfo", "MemTotal").split()
    memory_kb = int(memory[0]) if memory[0].isdigit() else 0
    mpv = subprocess.run(["mpv", "--no-config", "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    return [
        ("CPU", f"{_first('/proc/cpuinfo', 'model name')}, {os.cpu_count()} cores visible"),
        ("memory", f"{memory_kb / 1048576:.1f} GiB"),
        ("system", f"{_debian()}, kernel {platform.release()}"),
        ("mpv", " ".join(mpv.split()[:2])),
        ("libmpv", _package("libmpv2")),
        ("Qt", _package("libqt6core6")),
        ("FFmpeg (libavcodec)", _package("libavcodec59")),
    ]
