# The wardrobe pipeline's own checks (ids, catalogue errors, mask rules, derived tables).
add_test(NAME wardrobe_pipeline COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/art/wardrobe/test_wardrobe.py)
# Every hat drawn on every hairstyle: no hair left standing beside a hat's crown.
add_test(NAME wardrobe_hat_cut COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/art/wardrobe/test_hat_cut.py)
