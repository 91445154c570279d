# The portraits' own checks (the avatar list, the looks they wear, one scene per brief).
add_test(NAME portraits_sources COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/assets/art/portraits/test_portraits.py)
