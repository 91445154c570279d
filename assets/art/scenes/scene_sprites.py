"""The background sprites, one per entry of backgrounds.BACKGROUNDS."""
from backgrounds import BACKGROUNDS
from scene_draw import PAINTINGS, H, W
from uikit import Sprite

SPRITES = [Sprite(address, (W, H), PAINTINGS[address], folder="scenes", extra={"sheet": "backgrounds"}) for address, _, _ in BACKGROUNDS]
