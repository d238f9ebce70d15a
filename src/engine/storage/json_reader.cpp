/*
 * Parses JSON text into a tree and lets a record's walk pull its fields out of it. The Reader
 * keeps a stack of places from the root to the current value: EnterMember and EnterElement push,
 * Leave pops, and the Visit methods check and convert the value on top. The same stack supplies
 * the field's path for error messages. The two forms differ in how they treat missing, null and
 * unknown members and in how they read enumerations.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Engine::Json {
namespace {

using Value = nlohmann::json;

constexpr int DeepestNesting = 64;

Value Parse(std::string_view text)
{
    try {
        return Value::parse(text, [](int depth, Value::parse_event_t, Value&) {
            // Checked while parsing, so text that is nested too deeply is refused before its whole
            // tree exists. JsonError is not one of the library's exceptions and passes the catch
            // below unchanged.
            if (depth > DeepestNesting)
                throw JsonError("the text is nested too deeply");
            return true;
        });
    } catch (const Value::exception& error) {
        // The library's message starts with its own code, in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

class Reader final : public RecordVisitor {
public:
    Reader(const Value& root, Form form) : _form(form), _path{{&root}} {}

    void Visit(bool& value) override { value = Expect(Here().is_boolean(), "true or false").get<bool>(); }
    void Visit(int& value) override { value = Integer<int>(); }
    void Visit(int64_t& value) override { value = Integer<int64_t>(); }
    void Visit(std::string& value) override
    {
        value = Expect(Here().is_string(), "a text").get<std::string>();
    }

    void Visit(float& value) override
    {
        // Read in double precision, so that 1e39 is seen to be beyond a float's range of about
        // 3.4e38 and refused, rather than turned into infinity.
        const auto number = Expect(Here().is_number(), "a number").get<double>();
        if (std::abs(number) > std::numeric_limits<float>::max())
            Fail("is too large");
        value = static_cast<float>(number);
    }

    void Fail(const std::string& problem) const override { throw JsonError(Where() + " " + problem); }

private:
    // One step of the path. It points into the parsed tree and holds only views of keys, so the
    // text of a key must live until the object around it has ended.
    struct Place {
        const Value* value;
        /// The member's key, or empty for the element at the index.
        std::string_view key;
        size_t index = 0;
        std::vector<std::string_view> visitedKeys;
    };

    const Value& Here() const { return *_path.back().value; }

    const Value& Expect(bool isRight, const char* what) const
    {
        if (!isRight)
            Fail(fmt::format("must be {}", what));
        return Here();
    }

    std::string Where() const
    {
        std::string where;
        // Starts after the root, which has no name. The steps "items", index 2 and "name" give
        // "items[2].name".
        for (size_t i = 1; i < _path.size(); ++i)
            where += _path[i].key.empty() ? fmt::format("[{}]", _path[i].index)
                                          : fmt::format("{}{}", i > 1 ? "." : "", _path[i].key);
        return where.empty() ? "the record" : where;
    }

    template <class T>
    T Integer() const
    {
        const Value& value = Expect(Here().is_number_integer(), "a whole number");
        // Compared in the kind in which the library holds it: 18446744073709551615 read as signed
        // would pass for -1. For an int, 3000000000 fails here, and so does -3000000000.
        if (!(value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                         : std::in_range<T>(value.get<int64_t>())))
            Fail("is too large");
        return value.get<T>();
    }

    bool IsReading() const override { return true; }
    void BeginRecord() override { Expect(Here().is_object(), "an object"); }
    // The length passed in matters only for writing; here the list in the text decides.
    size_t BeginList(size_t) override { return Expect(Here().is_array(), "a list").size(); }
    void EnterElement(size_t index) override { _path.push_back({&Here()[index], {}, index}); }
    void Leave() override { _path.pop_back(); }

    void EndRecord() override
    {
        const auto& visited = _path.back().visitedKeys;
        // Each visited key was found in this object, so if the record enters each member once,
        // equal counts mean that nothing is unknown, and the search below is needed only to name
        // the culprit.
        if (_form == Form::Stored || visited.size() == Here().size())
            return;
        for (const auto& member : Here().items())
            if (std::ranges::find(visited, member.key()) == visited.end())
                Fail(fmt::format("has the unknown field \"{}\"", member.key()));
    }

    std::vector<std::string> BeginMap() override
    {
        BeginRecord();
        std::vector<std::string> keys;
        for (const auto& member : Here().items())
            keys.push_back(member.key());
        return keys;
    }

    bool EnterMember(std::string_view key, bool isRequired) override
    {
        const auto member = Here().find(key);
        if (member == Here().end() && isRequired && _form == Form::Asset)
            Fail(fmt::format("lacks the field \"{}\"", key));
        // In the asset form a null is entered like another value and then fails the check of its
        // type.
        if (member == Here().end() || (member->is_null() && _form == Form::Stored))
            return false;
        // Must come before the push, after which the top of the path is the member and no longer
        // the object that holds it.
        _path.back().visitedKeys.push_back(key);
        _path.push_back({&*member, key});
        return true;
    }

    void VisitEnum(int& value, std::span<const std::string_view> names) override
    {
        if (_form == Form::Stored)
            return Visit(value);
        std::string name;
        Visit(name);
        // An empty entry in the names marks a number without a name, so an empty text must not
        // match it. With the names "A", "" and "C", the text "C" gives 2.
        const auto found = name.empty() ? names.end() : std::ranges::find(names, name);
        if (found == names.end()) {
            std::string choices;
            for (const std::string_view choice : names)
                if (!choice.empty())
                    choices += fmt::format("{}{}", choices.empty() ? "" : ", ", choice);
            Fail("must be one of " + choices);
        }
        value = static_cast<int>(found - names.begin());
    }

    Form _form;
    std::vector<Place> _path;
};

} // namespace

void ReadWith(std::string_view text, Form form, const Walk& walk)
{
    // Must outlive the reader, whose path points into it.
    const Value root = Parse(text);
    Reader reader(root, form);
    walk(reader);
}

} // namespace Engine::Json
