// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/RouteInput.h"
#include "present/RouteMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cable {
namespace {

// A record of the test's tables: fields between the delimiter, no quoting.
std::vector<std::string> Fields(const std::string& line, char delimiter) {
    // Starts with one empty field, so a line of n delimiters yields n + 1 fields and a trailing
    // delimiter leaves a trailing empty field: "1,0,100,10,,," splits into 7 fields and
    // "2,100,100,10,," into 6, which the ShortRow case relies on.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == delimiter) {
            // There is no quoting or escaping, so every delimiter opens a new field, even inside a
            // value.
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Works with any reader built from the decimal separator that offers Header, Row and Finish; here
// that means TRouteReader and TProfileReader.
template <class Reader>
auto Read(const std::vector<std::string>& lines, char delimiter = ',',
          std::string_view separator = ".") {
    Reader reader(separator);
    // The first line is always read as the header, so each call passes at least one line.
    reader.Header(Fields(lines.front(), delimiter));
    // lines[i] is the reader's row i: the messages call the first data line "row 1", as in "row 2,
    // chainage: «1O0»" for lines[2].
    for (size_t i = 1; i < lines.size(); ++i) {
        reader.Row(Fields(lines[i], delimiter));
    }
    // Finish gives what was gathered over all rows: the supports or points together with every
    // error.
    return reader.Finish();
}

// Renders the errors in their order, in the command-line face by default, so whole error lists
// compare as plain strings.
std::vector<std::string> Messages(const std::vector<TRouteError>& errors,
                                  TMessageFace face = TMessageFace::mfCommandLine) {
    std::vector<std::string> messages;
    for (const TRouteError& error : errors) {
        messages.push_back(RouteErrorMessage(error, face));
    }
    return messages;
}

// The ';' dialect with a decimal comma, the header in another order and case, with blanks and a
// column the route does not read; optional fields left empty take their defaults.
TEST(RouteInput, ReadsARoute) {
    // The reader finds columns by key, whatever their order, case or padding. " 2 " is read as the
    // name "2", " анкерная " as the anchor kind and "80,25" as 80.25 under the "," separator. The
    // note column is ignored.
    const TRouteInput route =
        Read<TRouteReader>({" Chainage ;SUPPORT;note;ground;height;Kind;angle;clearance",
                            "0;1;start;100,5;10;;;", "80,25; 2 ;;104;10;промежуточная;12,5;",
                            "180;2а;;96;10; анкерная ;;6", "260;3;end;110;20;промежуточная;;"},
                           ';', ",");
    // On a refusal the log shows the first message instead of a bare failure.
    ASSERT_TRUE(route.Ok()) << Messages(route.Errors).front();
    ASSERT_EQ(route.Supports.size(), 4u);
    const TRouteSupport& first = route.Supports[0];
    EXPECT_EQ(first.Name, "1");
    EXPECT_EQ(first.Chainage, 0);
    EXPECT_EQ(first.Ground, 100.5);
    EXPECT_EQ(first.Height, 10);
    EXPECT_EQ(first.Angle, 0);
    EXPECT_EQ(first.Role, TSupportRole::srAnchor); // the first always is
    // An empty clearance field leaves the optional empty rather than 0, unlike the empty angle,
    // which reads as 0.
    EXPECT_FALSE(first.Clearance);
    EXPECT_EQ(route.Supports[1].Name, "2");
    EXPECT_EQ(route.Supports[1].Chainage, 80.25);
    EXPECT_EQ(route.Supports[1].Angle, 12.5);
    EXPECT_EQ(route.Supports[1].Role, TSupportRole::srSuspension);
    EXPECT_EQ(route.Supports[2].Name, "2а");
    EXPECT_EQ(route.Supports[2].Role, TSupportRole::srAnchor);
    EXPECT_EQ(route.Supports[2].Clearance, 6);
    EXPECT_EQ(route.Supports[3].Role, TSupportRole::srAnchor); // and the last
}

TEST(RouteInput, HeaderKeyAsTheBatchMatchesIt) {
    // Surrounding blanks, the tab included, are trimmed and ASCII letters are lowered; Cyrillic
    // letters pass unchanged.
    EXPECT_EQ(HeaderKey("  Chainage\t"), "chainage");
    EXPECT_EQ(HeaderKey("HEIGHT"), "height");
    EXPECT_EQ(HeaderKey("Пикет"), "Пикет"); // ASCII letters only
}

struct Refusal {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

class RouteRefusal : public ::testing::TestWithParam<Refusal> {};

// One fault at a time in a table of three supports (header support,chainage,ground,height,angle,
// kind,clearance), each with its message as cable-calc writes it.
TEST_P(RouteRefusal, NamesRowColumnAndReason) {
    const Refusal& c = GetParam();
    // Uses the defaults: ',' between fields and '.' as the decimal separator.
    const TRouteInput route = Read<TRouteReader>(c.lines);
    EXPECT_EQ(Messages(route.Errors), c.messages);
    // Any error leaves the route with no supports at all, not the rows read before the fault.
    EXPECT_TRUE(route.Supports.empty());
}

// Seven columns: every well-formed row in the refusal cases carries six commas.
const char* const kHeader = "support,chainage,ground,height,angle,kind,clearance";

// MissingColumns reports each absent required column, in the order ground, height. OneSupport
// carries no row, because the count of supports is checked only after every row has been read.
INSTANTIATE_TEST_SUITE_P(
    Rows, RouteRefusal,
    ::testing::Values(
        Refusal{"NotANumber",
                {kHeader, "1,0,100,10,,,", "2,1O0,100,10,,,", "3,200,100,10,,,"},
                {"row 2, chainage: «1O0» — не число"}},
        Refusal{"OutOfTheDoubleRange",
                {kHeader, "1,0,100,10,,,", "2,100,100,1e400,,,", "3,200,100,10,,,"},
                {"row 2, height: «1e400» — не число"}},
        Refusal{"ChainageNotIncreasing",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,,,", "3,100,100,10,,,"},
                {"row 3, chainage: пикет должен возрастать: «100» не больше пикета «100» в "
                 "строке 2"}},
        Refusal{"HeightZero",
                {kHeader, "1,0,100,10,,,", "2,100,100,0,,,", "3,200,100,10,,,"},
                {"row 2, height: высота подвеса должна быть больше 0: «0»"}},
        Refusal{"Angle180",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,180,,", "3,200,100,10,,,"},
                {"row 2, angle: угол поворота линии должен быть не меньше 0 и меньше 180°: "
                 "«180»"}},
        Refusal{"AngleNegative",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,-1,,", "3,200,100,10,,,"},
                {"row 2, angle: угол поворота линии должен быть не меньше 0 и меньше 180°: «-1»"}},
        Refusal{"UnknownKind",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,,анкер,", "3,200,100,10,,,"},
                {"row 2, kind: неизвестный тип опоры «анкер»: укажите «анкерная» или "
                 "«промежуточная»"}},
        Refusal{"ClearanceNegative",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,,,-0.5", "3,200,100,10,,,"},
                {"row 2, clearance: габарит не может быть меньше 0: «-0.5»"}},
        Refusal{"EmptyName",
                {kHeader, "1,0,100,10,,,", "  ,100,100,10,,,", "3,200,100,10,,,"},
                {"row 2, support: значение не задано"}},
        Refusal{"EmptyGround",
                {kHeader, "1,0,100,10,,,", "2,100,,10,,,", "3,200,100,10,,,"},
                {"row 2, ground: значение не задано"}},
        Refusal{"DuplicateName",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,,,", "1,200,100,10,,,"},
                {"row 3, support: опора «1» уже есть в строке 1"}},
        Refusal{"ShortRow",
                {kHeader, "1,0,100,10,,,", "2,100,100,10,,", "3,200,100,10,,,"},
                {"row 2: полей в строке 6, а в заголовке 7"}},
        Refusal{"MissingColumns",
                {"support,chainage,angle", "1,0,", "2,100,"},
                {"header, ground: нет обязательного столбца",
                 "header, height: нет обязательного столбца"}},
        Refusal{"OneSupport",
                {kHeader, "1,0,100,10,,,"},
                {"в маршруте должно быть не меньше двух опор, а их 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every bad row and every bad column of a row, in order; the chainage compared with the greatest
// before it (row 4's 150 is refused after row 3's 200, row 5's 250 is not).
TEST(RouteInput, EveryBadRowAndColumn) {
    // Row 6 ("5,300,100") has 3 fields and draws only the field-count message, not a
    // duplicate-name one. Row 5's 250 is compared with the greatest chainage so far, row 3's 200,
    // not with row 4's refused 150.
    const TRouteInput route = Read<TRouteReader>(
        {kHeader, "1,0,100,10,,,", "2,100,x,0,,,", "3,200,100,10,,,", "4,150,100,10,200,опора,",
         "5,250,100,10,,,", "5,300,100", "6,400,100,10,,,"});
    // Row 2 shows that each bad column of a row is reported, in column order: ground before
    // height.
    EXPECT_EQ(
        Messages(route.Errors),
        (std::vector<std::string>{
            "row 2, ground: «x» — не число",
            "row 2, height: высота подвеса должна быть больше 0: «0»",
            "row 4, chainage: пикет должен возрастать: «150» не больше пикета «200» в строке 3",
            "row 4, angle: угол поворота линии должен быть не меньше 0 и меньше 180°: «200»",
            "row 4, kind: неизвестный тип опоры «опора»: укажите «анкерная» или "
            "«промежуточная»",
            "row 6: полей в строке 3, а в заголовке 7",
        }));
    // The window names the row and the header in Russian.
    EXPECT_EQ(
        RouteErrorMessage(route.Errors[2], TMessageFace::mfWindow),
        "строка 4, chainage: пикет должен возрастать: «150» не больше пикета «200» в строке 3");
    // With the height column missing, the window face writes "заголовок" where the command line
    // writes "header".
    const TRouteInput headless = Read<TRouteReader>({"support,chainage,ground", "1,0,1", "2,1,1"});
    EXPECT_EQ(Messages(headless.Errors, TMessageFace::mfWindow),
              std::vector<std::string>{"заголовок, height: нет обязательного столбца"});
}

TEST(RouteInput, ReadsAProfile) {
    // The header's reversed order and case are accepted, and chainage may be negative (-10).
    const TProfileInput profile =
        Read<TProfileReader>({"Ground;CHAINAGE", "100,5;-10", "101;0", "99,25;12,5"}, ';', ",");
    ASSERT_TRUE(profile.Ok());
    ASSERT_EQ(profile.Points.size(), 3u);
    EXPECT_EQ(profile.Points[0].Chainage, -10);
    EXPECT_EQ(profile.Points[0].Ground, 100.5);
    EXPECT_EQ(profile.Points[2].Chainage, 12.5);
    EXPECT_EQ(profile.Points[2].Ground, 99.25);
    // A profile without points is none.
    EXPECT_TRUE(Read<TProfileReader>({"chainage,ground"}).Ok());
    // With a decimal comma a point is no separator.
    EXPECT_EQ(Messages(Read<TProfileReader>({"chainage;ground", "0;12.5"}, ';', ",").Errors),
              std::vector<std::string>{"row 1, ground: «12.5» — не число"});
}

TEST(RouteInput, ProfileRefusals) {
    const TProfileInput profile =
        Read<TProfileReader>({"chainage,ground", "0,100", "10,abc", "5,100", "20,100,1", "30,"});
    EXPECT_EQ(Messages(profile.Errors),
              (std::vector<std::string>{
                  "row 2, ground: «abc» — не число",
                  "row 3, chainage: пикет должен возрастать: «5» не больше пикета «10» в строке 2",
                  "row 4: полей в строке 3, а в заголовке 2",
                  "row 5, ground: значение не задано",
              }));
    // As with the route, any error leaves no points.
    EXPECT_TRUE(profile.Points.empty());
    // Chainage is present and "level" is not a known column, so only ground is reported missing.
    EXPECT_EQ(Messages(Read<TProfileReader>({"chainage,level"}).Errors),
              std::vector<std::string>{"header, ground: нет обязательного столбца"});
}

} // namespace
} // namespace cable
