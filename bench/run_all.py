#!/usr/bin/env python3
"""Runs every benchmark of the player beside the mpv command-line player and
prints one Markdown table: ours, mpv's (where there is a counterpart) and the
ratio, measured side by side in one run.

usage: bench/run_all.py BUILD_DIR [--rounds N] [--seconds S]

BUILD_DIR is a build with the targets zemba-bench-subtitles,
zemba-bench-huge-subtitles, zemba-subtitle-bench and zemba-slow-read (a Release
build, for figures worth keeping). The clips are made with ffmpeg in a temporary
folder; the players draw into a virtual X server of the run's own. Needs the
Debian packages xvfb, mpv and ffmpeg; installs nothing itself. --rounds: runs
of each measurement, the median is shown (default 3); --seconds: length of each
idle and paused measurement (default 10).
"""
import argparse
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import checks, clips, machine, mpv, scale  # noqa: E402
from harness.accessibility import AccessibilityBus  # noqa: E402
from harness.processes import Failed  # noqa: E402
from harness.table import Table  # noqa: E402
from harness.xserver import Xvfb  # noqa: E402
from harness.zemba import Player, subtitle_benchmarks  # noqa: E402

LOADS_PER_RUN = 6  # the first with the video window closed, as after start-up
SLOW_RATE = 1_000_000  # bytes a second: a file on a slow network share
BIG_FOLDER = 20000  # files in the folder the navigator lists
BIG_DROP = 10000  # files dropped onto the play list at once (goal: under a second)


def median(values):
    return statistics.median(values)


def subtitle_rows(table, notes, program, rounds):
    reading, search_ns, redecision_ns, refusal_ns = subtitle_benchmarks(program, rounds)
    for label, (cpu_rate, wall_rate) in reading.items():
        table.add(f"subtitle reading, {label} (MB/s, the lowest of {rounds} runs)", cpu_rate, digits=0)
        if wall_rate < 0.8 * cpu_rate:
            notes.append(f"subtitle reading, {label}: {wall_rate:.0f} MB/s over the wall time "
                         f"(the machine was busy)")
    table.add("show step search, five look-ups in 100 000 entries (ns)", search_ns, digits=0)
    table.add("seek's decision, the entry covering a frame among 100 000 (ns)", redecision_ns, digits=0)
    table.add("refusing a file whose first number has ten million digits (ms)", refusal_ns / 1e6)


def load_rows(table, player, movie, subtitles, description, env, rounds):
    first, warm, started, started_own = [], [], [], []
    for _ in range(rounds):
        facts = player.load(movie, subtitles, LOADS_PER_RUN)
        first.append(facts["load_first_ms"])
        warm.append(facts["load_median_ms"])
        for _ in range(2):
            seen, own = mpv.start_to_first_frame(movie, subtitles, env)
            started.append(seen)
            started_own.append(own)
    loaded = mpv.loadfile_times(movie, subtitles, env, LOADS_PER_RUN)[1:]
    table.add(f'load, {description}: "OK" to first frame shown (ms); mpv: process start to first frame',
              median(warm), median(started))
    table.add('the same load; mpv: "loadfile" to first frame in a running mpv (ms)', median(warm), median(loaded))
    table.add('first "OK" after start-up: the video window opens at the next update tick (ms)', median(first))
    return median(started_own)


def drops(run):
    """Frames dropped (at the output and in the decoder) and shown late, all told."""
    return sum(run.facts.get(key, 0) for key in ("frames_dropped", "decoder_frames_dropped", "frames_delayed"))


