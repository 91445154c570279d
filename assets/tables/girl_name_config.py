# Row 0: first names; row 1: second names. A random name is a first name alone or with a second.
FIRST = [
    "Ava", "Mia", "Zoe", "Lily", "Nora", "Chloe", "Emma", "Sofia", "Aria", "Luna", "Ivy", "Ella",
    "Maya", "Rosa", "Lea", "Nina", "Yuki", "Hana", "Mei", "Jia", "Priya", "Anya", "Leila", "Amara",
    "Inès", "Clara", "Elif", "Sara", "Camila", "Valentina", "Freya", "Astrid", "Noor", "Kiara",
    "Sakura", "Minji", "Lucía", "Greta", "Aiko", "Tala",
]
SECOND = [
    "Rose", "Belle", "Star", "Moon", "Bloom", "Grace", "Sky", "Pearl", "Dawn", "Fern", "Skye",
    "Jade", "Ruby", "Iris", "Wren", "Blue", "Snow", "Sparkle", "Honey", "Violet", "Coco", "Daisy",
    "Lark", "Opal",
]

TABLE = {"data_cache": [{"strcache": FIRST}, {"strcache": SECOND}]}
