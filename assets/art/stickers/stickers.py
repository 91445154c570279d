"""The stickers a photo can be decorated with. Plain data: the wardrobe's catalogue lists them as
items of the sticker category by these addresses, in this order.

Each entry: (sprite address, display name, the theme it suits best). Every sticker is 400 x 400.
"""
STICKERS = [
    ("sticker_heart", "Big Heart", "free"),
    ("sticker_star", "Gold Star", "stardom"),
    ("sticker_crown", "Little Crown", "royal"),
    ("sticker_lips", "Kiss", "gala"),
    ("sticker_sunglasses", "Sunglasses", "beach"),
    ("sticker_bow", "Satin Bow", "wedding"),
    ("sticker_butterfly", "Butterfly", "summer"),
    ("sticker_flower", "Daisy", "summer"),
    ("sticker_rainbow", "Rainbow", "street"),
    ("sticker_cloud", "Happy Cloud", "free"),
    ("sticker_diamond", "Diamond", "gala"),
    ("sticker_camera", "Camera", "stardom"),
    ("sticker_cupcake", "Cupcake", "city"),
    ("sticker_kitty", "Kitty", "street"),
    ("sticker_snowflake", "Snowflake", "winter"),
    ("sticker_sparkles", "Sparkles", "free"),
]
