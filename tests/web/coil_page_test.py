#!/usr/bin/python3
"""The coil designer (coil.html) in headless Chromium against the native
vornekal-coil: its figures for random designs (a dozen through the page:
the module's own tests take many more), refusals beside their fields with
the command line's words, the address, the design file out and in, the
pinned design, keyboard-only entry, a 320 px window, the pictures with
their tables, and an offline reload.

Usage: /usr/bin/python3 tests/web/coil_page_test.py SITE_DIR VORNEKAL_COIL [--only NAME]
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "coil"))
import devtools  # noqa: E402
from check_cli import replaced  # noqa: E402

RELATIVE = 1e-9
# The page's own default design, as flags.
DEFAULT = ["--turns", "725", "--diameter", "58cm", "--length", "160cm", "--wire", "awg12",
           "--base-height", "15cm", "--toroid", "90x30cm", "--toroid-height", "195cm",
           "--primary", "spiral", "--primary-turns", "12", "--primary-inner-diameter", "70cm",
           "--primary-spacing", "2cm", "--primary-conductor", "0.25in", "--primary-height", "10cm",
           "--tank-capacitance", "30nF", "--nst-voltage", "15kV", "--nst-current", "60mA",
           "--line-frequency", "60Hz", "--bank-unit", "0.15uF", "--bank-unit-voltage", "2kV",
           "--safety-factor", "2"]
# Values the command line refuses, each typed into its field of the
# default design.
REFUSED = [("--turns", "5"), ("--turns", "725x"), ("--diameter", "58"), ("--wire", "awg99"),
           ("--toroid", "90cm"), ("--toroid-height", "160cm"), ("--tank-capacitance", "30nH"),
           ("--line-frequency", "60")]


def native(coil, args):
    run = subprocess.run([coil] + args, capture_output=True, text=True)
    return run.returncode, run.stdout, run.stderr


def differences(a, b, where=""):
    """Where two JSON values differ: numbers beyond RELATIVE, anything else
    at all. A convergence estimate is itself a relative error, the
    difference of two solutions, whose last digits are the rounding of
    each platform's own libm: it is held to RELATIVE of the figure it
    estimates."""
    if isinstance(a, dict) and isinstance(b, dict):
        out = ["%s/%s missing" % (where, k) for k in set(a) ^ set(b)]
        for k in set(a) & set(b):
            out += differences(a[k], b[k], where + "/" + k)
        return out
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return ["%s: %d against %d items" % (where, len(a), len(b))]
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in differences(x, y, "%s[%d]" % (where, i))]
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        scale = 1 if "/convergence/" in where else max(abs(a), abs(b))
        if abs(a - b) > RELATIVE * scale:
            return ["%s: %r against %r" % (where, a, b)]
        return []
    return [] if a == b else ["%s: %r against %r" % (where, a, b)]


def random_design(rng):
    """A design the solver takes: a secondary, and now and then a top load,
    a room and a primary."""
    length = rng.uniform(0.3, 1.2)
    turns = rng.randint(300, 1200)
    wire = length / turns * rng.uniform(0.5, 0.9)
    base = rng.uniform(0.05, 0.4)
    args = ["--turns", str(turns), "--diameter", "%.1fcm" % rng.uniform(10, 40),
            "--length", "%.1fcm" % (100 * length), "--wire", "%.3fmm" % (1000 * wire),
            "--base-height", "%.1fcm" % (100 * base)]
    if rng.random() < 0.6:
        args += ["--toroid", "%dx%dcm" % (rng.randint(40, 70), rng.randint(10, 18)),
                 "--toroid-gap", "%.1fcm" % rng.uniform(2, 20)]
    elif rng.random() < 0.5:
        args += ["--sphere", "%dcm" % rng.randint(20, 40), "--sphere-gap", "%dcm" % rng.randint(2, 20)]
    if rng.random() < 0.5:
        args += ["--primary", "spiral", "--primary-turns", str(rng.randint(5, 12)),
                 "--primary-inner-diameter", "%dcm" % rng.randint(50, 60),
                 "--primary-spacing", "2cm", "--primary-conductor", "6mm",
                 "--primary-height", "%.1fcm" % (100 * base - 2),
                 "--tank-capacitance", "%dnF" % rng.randint(10, 40)]
    if rng.random() < 0.3:
        args += ["--ground", "metal"]
    return args


def as_hash(args):
    return "#" + urllib.parse.urlencode([(args[i][2:], args[i + 1]) for i in range(0, len(args), 2)])


def open_design(page, server, args=None):
    # A page of its own: a change of the address's fragment alone would
    # keep the document and its last result.
    page.navigate("about:blank")
    page.navigate(server.url + "coil.html" + (as_hash(args) if args else ""))
    return wait_current(page)


def wait_current(page, timeout=60):
    try:
        page.wait_for("window.vkCoil && vkCoil.current", timeout=timeout)
    except TimeoutError:
        raise TimeoutError("no current result: %s" % page.evaluate(
            "window.vkCoil && [vkCoil.refusal, document.getElementById('state').textContent]"))
    return json.loads(page.evaluate("JSON.stringify(vkCoil.result)"))


def set_field(page, flag, value):
    """A field's new text, as typing it would leave it (one input event)."""
    page.evaluate("(f => { f.value = %s; f.dispatchEvent(new Event('input', {bubbles: true})); })"
                  "(vkCoil.fields[%s])" % (json.dumps(value), json.dumps(flag)))


