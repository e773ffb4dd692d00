#!/usr/bin/python3
"""Makes every picture of Nivara's main window and writes them into resources/.

    /usr/bin/python3 tools/make_pictures.py [--sources DIR] [--preview DIR]

Run it from anywhere inside the checkout. It needs Debian's python3-numpy,
python3-pil, fonts-dejavu-core, dpkg-deb and a working
`apt-get download`. The two source data sets are fetched as Debian packages
into the sources folder (default: build-pictures/ at the top of the checkout,
which git ignores) and only the files needed are unpacked from them:

  stellarium-data            textures/moon.png  (lunar albedo map, public domain)
  r-cran-rnaturalearthdata   data/Rdata.rdb/.rdx (Natural Earth vectors, CC0)

Every picture is drawn twice: at its own size (name.png) and at twice that
(name@2x.png), for screens of twice the density; the photographs, the map
and the background are rendered from the sources at that resolution. The
tray and window icons are drawn at each of their sizes into icon files.

The output is deterministic: running the tool again rewrites the same
pictures, resources/resources.qrc and resources/README.md, and the program
icon for the desktop's icon theme in resources/icons/. With --preview DIR
it also writes contact sheets of the pictures, of their twins and of the
icons at every size, and mock-ups of the window at both sizes, into DIR,
for looking at; those are not part of the resources.

The ordinary build does not run this tool; it embeds the PNG files as they
are committed.
"""

import argparse
import io
import os
import struct
import subprocess
import sys
import tarfile

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.dont_write_bytecode = True   # leave no cache files in the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rlazyload  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources")
PICTURES = os.path.join(OUT, "pictures")
# The program icon for the desktop's icon theme, one file per size.
ICONS = os.path.join(OUT, "icons")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

FONT_DIR = "/usr/share/fonts/truetype/dejavu"

MOON_PACKAGE = "stellarium-data"
MOON_MEMBER = "./usr/share/stellarium/textures/moon.png"
EARTH_PACKAGE = "r-cran-rnaturalearthdata"
EARTH_MEMBERS = [
    "./usr/lib/R/site-library/rnaturalearthdata/data/Rdata.rdb",
    "./usr/lib/R/site-library/rnaturalearthdata/data/Rdata.rdx",
]


# --------------------------------------------------------------------------
# Source data
# --------------------------------------------------------------------------

def fetch_members(package, members, cache):
    """Downloads a Debian package (without installing it) and unpacks only the
    named members into cache/<package>/. Returns the unpacked paths."""
    dest = os.path.join(cache, package)
    paths = [os.path.join(dest, m.lstrip("./")) for m in members]
    if all(os.path.exists(p) for p in paths):
        return paths
    os.makedirs(dest, exist_ok=True)
    debs = [f for f in os.listdir(cache) if f.startswith(package + "_") and f.endswith(".deb")]
    if not debs:
        subprocess.run(["apt-get", "download", package], cwd=cache, check=True)
        debs = [f for f in os.listdir(cache) if f.startswith(package + "_") and f.endswith(".deb")]
    deb = os.path.join(cache, sorted(debs)[-1])
    wanted = dict(zip(members, paths))
    proc = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", deb], stdout=subprocess.PIPE)
    with tarfile.open(fileobj=proc.stdout, mode="r|") as tar:   # streamed, not kept
        for info in tar:
            if info.name in wanted:
                path = wanted.pop(info.name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(tar.extractfile(info).read())
    proc.stdout.close()
    if proc.wait() != 0 or wanted:
        raise SystemExit(f"could not unpack {', '.join(wanted) or deb}")
    return paths


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size)


# --------------------------------------------------------------------------
# Colour helpers
# --------------------------------------------------------------------------

def srgb_to_linear(v):
    return np.where(v <= 0.04045, v / 12.92, ((v + 0.055) / 1.055) ** 2.4)


def linear_to_srgb(v):
    v = np.clip(v, 0.0, 1.0)
    return np.where(v <= 0.0031308, v * 12.92, 1.055 * v ** (1 / 2.4) - 0.055)


