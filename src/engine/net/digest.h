#pragma once

#include <string>
#include <string_view>

/// Message digests for signing requests.
namespace Engine::Digest {

/// The 32 raw bytes of HMAC-SHA256 of the message under the key.
std::string HmacSha256(std::string_view key, std::string_view message);

/// The 32 lower-case hexadecimal digits of the MD5 of the bytes.
std::string Md5Hex(std::string_view bytes);

/// Standard Base64 with padding, no line breaks.
std::string Base64(std::string_view bytes);

} // namespace Engine::Digest
