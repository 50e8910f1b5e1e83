# Tables of the linkage clips and the shared stage clips: symbols, children, scripts, comments, and the class
# (if any) that serves each symbol. T = text field child, M = movie clip child.

T, M = "T", "M"

def kids(childlist):
    """'bc tf_letter' -> [(name, kind)]; names starting with tf are text fields, '!' forces a text field."""
    out = []
    for n in childlist.split():
        if n.startswith("!"):
            out.append((n[1:], T))
        elif n.startswith("tf"):
            out.append((n, T))
        else:
            out.append((n, M))
    return out

# symbol, children, scripts {frame: action}, comment
# actions: "stop", "stop_hide_terc" (stop, hide `terc`), "remove_stop" (leave the parent, stop),
# "goto1" (gotoAndStop(1)), "praise" (draw a praise)
LINKAGE = [
    ("Balloon", "bc tf_extra", {}, "A balloon of the balloon-popping grid: its frames 1 to 3 are the three colours of the body `bc`; `tf_extra` shows the value of a bonus balloon once the body is hidden."),
    ("Block", "bc tf_count tf_nr", {}, "A letter block of the rising-columns game and its flying pieces: the face `bc` (frame 1 blue, 2 to 4 the colours), the letter `tf_nr` and its points `tf_count`."),
    ("Block38", "bc tf_count tf_nr", {}, "A letter block of the hidden-words columns: as `Block`, with its colour chosen on `bc` (frames 2 to 4)."),
    ("BlockCrushMath", "bc cc ring tf_letter", {1: "stop"}, "A number block of the collapse game: frames 1 to 4 are its colours (the layers `bc` and `cc`), `ring` marks a selected block (frame 2), `tf_letter` shows the number."),
    ("BlockPuzzle", "bc cc tf_letter", {1: "stop"}, "A letter block of the collapsing-blocks game: frames 1 to 4 are its colours; the face `bc` turns and fades about the block's centre, `cc` is its gloss."),
    ("BlockTwo", "bc cc ring tf_letter", {1: "stop"}, "A number block of the second collapse game: a card whose `ring` shows a selection (frame 2); the game fades out the colour layers `bc` and `cc`."),
    ("Block_DM", "bc diamond", {}, "A cell of the diamond mine: frames 1 to 3 are the three kinds of block, \"blank\" the dug-out cell and \"bonus\" the cell hiding a `diamond`."),
    ("BlockExplode_DM", "bc diamond", {}, "A flying piece of the diamond mine's burst: frames 1 to 3 match the block kinds, frame 7 is the diamond's sparkle."),
    ("Efekt2_DM", "", {71: "stop", 72: "stop", 73: "stop"}, "The diamond mine's message overlay. It rests empty on frame 71; \"nodigs\" (72) and \"nomovescomplete\" (73) hold their message, while \"complete\", \"gameComplete\" and \"nomoves\" show theirs and run back to the empty rest."),
    ("scoreLetter_DM", "tf_letter", {}, "The floating points label of the diamond mine."),
    ("BlockJungle", "", {}, "A jungle block; nothing creates it."),
    ("BoxHeadJungle", "", {1: "stop"}, "A jungle crate; nothing creates it."),
    ("CardPexeso", "bc", {1: "stop"}, "A memory card: frame 1 is the back, frame n from 2 on shows picture n; the frame `bc.bc` goes to frame 2 on a found pair."),
    ("Char", "hero", {}, "The climbing rabbit: `hero` holds its poses (frame 1 standing, \"bigjump\" while it climbs)."),
    ("Rock", "", {1: "stop"}, "A rock of the climbing game; the game steps it through its looks with nextFrame."),
    ("Kotva", "", {}, "The anchor mark of the climbing game."),
    ("Exploze", "", {}, "The explosion of the climbing game."),
    ("CrossLine", "", {10: "stop"}, "The line drawn over a found word in the daily word search: it grows for ten frames and stays."),
    ("CrossLineHidden", "", {10: "stop"}, "The line drawn over a found number of the hidden-numbers grid: it grows for ten frames and stays."),
    ("Ctverec", "over", {1: "stop"}, "A cell of the word-fill grid: frame 1 a letter tile, 2 a blank cell, 3 selected, 4 found; `over` (frame 2) marks the cell under the pointer."),
    ("Skrt", "", {}, "The strike mark over a found word of the word-fill list; the game stretches it to the word's width."),
    ("Dot", "c", {}, "A dot of the four-dots game: frames 1 to 3 are its colours, its face `c` lights up on frame 2."),
    ("Tile_color", "c", {}, "The colour-blind dot of the four-dots and colonies games: each colour frame also carries its own white sign on the face `c`."),
    ("Heart", "mark", {}, "A heart tile of the hearts game and its burst pieces: frames 1 to 4 are the heart colours."),
    ("Heart_color", "mark", {}, "The colour-blind heart: each colour frame also carries its own white sign."),
    ("HomeWork", "bc btnGo btnRemove tf_game tf_id tf_points tf_reward", {}, "One challenge of the challenges list: `bc` frame 1 open, frame 2 finished."),
    ("ThumbHolder", "bc tf tfd", {}, "One row of the latest-scores list: the game's picture `bc` (frames labelled \"g\" and the game number), its title `tf` and the score line `tfd`."),
    ("mcPoint", "", {}, "One point of the score-history graph."),
    ("Letter", "bc star tf_letter", {}, "A letter cell of the hidden jokes, animals and countries: `bc` frame 1 hidden, frame 2 solved."),
    ("Letter27", "bc star tf_letter", {}, "A letter cell of the letter mode of the synonym games: `bc` frame 1 hidden, frame 2 solved."),
    ("Letter98", "bc star tf_letter", {}, "A letter cell of the famous quotes and laws: `bc` frame 1 hidden, frame 2 solved."),
    ("LetterRiddle", "bc star tf_letter", {}, "A letter cell of the riddles: `bc` frame 1 hidden, frame 2 solved."),
    ("Letter2", "bc tf_count tf_letter", {}, "A letter tile of the word-flood game."),
    ("Letter43", "bc !num ring !score tf", {}, "An answer row of the anagrams game: `bc` marks the current row (frame 2 a refused entry), `ring` lights up when the row is found."),
    ("LetterStack", "bc blocker efekt tf_letter", {}, "A card of the words-and-cards columns: the face `bc` holds the colour clip `bc` (frames 1 to 4) and its highlight `bc` (frame 2 selected); `blocker` is the back, whose design is `blocker.card.card.styl`."),
    ("MathFlood", "bc tf_letter", {}, "A number tile of the math flood."),
    ("PlaceHolder", "bc tf_letter", {}, "A letter box of a themed word search's list: `bc` frames 1 to 5 are the box colours."),
    ("PlaceHolderw", "bc tf_letter", {}, "A letter box of the 150-level word search's list: `bc` frames 1 to 5 are the box colours."),
    ("Tlacitko", "bc erase tf_letter tf_point", {}, "A letter key of the word cage: `bc` frame 1 idle, 2 used, 3 lit; `erase` (frame 2) marks a key that can be taken back."),
    ("Tile", "bc efekt tf_letter tf_points", {}, "A letter tile of the zedazud board: the colour face `bc` (frames 1 to 4, holding `barva`) and the path mark `efekt` (frame 2)."),
    ("Tile2", "bc circle tf_letter tf_points", {}, "A letter tile of word connect: the colour face `bc` (frames 1 to 4, holding `barva`) and the letter's disc `circle`."),
    ("TileEverywhere", "bc circle mcLetter tf_points", {}, "A letter tile of words everywhere: the letter sits in `mcLetter.tf_letter`."),
    ("comboMc", "combo tf_combo tf_word", {}, "The word banner of the zedazud game; the badge `combo` and `tf_combo` show a combo."),
    ("scoreLetter", "tf_letter", {}, "The floating score of the zedazud game."),
    ("TileCrush", "bc bonus tf_bonus tf_letter tick", {}, "A tile of word crush: frames 1 to 4 are the colours of the cover `bc`, which turns about the tile's centre and is hidden to reveal the letter; `tick` marks a selected tile."),
    ("TileExplode", "", {}, "A burst piece of word crush, with the colour frames of its tile."),
    ("Tile40", "bonus c", {}, "A dot of colonies: one frame per colour; its face `c` rests at scale 0.781 and lights up on frame 2."),
    ("TileChamp", "combo mark tf_letter", {1: "stop"}, "A letter tile of the champion grids: `combo` shows a factor-2 (frame 2) or factor-3 (frame 3) tile, `mark` (frame 2) a tile of the path, whose `bc` turns green (frame 2) on an accepted word."),
    ("TileChess", "bc circle detekce tf_letter tf_points", {}, "A letter tile of word chess: `bc` frames 1 to 7 are the tile colours; `detekce` is the small area that finds the square under the tile."),
    ("TileJungle", "bonus mark", {1: "stop"}, "A tile of jungle collapse: frames 1 to 5 are the five kinds, `mark` (frame 2) a chained tile and `bonus` frames 2 to 6 the bonuses."),
    ("Tile53", "bc carka efekt mclock tf_combo tf_letter tf_point", {}, "A letter tile of the word tower: `bc` frames 1 to 4 and \"selected\", holding the mark `mcX`; `carka` (frame 2) marks a tile of the word, `efekt` plays from frame 2 when the tile is taken, `mclock` covers a locked tile."),
    ("scoreLetter53", "tf_letter", {}, "The floating score of the word tower."),
    ("mcBonusWorder", "tf_bonus", {}, "A bonus notice of the word-building game: it plays its own frames once it is shown."),
    ("TileWordle", "bc carka tf_letter tf_point", {}, "A letter tile of the word-guess game: `bc` frames 1 to 4 are the colours, `carka` (frame 2) marks a chosen tile."),
    ("TileBreak_mathb", "bc carka tf_letter tf_point", {}, "A number tile of math break: `bc` frames 1 to 4 are the colours, `carka` (frame 2) marks a chosen tile."),
    ("bonusScoreBreak_mathb", "", {25: "remove_stop"}, "The floating colour bonus of math break: it leaves its parent by itself at its frame 25."),
    ("mcVzorec", "tf wrong", {1: "stop", 11: "stop"}, "A formula card of the number-pairs game: played from frame 2 it shows a found pair up to frame 11; `wrong` plays a wrong mark from its frame 2."),
    ("Word", "BC tf", {}, "A word of a sentence in the sentence games: `BC` frames 1 to 3 are the colours, frame 4 the look of the colour button."),
    ("WordArt", "BC tf", {}, "A word of a sentence in the grammar test: `BC` frames 1 to 3 are the colours, frame 4 the look of the colour switch."),
    ("WordCouple", "BC tf", {}, "A card of the word-link game: `BC` frame 1 normal, 2 pair found, 3 wrong pair, 4 selected."),
    ("WordWordle", "BC tf", {}, "A card of the find-pairs game: `BC` frames 1 to 3 are three looks; the card is centred on its origin."),
    ("StarExplosion", "", {1: "stop"}, "A star burst: it rests unseen on frame 1 and bursts when played from frame 2."),
    ("Snowflake", "", {}, "A snowflake of the swap-and-match game's burst."),
    ("t1", "face terc", {1: "stop_hide_terc"}, "The gift particle of the swap-and-match game: its frames follow the piece kinds (3 to 7)."),
    ("t3", "terc", {}, "A piece of the swap-and-match boards: a bauble."),
    ("t4", "terc", {}, "A piece of the swap-and-match boards: the gift."),
    ("t5", "terc", {}, "A piece of the swap-and-match boards: a tree."),
    ("t6", "terc", {}, "A piece of the swap-and-match boards: a star."),
    ("t7", "terc", {}, "A piece of the swap-and-match boards: the bonus coin."),
    ("combomc", "tf_note", {1: "stop", 2: "praise", 25: "goto1", 47: "goto1", 84: "goto1"}, "The praise and level banner of the swap-and-match game. Three one-shot parts, each ending back on the resting frame 1: a praise from frame 2, a wrong swap from frame 28 and the level banner from \"level\"."),
    ("holder_mc", "", {}, "The container of the swap-and-match board."),
    ("a1", "face terc", {1: "stop_hide_terc"}, "The burst fragment of the bubble-matching game: its frames follow the piece kinds (3 to 7)."),
    ("a3", "terc tvar", {}, "A bubble of the bubble board, with its sign `tvar`."),
    ("a4", "terc tvar", {}, "A bubble of the bubble board, with its sign `tvar`."),
    ("a5", "terc tvar", {}, "A bubble of the bubble board, with its sign `tvar`."),
    ("a6", "terc tvar", {}, "A bubble of the bubble board, with its sign `tvar`."),
    ("a7", "terc", {}, "The bonus bubble of the bubble board."),
    ("typ1", "d1 d2 d3 d4 inter", {}, "A pipe tile of the connections game: a cross. One mark `d1`.. per opening, at the edge; `inter` frame 2 shows the tile as connected."),
    ("typ2", "d1 d2 d3 inter", {}, "A pipe tile of the connections game: a T."),
    ("typ3", "d1 d2 inter", {}, "A pipe tile of the connections game: a corner."),
    ("typ4", "d1 d2 inter", {}, "A pipe tile of the connections game: a straight pipe."),
    ("typ5", "d1 d2 d3 inter", {}, "A pipe tile of the connections game: a T of its own colour."),
    ("typ6", "d1 d2 inter", {}, "A pipe tile of the connections game: a straight pipe of its own colour."),
    ("typ7", "d1 d2 inter", {}, "A pipe tile of the connections game: a straight pipe of its own colour."),
    ("typ8", "d1 d2 inter", {}, "A pipe tile of the connections game: a straight pipe of its own colour."),
    ("typ9", "d1 d2 inter", {}, "A pipe tile of the connections game: a corner of its own colour."),
    ("typ10", "d1 d2 inter", {}, "A pipe tile of the connections game: a straight pipe of its own colour."),
    ("hvezdaE", "trefa", {1: "stop"}, "A star with its hit area `trefa`; nothing creates it."),
    ("mcExplosion", "", {9: "stop"}, "A burst that holds its frame 9; nothing creates it."),
    ("star", "", {}, "A star; nothing creates it."),
    ("starJungle", "", {}, "A jungle star; nothing creates it."),
]

