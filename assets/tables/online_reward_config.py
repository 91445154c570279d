# Four outfit sets, opened one after another while the game runs. Their items come from the
# wardrobe: each "dress:" name is a placeholder that the art build fills with the garment's dress id,
# and ItemImages with its icon sprite.
SETS = [
    (1, 300, "set_sweetheart", ["sweetheart_hair", "sweetheart_dress", "sweetheart_shoes", "sweetheart_bag"]),
    (2, 900, "set_city_girl", ["city_girl_hair", "city_girl_top", "city_girl_skirt", "city_girl_shoes"]),
    (3, 1800, "set_starlight", ["starlight_hair", "starlight_dress", "starlight_shoes", "starlight_necklace"]),
    (4, 3600, "set_snow_queen", ["snow_queen_hair", "snow_queen_dress", "snow_queen_shoes", "snow_queen_crown"]),
]

TABLE = {
    "data_cache": [
        {
            "ID": set_id,
            "ListContainID": ["dress:" + item for item in items],
            "EachCountDownTime": wait,
            "EachGetCount": 2,
            "RoleModelImgName": "OnlineReward/RoleModel/" + picture,
            "ItemImages": ["icon:" + item for item in items],
        }
        for set_id, wait, picture, items in SETS
    ]
}
