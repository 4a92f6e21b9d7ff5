// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/RouteFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

// The route's files as read from disk: the bytes that are not UTF-8, in a column the table reads,
// are that field's one error; in a column it ignores they are no error; broken CSV names its row.
namespace cable {
namespace {

using C = TRouteColumn;
using K = TRouteErrorKind;

class RouteFileTest : public ::testing::Test {
protected:
    // A file of the test's own with text in it; its path.
    std::string File(const std::string& text) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                (std::string("cable-route-") + test->name() + ".csv");
        std::ofstream(path_, std::ios::binary) << text;
        return path_.string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

private:
    std::filesystem::path path_;
};

TEST_F(RouteFileTest, NotUtf8InAReadColumnIsTheFieldsOneError) {
    const TRouteInput input = ReadRouteFile(File("support,chainage,ground,height\n"
                                                 "1,0,100,10\n"
                                                 "2,8\xFF"
                                                 "0,100,10\n"));
    ASSERT_EQ(input.Errors.size(), 1u);
    EXPECT_EQ(input.Errors[0].Row, 2);
    EXPECT_EQ(input.Errors[0].Column, C::rcChainage);
    EXPECT_EQ(input.Errors[0].Kind, K::reInvalidUtf8);
    EXPECT_EQ(input.Errors[0].Count, 2u); // the bad byte is the field's second
    EXPECT_TRUE(input.Supports.empty());
}

// A profile reads chainage and ground: its other columns, whatever their names, are not looked at.
TEST_F(RouteFileTest, NotUtf8InAColumnTheTableIgnoresIsNoError) {
    const TProfileInput input = ReadProfileFile(File("chainage,ground,support,note\n"
                                                     "0,100,\xFF,\xFE\n"
                                                     "50,101,2,ok\n"));
    EXPECT_TRUE(input.Ok()) << input.Errors.size();
    ASSERT_EQ(input.Points.size(), 2u);
    EXPECT_EQ(input.Points[1].Ground, 101);
}

// Of two columns alike the first is read, and only it is checked.
TEST_F(RouteFileTest, OnlyTheFirstOfTwoColumnsAlikeIsChecked) {
    const TProfileInput input = ReadProfileFile(File("chainage,ground,ground\n"
                                                     "0,100,\xFF\n"
                                                     "50,101,\xFF\n"));
    EXPECT_TRUE(input.Ok()) << input.Errors.size();
    EXPECT_EQ(input.Points.size(), 2u);
}

TEST_F(RouteFileTest, BrokenCsvNamesItsRow) {
    const TRouteInput input = ReadRouteFile(File("support,chainage,ground,height\n"
                                                 "1,0,100,10\n"
                                                 "2,80,100,\"10\n"));
    ASSERT_FALSE(input.Errors.empty());
    EXPECT_EQ(input.Errors.back().Kind, K::reMalformedCsv);
    EXPECT_EQ(input.Errors.back().Row, 2);
    EXPECT_TRUE(input.Supports.empty());
}

TEST_F(RouteFileTest, AMissingFileCannotBeOpened) {
    const std::string route = File("support,chainage,ground,height\n1,0,0,10\n2,50,0,10\n");
    const std::string missing =
        (std::filesystem::path(::testing::TempDir()) / "cable-no-such.csv").string();
    try {
        ReadRouteTables(route, missing);
        FAIL() << "read a profile that is not there";
    } catch (const TRouteFileError& e) {
        EXPECT_STREQ(e.Action, "open");
        EXPECT_EQ(e.Path, missing);
        EXPECT_EQ(e.code().value(), ENOENT);
    }
}

} // namespace
} // namespace cable
