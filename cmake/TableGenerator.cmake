# Numbers and names as text, the same under every locale. fast_float's
# headers are copied into the build tree, so that a cross build reads them
# without the build machine's other headers.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH
    DOC "fast_float's headers (Debian's libfast-float-dev)")
if(NOT FAST_FLOAT_INCLUDE_DIR)
    message(FATAL_ERROR "fast_float's headers are missing: install Debian's libfast-float-dev")
endif()
file(COPY ${FAST_FLOAT_INCLUDE_DIR}/fast_float DESTINATION ${CMAKE_BINARY_DIR}/fast-float)
# The browser's build writes doubles another way (VESK_DOUBLE_TEXT).
if(NOT VESK_DOUBLE_TEXT)
    set(VESK_DOUBLE_TEXT ${VESK_SOURCE_DIR}/text/DoubleTextCharconv.cpp)
endif()
add_library(vesk-text STATIC
    ${VESK_DOUBLE_TEXT}
    ${VESK_SOURCE_DIR}/text/InputText.cpp
    ${VESK_SOURCE_DIR}/text/NameText.cpp
    ${VESK_SOURCE_DIR}/text/NumberText.cpp
)
target_include_directories(vesk-text PUBLIC ${VESK_SOURCE_DIR} PRIVATE ${CMAKE_BINARY_DIR}/fast-float)

# The optics: how light through polars and a plate looks. The table
# generator computes the classic tables with it at build time; the programs
# compute every other chart with it at run time.
add_library(vesk-optics STATIC
    ${VESK_SOURCE_DIR}/optics/Adaptation.cpp
    ${VESK_SOURCE_DIR}/optics/CieData.cpp
    ${VESK_SOURCE_DIR}/optics/ClassicTables.cpp
    ${VESK_SOURCE_DIR}/optics/ColourAppearance.cpp
    ${VESK_SOURCE_DIR}/optics/Dispersion.cpp
    ${VESK_SOURCE_DIR}/optics/Engine.cpp
    ${VESK_SOURCE_DIR}/optics/FineSums.cpp
    ${VESK_SOURCE_DIR}/optics/GamutMapping.cpp
    ${VESK_SOURCE_DIR}/optics/Light.cpp
    ${VESK_SOURCE_DIR}/optics/MeasuredSpectrum.cpp
    ${VESK_SOURCE_DIR}/optics/OutputSpace.cpp
    ${VESK_SOURCE_DIR}/optics/PlateColours.cpp
    ${VESK_SOURCE_DIR}/optics/PortableMath.cpp
    ${VESK_SOURCE_DIR}/optics/ScreenColours.cpp
    ${VESK_SOURCE_DIR}/optics/SrgbConversion.cpp
    ${VESK_SOURCE_DIR}/optics/Transmission.cpp
)
target_include_directories(vesk-optics PUBLIC ${VESK_SOURCE_DIR})
target_link_libraries(vesk-optics PUBLIC vesk-text)
