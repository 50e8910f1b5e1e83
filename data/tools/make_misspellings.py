#!/usr/bin/env python3
"""Builds data/misspellings.json (the reference copy of the misspelling list) and data/misspelling-copies.json
(the foreign entries and how each game's copy is cut from the reference copy) from the words in
misspelling_words.py, then checks every count the games rely on. Deterministic: the same words give the same
files. Run: python3 data/tools/make_misspellings.py [--check]  (--check only verifies the files on disk)."""
import json
import os
import random
import sys

import dictcheck
from misspelling_words import NAMES, THREE, TWO

DATA = dictcheck.DATA
REFERENCE_FILE = os.path.join(DATA, "misspellings.json")
COPIES_FILE = os.path.join(DATA, "misspelling-copies.json")

# Entries whose position and contents are fixed.
ACCOMMODATE = ["accommodate", "acommodate", "accomodate"]
JOURNEY = ["journey", "journy", "jorney"]
PSEUDONYM = ["pseudonym", "seudonym"]
FIXED = {
    1: ["absence", "apsence", "absense"],
    3: ACCOMMODATE,
    20: ["decision", "desision", "decison"],
    49: ["leisure", "liesure", "leasure"],
    180: JOURNEY,
    193: ["religious", "religous", "relligious"],
    194: ["Australia", "Austrailia"],
    374: ["decision", "decission"],
    385: ["decision", "desision"],
    396: ["decision", "dicision"],
    547: ["leisure", "lesure"],
    550: ["leisure", "liesure"],
    557: ["liquor", "licker"],
    617: ["night", "nigth"],
    757: PSEUDONYM,
    776: PSEUDONYM,
    869: ["yellow", "yelow"],
    870: ["Algorithm", "Algoritm", "Algorythm"],
    909: ACCOMMODATE,
    956: JOURNEY,
    996: ["basilica", "basillica", "bassilica"],
    997: ["elimination", "ellimination"],
    1209: ["Leisure", "Liesure"],
    1319: ["Vanilla", "Vanila"],
}
# Entries whose contents are fixed and whose place is ours to choose.
PLACED = {
    71: ["Wednesday", "Wensday", "Wednsday"],
    142: ["February", "Febuary", "Feburary"],
    262: ["Tuesday", "Tusday"],
    431: ["kiosk", "keyosk"],
    455: ["Connecticut", "Conneticut"],
    688: ["Britain", "Britian"],
    823: ["Caribbean", "Carribean"],
}
BUDDHIST = ["Buddhist", "boodist"]
REPLACED = {13: (617, ["night", "nite"]), 41: (557, ["liquor", "liqor"])}

BLOCK_A = range(1, 194)
BLOCK_B = range(194, 870)
BLOCK_C = range(870, 997)
BLOCK_D = range(997, 1320)
C_CAPITALISED = [p for p in range(870, 915) if p != 909]  # 44 capitalised words open block C
D_LOWER = range(997, 1130)
D_CAPITALISED = range(1130, 1320)

B_EXTRAS = 60  # second entries, in block B, of words that block A or C gives three forms
D_LOWER_EXTRAS = 10
D_CAP_EXTRAS = 120  # capitalised second (or third) entries closing block D
THIRD_OCCURRENCES = 31  # of those, words that block B already repeats

GAMES = [12, 13, 14, 15, 16, 17, 18, 19, 41, 58]
# Cuts of block B carried by games 14, 16-17 and 18-19: kept entries, foreign entries, further occurrences.
B_CUTS = {14: (551, 122, 3), 16: (558, 283, 4), 18: (558, 35, 2)}
FOREIGN_TOTAL = 309


def parse(text):
    return [line.split() for line in text.strip().splitlines()]


def key(word):
    return word.lower()


def cap(word):
    return word[0].upper() + word[1:]


