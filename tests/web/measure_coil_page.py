#!/usr/bin/python3
"""The coil designer's figures for docs/web-page.md, measured in headless
Chromium on this machine: the bytes a first visit of coil.html transfers
(gzip as served by web/site/serve_site.py, up to its first result, the
worker's files included), the time from a keystroke to the new result
shown (the median over 50 edits of the default coil's turns, each typed as
a key event, with the worker's own solve time beside it), typed on at once
and typed while the sweep of the top load's place solves, and the first
result after the page's load.

Usage: /usr/bin/python3 tests/web/measure_coil_page.py SITE_DIR [--edits N]
"""

import argparse
import glob
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402


# What the worker loads, named after their contents but the script itself.
WORKER_FILES = ("coil_worker.js.gz", "vornekal-coil-worker.*.js.gz", "vornekal-coil-worker.*.wasm.gz")


def first_visit(page, server, site):
    """Bytes over the network up to the first result, in a fresh profile (no
    cache, no service worker yet): the page's own requests as the browser
    counts them, and the worker's files as served (their gzip copies: the
    page's DevTools session does not see a worker's requests). The
    service worker then keeps the rest of the site, after the result."""
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.events.clear()
    page.navigate(server.url + "coil.html")
    page.wait_for("window.vkCoil && vkCoil.current", timeout=60)
    first = page.evaluate("vkCoil.solves[0].shown")
    own = sum(e["params"]["encodedDataLength"] for e in page.events
              if e.get("method") == "Network.loadingFinished")
    page.call("Network.setCacheDisabled", cacheDisabled=False)
    page.call("Network.disable")
    worker = sum(os.path.getsize(path) for pattern in WORKER_FILES
                 for path in glob.glob(os.path.join(site, pattern)))
    return own, worker, first


def keystrokes(page, edits, pause):
    """Each edit types over the last digit of the turns, 725 and 720 in
    turn, `pause` seconds after the last result (long enough, and the sweep
    has begun); the time from the key event to the result shown, and the
    worker's solve."""
    page.evaluate("vkCoil.fields['--turns'].focus()")
    latency, solve = [], []
    for i in range(edits):
        time.sleep(pause)
        before = page.evaluate("vkCoil.resultId")
        page.evaluate("vkCoil.fields['--turns'].setSelectionRange(2, 3);"
                      " window.vkKeyAt = 0; document.addEventListener('keydown',"
                      " () => { window.vkKeyAt = performance.now(); }, {once: true})")
        digit = "0" if i % 2 == 0 else "5"
        page.key(digit, "Digit" + digit, ord(digit), digit)
        page.wait_for("vkCoil.current && vkCoil.resultId > %d" % before, timeout=60)
        shown = page.evaluate("(s => [s.shown - window.vkKeyAt, s.ms])"
                              "(vkCoil.solves.find(s => s.id === vkCoil.resultId))")
        latency.append(shown[0])
        solve.append(shown[1])
    return latency, solve


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--edits", type=int, default=50)
    a = ap.parse_args()
    server = devtools.FileServer(a.site)
    browser = devtools.Browser()
    try:
        page = browser.page()
        own, worker, first = first_visit(page, server, a.site)
        print("first visit of coil.html: %.1f KB over the network (the page %.1f KB, the"
              " worker's files %.1f KB), first result %.0f ms after the navigation began" % (
                  (own + worker) / 1000, own / 1000, worker / 1000, first))
        for pause, what in ((0, "typed on at once"), (0.4, "typed while the sweep solves")):
            latency, solve = keystrokes(page, a.edits, pause)
            print("keystroke to result over %d edits, %s: median %.1f ms (min %.1f, max %.1f);"
                  " the worker's solve: median %.1f ms" % (
                      a.edits, what, statistics.median(latency), min(latency), max(latency),
                      statistics.median(solve)))
        page.close()
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
