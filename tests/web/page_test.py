#!/usr/bin/python3
"""The page in headless Chromium: keys typed as key events, the canvas
compared pixel for pixel with vornekal-snap --png and the text layer line
for line with vornekal-snap --text for the same keys and clock, and the
page's own behaviour (keys kept from the browser and left to it, the
restart button, the touch keys on a phone, links that type keys, the
address's options, offline reloads, what each failure to start says, an
idle key wait).

Usage: /usr/bin/python3 tests/web/page_test.py SITE_DIR VORNEKAL_SNAP [--only NAME]
"""

import argparse
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request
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


def snap_run(snap, keys, settings, wait, clock=CLOCK):
    """vornekal-snap's picture (width, height, RGB) and text lines."""
    with tempfile.TemporaryDirectory() as tmp:
        if settings:
            with open(os.path.join(tmp, "tscrset.chr"), "w") as fh:
                fh.write(settings + "\r\n")
        png = os.path.join(tmp, "out.png")
        text = os.path.join(tmp, "out.txt")
        cmd = [snap, "--dir", tmp, "--keys", keys, "--clock",
               clock.replace("T", " "), "--png", png, "--text", text]
        if wait:
            cmd += ["--wait", str(wait)]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        with open(png, "rb") as fh:
            picture = read_png(fh.read())
        with open(text, encoding="utf-8") as fh:
            return picture, fh.read()


def snap_picture(snap, keys, settings, wait):
    return snap_run(snap, keys, settings, wait)[0]


def snap_text(snap, keys, settings=None, clock=CLOCK):
    return snap_run(snap, keys, settings, None, clock)[1]


def page_text(page):
    """The text layer's lines, as the page's Copy gives them."""
    return page.evaluate("vkScreenText.lines()")


def text_problem(page, expected):
    got = page_text(page)
    if got == expected:
        return None
    got_lines, want_lines = got.split("\n"), expected.split("\n")
    for i, (a, b) in enumerate(zip(got_lines, want_lines)):
        if a != b:
            return "text row %d: %r, snap: %r" % (i + 1, a, b)
    return "%d text rows, snap %d" % (len(got_lines), len(want_lines))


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
    """Pixels that differ, or what differs in the text layer (which a key
    wait sets, so not at the title's pause)."""
    name, keys, settings, wait = case
    open_page(page, page_url(server, settings))
    if wait:
        page.wait_for("window.vornekal.waits === %d" % wait)
    else:
        type_keys(page, keys)
        settled(page)
    picture, text = snap_run(snap, keys, settings, wait)
    bad = differing_pixels(page.canvas_rgba(), picture)
    if bad == 0 and not wait and page.evaluate("window.vornekal.state") == "key":
        return text_problem(page, text) or 0
    return bad


# Modifier bits of Input.dispatchKeyEvent.
ALT, CTRL, META = 1, 2, 4
# key, code, virtual key code, modifiers: what a person presses.
PROGRAM_KEYS = [("Tab", "Tab", 9, 0), ("Backspace", "Backspace", 8, 0),
                ("Escape", "Escape", 27, 0)] + [
    ("F%d" % n, "F%d" % n, 111 + n, 0) for n in (1, 2, 3, 4, 6, 7, 8, 9, 10)]
BROWSER_KEYS = [("F5", "F5", 116, 0), ("F11", "F11", 122, 0), ("F12", "F12", 123, 0),
                ("r", "KeyR", 82, CTRL), ("l", "KeyL", 76, CTRL), ("Tab", "Tab", 9, CTRL),
                ("ArrowLeft", "ArrowLeft", 37, ALT), ("c", "KeyC", 67, CTRL),
                ("r", "KeyR", 82, META)]


