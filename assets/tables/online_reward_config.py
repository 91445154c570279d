# Four outfit sets, opened one after another while the game runs. Items are wardrobe garments by
# "<Category>/<garment>/<colourway>"; the builder turns them into dress ids and icon sprites. Only
# paid garments belong here: a free one counts as owned, so a set of free items is done at once.
SETS = [
    (1, 300, "set_sweetheart", ["Hair/ringlets/honey", "Dress/polka-skater/cherry",
                                "Shoes/pointed-pumps/red", "Bag/quilted-crossbody/pink"]),
    (2, 900, "set_weekend", ["Hair/bob/blonde", "Top/cable-knit/cream", "Bag/top-handle/tan",
                             "Hat/sun-hat/natural"]),
    (3, 1800, "set_starlight", ["Hair/side-braid/honey", "Dress/sequin-sheath/gold",
                                "Shoes/pointed-pumps/black", "Bag/top-handle/black"]),
    (4, 3600, "set_princess", ["Hair/box-braids/blonde", "Dress/satin-gown/sapphire",
                               "Hat/tiara/silver", "Bag/quilted-crossbody/cream"]),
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
