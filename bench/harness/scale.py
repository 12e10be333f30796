"""Our measurements at scale: a frame-based subtitle file of ten million
entries (zemba-bench-huge-subtitles) and a play list of thousands of movies
(zemba-subtitle-bench longlist)."""
import os
import statistics

from .processes import run_facts

HUGE_ENTRIES = 10_000_000
LONG_LIST = 5000


def huge_subtitle_rows(table, notes, program, rounds):
    runs = [run_facts([program, str(HUGE_ENTRIES)], dict(os.environ)) for _ in range(rounds)]

    def med(key):
        return statistics.median(run[key] for run in runs)

    size = runs[0]["file_mb"]
    label = f"subtitle file of {HUGE_ENTRIES:,} entries ({size:.1f} MB)".replace(",", " ")
    table.add(f"{label}: reading, frame-based, from disk in pieces (s, wall)", med("read_wall_s"), digits=2)
    table.add("the same: peak resident memory above the figure before reading (MiB)",
              med("peak_above_idle_mib"), digits=0)
    table.add("the same: show step while a film plays (ns)", med("show_step_playing_ns"), digits=0)
    table.add('the same: building the paired file\'s index at "OK" (s, wall)', med("build_index_s"), digits=2)
    def each(key, digits):
        return ", ".join(f"{run[key]:.{digits}f}" for run in runs)

    notes.append(f"{label}: reading took {each('read_wall_s', 2)} s of wall time ({each('read_cpu_s', 2)} s of "
                 f"CPU); peak memory above the figure before reading {each('peak_above_idle_mib', 0)} MiB, "
                 f"where twice the file is {2 * size * 1e6 / 2**20:.0f} MiB")
    # The same text as UTF-16: twice the bytes, no more memory than UTF-8.
    wide = [run_facts([program, str(HUGE_ENTRIES), "read", "utf16"], dict(os.environ)) for _ in range(rounds)]
    table.add(f"the same text as UTF-16 ({wide[0]['file_mb']:.1f} MB): reading (s, wall)",
              statistics.median(run["read_wall_s"] for run in wide), digits=2)
    table.add("the same: peak resident memory above the figure before reading (MiB)",
              statistics.median(run["peak_above_idle_mib"] for run in wide), digits=0)


def long_list_rows(table, notes, program, movie, env):
    facts = run_facts([program, "longlist", movie, str(LONG_LIST)], dict(env, QT_QPA_PLATFORM="offscreen"))
    count = f"{LONG_LIST:,}".replace(",", " ")
    table.add(f"play list of {count} movies: the navigator lists {int(facts['navigator_files'])} files (ms)",
              facts["navigator_list_ms"], digits=0)
    table.add('the same: "Add" of one more movie (ms)', facts["list_long_add_ms"], digits=1)
    for step, key in (('"OK"', "ok"), ("Next", "next"), ("Previous", "previous")):
        table.add(f"the same: the list's own part of {step} (µs)", facts[f"list_long_own_{key}_us"], digits=0)
    notes.append(f"play list of {count} movies, with one movie instead: \"Add\" {facts['list_1_add_ms']:.1f} ms "
                 f"(against {facts['list_long_add_ms']:.1f}); \"OK\", Next and Previous with the engine's open "
                 f"{facts['list_1_ok_ms']:.0f}, {facts['list_1_next_ms']:.0f}, {facts['list_1_previous_ms']:.0f} ms "
                 f"(against {facts['list_long_ok_ms']:.0f}, {facts['list_long_next_ms']:.0f}, "
                 f"{facts['list_long_previous_ms']:.0f}); filling the list one \"Add\" at a time "
                 f"{facts['list_fill_s']:.2f} s")