# Linkage symbols that the document places (or that nothing uses) rather than code creating them by name.
# A clip with code of its own gets a class named for what it is; one that only stops is a RestingClip in
# the document; one without any code has no class at all.
RENAMED = {"Char": "Climber", "combomc": "PraiseBanner", "scoreLetter_DM": "DiamondMineScore"}
RESTING_LINKAGE = ["BoxHeadJungle", "Rock", "StarExplosion", "hvezdaE", "mcExplosion"]
PLAIN_LINKAGE = ["BlockJungle", "holder_mc", "star", "starJungle"]

# What the children with names that do not explain themselves are (the games address them by these names).
CHILD_NOTES = {
    "bc": "the face: its look (colour, state) chosen by frame",
    "BC": "the face: its colour chosen by frame",
    "c": "the dot's face",
    "cc": "the colour layer over the face",
    "carka": "the mark of a chosen tile (frame 2)",
    "d1": "connector marks at the tile's openings, one per opening (`d1`, `d2` ...)",
    "detekce": "the small area that finds the square under the tile",
    "efekt": "the effect clip of the tile",
    "inter": "the connected look (frame 2)",
    "mcLetter": "holds the letter field `tf_letter`",
    "mclock": "the cover of a locked tile",
    "num": "the row's number",
    "over": "the mark of the cell under the pointer (frame 2)",
    "ring": "the selection ring (frame 2)",
    "score": "the row's points",
    "terc": "the piece's marker",
    "tf": "the text",
    "tf_count": "the points of the letter",
    "tf_nr": "the letter",
    "tfd": "the score line",
    "tick": "the mark of a selected tile",
    "tvar": "the sign on the piece",
}

