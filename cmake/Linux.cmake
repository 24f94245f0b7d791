# The Linux program over Qt 6 Widgets, its desktop files, tests and Debian package.

# Icons for desktop themes, made from the program's own icon resource.
set(APP_ID org.vesk.Vesk)
add_executable(make-icons tools/MakeIcons.cpp res/Icons.cpp)
target_include_directories(make-icons PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(make-icons PRIVATE Qt6::Gui)
set(ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
add_custom_command(
    OUTPUT ${ICON_DIR}/scalable/apps/${APP_ID}.svg
    COMMAND make-icons ${ICON_DIR} ${APP_ID}
    DEPENDS make-icons
    COMMENT "Drawing the application icon for desktop themes"
    VERBATIM
)
add_custom_target(desktop-icons ALL DEPENDS ${ICON_DIR}/scalable/apps/${APP_ID}.svg)

include(GNUInstallDirs)
install(TARGETS vesk vesk-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/desktop/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/desktop/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VESK_EXPORT_MANPAGE} ${VESK_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# make package: a Debian package whose dependencies dpkg-shlibdeps reads off the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The vesk developers")
set(CPACK_PACKAGE_CONTACT "The vesk developers <vesk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interference colour chart for polarised-light microscopy")
set(CPACK_PACKAGE_DESCRIPTION "vesk shows the interference colour chart of polarised-light microscopy for eleven illuminants in sRGB or linear CIE RGB, and saves it as a colour-managed TIFF file. vesk-export writes the same charts from scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

if(BUILD_TESTING)
    enable_testing()
    add_subdirectory(tests)
endif()
# The benchmarks are built by make bench alone.
if(VESK_BENCHMARKS)
    add_subdirectory(bench EXCLUDE_FROM_ALL)
endif()
