#!/usr/bin/env python3
"""Generates the game's level content: catalogue.json, one level file per level, the bonus-word
dictionary and one background picture per pack. The output depends only on --seed and the two
word lists, so a run with the same seed and lists reproduces every file byte for byte."""

import argparse
import collections
import itertools
import json
import os
import random
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SMALL_LIST = "/usr/share/dict/american-english-small"
LARGE_LIST = "/usr/share/dict/american-english"

# Packs in the built-in pack order. Each: name, category names with their level counts, accent
# colour, category-row tint and background, and the two ends of the background gradient.
PACKS = [
    ("FOREST", [("Seedling", 8), ("Sapling", 8), ("Oak", 8)],
     "#3E8E41", "#2E7D32", "#E8F5E9", ("#BFE3B4", "#2F5D34")),
    ("RIVERINE", [("Spring", 10), ("Brook", 10)],
     "#1E88E5", "#1565C0", "#E3F2FD", ("#B5E2F5", "#2A6F97")),
    ("CITY", [("Street", 8), ("Avenue", 8), ("Skyline", 8)],
     "#F4A300", "#5C6BC0", "#E8EAF6", ("#FFD8A0", "#3C3F58")),
    ("DESERT", [("Dune", 10), ("Oasis", 10)],
     "#E07A2F", "#BF6A2E", "#FFF3E0", ("#FCE7B8", "#C8742F")),
    ("JUNGLE", [("Fern", 8), ("Vine", 8), ("Canopy", 8)],
     "#2BA84A", "#1B7A3A", "#E0F2E9", ("#9ADFA3", "#0F4D2A")),
    ("MOUNTAINS", [("Foothill", 10), ("Summit", 10)],
     "#7E57C2", "#5E548E", "#EDE7F6", ("#D6E0F0", "#4A4E69")),
    ("OCEAN", [("Shore", 8), ("Reef", 8), ("Abyss", 8)],
     "#00ACC1", "#00838F", "#E0F7FA", ("#A6EBF3", "#05445E")),
    ("PLAINS", [("Meadow", 10), ("Prairie", 10)],
     "#C0A000", "#9E8B2F", "#FFFDE7", ("#F8ECB0", "#8DA35B")),
    ("SPACE", [("Orbit", 8), ("Nebula", 8), ("Galaxy", 8)],
     "#AB47BC", "#4A148C", "#EDE7F6", ("#4B3D85", "#0B0B1E")),
    ("TROPICAL", [("Lagoon", 10), ("Paradise", 10)],
     "#FF6F61", "#E64A19", "#FBE9E7", ("#FFDDB5", "#FD6585")),
]

# Words that are real entries of the small list but do not belong on a family game's board:
# vulgar or hurtful words, and abbreviations or oddities few players would think of.
UNWANTED = set("""
ass arse anal anus bitch bastard boob boobs butt butts cock cocks coon crap cum cunt damn dick
dicks dildo dyke fag fags fart fuck gook homo horny hell jap kike nazi nigger nude nudes penis
piss pimp porn rape raped rapes sex sexy shit slut sluts spic tit tits turd twat whore wank
ani chi eta hes ins dos wot pis psi tho rho phi nus mus xis obi ism isms ems ens ohs ahs
alit calk col con cox eke emir fating gibe heros justest mas mes qua sac sec sic tzar tsar
tings urbaner wive rouging looney pedlar spacial pap tipi sera gay hag hick psych physic din
cod ares horsed bluing fezes rev nit cur mod rpm reis weest tritest drys noes fora tabu lade
fen ken gob alga direr squarer fuzing matt mike peon mans sop pep wan riling bureaux appal
sulphur bloody virgin bummer rankest pas cad sup amir archest echos epilogs torsi zombi edger
smut gnawn haling hart ifs medias rares sabre sparer wordier thee buts hows ikon lept mads nite
rifer shes soli weer slyer geneses nappies tipsier aptest cagier yens aurae gybe hims hah saki
shaikh tireder realer abler geed gage panties erotic yocks sox stupids vanning lacier gaunter
evener fogy fogey pastier bondage incest inbreed altho ameba amebae opaqued oaring codding
extolls epilog bonier drily ruddier teat napalm rummer tost liker sliest coyest twee unman
imbed haloes racoons wounder testes airier aeon eery eviller lamer sager dimer phoneys sperm
mamma alines exacter penes vatting danker daises twelves wees infix calmest dunged fulled
punkest inclose scotchs smit wist wiz maria vagina vaginae opaquer vaguer sagest freest tieing
saree brusk dittoed gentled gelt fiver reals slier shyer timider viced larges sirup pease duded
amoebae eviler rashest tamest severer indorse synagog smidgin useable wanner maddest haves
lemme curst evilest rapider staler sorest
""".split())


