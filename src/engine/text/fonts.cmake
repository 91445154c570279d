# Until the asset build copies the fonts, the engine finds the packaged ones through fontconfig when
# the build is configured and reads their places from a generated list.
set(hemline_font_files
  "Quicksand-Bold=Quicksand-Bold.ttf"
  "Quicksand-Regular=Quicksand-Regular.ttf"
  "Comfortaa-Bold=Comfortaa-Bold.ttf"
  "Comfortaa-Regular=Comfortaa-Regular.ttf"
  "EBGaramond-Regular=EBGaramond12-Regular.otf"
  "EBGaramond-Bold=EBGaramond12-Bold.otf"
  "NotoSansDevanagari-Bold=NotoSansDevanagari-Bold.ttf"
  "NotoSansDevanagari-Regular=NotoSansDevanagari-Regular.ttf"
  "NotoSansCJK-Bold=NotoSansCJK-Bold.ttc"
  "NotoSansCJK-Regular=NotoSansCJK-Regular.ttc"
  "WenQuanYiMicroHei=wqy-microhei.ttc"
  "NotoSans-Regular=NotoSans-Regular.ttf")
find_program(HEMLINE_FC_LIST fc-list)
set(hemline_installed_fonts "")
if(HEMLINE_FC_LIST)
  execute_process(COMMAND ${HEMLINE_FC_LIST} --format=%{file}\\n OUTPUT_VARIABLE hemline_installed_fonts)
  string(REPLACE "\n" ";" hemline_installed_fonts "${hemline_installed_fonts}")
endif()
set(hemline_font_lines "")
foreach(entry IN LISTS hemline_font_files)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 address)
  list(GET pair 1 file_name)
  set(found "")
  foreach(installed IN LISTS hemline_installed_fonts)
    if(installed MATCHES "/${file_name}$")
      set(found "${installed}")
      break()
    endif()
  endforeach()
  if(found)
    string(APPEND hemline_font_lines "{\"${address}\", \"${found}\"},\n")
  else()
    message(WARNING "font ${file_name} not found; text in its scripts will be missing")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/generated/build_fonts.inc "${hemline_font_lines}")
target_include_directories(hemline_engine PRIVATE ${CMAKE_BINARY_DIR}/generated)
