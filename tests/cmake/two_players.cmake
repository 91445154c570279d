# Two players on one game server: A publishes a picture post, B sees the same picture, likes,
# comments, replies, follows and reports, and A sees the counts and deletes the post.
if(TARGET playtest AND TARGET hemline-server)
  set(two_players_folder ${CMAKE_BINARY_DIR}/two_players)
  add_test(NAME scenario.two_players
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/two_players.py --work ${two_players_folder})
  set_tests_properties(scenario.two_players PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;HEMLINE_PLAYTEST=$<TARGET_FILE:playtest>;HEMLINE_SERVER=$<TARGET_FILE:hemline-server>;HEMLINE_ASSETS=${HEMLINE_ASSET_DIR}")
endif()
