/*
 * Feeds tables of values through number formatters and rounding rules and compares the exact text
 * or integer that comes out. Rules are kept in a list and the first whose minimum the value
 * reaches decides, so each table lists its minimums from high to low. A value below all of them
 * comes out as it is. The last test reads the same types from settings text and writes them back.
 */
#include "engine/storage/json.h"
#include "framework/formatters/int_formatter.h"
#include "framework/formatters/int_rounding_rule.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Plugins::Corvix::Formatters;

namespace {

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();

TEST(IntFormatter, UsesTheFirstRuleThatApplies)
{
    // Order matters: 12345 misses the 1000000 rule, meets the 10000 one and becomes 12.345, shown
    // as "12.3 K". With the zero rule in front, it would stop there.
    const IntFormatter formatter(
        {{1000000, 1000000, "{0:0.0} M"}, {10000, 1000, "{0:0.0} K"}, {0, 1, "{0}"}});
    struct Case {
        int value;
        std::string text;
    };
    // The rule is chosen before rounding, so 999999 stays with thousands and shows "1000.0 K".
    // Negative values reach no minimum here and print plainly.
    for (const auto& [value, text] : {Case{0, "0"},
                                      {9999, "9999"},
                                      {10000, "10.0 K"},
                                      {12345, "12.3 K"},
                                      {12350, "12.4 K"},
                                      {999999, "1000.0 K"},
                                      {1250000, "1.3 M"},
                                      {Most, "2147.5 M"},
                                      {-5, "-5"},
                                      {Least, "-2147483648"}})
        EXPECT_EQ(formatter.Format(value), text) << value;
    EXPECT_EQ(IntFormatter().Format(-42), "-42");
    // The division is done in floating point, where 7 / 0 gives infinity.
    EXPECT_EQ(IntFormatter({{0, 0, "{0} x"}}).Format(7), "inf x") << "a zero divider is no crash";
}

TEST(IntRoundingRule, RoundsToTheStepOfTheFirstRuleThatApplies)
{
    // The zero divider in the top rule makes 5000000 round to 0.
    const IntRoundingRule rule({{1000000, 0}, {1000, 100}, {100, 10}});
    struct Case {
        int value;
        int rounded;
    };
    // Ties go to the even multiple: 1250 is 12.5 steps of 100 and gives 1200, while 1350 is 13.5
    // steps and gives 1400.
    for (const auto& [value, rounded] : {Case{1250, 1200},
                                         {1350, 1400},
                                         {1260, 1300},
                                         {1249, 1200},
                                         {999, 1000},
                                         {105, 100},
                                         {115, 120},
                                         {99, 99},
                                         {-2000, -2000},
                                         {5000000, 0}})
        EXPECT_EQ(rule.Round(value), rounded) << value;

    struct Extreme {
        int divider;
        int value;
        int rounded;
    };
    // 16777217 is the first integer a float cannot hold. Most by 1000 would round up to
    // 2147484000, past the range of int, so the result stays at Most; Least divided by -1 has no
    // int quotient either. By 3, the nearest multiple is 715827882 * 3, which is Most - 1.
    for (const auto& [divider, value, rounded] : {Extreme{1, 16777217, 16777217},
                                                  {1000, Most, Most},
                                                  {1000, Least, Least},
                                                  {-1, Least, Least},
                                                  {3, Most, Most - 1}})
        EXPECT_EQ(IntRoundingRule({{Least, divider}}).Round(value), rounded) << value << " by " << divider;
    EXPECT_EQ(IntRoundingRule().Round(1234), 1234);
}

TEST(NumberFormats, AreReadFromSettings)
{
    const auto formatter = Engine::Json::Read<IntFormatter>(
        R"({"_rules": [{"MinValue": 1000, "Divider": 1000, "Format": "{0:0.0}k"}]})",
        Engine::Json::Form::Asset);
    EXPECT_EQ(formatter.Format(1500), "1.5k");
    // Writing and reading here use the default form, not the asset form the text above came in.
    EXPECT_EQ(Engine::Json::Read<IntFormatter>(Engine::Json::Write(formatter)).Format(2000), "2.0k");

    const auto rule = Engine::Json::Read<IntRoundingRule>(R"({"_rules": [{"MinValue": 0, "Divider": 50}]})",
                                                          Engine::Json::Form::Asset);
    // 130 / 50 is 2.6, which rounds to 3 steps.
    EXPECT_EQ(rule.Round(130), 150);
    EXPECT_EQ(Engine::Json::Write(rule), R"({"_rules":[{"MinValue":0,"Divider":50}]})");
}

} // namespace
