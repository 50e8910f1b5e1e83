#!/usr/bin/env python3
"""Regenerates data/words1.txt and data/words2.txt from Debian's word-list packages.

    apt-get install scowl wordnet-base
    python3 data/make_wordlists.py

The output is deterministic: the same packages give byte-identical files. The build does not run this
script; the generated texts are committed. See WORDLISTS-SOURCES.md for what comes from where.

words1: words of 2 to 28 lower-case letters, each written ",word,", tokens joined by one blank, in
character-code order, with two word-less "," tokens at fixed token positions.
words2: comma-separated lower-case entries (letters, digits and the marks ' - . / & !) in a dictionary
order that passes over marks and ranks "y" with "i", beginning "2,1080,&c,10-point,10th,11-point,12-point"
and ending ",zz,zzt,zzz". The first entry "2" also occurs twice more inside, so a ",2," search finds it.
"""

import hashlib
import os
import re
import sys

SCOWL = "/usr/share/dict/scowl"
WORDNET = "/usr/share/wordnet"
LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80, 95]
OUT = os.path.dirname(os.path.abspath(__file__))

WORDS1_TOTAL = 172728
WORDS1_BLANK_TOKENS = [35008, 40807]  # 1-based positions of the word-less "," tokens in the final text
WORDS1_VARIETIES = ["english", "american", "british", "british_z", "canadian", "australian"]
# Words the games and the tests rely on (the list's first and last words among them), kept whatever
# the level cut.
WORDS1_REQUIRED = {"aa", "aah", "aahed", "false", "falsehood", "true", "zyzzyva", "zyzzyvas"}
WORDS1_EXCLUDED = {"zzz"}

WORDS2_TOTAL = 466547
WORDS2_APOSTROPHES = 4215
WORDS2_HYPHENS = 44894
WORDS2_HEAD = ["2", "1080", "&c", "10-point", "10th", "11-point", "12-point"]
WORDS2_TAIL = ["zz", "zzt", "zzz"]
# Kinds that neither package has, written here: besides the fixed head and tail, the repeats of "2"
# (three in all) and of "5-t" and "4-d" (two each), "and/or", and the ampersand and exclamation entries.
WORDS2_SYNTHESISED = ["2", "2", "5-t", "5-t", "4-d", "4-d", "and/or",
                      "b&b", "b&w", "c&w", "q&a", "r&b", "r&d",
                      "hee-hee!", "ho-ho!"]
WORDS2_REQUIRED = {"a", "falsehood", "truer"} | set("abcdefghijklmnopqrstuvwxyz")
WORDS2_REQUIRED_POSSESSIVES = {"abbey's"}
WORDS2_EXCLUDED = {"true", "false"}
WORDS2_CHARS = re.compile(r"^[a-z0-9'\-./&!]{1,45}$")


def rank(word):
    """A stable pseudo-random rank, for choosing part of a level without favouring any letter."""
    return hashlib.sha1(word.encode("ascii")).hexdigest()


def scowl_files(pattern):
    names = sorted(os.listdir(SCOWL))
    by_level = {lv: [] for lv in LEVELS}
    for n in names:
        base, _, lv = n.rpartition(".")
        if lv.isdigit() and int(lv) in by_level and re.fullmatch(pattern, base):
            by_level[int(lv)].append(os.path.join(SCOWL, n))
    return by_level


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def levelled(pattern, accept):
    """Entries of the SCOWL files whose name matches `pattern`, by the first level they occur at."""
    seen = set()
    levels = []
    for lv, files in scowl_files(pattern).items():
        found = set()
        for path in files:
            for entry in read_lines(path):
                e = accept(entry)
                if e is not None and e not in seen:
                    found.add(e)
        seen |= found
        levels.append(found)
    return levels


def fill(levels, quota, chosen, prefer=lambda w, chosen: True):
    """Takes whole levels in order while they fit, then the best-ranked part of the next one."""
    chosen = set(chosen)
    for found in levels:
        fresh = sorted(found - chosen)
        room = quota - len(chosen)
        if room <= 0:
            break
        if len(fresh) <= room:
            chosen.update(fresh)
            continue
        fresh.sort(key=lambda w: (not prefer(w, chosen), rank(w)))
        chosen.update(fresh[:room])
    return chosen


INFLECTIONS = ["s", "es", "ed", "d", "ing", "er", "ers", "est", "ly", "ness"]


def is_inflection(word, chosen):
    """True when `word` is a plain inflected form of a word already chosen (walks, walked, walking)."""
    for suf in INFLECTIONS:
        if word.endswith(suf) and len(word) > len(suf) + 1:
            stem = word[: -len(suf)]
            if stem in chosen or stem + "e" in chosen:
                return True
            if suf in ("es", "ed", "er", "est") and stem.endswith("i") and stem[:-1] + "y" in chosen:
                return True
            if len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in chosen:  # stopped, stopping
                return True
    return False


