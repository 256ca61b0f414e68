# `cmake --install <build> --prefix P` lays the game out as a desktop application. The game finds
# its assets in ../share/drellin from its binary's folder, so the folders are fixed here rather
# than taken from GNUInstallDirs.
set(DRELLIN_APP_ID org.drellin.drellin)
# The sizes assetgen draws the icon at (ICON_SIZES in assetgen/icon_art.h).
set(DRELLIN_ICON_SIZES 48 64 128 256)

install(TARGETS drellin RUNTIME DESTINATION bin)
# The build's assets folder: the repository's data and the generated art, icons and sound.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/drellin)
install(FILES ${PROJECT_SOURCE_DIR}/dist/drellin.desktop DESTINATION share/applications)
foreach(size ${DRELLIN_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/assets/icons/drellin-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME drellin.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/dist/${DRELLIN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/drellin.6 DESTINATION share/man/man6)
