# Nine contest themes (8 and 9 for VIPs) and theme 999, the free dress-up of a social post, which
# stands last. Theme 4 is the tutorial's: it offers hair, dresses and shoes. Each theme dresses
# from its own shop list (../art/model/theme_wardrobes.toml) and counts only categories that list
# offers.
# Blusher leads: the make-up bar opens on it, so its tab must be the first in view.
MAKE_UP = ["Blusher", "Eyes", "Eyeshadow", "Eyeliner", "Eyebrow", "Eyelash", "Lipstick"]

THEMES = [
    # id, icon, the wardrobe's shop list, categories that count, VIP
    (1, "theme_brunch", "Brunch", ["Hair", "Top", "Pants", "Dress", "Shoes", "Bag", "Earrings"], False),
    (2, "theme_office", "Office", ["Hair", "Top", "Pants", "Dress", "Shoes", "Bag", "Necklace"], False),
    (3, "theme_beach", "Beach", ["Hair", "Dress", "Shoes", "Hat", "Bag"], False),
    (4, "theme_date", "Date", ["Hair", "Dress", "Shoes"], False),
    (5, "theme_winter", "Winter", ["Hair", "Top", "Pants", "Shoes", "Hat", "Bag"], False),
    (6, "theme_festival", "Festival", ["Hair", "Top", "Pants", "Shoes", "Hat", "Earrings"], False),
    (7, "theme_garden", "Garden", ["Hair", "Dress", "Shoes", "Hat", "Bag", "Necklace"], False),
    (8, "theme_red_carpet", "RedCarpet", ["Hair", "Dress", "Shoes", "Necklace", "Earrings", "Bag"], True),
    (9, "theme_royal_ball", "RoyalBall", ["Hair", "Dress", "Shoes", "Necklace", "Earrings", "Hat"], True),
]

ROWS = [
    {
        "ID": theme,
        "ThemeName": str(10400 + theme),
        "ThemeImage": icon,
        "ThemeTask": [theme * 10 + 1, theme * 10 + 2],
        "ThemeType": 1,
        "UnlockLevel": 0,
        "ShopListName": "ShopList_" + shop,
        "IncludeType": kinds + MAKE_UP,
        "IsVip": vip,
    }
    for theme, icon, shop, kinds, vip in THEMES
]
ROWS.append({
    "ID": 999,
    "ThemeName": "10499",
    "ThemeImage": "theme_free_style",
    "ThemeTask": [11],
    "ThemeType": 0,
    "UnlockLevel": 0,
    "ShopListName": "ShopList_All",
    "IncludeType": ["Hair", "Top", "Pants", "Dress", "Shoes", "Hat", "Bag"] + MAKE_UP,
    "IsVip": False,
})

TABLE = {
    "data_cache": ROWS,
    "themeIcons": {"address": "ThemeIcons", "sprites": [row["ThemeImage"] for row in ROWS]},
}
