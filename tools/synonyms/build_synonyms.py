#!/usr/bin/env python3
"""Builds the built-in synonym list (data/synonyms.txt) from the hand-written
sources in tools/synonyms/source/*.txt.

Source format: plain text, one group per line, members separated by "/",
head word first; lines starting with "#" are comments; blank lines are
ignored; spaces around members are trimmed. A member may end in "~" and
marks: i informal, f formal, a American, b British ("kids~i", "lorry~b");
a word carries the same marks wherever it stands.

Output: lower-case ASCII, "/" between members, CR LF between lines and no
line end after the last line.

Usage:
  build_synonyms.py            write data/synonyms.txt and print a report
  build_synonyms.py --check    exit 1 unless data/synonyms.txt is up to date
  build_synonyms.py --quiet    print only the shape, warnings and errors
                               (the words in several groups are still counted
                               in the warnings about repeated head words)
  build_synonyms.py --overlaps also list every word that sits in several groups
"""

import argparse
import contextlib
import io
import pathlib
import statistics
import sys
import textwrap

HERE = pathlib.Path(__file__).resolve().parent
SOURCE_DIR = HERE / "source"
OUTPUT = HERE.parent.parent / "data" / "synonyms.txt"

def lower_ascii(text):
    """Lowers A-Z only, as the engine does."""
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


class Problems:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, text):
        self.errors.append(f"{where}: error: {text}")

    def warn(self, where, text):
        self.warnings.append(f"{where}: warning: {text}")


MARK_LETTERS = "ifab"


def bare(member):
    """The member without its marks."""
    return member.split("~", 1)[0]


def read_sources(source_dir, problems):
    """Returns a list of (where, members) in file and line order."""
    groups = []
    files = sorted(source_dir.glob("*.txt"), key=lambda p: p.name)
    if not files:
        problems.error(str(source_dir), "no source files")
    for path in files:
        raw = path.read_bytes()
        try:
            text = raw.decode("ascii")
        except UnicodeDecodeError as exc:
            # Report the line holding the first bad byte.
            line_no = raw[: exc.start].count(b"\n") + 1
            problems.error(f"{path.name}:{line_no}", "non-ASCII byte in source file")
            text = raw.decode("ascii", errors="replace")
        for line_no, line in enumerate(text.split("\n"), start=1):
            where = f"{path.name}:{line_no}"
            if line.endswith("\r"):
                problems.error(where, "CR in source line (sources use LF line ends)")
                line = line[:-1]
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            members = []
            seen = set()
            for part in line.split("/"):
                member = lower_ascii(part.strip())
                if not member:
                    problems.warn(where, "empty member dropped")
                    continue
                if any(ord(c) > 127 or c == "\ufffd" for c in member):
                    problems.error(where, f"non-ASCII member {member!r}")
                    continue
                if "\r" in member or "\n" in member:
                    problems.error(where, f"line break inside member {member!r}")
                    continue
                if any(ord(c) < 32 or ord(c) == 127 for c in member):
                    problems.error(where, f"control character in member {member!r}")
                    continue
                if "  " in member:
                    problems.warn(where, f"double space inside member {member!r}")
                if "~" in member:
                    word, marks = member.split("~", 1)
                    if not marks or any(c not in MARK_LETTERS for c in marks) or len(set(marks)) != len(marks):
                        problems.error(where, f"marks of {member!r} are not letters of {MARK_LETTERS!r}")
                        continue
                    member = word.rstrip() + "~" + "".join(c for c in MARK_LETTERS if c in marks)
                if bare(member) in seen:
                    problems.warn(where, f"duplicate member {member!r} dropped")
                    continue
                seen.add(bare(member))
                members.append(member)
            if len(members) < 2:
                problems.warn(where, f"group with fewer than 2 members dropped: {stripped!r}")
                continue
            groups.append((where, members))
    check_marks(groups, problems)
    return groups


def check_marks(groups, problems):
    """A word's marks belong to the word: the same in every group."""
    marks_of = {}
    for where, members in groups:
        for member in members:
            word, _, marks = member.partition("~")
            if word in marks_of and marks_of[word][0] != marks:
                problems.error(where, f"{word!r} is marked {marks!r} here and {marks_of[word][0]!r} at "
                                      f"{marks_of[word][1]}")
            marks_of.setdefault(word, (marks, where))