def build():
    rng = random.Random(6)
    words = dictcheck.load()

    def clean(entry):
        return all(m.lower() not in words for m in entry[1:])

    reserved = {key(e[0]) for e in list(FIXED.values()) + list(PLACED.values()) + [BUDDHIST]}

    def pool(text):
        lines = [l for l in parse(text) if key(l[0]) not in reserved]
        rng.shuffle(lines)
        lines.sort(key=lambda l: not clean(l))  # stable: clean entries first, shuffled among themselves
        return lines

    three = pool(THREE)
    two = pool(TWO)
    names = [l for l in pool(NAMES) if key(l[0]) < "vanilla"]

    ref = {}
    ref.update(FIXED)
    ref.update(PLACED)

    # Blocks A and C: three forms.
    free_a = [p for p in BLOCK_A if p not in ref]
    free_c_cap = [p for p in C_CAPITALISED if p not in ref]
    free_c_low = [p for p in BLOCK_C if p not in ref and p not in C_CAPITALISED]
    take = three[: len(free_a) + len(free_c_cap) + len(free_c_low)]
    spare_three = three[len(take):]
    it = iter(take)
    for p in free_a:
        ref[p] = list(next(it)[:3])
    for p in free_c_cap:
        ref[p] = [cap(w) for w in next(it)[:3]]
    for p in free_c_low:
        ref[p] = list(next(it)[:3])
    three_words = {p: ref[p] for p in list(free_a) + free_c_cap + free_c_low}

    # Second entries of three-form words: block B, block D's lower-case run, block D's capitalised run.
    full = {key(e[0]): e for e in three_words.values()}
    order = sorted(full)
    rng.shuffle(order)
    lower_after = [w for w in order if w > "elimination" and w < "vanilla"]
    sb = [w for w in order if w < "vanilla"][:B_EXTRAS]
    sl = [w for w in lower_after if w not in sb][:D_LOWER_EXTRAS]

    def second(word, skip=()):
        """A two-form entry of a three-form word, preferring a misspelling not found in the word lists."""
        e = full[word]
        forms = [m for m in e[1:] if m.lower() not in words] or e[1:]
        forms = [m for m in forms if m not in skip] or forms
        return [e[0].lower(), forms[-1].lower()]

    # Block B: two forms.
    free_b = [p for p in BLOCK_B if p not in ref]
    rng.shuffle(free_b)
    b_extra_pos = sorted(free_b[:B_EXTRAS])
    for p, w in zip(b_extra_pos, sb):
        ref[p] = second(w)
    new_b = sorted(free_b[B_EXTRAS:])
    # Block D's lower-case run takes words after "elimination"; reserve them first.
    d_low_new = [l for l in two if key(l[0]) > "elimination"][: len(D_LOWER) - 1 - D_LOWER_EXTRAS]
    d_low_keys = {key(l[0]) for l in d_low_new}
    rest = [l for l in two if key(l[0]) not in d_low_keys]
    b_words = (rest + [l[:2] for l in spare_three])
    b_words.sort(key=lambda l: not clean(l[:2]))
    b_take = b_words[: len(new_b)]
    rng.shuffle(b_take)
    for p, l in zip(new_b, b_take):
        ref[p] = l[:2]
    leftovers = [l for l in b_words[len(new_b):]]

    # Block D, lower case, in alphabetical order after "elimination".
    d_low = [l[:2] for l in d_low_new] + [second(w) for w in sl]
    d_low.sort(key=lambda e: key(e[0]))
    for p, e in zip(range(998, 1130), d_low):
        ref[p] = e

    # Block D, capitalised: new names and capitalised repeats, alphabetical, "Leisure" at 1,209.
    used_words = {key(e[0]): e for p, e in ref.items() if p < 1130}
    third = sb[:THIRD_OCCURRENCES]
    others = [w for w in sorted(used_words) if w not in sb and w not in sl and w < "vanilla"
              and w not in reserved]
    rng.shuffle(others)
    new_names = names + []
    n_new = len(D_CAPITALISED) - 1 - 1 - 1 - D_CAP_EXTRAS  # minus Leisure, Vanilla, Buddhist
    new_names = new_names[:n_new] + [BUDDHIST]
    before_new = sum(1 for e in new_names if key(e[0]) < "leisure")
    need_before = 1209 - 1130 - before_new
    need_after = D_CAP_EXTRAS - need_before
    pool_b = [w for w in third if w < "leisure"]
    pool_a = [w for w in third if w > "leisure"]
    ob = [w for w in others if w < "leisure"]
    oa = [w for w in others if w > "leisure"]
    chosen = pool_b[:need_before] + ob[: max(0, need_before - len(pool_b))]
    chosen += pool_a[:need_after] + oa[: max(0, need_after - len(pool_a))]
    assert len(chosen) == D_CAP_EXTRAS, len(chosen)

    def capitalised_repeat(w):
        if w in full:
            e = full[w]
            taken = {x[1].lower() for x in (ref[p] for p in b_extra_pos) if key(x[0]) == w}
            forms = [m for m in e[1:] if m.lower() not in taken] or e[1:]
            return [cap(e[0].lower()), cap(forms[0].lower())]
        e = used_words[w]
        line = next((l for l in parse(TWO) + parse(THREE) if key(l[0]) == w), e)
        forms = [m for m in line[1:] if m != e[1]] or [e[1]]
        return [cap(e[0]), cap(forms[0])]

    d_cap = new_names + [capitalised_repeat(w) for w in chosen]
    d_cap.sort(key=lambda e: key(e[0]))
    ps = [p for p in D_CAPITALISED if p not in (1209, 1319)]
    for p, e in zip(ps, d_cap):
        ref[p] = e

    reference = [ref[p] for p in range(1, 1320)]
    unused_names = [l for l in pool(NAMES) if key(l[0]) not in {key(e[0]) for e in reference}]

    # Foreign entries: words of the older lists that the reference copy does not hold.
    ref_set = {tuple(e) for e in reference}
    ref_keys = {key(e[0]) for e in reference}
    foreign = []
    for l in leftovers:
        e = [l[0], l[1]]
        if key(e[0]) not in ref_keys and tuple(e) not in ref_set and e[0][0].islower():
            foreign.append(e)
        if len(foreign) == FOREIGN_TOTAL:
            break
    assert len(foreign) == FOREIGN_TOTAL, len(foreign)
    copies = build_copies(rng, reference, foreign)
    return reference, foreign, copies, unused_names


