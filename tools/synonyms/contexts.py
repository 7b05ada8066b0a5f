#!/usr/bin/env python3
"""Prints every corpus use of the list's words, for reading a group in context.

For each single-word member of the chosen groups that occurs in the corpus, it
prints the group the engine would draw its replacement from (the last group
the word heads, else the first group holding it, over all source files) and
each sentence that holds the word, the word in [brackets]. Read each sentence
with every other member of that group put in the word's place.

Uses that the engine never replaces are left out: a capitalised word inside a
sentence (a name, a title in title case) and a word joined to another by a
hyphen, slash, backslash or full stop with no space between ("well-known",
"example.com/register").

Usage:
  contexts.py [--file NAME] [--words W,W,...] [--max N] CORPUS_DIR [CORPUS_DIR ...]

  --file NAME   the groups of one source file (e.g. adjectives.txt); default all
  --words LIST  only these words (comma-separated)
  --max N       at most N sentences a word (default 12; spread over the corpus)
"""

import argparse
import collections
import pathlib
import sys

import build_synonyms

SEPARATORS = set('.!?,:;*()-+/%"\\| \r\n')
JOINERS = set("-/\\.")
SENTENCE_ENDS = set(".!?")


def tokenize(text):
    """(text, start) of every token, as the engine splits: words and the
    one-byte separators other than space and line ends."""
    tokens = []
    start = None
    for i, c in enumerate(text):
        if c in SEPARATORS:
            if start is not None:
                tokens.append((text[start:i], start))
                start = None
            if c not in " \r\n":
                tokens.append((c, i))
        elif start is None:
            start = i
    if start is not None:
        tokens.append((text[start:], start))
    return tokens


def touches(text, tokens, a, b):
    """Whether token b follows token a with nothing between them."""
    return tokens[a][1] + len(tokens[a][0]) == tokens[b][1]


def is_protected(text, tokens, i):
    word = tokens[i][0]
    # a capitalised word whose nearest earlier non-symbol token is a word, a
    # comma or a semicolon
    if "A" <= word[0] <= "Z":
        j = i - 1
        while j >= 0 and tokens[j][0] in set('*()-+/%"\\|'):
            j -= 1
        if j >= 0:
            before = tokens[j][0]
            if before[0] not in SEPARATORS or before in (",", ";"):
                # a line break in between starts a new line, not a sentence
                between = text[tokens[j][1] + len(before):tokens[i][1]]
                if "\n" not in between:
                    return True
    # joined to a neighbouring word
    for sep, other in ((i - 1, i - 2), (i + 1, i + 2)):
        if 0 <= other < len(tokens) and tokens[sep][0] in JOINERS:
            lo, hi = min(i, other), max(i, other)
            if touches(text, tokens, lo, lo + 1) and touches(text, tokens, lo + 1, hi):
                if tokens[other][0][0] not in SEPARATORS:
                    return True
    return False


def sentence_around(text, pos, length):
    start = pos
    while start > 0 and not (text[start - 1] in SENTENCE_ENDS and text[start:start + 1] in (" ", "\r", "\n")) \
            and text[start - 1] != "\n":
        start -= 1
    end = pos + length
    while end < len(text) and text[end] not in "\r\n" and not (text[end] in SENTENCE_ENDS and
                                                                 text[end + 1:end + 2] in (" ", "\r", "\n", "")):
        end += 1
    if end < len(text) and text[end] in SENTENCE_ENDS:
        end += 1
    sentence = text[start:pos].lstrip() + "[" + text[pos:pos + length] + "]" + text[pos + length:end]
    return " ".join(sentence.split())


def resolve(groups):
    """word -> (where, members) of the group the engine draws from."""
    heads = {}
    first = {}
    for where, members in groups:
        heads[members[0]] = (where, members)
        for member in members:
            first.setdefault(member, (where, members))
    return lambda word: heads.get(word) or first.get(word)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--file")
    parser.add_argument("--words")
    parser.add_argument("--max", type=int, default=12)
    parser.add_argument("corpus", nargs="+")
    args = parser.parse_args()

    problems = build_synonyms.Problems()
    groups = build_synonyms.read_sources(build_synonyms.SOURCE_DIR, problems)
    group_of = resolve(groups)

    if args.words:
        wanted = [w.strip().lower() for w in args.words.split(",") if w.strip()]
    else:
        wanted = []
        for where, members in groups:
            if args.file and not where.startswith(args.file + ":"):
                continue
            wanted += [m for m in members if " " not in m and m not in wanted]

    uses = collections.defaultdict(list)
    protected = collections.Counter()
    wanted_set = set(wanted)
    for folder in args.corpus:
        for path in sorted(pathlib.Path(folder).glob("*.txt")):
            text = path.read_bytes().decode("latin-1")
            tokens = tokenize(text)
            for i, (token, pos) in enumerate(tokens):
                word = build_synonyms.lower_ascii(token)
                if word not in wanted_set:
                    continue
                if is_protected(text, tokens, i):
                    protected[word] += 1
                    continue
                uses[word].append((path.stem, sentence_around(text, pos, len(token))))

    for word in wanted:
        found = uses.get(word, [])
        if not found:
            continue
        where, members = group_of(word)
        others = [m for m in members if m != word]
        print(f"== {word}  ({len(found)} uses, {protected[word]} protected)  -> {' | '.join(others)}   [{where}]")
        step = max(1, len(found) / args.max)
        shown = [found[int(k * step)] for k in range(min(args.max, len(found)))]
        for n, (article, sentence) in enumerate(shown, start=1):
            print(f"  {n:2}. {article}: {sentence}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
