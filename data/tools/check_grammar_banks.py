#!/usr/bin/env python3
"""Checks the grammar games' banks against their counts and rules; prints each fault and exits 1 on any.

  data/banks/grammar-gaps.json      the gap banks of games 87, 90, 91, 99, 116, 117 and the prepositions of 49
  data/banks/grammar-test.json      game 37: [wrong, correct] sentence pairs
  data/banks/sentences-broken.json  game 47: sentences cut into pieces joined by "/"

The C++ data tests (tests/data/) check the same rules on the files the program reads; this script is the
quick check to run while editing the banks.
"""
import collections
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BANKS = os.path.join(os.path.dirname(HERE), "banks")
NBSP = "\u00a0"
# The white space of the games' collapse: the ECMAScript set.
WHITE = "\t\n\v\f\r \u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a" \
        "\u2028\u2029\u202f\u205f\u3000\ufeff"

faults = []


def fault(msg):
    faults.append(msg)


def units(s):
    return len(s.encode("utf-16-le")) // 2


def tokens(s):
    return [t for t in re.split("[" + WHITE + "]+", s)]


GAP_SIZES = {"87": (187, 2, 4), "90": (131, 2, 4), "91": (237, 2, 3), "99": (176, 2, 3), "116": (170, 3, 3),
             "117": (171, 3, 3), "49": (205, 3, 7)}

TELLING = {
    "87": [["That is _ girl I told you about.", "a,the", "the"],
           [" _ book on the table is very heavy.", "A,The", "The"],
           ["What would you like for _ breakfast?", "_,the", "_"],
           ["Can you get me _ chocolate bar from the fridge?", "_,a", "a"],
           ["Hmm, that's _ interesting idea.", "an,a", "an"]],
    "90": [["She _ with him last week.", "spoke,spoken,has spoken", "spoke"],
           ["The plane _ at Paris three hours late.", "has arrived,was arriving,did arrive,arrived", "arrived"],
           ["I _ in Dublin since I was a little child.", "lived,was living,have lived,did live", "have lived"],
           ["She promised to help me if I _ the answer myself.", "didn't find,haven't found,wouldn't find",
            "didn't find"]],
    "91": [["We can phone my grandma and ask _ .", "she,her,him", "her"],
           [" _ have one sister and one brother.", "she,I,he", "I"],
           ["Look at _ !", "I,me,mine", "me"], ["Look at _ !", "him,he,his", "him"],
           ["Look at _ !", "her,she,I", "her"],
           ["She was alone at home. She had to do all the work _ .", "her own, for herself,by herself",
            "by herself"]],
    "99": [[" _ your meal?", "Are you enjoying,Do you enjoy,enjoy", "Are you enjoying"],
           ["Where _ ?", "does he live,is he living,he lives", "does he live"],
           ["Where _ ?", "do you live,are you living,you live", "do you live"],
           [" _ this film very much. Can we leave?", "I'm not enjoying,I don't enjoy, not enjoy", "I'm not enjoying"]],
    "116": [["As long as he _ me, I'll be there for him.", "will need,needed,needs", "needs"],
            ["If I _ you, I'd get my tickets now instead of waiting until next month.", "were,am,will", "were"],
            ["If I _ her, now I would be happier.", "did never met,had never met,would never meet",
             "had never met"]],
    "117": [["Would you _ my cat for me this weekend?", "look,look after,look up", "look after"],
            [" _ ! Things will get better.", "Cheer up,Cheer at,Cheer on", "Cheer up"],
            ["Don\u2019t trust him, he always _ his word.", "goes back on,goes back,gets over", "goes back on"]],
    "49": [["My friend is good\u00a0at\u00a0playing volleyball.", "at,in,on", "at"],
           ["The weather is often terrible in London.", "in,to,on,at", "in"],
           ["They are not\u00a0at\u00a0home\u00a0at\u00a0the moment.", "across,at,from,in,on,to", "at"],
           ["What happened\u00a0on\u00a0the morning\u00a0of\u00a018th April?\u00a0", "at,in,on,of", "on"],
           ["What happened\u00a0on\u00a0the morning\u00a0of\u00a018th April?\u00a0", "at,in,on,of", "of"]],
}
# Sentences that stand more than once, with their candidate strings.
REPEATS = {
    "What would you like for _ breakfast?": ["_,the", "an,the,_"],
    "We got our son _ dog for Christmas.": ["_,a", "a,the,_"],
    "He is _ really good person.": ["a,the", "a,the,_"],
    "They usually spend their holidays in _ mountains.": ["the,_,a", "a,the,_"],
    "Look at _ !": ["I,me,mine", "him,he,his", "her,she,I"],
    "Where _ ?": ["does he live,is he living,he lives", "do you live,are you living,you live"],
}
ARTICLE_ANSWERS = {"_": 65, "the": 62, "a": 42, "an": 12, "The": 5, "An": 1}
PREPOSITIONS = ["in", "on", "at", "to", "for", "of", "with", "by", "into", "from", "about", "like", "across",
                "before", "below", "above", "up", "through", "via", "despite", "without", "except", "over", "per",
                "than", "toward", "after", "among", "between", "behind", "under", "during"]
