#!/usr/bin/env python3
"""docs/formulas.md as a page of the site: headings, paragraphs, lists,
tables, code and bold, the little Markdown the notes use.

Usage: notes_page.py MARKDOWN OUT_HTML STYLESHEET_HREF
"""

import html
import re
import sys


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    return re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def body(lines):
    out, para, items = [], [], []

    def flush():
        if para:
            out.append("<p>%s</p>" % inline(" ".join(para)))
            para.clear()
        if items:
            out.append("<ul>%s</ul>" % "".join("<li>%s</li>" % inline(i) for i in items))
            items.clear()

    i = 0
    while i < len(lines):
        line = lines[i]
        heading = re.match(r"(#{1,6}) (.*)", line)
        if heading:
            flush()
            level = len(heading.group(1))
            out.append("<h%d>%s</h%d>" % (level, inline(heading.group(2)), level))
        elif line.startswith("|"):
            flush()
            table = []
            while i < len(lines) and lines[i].startswith("|"):
                table.append(lines[i])
                i += 1
            rows = [cells(r) for r in table if not re.match(r"^\|[-| :]+\|$", r.strip())]
            head = "".join("<th>%s</th>" % inline(c) for c in rows[0])
            rest = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % inline(c) for c in r)
                           for r in rows[1:])
            out.append("<table><thead><tr>%s</tr></thead><tbody>%s</tbody></table>" % (head, rest))
            continue
        elif re.match(r"- ", line):
            if para:
                flush()
            items.append(line[2:])
        elif line.startswith("  ") and items:
            items[-1] += " " + line.strip()
        elif line.strip() == "":
            flush()
        else:
            if items:
                flush()
            para.append(line.strip())
        i += 1
    flush()
    return "\n".join(out)


def main():
    source, target, stylesheet = sys.argv[1:4]
    with open(source, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    title = re.sub(r"^# ", "", lines[0]) if lines and lines[0].startswith("# ") else "Formulas"
    page = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; object-src 'none'; base-uri 'none'">
<title>%s – Vornekal</title>
<meta name="description" content="How Vornekal works out each result: the formulas, their units, where they hold and where they come from.">
<link rel="icon" href="icon.svg" type="image/svg+xml">
<link rel="stylesheet" href="%s">
</head>
<body class="notes">
<main>
<p><a href="./">Back to the calculator</a></p>
%s
</main>
</body>
</html>
""" % (html.escape(title), stylesheet, body(lines))
    with open(target, "w", encoding="utf-8") as fh:
        fh.write(page)


if __name__ == "__main__":
    main()
