#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

/// The compiler spells a template argument out in the function's signature: "[Value = Trigger::Kick]"
/// for a member, and "[Value = (Trigger)40]" for a number that is none.
template <auto Value>
consteval std::string_view MemberName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.rfind(']'));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, size_t... Values>
consteval auto MemberNames(std::index_sequence<Values...>)
{
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The names of a scoped enumeration's members by value, from 0 to 47; empty where there is none.
template <class Enum>
std::span<const std::string_view> EnumNames()
{
    static constexpr auto names = Detail::MemberNames<Enum>(std::make_index_sequence<48>());
    return names;
}

/// The member's name, or the number for a value that is not a member.
template <class Enum>
std::string EnumName(Enum value)
{
    const auto names = EnumNames<Enum>();
    const auto index = static_cast<size_t>(value);
    return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                         : std::to_string(static_cast<int>(value));
}

} // namespace Engine
