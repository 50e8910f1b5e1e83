#!/usr/bin/python3
"""Writes data/wordsearch/w1.txt ... w22.txt, the word lists of the word-search games, from Debian's
word-list, spelling-dictionary and thesaurus packages (see SOURCES.md for packages and versions):

    apt-get install scowl hunspell-es hunspell-de-de hunspell-fr hunspell-pt-pt hunspell-pl hunspell-it \
        hunspell-cs hunspell-ru hunspell-tr hunspell-sv hunspell-sk hunspell-hu hunspell-nl hunspell-bg \
        hunspell-id hunspell-hr hunspell-el hunspell-no hunspell-da myspell-tl \
        mythes-es mythes-de mythes-fr mythes-pt-pt mythes-pl mythes-it mythes-cs mythes-ru mythes-sv \
        mythes-sk mythes-hu mythes-bg mythes-no mythes-da mythes-id voikko-fi python3-libvoikko \
        dict-freedict-eng-tur dict-freedict-eng-nld dict-freedict-eng-hrv dict-freedict-eng-ell
    /usr/bin/python3 data/wordsearch/make_lists.py

The build does not run this script; its output is committed. The output is deterministic: the same package
versions give byte-identical files.

Each list is one line of upper-case entries joined by single commas (no blanks, no empty entry, no outer
comma), letters of its language only, 1 to 18 characters, in a fixed hash order. The words are the
spelling dictionary's own headwords (base forms, lower case: no proper names, no abbreviations), ranked by how
often the language's thesaurus uses them (a word that many entries list is an everyday word), shorter words
first within a rank. Languages without a thesaurus in Debian rank the headwords by how many everyday English
words the language's English glossary translates with them, where Debian has one, then by how many word forms the
dictionary derives from them. English (w1) takes the most frequent size levels of the spelling word lists and a few common proper
names. Finnish has no word list in Debian: its words are authored in fi-common.txt and each is checked with the
Finnish spell checker.
"""

import hashlib
import os
import re
import sys
import unicodedata

OUT = os.path.dirname(os.path.abspath(__file__))
HUNSPELL = "/usr/share/hunspell"
MYTHES = "/usr/share/mythes"
SCOWL = "/usr/share/dict/scowl"
DICTD = "/usr/share/dictd"

# Languages without a thesaurus in Debian whose English glossary Debian has: a word that translates many
# everyday English words is an everyday word of the language.
GLOSSARIES = {10: "freedict-eng-tur", 15: "freedict-eng-nld", 18: "freedict-eng-hrv", 19: "freedict-eng-ell"}

# index: (language, dictionary, thesaurus or None, lower-case alphabet, entries)
LANGUAGES = {
    2: ("Spanish", "es_ES", "th_es_ES_v2", "abcdefghijklmnopqrstuvwxyzáéíóúüñ", 941),
    3: ("German", "de_DE", "th_de_DE_v2", "abcdefghijklmnopqrstuvwxyzäöü", 498),
    4: ("French", "fr", "th_fr_FR_v2", "abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ", 920),
    5: ("Portuguese", "pt_PT", "th_pt_PT_v2", "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú", 860),
    6: ("Polish", "pl_PL", "th_pl_PL_v2", "abcdefghijklmnopqrstuvwxyząćęłńóśźż", 900),
    7: ("Italian", "it_IT", "th_it_IT_v2", "abcdefghijklmnopqrstuvwxyzàèéìíòóùú", 903),
    8: ("Czech", "cs_CZ", "th_cs_CZ_v2", "abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž", 880),
    9: ("Russian", "ru_RU", "th_ru_RU_v2", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 921),
    10: ("Turkish", "tr_TR", None, "abcçdefgğhıijklmnoöprsştuüvyz", 891),
    11: ("Swedish", "sv_SE", "th_sv_SE_v2", "abcdefghijklmnopqrstuvwxyzåäö", 921),
    12: ("Slovak", "sk_SK", "th_sk_SK_v2", "abcdefghijklmnopqrstuvwxyzáäčďéíĺľňóôŕšťúýž", 889),
    14: ("Hungarian", "hu_HU", "th_hu_HU_v2", "abcdefghijklmnopqrstuvwxyzáéíóöőúüű", 979),
    15: ("Dutch", "nl", None, "abcdefghijklmnopqrstuvwxyz", 967),
    16: ("Bulgarian", "bg_BG", "th_bg_BG_v2", "абвгдежзийклмнопрстуфхцчшщъьюя", 895),
    17: ("Indonesian", "id_ID", "th_id_ID_v2", "abcdefghijklmnopqrstuvwxyz", 1524),
    18: ("Croatian", "hr_HR", None, "abcčćdđefghijklmnoprsštuvzž", 954),
    19: ("Greek", "el_GR", None, "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋΐΰς", 2000),
    20: ("Norwegian", "nb_NO", "th_nb_NO_v2", "abcdefghijklmnopqrstuvwxyzæøå", 2000),
    21: ("Danish", "da_DK", "th_da_DK", "abcdefghijklmnopqrstuvwxyzæøå", 918),
    22: ("Tagalog", "tl", None, "abcdefghijklmnopqrstuvwxyzñ", 836),
}
ENGLISH_ENTRIES = 5287
ENGLISH_FIRST = ["mouse", "chicken", "hand", "staff"]
FINNISH_ENTRIES = 890
FINNISH_ALPHABET = "abcdefghijklmnopqrstuvwxyzåäö"
# Languages whose common nouns are written with a capital: the dictionary's capitalised headwords count when
# the thesaurus lists them (proper names it does not).
CAPITALISED_NOUNS = {3}