def unwanted(word):
    """An unwanted word, or a plural, past or -ing form of one."""
    if word in UNWANTED:
        return True
    # Comparatives such as "pithier" or "giddiest" are rarely what a player looks for.
    if len(word) >= 6 and (word.endswith("ier") or word.endswith("iest")):
        return True
    for ending in ("s", "es", "ed", "d", "ing"):
        if word.endswith(ending) and word[: -len(ending)] in UNWANTED:
            return True
    return False


# Lower-case Roman numerals ("xiv", "lix") are entries of the list, not words to look for.
ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
ROMAN_WORDS = {"mix", "mid", "dim", "mild", "civil", "vivid", "lid", "ill", "mill"}


# Wheel letters by position in the catalogue: a gentle start, then one more letter every stretch.
def letter_count(index, total):
    if index < 12:
        return 3
    fraction = index / total
    if fraction < 0.22:
        return 4
    if fraction < 0.45:
        return 5
    if fraction < 0.70:
        return 6
    return 7

# (fewest, most) answer words, and the largest grid side, by number of wheel letters.
WORDS_WANTED = {3: (2, 3), 4: (3, 4), 5: (4, 5), 6: (4, 6), 7: (5, 7)}
LIST_WORDS = {3: (2, 3), 4: (3, 4), 5: (3, 5), 6: (4, 5), 7: (4, 6)}
MAX_SIDE = {3: 4, 4: 5, 5: 7, 6: 9, 7: 10}


def read_words(path, pattern):
    with open(path, encoding="utf-8") as f:
        return sorted({line.strip() for line in f if re.fullmatch(pattern, line.strip())})


def answer_words(path):
    words = []
    for word in read_words(path, r"[a-z]{3,7}"):
        if unwanted(word) or not re.search(r"[aeiouy]", word):
            continue
        if ROMAN.match(word) and word not in ROMAN_WORDS:
            continue
        words.append(word)
    return words


class Lexicon:
    """Answer words indexed by their sorted letters, so the words a wheel can spell are the words
    of its letter sub-multisets."""

    def __init__(self, words):
        self.by_letters = collections.defaultdict(list)
        for word in words:
            self.by_letters["".join(sorted(word))].append(word)
        self.words_of_length = collections.defaultdict(list)
        for word in words:
            self.words_of_length[len(word)].append(word)

    def spellable(self, letters):
        found = set()
        ordered = sorted(letters)
        for size in range(3, len(ordered) + 1):
            for combo in itertools.combinations(ordered, size):
                found.update(self.by_letters.get("".join(combo), ()))
        return sorted(found)


class Grid:
    """A crossword under construction: cells hold a letter and the words across and down."""

    def __init__(self):
        self.cells = {}  # (row, col) -> [letter, across word or None, down word or None]
        self.placed = []  # (word, row, col, vertical)

    def letter(self, row, col):
        cell = self.cells.get((row, col))
        return cell[0] if cell else None

    def crossings(self, word, row, col, vertical):
        """Number of crossings if word fits at (row, col), else None."""
        dr, dc = (1, 0) if vertical else (0, 1)
        if self.letter(row - dr, col - dc) or self.letter(row + dr * len(word), col + dc * len(word)):
            return None  # it would run into a word along its own line
        crossings = 0
        for i, ch in enumerate(word):
            r, c = row + dr * i, col + dc * i
            cell = self.cells.get((r, c))
            if cell:
                if cell[0] != ch or cell[2 if vertical else 1] is not None:
                    return None
                crossings += 1
            else:
                # A new letter must not touch a neighbour sideways, or it spells a stray word.
                if self.letter(r + dc, c + dr) or self.letter(r - dc, c - dr):
                    return None
        return crossings if 0 < crossings < len(word) else None

    def place(self, word, row, col, vertical):
        dr, dc = (1, 0) if vertical else (0, 1)
        for i, ch in enumerate(word):
            cell = self.cells.setdefault((row + dr * i, col + dc * i), [ch, None, None])
            cell[2 if vertical else 1] = word
        self.placed.append((word, row, col, vertical))

    def bounds(self, extra=()):
        rows = [r for r, _ in self.cells] + [r for r, _ in extra]
        cols = [c for _, c in self.cells] + [c for _, c in extra]
        return min(rows), min(cols), max(rows), max(cols)

    def options(self, word):
        """Every placement of word crossing a placed word."""
        found = set()
        for other, orow, ocol, overtical in self.placed:
            for j, och in enumerate(other):
                for i, ch in enumerate(word):
                    if ch != och:
                        continue
                    cr, cc = (orow + j, ocol) if overtical else (orow, ocol + j)
                    vertical = not overtical
                    row, col = (cr - i, cc) if vertical else (cr, cc - i)
                    found.add((row, col, vertical))
        return sorted(found)


