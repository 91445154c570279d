"""A game server of a test's own: hemline-server on a free loopback port, and its JSON calls.

Used by the two-player test and the sample posts' test, which both start the real server on a
folder of their own and speak its protocol.
"""
import json
import socket
import subprocess
import time
import urllib.error
import urllib.request


class ServerError(Exception):
    """The server refused a call, answered a code other than 0, or never started."""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class LocalServer:
    """Starts `program --data-dir DATA --port P [extra...]`, writing its output to `log` (a file
    opened for writing, or None to drop it), and waits for it on the first call."""

    def __init__(self, program, data_dir, extra=(), log=None, start_seconds=15):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.start_seconds = start_seconds
        self.process = subprocess.Popen(
            [str(program), "--data-dir", str(data_dir), "--port", str(self.port), *map(str, extra)],
            stdout=log if log else subprocess.DEVNULL, stderr=subprocess.STDOUT)

    def call(self, path, body):
        """Posts `body` to `path`; answers the reply's data. Retries while nothing listens yet."""
        deadline = time.monotonic() + self.start_seconds
        while True:
            request = urllib.request.Request(f"{self.url}/{path}", json.dumps(body).encode(),
                                             {"Content-Type": "application/json"})
            try:
                with urllib.request.urlopen(request, timeout=5) as reply:
                    answer = json.loads(reply.read())
            except urllib.error.HTTPError as refusal:
                raise ServerError(f"{path}: {refusal.code} {refusal.read()[:200]!r}") from None
            except urllib.error.URLError:  # not listening yet
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise ServerError("the game server did not start") from None
                time.sleep(0.1)
                continue
            if answer.get("code") != 0:
                raise ServerError(f"{path}: {answer}")
            return answer["data"]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
