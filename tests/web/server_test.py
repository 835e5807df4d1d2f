#!/usr/bin/python3
"""The site's server (web/site/serve_site.py), on a small site of its own, as the
clients of a shared machine treat it: 2,000 connections that never finish
their header and then a page asked for, a burst of connections while the
server is busy, malformed requests, and Accept-Encoding's q-values. Every
connection is to 127.0.0.1.

Usage: /usr/bin/python3 tests/web/server_test.py
"""

import gzip
import http.client
import os
import resource
import select
import signal
import socket
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "web", "site"))
import devtools  # noqa: E402
import serve_site  # noqa: E402

PAGE = b"<!doctype html><title>t</title><p>" + b"the page " * 200 + b"\n"
SLOW_CONNECTIONS = 2000


def make_site(folder):
    with open(os.path.join(folder, "index.html"), "wb") as fh:
        fh.write(PAGE)
    with open(os.path.join(folder, "index.html.gz"), "wb") as fh:
        fh.write(gzip.compress(PAGE))


def status_of(port, request, timeout=5):
    """The status of the answer to the bytes of `request`, or what
    happened instead."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        try:
            s.sendall(request)
        except OSError:
            pass  # refused before all was sent: its answer is read below
        answer = b""
        try:
            while b"\r\n" not in answer:
                data = s.recv(4096)
                if not data:
                    break
                answer += data
        except socket.timeout:
            return "no answer in %gs" % timeout
        except OSError as e:
            return "%s after %r" % (e.__class__.__name__, answer[:40])
    words = answer.split(b" ", 2)
    if len(words) < 2 or not words[1].isdigit():
        return "closed with %r" % answer[:40]
    return int(words[1])


def server_threads(pid):
    with open("/proc/%d/status" % pid) as fh:
        return int(next(line for line in fh if line.startswith("Threads:")).split()[1])


def check_slow_connections(server):
    """2,000 connections each send part of a header and no more; a page
    asked for next is answered at once, the server keeps its few threads
    and files, and every slow connection is dropped within the header's
    time."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    needed = SLOW_CONNECTIONS + 100
    if soft < needed:
        if hard != resource.RLIM_INFINITY and hard < needed:
            return ["the test may open %d files, it needs %d" % (hard, needed)], ""
        resource.setrlimit(resource.RLIMIT_NOFILE, (needed, hard))
    problems = []
    slow = []
    start = time.monotonic()
    try:
        for _ in range(SLOW_CONNECTIONS):
            s = socket.create_connection(("127.0.0.1", server.port), timeout=5)
            s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            slow.append(s)
            if time.monotonic() - start > 60:
                problems.append("only %d connections opened in 60 s" % len(slow))
                break
        opened = time.monotonic()
        files = len(os.listdir("/proc/%d/fd" % server.process.pid))
        status = status_of(server.port, b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
        seconds = time.monotonic() - opened
        threads = server_threads(server.process.pid)
        if status != 200 or seconds > 2:
            problems.append("the page after them: %s in %.1f s" % (status, seconds))
        if threads > serve_site.WORKERS + 4:
            problems.append("%d threads" % threads)
        if files > serve_site.MOST_CONNECTIONS + 32:
            problems.append("%d files open" % files)
        # Every slow one has been closed by the server by now (its answer,
        # 408, or none).
        time.sleep(max(0, opened + serve_site.HEADER_SECONDS + 1 - time.monotonic()))
        still = 0
        for s in slow:
            s.setblocking(False)
            try:
                while s.recv(4096):
                    pass
            except BlockingIOError:
                still += 1
            except OSError:
                pass
        if still:
            problems.append("%d of them still open after %d s" %
                            (still, serve_site.HEADER_SECONDS + 1))
    finally:
        for s in slow:
            s.close()
    return problems, "%d slow connections: the page in %.2f s, %d threads, %d files" % (
        len(slow), seconds, threads, files)


def check_burst(server):
    """100 connections at once all open at once while the server takes
    none (its process stopped): none waits for its client to try again."""
    count = 100
    sockets = []
    os.kill(server.process.pid, signal.SIGSTOP)
    try:
        for _ in range(count):
            s = socket.socket()
            s.setblocking(False)
            s.connect_ex(("127.0.0.1", server.port))
            sockets.append(s)
        pending = set(sockets)
        deadline = time.monotonic() + 0.5
        while pending and time.monotonic() < deadline:
            _, ready, _ = select.select([], list(pending), [], 0.05)
            pending.difference_update(ready)
        opened = sum(1 for s in sockets if s not in pending and
                     s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0)
    finally:
        os.kill(server.process.pid, signal.SIGCONT)
        for s in sockets:
            s.close()
    problems = [] if opened == count else ["%d of %d opened in 0.5 s" % (opened, count)]
    return problems, "%d of %d open in 0.5 s" % (opened, count)


HOST = b"Host: 127.0.0.1\r\n"
# Request bytes and the answer's status.
MALFORMED = [
    ("a NUL in the path, encoded", b"GET /index.html%00 HTTP/1.1\r\n" + HOST + b"\r\n", 400),
    ("a NUL in the path", b"GET /index.html\0 HTTP/1.1\r\n" + HOST + b"\r\n", 400),
    ("a lone surrogate in the path", b"GET /%ED%A0%80 HTTP/1.1\r\n" + HOST + b"\r\n", 400),
    ("a NUL in the method", b"G\0T / HTTP/1.1\r\n" + HOST + b"\r\n", 400),
    ("a target not a path", b"GET index.html HTTP/1.1\r\n" + HOST + b"\r\n", 400),
    ("a request line of blanks", b"  \r\n\r\n", 400),
    ("a request line of one word", b"HELLO\r\n\r\n", 400),
    ("a bad version", b"GET / HTTP/1.x\r\n" + HOST + b"\r\n", 400),
    ("no Host", b"GET / HTTP/1.1\r\n\r\n", 400),
    ("two Hosts", b"GET / HTTP/1.1\r\n" + HOST + HOST + b"\r\n", 400),
    ("a header line without a colon", b"GET / HTTP/1.1\r\n" + HOST + b"no colon\r\n\r\n", 400),
    ("a request line of 70,000 bytes", b"GET /" + b"a" * 70000 + b" HTTP/1.1\r\n", 414),
    ("a header line of 70,000 bytes",
     b"GET / HTTP/1.1\r\n" + HOST + b"X-Long: " + b"a" * 70000 + b"\r\n\r\n", 431),
    ("a header of 200,000 bytes", b"GET / HTTP/1.1\r\n" + HOST + b"X-A: b\r\n" * 25000, 431),
]


def check_malformed(server):
    """Each malformed request gets its 4xx answer; the server answers the
    next as ever."""
    problems = []
    for name, request, status in MALFORMED:
        got = status_of(server.port, request)
        if got != status:
            problems.append("%s: %s, not %d" % (name, got, status))
    got = status_of(server.port, b"GET /index.html HTTP/1.1\r\n" + HOST + b"\r\n")
    if got != 200:
        problems.append("then the page: %s" % got)
    return problems, "%d requests" % len(MALFORMED)


# Accept-Encoding (None: no such header) and whether the gzip copy goes.
ENCODINGS = [
    (None, False), ("", False), ("gzip", True), ("x-gzip", True), ("GZip;Q=0.5", True),
    ("gzip;q=0", False), ("gzip; q=0.000", False), ("deflate, gzip;q=0", False),
    ("br, deflate", False), ("*", True), ("*;q=0", False), ("*;q=0, gzip", True),
    ("gzip;q=0.5, identity", False), ("gzip, identity;q=0.5", True),
    ("identity;q=0", False), ("identity", False), ("gzip;q=0, identity;q=0", False),
    ("gzip;q=2", False), ("gzip;q=0.5, *;q=0", True), ("gzip, deflate, br, zstd", True),
]


def check_encodings(server):
    """The gzip copy where Accept-Encoding takes gzip with a q-value above 0
    and no coding weighs no more, else the file itself; all on one kept
    connection."""
    problems = []
    connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=10)
    try:
        for field, gzipped in ENCODINGS:
            connection.putrequest("GET", "/", skip_accept_encoding=True)
            if field is not None:
                connection.putheader("Accept-Encoding", field)
            connection.endheaders()
            response = connection.getresponse()
            body = response.read()
            coding = response.getheader("Content-Encoding")
            if (coding == "gzip") != gzipped or (gzip.decompress(body) if coding else body) != PAGE:
                problems.append("%r: %s" % (field, coding or "the file itself"))
    finally:
        connection.close()
    return problems


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        make_site(folder)
        server = devtools.FileServer(folder)
        try:
            for name, check in (("2,000 slow connections, then a page", check_slow_connections),
                                ("a burst of connections", check_burst),
                                ("malformed requests", check_malformed),
                                ("Accept-Encoding's q-values", check_encodings)):
                result = check(server)
                problems, note = result if isinstance(result, tuple) else (result, "")
                print("%-40s %s%s" % (name, "ok" if not problems else
                                      "FAIL: " + "; ".join(problems),
                                      " (%s)" % note if note else ""))
                failures += bool(problems)
                if server.process.poll() is not None:
                    print("the server ended")
                    return 1
        finally:
            server.close()
    print("server tests: %s" % ("all passed" if failures == 0 else "%d FAILED" % failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
