"""The stickers a photo can be decorated with. Plain data: the wardrobe's catalogue lists them as
items of the sticker category by these addresses, in this order.

Each entry: (sprite address, display name, the theme it suits best, as the wardrobe's catalogue names themes). Every sticker is 400 x 400.
"""
STICKERS = [
    ("sticker_heart", "Big Heart", "Free"),
    ("sticker_star", "Gold Star", "Stardom"),
    ("sticker_crown", "Little Crown", "Royal"),
    ("sticker_lips", "Kiss", "Evening"),
    ("sticker_sunglasses", "Sunglasses", "Beach"),
    ("sticker_bow", "Satin Bow", "Wedding"),
    ("sticker_butterfly", "Butterfly", "Summer"),
    ("sticker_flower", "Daisy", "Summer"),
    ("sticker_rainbow", "Rainbow", "Street"),
    ("sticker_cloud", "Happy Cloud", "Free"),
    ("sticker_diamond", "Diamond", "Evening"),
    ("sticker_camera", "Camera", "Stardom"),
    ("sticker_cupcake", "Cupcake", "City"),
    ("sticker_kitty", "Kitty", "Street"),
    ("sticker_snowflake", "Snowflake", "Winter"),
    ("sticker_sparkles", "Sparkles", "Free"),
]