# Words a children's word game leaves out, whatever their rank (rude words of the languages).
EXCLUDED = {
    "shit", "fuck", "damn", "crap", "piss", "bastard", "bitch", "arse", "ass",
    "puta", "puto", "coño", "mierda", "joder", "cabrón", "merde", "putain", "con", "salope", "cazzo",
    "merda", "stronzo", "porra", "caralho", "foda", "scheiße", "scheisse", "fick", "ficken", "arsch",
    "kurwa", "chuj", "pizda", "dupa", "jebać", "kurva", "píča", "prdel", "hovno", "čurák",
    "блядь", "хуй", "пизда", "сука", "жопа", "говно", "курва", "путка", "лайно",
    "sik", "amcık", "piç", "orospu", "bok", "fitta", "kuk", "skit", "jävla", "pica", "piča",
    "szar", "fasz", "picsa", "geci", "kut", "lul", "klote", "tering", "kanker", "shit",
    "bangsat", "kontol", "memek", "jebati", "zajebati", "pička", "kurac", "sranje", "govno", "jebo",
    "γαμώ", "μαλάκας", "πούστης", "σκατά", "fitte", "pikk", "faen", "kusse", "pik", "lort",
    "tangina", "gago", "tarantado", "ulol", "leche", "bwisit", "pokpok", "kukk", "callgirl", "cizia",
    # insults, which the thesauri list by the dozen
    "idiot", "idiota", "idioot", "kretyn", "tępak", "debil", "kretén", "elmebeteg", "hülye", "barom", "ostoba",
    "chmuľo", "dureň", "hlupák", "blbec", "pitomec", "tupec", "glupan", "budala", "tölpel", "depp", "trottel",
    "dummkopf", "blödmann", "crétin", "imbécile", "cretino", "imbecille", "stupido", "pendejo", "tonto", "estúpido",
    "imbecil", "burro", "dumbom", "fjols", "tåpe", "tosk", "дурак", "идиот", "кретин", "глупак", "тъпак",
    "bodoh", "tolol", "goblok", "dungu", "ahmak", "aptal", "salak", "enayi", "kreten", "macher", "szpicel",
}

MIN_SHORT = 1
MAX_LEN = 18


def stable_hash(word):
    return hashlib.sha1(word.encode("utf-8")).hexdigest()


def upper(word, index):
    if index == 10:  # Turkish: dotted and dotless i keep their own capitals
        word = word.replace("i", "İ").replace("ı", "I")
    if index == 19:  # Greek capitals are written without accents
        word = "".join(c for c in unicodedata.normalize("NFD", word) if unicodedata.category(c) != "Mn")
        word = unicodedata.normalize("NFC", word)
    return word.upper()