def play_rows(table, notes, player, movie, subtitles, description, env, xserver, rounds, hidden=False,
              window=None, a11y=None):
    """Playing the clip once; with `hidden`, also ours with "Show Subtitles"
    unchecked; with `window` (WIDTHxHEIGHT) in a video window of that size;
    with `a11y` (an AccessibilityBus), also ours with it and a listener."""
    runs = {"zemba": [], "mpv": [], "hidden": [], "a11y": []}
    for _ in range(rounds):
        # Turn about, so that a busy moment of the machine falls on all alike.
        runs["zemba"].append(player.play(movie, subtitles, xserver, window=window))
        if hidden:
            runs["hidden"].append(player.play(movie, subtitles, xserver, hidden=True, window=window))
        if a11y:
            runs["a11y"].append(player.play(movie, subtitles, xserver, window=window, env=a11y.additions))
        runs["mpv"].append(mpv.play(movie, subtitles, env, xserver, window=window or mpv.WINDOW))

    def med(name, value):
        return median([value(run) for run in runs[name]])

    where = f" in a {window} window" if window else ""
    table.add(f"playback CPU, {description}{where} with subtitles, process (s)",
              med("zemba", lambda r: r.cpu_s), med("mpv", lambda r: r.cpu_s), digits=2)
    table.add("the same with the X server's CPU (s)",
              med("zemba", lambda r: r.cpu_s + r.x_cpu_s), med("mpv", lambda r: r.cpu_s + r.x_cpu_s), digits=2)
    if hidden:
        table.add('the same, zemba with "Show Subtitles" unchecked, process (s)',
                  med("hidden", lambda r: r.cpu_s), digits=2)
    if a11y:
        table.add("the same, zemba with an accessibility bus and a screen reader's listener, process (s)",
                  med("a11y", lambda r: r.cpu_s), med("mpv", lambda r: r.cpu_s), digits=2)
    table.add(f"peak resident memory, playing {description}{where} (MB)",
              med("zemba", lambda r: r.peak_mb), med("mpv", lambda r: r.peak_mb))
    table.add("frames dropped or shown late, most of any run (output + decoder + late)",
              max(drops(r) for r in runs["zemba"] + runs["hidden"] + runs["a11y"]),
              max(drops(r) for r in runs["mpv"]), digits=0)
    notes.append(f"{description}: wall time of playing {med('zemba', lambda r: r.wall_s):.2f} s (zemba), "
                 f"{med('mpv', lambda r: r.wall_s):.2f} s (mpv); subtitles seen by zemba: "
                 + ", ".join(str(int(r.facts['subtitles_seen'])) for r in runs["zemba"]))


def folder_rows(table, player, a11y, rounds):
    plain = [player.folder(BIG_FOLDER) for _ in range(rounds)]
    spoken = [player.folder(BIG_FOLDER, a11y.additions) for _ in range(rounds)]
    table.add(f"navigator listing a folder of {BIG_FOLDER} files (ms)", median(t for t, _ in plain))
    table.add("longest stall of the event loop while it lists and after (ms)", max(s for _, s in plain))
    table.add("the same listing with an accessibility bus and a screen reader's listener (ms)",
              median(t for t, _ in spoken))
    table.add("longest stall of the event loop then (ms)", max(s for _, s in spoken))
    for dropped in (BIG_DROP, 200):
        drops = [player.drop(BIG_DROP, dropped) for _ in range(rounds)]
        table.add(f"dropping {dropped} files of a folder of {BIG_DROP} onto the play list (ms)",
                  median(t for t, _ in drops))
        table.add("  the navigator's reads of that folder meanwhile", max(r for _, r in drops), digits=0)


def quiet_rows(table, player, movie, subtitles, env, xserver, rounds, seconds):
    share = 100.0 / seconds
    idle = [(player.idle(seconds, xserver), mpv.idle(env, seconds)) for _ in range(rounds)]
    paused = [(player.paused_cpu(movie, subtitles, seconds), mpv.paused_cpu(movie, subtitles, env, seconds))
              for _ in range(rounds)]
    table.add("idle CPU, no movie; mpv --idle --force-window (% of one core)",
              share * median(o[0] for o, _ in idle), share * median(t[0] for _, t in idle), digits=2)
    table.add("peak resident memory, idle with the main window; mpv --idle --force-window (MB)",
              median(o[1] for o, _ in idle), median(t[1] for _, t in idle))
    table.add("paused CPU; mpv --pause (% of one core)",
              share * median(o for o, _ in paused), share * median(t for _, t in paused), digits=2)


