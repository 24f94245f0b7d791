#pragma once
// A folder holding an earlier file, to save new data over.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/SaveOnce.h"
#include "support/TempDir.h"

inline std::vector<unsigned char> Bytes(std::size_t n, unsigned char seed)
{
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(seed + i * 31);
    return v;
}

inline struct stat StatOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(0, lstat(path.c_str(), &st)) << path;
    return st;
}

class SaveFixture : public ::testing::Test {
protected:
    // A folder an unprivileged child may write in, holding an earlier file.
    void SetUp() override
    {
        chmod(dir_.path().c_str(), 0777);
        WriteFileBytes(target_, earlier_.data(), earlier_.size());
    }
    void ExpectEarlierFileIntactAndNoTempLeft()
    {
        EXPECT_EQ(earlier_, ReadFileBytes(target_));
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, dir_.entries());
    }

    TempDir dir_{TempBaseEveryoneReaches()};
    std::string target_ = dir_.file("chart.tif");
    std::vector<unsigned char> earlier_ = Bytes(5000, 7);
    std::vector<unsigned char> data_ = Bytes(1'981'280, 1);
};
