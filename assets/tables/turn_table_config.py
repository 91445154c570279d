# The lucky wheel: one row per sector. Row 1 is the big prize that five spins without it guarantee.
TABLE = {
    "data_cache": [
        {"productid": 1, "productitem": "Diamond", "productnum": 50, "weight": 2, "producticon": "wheel_diamond_l"},
        {"productid": 2, "productitem": "Cash", "productnum": 100, "weight": 30, "producticon": "wheel_cash_s"},
        {"productid": 3, "productitem": "Diamond", "productnum": 5, "weight": 15, "producticon": "wheel_diamond_s"},
        {"productid": 4, "productitem": "Cash", "productnum": 200, "weight": 20, "producticon": "wheel_cash_m"},
        {"productid": 5, "productitem": "Diamond", "productnum": 10, "weight": 10, "producticon": "wheel_diamond_m"},
        {"productid": 6, "productitem": "Cash", "productnum": 500, "weight": 8, "producticon": "wheel_cash_l"},
        {"productid": 7, "productitem": "Cash", "productnum": 50, "weight": 35, "producticon": "wheel_cash_xs"},
        {"productid": 8, "productitem": "Diamond", "productnum": 20, "weight": 5, "producticon": "wheel_diamond_l"},
    ]
}