# Frames that code and tests address, named once per class: symbol -> [(name, frame)].
FRAMES = {
    "Efekt2_DM": [("kEmpty", 71), ("kNoDigs", 72), ("kNoMovesComplete", 73)],
    "bonusScoreBreak_mathb": [("kLeaveParent", 25)],
    "combomc": [("kRest", 1), ("kPraise", 2), ("kPraiseEnd", 25), ("kWrongSwap", 28), ("kWrongSwapEnd", 47),
                ("kLevelEnd", 84)],
}

# Shared stage clips whose only script stops them: RestingClip symbols resting on frame 1 ...
STOP1 = """AAAAAA_269 HH_Symbol10_2142 HH_Symbol3_2141 KopieSymbol11_841 KopieSymbol12_1015 KopieSymbol1332_2300
KopieSymbol13332_wad_1843 KopieSymbol1333_wad_1833 KopieSymbol133_117 KopieSymbol134222_tc_2288 KopieSymbol13423_tc_2287
KopieSymbol1343_tc_2286 KopieSymbol154_150_1579 KopieSymbol15wad_1845 KopieSymbol22_1019 KopieSymbol25copy_280
KopiebtnCon_conn_1698 KopiebtnSubm_conn_1699 MEMORYMC_1933 MarkSS_2308 Mark_2270 Mark_2292 Mark_heart_2246
Symbol131_2186 Symbol2_2220 Symbol2copyss_2252 Symbol50copy2_2179 Symbol59copy4_2184 adasd_344 adasd_346 bc_571
bcc_Symbol58_445 count_642 dsfdsff_2185 dsfdsffcopy2_225 dsfdsffcopy4_540 dsfdsffcopy_210 easdadsadcopy_447
sssww_2100 ssswwcopy2_2103 ssswwcopy_2102""".split()

