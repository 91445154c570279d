# The texts come from ../text/<language tag>.json; the builder joins them into one row per id.
TABLE = {}
