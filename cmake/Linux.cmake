# The Linux program over Qt 6 Widgets, its desktop files, tests and Debian package.

# The program: the dialog layer over Qt 6 Widgets, and above it the
# program's dialogs and screen drawing.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(vesk-window STATIC
    ${LAYER_SOURCES}
    platform/qt/CDC.cpp
    platform/qt/CFont.cpp
    platform/qt/CDialog.cpp
    platform/qt/CFileDialog.cpp
    platform/qt/CIcon.cpp
    platform/qt/CMenu.cpp
    platform/qt/CPen.cpp
    platform/qt/CWinApp.cpp
    platform/qt/CWnd.cpp
    platform/qt/DialogUnits.cpp
    platform/qt/DialogFit.cpp
    platform/qt/DialogKeys.cpp
    platform/qt/DialogWidget.cpp
    platform/qt/FailureReport.cpp
    platform/qt/FrameWidget.cpp
    platform/qt/FileNameDialog.cpp
    platform/qt/GroupBoxWidget.cpp
    platform/qt/HelpWindow.cpp
    platform/qt/SystemMetrics.cpp
)
target_link_libraries(vesk-window PUBLIC vesk-platform Qt6::Widgets)
# The backend's own definitions of what the shared headers leave open.
target_include_directories(vesk-window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/platform/qt)
add_library(vesk-gui STATIC ${PROGRAM_SOURCES})
target_link_libraries(vesk-gui PUBLIC vesk-window vesk-jobs)

add_executable(vesk platform/AppMain.cpp ui/TheApp.cpp)
target_link_libraries(vesk PRIVATE vesk-gui)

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
install(FILES man/vesk-export.1 ${VESK_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
