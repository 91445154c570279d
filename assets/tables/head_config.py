# 128 built-in avatars, "head_1000" to "head_1127"; rivals may wear any of them.
HEADS = ["head_%d" % (1000 + n) for n in range(128)]

TABLE = {"headSpriteAtlas": {"address": "HeadAtlas", "sprites": HEADS}, "headIDs": HEADS}
