#!/usr/bin/env python3
"""Serves the site on 127.0.0.1 as a static host should: the gzip copy of a
file where the browser takes gzip, and cache headers that let a browser
keep the files named after their contents for good and ask again for the
others (the page, the service worker) every time.

A development server that holds up on a shared machine: headers are read by
one loop for every connection, and only complete requests reach the few
threads that answer; a connection that has not sent its header within a
few seconds is dropped, the connections open at once are bounded (the one
waiting longest for its header makes way for a new one), a malformed
request is answered 400 (or 408, 414, 431), and the system completes a
browser's burst of connections before the loop accepts them. The standard
library only.

Usage: serve_site.py SITE_DIR [PORT]   (PORT 0: one the system picks)
Prints "Serving HTTP on 127.0.0.1 port N" when it listens.
"""

import collections
import concurrent.futures
import functools
import http
import http.server
import io
import os
import queue
import re
import selectors
import socket
import sys
import time
import traceback

# vornekal.0123456789ab.wasm and the like, as web/site/finish_site.py names them.
HASHED = re.compile(r"^[^/]+\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".data": "application/octet-stream",
         ".txt": "text/plain; charset=utf-8", ".html": "text/html; charset=utf-8",
         ".css": "text/css", ".svg": "image/svg+xml"}

# The time a connection has to send a whole header, from when it opened or
# its last answer went: a browser sends its header at once, and one that
# keeps a connection idle for longer opens another.
HEADER_SECONDS = 5
# The most connections open at once, waiting for a header or being
# answered (fewer where the process may open fewer files).
MOST_CONNECTIONS = 256
# The threads that answer complete requests, and the longest each write of
# an answer may take.
WORKERS = 8
WRITE_SECONDS = 30
# http.server's own limit on a line: a request line that long is answered
# 414; a header block over twice that, 431.
LONGEST_LINE = 65536
LONGEST_HEADER = 2 * LONGEST_LINE
# Connections the system completes before the loop accepts them: a page
# load opens several at once, and one more than this waits a second for
# its client to try again.
BACKLOG = 1024

# A method is a token; a request target holds no control character.
TOKEN = re.compile(r"[!#$%&'*+.^_`|~0-9A-Za-z-]+")
CONTROL = re.compile(r"[\x00-\x20\x7f]")
ABSOLUTE_FORM = re.compile(r"https?://[^/?#]*", re.IGNORECASE)
QVALUE = re.compile(r"0(\.[0-9]{0,3})?|1(\.0{0,3})?")
HEADER_END = re.compile(rb"\r?\n\r?\n")
BLANK_LINES = re.compile(rb"[\r\n]*")


def coding_weights(field):
    """The q-value of each coding an Accept-Encoding value names, in lower
    case ("x-gzip" read as "gzip"); a member with a malformed q-value is left
    out."""
    weights = {}
    for member in field.split(","):
        name, *parameters = [part.strip() for part in member.split(";")]
        name = name.lower()
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                value = value.strip()
                weight = float(value) if QVALUE.fullmatch(value) else None
        if name and weight is not None:
            weights.setdefault("gzip" if name == "x-gzip" else name, weight)
    return weights


