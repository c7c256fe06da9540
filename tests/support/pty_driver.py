"""A program run under a pseudo-terminal, for the Python checks and the benchmark.

The program is started on the slave side of a new pseudo-terminal, which is its controlling
terminal, with a window of the given size. Its output is collected from the master side as
bytes; the terminal's modes, which the program changes for its key waits, are read there too.
With raw=True the terminal passes output through untouched (no "\\r\\n" for "\\n") and does not
echo, so what arrives is byte for byte what the program wrote.
"""

import os
import pty
import select
import signal
import termios
import time


class PtySession:
    """One run of a program under a pseudo-terminal."""

    def __init__(self, argv, env=None, raw=False, size=(50, 132), timeout=10.0):
        self.timeout = timeout
        self.output = bytearray()
        self.matched = 0  # where the next wait_for starts looking
        self.status = None
        # The child reports the moment it calls exec over a pipe that exec closes, so a
        # start-up time can be the program's own and not the cost of forking this interpreter.
        # perf_counter is the monotonic clock, the same in both processes.
        exec_r, exec_w = os.pipe()
        pid, fd = pty.fork()
        if pid == 0:
            try:
                os.close(exec_r)
                termios.tcsetwinsize(0, size)
                if raw:
                    modes = termios.tcgetattr(0)
                    modes[1] &= ~termios.OPOST
                    modes[3] &= ~termios.ECHO
                    termios.tcsetattr(0, termios.TCSANOW, modes)
                # Every signal as a freshly started program finds it: a caller started in
                # the background by a shell without job control has SIGINT and SIGQUIT
                # ignored, and the program would keep them ignored.
                for sig in signal.valid_signals():
                    if sig not in (signal.SIGKILL, signal.SIGSTOP):
                        try:
                            signal.signal(sig, signal.SIG_DFL)
                        except (OSError, ValueError):
                            pass
                signal.pthread_sigmask(signal.SIG_SETMASK, set())
                os.environ.update(env or {})
                os.write(exec_w, repr(time.perf_counter()).encode())
                os.execv(argv[0], argv)
            finally:
                os._exit(127)
        os.close(exec_w)
        reported = b""
        while True:
            part = os.read(exec_r, 64)
            if not part:
                break
            reported += part
        os.close(exec_r)
        self.started = float(reported) if reported else time.perf_counter()
        self.pid, self.fd = pid, fd

    def _read_some(self, timeout):
        """Reads what output arrives within the timeout; False when none came or the program's
        side of the terminal is closed."""
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return False
        try:
            chunk = os.read(self.fd, 65536)
        except OSError:  # EIO: no process holds the slave side any more
            return False
        self.output += chunk
        return bool(chunk)

    def read_until(self, done, since=0):
        """Reads until done(output from `since` on) holds; returns the perf_counter time it
        did. TimeoutError when it does not within the timeout, EOFError when the output ends."""
        deadline = time.perf_counter() + self.timeout
        while True:
            part = bytes(self.output[since:])
            if done(part):
                return time.perf_counter()
            left = deadline - time.perf_counter()
            if left <= 0:
                raise TimeoutError("not there in time; last bytes: %r" % part[-200:])
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise EOFError("the output ended; last bytes: %r" % part[-200:])
                self.output += chunk

    def wait_for(self, wanted):
        """Reads until `wanted` occurs after the previous match and moves past it; returns the
        output from the end of the previous match to the end of this one."""
        start = self.matched
        self.read_until(lambda out: wanted in out, start)
        self.matched = self.output.index(wanted, start) + len(wanted)
        return bytes(self.output[start:self.matched])

    def drain(self, quiet=0.05):
        """Reads until no output comes for `quiet` seconds."""
        while self._read_some(quiet):
            pass

    def send(self, data):
        os.write(self.fd, data)

    def wait_for_modes(self, mask, value):
        """Waits until the local mode flags in mask are those of value, reading output
        meanwhile so the program never blocks on it; then takes in what it wrote before."""
        deadline = time.perf_counter() + self.timeout
        while time.perf_counter() < deadline:
            if self.local_modes() & mask == value:
                while self._read_some(0):
                    pass
                return
            self._read_some(0.005)
        raise TimeoutError(f"local modes {mask:#o} never became {value:#o}")

    def wait_for_key_wait(self):
        """A key wait: no canonical mode, no echo; the terminal's extensions (IEXTEN) on."""
        mask = termios.ICANON | termios.ECHO | termios.IEXTEN
        self.wait_for_modes(mask, termios.IEXTEN)

    def wait_for_prompt(self):
        """A prompt read key by key: as a key wait, with IEXTEN off too."""
        self.wait_for_modes(termios.ICANON | termios.ECHO | termios.IEXTEN, 0)

    def local_modes(self):
        return termios.tcgetattr(self.fd)[3]

    def wait_exit(self):
        """Waits for the program to end, reading its output meanwhile; returns the wait
        status. TimeoutError (and the program killed) when it does not end in time."""
        deadline = time.perf_counter() + self.timeout
        while time.perf_counter() < deadline:
            self._read_some(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
                self.drain()
                return status
        self.kill()
        raise TimeoutError("the program did not end")

    def peak_rss_kib(self):
        """The program's resident-set high-water mark, from /proc (its own memory only)."""
        with open("/proc/%d/status" % self.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return None

    def kill(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
                _, self.status = os.waitpid(self.pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass

    def close(self):
        """Kills the program if it still runs and closes the terminal."""
        self.kill()
        os.close(self.fd)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
