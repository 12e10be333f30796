#!/usr/bin/env python3
"""Measures the media player control beside the mpv command-line player, in one run.

usage: compare_with_mpv.py BUILD_DIR CLIP

Starts its own Xvfb, then for each player: the time to open the clip to its
first frame, the time of exact seeks, and the CPU of playing the clip once in
a window of its size (the player's own CPU plus the X server's). Needs the
Debian packages xvfb and mpv.
"""
import json
import os
import random
import socket
import statistics
import subprocess
import sys
import tempfile
import time

MPV_COMMON = ["mpv", "--no-config", "--ao=null", "--hwdec=no", "--osc=no", "--ytdl=no",
              "--load-stats-overlay=no", "--load-osd-console=no", "--really-quiet"]


def clock_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def children_cpu():
    usage = os.times()
    return usage.children_user + usage.children_system


def run_measured(command, env, xvfb):
    cpu0, x0, wall0 = children_cpu(), clock_ticks(xvfb.pid), time.monotonic()
    output = subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout
    return output, children_cpu() - cpu0, clock_ticks(xvfb.pid) - x0, time.monotonic() - wall0


def ours(build, clip, env, xvfb):
    bench = os.path.join(build, "bench/player/zemba-player-bench")
    facts = {}
    for mode in ("open", "seek"):
        out = subprocess.run([bench, mode, clip], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                             capture_output=True, text=True, check=True).stdout
        facts.update(line.split() for line in out.splitlines())
    out, cpu, xcpu, wall = run_measured([bench, "play", clip], dict(env, QT_QPA_PLATFORM="xcb"), xvfb)
    facts.update(line.split() for line in out.splitlines())
    return {"open_ms": float(facts["open_median_ms"]), "seek_ms": float(facts["seek_median_ms"]),
            "play_cpu_s": cpu, "xvfb_cpu_s": xcpu, "wall_s": wall}


class MpvIpc:
    def __init__(self, clip, env):
        self.path = tempfile.mktemp(prefix="mpv-ipc-")
        self.proc = subprocess.Popen(MPV_COMMON + ["--vo=x11", "--idle=yes", "--pause", "--keep-open=yes",
                                                   f"--input-ipc-server={self.path}"], env=env)
        for _ in range(200):
            if os.path.exists(self.path):
                break
            time.sleep(0.01)
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.connect(self.path)
        self.buffer = b""

    def send(self, *command):
        self.sock.sendall(json.dumps({"command": list(command)}).encode() + b"\n")

    def wait_event(self, name):
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                if json.loads(line).get("event") == name:
                    return
            self.buffer += self.sock.recv(65536)

    def close(self):
        self.send("quit")
        self.proc.wait(10)


def mpv(clip, env, xvfb):
    ipc = MpvIpc(clip, env)
    opens = []
    for _ in range(10):
        start = time.monotonic()
        ipc.send("loadfile", clip)
        ipc.wait_event("playback-restart")
        opens.append((time.monotonic() - start) * 1000)
    rng = random.Random(12345)
    seeks = []
    for _ in range(42):
        target = rng.uniform(0, 9.9)
        start = time.monotonic()
        ipc.send("seek", f"{target:.3f}", "absolute+exact")
        ipc.wait_event("playback-restart")
        seeks.append((time.monotonic() - start) * 1000)
    ipc.close()
    _, cpu, xcpu, wall = run_measured(MPV_COMMON + ["--vo=x11", "--keep-open=no", clip], env, xvfb)
    return {"open_ms": statistics.median(opens[1:]), "seek_ms": statistics.median(seeks),
            "play_cpu_s": cpu, "xvfb_cpu_s": xcpu, "wall_s": wall}


def main():
    build, clip = sys.argv[1], os.path.abspath(sys.argv[2])
    display = ":93"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display)
    try:
        results = {"zemba": ours(build, clip, env, xvfb), "mpv --vo=x11": mpv(clip, env, xvfb)}
    finally:
        xvfb.terminate()
    print(f"{'player':<14}{'open ms':>9}{'seek ms':>9}{'play CPU s':>12}{'Xvfb CPU s':>12}{'total':>8}{'wall s':>8}")
    for name, r in results.items():
        total = r["play_cpu_s"] + r["xvfb_cpu_s"]
        print(f"{name:<14}{r['open_ms']:>9.1f}{r['seek_ms']:>9.1f}{r['play_cpu_s']:>12.2f}"
              f"{r['xvfb_cpu_s']:>12.2f}{total:>8.2f}{r['wall_s']:>8.2f}")


if __name__ == "__main__":
    main()
