/*
 * Breaks colours, curves, gradients and vectors into the strings, lists and numbers that a
 * concrete visitor stores. One path serves writing and reading: a value is offered as it stands,
 * may come back replaced, and is then checked.
 */
#include "engine/storage/record.h"

#include <algorithm>

namespace Engine {

void RecordVisitor::Visit(Color& color)
{
    // Only an alpha of exactly 1 is left out.
    std::string text = "#" + color.ToHex().substr(0, color.a == 1 ? 6 : 8);
    Visit(text);
    if (!IsReading())
        return;
    const auto parsed = Color::Parse(text);
    if (!parsed)
        Fail("must be a colour such as \"#00BE1A\"");
    color = *parsed;
}

void RecordVisitor::Visit(Curve& curve)
{
    Visit(curve.keys);
    if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; }))
        Fail("must list its keys in rising time");
}

void RecordVisitor::Visit(Gradient& gradient)
{
    gradient.keys.resize(BeginList(gradient.keys.size()));
    for (size_t i = 0; i < gradient.keys.size(); ++i) {
        EnterElement(i);
        if (BeginList(2) != 2)
            Fail("must be a time and a colour");
        Element(0, gradient.keys[i].time);
        Element(1, gradient.keys[i].color);
        Leave();
    }
    if (!std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::time))
        Fail("must list its keys in rising time");
}

void RecordVisitor::VisitNumbers(std::span<float> numbers)
{
    // A span cannot grow, so another length fails.
    if (BeginList(numbers.size()) != numbers.size())
        Fail("must be a list of " + std::to_string(numbers.size()) + " numbers");
    for (size_t i = 0; i < numbers.size(); ++i)
        Element(i, numbers[i]);
}

std::string_view RecordVisitor::TakeKey(std::string_view& keys)
{
    // From "Number, Segments" the first call takes "Number" and leaves ", Segments"; the next
    // skips the comma and space.
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

} // namespace Engine
