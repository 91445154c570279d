# Icons of currencies, prizes and collectibles. _itemOrder sorts items of one type.
ROWS = [
    # id, name, type, order, max, sprite
    ("SonyTV", "TV", "piece", 1, 10, "item_tv"),
    ("Macbook", "Laptop", "piece", 2, 10, "item_laptop"),
    ("LV_Bag", "Designer bag", "piece", 3, 10, "item_designer_bag"),
    ("SamsungPhone", "Phone", "piece", 4, 10, "item_phone"),
    ("iPad", "Tablet", "piece", 5, 10, "item_tablet"),
    ("DysonHairDryer", "Hair dryer", "piece", 6, 10, "item_hair_dryer"),
    ("Switch", "Game console", "piece", 7, 10, "item_game_console"),
    ("PhilipsCoffeeMachine", "Coffee machine", "piece", 8, 10, "item_coffee_machine"),
    ("GucciPerfume", "Perfume", "piece", 9, 10, "item_perfume"),
    ("ChanelLipstick", "Lipstick", "piece", 10, 10, "item_lipstick"),
    ("Cash", "Cash", "resource", 1, 0, "item_cash"),
    ("Gold", "Gold", "resource", 3, 0, "item_gold"),
    ("AmazonCard", "Gift card", "other", 1, 0, "item_gift_card"),
    ("BoxKey", "Box key", "other", 2, 0, "item_box_key"),
    ("RedGem", "Red gem", "stone", 1, 0, "item_gem_red"),
    ("YellowGem", "Yellow gem", "stone", 2, 0, "item_gem_yellow"),
    ("BlueGem", "Blue gem", "stone", 3, 0, "item_gem_blue"),
    ("Star", "Star", "resource", 4, 0, "item_star"),
    ("GateTicket", "Ticket", "resource", 5, 0, "item_ticket"),
    ("Diamond", "Diamond", "resource", 2, 0, "item_diamond"),
    ("NoAD", "No adverts", "other", 3, 0, "item_no_ads"),
    ("VipHeadIcon", "VIP frame", "other", 4, 0, "item_vip_frame"),
    ("VipTheme", "VIP theme", "other", 5, 0, "item_vip_theme"),
]

TABLE = {
    "data_cache": [
        {
            "_itemId": item,
            "_itemName": name,
            "_itemLangId": "",
            "_itemType": kind,
            "_itemOrder": order,
            "_itemMaxNum": most,
            "_itemSprite": sprite,
        }
        for item, name, kind, order, most, sprite in ROWS
    ]
}
