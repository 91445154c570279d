# Two briefs per theme: task id = theme x 10 + 1 or 2; its title text is 105xx and its text 106xx.
# ImgPath names the brief's picture in the theme pop-up's atlas; BgDressid is the contest backdrop.
BACKDROPS = {
    11: "BackGround/cafe", 12: "BackGround/flower-market", 21: "BackGround/office", 22: "BackGround/rooftop-bar",
    31: "BackGround/beach", 32: "BackGround/boardwalk", 41: "BackGround/coffee-shop", 42: "BackGround/candlelit-dinner",
    51: "BackGround/snowy-street", 52: "BackGround/ice-rink", 61: "BackGround/festival-stage", 62: "BackGround/festival-field",
    71: "BackGround/tea-garden", 72: "BackGround/garden-wedding", 81: "BackGround/red-carpet", 82: "BackGround/award-stage",
    91: "BackGround/palace-hall", 92: "BackGround/masquerade",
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
