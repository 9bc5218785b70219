#pragma once

#include "framework/language/ZDLanguage.h"

namespace Zendal3D {

/// Names the copy of a file for a language: Plot/Plot.xml in Russian is Plot/Plot-Ru.xml.
class ZDLocalizedFile {
public:
    static std::string GetSuffix(ZDLanguageType language) { return "-" + ZDLanguage::GetCode(language); }
    static std::string GetLocalizedFile(std::string_view file, ZDLanguageType language);
    static std::string GetLocalizedFile(std::string_view file);
};

}  // namespace Zendal3D
