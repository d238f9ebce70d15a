/*
 * Takes one record with many kinds of fields through JSON and back in two forms, then checks the
 * errors for text that does not fit. The stored form is compact, writes enums as numbers and
 * forgives missing or unknown fields; the asset form is indented, writes enums by name and insists
 * on the exact set of fields. Tests that need a full record start from Filled, whose values are
 * picked to be hard to carry over.
 */
#include "engine/storage/json.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

// Boss has the value 2, which is what the stored form writes for it.
enum class Kind { None, Wall, Boss };

// An asset field is written as a text, its path, so the type behind it can stay empty.
struct Mesh {};

struct Part {
    int Count = 0;
    std::string Name;
    RECORD_FIELDS(Count, Name)
};

struct Sample {
    bool On = false;
    int Number = 0;
    int64_t Big = 0;
    float Speed = 0;
    std::string Text;
    Kind Type = Kind::None;
    std::vector<int> Numbers;
    Color Tint;
    Curve Ease;
    Gradient Fade;
    Vec3 Where;
    Part Child;
    std::vector<Part> Children;
    std::optional<int> Maybe;
    // The default entry lets the tests tell a map that was replaced from one that was merged, and
    // shows that a missing field keeps its default.
    std::map<std::string, int> Counts{{"start", 1}};
    std::shared_ptr<Part> Shared;
    Asset<Mesh> Model;
    RECORD_FIELDS(On, Number, Big, Speed, Text, Type, Numbers, Tint, Ease, Fade, Where, Child, Children,
                  Maybe, Counts, Shared, Model)
};

Sample Filled()
{
    Sample sample;
    sample.On = true;
    // The smallest int. It is written as a subtraction because 2147483648 alone does not fit an
    // int.
    sample.Number = -2147483647 - 1;
    // 2^53 + 1, the first whole number that a double can't hold: a detour through double would
    // give 9007199254740992.
    sample.Big = 9007199254740993;
    // 0.1 has no exact binary form, so it tests that the shortest text reads back as the very same
    // float.
    sample.Speed = 0.1f;
    sample.Text = "Привет, \"мир\"\n\t好";
    sample.Type = Kind::Boss;
    sample.Numbers = {3, 1, 2};
    sample.Tint = Color::Rgb(0x00BE1A, 0.5f);
    sample.Ease.keys = {{0, 0}, {0.5f, 1.25f}, {1, 1}};
    sample.Fade.keys = {{0, Color::Rgb(0xFF0000)}, {1, Color::Rgb(0x0000FF)}};
    sample.Where = {1.5f, -2, 1e-7f};
    sample.Child = {7, "seven"};
    sample.Children = {{1, "a"}, {2, ""}};
    // Set, but to zero, which must not be mistaken for unset.
    sample.Maybe = 0;
    sample.Counts = {{"x", 1}, {"y", -1}};
    sample.Shared = std::make_shared<Part>(Part{5, "five"});
    sample.Model.path = "Models/hero";
    return sample;
}

TEST(Json, RecordsComeBackAsTheyWereInBothForms)
{
    const Sample sample = Filled();
    for (const Json::Form form : {Json::Form::Stored, Json::Form::Asset}) {
        const std::string text = Json::Write(sample, form);
        const Sample read = Json::Read<Sample>(text, form);
        // Comparing the texts covers the written fields at once without an equality operator for
        // the record. The checks below look at the values themselves, since a loss in writing
        // would show in both texts alike.
        EXPECT_EQ(Json::Write(read, form), text);
        EXPECT_EQ(read.Speed, 0.1f);
        EXPECT_EQ(read.Big, 9007199254740993);
        EXPECT_EQ(read.Text, sample.Text);
        EXPECT_EQ(read.Counts, sample.Counts) << "a map is replaced, not merged with its defaults";
        ASSERT_TRUE(read.Shared);
        EXPECT_EQ(read.Shared->Name, "five");
    }
    // The trailing comma and the missing space after the colon pin down the compact layout; the
    // asset form below has the space and indents by two.
    EXPECT_THAT(Json::Write(sample), HasSubstr(R"("Type":2,)"));
    EXPECT_THAT(Json::Write(sample, Json::Form::Asset), HasSubstr(R"("Type": "Boss",)"));
    EXPECT_THAT(Json::Write(sample, Json::Form::Asset), HasSubstr("\n  \"Speed\": 0.1,\n"));
}