def check_numbers(page, server, coil, cases):
    """Random designs through the address and the table: the page's JSON is
    the command line's, and the table's fundamental is that JSON's."""
    rng = random.Random(20270103)
    problems = []
    for n in range(cases):
        args = random_design(rng)
        status, out, err = native(coil, args + ["--json"])
        if status != 0:
            problems.append("design %d refused natively: %s" % (n, err.strip()))
            continue
        try:
            shown = open_design(page, server, args)
        except TimeoutError:
            problems.append("design %d (%s): %s" % (n, " ".join(args), page.evaluate(
                "document.getElementById('state').textContent")))
            continue
        bad = differences(json.loads(out), shown)
        if bad:
            problems.append("design %d (%s): %s" % (n, " ".join(args), "; ".join(bad[:3])))
        cell = page.evaluate("Number(document.querySelector('#results tbody tr td').dataset.value)")
        if differences(cell, json.loads(out)["secondary"]["frequency_hz"]):
            problems.append("design %d: the table shows %r" % (n, cell))
    # An edit: out of date at once, then the command line's answer.
    open_design(page, server)
    set_field(page, "--turns", "700")
    if page.evaluate("vkCoil.current || !document.getElementById('results').classList"
                     ".contains('stale')"):
        problems.append("an edit's old result was shown as current")
    shown = wait_current(page)
    bad = differences(json.loads(native(coil, replaced(DEFAULT, "--turns", "700") + ["--json"])[1]),
                      shown)
    if bad:
        problems.append("after an edit: " + "; ".join(bad[:3]))
    return problems, "%d designs" % cases


def check_refusals(page, server, coil):
    """Each refusal beside its field, in the command line's words, the field
    marked invalid and described by it; the figures marked out of date."""
    problems = []
    open_design(page, server)
    for flag, value in REFUSED:
        status, _, err = native(coil, replaced(DEFAULT, flag, value))
        if status != 2:
            problems.append("%s %s: native status %d" % (flag, value, status))
            continue
        set_field(page, flag, value)
        try:
            page.wait_for("vkCoil.refusal !== ''", timeout=20)
        except TimeoutError:
            problems.append("%s %s: no refusal" % (flag, value))
            continue
        seen = page.evaluate(
            "(f => { const e = document.getElementById(f.id + '-error');"
            " return [e.textContent, f.getAttribute('aria-invalid'),"
            " f.getAttribute('aria-describedby').split(' ').includes(e.id),"
            " document.getElementById('results').classList.contains('stale')]; })"
            "(vkCoil.fields[%s])" % json.dumps(flag))
        if seen != [err.strip(), "true", True, True]:
            problems.append("%s %s: %r, not %r" % (flag, value, seen, err.strip()))
        set_field(page, flag, DEFAULT[DEFAULT.index(flag) + 1])
        wait_current(page)
        if page.evaluate("document.querySelectorAll('[aria-invalid]').length"):
            problems.append("%s: still marked after the good value" % flag)
    return problems, "%d refusals" % len(REFUSED)


def check_link(page, server):
    """The address holds the design: opened anew, the same form and figures."""
    open_design(page, server)
    set_field(page, "--turns", "650")
    set_field(page, "--sphere", "30cm")
    set_field(page, "--toroid", "")
    set_field(page, "--toroid-height", "")
    set_field(page, "--sphere-gap", "5cm")
    set_field(page, "--tank-capacitance", "40nF")
    before = wait_current(page)
    url = page.evaluate("location.href")
    form = page.evaluate("JSON.stringify(vkCoil.args())")
    page.navigate("about:blank")
    page.navigate(url)
    after = wait_current(page)
    problems = differences(before, after)
    if page.evaluate("JSON.stringify(vkCoil.args())") != form:
        problems.append("the form came back as %s" % page.evaluate("JSON.stringify(vkCoil.args())"))
    return problems


