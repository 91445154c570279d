"""The wardrobe pipeline: garment descriptions, their ids, the tables derived from them and the review sheets."""
