# The store: advert tiles that each pay cash, and the entry to the VIP screen.
TABLE = {
    "data_cache": [
        {"rewardid": 1, "rewardbase": 100, "rewardmult": 1.0, "rewarditem": "Cash", "getway": "广告", "iconsprite": "store_cash_1"},
        {"rewardid": 2, "rewardbase": 200, "rewardmult": 1.0, "rewarditem": "Cash", "getway": "广告", "iconsprite": "store_cash_2"},
        {"rewardid": 3, "rewardbase": 300, "rewardmult": 1.0, "rewarditem": "Cash", "getway": "广告", "iconsprite": "store_cash_3"},
        {"rewardid": 4, "rewardbase": 500, "rewardmult": 1.0, "rewarditem": "Cash", "getway": "广告", "iconsprite": "store_cash_4"},
        {"rewardid": 5, "rewardbase": 0, "rewardmult": 1.0, "rewarditem": "VipTheme", "getway": "VIP", "iconsprite": "store_vip"},
    ]
}
