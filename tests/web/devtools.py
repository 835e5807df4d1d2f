"""A small driver of headless Chromium over the DevTools protocol, and the
static file server the page is loaded from, for the browser tests.

Both run as child processes listening on 127.0.0.1 only, each stopped by its
process id. Needs Debian's python3-websocket (for Debian's /usr/bin/python3).
"""

import base64
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket  # python3-websocket

CHROMIUM_FLAGS = [
    "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
]


def find_chromium():
    """VORNEKAL_CHROMIUM if set, else chromium (or a like name) on PATH."""
    setting = os.environ.get("VORNEKAL_CHROMIUM")
    if setting:
        return setting
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("devtools.py: no chromium on PATH (Debian: apt-get install chromium), "
             "or set VORNEKAL_CHROMIUM")


def stop(process):
    """Ends a child we started, by its process id, and reaps it."""
    if process.poll() is None:
        os.kill(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, signal.SIGKILL)
            process.wait()


SITE_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "site",
                           "serve_site.py")


class FileServer:
    """The site's own server (web/site/serve_site.py) on 127.0.0.1, on a port the
    system picks, or `port`."""

    def __init__(self, folder, port=0):
        self.process = subprocess.Popen(
            [sys.executable, "-u", SITE_SERVER, folder, str(port)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()  # Serving HTTP on 127.0.0.1 port N (...)
        try:
            self.port = int(line.split(" port ")[1].split()[0])
        except (IndexError, ValueError):
            stop(self.process)
            raise RuntimeError("serve_site.py did not start: %r" % line)
        self.url = "http://127.0.0.1:%d/" % self.port

    def close(self):
        stop(self.process)


class Browser:
    """One headless Chromium with a fresh profile; page() gives its tab."""

    def __init__(self, width=1300, height=1000):
        self.profile = tempfile.mkdtemp(prefix="vk-chromium-")
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile,
                                  "--window-size=%d,%d" % (width, height)]
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([find_chromium()] + flags + ["about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.port = self._devtools_port()

    def _devtools_port(self):
        marker = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("chromium ended at start-up")
            try:
                with open(marker) as fh:
                    return int(fh.readline())
            except (OSError, ValueError):
                time.sleep(0.05)
        raise RuntimeError("chromium did not open its DevTools port")

    def page(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port) as r:
            targets = json.load(r)
        url = next(t["webSocketDebuggerUrl"] for t in targets if t["type"] == "page")
        return Page(url)

    def pids(self):
        """The browser and all its child processes, for CPU figures."""
        out = subprocess.run(["ps", "-e", "-o", "pid=,ppid="], capture_output=True, text=True)
        children = {}
        for line in out.stdout.split("\n"):
            if line.strip():
                pid, ppid = map(int, line.split())
                children.setdefault(ppid, []).append(pid)
        found, todo = [], [self.process.pid]
        while todo:
            p = todo.pop()
            found.append(p)
            todo.extend(children.get(p, []))
        return found

    def close(self):
        stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """A tab: protocol calls, JavaScript and key events."""

    def __init__(self, ws_url):
        # Recent Chromium refuses DevTools connections that carry an Origin.
        self.ws = websocket.create_connection(ws_url, suppress_origin=True, timeout=60)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.enable")
        self.call("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete'")

    def wait_for(self, condition, timeout=30):
        """Polls a JavaScript condition until it holds; its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(condition)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("waited %gs for %s" % (timeout, condition))
            time.sleep(0.02)

    def key(self, key, code, vk, text=None, modifiers=0):
        down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": vk,
                "modifiers": modifiers}
        if text is not None:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=vk, modifiers=modifiers)

    def canvas_rgba(self, selector="#screen"):
        """The canvas's own pixels: width, height, RGBA bytes."""
        value = self.evaluate(
            "(() => { const c = document.querySelector(%s);"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 32768)"
            " s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));"
            " return [c.width, c.height, btoa(s)]; })()" % json.dumps(selector))
        return value[0], value[1], base64.b64decode(value[2])

    def close(self):
        self.ws.close()


def run_checks(checks, only=None):
    """Runs each (name, check) whose name holds `only` (all without it): a
    check gives its problems, or (problems, note); one that times out or
    whose page fails has that as its problem. A line for each; how many
    failed."""
    failures = 0
    for name, check in checks:
        if only and only not in name:
            continue
        try:
            result = check()
        except (TimeoutError, RuntimeError) as e:
            result = ["%s" % e]
        problems, note = result if isinstance(result, tuple) else (result, "")
        print("%-40s %s%s" % (name, "ok" if not problems else "FAIL: " + "; ".join(problems),
                              " (%s)" % note if note else ""))
        failures += bool(problems)
    return failures
