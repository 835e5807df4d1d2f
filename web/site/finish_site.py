#!/usr/bin/env python3
"""Writes the site from the build's page: every file a static host serves,
the program's files named after their contents, a gzip copy beside each
file worth compressing, and the service worker that keeps this build.

Usage: finish_site.py PAGE_DIR WEB_DIR FORMULAS_MD SITE_DIR [COIL_DIR]

PAGE_DIR holds what the compiler and gather_assets.py wrote (index.html,
vornekal.js, vornekal.wasm, vornekal.data, the fonts' notices); WEB_DIR is
web/ of the sources: the calculator's page in calculator/, the coil
designer's in coil/ (coil.html and its scripts, the solver's worker
script coil_worker.js), the site's own files (the service worker, the
manifest) beside this script in site/. COIL_DIR holds the coil solver's
module, vornekal-coil-worker.js and .wasm (without it, the site has no
designer). SITE_DIR is emptied and written
anew.
"""

import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Files whose names stay: the page's address, the worker's (a browser
# checks it for a new build), and what other pages link to.
PLAIN = ("index.html", "sw.js", "manifest.webmanifest", "formulas.html", "icon.svg",
         "icon-192.png", "icon-512.png", "fonts-copyright.txt", "fonts-licences.txt")
# Compressed copies for these; PNGs are compressed already.
COMPRESSED = (".html", ".js", ".css", ".wasm", ".data", ".svg", ".txt", ".webmanifest")


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def read(path):
    with open(path, "rb") as fh:
        return fh.read()


def write(site, name, data):
    with open(os.path.join(site, name), "wb") as fh:
        fh.write(data)


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return "%s.%s%s" % (stem, digest(data), ext)


def replace(data, old, new):
    """Every quoted mention of a file's name, which must be there."""
    count = 0
    for quote in (b'"', b"'"):
        q_old, q_new = quote + old.encode() + quote, quote + new.encode() + quote
        count += data.count(q_old)
        data = data.replace(q_old, q_new)
    if count == 0:
        sys.exit("finish_site.py: %s is not named in the file that loads it" % old)
    return data


def hashed_file(site, names, name, data):
    names[name] = hashed_name(name, data)
    write(site, names[name], data)


def hashed_script(site, names, script_name, script, parts):
    """A script and the files it loads, all named after their contents:
    `parts` (name, data) first, their names replaced in the script."""
    for name, data in parts:
        hashed_file(site, names, name, data)
        script = replace(script, name, names[name])
    hashed_file(site, names, script_name, script)


def page_with_parts(site, names, folder, page, own, written):
    """A page under its own name, its `own` files (from its folder) and
    those already `written` named in it after their contents."""
    html = read(os.path.join(folder, page))
    for name in own:
        hashed_file(site, names, name, read(os.path.join(folder, name)))
    for name in own + written:
        html = replace(html, name, names[name])
    write(site, page, html)


def coil_page(site, names, coil_src, coil_dir):
    """The coil designer: the solver's module under hashed names, which the
    worker script (whose own name the page asks for) locates."""
    worker = read(os.path.join(coil_src, "coil_worker.js"))
    for name in ("vornekal-coil-worker.js", "vornekal-coil-worker.wasm"):
        hashed_file(site, names, name, read(os.path.join(coil_dir, name)))
        worker = replace(worker, name, names[name])
    write(site, "coil_worker.js", worker)
    page_with_parts(site, names, coil_src, "coil.html", ("coil.js", "plots.js", "coil.css"), ())


def main():
    page, web, formulas, site = sys.argv[1:5]
    coil_dir = sys.argv[5] if len(sys.argv) > 5 else None
    calculator = os.path.join(web, "calculator")
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    names = {}

    # The program's files, named after their contents: first what the
    # script loads, then the script that now names them.
    hashed_script(site, names, "vornekal.js", read(os.path.join(page, "vornekal.js")),
                  [(n, read(os.path.join(page, n))) for n in ("vornekal.wasm", "vornekal.data")])
    page_with_parts(site, names, calculator, "index.html", ("layout.js", "page.css"),
                    ("vornekal.js",))
    if coil_dir:
        coil_page(site, names, os.path.join(web, "coil"), coil_dir)
    for name in ("fonts-copyright.txt", "fonts-licences.txt"):
        shutil.copyfile(os.path.join(page, name), os.path.join(site, name))
    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"),
                    os.path.join(site, "manifest.webmanifest"))
    subprocess.run([sys.executable, os.path.join(HERE, "icon.py"), site], check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "notes_page.py"), formulas,
                    os.path.join(site, "formulas.html"), names["page.css"]], check=True)

    # The worker: the files a visit loads, under a cache named after every
    # file of the build.
    build = digest("".join(n + digest(read(os.path.join(site, n)))
                           for n in sorted(os.listdir(site))).encode())
    # Either page's visit keeps both pages.
    pages = ["./"] + (["coil.html", "coil_worker.js"] if coil_dir else [])
    loaded = pages + sorted(names.values()) + ["icon.svg", "manifest.webmanifest"]
    worker = read(os.path.join(HERE, "sw.js")).decode()
    worker = worker.replace("'@BUILD@'", json.dumps(build)).replace("@FILES@", json.dumps(loaded))
    write(site, "sw.js", worker.encode())

    for name in sorted(os.listdir(site)):
        if name.endswith(COMPRESSED):
            data = read(os.path.join(site, name))
            write(site, name + ".gz", gzip.compress(data, compresslevel=9, mtime=0))
    for name in PLAIN:
        if not os.path.exists(os.path.join(site, name)):
            sys.exit("finish_site.py: %s was not written" % name)


if __name__ == "__main__":
    main()