def build_copies(rng, reference, foreign):
    b_positions = list(BLOCK_B)
    droppable = [p for p in b_positions if p not in (757, 776)]
    rng.shuffle(droppable)
    drop14 = set(droppable[:676 - 551])
    drop16 = set(droppable[:676 - 558])  # the later lists dropped fewer of block B's entries
    two_form = [p for p in b_positions if len(reference[p - 1]) == 2]

    f16 = list(range(1, 284))
    f18 = sorted(rng.sample(f16, 35))
    f14 = sorted(rng.sample(f16, 95) + list(range(284, 310)))
    f14 = f14 + [rng.choice(f14)]  # one foreign entry stands twice in game 14's copy

    def b_part(drop, foreign_ids, further_count):
        kept = [p for p in b_positions if p not in drop]
        further = rng.sample([p for p in kept if p in two_form], further_count)
        seq = list(kept)
        for item in [{"foreign": f} for f in foreign_ids] + further:
            seq.insert(rng.randint(1, len(seq) - 1), item)
        return seq

    def compress(seq):
        out = []
        for item in seq:
            if isinstance(item, int) and out and isinstance(out[-1], dict) and "to" in out[-1] \
                    and out[-1]["to"] == item - 1:
                out[-1]["to"] = item
            elif isinstance(item, int) and out and isinstance(out[-1], int) and out[-1] == item - 1:
                out[-1] = {"from": out[-1], "to": item}
            else:
                out.append(item)
        return out

    whole = [{"from": 1, "to": 1319}]
    part14 = b_part(drop14, f14, 3)
    part16 = b_part(drop16, f16, 4)
    part18 = b_part(drop16, f18, 2)
    games = {
        58: {"copy": whole},
        12: {"copy": whole},
        13: {"copy": [{"from": 1, "to": 970}], "replace": {"617": REPLACED[13][1]}},
        41: {"copy": [{"from": 1, "to": 869}], "replace": {"557": REPLACED[41][1]}},
        15: {"copy": [{"from": 1, "to": 193}, {"from": 870, "to": 996}]},
        14: {"copy": compress(list(BLOCK_A) + part14 + list(BLOCK_D))},
        16: {"copy": compress(list(BLOCK_A) + part16 + list(D_CAPITALISED))},
        18: {"copy": compress(list(BLOCK_A) + part18 + list(BLOCK_C))},
    }
    games[17] = games[16]
    games[19] = games[18]
    return {"foreign": foreign, "games": {str(g): games[g] for g in GAMES}}


def expand(reference, copies, game):
    rule = copies["games"][str(game)]
    replaced = {int(k): v for k, v in rule.get("replace", {}).items()}
    out = []
    for item in rule["copy"]:
        if isinstance(item, int):
            out.append(replaced.get(item, reference[item - 1]))
        elif "foreign" in item:
            out.append(copies["foreign"][item["foreign"] - 1])
        else:
            out.extend(replaced.get(p, reference[p - 1]) for p in range(item["from"], item["to"] + 1))
    return out