def check_keys_stay(page, server):
    """Backspace, Tab, Escape and the F-keys go to the program, not to the
    browser; the browser's shortcuts (F5, F11, F12, keys with Ctrl, Alt or
    Meta) are left to it, and the program does not see them."""
    open_page(page, page_url(server))
    settled(page)
    page.evaluate("window.vkSeen = []; window.addEventListener('keydown',"
                  " e => window.vkSeen.push([e.key, e.defaultPrevented]))")
    before = page.evaluate("[location.href, history.length]")
    for key, code, vk, modifiers in PROGRAM_KEYS + BROWSER_KEYS:
        page.key(key, code, vk, modifiers=modifiers)
    settled(page)
    seen = page.evaluate("window.vkSeen")
    after = page.evaluate("[location.href, history.length]")
    focus = page.evaluate("document.activeElement === document.body")
    problems = []
    if len(seen) != len(PROGRAM_KEYS) + len(BROWSER_KEYS):
        return ["%d of %d keydowns seen" % (len(seen), len(PROGRAM_KEYS) + len(BROWSER_KEYS))]
    for (key, prevented), wanted in zip(seen, PROGRAM_KEYS + BROWSER_KEYS):
        if prevented != (wanted in PROGRAM_KEYS):
            problems.append("%s%s %s" % ("+".join(n for n, bit in (("Alt", ALT), ("Ctrl", CTRL),
                                                                   ("Meta", META))
                                                  if wanted[3] & bit) + "+" if wanted[3] else "",
                                         key, "cancelled" if prevented else "left to the browser"))
    if before != after:
        problems.append("the page moved: %s -> %s" % (before, after))
    if not focus:
        problems.append("the focus moved to %s" % page.evaluate("document.activeElement.id"))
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


def tap(page, x, y):
    for kind in ("touchStart", "touchEnd"):
        page.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y}] if kind == "touchStart" else [])


def centre(page, selector):
    return page.evaluate("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                         "(document.querySelector(%s).getBoundingClientRect())" % json.dumps(selector))


def on_phone(page, on):
    """A phone held upright (390 x 844 CSS pixels, three device pixels
    each, touch), or the desktop again."""
    if on:
        page.call("Emulation.setDeviceMetricsOverride", width=390, height=844,
                  deviceScaleFactor=3, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    else:
        page.call("Emulation.clearDeviceMetricsOverride")
        page.call("Emulation.setTouchEmulationEnabled", enabled=False)


def check_phone(page, server, snap):
    """On a phone the screen spans the width; its touch keys type a
    calculation; a tap on the screen focuses the hidden field, whose text
    (an on-screen keyboard's) goes in as keys."""
    on_phone(page, True)
    problems = []
    width = 0
    try:
        open_page(page, page_url(server))
        settled(page)
        width = page.evaluate("document.getElementById('screen').getBoundingClientRect().width")
        if width < 380:
            problems.append("the screen is %.1f CSS pixels wide" % width)
        if not page.evaluate("getComputedStyle(document.getElementById('touch-row')).display"
                             " !== 'none'"):
            problems.append("no touch keys")
        for key in ["1", "Enter", "3", ".", "5", "E", "6", "Enter"]:
            tap(page, *centre(page, "#touch-row [data-key=%s]" % json.dumps(key)))
        settled(page)
        problem = text_problem(page, snap_text(snap, "1\r3.5E6\r"))
        if problem:
            problems.append("the touch keys: " + problem)
        # The other way to type: the phone's own keyboard.
        open_page(page, page_url(server))
        settled(page)
        tap(page, *centre(page, "#frame"))
        if not page.evaluate("document.activeElement.id === 'touch-keys'"):
            problems.append("the tap left the focus on %r" %
                            page.evaluate("document.activeElement.id"))
        page.call("Input.insertText", text="1")
        page.call("Input.insertText", text="3.5e6")
        settled(page)
        bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, "13.5e6", None, None))
        if bad:
            problems.append("%s pixels differ from the keys typed on the keyboard" % bad)
    finally:
        on_phone(page, False)
    return problems, "the screen %.0f CSS pixels wide" % width


def grant_clipboard(page, server):
    page.call("Browser.grantPermissions", origin=server.url.rstrip("/"),
              permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])


def check_copy(page, server, snap):
    """The screen's text selected and copied, and the Copy button, give the
    lines of vornekal-snap --text."""
    keys = "1\r3.5e6\r"
    open_page(page, page_url(server))
    type_keys(page, keys)
    settled(page)
    expected = snap_text(snap, keys)
    grant_clipboard(page, server)
    selected = page.evaluate("(() => { const s = getSelection();"
                             " s.selectAllChildren(document.getElementById('text'));"
                             " return s.toString(); })()")
    problems = []
    # A selection ends its last line without a line end.
    if selected + "\n" != expected:
        problems.append("the selection differs: %r" % selected[:160])
    page.evaluate("getSelection().removeAllRanges(); document.getElementById('copy').click()")
    copied = page.wait_for("window.vornekal.copied", timeout=5)
    if copied != expected:
        problems.append("Copy gave %r" % copied[:160])
    if "85.71429" not in expected:
        problems.append("the wavelength is not on the screen copied")
    return problems


