# VIP benefits. The normal tier (twenty videos, three days) pays once when it starts and daily while
# it lasts; every player holds the super tier, which pays daily.
ROWS = [
    (1, "Welcome cash", "NormalVIP", "Cash", 1000, "10801", "Once"),
    (2, "Welcome diamonds", "NormalVIP", "Diamond", 50, "10802", "Once"),
    (3, "Daily cash", "NormalVIP", "Cash", 200, "10803", "EveryDay"),
    (4, "Daily diamonds", "NormalVIP", "Diamond", 10, "10804", "EveryDay"),
    (5, "VIP themes", "NormalVIP", "VipTheme", 1, "10805", "Durative"),
    (6, "VIP frame", "NormalVIP", "VipHeadIcon", 1, "10806", "Durative"),
    (7, "Daily cash", "SuperVIP", "Cash", 100, "10803", "EveryDay"),
    (8, "Daily diamonds", "SuperVIP", "Diamond", 5, "10804", "EveryDay"),
    (9, "VIP themes", "SuperVIP", "VipTheme", 1, "10805", "Durative"),
]

TABLE = {
    "data_cache": [
        {"ID": i, "Name": name, "VipTp": tier, "RewardID": item, "Count": count, "TxtContent": text, "RewardMd": mode}
        for i, name, tier, item, count, text, mode in ROWS
    ]
}
