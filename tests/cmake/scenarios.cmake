# Scenario scripts: each plays the real game off screen through playtest, on a fresh data folder.
file(GLOB scenario_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.play)
foreach(script ${scenario_scripts})
  get_filename_component(scenario ${script} NAME_WE)
  set(folder ${CMAKE_BINARY_DIR}/scenarios/${scenario})
  add_test(NAME scenario.${scenario}
    COMMAND sh -c "rm -rf '${folder}' && exec '$<TARGET_FILE:playtest>' --data-dir '${folder}' --assets '${HEMLINE_ASSET_DIR}' '${script}'")
  set_tests_properties(scenario.${scenario} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endforeach()