def check_link(page, server, snap):
    """?keys= types its keys at the start, and Link gives the address of the
    screen reached; a script over 2,000 keys, or one that cannot be read, is
    refused with a word, and markup in it reaches the program as keys."""
    problems = []
    page.navigate(server.url + "?clock=" + CLOCK + "&steady=1&keys=1%5Cr3.5E6%5Cr")
    settled(page)
    problem = text_problem(page, snap_text(snap, "1\r3.5E6\r"))
    if problem:
        problems.append("?keys=: " + problem)
    grant_clipboard(page, server)
    type_keys(page, "y2\r1\r")
    settled(page)
    page.evaluate("document.getElementById('link').click()")
    link = page.wait_for("window.vornekal.copied", timeout=5)
    page.navigate(link)
    settled(page)
    problem = text_problem(page, snap_text(snap, "1\r3.5E6\ry2\r1\r"))
    if problem:
        problems.append("the link %s: %s" % (link, problem))
    for keys, said in (("1" * 2000 + "\\r", "2001 keys, more than the 2000"),
                       ("1\\q", "\\q"), ("1" * 20000, "20000 characters"),
                       ("1\0" + "\\r", "NUL")):
        page.navigate(server.url + "?keys=" + urllib.parse.quote(keys))
        settled(page)
        line = page.evaluate("document.getElementById('status').textContent")
        if "?keys= was not typed" not in line or said not in line:
            problems.append("%s...: the line says %r" % (keys[:8], line))
        if page.evaluate("vkScreenText.title()") != "Vornekal: the main menu":
            problems.append("%s...: the page did not stay at the menu" % keys[:8])
    markup = "<img src=x onerror=alert(1)>"
    page.navigate(server.url + "?keys=" + urllib.parse.quote(markup))
    settled(page)
    if page.evaluate("document.querySelectorAll('img').length") != 0:
        problems.append("markup from ?keys= reached the page")
    if page.evaluate("vkPage.script") != markup:
        problems.append("the markup was not typed as keys: %r" % page.evaluate("vkPage.script"))
    return problems


def check_clock(page, server, snap):
    """?clock= is read as the program reads its clocks: a time out of range
    is refused with a word, a leap second and the 31st of any month taken."""
    problems = []
    page.navigate(server.url + "?steady=1&clock=9999-99-99T99:99:99")
    settled(page)
    line = page.evaluate("document.getElementById('status').textContent")
    if "?clock=" not in line:
        problems.append("9999-99-99T99:99:99 was taken: the line says %r" % line)
    clock = "2026-02-31T23:59:60"
    page.navigate(server.url + "?steady=1&clock=" + clock)
    settled(page)
    problem = text_problem(page, snap_text(snap, "", clock=clock))
    if problem:
        problems.append(clock + ": " + problem)
    return problems


def check_restart_keys(page, server):
    """After the end the keyboard is the page's: Tab reaches the restart
    button and Enter on it starts a new run."""
    open_page(page, page_url(server))
    type_keys(page, "11\r ")
    page.wait_for("window.vornekal.state === 'ended'")
    for _ in range(10):
        page.key("Tab", "Tab", 9)
        if page.evaluate("document.activeElement.id") == "restart":
            break
    else:
        return ["Tab did not reach the restart button"]
    page.key("Enter", "Enter", 13, "\r")
    page.wait_for("window.vornekal.state !== 'ended'", timeout=5)
    settled(page)
    title = page.evaluate("vkScreenText.title()")
    return [] if title == "Vornekal: the main menu" else ["the new run is at %r" % title]


