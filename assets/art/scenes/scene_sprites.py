"""The background sprites, one per entry of backgrounds.BACKGROUNDS, and the brief pictures."""
from backgrounds import BACKGROUNDS
from brief_sprites import SPRITES as BRIEFS
from scene_draw import PAINTINGS, H, W
from uikit import Sprite

SPRITES = [Sprite(address, (W, H), PAINTINGS[address], folder="scenes", extra={"sheet": "backgrounds"}) for address, _, _ in BACKGROUNDS]
SPRITES += BRIEFS