def shape_cost(rows, cols):
    """Small and close to square is best: a long thin grid leaves the board mostly empty."""
    return rows * cols + 2 * abs(rows - cols)


def build_crossword(candidates, fewest, most, max_side, rng, attempts=40):
    best = None
    for _ in range(attempts):
        pool = candidates[:]
        rng.shuffle(pool)
        pool.sort(key=len, reverse=True)  # stable: random order within a length
        longest = [w for w in pool if len(w) == len(pool[0])]
        first = rng.choice(longest)
        pool.remove(first)
        rng.shuffle(pool)
        grid = Grid()
        grid.place(first, 0, 0, rng.random() < 0.5)
        for word in pool:
            if len(grid.placed) >= most:
                break
            scored = []
            for row, col, vertical in grid.options(word):
                crossings = grid.crossings(word, row, col, vertical)
                if crossings is None:
                    continue
                dr, dc = (1, 0) if vertical else (0, 1)
                new_cells = [(row + dr * i, col + dc * i) for i in range(len(word))]
                r0, c0, r1, c1 = grid.bounds(new_cells)
                if r1 - r0 + 1 > max_side or c1 - c0 + 1 > max_side:
                    continue
                scored.append((shape_cost(r1 - r0 + 1, c1 - c0 + 1) - 2 * crossings, row, col, vertical))
            if scored:
                scored.sort()
                top = [s for s in scored if s[0] == scored[0][0]]
                _, row, col, vertical = rng.choice(top)
                grid.place(word, row, col, vertical)
        if len(grid.placed) < fewest:
            continue
        r0, c0, r1, c1 = grid.bounds()
        score = (len(grid.placed), -shape_cost(r1 - r0 + 1, c1 - c0 + 1))
        if best is None or score > best[0]:
            best = (score, grid)
    if best is None:
        return None
    grid = best[1]
    r0, c0, r1, c1 = grid.bounds()
    words = [(w, r - r0, c - c0, v) for w, r, c, v in grid.placed]
    return words, r1 - r0 + 1, c1 - c0 + 1