FIXED_COUNTS = {"in": 41, "on": 36, "at": 29, "to": 16, "for": 16, "of": 14, "with": 12}


def check_candidates(bank, item, lo, hi):
    sentence, cands, answer = item
    parts = cands.split(",")
    if not lo <= len(parts) <= hi:
        fault("%s: %d candidates: %r" % (bank, len(parts), item))
    if answer not in parts:
        fault("%s: answer not a candidate: %r" % (bank, item))
    if any(p == "" for p in parts):
        fault("%s: empty candidate: %r" % (bank, item))
    if len({p.upper() for p in parts}) != len(parts):
        fault("%s: two candidates read alike: %r" % (bank, item))
    for p in parts:
        if p != p.strip(" ") and not (p.startswith(" ") and p.strip() == p[1:]):
            fault("%s: blank at a candidate's end: %r" % (bank, item))
        if "  " in p or NBSP in p:
            fault("%s: odd white space in a candidate: %r" % (bank, item))
    return parts


def check_gap_sentence(bank, s):
    if s.count("_") != 1:
        fault("%s: not one gap: %r" % (bank, s))
    if not re.search(r"(^| )_ ", s):
        fault("%s: the gap is not a word of its own: %r" % (bank, s))
    for bad in ("*", "<", "&", "  ", NBSP, "\t"):
        if bad in s:
            fault("%s: %r in %r" % (bank, bad, s))
    if s.endswith(" "):
        fault("%s: trailing blank: %r" % (bank, s))
    if s.startswith(" ") and not s.startswith(" _ "):
        fault("%s: leading blank: %r" % (bank, s))


def nbsp_kind(item):
    """The class of the sentence's no-break spaces: 'around', 'none', 'second', 'second+end', 'single-next',
    'single-other', 'first-word', or 'other'."""
    s, cands, answer = item
    n = s.count(NBSP)
    if n == 0:
        return "none"
    toks = re.split("([" + WHITE + "]+)", s)  # words and the white space between them
    words = toks[0::2]
    seps = toks[1::2]
    ans = [i for i, w in enumerate(words) if w.upper() == answer.upper() and 0 < i < len(words) - 1]

    def around(i):
        return seps[i - 1] == NBSP and seps[i] == NBSP
    if n == 1:
        k = s.index(NBSP)
        # next to the answer when the answer's word touches it
        for i in ans:
            start = sum(len(x) for x in toks[:2 * i])
            end = start + len(words[i])
            if k == start - 1 or k == end:
                return "single-next"
        return "single-other"
    marked = set()
    for i in range(1, len(words) - 1):
        if around(i):
            marked.add(i)
    answer_marked = all(around(i) for i in ans)
    expected = 2 * len(ans)
    rest = n - expected
    end_nbsp = s.endswith(NBSP)
    if answer_marked and rest == 0:
        return "around"
    # a second preposition set off like the answer (the words between two marked ones do not count)
    others = [i for i in marked if i not in ans and words[i] in PREPOSITIONS_AND_MORE]
    if answer_marked and len(others) == 1 and rest == 2:
        return "second"
    if answer_marked and len(others) == 1 and rest == 3 and end_nbsp:
        return "second+end"
    if answer_marked and rest == 1 and seps and seps[0] == NBSP:
        return "first-word"
    return "other"


PREPOSITIONS_AND_MORE = set()


