# The wardrobe pipeline's own checks (ids, catalogue errors, mask rules, derived tables).
add_test(NAME wardrobe_pipeline COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/art/wardrobe/test_wardrobe.py)
