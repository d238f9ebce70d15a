/*
 * Wraps OpenSSL's one-shot digest calls and its Base64 encoder so that callers pass and get plain
 * strings; nothing is kept from one call to the next.
 */
#include "engine/net/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Engine::Digest {

std::string HmacSha256(std::string_view key, std::string_view message)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), out, &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    // The length is given because a raw digest may hold zero bytes.
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string Md5Hex(std::string_view bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 failed");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // High four bits first: the byte 0xA7 gives 10 and 7, so "a7".
    for (unsigned int i = 0; i < length; ++i) {
        hex += Digits[out[i] >> 4];
        hex += Digits[out[i] & 15];
    }
    return hex;
}

std::string Base64(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
    // writes at the end. For 4 bytes that is 4 * 2 + 1 = 9; the call returns 8, and the resize
    // drops the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

} // namespace Engine::Digest
