"""The membership test the games make on the word lists: the text contains ',' + word + ','."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)


def load():
    words = set()
    for name in ("words1.txt", "words2.txt"):
        with open(os.path.join(DATA, name), encoding="ascii", errors="replace") as f:
            for piece in f.read().split(","):
                words.add(piece)
    return words
