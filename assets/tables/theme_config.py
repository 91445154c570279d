# Nine contest themes (8 and 9 for VIPs) and theme 999, the free dress-up of a social post, which
# stands last. Theme 4 is the tutorial's: it offers hair, dresses and shoes.
MAKE_UP = ["Eyes", "Eyeshadow", "Eyeliner", "Eyebrow", "Eyelash", "Lipstick", "Blusher"]

THEMES = [
    # id, icon, categories that count, VIP
    (1, "theme_brunch", ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Bag", "Glasses", "Earrings"], False),
    (2, "theme_office", ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Bag", "Glasses", "Necklace"], False),
    (3, "theme_beach", ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Hat", "Glasses", "Bag"], False),
    (4, "theme_date", ["Hair", "Dress", "Shoes"], False),
    (5, "theme_winter", ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Hat", "Gloves", "Socks"], False),
    (6, "theme_festival", ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Hat", "Glasses", "Bracelet", "Belt"], False),
    (7, "theme_garden", ["Hair", "Top", "Skirts", "Dress", "Shoes", "Hat", "Bag", "Necklace", "Prop"], False),
    (8, "theme_red_carpet", ["Hair", "Dress", "Shoes", "Necklace", "Earrings", "Bracelet", "Bag", "Gloves"], True),
    (9, "theme_royal_ball", ["Hair", "Dress", "Shoes", "Necklace", "Earrings", "Hat", "Gloves", "Wing"], True),
]

ROWS = [
    {
        "ID": theme,
        "ThemeName": str(10400 + theme),
        "ThemeImage": icon,
        "ThemeTask": [theme * 10 + 1, theme * 10 + 2],
        "ThemeType": 1,
        "UnlockLevel": 0,
        "ShopListName": "ShopList_Theme%d" % theme,
        "IncludeType": kinds + MAKE_UP,
        "IsVip": vip,
    }
    for theme, icon, kinds, vip in THEMES
]
ROWS.append({
    "ID": 999,
    "ThemeName": "10499",
    "ThemeImage": "theme_free_style",
    "ThemeTask": [11],
    "ThemeType": 0,
    "UnlockLevel": 0,
    "ShopListName": "ShopList_All",
    "IncludeType": ["Hair", "Top", "Pants", "Skirts", "Dress", "Shoes", "Hat", "Bag"] + MAKE_UP,
    "IsVip": False,
})

TABLE = {
    "data_cache": ROWS,
    "themeIcons": {"address": "ThemeIcons", "sprites": [row["ThemeImage"] for row in ROWS]},
}
