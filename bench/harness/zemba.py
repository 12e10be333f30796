"""Our measurements: the subtitle benchmarks (Google Benchmark) and the whole
player (zemba-subtitle-bench) loading, playing, idle and paused."""
import json
import statistics
import subprocess

from .processes import Failed, run_facts, run_measured

READING = {
    "BM_ReadFrameBased": "frame-based, single-byte",
    "BM_ReadTimeBased": "time-based, single-byte",
    "BM_ReadFrameBasedUtf8": "frame-based, UTF-8",
    "BM_ReadTimeBasedUtf8": "time-based, UTF-8",
    "BM_ReadTimeBasedDetected": "time-based, Windows-1251 Cyrillic, code page found from the text",
}
SEARCH = "BM_ShowStepSearch"
REDECISION = "BM_SeekRedecision"
REFUSAL = "BM_RefuseTenMillionDigitNumber"
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def subtitle_benchmarks(program, repetitions):
    """Reading in MB/s, the lowest of `repetitions` runs (10^6 bytes a second
    of the CPU time, as Google Benchmark counts it, and of the wall time);
    medians of the show step's search and a seek's decision of the screen in
    ns, and of refusing a file whose first number has ten million digits."""
    done = subprocess.run([program, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise Failed(f"{program} ended with {done.returncode}:\n{done.stderr}")
    runs = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        if b.get("run_type", "iteration") == "iteration":
            runs.setdefault(b["run_name"], []).append(b)
    reading = {}
    for name, label in READING.items():
        # The same bytes over the wall time instead of the CPU time.
        reading[label] = (min(b["bytes_per_second"] for b in runs[name]) / 1e6,
                          min(b["bytes_per_second"] * b["cpu_time"] / b["real_time"] for b in runs[name]) / 1e6)

    def ns(name):
        return statistics.median(b["real_time"] * TO_NS[b["time_unit"]] for b in runs[name])
    return reading, ns(SEARCH), ns(REDECISION), ns(REFUSAL)


class Player:
    def __init__(self, program, env):
        self.program = program
        self.env = dict(env, QT_QPA_PLATFORM="xcb")

    def load(self, movie, subtitles, rounds):
        return run_facts([self.program, "load", movie, subtitles, str(rounds)], self.env)

    def play(self, movie, subtitles, xserver, hidden=False, window=None, env=None):
        """Plays the movie once with its subtitles shown, or with "Show Subtitles"
        unchecked; in a video window of WIDTHxHEIGHT if given; `env` adds to the
        environment."""
        run = run_measured([self.program, "play", movie, subtitles] + (["hidden"] if hidden else [])
                           + ([window] if window else []), dict(self.env, **(env or {})), xserver)
        if (run.facts.get("subtitles_seen", 0) > 0) == hidden:
            raise Failed("the player showed subtitles " + ("while hidden" if hidden else "never"))
        return run

    def refuse(self, path, rounds):
        """"OK" on a file that is no movie, `rounds` times: ms to the error shown."""
        return run_facts([self.program, "refuse", path, str(rounds)], self.env)

    def idle(self, seconds, xserver):
        """CPU seconds of `seconds` idle with the main window, and the peak resident memory (MiB)."""
        run = run_measured([self.program, "idle", str(seconds)], self.env, xserver)
        return run.facts["idle_cpu_s"], run.peak_mb

    def folder(self, count, env=None):
        """The navigator listing a folder of `count` files: its milliseconds and the longest stall."""
        facts = run_facts([self.program, "folder", str(count)], dict(self.env, **(env or {})))
        return facts["folder_list_ms"], facts["folder_longest_stall_ms"]

    def drop(self, count, dropped):
        """`dropped` files of a folder of `count` dropped onto the play list: milliseconds and folder reads."""
        facts = run_facts([self.program, "drop", str(count), str(dropped)], self.env)
        return facts["drop_ms"], facts["drop_folder_reads"]

    def paused_cpu(self, movie, subtitles, seconds):
        return run_facts([self.program, "paused", movie, subtitles, str(seconds)], self.env)["paused_cpu_s"]
