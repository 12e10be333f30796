"""An accessibility bus as a screen reader's desktop has one: a private
session bus of the run's own, the AT-SPI bus launcher on it, and
zemba-a11y-listener registered for the events a screen reader follows and
receiving them. Qt programs started with `additions` in their environment
talk to it (accessibility switched on as when a screen reader runs).

Needs the Debian packages dbus and at-spi2-core."""
import os
import subprocess

from .processes import Failed

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilityBus:
    def __init__(self, listener, env):
        self.listener_program = listener
        self.base_env = env
        self.procs = []

    def __enter__(self):
        session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.base_env)
        self.procs.append(session)
        address = session.stdout.readline().decode().strip()
        if not address:
            self.__exit__()
            raise Failed("the session bus did not start")
        # What a program needs in its environment to use the bus.
        self.additions = {"DBUS_SESSION_BUS_ADDRESS": address}
        self.env = dict(self.base_env, **self.additions)
        self.procs.append(subprocess.Popen([LAUNCHER], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        listener = subprocess.Popen([self.listener_program], env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL)
        self.procs.append(listener)
        # The listener asks the launcher for the bus, which starts it on demand.
        if listener.stdout.readline().decode().strip() != "listening":
            self.__exit__()
            raise Failed("the accessibility listener did not start")
        self.additions["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return self

    def __exit__(self, *exc):
        # Listener, launcher (it ends the accessibility bus it started), session bus.
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self.procs = []


def available():
    return os.access(LAUNCHER, os.X_OK)
