#!/usr/bin/python3
"""The page in headless Chromium: keys typed as key events, the canvas
compared pixel for pixel with vornekal-snap --png for the same keys and
clock, and the page's own behaviour (keys kept from the browser, the
restart button, an idle key wait).

Usage: /usr/bin/python3 tests/web/page_test.py SITE_DIR VORNEKAL_SNAP [--only NAME]
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

CLOCK = "2026-12-24T07:00:00"

# name, keys (vornekal-snap's notation), settings file or None, wait to stop
# at (None: the key wait, or the end, after the keys).
CASES = [
    ("title picture", "", None, 1),
    ("menu, shipped settings", "", None, None),
    ("menu, mode 2", "", "2,15,1,4,2,5", None),
    ("menu, mode 12", "", "12,15,1,4,2,5", None),
    ("title picture, mode 2", "", "2,15,1,4,2,5", 1),
    ("wavelength", "1\r3.5e6\r", None, None),
    ("self-inductance, typed with edits", "2\r1\r3\r4\b5\r60µ\r", None, None),
    ("RL time constant, mode 12", "5\r2\r.892\r0.014761\r4.507e+06\r.00000015416\r",
     "12,15,1,4,2,5", None),
    ("wire data table", "15\r14\r", None, None),
    ("LC products, mode 2", "17\r1\r100\r", "2,15,1,4,2,5", None),
    ("redo from start", "1\r1,5\r", None, None),
    ("not an option, then the menu", "27\r", None, None),
    ("error trap", "40000\r", None, None),
    ("exit screen", "11\r", None, None),
]

NAMED = {
    "\r": ("Enter", "Enter", 13, "\r"), "\b": ("Backspace", "Backspace", 8, None),
    "\t": ("Tab", "Tab", 9, None), "\x1b": ("Escape", "Escape", 27, None),
}


def key_events(script):
    """The key events a person types for the keys of a script: characters,
    Enter, Backspace, Tab and Escape (as vornekal-snap reads them too)."""
    out = []
    for c in script:
        if c in NAMED:
            out.append(NAMED[c])
        else:
            code = "Key" + c.upper() if c.isascii() and c.isalpha() else ""
            out.append((c, code, ord(c.upper()) if c.isascii() else 0, c))
    return out


def read_png(data):
    """Width, height and RGB bytes of an 8-bit RGB PNG with unfiltered lines."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    i, idat = 8, b""
    while i < len(data):
        n, kind = struct.unpack(">I4s", data[i:i + 8])
        body = data[i + 8:i + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 2)
        elif kind == b"IDAT":
            idat += body
        i += 12 + n
    raw = zlib.decompress(idat)
    line = width * 3
    rgb = bytearray()
    for y in range(height):
        assert raw[y * (line + 1)] == 0, "filtered PNG line"
        rgb += raw[y * (line + 1) + 1:(y + 1) * (line + 1)]
    return width, height, bytes(rgb)


def snap_picture(snap, keys, settings, wait):
    with tempfile.TemporaryDirectory() as tmp:
        if settings:
            with open(os.path.join(tmp, "tscrset.chr"), "w") as fh:
                fh.write(settings + "\r\n")
        png = os.path.join(tmp, "out.png")
        cmd = [snap, "--dir", tmp, "--keys", keys, "--clock",
               CLOCK.replace("T", " "), "--png", png]
        if wait:
            cmd += ["--wait", str(wait)]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        with open(png, "rb") as fh:
            return read_png(fh.read())


def differing_pixels(canvas, picture):
    cw, ch, rgba = canvas
    pw, ph, rgb = picture
    if (cw, ch) != (pw, ph):
        return "canvas %dx%d, picture %dx%d" % (cw, ch, pw, ph)
    bad = sum(1 for p in range(cw * ch) if rgba[4 * p:4 * p + 3] != rgb[3 * p:3 * p + 3])
    return bad


def page_url(server, settings=None, steady=True):
    url = server.url + "?clock=" + CLOCK
    if steady:
        url += "&steady=1"
    if settings:
        url += "&settings=" + settings
    return url


def type_keys(page, keys):
    for key, code, vk, text in key_events(keys):
        page.key(key, code, vk, text)


def settled(page):
    """Waits until the program has read every key and waits for another or
    has ended."""
    return page.wait_for("(v => (v.state === 'key' || v.state === 'ended') && v.queued === 0)"
                         "(window.vornekal)", timeout=20)


