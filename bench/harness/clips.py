"""The clips measured, made with ffmpeg in a temporary folder, each with a
time-based subtitle file of the same base name (an entry every two seconds).

The play list takes MPEG, AVI and ASF files only, so the H.264 clip travels in
an MPEG transport stream named .mpg, as broadcast recordings do."""
import os
import random
import subprocess

CLIPS = {
    # name: (seconds, ffmpeg output options, what the table calls it)
    "h264": (10, ["-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "50",
                  "-c:a", "mp2", "-b:a", "128k", "-f", "mpegts"],
             "10 s 1280x720 25 fps H.264"),
    "mpeg2": (30, ["-c:v", "mpeg2video", "-b:v", "6000k", "-c:a", "mp2", "-b:a", "128k", "-f", "vob"],
              "30 s 1280x720 25 fps MPEG-2"),
    "h264_1080p50": (10, ["-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "100",
                          "-c:a", "mp2", "-b:a", "128k", "-f", "mpegts"],
                     "10 s 1920x1080 50 fps H.264"),
}
# The picture's size and rate where not 1280x720 at 25 fps.
PICTURES = {"h264_1080p50": "size=1920x1080:rate=50"}


def srt_time(ms):
    return f"{ms // 3600000:02d}:{ms // 60000 % 60:02d}:{ms // 1000 % 60:02d},{ms % 1000:03d}"


def write_subtitles(path, seconds):
    with open(path, "wb") as out:
        for number, start in enumerate(range(1000, seconds * 1000, 2000), 1):
            out.write(f"{number}\r\n{srt_time(start)} --> {srt_time(start + 1000)}\r\n"
                      f"Subtitle number {number}\r\nshown for one second\r\n\r\n".encode())


def make(folder, name):
    """Makes clip `name` in `folder`; returns (movie, subtitles, description)."""
    seconds, options, description = CLIPS[name]
    movie = os.path.join(folder, name + ".mpg")
    subtitles = os.path.join(folder, name + ".txt")
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                    "-f", "lavfi", "-i", f"testsrc2={PICTURES.get(name, 'size=1280x720:rate=25')}:duration={seconds}",
                    "-f", "lavfi", "-i", f"sine=frequency=440:duration={seconds}:sample_rate=44100",
                    *options, movie], check=True)
    write_subtitles(subtitles, seconds)
    return movie, subtitles, description


def make_unplayable(folder):
    """Files that are no playable movie, named as the play list takes them:
    a list of (path, what the table calls it)."""
    sparse = os.path.join(folder, "zeros3g.mpg")
    with open(sparse, "wb") as out:
        out.truncate(3 * 1024 ** 3)  # a hole: no disk space taken
    noise = os.path.join(folder, "random50m.mpg")
    with open(noise, "wb") as out:
        out.write(random.Random(7).randbytes(50_000_000))
    # An MP4 cut in half: its index, written at the end, is gone.
    whole = os.path.join(folder, "whole.mp4")
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                    "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=30",
                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "50", whole],
                   check=True)
    truncated = os.path.join(folder, "truncated.mpg")
    with open(whole, "rb") as source, open(truncated, "wb") as out:
        out.write(source.read(os.path.getsize(whole) // 2))
    return [(sparse, "3 GB sparse file of zeros"), (noise, "50 MB of random bytes"),
            (truncated, "30 s 720p H.264 MP4 cut in half (index lost)")]