# ... and animations that play once and rest on their last scripted frame.
STOP_LAST = [("KopieDoplnění10_65_66_1365", 20), ("KopieDoplnění8_65_66_1366", 20), ("easdsadd_99", 17),
             ("easdsaddcopy3_681", 11), ("easdsaddcopy4_733", 11), ("easdsaddcopy7_763", 32)]

# Looping animations without code (their one script was empty): plain symbols.
LOOP35 = ["KopieSymbol6copy32_1258", "KopieSymbol6copy33_2084", "KopieSymbol6copy3_1240",
          "KopieSymbol6copy3_97_1859", "KopieSymbol6copy3_mb_1752", "g16_AAAA_2056"]

# Stage clips with scripts of their own, written by hand in shared/stageclips/.
SPECIAL = {"CC_720": "SynonymAntonymCaption", "btnAns_717": "AnswerFlash", "easdadsad_98": "AlertNotice",
           "easdsadd_65_66_705": "ParentRewindingFlash", "easdsaddcopy2_448": "ParentRewindingMark",
           "easdsadd_856": "StarRewindingMark"}

STAGE_CHILDREN = {
    "HH_Symbol3_2141": "bc btnGet",
    "KopieSymbol13332_wad_1843": "mcSubmit",
    "KopieSymbol1333_wad_1833": "mcSubmit",
    "Symbol59copy4_2184": "barva",
    "adasd_344": "btnSub",
    "adasd_346": "btnSub",
}

assert len(LINKAGE) == 91, len(LINKAGE)
assert len(STOP1) == 41, len(STOP1)
assert len(STOP1) + len(STOP_LAST) + len(LOOP35) + len(SPECIAL) == 59


def class_of(symbol):
    """The class that serves a linkage symbol: its own (under its symbol or a new name), RestingClip, or None."""
    if symbol in RESTING_LINKAGE:
        return "RestingClip"
    if symbol in PLAIN_LINKAGE:
        return None
    return RENAMED.get(symbol, symbol)


def rests(scripts):
    """The frames a RestingClip symbol rests on: those whose script only stops."""
    return sorted(f for f, a in scripts.items() if a == "stop")
