# The computation behind the colour tables, for the generator and its tests.
add_library(vesk-tablegen STATIC
    ${VESK_SOURCE_DIR}/colour/gen/CieData.cpp
    ${VESK_SOURCE_DIR}/colour/gen/Spectra.cpp
    ${VESK_SOURCE_DIR}/colour/gen/CieRgbTable.cpp
    ${VESK_SOURCE_DIR}/colour/gen/SrgbConversion.cpp
)
target_include_directories(vesk-tablegen PUBLIC ${VESK_SOURCE_DIR})