TEST(Json, StoredTextMayLackFieldsOrHaveMoreThanTheRecord)
{
    // Three departures at once: most fields are absent, Text is null and stays empty, and the
    // unknown Later is skipped with all that is nested in it.
    const auto read = Json::Read<Sample>(R"({"Number": 4, "Text": null, "Later": [1, {"x": 2}]})");
    EXPECT_EQ(read.Number, 4);
    EXPECT_EQ(read.Text, "");
    EXPECT_FALSE(read.Maybe);
    EXPECT_EQ(read.Counts, (std::map<std::string, int>{{"start", 1}}));

    const Sample filled = Filled();
    // The asset form demands its fields, so an optional has to survive there both ways, holding 0
    // and holding nothing. The comparison with 0 fails for an empty optional.
    EXPECT_EQ(Json::Read<Sample>(Json::Write(filled, Json::Form::Asset), Json::Form::Asset).Maybe, 0);
    Sample withoutMaybe = filled;
    withoutMaybe.Maybe.reset();
    EXPECT_FALSE(Json::Read<Sample>(Json::Write(withoutMaybe, Json::Form::Asset), Json::Form::Asset).Maybe);
}

TEST(Json, WhatJsonCannotHoldIsWrittenSoThatItReadsBack)
{
    Sample sample = Filled();
    // FF can't occur in UTF-8, and C3 opens a two-byte character that the space after it does not
    // complete. Each turns into one replacement character, in map keys as well.
    sample.Text = "broken \xFF\xC3 text";
    sample.Counts = {{"\xFE", 1}};
    // JSON has no way to write infinity or NaN; both read back as 0.
    sample.Speed = std::numeric_limits<float>::infinity();
    sample.Where.y = std::nanf("");
    for (const Json::Form form : {Json::Form::Stored, Json::Form::Asset}) {
        const Sample read = Json::Read<Sample>(Json::Write(sample, form), form);
        EXPECT_EQ(read.Text, "broken \uFFFD\uFFFD text");
        EXPECT_EQ(read.Counts, (std::map<std::string, int>{{"\uFFFD", 1}}));
        EXPECT_EQ(read.Speed, 0);
        EXPECT_EQ(read.Where.y, 0);
    }
}

