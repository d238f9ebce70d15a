/*
 * Turns a record's walk into a JSON tree and the tree into text. The Writer mirrors the reader's
 * stack of places, except that entering a member or an element creates it, and the Visit methods
 * assign to the value on top. The stored form is then dumped on one line, while LayOut breaks the
 * asset form into lines by width.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

/// Single precision, so that 0.1f is written as 0.1.
using Value =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

constexpr size_t LineWidth = 110;

class Writer final : public RecordVisitor {
public:
    Writer(Value& root, Form form) : _form(form), _path{&root} {}

    void Visit(bool& value) override { Here() = value; }
    void Visit(int& value) override { Here() = value; }
    void Visit(int64_t& value) override { Here() = value; }
    void Visit(std::string& value) override { Here() = value; }
    // JSON has no way to write the others, and the record must still be readable.
    void Visit(float& value) override { Here() = std::isfinite(value) ? value : 0.0f; }

    void Fail(const std::string& problem) const override { throw JsonError("a field " + problem); }

private:
    Value& Here() { return *_path.back(); }

    bool IsReading() const override { return false; }
    void BeginRecord() override { Here() = Value::object(); }
    void EndRecord() override {}
    // Indexing past the end grows the array and may move the elements before it. That is harmless
    // as long as each was left before the next is entered, because the path then holds no pointer
    // to them.
    void EnterElement(size_t index) override { _path.push_back(&Here()[index]); }
    void Leave() override { _path.pop_back(); }

    std::vector<std::string> BeginMap() override
    {
        BeginRecord();
        return {};
    }

    size_t BeginList(size_t length) override
    {
        Here() = Value::array();
        return length;
    }

    bool EnterMember(std::string_view key, bool) override
    {
        _path.push_back(&Here()[std::string(key)]);
        return true;
    }

    void VisitEnum(int& value, std::span<const std::string_view> names) override
    {
        // A negative value becomes a huge index, so it fails the range check and is written as a
        // number, as are values without a name.
        const auto index = static_cast<size_t>(value);
        if (_form == Form::Asset && index < names.size() && !names[index].empty())
            Here() = names[index];
        else
            Here() = value;
    }

    Form _form;
    std::vector<Value*> _path;
};

std::string Compact(const Value& value)
{
    // The -1 asks for a single line. Bytes that are not valid UTF-8 are replaced, where the
    // default would be to throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

/// A list or an object stays on one line when it fits there, and otherwise gives each entry a line.
std::string LayOut(const Value& value, size_t indent, size_t keyWidth)
{
    if (value.is_number_float())
        return fmt::format("{}", value.get<float>());
    if (!value.is_structured() || value.empty())
        return Compact(value);

    std::string oneLine;
    std::string manyLines;
    for (const auto& entry : value.items()) {
        const std::string key = value.is_object() ? Compact(entry.key()) + ": " : "";
        const std::string text = key + LayOut(entry.value(), indent + 2, key.size());
        manyLines += (oneLine.empty() ? "\n" : ",\n") + std::string(indent + 2, ' ') + text;
        oneLine += (oneLine.empty() ? "" : ", ") + text;
    }
    // The outermost value has indent 0 and is spread out unless it is empty. The 3 stands for two
    // brackets and a comma: at indent 2, after a key of 8 characters, 97 characters still fit,
    // since 2 + 8 + 97 + 3 = 110. An entry that was itself spread over lines is too long to fit
    // here, so no line break ends up in the short form.
    const bool fits = indent > 0 && indent + keyWidth + oneLine.size() + 3 <= LineWidth;
    const std::string inside = fits ? oneLine : manyLines + "\n" + std::string(indent, ' ');
    return value.is_object() ? "{" + inside + "}" : "[" + inside + "]";
}

} // namespace

std::string WriteWith(Form form, const Walk& walk)
{
    Value root;
    Writer writer(root, form);
    walk(writer);
    return form == Form::Stored ? Compact(root) : LayOut(root, 0, 0) + "\n";
}

} // namespace Engine::Json
