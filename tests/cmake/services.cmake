# The game's server-client tests talk to a real game server on loopback.
if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE hemline_server)
endif()
