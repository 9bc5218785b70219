#pragma once

#include <string>
#include <string_view>

namespace Zendal3D {

/// The RC4 stream cipher of the save files. An empty key changes nothing.
class ZDEncryptRC4 {
public:
    static std::string Encrypt(std::string data, std::string_view key);
    static std::string Decrypt(std::string data, std::string_view key) { return Encrypt(std::move(data), key); }
};

}  // namespace Zendal3D