def to_u8(a):
    return (np.clip(a, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    t = np.asarray(t)[..., None] if np.ndim(t) else t
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


# --------------------------------------------------------------------------
# The Moon
# --------------------------------------------------------------------------

# Each photograph k (Image1 ... Image28) is shown by the phase slots listed
# here (the slot table of the phase display), and each slot covers a band of
# the phase value 0 (new) ... 10000 (full), which grows and falls linearly with
# the Moon's age. The picture is rendered at the middle of its slots' bands, so
# the photo seen for a date matches that date's Moon as closely as the slots
# allow. Slots 13, 18 and 20 are never a target (only passed through by the
# animation); they get the midpoint between their neighbours.
SLOT_PICTURE = {
    1: 24, 2: 25, 3: 1, 4: 2, 5: 3, 6: 4, 7: 5, 8: 6, 9: 7, 10: 8, 11: 9,
    12: 10, 13: 11, 14: 12, 15: 12, 16: 13, 17: 13, 18: 14, 19: 14, 20: 15,
    21: 16, 22: 17, 23: 18, 24: 19, 25: 27, 26: 20, 27: 21, 28: 22, 29: 23,
    30: 26, 31: 28,
}
# (first, last) phase value of every slot that is a target while waxing ...
WAXING_BANDS = {1: (0, 0), 2: (350, 499), 3: (500, 791), 4: (792, 1583),
                5: (1584, 2375), 6: (2376, 3167), 7: (3168, 3959), 8: (3960, 4751),
                9: (4752, 5543), 10: (5544, 6335), 11: (6336, 7127),
                12: (7128, 7919), 14: (7920, 8579), 15: (8580, 9294),
                16: (9295, 10000)}
# ... and while waning.
WANING_BANDS = {17: (9295, 10000), 19: (8712, 9294), 21: (7920, 8711),
                22: (7128, 7919), 23: (6336, 7127), 24: (5544, 6335),
                25: (4752, 5543), 26: (3960, 4751), 27: (3168, 3959),
                28: (2376, 3167), 29: (1584, 2375), 30: (792, 1583),
                31: (350, 791)}


def slot_elongations():
    """Elongation of the Moon from the Sun, in degrees 0 ... 360, for every
    slot: 0 at new moon, 180 at full, rising while the Moon waxes."""
    el = {}
    for s, (a, b) in WAXING_BANDS.items():
        el[s] = 180.0 * (a + b) / 2 / 10000
    for s, (a, b) in WANING_BANDS.items():
        el[s] = 360.0 - 180.0 * (a + b) / 2 / 10000
    el[16] = el[17] = 180.0  # the two full-moon slots show the full Moon itself
    for s in (13, 18, 20):
        el[s] = (el[s - 1] + el[s + 1]) / 2
    return el


def picture_elongations():
    el = slot_elongations()
    slots = {}
    for s, k in SLOT_PICTURE.items():
        slots.setdefault(k, []).append(s)
    pics = {k: sum(el[s] for s in ss) / len(ss) for k, ss in slots.items()}
    # Image26 and Image28 carry one photograph: the mean of slots 30 and 31.
    pics[26] = pics[28] = (el[30] + el[31]) / 2
    return pics


class Moon:
    """Renders the Moon from an equirectangular albedo map (longitude -180
    at the left edge, the sub-Earth point in the middle, north up).

    The view is the southern-hemisphere one: the north-up picture turned by
    180 degrees, so Mare Crisium lies at the left limb and Tycho near the top,
    and the waxing Moon is lit from the left. The mean libration is used for
    all phases, so the same face looks at the viewer in every picture.

    Light follows the lunar-Lambert law (a blend of Lommel-Seeliger and
    Lambert whose weight depends on the phase angle), which keeps the full
    Moon almost evenly bright out to the limb. The terminator is softened
    over a few degrees and roughened with the map's own crater detail, and
    the night side carries a faint earthshine.
    """

    def __init__(self, texture_path):
        tex = np.asarray(Image.open(texture_path).convert("RGB"), dtype=np.float64) / 255.0
        self.h, self.w, _ = tex.shape
        lum = tex.mean(axis=2)
        blurred = np.asarray(
            Image.fromarray(to_u8(lum)).filter(ImageFilter.GaussianBlur(3)),
            dtype=np.float64) / 255.0
        self.detail = lum - blurred          # small-scale relief of the map
        # The map is an almost neutral grey; the real Moon is a faintly warm
        # grey, and its maria are darker than the map shows them.
        lin = srgb_to_linear(tex)
        lin = lin ** 1.25
        lin *= np.array([1.03, 1.0, 0.94])
        self.albedo = lin

    def _sample(self, arr, lon, lat):
        u = (lon / (2 * np.pi) + 0.5) * self.w - 0.5
        v = (0.5 - lat / np.pi) * self.h - 0.5
        u0 = np.floor(u).astype(np.int64)
        v0 = np.floor(v).astype(np.int64)
        fu = u - u0
        fv = v - v0
        u1 = (u0 + 1) % self.w
        u0 = u0 % self.w
        v1 = np.clip(v0 + 1, 0, self.h - 1)
        v0 = np.clip(v0, 0, self.h - 1)
        if arr.ndim == 3:
            fu = fu[..., None]
            fv = fv[..., None]
        top = arr[v0, u0] * (1 - fu) + arr[v0, u1] * fu
        bottom = arr[v1, u0] * (1 - fu) + arr[v1, u1] * fu
        return top * (1 - fv) + bottom * fv

    def render(self, elongation, size, radius, centre=None, supersample=3,
               earthshine=0.022, white=0.62, relief=0.8, soft=0.02):
        """Returns (rgb, coverage, sunlight) as linear float arrays of
        size x size: the Moon on black, the disc's coverage of each pixel
        and the share of sunlight in it (0 on the night side)."""
        n = size * supersample
        if centre is None:
            centre = ((size - 1) / 2.0, (size - 1) / 2.0)
        cx = (centre[0] + 0.5) * supersample - 0.5
        cy = (centre[1] + 0.5) * supersample - 0.5
        ys, xs = np.mgrid[0:n, 0:n].astype(np.float64)
        # Screen coordinates in Moon radii, y up; then turned by 180 degrees
        # into the north-up frame the map uses.
        x = -(xs - cx) / (radius * supersample)
        y = (ys - cy) / (radius * supersample)
        r2 = x * x + y * y
        inside = r2 <= 1.0
        z = np.sqrt(np.clip(1.0 - r2, 0.0, 1.0))
        lat = np.arcsin(np.clip(y, -1.0, 1.0))
        lon = np.arctan2(x, z)
        albedo = self._sample(self.albedo, lon, lat)
        detail = self._sample(self.detail, lon, lat)

        e = np.radians(elongation)
        # Direction to the Sun in the north-up frame: behind the Moon at new
        # moon, towards the viewer at full, to the west (right) while waxing.
        sun = (np.sin(e), 0.0, -np.cos(e))
        mu0 = x * sun[0] + y * sun[1] + z * sun[2]
        mu = z
        phase_angle = 180.0 - min(elongation, 360.0 - elongation)
        a = phase_angle
        weight = 1 - 0.019 * a + 2.42e-4 * a * a - 1.46e-6 * a * a * a
        weight = float(np.clip(weight, 0.25, 1.0))
        mu0 = mu0 + relief * detail * smoothstep(0.0, 0.35, z)
        lit = np.where(mu0 > soft, mu0,
                       np.where(mu0 < -soft, 0.0, (mu0 + soft) ** 2 / (4 * soft)))
        shade = 2 * weight * lit / (lit + mu + 1e-9) + (1 - weight) * lit
        shade = np.where(inside, shade, 0.0)

        sunlit = albedo * shade[..., None]
        bright = inside & (shade > 0.2)
        if bright.sum() > 20 * supersample * supersample:
            # Expose every picture like a photographer would: the brightest
            # highlands come out equally bright whatever the phase.
            ref = np.percentile(sunlit[bright].mean(axis=1), 99.5)
            sunlit = sunlit * (white / ref)
        earth_phase = 0.5 * (1 + np.cos(e))   # the Earth as seen from the Moon
        night = albedo * (earthshine * earth_phase)
        rgb = np.where(inside[..., None], sunlit + night, 0.0)
        sun_share = np.where(inside, smoothstep(0.0, 0.05, shade), 0.0)

        def down(a):
            if a.ndim == 2:
                return a.reshape(size, supersample, size, supersample).mean(axis=(1, 3))
            return a.reshape(size, supersample, size, supersample, 3).mean(axis=(1, 3))

        return down(rgb), down(inside.astype(np.float64)), down(sun_share)


def moon_photo(moon, elongation, scale=1):
    # With no sunlit part at all the new moon is shown by earthshine alone,
    # a little stronger than beside a crescent so that the disc is seen.
    earthshine = 0.05 if elongation == 0.0 else 0.028
    rgb, _, _ = moon.render(elongation, 300 * scale, 138.0 * scale, supersample=3,
                            earthshine=earthshine)
    return Image.fromarray(to_u8(linear_to_srgb(rgb)), "RGB")


def icon_elongation(elongation):
    """Small icons widen thin crescents a little, so that a Moon one or two
    days from new still shows a sliver of light at 16 pixels."""
    if elongation == 0.0 or 90.0 <= elongation <= 270.0:
        return elongation
    if elongation < 90.0:
        return 90.0 - (90.0 - elongation) * 0.8
    return 270.0 + (elongation - 270.0) * 0.8


def moon_icon(moon, elongation, size, radius, centre=None, rim=0.12, night=0.03, ring_width=1.0):
    """A small Moon for icons: the lit part bright, with its maria kept as a
    gentle pattern; the night side a dark grey and the whole disc ringed by
    a thin grey edge ring_width pixels wide, so that even the new moon stays a
    visible disc. Returns linear colour and alpha."""
    ss = 8
    rgb, cov, sun = moon.render(elongation, size, radius, centre=centre, supersample=ss,
                                earthshine=0.0, white=0.62, relief=0.2, soft=0.03)
    if centre is None:
        centre = ((size - 1) / 2.0, (size - 1) / 2.0)
    safe = np.maximum(cov, 1e-6)[..., None]
    tone = np.clip(rgb / safe / 0.62, 0.0, 1.0)
    light = 0.30 + 0.70 * tone ** 0.8
    share = np.clip(sun / np.maximum(cov, 1e-6), 0.0, 1.0)[..., None]
    # Coverage of the ring just inside the limb.
    n = size * ss
    ys, xs = np.mgrid[0:n, 0:n].astype(np.float64)
    d = np.hypot((xs + 0.5) / ss - 0.5 - centre[0], (ys + 0.5) / ss - 0.5 - centre[1])
    ring = ((d <= radius) & (d > radius - ring_width)).astype(np.float64)
    ring = ring.reshape(size, ss, size, ss).mean(axis=(1, 3))
    ring = np.clip(ring / safe[..., 0], 0.0, 1.0)[..., None]
    dark = np.array([night, night, night * 1.15])
    dark = dark + (np.array([rim, rim, rim * 1.08]) - dark) * ring
    colour = dark * (1 - share) + np.maximum(light, dark) * share
    alpha = np.clip(cov, 0.0, 1.0)
    colour = np.where(alpha[..., None] > 0, colour, 0.0)
    return colour, alpha


def rgba_image(colour_linear, alpha, key=(255, 0, 255)):
    """An RGBA picture from linear colour and coverage. Fully transparent
    pixels get the key colour, so a program that keys transparency on a
    colour instead of using alpha leaves out exactly the same pixels."""
    rgb = to_u8(linear_to_srgb(colour_linear))
    a = to_u8(alpha)
    rgb[a == 0] = key
    return Image.fromarray(np.dstack([rgb, a]), "RGBA")


# --------------------------------------------------------------------------
# Tiny pixel font for the map's labels (3 x 5 digits)
# --------------------------------------------------------------------------

GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#", "##", ".#", ".#", ".#"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", "..#", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."],
    "-": ["...", "...", "###", "...", "..."],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "W": ["#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
}


def pixel_text_width(text):
    return sum(len(GLYPHS[c][0]) for c in text) + max(0, len(text) - 1)


def pixel_text_mask(text):
    w = pixel_text_width(text)
    m = np.zeros((5, w), dtype=bool)
    x = 0
    for c in text:
        g = GLYPHS[c]
        for gy, row in enumerate(g):
            for gx, ch in enumerate(row):
                if ch == "#":
                    m[gy, x + gx] = True
        x += len(g[0]) + 1
    return m


def stamp_text(img, text, x, y, colour, halo=None, halo_alpha=0.6, scale=1):
    """Writes pixel text into a float RGB array at (x, y) top-left, with an
    optional thin dark outline that keeps it legible on land, ice and sea.
    Places and font pixels are those of the picture at its own size; each
    is scale x scale pixels of img."""
    m = pixel_text_mask(text)
    h, w = m.shape
    if halo is not None:
        pad = np.zeros((h + 2, w + 2), dtype=bool)
        for dy, dx in ((0, 1), (1, 0), (1, 1), (1, 2), (2, 1)):
            pad[dy:dy + h, dx:dx + w] |= m
        under = cells(img, pad, x - 1, y - 1, scale)
        img[under] = img[under] * (1 - halo_alpha) + np.array(halo) * halo_alpha
    img[cells(img, m, x, y, scale)] = colour


def cells(img, mask, x, y, scale):
    """The pixels of img that mask covers when its top-left cell lies at
    (x, y), every cell scale x scale pixels; cut at the edges of img."""
    H, W = img.shape[:2]
    big = np.repeat(np.repeat(mask, scale, axis=0), scale, axis=1)
    top, left = y * scale, x * scale
    out = np.zeros((H, W), dtype=bool)
    y0, x0 = max(0, top), max(0, left)
    y1, x1 = min(H, top + big.shape[0]), min(W, left + big.shape[1])
    if y0 < y1 and x0 < x1:
        out[y0:y1, x0:x1] = big[y0 - top:y1 - top, x0 - left:x1 - left]
    return out


# --------------------------------------------------------------------------
# World map
# --------------------------------------------------------------------------

def load_countries(rdb_stem):
    """Polygons of Natural Earth's 1:50m countries as lists of (lon, lat)
    rings, with a flag for ice-covered land and whether a ring is a hole."""
    db = rlazyload.LazyLoadDB(rdb_stem)
    countries = db.get("countries50")
    data = countries.attr("data")
    columns = dict(zip(data.attr("names").value, data.value))
    names = columns["admin"].value
    out = []
    for name, feature in zip(names, countries.attr("polygons").value):
        icy = name in ("Antarctica", "Greenland")
        for ring in feature.attr("Polygons").value:
            coords = ring.attr("coords")
            n = coords.attr("dim").value[0]
            xy = coords.value
            pts = list(zip(xy[:n], xy[n:]))
            out.append((name, icy, bool(ring.attr("hole").value[0]), pts))
    return out


# The map's shapes are drawn this many times finer than the 360 x 180 map,
# which has them averaged over its pixels (and the map at twice its size
# over half as many).
MAP_RASTER = 8


def map_rasters(rdb_stem):
    """Land, ice and country borders drawn from the vectors, MAP_RASTER
    times finer than the map."""
    ss = MAP_RASTER
    W, H = 360 * ss, 180 * ss

    def to_px(lon, lat):
        return ((lon + 180.0 + 0.5) * ss, (90.0 - lat + 0.5) * ss)

    land = Image.new("L", (W, H), 0)
    ice = Image.new("L", (W, H), 0)
    borders = Image.new("L", (W, H), 0)
    dl, di, db = ImageDraw.Draw(land), ImageDraw.Draw(ice), ImageDraw.Draw(borders)
    rings = load_countries(rdb_stem)
    for name, icy, hole, pts in rings:
        poly = [to_px(lon, lat) for lon, lat in pts]
        fill = 0 if hole else 255
        dl.polygon(poly, fill=fill)
        if icy:
            di.polygon(poly, fill=fill)
    for name, icy, hole, pts in rings:
        if not icy:
            poly = [to_px(lon, lat) for lon, lat in pts]
            db.line(poly + poly[:1], fill=255, width=2)
    return land, ice, borders


def world_map(rasters, scale=1):
    """The 360 x 180 plate carree map (times scale). Pixel (X, Y) is the
    place of latitude 90 - Y and longitude X - 180 (east positive), which is
    how the program reads a click; so the grid line of a labelled degree lies
    exactly on the pixel that reads that degree."""
    land, ice, borders = rasters
    ss = MAP_RASTER // scale
    W, H = 360 * scale, 180 * scale

    def down(im):
        a = np.asarray(im, dtype=np.float64) / 255.0
        return a.reshape(H, ss, W, ss).mean(axis=(1, 3))

    land_f, ice_f = down(land), down(ice)
    border_f = down(borders) * land_f
    coast_f = down(land.filter(ImageFilter.FIND_EDGES)) * 1.0

    # The latitude of each pixel's middle.
    rows = (np.arange(H) + 0.5) / scale - 0.5
    lat = 90.0 - rows[:, None] * np.ones((1, W))
    t = np.abs(lat) / 90.0

    # Sea: deep blue, a little lighter near the equator.
    sea = mix(np.array([0.030, 0.090, 0.250]), np.array([0.012, 0.040, 0.130]), t ** 1.3)
    # Land: green in the tropics and the temperate belts, drier ochre
    # around latitude 25, paler towards the poles.
    green = np.array([0.090, 0.230, 0.065])
    dry = np.array([0.340, 0.250, 0.105])
    cold = np.array([0.200, 0.240, 0.170])
    dryness = np.exp(-((np.abs(lat) - 24.0) / 9.0) ** 2)
    coldness = smoothstep(50.0, 70.0, np.abs(lat))
    landcol = mix(mix(green, dry, dryness * 0.6), cold, coldness)
    icecol = np.array([0.80, 0.84, 0.90])
    img = mix(sea, landcol, land_f)
    img = mix(img, icecol, ice_f)
    img = mix(img, np.array([0.045, 0.080, 0.030]), np.clip(border_f * 0.55, 0, 1))
    img = mix(img, np.array([0.55, 0.65, 0.55]), np.clip(coast_f * 0.25, 0, 1) * (1 - land_f * 0.6))
    img = linear_to_srgb(img)

    # Grid every 15 degrees; the equator and the prime meridian stronger.
    grid = np.array([0.62, 0.74, 0.92])
    s = scale
    for lon_g in range(-180, 180, 15):
        X = (lon_g + 180) * s
        a = 0.50 if lon_g == 0 else 0.24
        img[:, X:X + s] = img[:, X:X + s] * (1 - a) + grid * a
    for lat_g in range(90, -90, -15):
        Y = (90 - lat_g) * s
        a = 0.50 if lat_g == 0 else 0.24
        img[Y:Y + s, :] = img[Y:Y + s, :] * (1 - a) + grid * a

    label = np.array([0.93, 0.96, 1.0])
    halo = np.array([0.0, 0.02, 0.08])
    # Longitudes along the top, every 30 degrees, just right of their line.
    for lon_g in range(-150, 180, 30):
        X = lon_g + 180
        text = "0" if lon_g == 0 else f"{abs(lon_g)}{'W' if lon_g < 0 else 'E'}"
        stamp_text(img, text, X + 2, 1, label, halo, scale=s)
    # Latitudes down the left side, every 15 degrees, just above their line.
    for lat_g in range(75, -76, -15):
        Y = 90 - lat_g
        text = "0" if lat_g == 0 else f"{abs(lat_g)}{'N' if lat_g > 0 else 'S'}"
        stamp_text(img, text, 2, Y - 6, label, halo, scale=s)

    # Strip of time zones along the bottom: zone n spans longitudes
    # 15n - 7.5 ... 15n + 7.5, and its number sits under its middle.
    strip_top = 171
    top = strip_top * s
    strip = np.array([0.055, 0.075, 0.150])
    img[top:, :] = img[top:, :] * 0.15 + strip * 0.85
    img[top:top + s, :] = img[top:top + s, :] * 0.4 + np.array([0.55, 0.65, 0.85]) * 0.6
    for n in range(-12, 12):
        bx = (180 + 15 * n + 7) * s   # boundary between zone n and n + 1
        if 0 <= bx < W:
            img[top + s:, bx:bx + s] = img[top + s:, bx:bx + s] * 0.4 + np.array([0.35, 0.45, 0.65]) * 0.6
    zone_col = np.array([1.0, 0.90, 0.55])
    for n in range(-11, 12):
        text = "0" if n == 0 else f"{n:+d}"
        w = pixel_text_width(text)
        cx = 180 + 15 * n
        stamp_text(img, text, cx - w // 2, strip_top + 3, zone_col, scale=s)

    out = to_u8(img)
    # The picture is drawn as a transparent one, whose key is the colour of
    # its bottom-left pixel. That corner gets a colour of its own (a hair
    # off the strip's), so keying removes that single pixel (at twice the
    # size, its four pixels) and nothing else.
    corner = out[H - 1, 0].astype(int)
    corner[2] = corner[2] + 1 if corner[2] < 255 else corner[2] - 1
    others = out.reshape(-1, 3)
    while (others == corner).all(axis=1).sum() > 0:
        corner[1] = (corner[1] + 1) % 256
    out[H - s:, :s] = corner
    return Image.fromarray(out, "RGB")


# --------------------------------------------------------------------------
# Window layout (client-area pixels) of the pictures drawn here
# --------------------------------------------------------------------------

# name, caption lines, place, size of the five picture buttons
BUTTONS = [
    ("exit", ["EXIT"], (690, 16), (99, 16)),
    ("minimize", ["MINIMIZE"], (690, 45), (99, 16)),
    ("save", ["SAVE SETTINGS"], (690, 74), (99, 16)),
    ("week", ["CHANGE START", "OF WEEK"], (690, 101), (98, 18)),
    ("help", ["HELP"], (690, 130), (99, 16)),
]
QUARTERS = [("new", 0.0, (7, 312)), ("first", 90.0, (7, 352)),
            ("full", 180.0, (7, 392)), ("last", 270.0, (7, 432))]
RIGHT_COLUMN = 680
# The sun times (black text) lie over the glow: captions at x 698, y 343,
# 374, 406 and values 13 pixels below each.
SUN_TEXT = (696, 341, 792, 434)
# Places where labels, icons and buttons lie on the sky; stars keep out of them.
TEXT_AREAS = [
    (36, 314, 178, 456),      # quarter captions and dates
    (308, 3, 392, 22),        # "Time Zone:"
    (308, 84, 452, 102),      # "Year:", "Month:", "Day:"
    (308, 413, 682, 478),     # read-outs, product and contact lines
    (692, 164, 800, 330),     # moon times, phase and distance
    (674, 450, 800, 472),     # credit line
    (4, 309, 40, 465),        # quarter icons
    (684, 10, 800, 152),      # command buttons
]


# --------------------------------------------------------------------------
# Buttons
# --------------------------------------------------------------------------

def text_place(text, face, points, x, y, scale):
    """Where to draw text in the face at points * scale so that its ink is
    centred where it is when drawn at (x, y) in the face at points, in the
    picture at its own size: a larger size has other glyph metrics (and
    none of the small size's hinting), so places are not simply doubled."""
    if scale == 1:
        return x, y
    l, t, r, b = font(face, points).getbbox(text)
    L, T, R, B = font(face, points * scale).getbbox(text)
    return (round(scale * (x + (l + r) / 2) - (L + R) / 2),
            round(scale * (y + (t + b) / 2) - (T + B) / 2))


def button_face(lines, size, style, under=None, scale=1):
    """A grey button face of the size (times scale). style: 'normal', 'lit'
    (the lighter twin shown while the pointer is over it) or 'pressed' (drawn
    into the background, which shows while the button is held down). `under`
    is the background that shows through the rounded corners."""
    s = scale
    w, h = size[0] * s, size[1] * s
    t = np.linspace(0.0, 1.0, h)[:, None, None] * np.ones((1, w, 1))
    if style == "normal":
        top, bottom = np.array([0.86, 0.87, 0.90]), np.array([0.58, 0.60, 0.65])
        light, dark, border = 0.97, 0.40, np.array([0.16, 0.17, 0.21])
        ink = (28, 31, 38)
    elif style == "lit":
        top, bottom = np.array([0.99, 0.99, 1.00]), np.array([0.76, 0.79, 0.85])
        light, dark, border = 1.0, 0.55, np.array([0.30, 0.36, 0.50])
        ink = (12, 34, 84)
    else:
        top, bottom = np.array([0.44, 0.45, 0.49]), np.array([0.60, 0.61, 0.65])
        light, dark, border = 0.70, 0.28, np.array([0.12, 0.13, 0.16])
        ink = (22, 24, 28)
    face = top * (1 - t) + bottom * t
    # The frame's lines, each one pixel of the face at its own size.
    first, second = slice(0, s), slice(s, 2 * s)
    last, next_last = slice(h - s, h), slice(h - 2 * s, h - s)
    inner_rows, inner_columns = slice(s, h - s), slice(s, w - s)
    right, next_right = slice(w - s, w), slice(w - 2 * s, w - s)
    if style == "pressed":
        face[second, inner_columns] = dark
        face[inner_rows, second] = dark
        face[next_last, inner_columns] = face[next_last, inner_columns] * 0.5 + light * 0.5
        face[inner_rows, next_right] = face[inner_rows, next_right] * 0.5 + light * 0.5
    else:
        face[second, inner_columns] = light
        face[inner_rows, second] = face[inner_rows, second] * 0.4 + light * 0.6
        face[next_last, inner_columns] = face[next_last, inner_columns] * 0.6 + dark * 0.4
        face[inner_rows, next_right] = face[inner_rows, next_right] * 0.6 + dark * 0.4
    face[first, :] = border
    face[last, :] = border
    face[:, first] = border
    face[:, right] = border
    img = to_u8(face)
    if under is not None:
        for rows, columns in ((first, first), (first, right), (last, first), (last, right)):
            img[rows, columns] = (img[rows, columns].astype(int) + 3 * under[rows, columns].astype(int)) // 4
    im = Image.fromarray(img, "RGB")

    d = ImageDraw.Draw(im)
    # The captions are laid out at the button's own size.
    points, pitch = (9, 0) if len(lines) == 1 else (7, 8)
    own = font("DejaVuSans-Bold", points)
    f = font("DejaVuSans-Bold", points * s)
    shift = 1 if style == "pressed" else 0
    cap_top, cap_bottom = own.getbbox("H")[1], own.getbbox("H")[3]
    block = (cap_bottom - cap_top) + pitch * (len(lines) - 1)
    y0 = (size[1] - block) // 2 - cap_top + shift
    for i, text in enumerate(lines):
        l, _, r, _ = own.getbbox(text)
        x = (size[0] - (r - l) + 1) // 2 - l + shift
        y = y0 + i * pitch
        x, y = text_place(text, "DejaVuSans-Bold", points, x, y, s)
        if style != "pressed":
            d.text((x, y + s), text, font=f, fill=(235, 238, 245) if style == "normal" else (255, 255, 255))
        d.text((x, y), text, font=f, fill=ink)
    return im


# --------------------------------------------------------------------------
# Background
# --------------------------------------------------------------------------

def background(scale=1):
    """The 800 x 480 background, or the same sky drawn scale times finer:
    every place, size and star below is in pixels of the window."""
    W, H = 800, 480
    s = scale
    rng = np.random.default_rng(20240611)
    # The window place of each pixel's middle.
    yy, xx = (np.mgrid[0:H * s, 0:W * s].astype(np.float64) + 0.5) / s - 0.5

    # Night sky, a little deeper at the top, with faint cloudy light.
    t = yy / (H - 1)
    sky = mix(np.array([0.012, 0.016, 0.048]), np.array([0.030, 0.040, 0.100]), t)
    noise = rng.standard_normal((H // 8, W // 8))
    cloud = np.asarray(Image.fromarray(to_u8(noise * 0.18 + 0.5)).resize((W * s, H * s), Image.BICUBIC)
                       .filter(ImageFilter.GaussianBlur(18 * s)), dtype=np.float64) / 255.0 - 0.5
    band = np.exp(-(((yy - 0.55 * xx) - 60.0) / 140.0) ** 2)   # a faint milky band
    sky = sky + np.array([0.020, 0.022, 0.045]) * (cloud * 2.2 + band * 0.6)[..., None]

    # The command column: a slightly lighter panel with a soft left edge.
    col = smoothstep(RIGHT_COLUMN - 1, RIGHT_COLUMN + 5, xx)
    panel = mix(np.array([0.030, 0.042, 0.105]), np.array([0.050, 0.065, 0.150]), t)
    sky = mix(sky, panel, col * 0.85)
    edge = np.exp(-((xx - RIGHT_COLUMN) / 0.8) ** 2) * smoothstep(0, 40, yy) * (1 - smoothstep(400, 440, yy))
    sky = sky + np.array([0.10, 0.13, 0.24]) * edge[..., None] * 0.6

    # Stars: a fixed random field, sparse, none where labels lie.
    keep_out = np.zeros((H * s, W * s))
    for (x0, y0, x1, y1) in TEXT_AREAS:
        keep_out[y0 * s:y1 * s, x0 * s:x1 * s] = 1.0
    gx, gy, gb = SUN_TEXT[0] - 14, SUN_TEXT[1] - 18, SUN_TEXT[3] + 18
    keep_out[gy * s:gb * s, gx * s:] = 1.0
    keep_out = np.asarray(Image.fromarray(to_u8(keep_out)).filter(ImageFilter.GaussianBlur(3 * s)),
                          dtype=np.float64) / 255.0
    stars = np.zeros((H * s, W * s, 3))
    count = 520
    sx = rng.uniform(0, W, count)
    sy = rng.uniform(0, H, count)
    mag = rng.power(0.35, count)                  # most stars are faint
    warmth = rng.uniform(-1, 1, count)
    for x, y, m, c in zip(sx, sy, mag, warmth):
        sigma = 0.45 + 0.55 * m
        r = int(np.ceil(3 * sigma))
        xi, yi = int(x), int(y)
        x0, x1 = max(0, xi - r) * s, min(W, xi + r + 2) * s
        y0, y1 = max(0, yi - r) * s, min(H, yi + r + 2) * s
        px = xx[y0:y1, x0:x1] + 0.5 - x
        py = yy[y0:y1, x0:x1] + 0.5 - y
        g = np.exp(-(px * px + py * py) / (2 * sigma * sigma)) * (0.05 + 0.9 * m ** 1.6)
        tint = np.array([1.0 + 0.12 * c, 1.0, 1.0 - 0.15 * c])
        stars[y0:y1, x0:x1] += g[..., None] * tint
    sky = sky + stars * (1 - keep_out)[..., None]

    # The glow behind the sun times: a warm light whose bright core covers
    # all six sun labels so their black text reads well.
    x0, y0, x1, y1 = SUN_TEXT
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ax, ay = (x1 - x0) / 2 + 6, (y1 - y0) / 2 + 6
    rho = ((np.abs(xx - cx) / ax) ** 4 + (np.abs(yy - cy) / ay) ** 4) ** 0.25
    core = 1 - smoothstep(0.93, 1.0, rho)
    halo = np.exp(-np.maximum(rho - 0.95, 0) / 0.16) * (1 - core)
    halo = halo * smoothstep(RIGHT_COLUMN - 12, RIGHT_COLUMN + 4, xx)   # stays in its column
    dist = np.hypot((xx - cx) / ax, (yy - cy) / ay)
    core_col = mix(np.array([1.0, 0.985, 0.93]), np.array([1.0, 0.86, 0.52]), smoothstep(0.2, 1.3, dist))
    glow_col = np.array([0.95, 0.52, 0.16])
    lin = srgb_to_linear(np.clip(sky, 0, 1))
    lin = lin + srgb_to_linear(glow_col) * (halo * 0.55)[..., None]
    srgb = linear_to_srgb(lin)
    srgb = mix(srgb, core_col, core)
    # A little dither keeps the dark gradients free of steps.
    srgb = srgb + rng.uniform(-0.5, 0.5, srgb.shape) / 255.0
    img = to_u8(srgb)

    # The five command buttons in their pressed look, exactly where the
    # button pictures lie, so that a held-down button looks pushed in.
    for name, lines, (bx, by), (bw, bh) in BUTTONS:
        place = np.s_[by * s:(by + bh) * s, bx * s:(bx + bw) * s]
        img[place] = np.asarray(button_face(lines, (bw, bh), "pressed", img[place].copy(), s))
    return Image.fromarray(img, "RGB")


# --------------------------------------------------------------------------
# Small pictures
# --------------------------------------------------------------------------

KEY = (255, 0, 255)   # colour of every fully transparent pixel


def pixel_art(rows, palette):
    """RGBA picture from rows of characters; ' ' is transparent."""
    h, w = len(rows), max(len(r) for r in rows)
    a = np.zeros((h, w, 4), dtype=np.uint8)
    a[..., :3] = KEY
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != " ":
                a[y, x, :3] = palette[ch]
                a[y, x, 3] = 255
    return Image.fromarray(a, "RGBA")


def vertical_word(text, size, scale=1):
    """The word written bottom-to-top in white on a blue tab of the size
    (times scale); the tab's four corner pixels are transparent."""
    s = scale
    w, h = size[0] * s, size[1] * s  # final picture: narrow and tall
    # Drawn lying on its side (h wide, w high), then turned upright.
    t = np.linspace(0, 1, w)[:, None] * np.ones((1, h))
    blue = mix(np.array([0.16, 0.42, 0.86]), np.array([0.05, 0.22, 0.62]), t)
    im = Image.fromarray(to_u8(blue), "RGB")
    d = ImageDraw.Draw(im)
    # The word is laid out at the tab's own size.
    l, top, r, bottom = font("DejaVuSans-Bold", 8).getbbox(text)
    y = (size[0] - (bottom - top) + 1) // 2 - top
    x = (size[1] - (r - l) + 1) // 2 - l
    x, y = text_place(text, "DejaVuSans-Bold", 8, x, y, s)
    d.text((x, y), text, font=font("DejaVuSans-Bold", 8 * s), fill=(255, 255, 255))
    im = im.rotate(90, expand=True)  # counter-clockwise: reads bottom to top
    a = np.dstack([np.asarray(im), np.full((h, w), 255, dtype=np.uint8)])
    for rows, columns in ((slice(0, s), slice(0, s)), (slice(0, s), slice(w - s, w)),
                          (slice(h - s, h), slice(0, s)), (slice(h - s, h), slice(w - s, w))):
        a[rows, columns] = KEY + (0,)
    return Image.fromarray(a, "RGBA")


def approx_sign(under, scale=1):
    """The small 'approximately equal' sign beside the phase and distance
    (10 x 7, times scale): two soft waves, blended into the sky they lie on
    (`under`, the mean of the two places), so it looks the same whether
    drawn with alpha or keyed."""
    ss = 8
    w, h = 10 * scale, 7 * scale
    ys, xs = np.mgrid[0:h * ss, 0:w * ss].astype(np.float64)
    x = (xs + 0.5) / (ss * scale)
    y = (ys + 0.5) / (ss * scale)
    cover = np.zeros_like(x)
    for mid in (2.0, 5.0):
        wave = mid - 0.9 * np.sin((x - 0.6) * 2 * np.pi / 8.4)
        cover = np.maximum(cover, (np.abs(y - wave) < 0.62) & (x > 0.4) & (x < 9.6))
    cover = cover.reshape(h, ss, w, ss).mean(axis=(1, 3))
    bg = srgb_to_linear(np.asarray(under, dtype=np.float64) / 255.0)
    ink = srgb_to_linear(np.array([0.93, 0.95, 1.0]))
    lin = bg * (1 - cover[..., None]) + ink * cover[..., None]
    rgb = to_u8(linear_to_srgb(lin))
    a = np.where(cover > 0.06, 255, 0).astype(np.uint8)
    rgb[a == 0] = KEY
    return Image.fromarray(np.dstack([rgb, a]), "RGBA")


MARKER_DOT = {1: [" oo ", "o##o", "o##o", " oo "],
              # twice the size: rounder, with the same light middle
              2: ["  oooo  ", " oooooo ", "oo####oo", "oo####oo",
                  "oo####oo", "oo####oo", " oooooo ", "  oooo  "]}


def marker_dot(scale=1):
    return pixel_art(MARKER_DOT[scale], {"#": (255, 255, 235), "o": (255, 226, 110)})


DASH = (255, 206, 64)
CROSS_HAIR = (255, 92, 72)


def solid(size, colour):
    return Image.new("RGB", size, colour)


HAND = [
    "     ##",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..###",
    "    #..#..###",
    "    #..#..#..##",
    "    #..#..#..#.#",
    " ## #..#..#..#..#",
    "#..##...........#",
    "#...#...........#",
    " #..............#",
    "  #.............#",
    "  #............#",
    "   #...........#",
    "   #..........#",
    "    #.........#",
    "    #.........#",
    "    ###########",
]


def hand_cursor(scale=1):
    """The 32 x 32 two-colour pointing hand (at twice the size every pixel
    of it doubled, as a two-colour cursor is drawn); its hot spot, the tip
    of the index finger, is pixel (5, 0)."""
    rows = [r.ljust(32) for r in HAND] + [" " * 32] * (32 - len(HAND))
    rows = ["".join(c * scale for c in r) for r in rows for _ in range(scale)]
    return pixel_art(rows, {"#": (0, 0, 0), ".": (255, 255, 255)})


# --------------------------------------------------------------------------
# Icons
# --------------------------------------------------------------------------

NEW_MOON_ICONS = (1, 24, 25, 28)   # these four tray components share one icon
# The sizes every tray and window icon is drawn at: the notification area's
# and the window decorations' usual ones, and their doubles on a screen of
# twice the density.
ICON_FILE_SIZES = (16, 22, 24, 32, 48, 64)


def tray_icon(moon, elongation, size=16):
    """The phase icon drawn at size pixels; its edge grows from 48 on."""
    colour, alpha = moon_icon(moon, icon_elongation(elongation), size, 7.6 * size / 16,
                              ring_width=max(1.0, size / 32))
    return rgba_image(colour, alpha, KEY)


def quarter_icon(moon, elongation, under, scale=1):
    """A 30 x 30 Moon (times scale) laid onto the piece of background it
    covers."""
    colour, alpha = moon_icon(moon, elongation, 30 * scale, 13.2 * scale, rim=0.16, night=0.025,
                              ring_width=scale)
    bg = srgb_to_linear(np.asarray(under, dtype=np.float64) / 255.0)
    out = colour * alpha[..., None] + bg * (1 - alpha[..., None])
    return Image.fromarray(to_u8(linear_to_srgb(out)), "RGB")


def program_icon(moon, size=32):
    """A waxing crescent (lit on the left, as the program's pictures are),
    golden, with a thin dark edge so that it stands out on light and dark
    backgrounds alike. The edge grows with the size from 64 pixels on, so
    that it stays visible in a large launcher icon."""
    ss = 8
    radius = size * 0.45
    rgb, cov, sun = moon.render(52.0, size, radius, supersample=ss, earthshine=0.0,
                                white=0.95, relief=0.0, soft=0.05)
    alpha = np.clip(cov * smoothstep(0.1, 0.9, sun), 0, 1)
    col = np.where(alpha[..., None] > 0, rgb / np.maximum(alpha, 1e-6)[..., None], 0)
    col = np.clip(col, 0, 1) ** 0.8 * np.array([1.0, 0.86, 0.55])
    col = np.clip(col * 1.25, 0, 1)
    a8 = np.asarray(Image.fromarray(to_u8(alpha)), dtype=np.float64) / 255.0
    edge = dilate(a8, max(1, round(size / 64)))
    edge = np.clip(edge * 0.75, 0, 1)
    dark = np.array([0.02, 0.015, 0.01])
    out_a = alpha + edge * (1 - alpha)
    out_c = (col * alpha[..., None] + dark * (edge * (1 - alpha))[..., None]) / \
        np.maximum(out_a, 1e-6)[..., None]
    return rgba_image(out_c, out_a, KEY)


def dilate(alpha, r):
    """Grows a coverage mask by r pixels with a round brush (for r = 1 the
    3 x 3 square, as at 32 pixels), so that large icons keep round tips."""
    h, w = alpha.shape
    padded = np.pad(alpha, r)
    out = alpha.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + r:
                out = np.maximum(out, padded[r + dy:r + dy + h, r + dx:r + dx + w])
    return out


def ico_bytes(images):
    """An icon file holding the given RGBA pictures as PNG entries, in that
    order: the first is the icon's own size, the others the sizes asked for
    elsewhere."""
    blobs = []
    for im in images:
        b = io.BytesIO()
        im.save(b, "PNG", optimize=True)
        blobs.append(b.getvalue())
    offset = 6 + 16 * len(images)
    head = struct.pack("<HHH", 0, 1, len(images))
    entries = b""
    for im, blob in zip(images, blobs):
        w, h = im.size
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return head + entries + b"".join(blobs)


# --------------------------------------------------------------------------
# Putting it together
# --------------------------------------------------------------------------

class Picture:
    """A picture at its own size and at twice that, drawn by draw(scale)."""

    def __init__(self, name, draw, what, used_by, aliases=()):
        self.name, self.what, self.used_by = name, what, used_by
        self.image, self.image2x = draw(1), draw(2)
        self.aliases = list(aliases)
        w, h = self.image.size
        assert self.image2x.size == (2 * w, 2 * h), name


class Icon:
    """An icon file: the icon at each of its sizes, its own size first."""

    def __init__(self, name, images, what, used_by, aliases=()):
        self.name, self.images, self.what, self.used_by = name, images, what, used_by
        self.aliases = list(aliases)


def twice_size(name):
    stem, dot, suffix = name.rpartition(".")
    return f"{stem}@2x.{suffix}"


def make_all(sources):
    moon_png = fetch_members(MOON_PACKAGE, [MOON_MEMBER], sources)[0]
    rdb = fetch_members(EARTH_PACKAGE, EARTH_MEMBERS, sources)[0]
    moon = Moon(moon_png)
    pics = []

    elong = picture_elongations()
    for k in range(1, 29):
        if k == 28:
            continue                  # one photograph with Image26
        aliases = ["moon28.png"] if k == 26 else []
        used = "`Image26` and `Image28`" if k == 26 else f"`Image{k}`"
        illum = 50 * (1 - np.cos(np.radians(elong[k])))
        state = "new" if elong[k] == 0 else ("full" if elong[k] == 180 else
                                             ("waxing" if elong[k] < 180 else "waning"))
        pics.append(Picture(f"moon{k:02d}.png", lambda s, e=elong[k]: moon_photo(moon, e, s),
                            f"Moon photograph, {state}, elongation {elong[k]:.1f}°, "
                            f"{illum:.1f}% lit", used, aliases))

    pics.append(Picture("background.png", background,
                        "dark sky; pressed buttons at the button places; glow behind the sun times",
                        "`Image29`"))
    bga = {1: np.asarray(pics[-1].image), 2: np.asarray(pics[-1].image2x)}

    def under(x, y, w, h, s):
        return bga[s][y * s:(y + h) * s, x * s:(x + w) * s]

    rasters = map_rasters(rdb[:-4])
    pics.append(Picture("map.png", lambda s: world_map(rasters, s),
                        "world map, plate carrée, 1 px per degree, grid, degree labels, time-zone strip",
                        "`map`"))

    for name, e, (qx, qy) in QUARTERS:
        pics.append(Picture(f"quarter_{name}.png",
                            lambda s, e=e, qx=qx, qy=qy: quarter_icon(moon, e, under(qx, qy, 30, 30, s), s),
                            f"{name} {'moon' if name in ('new', 'full') else 'quarter'} "
                            "(laid on its piece of the background)",
                            f"`{name}img`"))

    names = {"exit": ("exitimg", "exitimg2"), "minimize": ("hideimg", "hideimg2"),
             "save": ("saveimg", "saveimg2"), "week": ("changeimg", "changeimg2"),
             "help": ("Helpimg", "helpimg2")}
    for name, lines, (bx, by), (bw, bh) in BUTTONS:
        caption = " / ".join(lines)
        normal, lit = names[name]
        for style, file, what, used in (
                ("normal", f"button_{name}.png", f"button face \"{caption}\"", normal),
                ("lit", f"button_{name}_lit.png",
                 f"lighter button face \"{caption}\" (pointer over it)", lit)):
            pics.append(Picture(file, lambda s, lines=lines, bx=bx, by=by, bw=bw, bh=bh, style=style:
                                button_face(lines, (bw, bh), style, under(bx, by, bw, bh, s), s),
                                what, f"`{used}`"))

    pics.append(Picture("word_latitude.png", lambda s: vertical_word("Latitude", (9, 45), s),
                        "\"Latitude\" bottom-to-top on blue; transparent corners", "`Imagelat`"))
    pics.append(Picture("word_longitude.png", lambda s: vertical_word("Longitude", (11, 56), s),
                        "\"Longitude\" bottom-to-top on blue; transparent corners", "`Imagelong`"))
    pics.append(Picture("approx.png",
                        lambda s: approx_sign((under(699, 281, 10, 7, s).astype(int) +
                                               under(699, 313, 10, 7, s).astype(int)) // 2, s),
                        "≈ sign, transparent background", "`Imagestrack2`, `Imagedstrack`"))
    pics.append(Picture("marker_dot.png", marker_dot, "light marker dot, transparent corners",
                        "`prick`"))
    pics.append(Picture("dash_horizontal.png", lambda s: solid((5 * s, 2 * s), DASH), "marker dash",
                        "`prickvanst`, `prickhoger`"))
    pics.append(Picture("dash_vertical.png", lambda s: solid((2 * s, 5 * s), DASH), "marker dash",
                        "`prickupp`, `prickner`"))
    pics.append(Picture("crosshair_horizontal.png", lambda s: solid((360 * s, s), CROSS_HAIR),
                        "cross-hair line", "`vansterhoger1`, `vansterhoger2`"))
    pics.append(Picture("crosshair_vertical.png", lambda s: solid((s, 180 * s), CROSS_HAIR),
                        "cross-hair line", "`uppner1`, `uppner2`"))
    pics.append(Picture("cursor_hand.png", hand_cursor,
                        "two-colour pointing hand, hot spot (5, 0)",
                        "link labels' cursor (\"HAND\")"))

    themed = {size: program_icon(moon, size) for size in ICON_SIZES}
    icons = [Icon("program_icon.ico", [themed[32]] + [themed[n] for n in ICON_FILE_SIZES if n != 32],
                  "crescent Moon", "window icon, `Traymoon`")]
    for k in range(1, 29):
        if k in NEW_MOON_ICONS[1:]:
            continue
        e = 0.0 if k in NEW_MOON_ICONS else elong[k]
        aliases = [f"tray{j:02d}.ico" for j in NEW_MOON_ICONS[1:]] if k == 1 else []
        used = ", ".join(f"`TrayIcon{j}`" for j in NEW_MOON_ICONS) if k == 1 else f"`TrayIcon{k}`"
        what = "phase icon, new moon" if e == 0 else f"phase icon, elongation {e:.1f}°"
        icons.append(Icon(f"tray{k:02d}.ico", [tray_icon(moon, e, n) for n in ICON_FILE_SIZES],
                          what, used, aliases))
    return pics, icons, themed


def png_bytes(im):
    b = io.BytesIO()
    im.save(b, "PNG", optimize=True)
    return b.getvalue()


def write_if_changed(path, data):
    old = open(path, "rb").read() if os.path.exists(path) else None
    if old != data:
        with open(path, "wb") as f:
            f.write(data)


def write_themed_icons(themed):
    """nivara-<size>.png for each size; the build installs them into the
    hicolor theme as apps/nivara.png."""
    os.makedirs(ICONS, exist_ok=True)
    keep = set()
    for size, im in themed.items():
        name = f"nivara-{size}.png"
        write_if_changed(os.path.join(ICONS, name), png_bytes(im))
        keep.add(name)
    for f in os.listdir(ICONS):
        if f not in keep:
            os.remove(os.path.join(ICONS, f))


def write_outputs(pics, icons):
    os.makedirs(PICTURES, exist_ok=True)
    files = {}
    for p in pics:
        files[p.name] = png_bytes(p.image)
        files[twice_size(p.name)] = png_bytes(p.image2x)
    for i in icons:
        files[i.name] = ico_bytes(i.images)
    for name, data in files.items():
        write_if_changed(os.path.join(PICTURES, name), data)
    for f in os.listdir(PICTURES):
        if f not in files:
            os.remove(os.path.join(PICTURES, f))

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/pictures">']
    for p in pics:
        for name in (p.name, twice_size(p.name)):
            lines.append(f'    <file alias="{name}">pictures/{name}</file>')
        for a in p.aliases:
            lines.append(f'    <file alias="{a}">pictures/{p.name}</file>')
            lines.append(f'    <file alias="{twice_size(a)}">pictures/{twice_size(p.name)}</file>')
    for i in icons:
        for name in [i.name] + i.aliases:
            lines.append(f'    <file alias="{name}">pictures/{i.name}</file>')
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(OUT, "resources.qrc"), "w") as f:
        f.write("\n".join(lines))

    rows = []
    for p in pics:
        w, h = p.image.size
        paths = ", ".join(f"`:/pictures/{n}`" for n in [p.name] + p.aliases)
        rows.append(f"| {paths} | {w} × {h} (`@2x` {2 * w} × {2 * h}) | {p.what} | {p.used_by} |")
    for i in icons:
        paths = ", ".join(f"`:/pictures/{n}`" for n in [i.name] + i.aliases)
        w = i.images[0].size[0]
        rows.append(f"| {paths} | {w} × {w}, and {', '.join(str(im.size[0]) for im in i.images[1:])} "
                    f"| {i.what} | {i.used_by} |")
    readme = README_HEAD + "\n".join(rows) + "\n" + README_TAIL
    with open(os.path.join(OUT, "README.md"), "w") as f:
        f.write(readme)


README_HEAD = """# Pictures of the main window

Every picture the window shows is embedded as a Qt resource under the prefix
`/pictures`. Link the CMake target `resources` and load them by path, for
example `QPixmap(":/pictures/moon01.png")`; no initialisation call is needed.

Every picture `name.png` has a twin `name@2x.png` beside it: the same
picture drawn at twice its size (the photographs, the map and the background
rendered from their sources at that resolution, not enlarged), for screens
of twice the density. Qt's own lookup of `@2x` files finds it (`QIcon`, and
`qt_findAtNxFile` for the screen's device-pixel ratio); on a screen of a
fractional ratio the twin is drawn smoothly scaled down.

The tray and window icons are icon files (`.ico`, PNG entries) that hold the
icon drawn at 16, 22, 24, 32, 48 and 64 pixels, the icon's own size first;
`QIcon` reads all of them and gives the notification area or the window
decoration the size it asks for.

The files in `pictures/` are made by `tools/make_pictures.py` (see its
header for the command) and committed; the build only embeds them. This file
and `resources.qrc` are written by the same tool. Sources and licences are
in `CREDITS`.

Notes for the code that uses them:

- Places and sizes are in window client pixels (those of the pictures at
  their own size; the twins have twice as many). The button faces, the quarter icons
  and the background fit each other only at the places the window gives them:
  buttons at (690, 16), (690, 45), (690, 74), (690, 101) and (690, 130);
  quarter icons at (7, 312), (7, 352), (7, 392), (7, 432). The background
  draws every button pushed in at its place, which is what shows while a
  button's normal picture is hidden.
- Pictures shown as *transparent* carry an alpha channel. Their fully
  transparent pixels all have the colour of the bottom-left pixel, magenta
  (255, 0, 255), which no visible pixel uses; so drawing with alpha and
  keying on the bottom-left colour give the same result. The map is opaque;
  its bottom-left pixel has a colour no other pixel has, so keying it leaves
  out only that corner pixel (in the twin, the four pixels of that corner).
- The photographs and tray icons show the southern-hemisphere view: the
  waxing Moon lit on its left, the lunar south pole at the top. Mirrored
  left to right they are lit as seen from the north (waxing on the right);
  turned by 180 degrees they show the true northern view, north at the top.
- The moon photographs have the Moon centred at (149.5, 149.5) with a
  radius of 138 pixels, on black.
- `../icons/nivara-<size>.png` (16, 22, 24, 32, 48, 64, 128 and 256 pixels)
  is the program icon's crescent drawn at each size of the desktop's icon
  theme; the install puts them into the hicolor theme as `apps/nivara.png`.
  They are not in the resource file.

| Resource | Size | What | Shown by |
|---|---|---|---|
"""

README_TAIL = """
Slot table of the phase display, for reference: slot 1 shows `moon24`,
slots 2 … 12 show `moon25`, `moon01` … `moon10`, slot 13 `moon11`, slots
14–15 `moon12`, 16–17 `moon13` (full), 18–19 `moon14`, 20 … 24 `moon15` …
`moon19`, 25 `moon27`, 26 … 29 `moon20` … `moon23`, 30 `moon26`, 31 `moon28`.
Each picture is rendered at the middle of the phase values its slots stand
for.
"""


# --------------------------------------------------------------------------
# Previews for looking at the work (not resources)
# --------------------------------------------------------------------------

def checker(size, a=(52, 56, 70), b=(190, 192, 198), cell=6):
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w]
    m = ((xx // cell + yy // cell) % 2).astype(bool)
    out = np.where(m[..., None], np.array(b, dtype=np.uint8), np.array(a, dtype=np.uint8))
    return Image.fromarray(out.astype(np.uint8), "RGB")


def magnification(name, size):
    """How many times a picture of the size (at its own size) is enlarged on
    the contact sheet, pixel by pixel."""
    w, h = size
    if name == "background.png":
        return 1
    if max(w, h) <= 20:
        return 6
    if max(w, h) <= 60:
        return 4
    if max(w, h) <= 120:
        return 3
    if max(w, h) <= 400 and min(w, h) <= 200:
        return 2
    return 1


def contact_sheet(entries, path):
    """entries: (label, picture, magnification)."""
    label_font = font("DejaVuSans", 11)
    W = 1600
    tiles = []
    for name, image, s in entries:
        w, h = image.size
        im = image.convert("RGBA").resize((w * s, h * s), Image.NEAREST)
        tile = checker(im.size).convert("RGBA")
        tile.alpha_composite(im)
        tiles.append((name + ("" if s == 1 else f"  x{s}"), tile.convert("RGB")))
    x = y = 10
    row_h = 0
    placed = []
    for name, tile in tiles:
        tw, th = tile.size
        if x + tw > W - 10:
            x, y = 10, y + row_h + 24
            row_h = 0
        placed.append((name, tile, x, y))
        x += max(tw, label_font.getbbox(name)[2]) + 14
        row_h = max(row_h, th)
    sheet = Image.new("RGB", (W, y + row_h + 30), (24, 24, 28))
    d = ImageDraw.Draw(sheet)
    for name, tile, x, y in placed:
        sheet.paste(tile, (x, y + 16))
        d.text((x, y), name, font=label_font, fill=(220, 220, 220))
    sheet.save(path)


def window_mockup(pics, path, scale=1):
    """The background with the photo, map, buttons, icons and stand-ins for
    the labels and lists at the places the window puts them, drawn with the
    pictures of the scale (1, or 2 for their twins)."""
    p = {q.name: q.image if scale == 1 else q.image2x for q in pics}
    win = p["background.png"].convert("RGBA")
    d = ImageDraw.Draw(win)
    bold = font("DejaVuSans-Bold", 11 * scale)
    normal = font("DejaVuSans", 11 * scale)

    def put(name, x, y):
        win.alpha_composite(p[name].convert("RGBA"), (x * scale, y * scale))

    def text(x, y, s, fill=(255, 255, 255), f=bold):
        d.text((x * scale, y * scale), s, font=f, fill=fill)

    def rectangle(x0, y0, x1, y1, **style):
        d.rectangle((x0 * scale, y0 * scale, (x1 + 1) * scale - 1, (y1 + 1) * scale - 1), **style)

    def box(x, y, w, h, fill=(255, 255, 255), outline=(128, 128, 128)):
        rectangle(x, y, x + w - 1, y + h - 1, fill=fill, outline=outline)

    rectangle(0, 0, 309, 301, fill=(0, 0, 0))                # Panel1 at (0, -8)
    put("moon04.png", 10, 2)
    text(2, 286, "+/- 1 day", f=normal)
    for (name, _, (qx, qy)), cap, val in zip(QUARTERS, ["New Moon:", "First Quarter:",
                                                        "Full Moon:", "Last Quarter:"],
                                              ["6", "13", "21", "28"]):
        put(f"quarter_{name}.png", qx, qy)
        text(40, qy + 8, cap)
        text(114, qy + 8, val)
    put("word_latitude.png", 166, 311)
    put("word_longitude.png", 166, 359)
    for (x, y, w, h) in [(179, 310, 73, 52), (253, 310, 56, 52), (179, 362, 73, 52),
                         (253, 362, 56, 52), (176, 415, 133, 59), (310, 24, 360, 61),
                         (311, 104, 50, 129), (363, 104, 41, 129), (406, 104, 265, 129)]:
        box(x, y, w, h)
    for (x, y, w, h, s) in [(388, 8, 110, 14, "+0.5h (+30 min)"), (516, 8, 100, 14, "Summer Time"),
                            (516, 88, 156, 14, "Start Program Minimized"),
                            (518, 214, 153, 19, "Show Good Fish Days")]:
        rectangle(x, y, x + w - 1, y + h - 1, fill=(0, 0, 0))
        box(x + 1, y + 2, 11, 11)
        text(x + 16, y + 1, s)
    text(313, 7, "Time Zone:")
    text(311, 87, "Year:")
    text(363, 87, "Month:")
    text(409, 87, "Day:")
    put("map.png", 311, 235)
    mx, my = 311, 235
    lat, lon_w = 59, -18                                     # the marker at 59°N 18°E
    top, left = 88 - lat, 178 - lon_w
    put("marker_dot.png", mx + left, my + top)
    put("dash_horizontal.png", mx + left - 12, my + top + 1)
    put("dash_horizontal.png", mx + left + 4 + 7, my + top + 1)
    put("dash_vertical.png", mx + left + 1, my + top - 12)
    put("dash_vertical.png", mx + left + 1, my + top + 4 + 7)
    X, Y = 250, 120                                          # the pointer over the map
    put("crosshair_horizontal.png", mx, my + Y - 5)
    put("crosshair_horizontal.png", mx, my + Y + 5)
    put("crosshair_vertical.png", mx + X - 5, my)
    put("crosshair_vertical.png", mx + X + 5, my)
    rectangle(mx, my + 160, mx + 110, my + 176, fill=(0, 0, 0))
    text(mx + 1, my + 161, "30°S  70°E")
    text(314, 415, "59.00  18.00")
    text(571, 415, "59°00'  18°00'", fill=(192, 192, 192))
    text(314, 432, "Decimal Degrees")
    text(571 - 30, 432, "Degrees, Minutes", fill=(192, 192, 192))
    text(314, 448, "Nivara 3.3 - moon phases for the southern hemisphere")
    text(314, 461, "Contact: www.example.org  mail@example.org", f=normal)

    for name, lines, (bx, by), (bw, bh) in BUTTONS:
        if name == "save":
            continue                                         # held down: background shows
        put(f"button_{name}_lit.png" if name == "minimize" else f"button_{name}.png", bx, by)
    rows = [("Moon Rise:", "18:42:10", 169), ("Moon Transit:", "0:12:55", 201),
            ("Moon Set:", "6:03:31", 233), ("Moon Phase:", "47%", 265),
            ("Moon Distance:", "384123 km", 297)]
    for cap, val, y in rows:
        text(698, y, cap)
        if cap in ("Moon Phase:", "Moon Distance:"):
            put("approx.png", 699, y + 16)
            text(711, y + 13, val)
        else:
            text(698, y + 13, val)
    for cap, val, y in [("Sun Rise:", "6:58:02 AM", 343), ("Sun Transit:", "12:31:47 PM", 374),
                        ("Sun Set:", "6:05:40 PM", 406)]:
        text(698, y, cap, fill=(0, 0, 0))
        text(698, y + 13, val, fill=(0, 0, 0))
    text(678, 454, "Credit:", f=normal)
    text(711, 454, "usgs.gov", fill=(255, 255, 0), f=normal)
    win.convert("RGB").save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sources", default=os.path.join(ROOT, "build-pictures"),
                    help="folder for the downloaded packages and unpacked data")
    ap.add_argument("--preview", help="also write contact sheets (the pictures, their twins, the "
                    "icons) and mock-ups of the window here")
    args = ap.parse_args()
    os.makedirs(args.sources, exist_ok=True)
    pics, icons, themed = make_all(os.path.abspath(args.sources))
    for p in pics:
        print(f"{p.name:28s} {p.image.size[0]:4d} x {p.image.size[1]:<4d}")
    for i in icons:
        print(f"{i.name:28s} {', '.join(str(im.size[0]) for im in i.images)}")
    write_outputs(pics, icons)
    write_themed_icons(themed)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        own = [(p.name, p.image, magnification(p.name, p.image.size)) for p in pics]
        own += [(i.name, i.images[0], magnification(i.name, i.images[0].size)) for i in icons]
        contact_sheet(own, os.path.join(args.preview, "contact-sheet.png"))
        twins = [(twice_size(p.name), p.image2x, max(1, magnification(p.name, p.image.size) // 2))
                 for p in pics]
        contact_sheet(twins, os.path.join(args.preview, "contact-sheet@2x.png"))
        sizes = [(f"{i.name} {im.size[0]}", im, 2) for i in icons for im in i.images]
        contact_sheet(sizes, os.path.join(args.preview, "icons.png"))
        window_mockup(pics, os.path.join(args.preview, "window.png"))
        window_mockup(pics, os.path.join(args.preview, "window@2x.png"), 2)


if __name__ == "__main__":
    main()
