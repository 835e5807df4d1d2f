#!/usr/bin/env python3
"""The table rows of vornekal-bench's figures, each a ratio against its
baseline from the same run (the median of interleaved repetitions).

  benchmark_rows.py BENCH_JSON GROUP

GROUP is one of:
  formats   the plain and picture formats beside snprintf of the same values;
  drawing   every benchmark named for its surface (".../640xH") beside the
            memset of that surface (BM_MemsetSurface/640xH);
  terminal  every benchmark with a "bytes" counter beside its "least"
            counter: for a screen change a clear, then the glyphs, colour
            changes and cursor moves of the new screen; for an echoed key the
            one byte of its glyph;
  arithmetic the software extended arithmetic beside the x87's.
"""
import json
import re
import sys

FORMAT_PAIRS = [
    ("`FormatPlain`, 8 values", "BM_FormatPlain", '`snprintf("%.7G")`', "BM_SnprintfG",
     "at most 0.6x"),
    ('`FormatUsing("#,###.########")`, 8 values', "BM_FormatUsing", '`snprintf("%14.8f")`',
     "BM_SnprintfF", "at most 0.6x"),
    ('the former digit source alone, `snprintf("%.15e")`, 8 values', "BM_SnprintfE",
     '`snprintf("%.7G")`', "BM_SnprintfG", ""),
]

ARITHMETIC_PAIRS = [
    ("`Ext80` multiply and add, 8 values", "BM_MultiplyAddExt80", "x87 `long double`",
     "BM_MultiplyAddX87", ""),
    ("`Ext80` RL current with its power, 8 times", "BM_RlCurrentExt80",
     "x87 `long double` and `powl`", "BM_RlCurrentX87", ""),
]

GOALS = {"BM_TitlePicture": "at most 40x", "BM_Braille": "at most 30x",
         "MenuToCalculation": "at most 1.3x", "Keystroke": "at most 4 bytes"}


def medians(path):
    out = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            out[b["run_name"]] = b
    return out


def goal(name):
    return next((g for key, g in GOALS.items() if key in name), "")


def command(*names):
    pattern = "|".join(re.escape(n) for n in names)
    return f"build-bench/vornekal-bench --benchmark_filter='^({pattern})$'"


def row(what, figure, baseline_what, baseline, unit, goal_text, cmd):
    ratio = f"{figure / baseline:.2f}x" if baseline else "n/a"
    print(f"| {what} | {ratio} | {baseline_what} | {figure:.6g} / {baseline:.6g} {unit} | "
          f"{goal_text} | `{cmd}` |")


def main():
    path, group = sys.argv[1:]
    runs = medians(path)
    if group in ("formats", "arithmetic"):
        pairs = FORMAT_PAIRS if group == "formats" else ARITHMETIC_PAIRS
        for what, name, base_what, base, goal_text in pairs:
            if name in runs and base in runs:
                row(what, runs[name]["cpu_time"], base_what, runs[base]["cpu_time"], "ns",
                    goal_text, command(name, base))
    elif group == "drawing":
        for name, b in sorted(runs.items()):
            m = re.fullmatch(r"(BM_\w+)/(?:(\w+)_)?(640x\d+)", name)
            if not m or m.group(1) == "BM_MemsetSurface":
                continue
            base = f"BM_MemsetSurface/{m.group(3)}"
            if base not in runs:
                continue
            what = m.group(1)[3:] + (f" ({m.group(2)})" if m.group(2) else "") + f", {m.group(3)}"
            row(what, b["cpu_time"], f"`memset` of the {m.group(3)} surface",
                runs[base]["cpu_time"], "ns", goal(name), command(name, base))
    elif group == "terminal":
        for name, b in sorted(runs.items()):
            if "bytes" not in b:
                continue
            least = b.get("least", 0)
            if "Keystroke" in name:
                least_what = "the glyph alone"
            elif least:
                least_what = "a clear, then the glyphs, colours and moves"
            else:
                least_what = "(not measured)"
            row(f"terminal bytes, {name[3:]}", b["bytes"], least_what, least, "bytes",
                goal(name), command(name))
    else:
        sys.exit(f"benchmark_rows: no group {group!r}")


if __name__ == "__main__":
    main()
