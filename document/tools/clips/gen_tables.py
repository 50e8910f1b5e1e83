# Prints the class tables of tests/shared/clips/LinkageClipsTest.cpp from classes.py, to paste there when the
# classes change. It writes no file.
import sys, os
sys.path.insert(0, os.path.dirname(__file__))
from classes import *
out = []
for name, childlist, scripts, _ in LINKAGE:
    ch = kids(childlist)
    texts = " ".join(n for n, k in ch if k == T)
    clips = " ".join(n for n, k in ch if k == M)
    stops = ", ".join(str(f) for f, a in sorted(scripts.items()) if a in ("stop", "stop_hide_terc", "remove_stop"))
    out.append(f'    {{"{name}", "{clips}", "{texts}", {{{stops}}}}},')
print("\n".join(out))
print()
for name in STOP1:
    ch = kids(STAGE_CHILDREN.get(name, ""))
    clips = " ".join(n for n, k in ch if k == M)
    out2 = f'    {{"{name}", "{clips}", 1}},'
    print(out2)
for name, f in STOP_LAST:
    print(f'    {{"{name}", "", {f}}},')
