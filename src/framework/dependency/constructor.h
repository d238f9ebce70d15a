#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// Finds how many parameters a class's public constructor takes, and calls it with an argument for each
/// that converts itself to whatever reference the parameter asks for. So a class lists its dependencies
/// once, in its constructor, and they arrive in parameter order.
namespace Corvix::Dependency::Constructor {

constexpr size_t MostParameters = 24;

/// Stands for any parameter but one of the class itself, which would be its copy constructor.
template <class T>
struct AnyParameter {
    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, T>)
    operator U&() const;
};

template <class T, size_t... I>
constexpr bool TakesParameters(std::index_sequence<I...>)
{
    return std::is_constructible_v<T, decltype((void)I, AnyParameter<T>())...>;
}

template <class T, size_t Count = 0>
constexpr size_t Arity()
{
    if constexpr (Count > MostParameters)
        static_assert(Count <= MostParameters, "The class has no public constructor that takes references.");
    else if constexpr (TakesParameters<T>(std::make_index_sequence<Count>()))
        return Count;
    else
        return Arity<T, Count + 1>();
}

/// Hands each parameter `resolve.template operator()<U>()`, where U is its type without const.
template <class T, class Resolve>
struct Parameter {
    Resolve& resolve;

    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, T>)
    operator U&() const
    {
        return resolve.template operator()<std::remove_cv_t<U>>();
    }
};

template <class T, class Resolve, size_t... I>
T* Construct(Resolve& resolve, std::index_sequence<I...>)
{
    // Within braces the arguments are evaluated in order, which a call's parentheses do not promise.
    return new T{((void)I, Parameter<T, Resolve>{resolve})...};
}

/// A new T, from a resolver whose `template <class U> U& operator()()` supplies each dependency.
template <class T, class Resolve>
T* Construct(Resolve& resolve)
{
    return Construct<T>(resolve, std::make_index_sequence<Arity<T>()>());
}

} // namespace Corvix::Dependency::Constructor
