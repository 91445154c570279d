# Two briefs per theme: task id = theme x 10 + 1 or 2; its title text is 105xx and its text 106xx.
# ImgPath names the brief's picture in the theme pop-up's atlas; BgDressid is the contest backdrop.
BACKDROPS = {
    11: "bg_cafe", 12: "bg_flower_market", 21: "bg_office", 22: "bg_rooftop_bar",
    31: "bg_beach", 32: "bg_boardwalk", 41: "bg_coffee_shop", 42: "bg_candlelit_dinner",
    51: "bg_snowy_street", 52: "bg_ice_rink", 61: "bg_festival_stage", 62: "bg_festival_field",
    71: "bg_tea_garden", 72: "bg_garden_wedding", 81: "bg_red_carpet", 82: "bg_award_stage",
    91: "bg_palace_hall", 92: "bg_masquerade",
}

TABLE = {
    "data_cache": [
        {
            "ID": task,
            "TitleTextID": str(10500 + task),
            "IntroTextID": str(10600 + task),
            "ImgPath": "brief_%d" % task,
            "BgDressid": "dress:" + backdrop,
        }
        for task, backdrop in BACKDROPS.items()
    ]
}