def open_page(page, url):
    page.navigate(url)
    page.wait_for("window.vornekal && window.vornekal.waits >= 1")


def run_case(page, server, snap, case):
    name, keys, settings, wait = case
    open_page(page, page_url(server, settings))
    if wait:
        page.wait_for("window.vornekal.waits === %d" % wait)
    else:
        type_keys(page, keys)
        settled(page)
    bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, keys, settings, wait))
    return bad


def check_keys_stay(page, server):
    """Backspace and Tab go to the program, not to the browser."""
    open_page(page, page_url(server))
    settled(page)
    page.evaluate("window.vkSeen = []; window.addEventListener('keydown',"
                  " e => window.vkSeen.push([e.key, e.defaultPrevented]))")
    before = page.evaluate("[location.href, history.length]")
    for key in ("\t", "\b", "\x1b"):
        type_keys(page, key)
    for n in range(1, 13):
        page.key("F%d" % n, "F%d" % n, 111 + n)
    settled(page)
    seen = page.evaluate("window.vkSeen")
    after = page.evaluate("[location.href, history.length]")
    focus = page.evaluate("document.activeElement === document.body")
    problems = [k for k, prevented in seen if not prevented]
    if before != after:
        problems.append("the page moved: %s -> %s" % (before, after))
    if not focus:
        problems.append("the focus moved to %s" % page.evaluate("document.activeElement.id"))
    if len(seen) != 15:
        problems.append("%d of 15 keydowns seen" % len(seen))
    return problems


def check_restart(page, server, snap):
    """After the exit screen the button starts a new run, without a reload."""
    open_page(page, page_url(server))
    type_keys(page, "11\r ")
    page.wait_for("window.vornekal.state === 'ended'")
    line = page.evaluate("document.getElementById('status').textContent")
    problems = []
    if "ended" not in line:
        problems.append("the line under the canvas says %r" % line)
    page.evaluate("window.vkLoaded = performance.timeOrigin")
    page.evaluate("document.getElementById('restart').click()")
    page.wait_for("window.vornekal.state === 'pause'")
    settled(page)
    if page.evaluate("window.vkLoaded !== performance.timeOrigin"):
        problems.append("the page was reloaded")
    bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, "", None, None))
    if bad:
        problems.append("the new run's menu: %s pixels differ" % bad)
    return problems


def check_trap_line(page, server):
    open_page(page, page_url(server))
    type_keys(page, "40000\r")
    page.wait_for("window.vornekal.state === 'ended'")
    line = page.evaluate("document.getElementById('status').textContent")
    return [] if "Overflow" in line and "error 6" in line else ["the trap's line: %r" % line]


def check_touch_keyboard(page, server, snap):
    """A tap on the picture focuses the hidden field; what is typed into it
    (an on-screen keyboard's text) goes in as keys."""
    open_page(page, page_url(server))
    settled(page)
    page.evaluate("document.getElementById('screen').click()")
    problems = []
    if not page.evaluate("document.activeElement.id === 'touch-keys'"):
        problems.append("the tap left the focus on %r" % page.evaluate("document.activeElement.id"))
    page.call("Input.insertText", text="1")
    page.call("Input.insertText", text="3.5e6")
    settled(page)
    bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, "13.5e6", None, None))
    if bad:
        problems.append("%s pixels differ from the keys typed" % bad)
    return problems


def check_missing_bundle(page, site):
    """Without its data bundle the page says so under the canvas."""
    with tempfile.TemporaryDirectory() as folder:
        for name in ("index.html", "vornekal.js", "vornekal.wasm"):
            shutil.copy(os.path.join(site, name), folder)
        server = devtools.FileServer(folder)
        try:
            page.navigate(server.url)
            page.wait_for("window.vornekal && window.vornekal.state === 'ended'")
            line = page.evaluate("document.getElementById('status').textContent")
        finally:
            server.close()
    return [] if "vornekal.data" in line else ["the line says %r" % line]


