# Twenty cities, in the order the map opens them. LevelName is the city's text id; ImgPath its icon
# in the city icon atlas. The contest model's skin changes from city to city.
CITIES = [
    "paris", "milan", "london", "new_york", "tokyo", "seoul", "shanghai", "sydney", "rio",
    "dubai", "barcelona", "istanbul", "mumbai", "cape_town", "mexico_city", "vienna",
    "copenhagen", "bangkok", "marrakesh", "los_angeles",
]
SKINS = ["fair", "tan", "deep", "light", "brown", "olive"]

# Themes a city likes to see; carried by the data only.
FAVOURITES = [[1, 4], [2, 7], [2, 1], [4, 6], [1, 5], [6, 4], [2, 7], [3, 1], [3, 6], [8, 2],
              [3, 6], [7, 4], [6, 7], [3, 1], [6, 5], [9, 7], [5, 1], [3, 6], [7, 4], [8, 9]]

TABLE = {
    "data_cache": [
        {
            "ID": number,
            "LevelName": str(30000 + number),
            "ImgPath": "city_" + city,
            "bodyDressid": "dress:Body/model/" + SKINS[(number - 1) % len(SKINS)],
            "MustIncludeTheme": FAVOURITES[number - 1],
        }
        for number, city in enumerate(CITIES, start=1)
    ]
}
