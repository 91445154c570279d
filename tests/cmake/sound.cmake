# The sound build's own tests, in Python, with the real audio tools.
add_test(NAME AssetTools.Sound
  COMMAND /usr/bin/python3 -m unittest discover -s ${PROJECT_SOURCE_DIR}/tools/sound -t ${PROJECT_SOURCE_DIR}/tools)