def check_idle(page, server):
    """At a key wait, with the cursor blinking, the page does next to
    nothing: no polling loop. Reports the script and task time per second."""
    open_page(page, page_url(server, steady=False))
    settled(page)
    page.call("Performance.enable")

    def metrics():
        m = page.call("Performance.getMetrics")["metrics"]
        return {x["name"]: x["value"] for x in m}

    first = metrics()
    time.sleep(3)
    last = metrics()
    seconds = last["Timestamp"] - first["Timestamp"]
    task = (last["TaskDuration"] - first["TaskDuration"]) / seconds
    script = (last["ScriptDuration"] - first["ScriptDuration"]) / seconds
    problems = []
    # A loop that polls for keys would keep the main thread busy all along.
    if task > 0.05:
        problems.append("the main thread was busy %.1f%% of the wait" % (100 * task))
    return problems, "busy %.2f%% (script %.2f%%) at a key wait" % (100 * task, 100 * script)


def check_blink(page, server, snap):
    """At a key wait the cursor blinks on the screen, two pictures in turn,
    while the canvas keeps the picture with the cursor drawn."""
    open_page(page, page_url(server, steady=False))
    settled(page)
    box = page.evaluate("(r => [r.left, r.top, r.width, r.height])"
                        "(document.getElementById('screen').getBoundingClientRect())")
    clip = {"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}
    shown = []
    deadline = time.monotonic() + 1.5  # five and a half half periods
    while time.monotonic() < deadline:
        shot = page.call("Page.captureScreenshot", format="png", clip=clip)["data"]
        if not shown or shown[-1] != shot:
            shown.append(shot)
    problems = []
    if len(set(shown)) != 2 or len(shown) < 4:
        problems.append("%d pictures, %d changes on the screen in 1.5 s" %
                        (len(set(shown)), len(shown) - 1))
    bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, "", None, None))
    if bad:
        problems.append("the canvas: %s pixels differ" % bad)
    return problems, "%d changes in 1.5 s" % (len(shown) - 1)


def check_key_paint(page, server):
    """A typed key paints once, no more than the area that changed."""
    open_page(page, page_url(server))
    settled(page)
    before = page.canvas_rgba()
    paints = page.evaluate("window.vornekal.paints")
    type_keys(page, "7")
    settled(page)
    after = page.canvas_rgba()
    v = page.evaluate("window.vornekal")
    w, h = after[0], after[1]
    changed = [p for p in range(w * h) if before[2][4 * p:4 * p + 4] != after[2][4 * p:4 * p + 4]]
    xs = [p % w for p in changed]
    ys = [p // w for p in changed]
    area = (max(xs) - min(xs) + 1) * (max(ys) - min(ys) + 1) if changed else 0
    painted = v["lastPaint"]["width"] * v["lastPaint"]["height"]
    problems = []
    if v["paints"] != paints + 1:
        problems.append("%d paints for one key" % (v["paints"] - paints))
    if painted > area:
        problems.append("painted %d pixels where %d changed" % (painted, area))
    return problems, "one key: one putImageData of %dx%d pixels" % (
        v["lastPaint"]["width"], v["lastPaint"]["height"])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("snap")
    ap.add_argument("--only", help="only cases whose name contains this")
    a = ap.parse_args()

    server = devtools.FileServer(a.site)
    browser = devtools.Browser()
    failures = 0
    try:
        page = browser.page()
        for case in CASES:
            if a.only and a.only not in case[0]:
                continue
            bad = run_case(page, server, a.snap, case)
            print("%-40s %s" % (case[0], "ok" if bad == 0 else "FAIL: %s pixels differ" % bad))
            failures += bad != 0
        if not a.only:
            for name, check in (("Backspace, Tab, Escape, F1-F12 stay in the page",
                                 lambda: check_keys_stay(page, server)),
                                ("the restart button", lambda: check_restart(page, server, a.snap)),
                                ("the line under the canvas after the trap",
                                 lambda: check_trap_line(page, server)),
                                ("the on-screen keyboard's text",
                                 lambda: check_touch_keyboard(page, server, a.snap)),
                                ("a page without its data bundle",
                                 lambda: check_missing_bundle(page, a.site)),
                                ("an idle key wait", lambda: check_idle(page, server)),
                                ("the cursor's blink",
                                 lambda: check_blink(page, server, a.snap)),
                                ("a typed key's paint", lambda: check_key_paint(page, server))):
                result = check()
                problems, note = result if isinstance(result, tuple) else (result, "")
                print("%-40s %s%s" % (name, "ok" if not problems else "FAIL: " + "; ".join(problems),
                                      " (%s)" % note if note else ""))
                failures += bool(problems)
        page.close()
    finally:
        browser.close()
        server.close()
    print("browser tests: %s" % ("all passed" if failures == 0 else "%d FAILED" % failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
