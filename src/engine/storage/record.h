#pragma once

#include "engine/core/enum_name.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/storage/resources.h"

#include <map>
#include <optional>

/// Lists a record's fields, in the order in which they are stored, for reading and writing both:
///
///     struct Level {
///         int Number = 0;
///         std::vector<Segment> Segments;
///         RECORD_FIELDS(Number, Segments)
///     };
///
/// A field is a bool, int, int64_t, float, string, scoped enumeration, vector, Color, Curve, Gradient,
/// Asset or another record, or a list, optional, shared pointer or string-keyed map of those. A record
/// whose keys are not its members' names writes VisitFields by hand.
#define RECORD_FIELDS(...)                                                                                   \
    void VisitFields(::Engine::RecordVisitor& visitor)                                                       \
    {                                                                                                        \
        visitor.Fields(#__VA_ARGS__, __VA_ARGS__);                                                           \
    }

namespace Engine {

/// Walks a record's fields, and either writes them out or fills them in.
class RecordVisitor {
public:
    virtual ~RecordVisitor() = default;

    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (EnterMember(key, true)) {
            Visit(value);
            Leave();
        }
    }

    /// An optional field may be absent even from an asset.
    template <class T>
    void Field(std::string_view key, std::optional<T>& value)
    {
        if ((value || IsReading()) && EnterMember(key, false)) {
            Visit(value ? *value : value.emplace());
            Leave();
        }
    }

    template <class... T>
    void Fields(std::string_view keys, T&... values)
    {
        (Field(TakeKey(keys), values), ...);
    }

    virtual void Visit(bool& value) = 0;
    virtual void Visit(int& value) = 0;
    virtual void Visit(int64_t& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(std::string& value) = 0;
    void Visit(Color& color);
    void Visit(Curve& curve);
    void Visit(Gradient& gradient);

    template <int Length>
    void Visit(glm::vec<Length, float>& vector)
    {
        VisitNumbers({&vector.x, Length});
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Visit(Enum& value)
    {
        int number = static_cast<int>(value);
        VisitEnum(number, EnumNames<Enum>());
        value = static_cast<Enum>(number);
    }

    template <class T>
    void Visit(Asset<T>& asset)
    {
        Visit(asset.path);
    }

    template <class T>
    void Visit(std::shared_ptr<T>& pointer)
    {
        if (!pointer)
            pointer = std::make_shared<T>();
        Visit(*pointer);
    }

    template <class T>
    void Visit(std::vector<T>& list)
    {
        if (IsReading())
            list.clear();
        list.resize(BeginList(list.size()));
        for (size_t i = 0; i < list.size(); ++i)
            Element(i, list[i]);
    }

    template <class T>
    void Visit(std::map<std::string, T>& map)
    {
        if (IsReading())
            map.clear();
        for (const std::string& key : BeginMap())
            map.try_emplace(key);
        for (auto& [key, value] : map)
            Field(key, value);
    }

    template <class Record>
        requires requires(Record record, RecordVisitor& visitor) { record.VisitFields(visitor); }
    void Visit(Record& record)
    {
        BeginRecord();
        record.VisitFields(*this);
        EndRecord();
    }

    /// Throws a JsonError that names the field being visited.
    [[noreturn]] virtual void Fail(const std::string& problem) const = 0;

protected:
    virtual bool IsReading() const = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    /// The keys that are there to be read.
    virtual std::vector<std::string> BeginMap() = 0;
    /// Takes the length to be written, and gives the length that the list is to have.
    virtual size_t BeginList(size_t length) = 0;
    virtual bool EnterMember(std::string_view key, bool isRequired) = 0;
    virtual void EnterElement(size_t index) = 0;
    virtual void Leave() = 0;
    virtual void VisitEnum(int& value, std::span<const std::string_view> names) = 0;

private:
    template <class T>
    void Element(size_t index, T& value)
    {
        EnterElement(index);
        Visit(value);
        Leave();
    }

    void VisitNumbers(std::span<float> numbers);
    static std::string_view TakeKey(std::string_view& keys);
};

} // namespace Engine
