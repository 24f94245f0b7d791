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
# The manual pages and the changelog compressed as Debian's policy asks
# (gzip -9n: no name, no time, the same bytes every build); the copyright
# file beside the changelog.
set(compressed)
foreach(file ${VESK_EXPORT_MANPAGE} ${VESK_MANPAGE} ${CMAKE_CURRENT_SOURCE_DIR}/res/debian/changelog)
    get_filename_component(name ${file} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/compressed
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${file} ${output}
        DEPENDS ${file}
        VERBATIM
    )
    list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${compressed})
# The pages are made in the folders of cli/ and res/: their targets first.
add_dependencies(compressed-docs export-manual vesk-res)
list(GET compressed 0 export_manpage_gz)
list(GET compressed 1 manpage_gz)
list(GET compressed 2 changelog_gz)
install(FILES ${export_manpage_gz} ${manpage_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog_gz} res/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# make package: a Debian package whose dependencies dpkg-shlibdeps reads off the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The vesk developers")
set(CPACK_PACKAGE_CONTACT "The vesk developers <developers@vesk.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interference colour chart for polarised-light microscopy")
set(CPACK_PACKAGE_DESCRIPTION "vesk shows the interference colour chart of polarised-light microscopy
for eleven illuminants in sRGB or linear CIE RGB, and saves it as a
colour-managed TIFF file, with the Michel-Levy and birefringence charts
as PDF and SVG. vesk-export writes the same charts from scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Released without debug symbols, as Debian ships programs.
set(CPACK_STRIP_FILES ON)
include(CPack)

if(BUILD_TESTING)
    enable_testing()
    add_subdirectory(tests)
endif()
# The benchmarks are built by make bench alone.
if(VESK_BENCHMARKS)
    add_subdirectory(bench EXCLUDE_FROM_ALL)
endif()
