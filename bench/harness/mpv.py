"""The mpv command-line player on the same clips, for comparison: start to
first frame, loading in a running player, playing once, idle and paused CPU.

mpv says itself when the first frame is out: at verbose level its core logs
"first video frame after restart shown" once the video output has displayed
the first frame of a file (it waits for the output to confirm it)."""
import json
import os
import re
import socket
import subprocess
import tempfile
import threading
import time

from .processes import Failed, cpu_seconds, run_measured

WINDOW = "787x476"  # our normal video window's client size at start


def common(window=WINDOW):
    return ["mpv", "--no-config", "--ao=null", "--hwdec=no", "--vo=x11", f"--geometry={window}",
            "--osc=no", "--ytdl=no", "--load-stats-overlay=no", "--load-osd-console=no"]


COMMON = common()
DROP_COUNTS = ["frame-drop-count", "decoder-frame-drop-count", "vo-delayed-frame-count"]
FIRST_FRAME = "first video frame after restart shown"
LOGGING = ["--msg-level=all=error,cplayer=v", "--msg-time"]


class Watched:
    """mpv started with its core's log on a pipe, read until a line comes."""

    def __init__(self, options, env):
        self.started = time.monotonic()
        self.proc = subprocess.Popen(COMMON + LOGGING + options, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def wait_for(self, text, timeout=20.0):
        """Seconds from the process start to the line, and mpv's own clock there."""
        deadline = self.started + timeout
        for raw in self.proc.stdout:
            line = raw.decode(errors="replace")
            if text in line:
                seen = time.monotonic() - self.started
                own = re.match(r"\[\s*([0-9.]+)\]", line)
                self.drain()
                return seen, float(own.group(1)) if own else None
            if time.monotonic() > deadline:
                break
        self.stop()
        raise Failed(f"mpv never logged '{text}'")

    def drain(self):
        """Reads the rest of the log off, so that mpv never waits on the pipe."""
        threading.Thread(target=self.proc.stdout.read, daemon=True).start()

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


def start_to_first_frame(movie, subtitles, env):
    """Milliseconds from the process start to the first frame shown (ours and mpv's own clock)."""
    mpv = Watched([f"--sub-file={subtitles}", movie], env)
    seen, own = mpv.wait_for(FIRST_FRAME)
    mpv.stop()
    return seen * 1000, (own or 0) * 1000


def loadfile_times(movie, subtitles, env, rounds):
    """Milliseconds of "loadfile" to the first frame in one running mpv (its
    playback-restart event follows the first frame shown)."""
    path = tempfile.mktemp(prefix="mpv-ipc-")
    proc = subprocess.Popen(COMMON + ["--really-quiet", "--idle=yes", "--force-window=yes", "--keep-open=yes",
                                      f"--sub-file={subtitles}", f"--input-ipc-server={path}"], env=env)
    try:
        for _ in range(500):
            if os.path.exists(path):
                break
            time.sleep(0.01)
        sock = socket.socket(socket.AF_UNIX)
        sock.connect(path)
        buffer = b""
        times = []
        for _ in range(rounds):
            start = time.monotonic()
            sock.sendall(json.dumps({"command": ["loadfile", movie]}).encode() + b"\n")
            done = False
            while not done:
                while b"\n" in buffer and not done:
                    line, buffer = buffer.split(b"\n", 1)
                    done = json.loads(line).get("event") == "playback-restart"
                if not done:
                    buffer += sock.recv(65536)
            times.append((time.monotonic() - start) * 1000)
            sock.sendall(b'{"command": ["stop"]}\n')
            time.sleep(0.2)
        sock.sendall(b'{"command": ["quit"]}\n')
        proc.wait(10)
        return times
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        if os.path.exists(path):
            os.unlink(path)


def _read_drops_at_end(path, counts):
    """Over the IPC socket: waits for the end of the movie, reads the drop
    counters into `counts` and quits mpv."""
    sock = socket.socket(socket.AF_UNIX)
    for _ in range(1000):
        try:
            sock.connect(path)
            break
        except OSError:
            time.sleep(0.01)
    requests = [{"command": ["observe_property", 1, "eof-reached"]}]
    sock.sendall(b"".join(json.dumps(r).encode() + b"\n" for r in requests))
    buffer = b""
    asked = False
    while True:
        chunk = sock.recv(65536)
        if not chunk:
            return
        buffer += chunk
        while b"\n" in buffer:
            line, buffer = buffer.split(b"\n", 1)
            message = json.loads(line)
            if message.get("event") == "property-change" and message.get("data") is True and not asked:
                asked = True
                for number, name in enumerate(DROP_COUNTS):
                    sock.sendall(json.dumps({"command": ["get_property", name], "request_id": 10 + number})
                                 .encode() + b"\n")
            elif message.get("request_id", 0) >= 10:
                counts[DROP_COUNTS[message["request_id"] - 10]] = message.get("data") or 0
                if len(counts) == len(DROP_COUNTS):
                    sock.sendall(b'{"command": ["quit"]}\n')
                    return


def play(movie, subtitles, env, xserver, window=WINDOW):
    """Plays the movie once to its end; the run's facts hold mpv's drop counters,
    read over its IPC socket at the end (it stays open there until asked to quit)."""
    path = tempfile.mktemp(prefix="mpv-ipc-")
    counts = {}
    reader = threading.Thread(target=_read_drops_at_end, args=(path, counts), daemon=True)
    reader.start()
    try:
        run = run_measured(common(window) + ["--really-quiet", "--keep-open=yes", f"--input-ipc-server={path}",
                                             f"--sub-file={subtitles}", movie], env, xserver)
    finally:
        if os.path.exists(path):
            os.unlink(path)
    reader.join(5)
    run.facts.update({"frames_dropped": counts.get("frame-drop-count", 0),
                      "decoder_frames_dropped": counts.get("decoder-frame-drop-count", 0),
                      "frames_delayed": counts.get("vo-delayed-frame-count", 0)})
    return run


def _cpu_over(proc, seconds):
    before = cpu_seconds(proc.pid)
    time.sleep(seconds)
    return cpu_seconds(proc.pid) - before


def idle(env, seconds):
    """CPU seconds of `seconds` of mpv with its window open and no file, and
    its peak resident memory (MiB) over its whole life."""
    mpv = Watched(["--idle=yes", "--force-window=yes"], env)
    mpv.drain()
    time.sleep(1.0)
    cpu = _cpu_over(mpv.proc, seconds)
    mpv.proc.terminate()
    _, _, usage = os.wait4(mpv.proc.pid, 0)
    mpv.proc.returncode = 0
    return cpu, usage.ru_maxrss / 1024.0


def paused_cpu(movie, subtitles, env, seconds):
    """CPU seconds of `seconds` of mpv paused on the clip's first frame."""
    mpv = Watched(["--pause", f"--sub-file={subtitles}", movie], env)
    mpv.wait_for(FIRST_FRAME)
    time.sleep(0.5)
    cpu = _cpu_over(mpv.proc, seconds)
    mpv.stop()
    return cpu


def refusal_ms(path, env):
    """Milliseconds mpv takes to refuse a file that is no movie: from the
    opening of the file to "Opening failed", on its own log clock."""
    done = subprocess.run(["mpv", "--no-config", "--vo=null", "--ao=null", "--ytdl=no", "--load-scripts=no",
                           "--msg-time", "--msg-level=all=error,cplayer=v,file=v", path],
                          env=env, capture_output=True, text=True, errors="replace", timeout=120)
    clock = {}
    for line in done.stdout.splitlines() + done.stderr.splitlines():
        stamp = re.match(r"\[\s*([0-9.]+)\]", line)
        if not stamp:
            continue
        if "[file] Opening" in line:
            clock.setdefault("opened", float(stamp.group(1)))
        elif "Opening failed" in line:
            clock["refused"] = float(stamp.group(1))
    if "opened" not in clock or "refused" not in clock:
        raise Failed(f"mpv did not refuse {path}")
    return (clock["refused"] - clock["opened"]) * 1000