def check_offline(page, site, snap):
    """After one visit the page runs with the server stopped; a new build
    replaces the kept one."""
    server = devtools.FileServer(site)
    port = server.port
    try:
        open_page(page, page_url(server))
        settled(page)
        page.evaluate("navigator.serviceWorker.ready.then(() => { window.vkWorker = true; })")
        page.wait_for("window.vkWorker === true", timeout=20)
    finally:
        server.close()
    problems = []
    try:
        page.call("Page.reload")
        page.wait_for("document.readyState === 'complete' && window.vornekal &&"
                      " window.vornekal.waits >= 1", timeout=20)
        settled(page)
        bad = differing_pixels(page.canvas_rgba(), snap_picture(snap, "", None, None))
        if bad:
            problems.append("offline: %s pixels differ" % bad)
    except TimeoutError as e:
        problems.append("offline: %s" % e)
    # A new build at the same address: its worker replaces the old cache.
    with tempfile.TemporaryDirectory() as folder:
        newer = os.path.join(folder, "site")
        shutil.copytree(site, newer)
        worker = os.path.join(newer, "sw.js")
        with open(worker) as fh:
            text = fh.read()
        old = text.split("const BUILD = ")[1].split(";")[0]
        with open(worker, "w") as fh:
            fh.write(text.replace(old, '"newer"'))
        os.remove(worker + ".gz")
        server = devtools.FileServer(newer, port)
        try:
            page.navigate(page_url(server))
            page.evaluate("navigator.serviceWorker.getRegistration()"
                          ".then(r => r && r.update())", await_promise=True)
            page.wait_for("(caches.keys().then(k => { window.vkCaches = k.join(); }),"
                          " window.vkCaches === 'vornekal-newer')", timeout=20)
        except TimeoutError:
            problems.append("a new build left the caches %s" % page.evaluate("window.vkCaches"))
        finally:
            server.close()
    page.evaluate("navigator.serviceWorker.getRegistrations()"
                  ".then(rs => rs.forEach(r => r.unregister()))", await_promise=True)
    return problems


def status_line(page):
    return page.evaluate("[document.getElementById('status').textContent,"
                         " !document.getElementById('retry').hidden]")


def failed_start(page, url):
    page.navigate(url)
    page.wait_for("window.vornekal && window.vornekal.state === 'ended'", timeout=20)
    return status_line(page)


def check_failures(page, site, server):
    """Each failure to start says what happened and offers a retry: the
    program's file failing on the network, a browser without WebAssembly, the
    page opened from a file; without JavaScript the noscript line alone."""
    problems = []

    # The program's file: its request failed as it is made (not taken from
    # the browser's cache or the service worker's, which have it from the
    # visits before).
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.call("Network.setBypassServiceWorker", bypass=True)
    page.events = []
    page.call("Fetch.enable", patterns=[{"urlPattern": "*.wasm"}])
    page.navigate(page_url(server))
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for event in page.events:
            if event.get("method") == "Fetch.requestPaused":
                page.call("Fetch.failRequest", requestId=event["params"]["requestId"],
                          errorReason="ConnectionRefused")
        page.events = []
        if page.evaluate("window.vornekal !== undefined && window.vornekal.state === 'ended'"):
            break
        time.sleep(0.05)
    page.call("Fetch.disable")
    page.call("Network.setCacheDisabled", cacheDisabled=False)
    page.call("Network.setBypassServiceWorker", bypass=False)
    page.call("Network.disable")
    line, retry = status_line(page)
    if "network" not in line or not retry:
        problems.append("the network failing: %r (retry %s)" % (line, retry))

    script = page.call("Page.addScriptToEvaluateOnNewDocument",
                       source="delete window.WebAssembly;")["identifier"]
    try:
        line, retry = failed_start(page, page_url(server))
    finally:
        page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)
    if "WebAssembly" not in line or not retry:
        problems.append("no WebAssembly: %r (retry %s)" % (line, retry))

    line, retry = failed_start(page, "file://" + os.path.abspath(os.path.join(site, "index.html")))
    if "scripts/web.sh" not in line:
        problems.append("opened from a file: %r" % line)

    page.call("Emulation.setScriptExecutionDisabled", value=True)
    try:
        page.navigate(page_url(server))
        seen = page.evaluate("[document.getElementById('status').offsetParent === null,"
                             " document.getElementById('frame').offsetParent === null,"
                             " document.querySelector('.noscript') !== null &&"
                             " document.querySelector('.noscript').offsetParent !== null]")
    finally:
        page.call("Emulation.setScriptExecutionDisabled", value=False)
    if seen != [True, True, True]:
        problems.append("without JavaScript: status hidden, screen hidden, noscript shown: %s"
                        % seen)
    return problems