def check_files(page, server, coil):
    """Save JSON writes the command line's --json; the command line reads it
    back with --from to the same figures; Open JSON fills the form with it."""
    problems = []
    folder = tempfile.mkdtemp(prefix="vk-coil-files-")
    try:
        design = replaced(replaced(replaced(DEFAULT, "--turns", "650"), "--ground", "metal"),
                          "--tank-capacitance", "40nF")
        shown = open_design(page, server, design)
        page.call("Page.setDownloadBehavior", behavior="allow", downloadPath=folder)
        page.evaluate("document.getElementById('save-json').click()")
        saved = os.path.join(folder, "design.json")
        deadline = time.monotonic() + 10
        while not os.path.exists(saved) and time.monotonic() < deadline:
            time.sleep(0.05)
        if not os.path.exists(saved):
            return ["Save JSON wrote no file"]
        time.sleep(0.2)
        with open(saved) as fh:
            problems += ["saved: " + d for d in differences(json.load(fh), shown)]
        status, out, err = native(coil, ["--from", saved, "--json"])
        if status != 0:
            return problems + ["--from refused the saved file: " + err.strip()]
        problems += ["--from: " + d for d in differences(json.loads(out), shown)]
        # Into a page that shows another design.
        open_design(page, server)
        page.call("DOM.enable")
        root = page.call("DOM.getDocument")["root"]["nodeId"]
        node = page.call("DOM.querySelector", nodeId=root, selector="#open-json")["nodeId"]
        page.evaluate("vkCoil.current = false")
        page.call("DOM.setFileInputFiles", nodeId=node, files=[saved])
        opened = wait_current(page)
        problems += ["opened: " + d for d in differences(opened, json.loads(out))]
    finally:
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        os.rmdir(folder)
    return problems


def check_compare(page, server):
    """A pinned design beside the form's: both columns and the difference,
    both profiles."""
    open_design(page, server)
    page.evaluate("document.getElementById('pin').click()")
    old = page.evaluate("vkCoil.result.secondary.frequency_hz")
    set_field(page, "--turns", "650")
    new = wait_current(page)["secondary"]["frequency_hz"]
    row = page.evaluate("[...document.querySelector('#results tbody tr').cells]"
                        ".map(c => [c.textContent, c.dataset.value || '',"
                        " getComputedStyle(c).display])")
    problems = []
    if row[2][1] != repr(old) and float(row[2][1] or "nan") != old:
        problems.append("pinned column shows %r, not %r" % (row[2][1], old))
    expected = "%+.2f %%" % (100 * (new - old) / old)
    if row[3][0] != expected or "none" in (row[2][2], row[3][2]):
        problems.append("difference %r (%s), not %r" % (row[3][0], row[3][2], expected))
    if page.evaluate("document.querySelectorAll('#profile path.pinned').length") != 2:
        problems.append("the profile does not show the pinned design")
    page.evaluate("document.getElementById('unpin').click()")
    if page.evaluate("getComputedStyle(document.querySelector('#results tbody tr td.pinned'))"
                     ".display") != "none":
        problems.append("unpinned, the pinned column stays")
    return problems


def check_pictures(page, server):
    """The three pictures drawn, each with its table of the same things."""
    result = open_design(page, server)
    page.wait_for("vkCoil.sweep.done", timeout=60)
    counts = page.evaluate("""({
      winding: document.querySelectorAll('#side rect.winding').length,
      load: document.querySelectorAll('#side .load').length,
      primary: document.querySelectorAll('#side circle.primary').length,
      sideRows: document.querySelectorAll('#side-table tbody tr').length,
      curves: document.querySelectorAll('#profile path.voltage, #profile path.current').length,
      profileRows: document.querySelectorAll('#profile-table tbody tr').length,
      points: document.querySelectorAll('#sweep circle').length,
      marks: document.querySelectorAll('#sweep circle.mark').length,
      sweepRows: document.querySelectorAll('#sweep-table tbody tr').length,
      tablesReachable: [...document.querySelectorAll('.table-box')].every(b => b.tabIndex === 0),
    })""")
    nodes = len(result["secondary"]["profile"]["height_m"])
    expected = {"winding": 1, "load": 1, "primary": 24, "sideRows": 7, "curves": 2,
                "profileRows": nodes, "points": 7, "marks": 1, "sweepRows": 7,
                "tablesReachable": True}
    return ["%s: %r, not %r" % (k, counts[k], v) for k, v in expected.items() if counts[k] != v]


