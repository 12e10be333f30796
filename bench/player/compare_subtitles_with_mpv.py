#!/usr/bin/env python3
"""The whole player showing subtitles beside the mpv command-line player, in one run.

usage: compare_subtitles_with_mpv.py BUILD_DIR [SECONDS [ROUNDS]]

Makes a 30 s 1280x720 25 fps MPEG-2 movie and a time-based subtitle file with
an entry every two seconds, starts its own Xvfb, and measures:
  - the CPU of our whole player playing the movie once with the subtitles shown
    in its normal video window (and once with "Show Subtitles" unchecked, for
    what showing them costs), and of mpv --vo=x11 playing the same movie with
    the same subtitles in a window of the same size (each process's own CPU
    and the X server's, and their ratio);
  - the CPU of our player idle with no movie, and paused, over SECONDS
    (default 10), as a share of one core.
The players take turns, ROUNDS times (default 3), and the medians are compared.
Needs the Debian packages xvfb, mpv and ffmpeg.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_with_mpv import MPV_COMMON, clock_ticks, run_measured  # noqa: E402

WINDOW = "787x476"  # the normal video window's client size at start


def srt_time(ms):
    return f"{ms // 3600000:02d}:{ms // 60000 % 60:02d}:{ms // 1000 % 60:02d},{ms % 1000:03d}"


def make_files(folder):
    movie = os.path.join(folder, "clip.mpg")
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                    "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=30",
                    "-f", "lavfi", "-i", "sine=frequency=440:duration=30:sample_rate=44100",
                    "-c:v", "mpeg2video", "-b:v", "6000k", "-c:a", "mp2", "-f", "vob", movie], check=True)
    subtitles = os.path.join(folder, "clip.txt")
    with open(subtitles, "wb") as out:
        for n, start in enumerate(range(1000, 30000, 2000), 1):
            out.write(f"{n}\r\n{srt_time(start)} --> {srt_time(start + 1000)}\r\n"
                      f"Subtitle number {n}\r\nshown for one second\r\n\r\n".encode())
    return movie, subtitles


def free_display():
    """A display number that no X server uses."""
    number = 94
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def facts(output):
    return {key: float(value) for key, value in (line.split() for line in output.splitlines())}


def main():
    build = sys.argv[1]
    seconds = sys.argv[2] if len(sys.argv) > 2 else "10"
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    bench = os.path.join(build, "bench/player/zemba-subtitle-bench")
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    runs = {"zemba": [], "zemba, hidden": [], "mpv --vo=x11": []}
    try:
        with tempfile.TemporaryDirectory() as folder:
            movie, subtitles = make_files(folder)
            commands = {
                "zemba": [bench, "play", movie, subtitles],
                "zemba, hidden": [bench, "play", movie, subtitles, "hidden"],
                "mpv --vo=x11": MPV_COMMON + ["--vo=x11", f"--geometry={WINDOW}", f"--sub-file={subtitles}",
                                              movie],
            }
            # The players take turns, so that a busy moment of the machine
            # falls on all of them alike; the medians are compared.
            for _ in range(rounds):
                for name, command in commands.items():
                    out, cpu, xcpu, wall = run_measured(command, env, xvfb)
                    seen = int(facts(out)["subtitles_seen"]) if name.startswith("zemba") else None
                    runs[name].append((cpu, xcpu, wall, seen))
            idle = facts(subprocess.run([bench, "idle", seconds], env=env, capture_output=True,
                                        text=True, check=True).stdout)
            paused = facts(subprocess.run([bench, "paused", movie, subtitles, seconds], env=env,
                                          capture_output=True, text=True, check=True).stdout)
    finally:
        xvfb.terminate()
    median = {name: tuple(statistics.median(r[i] for r in rs) for i in range(3)) for name, rs in runs.items()}
    print(f"medians of {rounds} runs each")
    print(f"{'player':<16}{'CPU s':>8}{'Xvfb CPU s':>12}{'total':>8}{'wall s':>8}{'subtitles':>11}")
    for name, (cpu, xcpu, wall) in median.items():
        seen = ",".join(str(r[3]) for r in runs[name]) if name.startswith("zemba") else ""
        print(f"{name:<16}{cpu:>8.2f}{xcpu:>12.2f}{cpu + xcpu:>8.2f}{wall:>8.2f}{seen:>11}")
    ours, theirs = median["zemba"], median["mpv --vo=x11"]
    print(f"ratio zemba/mpv: process CPU {ours[0] / theirs[0]:.3f}, "
          f"with the X server {(ours[0] + ours[1]) / (theirs[0] + theirs[1]):.3f}")
    print("CPU of each run (zemba / hidden / mpv): " +
          " | ".join(" ".join(f"{r[0]:.2f}" for r in rs) for rs in runs.values()))
    print(f"idle, no movie: {100 * idle['idle_cpu_s'] / idle['measured_s']:.2f} % of one core")
    print(f"paused: {100 * paused['paused_cpu_s'] / paused['measured_s']:.2f} % of one core")


if __name__ == "__main__":
    main()
