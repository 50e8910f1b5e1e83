#!/usr/bin/env python3
# Prints the tables of tests/shared/clips/LinkageClipsTest.cpp and StageClipsTest.cpp from classes.py, to be
# pasted there when the classes change. It writes no file.
import sys, os
sys.path.insert(0, os.path.dirname(__file__))
from classes import *

for name, childlist, scripts, _ in LINKAGE:
    ch = kids(childlist)
    texts = " ".join(n for n, k in ch if k == T)
    clips = " ".join(n for n, k in ch if k == M)
    stops = ", ".join(str(f) for f, a in sorted(scripts.items()) if a in ("stop", "stop_hide_terc", "remove_stop"))
    cls = class_of(name) or "MovieClip"
    answer = name if cls not in ("RestingClip", "MovieClip") else cls
    print(f'    {{"{name}", "{answer}", "{clips}", "{texts}", {{{stops}}}}},')
print()
for name in STOP1:
    ch = kids(STAGE_CHILDREN.get(name, ""))
    clips = " ".join(n for n, k in ch if k == M)
    print(f'    {{"{name}", "{clips}", 1}},')
for name, f in STOP_LAST:
    print(f'    {{"{name}", "", {f}}},')
