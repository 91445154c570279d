# The map's city icons are drawn with the interface art; the builder takes the atlas's sprites from
# there and checks that every city has its icon.
TABLE = {"CityIconSpriteAtlas": {"address": "CityIconSpriteAtlas"}}
