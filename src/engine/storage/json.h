#pragma once

#include "engine/core/files.h"
#include "engine/storage/record.h"

namespace Engine {

/// Text that is not JSON, or does not fit the record. The message names the field.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Records (see RECORD_FIELDS) to JSON text and back.
namespace Json {

enum class Form {
    /// For saves and messages: one line, enumerations as numbers. Reading leaves a member that is
    /// missing or null at its default, and passes over members that it does not know.
    Stored,
    /// For files that people edit: laid out for a readable diff, enumerations by name. A member that is
    /// missing or unknown is an error.
    Asset,
};

using Walk = std::function<void(RecordVisitor&)>;
std::string WriteWith(Form form, const Walk& walk);
void ReadWith(std::string_view text, Form form, const Walk& walk);

template <class T>
std::string Write(const T& record, Form form = Form::Stored)
{
    // One walk serves both directions; writing changes nothing.
    return WriteWith(form, [&](RecordVisitor& visitor) { visitor.Visit(const_cast<T&>(record)); });
}

/// Throws JsonError.
template <class T>
T Read(std::string_view text, Form form = Form::Stored)
{
    T record{};
    ReadWith(text, form, [&](RecordVisitor& visitor) { visitor.Visit(record); });
    return record;
}

/// Reads a file in the asset form. Throws FileError, which names the file and the field.
template <class T>
T ReadFile(const std::string& path)
{
    try {
        return Read<T>(Files::Read(path), Form::Asset);
    } catch (const JsonError& error) {
        throw FileError(path, error.what());
    }
}

} // namespace Json
} // namespace Engine
