/*
 * Loads a table of keyed strings for one language from an XML asset and answers lookups from it.
 * Load picks the asset, Parse turns its bytes into entries, and AddString stores them one by one.
 * The lock guards the map alone and is held only for single steps, so lookups can run between the
 * clearing and the last insert of a reload.
 */
#include "framework/language/ZDLocalizedTextFile.h"

#include <pugixml.hpp>

#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedFile.h"

namespace Zendal3D {

namespace {

/// Gathers the text of an element and its descendants, without their comments.
struct TextGatherer final : pugi::xml_tree_walker {
    std::string Text;

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            Text += node.value();
        }
        // Returning false would end the walk at this node and lose the text after it.
        return true;
    }
};

}  // namespace

ZDLocalizedTextFile::ZDLocalizedTextFile(ZDLocalizedTextFile&& other) noexcept
    : FileName(std::move(other.FileName)), Language(other.Language), _texts(std::move(other._texts)) {}

ZDLocalizedTextFile& ZDLocalizedTextFile::operator=(ZDLocalizedTextFile&& other) noexcept {
    FileName = std::move(other.FileName);
    Language = other.Language;
    const std::scoped_lock lock(_textLock);
    _texts = std::move(other._texts);
    return *this;
}

bool ZDLocalizedTextFile::Load() {
    return Load(ZDLanguageManager::CurrentGameLanguage());
}

bool ZDLocalizedTextFile::Load(ZDLanguageType language) {
    Language = language;
    // Language keeps the requested value even when the English file is the one that fills the
    // table.
    for (const ZDLanguageType read : {Language, ZDLanguageType::English}) {
        const std::string key = ZDLocalizedFile::GetLocalizedFile(FileName, read);
        if (const auto xml = Catalogue::TryLoad<DataAsset>(key)) {
            if (Parse(xml->Bytes)) {
                return true;
            }
            Log::Error("The string table {} cannot be parsed", key);
        }
    }
    return false;
}

bool ZDLocalizedTextFile::Parse(std::string_view xml) {
    // Comments and instructions are read too: a table ends at the first child that is no entry.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8) || !document.child("strings")) {
        return false;
    }
    {
        // This lock must end before the loop, because AddString takes the same non-recursive mutex
        // and would deadlock.
        const std::scoped_lock lock(_textLock);
        _texts.clear();
    }
    for (pugi::xml_node entry : document.child("strings")) {
        if (entry.type() != pugi::node_element) {
            break;
        }
        // A fresh gatherer for each entry keeps texts apart; `Hi <b>you</b>` inside one entry
        // becomes "Hi you".
        TextGatherer gatherer;
        entry.traverse(gatherer);
        // A missing key attribute reads as an empty string, which AddString then drops.
        AddString(entry.attribute("key").value(), std::move(gatherer.Text));
    }
    return true;
}

void ZDLocalizedTextFile::AddString(std::string key, std::string text) {
    // Entries without text are left out, so GetString answers with their key. Of duplicate keys
    // the last one wins.
    if (!key.empty() && !text.empty()) {
        const std::scoped_lock lock(_textLock);
        _texts.insert_or_assign(std::move(key), std::move(text));
    }
}

bool ZDLocalizedTextFile::HasString(std::string_view key) const {
    const std::scoped_lock lock(_textLock);
    return _texts.contains(key);
}

std::string ZDLocalizedTextFile::GetString(std::string_view key) const {
    const std::scoped_lock lock(_textLock);
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::string(key) : found->second;
}

}  // namespace Zendal3D
