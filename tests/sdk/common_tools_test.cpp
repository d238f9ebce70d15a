/*
 * Checks the date, parsing, numeral, logging and random-text helpers of CommonTools against small
 * tables of inputs and expected answers. Log output is part of the contract: TakeErrors and
 * TakeInfos hand back the lines gathered since they were last called and empty the store, so an
 * expectation sees just what the calls before it wrote. The random helpers are judged by the
 * characters they draw from and by how often they hit, not by exact results. Rows pass themselves
 * or their text to the expectation, so that a failure names its input.
 */
#include "engine/core/random.h"
#include "sdk/common_tools.h"
#include "support/engine_test.h"

#include <algorithm>
#include <set>

using namespace Engine;
using namespace Testing;

namespace {

class Tools : public EngineTest {};

enum class Placement { Banner, LimitedOffer, Win };

// Dereferences the parse result directly, so a text in the tables must be a readable date and
// time.
DateTime At(const char* text)
{
    return *DateTime::Parse(text);
}

TEST_F(Tools, DaysAndHoursCountWholeSpansNotCalendarDates)
{
    struct Case {
        const char* before;
        const char* after;
        bool sameDay;
        bool newDay;
        double hours;
    };
    // The first row crosses midnight after just 2 hours and is neither the same day nor a new one.
    // A new day takes 24 full hours: the fourth row stops one second short and fails. The last row
    // runs backwards, which gives -72 hours and no new day.
    for (const Case& c : {
             Case{"2030-06-15 23:00:00", "2030-06-16 01:00:00", false, false, 2},
             Case{"2030-06-15 01:00:00", "2030-06-15 23:30:00", true, false, 22.5},
             Case{"2030-06-15 12:00:00", "2030-06-16 12:00:00", false, true, 24},
             Case{"2030-06-15 12:00:01", "2030-06-16 12:00:00", false, false, 24 - 1.0 / 3600},
             Case{"2030-06-16 12:00:00", "2030-06-13 12:00:00", false, false, -72},
         }) {
        EXPECT_EQ(CommonTools::IsSameDay(At(c.before), At(c.after)), c.sameDay) << c.before << " " << c.after;
        EXPECT_EQ(CommonTools::IsNewDay(At(c.before), At(c.after)), c.newDay) << c.before << " " << c.after;
        // The span is the second time minus the first, as a fraction of hours: 01:00 to 23:30
        // gives 22.5.
        EXPECT_DOUBLE_EQ(CommonTools::InverseHours(At(c.before), At(c.after)), c.hours) << c.before;
    }
}

TEST_F(Tools, ParsingAnswersZeroAndLogsWhatDoesNotRead)
{
    struct IntCase {
        const char* text;
        int value;
        bool fails;
    };
    // Blanks around the number and a leading plus are accepted, but text with anything left over
    // is refused whole: "12abc" gives 0, not 12. 2147483648 is one more than the largest 32-bit
    // int.
    for (const IntCase& c : {IntCase{"42", 42, false},
                             {" -7 ", -7, false},
                             {"+3", 3, false},
                             {"12abc", 0, true},
                             {"", 0, true},
                             {"2147483648", 0, true},
                             {"1.5", 0, true}}) {
        EXPECT_EQ(CommonTools::StringConverInt(c.text), c.value) << '"' << c.text << '"';
        // Reading the errors empties them, so a failing row must find exactly its own message and
        // a good row none.
        EXPECT_EQ(TakeErrors(), c.fails ? Texts{"string can't convert to int"} : Texts{}) << c.text;
    }
    EXPECT_FLOAT_EQ(CommonTools::StringConverFloat("2.75"), 2.75f);
    EXPECT_FLOAT_EQ(CommonTools::StringConverFloat("1e3"), 1000);
    EXPECT_TRUE(TakeErrors().empty());
    // A comma is no decimal separator, and blanks alone are no number.
    for (const char* text : {"abc", "1,5", "  "}) {
        EXPECT_EQ(CommonTools::StringConverFloat(text), 0) << text;
        EXPECT_EQ(TakeErrors(), Texts{"string can't convert to float"}) << text;
    }

    // Case is ignored here, but blanks are not trimmed as they are for int: " true" is false.
    EXPECT_TRUE(CommonTools::StringConverBool("TRUE"));
    EXPECT_TRUE(CommonTools::StringConverBool("true"));
    EXPECT_FALSE(CommonTools::StringConverBool("1"));
    EXPECT_FALSE(CommonTools::StringConverBool(" true"));

    EXPECT_EQ(CommonTools::StringConvertEnum<Placement>("limitedoffer"), Placement::LimitedOffer);
    EXPECT_EQ(CommonTools::StringConvertEnum<Placement>("WIN"), Placement::Win);
    // An unknown name answers an empty optional and stays silent; the check after it covers the
    // bool calls too.
    EXPECT_EQ(CommonTools::StringConvertEnum<Placement>("Lose"), std::nullopt);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Tools, ChineseNumeralsPlaceTheirZerosAndUnits)
{
    struct Case {
        long long number;
        const char* text;
    };
    // A gap of zeros inside a number is read as one zero sign: 20300 is two ten-thousands, zero,
    // three hundreds. Zeros at the end are not read, as in 110. From 10 to 19 the leading one is
    // dropped, but inside a longer number it stays, as 15 and 110 show.
    for (const Case& c : {Case{0, "零"},
                          {7, "七"},
                          {10, "十"},
                          {15, "十五"},
                          {105, "一百零五"},
                          {110, "一百一十"},
                          {1010, "一千零一十"},
                          {20300, "二万零三百"},
                          {100005, "十万零五"},
                          {12345678, "一千二百三十四万五千六百七十八"},
                          {100000000, "一亿"},
                          {100000005, "一亿零五"},
                          {-42, "负四十二"}})
        EXPECT_EQ(CommonTools::NumberToChinese(c.number), c.text) << c.number;
}

TEST_F(Tools, LogsCarryTheirColourOrPrefix)
{
    // Throws away lines logged earlier, since the comparison below takes the whole list.
    TakeInfos();
    CommonTools::CLog("hello", Color::Rgb(0x00BE1A));
    CommonTools::CLog("plain");
    // The five types here and the -1 after them make six calls but four lines, so two of them
    // print nothing.
    for (int type = 0; type <= 4; ++type)
        CommonTools::Log("text", type);
    CommonTools::Log("text", -1);
    EXPECT_EQ(TakeInfos(), (Texts{"<color=#00BE1AFF>hello</color>", "<color=#FF0000FF>plain</color>", "text",
                                  "=====> text", "@@@@@@ text", "###### text"}));

    const int* missing = nullptr;
    const int present = 1;
    EXPECT_TRUE(CommonTools::ShowNullRefErrorLogs(missing, "the hat"));
    EXPECT_FALSE(CommonTools::ShowNullRefErrorLogs(&present, "the hat"));
    // One error for two calls: the pointer that is set logs nothing. The message begins with the
    // name of the pointed-to type.
    EXPECT_EQ(TakeErrors(), Texts{"int the hat is null"});
}

TEST_F(Tools, RandomTextsDrawOnlyFromTheirPools)
{
    const std::string digits = CommonTools::RandomNumbers(200);
    EXPECT_EQ(digits.size(), 200u);
    EXPECT_TRUE(std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) << digits;
    // With 200 draws, more than five distinct digits is a bar that chance will practically never
    // miss, while a generator stuck on one value fails it.
    EXPECT_GT(std::set<char>(digits.begin(), digits.end()).size(), 5u) << "not one digit over and over";

    const std::string letters = CommonTools::RandomString(200);
    EXPECT_TRUE(
        std::ranges::all_of(letters, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }));
    EXPECT_TRUE(
        std::ranges::any_of(letters, [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
    EXPECT_TRUE(
        std::ranges::any_of(letters, [](char c) { return std::islower(static_cast<unsigned char>(c)); }));

    // The last of the four flags alone selects punctuation.
    const std::string symbols = CommonTools::GetRandomString(100, false, false, false, true);
    EXPECT_TRUE(
        std::ranges::all_of(symbols, [](char c) { return std::ispunct(static_cast<unsigned char>(c)); }));
    // The extra text joins the pool, so with the flags off it is the whole pool. An empty pool or
    // a negative length gives an empty text.
    EXPECT_EQ(CommonTools::GetRandomString(5, false, false, false, false, "x"), "xxxxx");
    EXPECT_EQ(CommonTools::GetRandomString(5, false, false, false, false), "");
    EXPECT_EQ(CommonTools::RandomNumbers(-1), "");
}

TEST_F(Tools, ProbabilityIsADrawBelowThePercent)
{
    // The fixed seed makes the count repeatable. The expected count is 5959, and 200 is about four
    // standard deviations of 10000 draws.
    Random::Reseed(3);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += CommonTools::RandomProbability(60) ? 1 : 0;
    // Draws from [1, 100]: 59 parts of 99 fall below 60.
    EXPECT_NEAR(hits, 10000 * 59 / 99, 200);
    // Nothing drawn from 1 upwards is below 1, and 100.5 lies above the largest draw, so both
    // answers are certain.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(CommonTools::RandomProbability(1));
        EXPECT_TRUE(CommonTools::RandomProbability(100.5f));
    }
}

} // namespace
