"""A virtual X server of our own for the players' windows."""
import os
import subprocess
import time


def free_display():
    """A display number that no X server uses."""
    number = 94
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


class Xvfb:
    def __enter__(self):
        self.display = free_display()
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                     stderr=subprocess.DEVNULL)
        for _ in range(500):
            if os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"):
                break
            time.sleep(0.01)
        time.sleep(0.2)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(10)

    @property
    def pid(self):
        return self.proc.pid
