# The sample posts of a new built-in server, checked against the wardrobe catalogue.
add_test(NAME AssetTools.Samples
  COMMAND /usr/bin/python3 -m unittest discover -s ${PROJECT_SOURCE_DIR}/tools/samples -t ${PROJECT_SOURCE_DIR}/tools)