def takes_gzip(field):
    """Whether an answer to a request with this Accept-Encoding value (None:
    it had none) is its gzip copy. Gzip is taken where it is named, or "*"
    is, with a q-value above 0, unless no coding ("identity", or "*" when
    identity is not named) weighs more. Where nothing is acceptable the file
    goes as it is. A request that names no coding may not read one."""
    if field is None:
        return False
    weights = coding_weights(field)
    gzip = weights.get("gzip", weights.get("*", 0))
    identity = weights.get("identity", weights.get("*"))
    return gzip > 0 and (identity is None or gzip >= identity)


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """One request, whose header the server has read: `request` is the
    connection and those bytes. Answers with HTTP/1.1, keeping the
    connection."""

    protocol_version = "HTTP/1.1"
    # A request line that cannot be read is answered with a status line,
    # not as the bare body of HTTP/0.9.
    default_request_version = "HTTP/1.0"

    def setup(self):
        self.connection, header = self.request
        self.rfile = io.BytesIO(header)
        self.wfile = self.connection.makefile("wb")

    def handle(self):
        self.close_connection = True
        self.headers = None
        self.handle_one_request()
        # A body is not read (no method here takes one): its bytes would be
        # taken for the next request.
        if self.headers is not None and (self.headers.get("Content-Length", "0").strip() != "0" or
                                         "Transfer-Encoding" in self.headers):
            self.close_connection = True

    def parse_request(self):
        # http.server leaves a request line of blanks unanswered.
        if not self.raw_requestline.strip():
            self.requestline, self.request_version, self.command = "", "", ""
            self.send_error(400, "No request line")
            return False
        if not super().parse_request():
            return False
        absolute = ABSOLUTE_FORM.match(self.path)
        if absolute:
            self.path = self.path[absolute.end():] or "/"
        problem = None
        if not TOKEN.fullmatch(self.command):
            problem = "Bad method"
        elif not self.path.startswith("/") or CONTROL.search(self.path):
            problem = "Bad request target"
        elif self.headers.defects:
            problem = "Bad header"
        elif self.request_version == "HTTP/1.1" and len(self.headers.get_all("Host", [])) != 1:
            problem = "One Host header is needed"
        if problem:
            self.send_error(400, problem)
            return False
        return True

    def send_head(self):
        try:
            return self.send_file()
        except ValueError:
            # A NUL or a lone surrogate in the decoded path, which no file's
            # name holds; nothing has been sent yet.
            self.send_error(400, "Bad request path")
            return None

    def send_file(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        compressed = path + ".gz"
        if not os.path.isfile(path) or name.endswith(".gz"):
            return super().send_head()
        encodings = self.headers.get_all("Accept-Encoding")
        gzip = takes_gzip(None if encodings is None else ", ".join(encodings))
        chosen = compressed if gzip and os.path.isfile(compressed) else path
        try:
            fh = open(chosen, "rb")
        except OSError:
            self.send_error(404)
            return None
        size = os.fstat(fh.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1],
                                                   self.guess_type(path)))
        self.send_header("Content-Length", str(size))
        if chosen == compressed:
            self.send_header("Content-Encoding", "gzip")
        if os.path.isfile(compressed):
            self.send_header("Vary", "Accept-Encoding")
        if HASHED.match(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.end_headers()
        return fh

    def log_message(self, format, *args):
        pass


def most_connections():
    """MOST_CONNECTIONS, or fewer where the process may not open that many
    files: a few for the server's own, and one for each thread's file."""
    try:
        import resource
        soft = resource.getrlimit(resource.RLIMIT_NOFILE)[0]
    except (ImportError, OSError, ValueError):
        return MOST_CONNECTIONS
    if soft == resource.RLIM_INFINITY:
        return MOST_CONNECTIONS
    return max(8, min(MOST_CONNECTIONS, soft - WORKERS - 32))


class SiteServer:
    """The loop: accepts connections and reads their headers, all in one
    thread, and hands each complete header to the workers; a connection
    they keep comes back to wait for its next request."""

    def __init__(self, site, port):
        self.handler = functools.partial(SiteHandler, directory=site)
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(BACKLOG)
        self.listener.setblocking(False)
        self.port = self.listener.getsockname()[1]
        self.most = most_connections()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.listener, selectors.EVENT_READ)
        # The workers give connections back through a queue, and wake the
        # loop with a byte.
        self.wake_in, self.wake_out = socket.socketpair()
        self.wake_in.setblocking(False)
        self.wake_out.setblocking(False)
        self.selector.register(self.wake_in, selectors.EVENT_READ)
        self.answered = queue.SimpleQueue()
        # Connections waiting for a header, the longest waiting first:
        # socket -> [bytes so far, deadline, peer, how far the bytes have
        # been searched for the header's end].
        self.waiting = collections.OrderedDict()
        self.open = 0
        self.workers = concurrent.futures.ThreadPoolExecutor(WORKERS)

    def serve_forever(self):
        try:
            while True:
                timeout = None
                if self.waiting:
                    first = next(iter(self.waiting.values()))
                    timeout = max(0, first[1] - time.monotonic())
                for key, _ in self.selector.select(timeout):
                    if key.fileobj is self.listener:
                        self.accept()
                    elif key.fileobj is self.wake_in:
                        self.take_back()
                    elif key.fileobj in self.waiting:
                        self.read(key.fileobj)
                self.expire()
        finally:
            self.workers.shutdown(wait=False, cancel_futures=True)
            self.listener.close()

    def accept(self):
        while True:
            try:
                connection, peer = self.listener.accept()
            except BlockingIOError:
                return
            except (ConnectionAbortedError, InterruptedError):
                continue
            except OSError:
                # Out of files or buffers: make room, or let the system
                # hold the rest a moment rather than ask again at once.
                if not self.drop_longest_waiting():
                    time.sleep(0.05)
                return
            if self.open >= self.most and not self.drop_longest_waiting():
                # Every connection is being answered.
                self.refuse(connection, 503)
                continue
            self.open += 1
            connection.setblocking(False)
            self.wait(connection, b"", peer)

    def wait(self, connection, data, peer):
        self.waiting[connection] = [bytearray(data), time.monotonic() + HEADER_SECONDS, peer, 0]
        self.selector.register(connection, selectors.EVENT_READ)
        if data:
            self.check(connection)

    def read(self, connection):
        try:
            data = connection.recv(65536)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            data = b""
        if not data:
            self.close(connection)
            return
        self.waiting[connection][0] += data
        self.check(connection)

    def check(self, connection):
        entry = self.waiting[connection]
        data, _, peer, searched = entry
        # Blank lines before a request are ignored.
        if searched == 0:
            del data[:BLANK_LINES.match(data).end()]
        # The bytes come a few at a time: each is searched once.
        end = HEADER_END.search(data, max(0, searched - 3))
        if end is None:
            entry[3] = len(data)
            if len(data) > LONGEST_LINE and data.find(b"\n", 0, LONGEST_LINE + 1) < 0:
                self.close(connection, 414)
            elif len(data) > LONGEST_HEADER:
                self.close(connection, 431)
            return
        del self.waiting[connection]
        self.selector.unregister(connection)
        header, rest = bytes(data[:end.end()]), bytes(data[end.end():])
        self.workers.submit(self.answer, connection, header, rest, peer)

    def answer(self, connection, header, rest, peer):
        """In a worker: the answer to one request."""
        keep = False
        try:
            connection.setblocking(True)
            connection.settimeout(WRITE_SECONDS)
            keep = not self.handler((connection, header), peer, self).close_connection
        except OSError:
            pass
        except Exception:
            traceback.print_exc()
        self.answered.put((connection, rest if keep else None, peer))
        try:
            self.wake_out.send(b"\0")
        except BlockingIOError:
            pass  # the loop has bytes to wake it already

    def take_back(self):
        try:
            while self.wake_in.recv(4096):
                pass
        except BlockingIOError:
            pass
        while True:
            try:
                connection, rest, peer = self.answered.get_nowait()
            except queue.Empty:
                return
            if rest is None:
                self.close(connection)
            else:
                connection.setblocking(False)
                self.wait(connection, rest, peer)

    def expire(self):
        now = time.monotonic()
        while self.waiting:
            connection, (_, deadline, _, _) = next(iter(self.waiting.items()))
            if deadline > now:
                return
            self.drop(connection)

    def drop_longest_waiting(self):
        if not self.waiting:
            return False
        self.drop(next(iter(self.waiting)))
        return True

    def drop(self, connection):
        """A connection that has waited too long for its header, or makes
        way for another: 408 if it began one, else closed as an idle one is."""
        self.close(connection, 408 if self.waiting[connection][0].strip() else None)

    def close(self, connection, status=None):
        if self.waiting.pop(connection, None) is not None:
            self.selector.unregister(connection)
        self.refuse(connection, status)
        self.open -= 1

    @staticmethod
    def refuse(connection, status):
        """Closes a connection, first saying `status` if there is one, as
        far as the connection takes it at once."""
        if status is not None:
            try:
                connection.setblocking(False)
                connection.send(("HTTP/1.1 %d %s\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                                 % (status, http.HTTPStatus(status).phrase)).encode("ascii"))
            except OSError:
                pass
        connection.close()


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = SiteServer(site, port)
    print("Serving HTTP on 127.0.0.1 port %d" % server.port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
