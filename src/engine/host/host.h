#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// An object on the host's side, such as its activity or its vibrator.
struct HostObject {
    std::string name;
    bool operator==(const HostObject&) const = default;
};

/// An argument or an answer. The first alternative is the host's null, and the answer of no answer.
using HostValue = std::variant<std::monostate, bool, int, int64_t, float, std::string, std::vector<int>,
                               std::vector<int64_t>, HostObject>;
using HostArguments = std::vector<HostValue>;

/// A class, method or field that the host does not have, or a call that failed there.
class HostError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The application around the game: on a phone, its Java side. Everything is reached by name, and each
/// call returns or throws HostError before the game goes on. Later results come back as messages.
class IHost {
public:
    /// The class whose static field "currentActivity" is the activity that the game runs in.
    static constexpr const char* PlayerClass = "com.tolvane.engine.Player";

    virtual ~IHost() = default;

    virtual bool HasClass(const std::string& className) = 0;
    virtual HostValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual HostValue CallStatic(const std::string& className, const std::string& method,
                                 const HostArguments& arguments) = 0;
    virtual HostValue Call(const HostObject& object, const std::string& method,
                           const HostArguments& arguments) = 0;
};

namespace Host {

/// The host stays until the run ends or another is installed.
void Install(std::shared_ptr<IHost> host);

/// Throws HostError when none is installed.
IHost& Get();

/// The answer as a T; T's default when it is null or something else.
template <class T>
T As(const HostValue& answer)
{
    const T* value = std::get_if<T>(&answer);
    return value ? *value : T();
}

/// For the host: at the start of the next frame, the components of the active entity of that name get
/// the method and the text. A message that nobody is there for is dropped with a warning.
void SendMessage(std::string entityName, std::string method, std::string text);

/// For the Application.
void DeliverMessages();

} // namespace Host
} // namespace Engine