def make_words1():
    pattern = "(" + "|".join(WORDS1_VARIETIES) + ")-words"
    lower = re.compile(r"^[a-z]{2,28}$")
    levels = levelled(pattern, lambda e: e if lower.match(e) and e not in WORDS1_EXCLUDED else None)
    # A required word may stand in another of the package's lists ("aa" is filed with abbreviations).
    anywhere = set().union(*levelled(r"[a-z_0-9]+-[a-z-]+", lambda e: e if lower.match(e) else None))
    missing = WORDS1_REQUIRED - anywhere
    if missing:
        sys.exit(f"words1: required words missing from the packages: {sorted(missing)}")
    words = sorted(fill(levels, WORDS1_TOTAL, WORDS1_REQUIRED, is_inflection))
    if len(words) != WORDS1_TOTAL:
        sys.exit(f"words1: {len(words)} words, expected {WORDS1_TOTAL}")
    tokens = ["," + w + "," for w in words]
    for pos in WORDS1_BLANK_TOKENS:
        tokens.insert(pos - 1, ",")
    return " ".join(tokens), words


def wordnet_lemmas():
    lemmas = set()
    for part in ["noun", "verb", "adj", "adv"]:
        with open(os.path.join(WORDNET, "index." + part), encoding="utf-8") as f:
            for line in f:
                if not line.startswith(" "):
                    lemmas.add(line.split(" ", 1)[0])
    return lemmas


def dictionary_key(entry):
    """Marks are passed over and "y" ranks with "i"; ties fall back to the entry itself."""
    return (re.sub(r"[^a-z0-9]", "", entry).replace("y", "i"), entry)


def make_words2():
    head_tail = set(WORDS2_HEAD) | set(WORDS2_TAIL)
    last_body_key = dictionary_key("zz")

    def usable(e):
        e = e.lower()
        if not WORDS2_CHARS.match(e) or e in WORDS2_EXCLUDED or e in head_tail:
            return None
        if dictionary_key(e) >= last_body_key:
            return None  # the list ends with the fixed tail
        return e

    marked = {}
    lemmas = sorted(wordnet_lemmas())
    # Hyphenated compounds: the package's hyphenated lemmas, then its two-word collocations written with
    # a hyphen (ice_cream -> ice-cream), ranked to the quota.
    single = {u for u in (usable(w) for w in lemmas if "_" not in w and "-" in w) if u}
    pairs = {u for u in (usable(w.replace("_", "-")) for w in lemmas if w.count("_") == 1) if u}
    marked["hyphen"] = fill([single, pairs], WORDS2_HYPHENS, set())
    # Abbreviations, slashes and numbers as the lexical database has them.
    others = {u for u in (usable(w) for w in lemmas if "_" not in w and re.search(r"[0-9./]", w)) if u}
    marked["other"] = others - marked["hyphen"]
    # Possessives and contractions from the spelling lists, the commonest first.
    apos = levelled(r"[a-z_0-9]+-(words|upper|proper-names|abbreviations|contractions)",
                    lambda e: (lambda u: u if u and "'" in u else None)(usable(e)))
    if WORDS2_REQUIRED_POSSESSIVES - set().union(*apos):
        sys.exit("words2: required possessives missing from the packages")
    marked["apostrophe"] = fill(apos, WORDS2_APOSTROPHES, WORDS2_REQUIRED_POSSESSIVES)

    synthesised = WORDS2_SYNTHESISED
    marked_all = set().union(*marked.values()) - set(synthesised)
    plain_quota = (WORDS2_TOTAL - len(WORDS2_HEAD) - len(WORDS2_TAIL) - len(marked_all)
                   - len(synthesised))
    plain = levelled(r"[a-z_0-9]+-(words|upper|proper-names|abbreviations)",
                     lambda e: (lambda u: u if u and re.fullmatch(r"[a-z]+", u) else None)(usable(e)))
    if WORDS2_REQUIRED - set().union(*plain):
        sys.exit(f"words2: required entries missing: {sorted(WORDS2_REQUIRED - set().union(*plain))}")
    plain_chosen = fill(plain, plain_quota, WORDS2_REQUIRED)

    body = sorted(list(plain_chosen) + list(marked_all) + synthesised,
                  key=dictionary_key)
    entries = WORDS2_HEAD + body + WORDS2_TAIL
    if len(entries) != WORDS2_TOTAL:
        sys.exit(f"words2: {len(entries)} entries, expected {WORDS2_TOTAL}")
    return ",".join(entries), entries


def report(words1, words2):
    text1, list1 = words1
    text2, list2 = words2
    print(f"words1: {len(list1)} words, {len(text1)} characters")
    lengths = {}
    for w in list1:
        lengths[len(w)] = lengths.get(len(w), 0) + 1
    print("  by length:", ", ".join(f"{k}:{lengths[k]}" for k in sorted(lengths)))
    kinds = {"a-z only": r"^[a-z]+$", "apostrophe": "'", "hyphen": "-", "full stop": r"\.", "slash": "/",
             "ampersand": "&", "exclamation": "!", "digit": "[0-9]"}
    print(f"words2: {len(list2)} entries ({len(set(list2))} distinct), {len(text2)} characters")
    for name, pat in kinds.items():
        print(f"  {name}: {sum(1 for e in list2 if re.search(pat, e))}")
    print(f"  in both lists: {len(set(list1) & set(list2))}")


def main():
    words1 = make_words1()
    words2 = make_words2()
    for name, (text, _) in [("words1.txt", words1), ("words2.txt", words2)]:
        with open(os.path.join(OUT, name), "w", encoding="ascii", newline="") as f:
            f.write(text)
    report(words1, words2)


if __name__ == "__main__":
    main()
