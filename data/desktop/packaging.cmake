# cpack -G DEB: the orchardia package. Its library dependencies come from the
# shared libraries the program links (dpkg-shlibdeps); the soundfont is the
# one thing the program loads that no library names.
set(CPACK_PACKAGE_NAME orchardia)
set(CPACK_PACKAGE_VENDOR "The Orchardia developers")
set(CPACK_PACKAGE_CONTACT "The Orchardia developers <games@orchardia.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile action game in an orchard")
set(CPACK_PACKAGE_DESCRIPTION "Walk a garden of 40 by 30 tiles, pick fruit, take keys that open
their doors, wade through water while your energy lasts, time your way past
crushers and slip by the drones, until you reach the exit. Named profiles keep
your level and score; play full screen or in a window, with keyboard or
gamepad.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orchardia.example/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
