"""The backgrounds a look can be shown against. Plain data: the wardrobe's catalogue lists them as
items of the background category by these addresses.

Each entry: (sprite address, display name, the theme it suits best, as the wardrobe's catalogue names themes). A sprite is the whole
1080 x 1920 screen; the model stands in front of its middle, so each stays paler than her.
"""
BACKGROUNDS = [
    ("bg_terrace", "Paris Terrace", "City"),
    ("bg_garden", "Rose Garden", "Summer"),
    ("bg_beach", "Sunny Beach", "Beach"),
    ("bg_street", "Shopping Street", "Street"),
    ("bg_ballroom", "Ballroom", "Evening"),
    ("bg_runway", "Runway", "Stardom"),
    ("bg_studio", "Photo Studio", "Free"),
    ("bg_winter", "Snowy Lodge", "Winter"),
    ("bg_blossom", "Blossom Park", "Summer"),
    ("bg_cafe", "Corner Cafe", "City"),
    ("bg_chapel", "Wedding Chapel", "Wedding"),
    ("bg_palace", "Palace Hall", "Royal"),
]
