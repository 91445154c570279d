"""The backgrounds a look can be shown against. Plain data: the wardrobe's catalogue lists them as
items of the background category by these addresses.

Each entry: (sprite address, display name, the theme it suits best). A sprite is the whole
1080 x 1920 screen; the model stands in front of its middle, so each stays paler than her.
"""
BACKGROUNDS = [
    ("bg_terrace", "Paris Terrace", "city"),
    ("bg_garden", "Rose Garden", "summer"),
    ("bg_beach", "Sunny Beach", "beach"),
    ("bg_street", "Shopping Street", "street"),
    ("bg_ballroom", "Ballroom", "gala"),
    ("bg_runway", "Runway", "stardom"),
    ("bg_studio", "Photo Studio", "free"),
    ("bg_winter", "Snowy Lodge", "winter"),
    ("bg_blossom", "Blossom Park", "summer"),
    ("bg_cafe", "Corner Cafe", "city"),
    ("bg_chapel", "Wedding Chapel", "wedding"),
    ("bg_palace", "Palace Hall", "royal"),
]
