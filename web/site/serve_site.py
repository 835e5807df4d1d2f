#!/usr/bin/env python3
"""Serves the site on 127.0.0.1 as a static host should: the gzip copy of a
file where the browser takes gzip, and cache headers that let a browser
keep the files named after their contents for good and ask again for the
others (the page, the service worker) every time.

Usage: serve_site.py SITE_DIR [PORT]   (PORT 0: one the system picks)
Prints "Serving HTTP on 127.0.0.1 port N" when it listens.
"""

import functools
import http.server
import os
import re
import sys

# vornekal.0123456789ab.wasm and the like, as web/site/finish_site.py names them.
HASHED = re.compile(r"^[^/]+\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".data": "application/octet-stream",
         ".txt": "text/plain; charset=utf-8", ".html": "text/html; charset=utf-8",
         ".css": "text/css", ".svg": "image/svg+xml"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        compressed = path + ".gz"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not os.path.isfile(path) or name.endswith(".gz"):
            return super().send_head()
        chosen = compressed if takes_gzip and os.path.isfile(compressed) else path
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


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print("Serving HTTP on 127.0.0.1 port %d" % server.server_address[1], flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