def with_script(page, source, action):
    """action() with `source` run in every new document before its own
    scripts."""
    script = page.call("Page.addScriptToEvaluateOnNewDocument", source=source)["identifier"]
    try:
        return action()
    finally:
        page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)


# Options longer than our server takes in an address (it answers 414 past
# 64 KB; others take megabytes): the option, a JavaScript expression of its
# text, and what the line under the menu says of it.
LONG = 1315000
LONG_OPTIONS = [
    ("clock", "'1'.repeat(%d)" % LONG, "?clock= takes a time"),
    ("settings", "'9,15,1,4,2,' + '5'.repeat(%d)" % LONG, "?settings= takes six numbers"),
    ("keys", "'1'.repeat(%d)" % LONG, "?keys= was not typed"),
]


def check_long_address(page, server):
    """An option of over a million characters is refused with the page's
    word for it, and the program runs: the address is made that long
    before the page's scripts read it."""
    problems = []
    for option, text, said in LONG_OPTIONS:
        source = ("history.replaceState(null, '', location.pathname + '?steady=1&%s=' +"
                  " encodeURIComponent(%s));" % (option, text))

        def opened():
            page.navigate(server.url)
            try:
                settled(page)
            except TimeoutError:
                pass
            return page.evaluate("[location.search.length, window.vornekal.state,"
                                 " document.getElementById('status').textContent,"
                                 " vkScreenText.title()]")

        length, state, line, title = with_script(page, source, opened)
        if length < LONG or state != "key" or said not in line or \
                title != "Vornekal: the main menu":
            problems.append("?%s= of %d characters: %s, %r, at %r" %
                            (option, length, state, line, title))
    return problems


# Ahead of the page's scripts: vkPage with `change` made to it (the page
# sets vkPage once).
ON_PAGE = ("Object.defineProperty(window, 'vkPage', {configurable: true,"
           " get() { return this.vkChanged; }, set(page) { %s; this.vkChanged = page; }});")
# A part of the start or of the run that throws or rejects: the script run
# ahead of the page's, the keys typed once it waits, and how the line under
# the screen begins.
FAULTS = [
    ("a throw as the options are read",
     "URLSearchParams.prototype.get = function () { throw new Error('no options'); };", "",
     "Vornekal could not start: no options"),
    ("a compile that gives no program",
     "WebAssembly.instantiateStreaming = () => Promise.resolve({instance: {exports: {}}});", "",
     "Vornekal could not start: "),
    ("a throw at the program's first wait",
     ON_PAGE % "page.waitBegins = function () { throw new Error('a broken page'); }", "",
     "Vornekal could not start: a broken page"),
    ("a throw as a key is read",
     ON_PAGE % ("const take = page.takeKey; page.takeKey = function () {"
                " if (this.keys.length) throw new Error('a broken key');"
                " return take.call(this); }"), "7",
     "Vornekal stopped: a broken key."),
]


def check_broken_start(page, server):
    """Whatever the start or the run throws or rejects ends in the page's
    failure line and its retry, never an endless "Loading"."""
    problems = []
    for name, source, keys, said in FAULTS:
        def broken():
            page.navigate(page_url(server))
            try:
                if keys:
                    settled(page)
                    type_keys(page, keys)
                page.wait_for("window.vornekal.state === 'ended'", timeout=20)
            except TimeoutError:
                pass
            return status_line(page)

        line, retry = with_script(page, source, broken)
        if not line.startswith(said) or not retry:
            problems.append("%s: %r (retry %s)" % (name, line, retry))
    return problems


def check_serving(site, server):
    """The server sends the gzip copy to a browser that takes it, and cache
    headers that keep the hashed files for good and ask again for the page
    and the worker."""
    problems = []
    wasm = next(n for n in os.listdir(site) if n.endswith(".wasm"))
    for name, cache in (("", "no-cache"), ("sw.js", "no-cache"),
                        (wasm, "public, max-age=31536000, immutable")):
        request = urllib.request.Request(server.url + name, headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request) as r:
            body, headers = r.read(), r.headers
        with open(os.path.join(site, name or "index.html"), "rb") as fh:
            plain = fh.read()
        if headers.get("Content-Encoding") != "gzip" or gzip.decompress(body) != plain:
            problems.append("%s: not its gzip copy" % (name or "/"))
        if headers.get("Cache-Control") != cache:
            problems.append("%s: Cache-Control %r" % (name or "/", headers.get("Cache-Control")))
    with open(os.path.join(site, wasm), "rb") as fh:
        plain = fh.read()
    with urllib.request.urlopen(server.url + wasm) as r:
        if r.headers.get("Content-Encoding") or r.read() != plain:
            problems.append("%s without gzip: not the file itself" % wasm)
        if r.headers.get("Content-Type") != "application/wasm":
            problems.append("%s: Content-Type %r" % (wasm, r.headers.get("Content-Type")))
    return problems


