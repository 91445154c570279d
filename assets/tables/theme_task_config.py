# Two briefs per theme: task id = theme x 10 + 1 or 2; its title text is 105xx and its text 106xx.
# ImgPath names the brief's picture in the theme pop-up's atlas; BgDressid is the contest backdrop.
# Each brief's backdrop is one of the wardrobe's twelve backgrounds, the nearest to its scene.
BACKDROPS = {
    11: "BackGround/cafe", 12: "BackGround/garden", 21: "BackGround/street", 22: "BackGround/terrace",
    31: "BackGround/beach", 32: "BackGround/beach", 41: "BackGround/cafe", 42: "BackGround/ballroom",
    51: "BackGround/winter", 52: "BackGround/winter", 61: "BackGround/runway", 62: "BackGround/blossom",
    71: "BackGround/garden", 72: "BackGround/chapel", 81: "BackGround/runway", 82: "BackGround/studio",
    91: "BackGround/palace", 92: "BackGround/ballroom",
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
