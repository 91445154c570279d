# The sample posts of a new built-in server, checked against the wardrobe catalogue and seeded into
# the real game server on loopback.
add_test(NAME AssetTools.Samples
  COMMAND /usr/bin/python3 -m unittest discover -s ${PROJECT_SOURCE_DIR}/tools/samples -t ${PROJECT_SOURCE_DIR}/tools)
if(TARGET hemline-server)
  set_tests_properties(AssetTools.Samples PROPERTIES TIMEOUT 120
                       ENVIRONMENT "HEMLINE_SERVER=$<TARGET_FILE:hemline-server>")
endif()