TEST(Json, BadTextIsAnErrorThatNamesTheField)
{
    using enum Json::Form;
    struct Case {
        std::string text;
        Json::Form form;
        std::string problem;
    };
    const std::string asset = Json::Write(Filled(), Asset);
    // Swaps the first match in a copy of the valid asset text, so a case differs from good input
    // in one spot. If the wanted piece is not there, find gives npos and replace throws, so an
    // outdated case can't pass unnoticed.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = asset;
        return text.replace(text.find(from), from.size(), to);
    };
    // The numbers sit just past different limits: 3000000000 is above the int limit of 2147483647,
    // 18446744073709551615 fits only an unsigned 64-bit number, 1e39 fits a double but not a
    // float, and 1e400 not even a double, so the parser itself refuses it. Problems inside lists
    // and records are named by their path, as in Children[0].Count.
    const Case cases[] = {
        {"", Stored, "unexpected end of input"},
        {"{", Stored, "unexpected end of input"},
        {"{} x", Stored, "syntax error"},
        {"NaN", Stored, "syntax error"},
        {"{\"Text\": \"\xFF\"}", Stored, "invalid"},
        {"null", Stored, "the record must be an object"},
        {"[1, 2]", Stored, "the record must be an object"},
        {R"({"On": 1})", Stored, "On must be true or false"},
        {R"({"Number": "3"})", Stored, "Number must be a whole number"},
        {R"({"Number": 3.5})", Stored, "Number must be a whole number"},
        {R"({"Number": 3000000000})", Stored, "Number is too large"},
        {R"({"Number": -3000000000})", Stored, "Number is too large"},
        {R"({"Big": 18446744073709551615})", Stored, "Big is too large"},
        {R"({"Speed": 1e39})", Stored, "Speed is too large"},
        {R"({"Speed": 1e400})", Stored, "number overflow"},
        {R"({"Speed": "fast"})", Stored, "Speed must be a number"},
        {R"({"Text": 5})", Stored, "Text must be a text"},
        {R"({"Type": "Wall"})", Stored, "Type must be a whole number"},
        {R"({"Numbers": {"a": 1}})", Stored, "Numbers must be a list"},
        {R"({"Numbers": [1, "2"]})", Stored, "Numbers[1] must be a whole number"},
        {R"({"Tint": "red"})", Stored, "Tint must be a colour"},
        {R"({"Tint": "#12345"})", Stored, "Tint must be a colour"},
        {R"({"Ease": [[1, 0], [0, 1]]})", Stored, "Ease must list its keys in rising time"},
        {R"({"Ease": [[1]]})", Stored, "Ease[0] must be a list of 2 numbers"},
        {R"({"Fade": [[0]]})", Stored, "Fade[0] must be a time and a colour"},
        {R"({"Fade": [5]})", Stored, "Fade[0] must be a list"},
        {R"({"Where": [1, 2]})", Stored, "Where must be a list of 3 numbers"},
        {R"({"Child": 4})", Stored, "Child must be an object"},
        {R"({"Children": [{"Count": "x"}]})", Stored, "Children[0].Count must be a whole number"},
        {R"({"Counts": []})", Stored, "Counts must be an object"},
        {R"({"Counts": {"a": "b"}})", Stored, "Counts.a must be a whole number"},
        {R"({"Shared": [1]})", Stored, "Shared must be an object"},
        {R"({"Model": {}})", Stored, "Model must be a text"},
        {"{}", Asset, "the record lacks the field \"On\""},
        {changed("\"Type\": \"Boss\"", "\"Type\": \"Tree\""), Asset, "Type must be one of None, Wall, Boss"},
        {changed("\"Type\": \"Boss\"", "\"Type\": 2"), Asset, "Type must be a text"},
        {changed("\"Count\": 7", "\"Count\": 7, \"Size\": 1"), Asset, "Child has the unknown field \"Size\""},
        {changed("\"Name\": \"five\"", "\"Nam\": \"five\""), Asset, "Shared lacks the field \"Name\""},
        {std::string(100000, '[') + std::string(100000, ']'), Stored, "nested too deeply"},
        {R"({"Children": )" + std::string(70, '[') + std::string(70, ']') + "}", Asset, "nested too deeply"},
    };
    for (const auto& [text, form, problem] : cases) {
        // One case is 200000 characters long, so failure messages show just the first 60.
        const std::string shown = text.substr(0, 60);
        try {
            Json::Read<Sample>(text, form);
            // Reached when bad text was accepted. An exception of another type is not caught here
            // and fails the test too.
            ADD_FAILURE() << "read " << shown;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem)) << shown;
        }
    }
}

TEST(Json, AFileThatDoesNotFitNamesTheFileAndTheField)
{
    const TemporaryFolder folder;
    // The file holds On alone, so the next field in the record's list, Number, is the first one
    // missed. That it is missed at all shows that ReadFile, given no form, is as strict as the
    // asset form.
    Files::Write(folder / "Sample.json", R"({"On": true})");
    EXPECT_THAT(ErrorOf([&] { Json::ReadFile<Sample>(folder / "Sample.json"); }),
                HasSubstr(folder / "Sample.json: the record lacks the field \"Number\""));
    // For a file that does not exist just the path at the start is compared, and the reason after
    // it is left open.
    EXPECT_THAT(ErrorOf([&] { Json::ReadFile<Sample>(folder / "Missing.json"); }),
                HasSubstr(folder / "Missing.json: "));
}

} // namespace