def level_json(level):
    """Level file text: one word object per line, keys in a fixed order."""
    head = [
        ("id", level["id"]),
        ("type", level["type"]),
        ("letters", level["letters"]),
    ]
    if level["type"] == 0:
        head += [("rowCount", level["rowCount"]), ("colCount", level["colCount"])]
    lines = ["{"]
    for key, value in head:
        lines.append("  %s: %s," % (json.dumps(key), json.dumps(value)))
    lines.append('  "words": [')
    for i, word in enumerate(level["words"]):
        comma = "," if i + 1 < len(level["words"]) else ""
        lines.append("    " + json.dumps(word) + comma)
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def make_level(level_id, count, is_list, with_coins, lexicon, used, rng):
    bases = [w for w in lexicon.words_of_length[count] if "".join(sorted(w)) not in used]
    rng.shuffle(bases)
    for base in bases:
        key = "".join(sorted(base))
        spellable = lexicon.spellable(base)
        if is_list:
            fewest, most = LIST_WORDS[count]
            if len(spellable) < fewest:
                continue
            # The base word itself always makes the list, so the longest word is on the board.
            others = [w for w in spellable if w != base]
            rng.shuffle(others)
            chosen = sorted([base] + others[: rng.randint(fewest, most) - 1], key=lambda w: (len(w), w))
            words = [{"word": w.upper(), "awardCoins": False} for w in chosen]
            if with_coins:
                rng.choice(words)["awardCoins"] = True
            level = {"id": level_id, "type": 1, "words": words}
        else:
            fewest, most = WORDS_WANTED[count]
            if len(spellable) < fewest:
                continue
            built = build_crossword(spellable, fewest, most, MAX_SIDE[count], rng)
            if built is None:
                continue
            placed, rows, cols = built
            words = []
            for w, r, c, v in placed:
                words.append({"word": w.upper(), "awardCoins": False, "vertical": v,
                              "rowIndex": r, "colIndex": c, "coinIndices": []})
            if with_coins:
                target = rng.choice(words)
                positions = sorted(rng.sample(range(len(target["word"])), rng.randint(1, 2)))
                target["coinIndices"] = positions
            words.sort(key=lambda w: (w["rowIndex"], w["colIndex"], w["vertical"]))
            level = {"id": level_id, "type": 0, "rowCount": rows, "colCount": cols, "words": words}
        tiles = list(base.upper())
        for _ in range(20):
            rng.shuffle(tiles)
            # A wheel that reads as an answer word gives the game away.
            if "".join(tiles).lower() not in spellable:
                break
        level["letters"] = "".join(tiles)
        used.add(key)
        return level
    raise SystemExit("levelgen: no %d-letter wheel left for level %s" % (count, level_id))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def gradient_png(width, height, top, bottom):
    """A vertical gradient as an 8-bit RGB PNG, eased so the middle stays light."""
    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload +
                struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

    top, bottom = hex_rgb(top), hex_rgb(bottom)
    raw = bytearray()
    for y in range(height):
        t = y / (height - 1)
        t = t * t * (3 - 2 * t)
        pixel = bytes(round(a + (b - a) * t) for a, b in zip(top, bottom))
        raw += b"\x00" + pixel * width
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--out", default=DEFAULT_OUT, help="assets folder to write (default: %(default)s)")
    parser.add_argument("--small", default=SMALL_LIST, help="word list for answer words")
    parser.add_argument("--large", default=LARGE_LIST, help="word list for the bonus words")
    args = parser.parse_args(argv)

    rng = random.Random(args.seed)
    lexicon = Lexicon(answer_words(args.small))
    total = sum(n for pack in PACKS for _, n in pack[1])
    categories = sum(len(pack[1]) for pack in PACKS)

    # Level files of an earlier run that this run does not write would linger in the folder.
    levels_dir = os.path.join(args.out, "levels")
    stale = set()
    for folder, _, files in os.walk(levels_dir):
        stale.update(os.path.join(folder, f) for f in files if f.endswith(".json"))

    used = set()
    catalogue = {"packs": []}
    index = 0
    category_index = 0
    for name, category_list, color, category_color, background_color, gradient in PACKS:
        folder = name.lower()
        background = "backgrounds/%s.png" % folder
        write(os.path.join(args.out, background), gradient_png(540, 960, *gradient))
        pack = {"packName": name, "categoryColor": category_color, "backgroundColor": background_color,
                "color": color, "background": background, "categoryInfos": []}
        for c, (display_name, count) in enumerate(category_list):
            coins = 20 + round(30 * category_index / (categories - 1))
            files = []
            for i in range(count):
                level_id = "%s_%d_%d" % (folder, c + 1, i + 1)
                is_list = i % 5 == 3  # the fourth and ninth level of a category
                with_coins = rng.random() < (0.5 if is_list else 0.35)
                level = make_level(level_id, letter_count(index, total), is_list, with_coins, lexicon, used, rng)
                path = "levels/%s/%s.json" % (folder, level_id)
                write(os.path.join(args.out, path), level_json(level))
                stale.discard(os.path.join(args.out, path))
                files.append(path)
                index += 1
            pack["categoryInfos"].append({"displayName": display_name, "coinsAwarded": coins, "levelFiles": files})
            category_index += 1
        catalogue["packs"].append(pack)
    for path in sorted(stale):
        os.remove(path)

    write(os.path.join(args.out, "catalogue.json"), json.dumps(catalogue, indent=2) + "\n")
    bonus = read_words(args.large, r"[a-z]{3,}")
    write(os.path.join(args.out, "words", "bonus_words.txt"), "\n".join(bonus) + "\n")
    print("levelgen: %d levels in %d packs, %d bonus words, written to %s" %
          (total, len(PACKS), len(bonus), args.out))


if __name__ == "__main__":
    main(sys.argv[1:])