def check_gaps():
    with open(os.path.join(BANKS, "grammar-gaps.json"), encoding="utf-8") as f:
        banks = json.load(f)
    if list(banks) != ["87", "90", "91", "99", "116", "117", "49"]:
        fault("gap banks: keys %r" % list(banks))
    seen = collections.Counter()
    blank_after_comma = []
    for bank, (size, lo, hi) in GAP_SIZES.items():
        items = banks.get(bank, [])
        if len(items) != size:
            fault("%s: %d items, not %d" % (bank, len(items), size))
        for row in TELLING[bank]:
            if row not in items:
                fault("%s: telling row missing: %r" % (bank, row))
        for item in items:
            if not (isinstance(item, list) and len(item) == 3 and all(isinstance(x, str) for x in item)):
                fault("%s: not three strings: %r" % (bank, item))
                continue
            parts = check_candidates(bank, item, lo, hi)
            if ", " in item[1]:
                blank_after_comma.append((bank, item[1], item[2]))
            if bank != "49":
                check_gap_sentence(bank, item[0])
                seen[item[0]] += 1
    for s, n in seen.items():
        if n > 1 and s not in REPEATS:
            fault("gap banks: %r stands %d times" % (s, n))
    for s, cands in REPEATS.items():
        got = sorted(it[1] for b in GAP_SIZES if b != "49" for it in banks.get(b, []) if it[0] == s)
        if got != sorted(cands):
            fault("gap banks: %r stands with %r" % (s, got))
    want = [("91", " for herself"), ("99", " not enjoy")]
    got = [(b, [p for p in c.split(",") if p.startswith(" ")][0]) for b, c, a in blank_after_comma]
    if got != want or any(a.startswith(" ") for b, c, a in blank_after_comma):
        fault("gap banks: blanks after commas: %r" % blank_after_comma)

    articles = banks.get("87", [])
    answers = collections.Counter(it[2] for it in articles)
    if answers != collections.Counter(ARTICLE_ANSWERS):
        fault("87: answers %r" % answers)
    none_listed = sum("_" in it[1].split(",") for it in articles)
    if none_listed != 145:
        fault("87: '_' listed in %d items" % none_listed)

    check_prepositions(banks.get("49", []))


def check_prepositions(items):
    cands = collections.Counter()
    for it in items:
        for p in it[1].split(","):
            cands[p] += 1
    PREPOSITIONS_AND_MORE.update(cands)
    if len(cands) != 47 or not {"although", "since", "next to"} <= set(cands):
        fault("49: %d candidates: %r" % (len(cands), sorted(cands)))
    for p in cands:
        if p != p.lower():
            fault("49: candidate not lower case: %r" % p)
    answers = collections.Counter(it[2] for it in items)
    if set(answers) != set(PREPOSITIONS):
        fault("49: answers %r" % sorted(set(answers) ^ set(PREPOSITIONS)))
    for w, n in FIXED_COUNTS.items():
        if answers[w] != n:
            fault("49: %r answers %d items, not %d" % (w, answers[w], n))
    rest = [answers[w] for w in PREPOSITIONS[7:]]
    if max(rest, default=0) > 6 or rest != sorted(rest, reverse=True):
        fault("49: other answers out of order or too many: %r" % list(zip(PREPOSITIONS[7:], rest)))
    twice = []
    for it in items:
        s, c, a = it
        if "_" in s:
            fault("49: gap marker in %r" % s)
        for bad in ("*", "<", "&", "  "):
            if bad in s:
                fault("49: %r in %r" % (bad, s))
        words = re.split("[" + WHITE + "]+", s)
        inner = [w for w in words[1:-1] if w.upper() == a.upper()]
        # the answer appears nowhere else, not even with a mark attached or at either end
        anywhere = [w for w in words if re.sub(r"[^\w']", "", w).upper() == a.upper()]
        if len(inner) not in (1, 2) or len(anywhere) != len(inner):
            fault("49: the answer is not a separate word once or twice: %r" % it)
        if len(inner) == 2:
            twice.append(s)
        if re.search("[" + WHITE + "]{2}", s) or s.startswith(" ") or s.endswith(" "):
            fault("49: white space run or end blank: %r" % s)
    if len(twice) != 3 or "They are not\u00a0at\u00a0home\u00a0at\u00a0the moment." not in twice:
        fault("49: answers that stand twice: %r" % twice)
    by_sentence = collections.defaultdict(list)
    for it in items:
        by_sentence[it[0]].append(it)
    pairs = [v for v in by_sentence.values() if len(v) > 1]
    if len(pairs) != 5:
        fault("49: %d sentences stand twice" % len(pairs))
    for v in pairs:
        if len(v) != 2 or v[0][1] != v[1][1] or v[0][2] == v[1][2]:
            fault("49: a twin pair that is no pair: %r" % v)
            continue
        for it in v:
            other = v[1][2] if it is v[0] else v[0][2]
            if (NBSP + other + NBSP) not in it[0] or (NBSP + it[2] + NBSP) not in it[0]:
                fault("49: a twin does not mark both prepositions: %r" % it)
    kinds = collections.Counter(nbsp_kind(it) for it in items)
    want = {"around": 123, "none": 60, "second": 9, "second+end": 4, "single-next": 7, "single-other": 1,
            "first-word": 1}
    if kinds != collections.Counter(want):
        fault("49: no-break spaces %r" % dict(kinds))
        for it in items:
            if nbsp_kind(it) == "other":
                fault("49:   odd no-break spaces in %r" % it)


