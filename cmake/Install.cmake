# `cmake --install` and the Debian package: the binary in bin/, every resource (the clips the build
# synthesises included) in share/mergeduo/, which the installed binary finds from its own location,
# and the desktop entry, icons and AppStream metainfo where desktops look for them.
include(GNUInstallDirs)

set(MERGEDUO_APP_ID io.github.mergeduo.MergeDuo)

install(TARGETS mergeduo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MERGEDUO_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mergeduo
        PATTERN "README.md" EXCLUDE)
install(DIRECTORY ${MERGEDUO_GENERATED_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mergeduo)

install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${MERGEDUO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/linux/${MERGEDUO_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${MERGEDUO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${MERGEDUO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MERGEDUO_RES_DIR}/Icon/mergeduo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MERGEDUO_APP_ID}.svg)
foreach(size IN LISTS MERGEDUO_ICON_SIZES)
  install(FILES ${MERGEDUO_ICON_DIR}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MERGEDUO_APP_ID}.png)
endforeach()

# cpack -G DEB (scripts/package runs it): run-time libraries found by dpkg-shlibdeps, plus the
# fonts the game draws its texts with.
set(MERGEDUO_MAINTAINER "The Merge Duo developers <maintainers@mergeduo.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME mergeduo)
set(CPACK_PACKAGE_VENDOR "The Merge Duo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual merge puzzles with hexagons and dice")
set(CPACK_PACKAGE_DESCRIPTION
    "Merge Duo is two merge puzzles in one game: numbered blocks on a hexagon board and dice on a 5 x 5 board. Three or more equal neighbours merge into the next number.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MERGEDUO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dosis, fonts-noto-core, fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)
