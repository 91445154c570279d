# The platform tests answer web requests from a loopback server. Debian builds cpp-httplib as a
# library, so link it (the server's library may have found it already).
if(TARGET platform_tests)
  if(NOT TARGET PkgConfig::HTTPLIB)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
  endif()
  target_link_libraries(platform_tests PRIVATE PkgConfig::HTTPLIB)
endif()