def check_test():
    with open(os.path.join(BANKS, "grammar-test.json"), encoding="utf-8") as f:
        pairs = json.load(f)
    if len(pairs) != 286:
        fault("37: %d pairs" % len(pairs))
    telling = [["I have visited Mexico last weekend.", "I visited Mexico last weekend."],
               ["The woman which works here is from Germany", "The woman who works here is from Germany."],
               ["Where I can find a bank?", "Where can I find a bank?"],
               ["There were less people than we had expected.", "There were fewer people than we had expected."],
               ["If I would have money, I would buy a car.", "If I had money, I would buy a car."],
               ["He learned to play tennis, to swim and sail.", "He learned to play tennis, to swim and to sail."]]
    if pairs[:1] != telling[:1] or pairs[-1:] != telling[-1:]:
        fault("37: first or last pair")
    for t in telling:
        if t not in pairs:
            fault("37: telling pair missing: %r" % t)
    seen = collections.Counter(s for p in pairs for s in p)
    for s, n in seen.items():
        if n > 1:
            fault("37: %r stands %d times" % (s, n))
    quotes = 0
    lsquo = 0
    for p in pairs:
        if len(p) != 2 or p[0] == p[1]:
            fault("37: bad pair %r" % p)
            continue
        for s in p:
            if not 11 <= units(s) <= 66:
                fault("37: %d characters: %r" % (units(s), s))
            if s != s.strip(WHITE) or "  " in s or "'" in s:
                fault("37: blank, double blank or straight apostrophe: %r" % s)
        if not any(s[-1] in ".?!" for s in p):
            fault("37: no end mark on either side: %r" % p)
        quotes += any("\u2019" in s for s in p)
        lsquo += any("\u2018" in s for s in p)
        # one error: the words differ in one run only (a missing end mark aside)
        a, b = p
        if a[-1] in ".?!" and b[-1] not in ".?!":
            a = a[:-1]
        if b[-1] in ".?!" and a[-1] not in ".?!":
            b = b[:-1]
        wa, wb = a.split(" "), b.split(" ")
        i = 0
        while i < min(len(wa), len(wb)) and wa[i] == wb[i]:
            i += 1
        j = 0
        while j < min(len(wa), len(wb)) - i and wa[-1 - j] == wb[-1 - j]:
            j += 1
        da, db = wa[i:len(wa) - j], wb[i:len(wb) - j]
        if len(da) > 4 or len(db) > 4:
            fault("37: the two sentences differ in more than one place: %r" % p)
    if quotes < 5 or lsquo != 1:
        fault("37: %d pairs with U+2019, %d with U+2018" % (quotes, lsquo))


def check_broken():
    with open(os.path.join(BANKS, "sentences-broken.json"), encoding="utf-8") as f:
        rows = json.load(f)
    if len(rows) != 256:
        fault("47: %d sentences" % len(rows))
    for t in ("She/studies/maths/at/university/.", "What/are/you/thinking/about/?", "I/don't/get/up/before/8/.",
              "Who/broke/the/window/?"):
        if t not in rows:
            fault("47: telling row missing: %r" % t)
    ends = collections.Counter()
    for r in rows:
        pieces = r.split("/")
        if not 4 <= len(pieces) <= 11:
            fault("47: %d pieces: %r" % (len(pieces), r))
        if any(p == "" or re.search("[" + WHITE + "]", p) for p in pieces):
            fault("47: empty piece or blank in a piece: %r" % r)
        ends[pieces[-1]] += 1
        if any(re.fullmatch(r"[.?!]", p) for p in pieces[:-1]):
            fault("47: a mark before the end: %r" % r)
        if not pieces[0][:1].isupper():
            fault("47: no capital at the start: %r" % r)
    if ends != collections.Counter({".": 198, "?": 56, "!": 2}):
        fault("47: last pieces %r" % dict(ends))
    counts = collections.Counter(rows)
    if len(counts) != 255 or sorted(counts.values())[-1] != 2:
        fault("47: %d distinct sentences" % len(counts))


def main():
    check_gaps()
    check_test()
    check_broken()
    for f in faults:
        print(f)
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
