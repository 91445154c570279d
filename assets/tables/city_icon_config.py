from level_config import CITIES

TABLE = {"CityIconSpriteAtlas": {"address": "CityIcons", "sprites": ["city_" + c for c in CITIES]}}
