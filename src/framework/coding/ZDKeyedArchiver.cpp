/*
 * Moves JSON text between memory and files. Writing marks plain text or enciphers it, then
 * replaces the file; reading undoes this in turn and can go on to parse the text. Both directions
 * must be given the same key, since the file does not say which form it has.
 */
#include "framework/coding/ZDKeyedArchiver.h"

#include "engine/ports/Ports.h"
#include "framework/coding/ZDEncryptRC4.h"

namespace Zendal3D {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool ZDKeyedArchiver::ArchiveJsonToFile(const std::string& json, const std::string& file, std::string_view secretKey) {
    // Empty JSON, as a null pointer gives, is refused before the old file is touched.
    if (json.empty() || file.empty()) {
        return false;
    }
    return Ports::Files().Replace(
        file, secretKey.empty() ? std::string(kByteOrderMark) + json : ZDEncryptRC4::Encrypt(json, secretKey));
}

std::optional<std::string> ZDKeyedArchiver::UnarchiveJsonWithFile(const std::string& file, std::string_view secretKey) {
    // Tried again when the disk refuses it: an I/O error that passes is no missing file, whose record would start anew.
    auto bytes = Ports::Files().ReadSteadily(file).Bytes;
    return bytes ? UnarchiveJson(std::move(*bytes), secretKey) : std::nullopt;
}

std::optional<std::string> ZDKeyedArchiver::UnarchiveJson(std::string bytes, std::string_view secretKey) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // The mark is written only without a key, so it is looked for only then.
    if (secretKey.empty() && bytes.starts_with(kByteOrderMark)) {
        bytes.erase(0, kByteOrderMark.size());
    }
    return ZDEncryptRC4::Decrypt(std::move(bytes), secretKey);
}

std::optional<JsonData> ZDKeyedArchiver::UnarchiveJsonDataWithFile(const std::string& file,
                                                                   std::string_view secretKey) {
    const auto text = UnarchiveJsonWithFile(file, secretKey);
    auto document = text ? JsonData::Parse(*text) : std::nullopt;
    // A document that is a bare JSON null counts as no document.
    return document && document->IsNull() ? std::nullopt : std::move(document);
}

}  // namespace Zendal3D
