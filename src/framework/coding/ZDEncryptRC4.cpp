/*
 * XORs the data with a keystream drawn from a table of 256 bytes shuffled by the key, so the same
 * call enciphers and deciphers.
 */
#include "framework/coding/ZDEncryptRC4.h"

#include <array>
#include <cstdint>
#include <numeric>

namespace Zendal3D {

std::string ZDEncryptRC4::Encrypt(std::string data, std::string_view key) {
    if (key.empty()) {
        return data;
    }
    std::array<uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        // The 8-bit sum wraps at 256, which keeps j a valid index.
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }

    uint8_t i = j = 0;
    for (char& byte : data) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<uint8_t>(state[i] + state[j])]);
    }
    return data;
}

}  // namespace Zendal3D
