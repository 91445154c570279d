"""Every hat on every hairstyle, drawn: hair may show under a hat, never beside or above its crown.

Hair that a hat covers is cut away by the hat's mask shape. A cut that is too narrow leaves tufts of
tall or wide hair (a puff, buns, an afro) standing beside the crown; this draws each pair and looks
for hair left in the upper half of the hat's own height, outside the hat.
"""
import sys
import tempfile
import unittest
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
ART, DRAWINGS = ROOT / "tools" / "art", ROOT / "assets" / "art" / "model"
sys.path[:0] = [str(ART), str(DRAWINGS)]

import template  # noqa: E402
from wardrobe import catalogue, raster, tables  # noqa: E402

# Drawn at half size: tufts are tens of canvas units across, so this is plenty and keeps the test short.
ZOOM = .5
SOLID = 128
# A few edge pixels where antialiased hair meets the hat's rim are not a tuft.
STRAY_PIXELS = 12
CACHE = Path(tempfile.gettempdir()) / "hemline-hat-cut"


def load():
    root = ROOT / "assets" / "art"
    return [g for path in sorted(root.rglob("catalogue/*.toml"))
            for g in catalogue.parse(path.relative_to(root), path.read_text(), template.SLOTS)]


def alpha(meta):
    """The layer's opacity over the whole canvas at the test's zoom, as a Pillow 'L' image."""
    from PIL import Image
    out = Image.new("L", (round(800 * ZOOM), round(1700 * ZOOM)))
    if meta["file"]:
        x, y, _, _ = meta["trim"]
        out.paste(Image.open(meta["file"]).getchannel("A"), (x, y))
    return out


def solid(picture):
    """How many pixels of an 'L' image are more than half opaque."""
    return sum(picture.point(lambda v: 1 if v > SOLID else 0).getdata())


class HatCutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        garments = load()
        cls.hats = [g for g in garments if g.category == "Hat" and g.mask]
        cls.hairs = [g for g in garments if g.category == "Hair"]
        CACHE.mkdir(exist_ok=True)
        work = {}
        for g in cls.hats + cls.hairs:
            way = g.colourways[0]
            for slot, drawing in g.layers.items():
                work[(g.key, slot)] = (drawing, way.colours, (0, 0, 800, 1700), ZOOM, str(CACHE))
            if g.mask:
                work[(g.key, "mask")] = (g.mask, {}, (0, 0, 800, 1700), ZOOM, str(CACHE))
        with ProcessPoolExecutor(4, initializer=raster.start, initargs=(ART, DRAWINGS)) as pool:
            cls.pictures = {k: alpha(m) for k, m in zip(work, pool.map(raster.layer, work.values()))}

    def layers(self, g, slots):
        from PIL import ImageChops
        out = None
        for slot in slots:
            if (g.key, slot) in self.pictures:
                picture = self.pictures[(g.key, slot)]
                out = picture if out is None else ImageChops.lighter(out, picture)
        return out

    def tufts(self, hat, hair):
        """Pixels of hair that stay visible beside the upper half of the hat."""
        from PIL import ImageChops
        hat_front = self.layers(hat, ["front"])
        top, bottom = hat_front.point(lambda v: 255 if v > SOLID else 0).getbbox()[1::2]
        kept = ImageChops.multiply(self.layers(hair, template.SLOTS["Hair"]), self.pictures[(hat.key, "mask")])
        shown = ImageChops.multiply(kept, ImageChops.invert(hat_front))
        return solid(shown.crop((0, 0, shown.width, top + (bottom - top) // 2)))

    def test_no_hair_stands_beside_a_hats_crown(self):
        self.assertTrue(self.hats and self.hairs)
        for hat in self.hats:
            for hair in self.hairs:
                with self.subTest(hat=hat.key, hair=hair.key):
                    self.assertLessEqual(self.tufts(hat, hair), STRAY_PIXELS)

    def test_hair_still_shows_under_every_hat(self):
        # A cut that took the whole head would pass the test above: long hair must still fall below
        # every hat, most of it uncut.
        from PIL import ImageChops
        waves = next(h for h in self.hairs if h.key == "waves")
        hair = self.layers(waves, template.SLOTS["Hair"])
        for hat in self.hats:
            with self.subTest(hat=hat.key):
                kept = ImageChops.multiply(hair, self.pictures[(hat.key, "mask")])
                self.assertGreater(solid(kept), solid(hair) // 2)


if __name__ == "__main__":
    unittest.main()
