// Every kind of file failure has its text, with the file's path in it, on
// every platform.

#include <gtest/gtest.h>

#include <string>

#include "platform/system/CFileException.h"

namespace {

TEST(FileErrorsTest, EveryKindHasItsTextWithThePath)
{
    for (int kind = CFileException::none; kind <= CFileException::endOfFile; ++kind) {
        SCOPED_TRACE(kind);
        const std::string text = CFileException(static_cast<CFileException::Cause>(kind), "c.tif").GetErrorMessage();
        EXPECT_NE(std::string::npos, text.find("c.tif")) << text;
    }
}

}  // namespace