def refusal_rows(table, notes, program, folder, env, rounds, slow_read, h264):
    """How long a file that is no movie freezes the window before it is refused;
    the same for random bytes read slowly, beside a real movie read as slowly."""
    def slowly(path):
        return dict(env, LD_PRELOAD=slow_read, ZEMBA_SLOW_FILE=path, ZEMBA_SLOW_BYTES_PER_S=str(SLOW_RATE))

    files = clips.make_unplayable(folder)
    noise = files[1][0]
    cases = [(path, description, env) for path, description in files]
    cases.append((noise, f"the 50 MB of random bytes read at {SLOW_RATE / 1e6:g} MB/s", slowly(noise)))
    for path, description, case_env in cases:
        facts = Player(program, case_env).refuse(path, rounds)
        theirs = median([mpv.refusal_ms(path, case_env) for _ in range(rounds)])
        table.add(f'refusing {description}: "OK" to the error shown (ms); mpv: opening to "Opening failed"',
                  facts["refuse_median_ms"], theirs)
        notes.append(f"{description}: longest refusal {facts['refuse_max_ms']:.0f} ms; busy cursor shown in "
                     f"{int(facts['refuse_busy_cursor_shown'])} of {rounds} presses")
    movie, subtitles, description = h264
    load_rows_slow = [Player(program, slowly(movie)).load(movie, subtitles, 2)["load_median_ms"]
                      for _ in range(rounds)]
    started = [mpv.start_to_first_frame(movie, subtitles, slowly(movie))[0] for _ in range(rounds)]
    table.add(f'load, {description} read at {SLOW_RATE / 1e6:g} MB/s: "OK" to first frame shown (ms); '
              "mpv: process start to first frame", median(load_rows_slow), median(started))


def main():
    parser = argparse.ArgumentParser(description="Runs every benchmark and prints one table.")
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10.0)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    problems = checks.problems(build)
    if problems:
        print("cannot run the benchmarks:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 2
    programs, _ = checks.programs(build)
    print("## Machine\n")
    for key, value in machine.describe():
        print(f"- {key}: {value}")
    load_before = machine.load_average()
    table, notes = Table(), []
    print(f"\nRunning (medians of {args.rounds} runs) ...", file=sys.stderr, flush=True)
    subtitle_rows(table, notes, programs["subtitles"], args.rounds)
    scale.huge_subtitle_rows(table, notes, programs["huge"], args.rounds)
    with tempfile.TemporaryDirectory(prefix="zemba-bench-") as folder, Xvfb() as xserver:
        env = dict(os.environ, DISPLAY=xserver.display)
        player = Player(programs["player"], env)
        h264 = clips.make(folder, "h264")
        mpeg2 = clips.make(folder, "mpeg2")
        own_clock = load_rows(table, player, *h264, env, args.rounds)
        notes.append(f"mpv's own log clock at its first frame: {own_clock:.1f} ms after its start-up began")
        big = clips.make(folder, "h264_1080p50")
        with AccessibilityBus(programs["listener"], env) as a11y:
            play_rows(table, notes, player, *h264, env, xserver, args.rounds, a11y=a11y)
            play_rows(table, notes, player, *mpeg2, env, xserver, args.rounds, hidden=True)
            play_rows(table, notes, player, *big, env, xserver, args.rounds, window="1280x720")
            quiet_rows(table, player, *mpeg2[:2], env, xserver, args.rounds, args.seconds)
            folder_rows(table, player, a11y, args.rounds)
        refusal_rows(table, notes, programs["player"], folder, env, args.rounds, programs["slow_read"], h264)
        scale.long_list_rows(table, notes, programs["player"], h264[0], env)
    print(f"\n## Figures (medians of {args.rounds} runs)\n")
    print(table.markdown())
    print("\nNotes:\n")
    notes.append(f"load average (1, 5, 15 min): {load_before} at the start, {machine.load_average()} at the end")
    for note in notes:
        print(f"- {note}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print(f"a benchmark failed: {failure}", file=sys.stderr)
        sys.exit(1)
