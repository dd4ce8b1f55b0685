#!/usr/bin/env python3
"""List the phrases a reader meets again and again in the story.

Reads every line and option label of content/chapters/chapter_*.toml and counts
repeated runs of three words or more, across the whole story and per speaker,
so that an editor can see which turns of phrase have become formulas. A text
that several variants of one beat share counts once, as a player sees it once.

What counts as a turn of phrase: a run with at least two words that are not
grammar ("the butter pump", "there you are"), or four words or more ("at the
top of"); grammar around one word ("in the car", "i want to") is not one.
A run that only names a place or thing of [names] in content/style.toml ("the
Starlite Six", "at the Galleria") is listed apart: a name comes back as often as
the story goes there. A phrase is listed at its longest: "over her hands" is not
listed again inside "sleeves over her hands" when it (all but once) occurs only
there.

    tools/repeats.py                 phrases shown more than three times
    tools/repeats.py --min 2         phrases shown twice or more
    tools/repeats.py --per-speaker   also the repeats within each voice
    tools/repeats.py --speaker Lily  one speaker's lines only
    tools/repeats.py --words "as if" "like a"   how often these occur
    tools/repeats.py --chapters OLD/content/chapters   the same for an older copy
"""

import argparse
import collections
import pathlib
import re
import sys
import tomllib

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
CHAPTERS = CONTENT / "chapters"

# Words that carry no phrase of their own ("it's going to be").
FILLER = set("""a an the and or but of to in on at for with it its it's is was be
i i'm you you're he she we they me my your her his our their this that
do does did not no so as if then than just up out""".split())



def collect_lines(table, inherited_speaker, where, found):
    """Walks a beat (or a by_choice / by_love entry) and records every text."""
    if isinstance(table, str):
        found.append((where, inherited_speaker, table))
        return
    speaker = table.get("speaker", inherited_speaker)
    if "line" in table:
        found.append((where, speaker, table["line"]))
    for label in table.get("options", []):
        found.append((where, "option", label))
    for key in ("by_choice", "by_love"):
        entries = table.get(key, {})
        for name, entry in entries.items():
            if name != "score":
                collect_lines(entry, speaker, where, found)


def story_lines(folder=CHAPTERS):
    """Every text as (chapter, speaker, text); a text that several variants of
    one beat share is counted once, since a player sees only one of them."""
    found = []
    for path in sorted(pathlib.Path(folder).glob("chapter_*.toml")):
        data = tomllib.loads(path.read_text(encoding="utf-8"))
        chapter = int(data.get("number", 0))
        speaker = "story"
        for beat in data.get("beat", []):
            if beat.get("kind") in ("look", "name"):
                speaker = "story"
            speaker = beat.get("speaker", speaker)
            collect_lines(beat, speaker, (chapter, beat.get("frame")), found)
    unique = {}
    for (chapter, frame), speaker, text in found:
        unique.setdefault((chapter, frame, speaker, text), (chapter, speaker, text))
    return list(unique.values())


def words_of(text):
    text = text.replace("#", " ").replace("{name}", "NAME").replace("{followers}", "N")
    return re.findall(r"[a-z0-9]+(?:['\u2019][a-z]+)*", text.lower())


def story_names():
    """The names of content/style.toml, each as the set of its words."""
    style = tomllib.loads((CONTENT / "style.toml").read_text(encoding="utf-8"))
    return [set(words_of(name)) - FILLER for name in style.get("names", {}).get("list", [])]


def own_words(gram):
    return [word for word in gram if word not in FILLER]


def is_name(gram, names):
    words = set(gram) - FILLER
    return any(words <= name for name in names)


def is_phrase(gram):
    return len(own_words(gram)) >= 2 or (len(gram) >= 4 and bool(own_words(gram)))


def ngram_counts(lines, shortest, longest):
    counts = collections.Counter()
    where = collections.defaultdict(set)
    for chapter, _speaker, text in lines:
        words = words_of(text)
        seen_here = set()
        for size in range(shortest, longest + 1):
            for start in range(len(words) - size + 1):
                gram = tuple(words[start:start + size])
                if not is_phrase(gram) or gram in seen_here:
                    continue
                seen_here.add(gram)
                counts[gram] += 1
                where[gram].add(chapter)
    return counts, where


def longest_only(counts, threshold):
    """Drops a phrase that (all but once) occurs inside a longer listed phrase."""
    kept = {gram: count for gram, count in counts.items() if count >= threshold}
    result = {}
    for gram, count in kept.items():
        swallowed = False
        for other, other_count in kept.items():
            if len(other) > len(gram) and other_count >= count - 1:
                joined = " ".join(other)
                if f" {' '.join(gram)} " in f" {joined} ":
                    swallowed = True
                    break
        if not swallowed:
            result[gram] = count
    return result


def report(title, lines, threshold, names, out):
    counts, where = ngram_counts(lines, 3, 8)
    phrases = longest_only(counts, threshold)
    ranked = sorted(phrases.items(), key=lambda item: (-item[1], item[0]))
    named = [item for item in ranked if is_name(item[0], names)]
    ranked = [item for item in ranked if not is_name(item[0], names)]

    def show(items):
        for gram, count in items:
            chapters = ",".join(str(c) for c in sorted(where[gram]))
            print(f"{count:4d}  {' '.join(gram)}   [ch {chapters}]", file=out)

    print(f"== {title}: {len(ranked)} phrases shown {threshold} times or more", file=out)
    show(ranked)
    if named:
        print(f"-- names of places and things, shown {threshold} times or more", file=out)
        show(named)
    return len(ranked), sum(count for _gram, count in ranked)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--min", type=int, default=4,
                        help="list phrases shown at least this many times (default 4)")
    parser.add_argument("--speaker", help="only this speaker's lines")
    parser.add_argument("--chapters", default=CHAPTERS, metavar="DIR",
                        help="read the chapter files of DIR (an older copy, to compare)")
    parser.add_argument("--per-speaker", action="store_true",
                        help="also list repeats within each speaker's lines")
    parser.add_argument("--words", nargs="+", metavar="PHRASE",
                        help="count how many lines hold each of these phrases")
    args = parser.parse_args()

    lines = story_lines(args.chapters)
    names = story_names()
    if args.speaker:
        lines = [line for line in lines if line[1] == args.speaker]

    if args.words:
        for phrase in args.words:
            pattern = re.compile(r"\b" + re.escape(phrase.lower()) + r"\b")
            total = sum(len(pattern.findall(text.lower().replace("#", " ")))
                        for _c, _s, text in lines)
            print(f"{total:4d}  {phrase}")
        return 0

    phrases, shown = report("whole story", lines, args.min, names, sys.stdout)
    summary = [("whole story", phrases, shown)]
    if args.per_speaker:
        speakers = sorted({speaker for _c, speaker, _t in lines})
        for speaker in speakers:
            own = [line for line in lines if line[1] == speaker]
            print(file=sys.stdout)
            phrases, shown = report(speaker, own, args.min, names, sys.stdout)
            summary.append((speaker, phrases, shown))
        print("\n== summary (phrases, times shown)")
        for name, phrases, shown in summary:
            print(f"{name:12s} {phrases:4d} {shown:5d}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
