#!/usr/bin/env python3
"""Proposes synonym groups for frequent words of a corpus half, from other
lists and WordNet, for a curator to read with the fit check.

For every word of CORPUS_DIR used at least --min times that no group of the
built-in list (data/synonyms.txt) holds, it gathers candidate members:
  * the members of the groups of each --list FILE that hold the word
    (the first round's list of 1,940 groups is in the history: git show
    bb3b681:data/synonyms.txt);
  * with --wordnet, the other words of the word's commonest WordNet senses
    (Debian's wordnet-base: /usr/share/wordnet), for words that are WordNet
    lemmas as they stand (an inflected form such as "bought" is not looked
    up), the senses in WordNet's order, which is by frequency;
and writes one group per word, the word first, to OUTPUT in the list format.
Read the result with the fit check:

    build/bin/synonym_fit uses --list OUTPUT --max 40 tools/corpus/tuning

Proposals are not a list: every member still has to pass the curation rules
(tools/synonyms/README.md). Only ever run it on the tuning half.
"""

import argparse
import collections
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
WORDNET = pathlib.Path("/usr/share/wordnet")
WORD = re.compile(r"[A-Za-z][A-Za-z']*")


def lower_ascii(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def read_list(path):
    groups = []
    for line in pathlib.Path(path).read_text("ascii", errors="replace").splitlines():
        members = [lower_ascii(m.split("~", 1)[0].strip()) for m in line.split("/") if m.strip()]
        if len(members) >= 2:
            groups.append(members)
    return groups


INDEX = {}


def wordnet_index(pos):
    """lemma -> its index line's fields, read once per part of speech."""
    if pos not in INDEX:
        INDEX[pos] = {}
        path = WORDNET / f"index.{pos}"
        if path.exists():
            with open(path, encoding="latin-1") as f:
                for line in f:
                    if not line.startswith(" "):
                        fields = line.split()
                        INDEX[pos][fields[0]] = fields
    return INDEX[pos]


def wordnet_synonyms(word, senses):
    """The other lemmas of the word's first senses in each part of speech."""
    found = []
    for pos in ("noun", "verb", "adj", "adv"):
        data = WORDNET / f"data.{pos}"
        fields = wordnet_index(pos).get(word.replace(" ", "_"))
        if not fields:
            continue
        synset_count = int(fields[2])
        offsets = fields[-synset_count:][:senses]
        with open(data, "rb") as f:
            for offset in offsets:
                f.seek(int(offset))
                entry = f.readline().decode("latin-1").split()
                count = int(entry[3], 16)
                for k in range(count):
                    lemma = re.sub(r"\(.*\)$", "", entry[4 + 2 * k]).replace("_", " ")
                    lemma = lower_ascii(lemma)
                    if lemma != word and lemma not in found and lemma.isascii():
                        found.append(lemma)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("corpus")
    parser.add_argument("output")
    parser.add_argument("--list", action="append", default=[], help="a list to take members from")
    parser.add_argument("--wordnet", action="store_true", help="also take WordNet's synonyms")
    parser.add_argument("--senses", type=int, default=2, help="WordNet senses a word (default 2)")
    parser.add_argument("--min", type=int, default=4, help="uses a word needs (default 4)")
    args = parser.parse_args()
    if "held-out" in args.corpus:
        sys.exit("propose.py reads the tuning half only")

    counts = collections.Counter()
    for path in sorted(pathlib.Path(args.corpus).glob("*.txt")):
        for word in WORD.findall(path.read_text("latin-1")):
            counts[lower_ascii(word)] += 1
    known = {m for g in read_list(ROOT / "data" / "synonyms.txt") for m in g}
    others = [g for path in args.list for g in read_list(path)]

    lines = []
    for word, count in counts.most_common():
        if count < args.min or word in known:
            continue
        members = []
        for group in others:
            if word in group:
                members += [m for m in group if m != word and m not in members]
        if args.wordnet:
            members += [m for m in wordnet_synonyms(word, args.senses) if m not in members]
        if members:
            lines.append("/".join([word] + members))
    pathlib.Path(args.output).write_text("\r\n".join(lines), encoding="ascii", errors="replace")
    print(f"{len(lines)} proposed groups written to {args.output}")


if __name__ == "__main__":
    main()