def report_overlaps(groups, problems, list_all):
    """Duplicate groups and words heading several groups are warnings; words
    in several groups are summarised (and listed with --overlaps) so that each
    can be decided deliberately. Phrases are looked up in the text too, so
    they count like words."""
    groups = [(where, [bare(m) for m in members]) for where, members in groups]
    by_key = {}
    for where, members in groups:
        key = tuple(sorted(members))
        if key in by_key:
            problems.warn(where, f"same members as the group at {by_key[key]}")
        else:
            by_key[key] = where

    heads = {}
    for index, (where, members) in enumerate(groups):
        heads.setdefault(members[0], []).append(index)
    for word, idx in sorted(heads.items()):
        if len(idx) > 1:
            places = ", ".join(groups[i][0] for i in idx)
            problems.warn(groups[idx[-1]][0],
                          f"{word!r} heads {len(idx)} groups ({places}); only the last is used")

    holders = {}
    for index, (where, members) in enumerate(groups):
        for member in members:
            holders.setdefault(member, []).append(index)
    multi = {word: idx for word, idx in holders.items() if len(idx) > 1}

    # Which group the engine uses for a word: the last one headed by it,
    # else the first one holding it.
    lines = []
    by_order = 0
    for word in sorted(multi):
        idx = multi[word]
        headed = [i for i in idx if groups[i][1][0] == word]
        used = headed[-1] if headed else idx[0]
        if not headed:
            by_order += 1
        others = ", ".join(groups[i][0] for i in idx if i != used)
        how = "heads" if headed else "first"
        lines.append(f"  {word!r}: {how} {groups[used][0]} "
                     f"({'/'.join(groups[used][1][:4])}...); also in {others}")
    print(f"words in more than one group: {len(multi)} "
          f"({by_order} of them head none, so file order picks their group)")
    if list_all:
        for line in lines:
            print(line)
    elif multi:
        print(textwrap.fill(", ".join(sorted(multi)), width=100,
                            initial_indent="  ", subsequent_indent="  "))
        print("  (run with --overlaps to see which group each of them uses)")
    return multi


def shape(groups):
    sizes = [len(m) for _, m in groups]
    if not sizes:
        return "groups: 0"
    return (f"groups: {len(sizes)}, members: {sum(sizes)}, "
            f"mean {statistics.mean(sizes):.2f}, median {statistics.median(sizes)}, "
            f"min {min(sizes)}, max {max(sizes)}, "
            f"distinct words: {len({bare(w) for _, m in groups for w in m})}, "
            f"phrases: {sum(1 for _, m in groups for w in m if ' ' in bare(w))}, "
            f"marked: {sum(1 for _, m in groups for w in m if '~' in w)}")


def render(groups):
    text = "\r\n".join("/".join(members) for _, members in groups)
    return text.encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="verify that data/synonyms.txt equals what the sources produce")
    parser.add_argument("--quiet", action="store_true", help="print less")
    parser.add_argument("--overlaps", action="store_true",
                        help="list every word that occurs in more than one group")
    parser.add_argument("--source", type=pathlib.Path, default=SOURCE_DIR,
                        help="source folder (default: %(default)s)")
    parser.add_argument("--output", type=pathlib.Path, default=OUTPUT,
                        help="output file (default: %(default)s)")
    args = parser.parse_args()

    problems = Problems()
    groups = read_sources(args.source, problems)

    if not args.quiet:
        per_file = {}
        for where, _ in groups:
            name = where.split(":")[0]
            per_file[name] = per_file.get(name, 0) + 1
        for name, count in per_file.items():
            print(f"{name}: {count} groups")
    if args.quiet and not args.overlaps:
        with contextlib.redirect_stdout(io.StringIO()):
            report_overlaps(groups, problems, False)
    else:
        report_overlaps(groups, problems, args.overlaps)
    print(shape(groups))
    print("targets: none for the shape; see README.md for what is measured on "
          "tools/corpus/held-out with synonym_report and changed_words")

    for line in problems.warnings:
        print(line, file=sys.stderr)
    for line in problems.errors:
        print(line, file=sys.stderr)
    if problems.errors:
        print(f"{len(problems.errors)} error(s): nothing written", file=sys.stderr)
        return 1 if args.check else 2

    data = render(groups)
    if args.check:
        try:
            current = args.output.read_bytes()
        except OSError as exc:
            print(f"cannot read {args.output}: {exc}", file=sys.stderr)
            return 1
        if current != data:
            print(f"{args.output} is out of date: run {pathlib.Path(__file__).name}",
                  file=sys.stderr)
            return 1
        print(f"{args.output} is up to date")
        return 0

    args.output.parent.mkdir(parents=True, exist_ok=True)
    tmp = args.output.with_name(args.output.name + ".tmp")
    tmp.write_bytes(data)
    tmp.replace(args.output)
    print(f"wrote {args.output} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
