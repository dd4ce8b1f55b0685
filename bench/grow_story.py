#!/usr/bin/env python3
"""Writes an assets folder whose story is N times as long, for the benchmarks of how the start
and the lint grow with the story: every file links to the real one, except the chapters, where
each chapter's plain lines (a speaker and a line, no choice or branch) are told N - 1 more times
before its end. The choices stay at their frames, so the story still passes the lint.

Usage: grow_story.py ASSETS OUT TIMES
"""
import json
import os
import sys
import tomllib


def value(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        return repr(v)
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=False)
    if isinstance(v, list):
        return "[" + ", ".join(value(x) for x in v) + "]"
    if isinstance(v, dict):
        return "{ " + ", ".join(f"{k} = {value(x)}" for k, x in v.items()) + " }"
    raise ValueError(f"cannot write {v!r}")


def table(lines, prefix, fields):
    nested = []
    for key, v in fields.items():
        if isinstance(v, dict):
            nested.append((key, v))
        else:
            lines.append(f"{key} = {value(v)}")
    for key, v in nested:
        lines.append(f"[{prefix}.{key}]")
        table(lines, f"{prefix}.{key}", v)


def grow(text, times):
    chapter = tomllib.loads(text)
    if "beat" not in chapter:
        return text  # the chapter list and the cast stay as they are
    beats = chapter.pop("beat")
    closing = [b for b in beats if b.get("kind") in ("end", "leave")]
    story = [b for b in beats if b.get("kind") not in ("end", "leave")]
    # A beat's frame is its place: the lines told again go after the story, before its end. A
    # label names one beat and same_frame follows a response, so beats with either stay single.
    plain = [b for b in story if "kind" not in b and "label" not in b and "same_frame" not in b
             and all(not isinstance(v, dict) for v in b.values())]
    for _ in range(times - 1):
        story.extend(dict(beat) for beat in plain)
    lines = []
    table(lines, "", chapter)
    for beat in story + closing:
        lines.append("")
        lines.append("[[beat]]")
        table(lines, "beat", beat)
    return "\n".join(lines) + "\n"


def main():
    assets, out, times = sys.argv[1], sys.argv[2], int(sys.argv[3])
    os.makedirs(out, exist_ok=True)
    for entry in os.listdir(assets):
        if entry != "chapters" and not os.path.lexists(os.path.join(out, entry)):
            os.symlink(os.path.abspath(os.path.join(assets, entry)), os.path.join(out, entry))
    chapters = os.path.join(out, "chapters")
    os.makedirs(chapters, exist_ok=True)
    for name in sorted(os.listdir(os.path.join(assets, "chapters"))):
        with open(os.path.join(assets, "chapters", name), encoding="utf-8") as f:
            text = f.read()
        grown = grow(text, times) if name.endswith(".toml") else text
        with open(os.path.join(chapters, name), "w", encoding="utf-8") as f:
            f.write(grown)


if __name__ == "__main__":
    main()