def read_hunspell(name):
    aff = os.path.join(HUNSPELL, name + ".aff")
    encoding = "utf-8"
    with open(aff, "rb") as f:
        for raw in f:
            m = re.match(rb"^SET\s+(\S+)", raw)
            if m:
                encoding = m.group(1).decode("ascii").replace("microsoft-cp1251", "cp1251")
                break
    with open(os.path.join(HUNSPELL, name + ".dic"), "rb") as f:
        lines = f.read().decode(encoding, errors="replace").split("\n")
    flag_type = ""
    with open(aff, "rb") as f:
        for raw in f:
            m = re.match(rb"^FLAG\s+(\S+)", raw)
            if m:
                flag_type = m.group(1).decode("ascii")
    words = {}
    for line in lines[1:]:
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        # "word/FLAGS morphology": the headword ends at the flags or the first blank or tab
        stem = re.split(r"[/\s]", line, maxsplit=1)[0]
        flags = ""
        if "/" in line:
            flags = re.split(r"\s", line.split("/", 1)[1], maxsplit=1)[0]
        count = len(flags.split(",")) if flag_type == "num" and flags else (
            len(flags) // 2 if flag_type == "long" else len(flags))
        if stem:
            stem = unicodedata.normalize("NFC", stem)
            words[stem] = max(words.get(stem, 0), count)
    return words


def read_thesaurus(name):
    counts = {}
    path = os.path.join(MYTHES, name + ".dat")
    with open(path, "rb") as f:
        data = f.read()
    first, _, rest = data.partition(b"\n")
    encoding = first.decode("ascii", errors="replace").strip() or "utf-8"
    if encoding.upper() in ("ISO8859-1", "ISO-8859-1"):
        encoding = "latin-1"
    text = rest.decode(encoding, errors="replace")
    for line in text.split("\n"):
        for part in line.split("|"):
            part = re.sub(r"\([^)]*\)", "", part).strip()
            if not part or " " in part or part.isdigit():
                continue
            part = unicodedata.normalize("NFC", part)
            counts[part] = counts.get(part, 0) + 1
    return counts


def english_everyday():
    """The everyday English words: the most frequent size levels of the spelling word lists."""
    words = set()
    for level in ("10", "20", "35"):
        path = os.path.join(SCOWL, "english-words." + level)
        with open(path, encoding="utf-8", errors="replace") as f:
            words.update(line.strip() for line in f if re.fullmatch(r"[a-z]+", line.strip()))
    return words


def read_glossary(name):
    """How many everyday English headwords of the English glossary `name` each one-word translation renders."""
    import gzip

    # the index gives each entry's place and length as numbers in base 64, in this digit order
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def number(text):
        n = 0
        for c in text:
            n = n * 64 + digits.index(c)
        return n

    everyday = english_everyday()
    data = gzip.open(os.path.join(DICTD, name + ".dict.dz")).read()
    counts = {}
    with open(os.path.join(DICTD, name + ".index"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0] not in everyday:
                continue
            entry = data[number(parts[1]): number(parts[1]) + number(parts[2])].decode("utf-8", errors="replace")
            body = entry.split("\n", 1)[1] if "\n" in entry else ""
            body = re.sub(r"\([^)]*\)|\[[^\]]*\]|<[^>]*>", " ", body)
            found = set()
            for piece in re.split(r"[,;\n]", body):
                piece = unicodedata.normalize("NFC", piece.strip())
                if piece and " " not in piece and piece.isalpha():
                    found.add(piece)
            for w in found:
                counts[w] = counts.get(w, 0) + 1
    return counts


def length_quotas(total):
    """How many entries of each length band a list takes: a few very short words, mostly 3 to 7, the rest
    longer, and never fewer than 420 of 3 to 7 characters."""
    short = total * 3 // 100
    middle = max(total * 80 // 100, 420)
    long_ = total - short - middle
    return {"short": short, "middle": middle, "long": long_}


def band(word):
    n = len(word)
    return "short" if n <= 2 else ("middle" if n <= 7 else "long")


def pick(words, score, total, short=True):
    """The `total` best words by score (then length, then hash), within the length quotas."""
    quotas = length_quotas(total)
    if not short:
        quotas["middle"] += quotas["short"]
        quotas["short"] = 0
    ranked = sorted(words, key=lambda w: (-score.get(w, 0), len(w), stable_hash(w)))
    chosen = []
    taken = {k: 0 for k in quotas}
    for w in ranked:
        b = band(w)
        if taken[b] < quotas[b]:
            chosen.append(w)
            taken[b] += 1
    # A band the dictionary cannot fill is made up from the middle band.
    if len(chosen) < total:
        have = set(chosen)
        rest = [w for w in ranked if w not in have and band(w) == "middle"]
        chosen += rest[: total - len(chosen)]
    return chosen


def language_list(index):
    _name, dic, thes, alphabet, total = LANGUAGES[index]
    letters = set(alphabet)
    dictionary = read_hunspell(dic)
    # Without a thesaurus, how many everyday English words a headword translates ranks it where Debian has an
    # English glossary of the language, and the number of word forms the dictionary derives from it (the words
    # a language inflects most freely are its everyday nouns and verbs) breaks ties and ranks the rest.
    if thes:
        score = read_thesaurus(thes)
    elif index in GLOSSARIES:
        glossary = read_glossary(GLOSSARIES[index])
        score = {w: glossary.get(w, 0) * 1000 + min(c, 999) for w, c in dictionary.items()}
    else:
        score = dict(dictionary)
    lower_score = {}
    for w, c in score.items():
        lower_score[w.lower()] = lower_score.get(w.lower(), 0) + c
    vowels = set("aeiouyáéíóúäöüåæøąęœâêîôûàèìòùãõěůýőűëïαεηιουωάέήίόύώаеёиоуыэюяъ")
    words = set()
    for stem in dictionary:
        w = stem
        if w[:1].isupper() and w[1:].islower() and index in CAPITALISED_NOUNS and score.get(w, 0) > 0:
            w = w.lower()
        if not w or not w.islower():
            continue  # proper names, abbreviations
        if not (MIN_SHORT <= len(w) <= MAX_LEN) or any(c not in letters for c in w) or w in EXCLUDED:
            continue
        if len(w) <= 2 and (not thes or lower_score.get(w, 0) < 3):
            continue  # short headwords the thesaurus hardly uses are mostly abbreviations
        if not any(c in vowels for c in w) and (len(w) < 3 or index not in (8, 12, 18)):
            continue  # abbreviations written in lower case (Czech, Slovak and Croatian have words like "vlk")
        words.add(w)
    chosen = pick(sorted(words), lower_score, total, short=bool(thes))
    entries = []
    seen = set()
    for w in chosen:
        u = upper(w, index)
        if u not in seen:
            seen.add(u)
            entries.append(u)
    return entries


def english_list():
    def read(name):
        path = os.path.join(SCOWL, name)
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in f if line.strip()]

    common = []
    for level in ("10", "20", "35"):
        common += [w for w in read("english-words." + level) if re.fullmatch(r"[a-z]{1,18}", w)]
    pool = set(common)

    def inflection(w):
        for suffix, base in (("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e")):
            if w.endswith(suffix) and len(w) > len(suffix) + 2 and (w[: -len(suffix)] + base) in pool:
                return True
        return False

    names = [w for w in read("english-upper.10") + read("english-proper-names.35")
             if re.fullmatch(r"[A-Z][a-z]{2,11}", w) and w.lower() not in pool]
    names = sorted(set(names), key=stable_hash)[:60]
    base = []
    seen = set(ENGLISH_FIRST)
    for w in common:
        if w in seen or w in EXCLUDED or inflection(w):
            continue
        seen.add(w)
        base.append(w)
    quotas = length_quotas(ENGLISH_ENTRIES - len(ENGLISH_FIRST) - len(names))
    taken = {k: 0 for k in quotas}
    chosen = []
    for w in base:  # level order: the most frequent words first
        b = band(w)
        if taken[b] < quotas[b]:
            chosen.append(w)
            taken[b] += 1
    rest = sorted(chosen + names, key=stable_hash)
    return [w.upper() for w in ENGLISH_FIRST + rest]


def finnish_list():
    import libvoikko

    checker = libvoikko.Voikko("fi")
    with open(os.path.join(OUT, "fi-common.txt"), encoding="utf-8") as f:
        authored = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    letters = set(FINNISH_ALPHABET)
    out, seen = [], set()
    for w in authored:
        if any(c not in letters for c in w) or w in EXCLUDED or not checker.spell(w):
            print("w13: left out", w, file=sys.stderr)
            continue
        if w not in seen and len(out) < FINNISH_ENTRIES:
            seen.add(w)
            out.append(w)
    checker.terminate()
    return [w.upper() for w in sorted(out, key=stable_hash)]


def write(index, entries):
    path = os.path.join(OUT, "w%d.txt" % index)
    with open(path, "w", encoding="utf-8") as f:
        f.write(",".join(entries) + "\n")
    print("w%d: %d entries" % (index, len(entries)))


PACKAGES = [
    ("English", ["scowl"]),
    ("Spanish", ["hunspell-es", "mythes-es"]),
    ("German", ["hunspell-de-de", "mythes-de"]),
    ("French", ["hunspell-fr", "mythes-fr"]),
    ("Portuguese", ["hunspell-pt-pt", "mythes-pt-pt"]),
    ("Polish", ["hunspell-pl", "mythes-pl"]),
    ("Italian", ["hunspell-it", "mythes-it"]),
    ("Czech", ["hunspell-cs", "mythes-cs"]),
    ("Russian", ["hunspell-ru", "mythes-ru"]),
    ("Turkish", ["hunspell-tr", "dict-freedict-eng-tur"]),
    ("Swedish", ["hunspell-sv", "mythes-sv"]),
    ("Slovak", ["hunspell-sk", "mythes-sk"]),
    ("Finnish", ["voikko-fi", "python3-libvoikko"]),
    ("Hungarian", ["hunspell-hu", "mythes-hu"]),
    ("Dutch", ["hunspell-nl", "dict-freedict-eng-nld"]),
    ("Bulgarian", ["hunspell-bg", "mythes-bg"]),
    ("Indonesian", ["hunspell-id", "mythes-id"]),
    ("Croatian", ["hunspell-hr", "dict-freedict-eng-hrv"]),
    ("Greek", ["hunspell-el", "dict-freedict-eng-ell"]),
    ("Norwegian", ["hunspell-no", "mythes-no"]),
    ("Danish", ["hunspell-da", "mythes-da"]),
    ("Tagalog", ["myspell-tl"]),
]

SOURCES_HEAD = """# Sources of the word-search lists

Written by data/wordsearch/make_lists.py; edit there. The lists `w1.txt` to `w22.txt` are generated once by
that script from the Debian 12 packages below and are committed; the build does not need the packages. To
regenerate (byte-identical output for the same package versions), install the packages named in the script's
first lines and run `/usr/bin/python3 data/wordsearch/make_lists.py`.

How the words are chosen:

- Every list is one line of upper-case entries joined by single commas, letters of its language only, 1 to 18
  characters, no repeats, in a fixed hash order. Rude words and insults are left out.
- English (`w1`): the most frequent size levels (10, 20, 35) of the SCOWL spelling word lists, base forms only
  (plain inflections of a word already taken are left out), with a few common proper names; it begins
  MOUSE, CHICKEN, HAND, STAFF.
- Languages with a thesaurus in Debian: the spelling dictionary's own headwords (lower case, so no proper
  names and no abbreviations; German nouns are taken when the thesaurus lists them), ranked by how many
  thesaurus entries use each word, shorter words first within a rank; a one- or two-letter headword only when
  the thesaurus uses it at least three times (the others are mostly abbreviations).
- Turkish, Dutch, Croatian and Greek have no thesaurus in Debian but an English glossary: the headwords are
  ranked by how many everyday English words (SCOWL levels 10 to 35) the glossary translates with each one, then
  by the number of affix rules the dictionary gives them; Tagalog, with neither, by the affix rules alone (the
  words a language inflects most freely). These lists take no one- or two-letter headwords. Greek capitals are
  written without accents.
- Finnish: Debian has no Finnish word list. The words are authored in `fi-common.txt` (common everyday words,
  base forms) and each one is checked with the Finnish spell checker (`voikko-fi` through `python3-libvoikko`);
  a word it does not accept is left out.

| index | language | packages (version used) |
|---|---|---|
"""


def write_sources():
    import subprocess

    def version(pkg):
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", pkg], capture_output=True, text=True).stdout

    lines = [SOURCES_HEAD.rstrip("\n")]
    for n, (language, pkgs) in enumerate(PACKAGES, start=1):
        lines.append("| %d | %s | %s |" % (n, language, ", ".join("`%s` %s" % (p, version(p)) for p in pkgs)))
    lines.append("")
    lines.append("The licence notices of the packages follow, copied unchanged from their Debian copyright files; "
                 "packages built from one source share one file, given once.")
    seen = {}
    for _language, pkgs in PACKAGES:
        for p in pkgs:
            with open("/usr/share/doc/%s/copyright" % p, encoding="utf-8", errors="replace") as f:
                text = f.read()
            seen.setdefault(text, []).append(p)
    for text, pkgs in seen.items():
        lines.append("")
        lines.append("## %s" % ", ".join("`%s`" % p for p in pkgs))
        lines.append("")
        lines.append("```")
        lines.append(text.rstrip("\n"))
        lines.append("```")
    with open(os.path.join(OUT, "SOURCES.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    only = {int(a) for a in sys.argv[1:]}  # list numbers to write (all without arguments)
    if not only or 1 in only:
        write(1, english_list())
    for index in sorted(LANGUAGES):
        if not only or index in only:
            write(index, sorted(language_list(index), key=stable_hash))
    if not only or 13 in only:
        write(13, finnish_list())
    if not only:
        write_sources()


if __name__ == "__main__":
    main()