def check_policy(page, site, server):
    """The page's Content-Security-Policy holds, and nothing in the page
    breaks it: no inline script or handler, no violation from load to a
    result."""
    problems = []
    with open(os.path.join(site, "index.html"), encoding="utf-8") as fh:
        index = fh.read()
    policy = re.search(r'http-equiv="Content-Security-Policy"\s+content="([^"]*)"', index)
    wanted = ("default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "object-src 'none'",
              "base-uri 'none'")
    if not policy or any(w not in policy.group(1) for w in wanted):
        problems.append("the policy: %r" % (policy.group(1) if policy else None))
    if re.search(r"<script(?![^>]*\bsrc=)[^>]*>", index) or re.search(r"\son[a-z]+=", index):
        problems.append("an inline script or handler in index.html")
    script = page.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "window.vkViolations = []; document.addEventListener('securitypolicyviolation',"
        " e => window.vkViolations.push(e.violatedDirective + ' ' + e.blockedURI));"))["identifier"]
    try:
        open_page(page, page_url(server))
        type_keys(page, "1\r3.5e6\r")
        settled(page)
        violations = page.evaluate("window.vkViolations")
    finally:
        page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)
    if violations:
        problems.append("violations: %s" % violations)
    return problems


def check_missing_bundle(page, site):
    """Without its data bundle the page says so under the canvas."""
    with tempfile.TemporaryDirectory() as folder:
        for name in os.listdir(site):
            if ".data" not in name and name != "sw.js":
                shutil.copy(os.path.join(site, name), folder)
        server = devtools.FileServer(folder)
        try:
            page.navigate(server.url)
            page.wait_for("window.vornekal && window.vornekal.state === 'ended'")
            line = page.evaluate("document.getElementById('status').textContent")
        finally:
            server.close()
    return [] if "vornekal." in line and ".data" in line else ["the line says %r" % line]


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
            print("%-40s %s" % (case[0], "ok" if bad == 0 else "FAIL: %s" % (
                bad if isinstance(bad, str) else "%s pixels differ" % bad)))
            failures += bad != 0
        checks = (("the program's keys, the browser's keys",
                   lambda: check_keys_stay(page, server)),
                  ("the restart button", lambda: check_restart(page, server, a.snap)),
                  ("the line under the canvas after the trap",
                   lambda: check_trap_line(page, server)),
                  ("a phone: its width, touch keys, keyboard",
                   lambda: check_phone(page, server, a.snap)),
                  ("the screen's text selected and copied",
                   lambda: check_copy(page, server, a.snap)),
                  ("?keys= and the Link button",
                   lambda: check_link(page, server, a.snap)),
                  ("?clock= as the program reads it",
                   lambda: check_clock(page, server, a.snap)),
                  ("Tab and Enter after the end",
                   lambda: check_restart_keys(page, server)),
                  ("what each failure to start says",
                   lambda: check_failures(page, a.site, server)),
                  ("options of a million characters",
                   lambda: check_long_address(page, server)),
                  ("a start or a run that throws",
                   lambda: check_broken_start(page, server)),
                  ("offline, then a new build",
                   lambda: check_offline(page, a.site, a.snap)),
                  ("the server's encodings and cache headers",
                   lambda: check_serving(a.site, server)),
                  ("the Content-Security-Policy",
                   lambda: check_policy(page, a.site, server)),
                  ("a page without its data bundle",
                   lambda: check_missing_bundle(page, a.site)),
                  ("an idle key wait", lambda: check_idle(page, server)),
                  ("the cursor's blink",
                   lambda: check_blink(page, server, a.snap)),
                  ("a typed key's paint", lambda: check_key_paint(page, server)))
        failures += devtools.run_checks(checks, a.only)
        page.close()
    finally:
        browser.close()
        server.close()
    print("browser tests: %s" % ("all passed" if failures == 0 else "%d FAILED" % failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