def check_keyboard(page, server, coil):
    """Tab reaches every control, each with its focus ring; a design typed
    with keys alone gives the command line's figures."""
    open_design(page, server)
    page.evaluate("document.activeElement && document.activeElement.blur()")
    seen = []
    for _ in range(120):
        page.key("Tab", "Tab", 9)
        seen.append(page.evaluate(
            "(e => [e.id, getComputedStyle(e).outlineStyle])(document.activeElement)"))
    ids = {s[0] for s in seen}
    wanted = page.evaluate("[...document.querySelectorAll('#design input, #design select,"
                           " #controls button, #controls input[type=radio]:checked, .table-box')]"
                           ".filter(e => e.getClientRects().length).map(e => e.id || null)")
    problems = ["%s not reached by Tab" % w for w in wanted if w and w not in ids]
    unmarked = sorted({s[0] for s in seen if s[0] and s[1] == "none"})
    if unmarked:
        problems.append("no focus ring on %s" % ", ".join(unmarked[:5]))
    # Focus the length field by Tab from the first field, select it, type.
    page.evaluate("vkCoil.fields['--turns'].focus()")
    for _ in range(2):
        page.key("Tab", "Tab", 9)
    if page.evaluate("document.activeElement.dataset.flag") != "--length":
        return problems + ["Tab from turns went to %s" % page.evaluate("document.activeElement.id")]
    page.key("a", "KeyA", 65, modifiers=2)  # Ctrl+A
    for ch in "150cm":
        page.key(ch, "", ord(ch.upper()), ch)
    page.wait_for("vkCoil.fields['--length'].value === '150cm'")
    shown = wait_current(page)
    expected = json.loads(native(coil, replaced(DEFAULT, "--length", "150cm") + ["--json"])[1])
    return problems + differences(expected, shown)[:3]


def check_narrow(page, server):
    """At 320 CSS pixels: one column, nothing wider than the window."""
    page.call("Emulation.setDeviceMetricsOverride", width=320, height=640, deviceScaleFactor=2,
              mobile=True)
    try:
        open_design(page, server)
        seen = page.evaluate("""(() => {
          const d = document.getElementById('design').getBoundingClientRect();
          const o = document.getElementById('out').getBoundingClientRect();
          return [document.documentElement.scrollWidth, d.left === o.left, o.top >= d.bottom];
        })()""")
    finally:
        page.call("Emulation.clearDeviceMetricsOverride")
    return [] if seen[0] <= 320 and seen[1] and seen[2] else \
        ["at 320 px: %d px wide, one column %s" % (seen[0], seen[1] and seen[2])]


def check_offline(page, site):
    """After one visit of the calculator's page, the designer opens and
    solves with the server stopped."""
    server = devtools.FileServer(site)
    try:
        page.navigate(server.url)
        page.evaluate("navigator.serviceWorker.ready.then(() => { window.vkWorker = true; })")
        page.wait_for("window.vkWorker === true", timeout=30)
    finally:
        server.close()
    problems = []
    try:
        page.navigate(server.url + "coil.html")
        wait_current(page, timeout=30)
    except (TimeoutError, RuntimeError) as e:
        problems.append("offline: %s" % e)
    page.evaluate("navigator.serviceWorker.getRegistrations()"
                  ".then(rs => rs.forEach(r => r.unregister()))", await_promise=True)
    page.evaluate("caches.keys().then(ks => Promise.all(ks.map(k => caches.delete(k))))",
                  await_promise=True)
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("coil")
    ap.add_argument("--only", help="only checks whose name contains this")
    ap.add_argument("--cases", type=int, default=12)
    a = ap.parse_args()

    server = devtools.FileServer(a.site)
    browser = devtools.Browser()
    try:
        page = browser.page()
        checks = (("figures against vornekal-coil --json",
                   lambda: check_numbers(page, server, a.coil, a.cases)),
                  ("refusals beside their fields", lambda: check_refusals(page, server, a.coil)),
                  ("the address holds the design", lambda: check_link(page, server)),
                  ("JSON out, --from, JSON in", lambda: check_files(page, server, a.coil)),
                  ("a pinned design compared", lambda: check_compare(page, server)),
                  ("the pictures and their tables", lambda: check_pictures(page, server)),
                  ("keyboard alone", lambda: check_keyboard(page, server, a.coil)),
                  ("320 px wide", lambda: check_narrow(page, server)),
                  ("offline after the other page's visit", lambda: check_offline(page, a.site)))
        failures = devtools.run_checks(checks, a.only)
        page.close()
    finally:
        browser.close()
        server.close()
    print("coil page tests: %s" % ("all passed" if failures == 0 else "%d FAILED" % failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
