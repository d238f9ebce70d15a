#pragma once

namespace Corvix::Essence {

/// What every event key is: an identity, drawn from a counter when the key is made, and whether the key
/// travels to linked contexts. Two keys with one hash are one event.
class CorvixEventBase {
public:
    CorvixEventBase();

    int Hash() const { return _hash; }
    bool IsCrossContext() const { return _isCrossContext; }

protected:
    bool _isCrossContext = false;

private:
    int _hash;
};

/// An event key, with no payload (`CorvixEvent<>`) or one (`CorvixEvent<int>`). Keys live in the static
/// tables of events for the whole process; a key with two payload types can be declared but not sent.
///
///     struct LevelEvents {
///         static inline const CorvixEvent<> Loaded;
///         static inline const CorvixEvent<FailType> Failed;
///         static inline const CorvixEvent<EditorLevelData> FromEditor =
///         CorvixEvent<EditorLevelData>().CrossContext();
///     };
template <class... Payload>
class CorvixEvent : public CorvixEventBase {
    static_assert(sizeof...(Payload) <= 2);

public:
    /// Makes the key reach every context linked to the one that raises it.
    CorvixEvent& CrossContext()
    {
        _isCrossContext = true;
        return *this;
    }
};

} // namespace Corvix::Essence
