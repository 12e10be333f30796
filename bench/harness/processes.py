"""Running a program and measuring it: its CPU time and peak resident memory
(the kernel's own count, from wait4), the X server's CPU meanwhile, the wall
time, and the "key value" lines our benchmark programs print."""
import os
import subprocess
import tempfile
import time
from dataclasses import dataclass, field


def cpu_seconds(pid):
    """CPU time (user and system) a running process has used so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def facts(output):
    """The "key value" lines of a benchmark program's output, as numbers."""
    pairs = (line.split() for line in output.splitlines())
    return {pair[0]: float(pair[1]) for pair in pairs if len(pair) == 2}


@dataclass
class Run:
    cpu_s: float
    peak_mb: float
    x_cpu_s: float
    wall_s: float
    facts: dict = field(default_factory=dict)


class Failed(RuntimeError):
    pass


def run_measured(command, env, xserver):
    """Runs `command` to its end; its own CPU and peak memory come from wait4."""
    with tempfile.TemporaryFile() as errors:
        x_before, wall_before = cpu_seconds(xserver.pid), time.monotonic()
        proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=errors)
        output = proc.stdout.read().decode(errors="replace")
        proc.stdout.close()
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - wall_before
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            errors.seek(0)
            raise Failed(f"{command[0]} ended with {proc.returncode}:\n{errors.read().decode(errors='replace')}")
    return Run(cpu_s=usage.ru_utime + usage.ru_stime, peak_mb=usage.ru_maxrss / 1024.0,
               x_cpu_s=cpu_seconds(xserver.pid) - x_before, wall_s=wall, facts=facts(output))


def run_facts(command, env):
    """Runs one of our benchmark programs and returns what it printed."""
    done = subprocess.run(command, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise Failed(f"{command[0]} ended with {done.returncode}:\n{done.stderr}")
    return facts(done.stdout)
