# Writes a C++ source that holds a file's bytes as one array, and its size.
# Usage: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P EmbedBytes.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Lines of 32 bytes, each byte as an escape of a string literal.
string(REGEX REPLACE "(................................................................)" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" lines "${lines}")
string(REPLACE "\n" "\"\n\"" lines "${lines}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}. Do not edit.\n#include <cstddef>\n"
    "extern const char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n"
    "const char ${NAME}[] =\n\"${lines}\";\nconst std::size_t ${NAME}Size = ${size};\n")
