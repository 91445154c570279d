# The lucky wheel: one row per sector. Row 1 is the big prize that five spins without it guarantee.
TABLE = {
    "data_cache": [
        {"productid": 1, "productitem": "Diamond", "productnum": 50, "weight": 2, "producticon": "icon_diamond"},
        {"productid": 2, "productitem": "Cash", "productnum": 100, "weight": 30, "producticon": "icon_cash"},
        {"productid": 3, "productitem": "Diamond", "productnum": 5, "weight": 15, "producticon": "icon_diamond"},
        {"productid": 4, "productitem": "Cash", "productnum": 200, "weight": 20, "producticon": "icon_cash"},
        {"productid": 5, "productitem": "Diamond", "productnum": 10, "weight": 10, "producticon": "icon_diamond"},
        {"productid": 6, "productitem": "Cash", "productnum": 500, "weight": 8, "producticon": "icon_cash"},
        {"productid": 7, "productitem": "Cash", "productnum": 50, "weight": 35, "producticon": "icon_cash"},
        {"productid": 8, "productitem": "Diamond", "productnum": 20, "weight": 5, "producticon": "icon_diamond"},
    ]
}