def check(reference, copies):
    """Every fact the games rely on; returns a list of failures."""
    bad = []

    def expect(what, got, want):
        if got != want:
            bad.append(f"{what}: {got!r}, expected {want!r}")

    words = dictcheck.load()
    expect("entries", len(reference), 1319)
    for i, e in enumerate(reference, 1):
        if not 2 <= len(e) <= 3 or not all(isinstance(w, str) and w.isascii() and w.isalpha() and 3 <= len(w) <= 14
                                            for w in e):
            bad.append(f"entry {i} malformed: {e}")
            continue
        if any(m.lower() == e[0].lower() for m in e[1:]) or (len(e) == 3 and e[1] == e[2]):
            bad.append(f"entry {i}: misspelling equals another form: {e}")
    for name, block, size in (("A", BLOCK_A, 3), ("B", BLOCK_B, 2), ("C", BLOCK_C, 3), ("D", BLOCK_D, 2)):
        expect(f"block {name} element counts", {len(reference[p - 1]) for p in block}, {size})
    expect("three-form entries", sum(len(e) == 3 for e in reference), 320)
    for p, e in FIXED.items():
        expect(f"entry {p}", reference[p - 1], e)

    def capitalised(p):
        return reference[p - 1][0][0].isupper()

    expect("capitalised in A", sum(capitalised(p) for p in BLOCK_A), 2)
    expect("capitalised in B", sum(capitalised(p) for p in BLOCK_B), 5)
    expect("capitalised run of C", [p for p in BLOCK_C if capitalised(p)], C_CAPITALISED)
    expect("lower-case run of D", [p for p in D_LOWER if capitalised(p)], [])
    expect("capitalised run of D", [p for p in D_CAPITALISED if not capitalised(p)], [])
    d = [key(reference[p - 1][0]) for p in D_LOWER]
    expect("D lower case sorted", d == sorted(d), True)
    d = [key(reference[p - 1][0]) for p in D_CAPITALISED]
    expect("D capitalised sorted", d == sorted(d), True)

    positions = {}
    for i, e in enumerate(reference, 1):
        positions.setdefault(tuple(e), []).append(i)
    expect("repeated entries", sorted(v for v in positions.values() if len(v) > 1), [[3, 909], [180, 956], [757, 776]])
    expect("distinct entries", len(positions), 1316)
    by_word = {}
    for i, e in enumerate(reference, 1):
        by_word.setdefault(key(e[0]), []).append(i)
    expect("distinct correct spellings", len(by_word), 1120)
    expect("repeated correct spellings", sum(len(v) > 1 for v in by_word.values()), 164)
    expect("most entries of one word", max(len(v) for v in by_word.values()), 4)
    expect("decision", by_word["decision"], [20, 374, 385, 396])
    expect("leisure", by_word["leisure"], [49, 547, 550, 1209])

    missing = sorted({e[0] for e in reference + copies["foreign"] if e[0].lower() not in words})
    expect("correct spellings not in the word lists", missing, [])
    miss = [m for e in reference for m in e[1:]]
    found = [m for m in miss if m.lower() in words]
    if len(found) * 10 > len(miss):
        bad.append(f"{len(found)} of {len(miss)} misspellings are in the word lists")

    table = {58: (1319, 1316, 320, 999), 12: (1319, 1316, 320, 999), 13: (970, 967, 294, 676),
             41: (869, 868, 193, 676), 15: (320, 318, 320, 0), 14: (1192, 1187, 193, 999),
             16: (1228, 1223, 193, 1035), 17: (1228, 1223, 193, 1035), 18: (915, 910, 320, 595),
             19: (915, 910, 320, 595)}
    ref_set = set(positions)
    everything = set(ref_set)
    for g, want in table.items():
        c = expand(reference, copies, g)
        got = (len(c), len({tuple(e) for e in c}), sum(len(e) == 3 for e in c), sum(len(e) == 2 for e in c))
        expect(f"game {g} counts", got, want)
        everything |= {tuple(e) for e in c}
    foreign_counts = {}
    for g, (kept, nforeign, further) in B_CUTS.items():
        c = expand(reference, copies, g)
        part = c[193:193 + kept + nforeign + further]
        f = [tuple(e) for e in part if tuple(e) not in ref_set]
        expect(f"game {g} foreign entries", len(f), nforeign)
        foreign_counts[g] = len(set(f))
        expect(f"game {g} foreign entries have two forms", {len(e) for e in f}, {2})
    expect("distinct foreign entries", foreign_counts, {14: 121, 16: 283, 18: 35})
    expect("distinct entries over all copies", len(everything), 1627)
    return bad


# The first line of both files names this script: they are not edited by hand.
GENERATED = '{"generated": "Written by data/tools/make_misspellings.py; edit there",\n'


def write(reference, copies):
    with open(REFERENCE_FILE, "w") as f:
        f.write(GENERATED + '"entries": [\n' + ",\n".join(json.dumps(e) for e in reference) + "\n]\n}\n")
    with open(COPIES_FILE, "w") as f:
        f.write(GENERATED + "\"foreign\": [\n" + ",\n".join(json.dumps(e) for e in copies["foreign"]) + "\n],\n")
        f.write("\"games\": {\n" + ",\n".join(f"\"{g}\": {json.dumps(v)}" for g, v in copies["games"].items())
                + "\n}\n}\n")


def main():
    if "--check" in sys.argv:
        with open(REFERENCE_FILE) as f:
            reference = json.load(f)["entries"]
        with open(COPIES_FILE) as f:
            copies = json.load(f)
    else:
        reference, foreign, copies, _ = build()
    bad = check(reference, copies)
    for b in bad:
        print("FAIL", b)
    if bad:
        return 1
    if "--check" not in sys.argv:
        write(reference, copies)
    print("misspelling list: all checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
