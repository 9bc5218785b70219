#pragma once

#include "framework/language/LocalizedFileTag.h"
#include "framework/language/ZDLanguage.h"

namespace Zendal3D {

/// Which house a plot belongs to.
enum class PlotType { Main = 0, Help = 1 };

/// The files of the string tables, and each language's font and text metrics.
class LocalizedConstant {
public:
    static constexpr const char* CommonLocalizedFileName = "CommonText/CommonText.xml";
    static constexpr const char* GameLocalizedFileName = "GameText/GameText.xml";
    static constexpr const char* BoosterLocalizedFileName = "BoosterText/BoosterText.xml";
    static constexpr const char* ZDDateLocalizedFileName = "ZDDateText/ZDDateText.xml";
    static constexpr const char* BuildingLocalizedFileName = "BuildingText/BuildingText.xml";
    static constexpr const char* RoomLocalizedFileName = "RoomText/RoomText.xml";
    static constexpr const char* TaskLocalizedFileName = "TaskText/TaskText.xml";
    static constexpr const char* GuideBLocalizedFileName = "GuideText_B/GuideText_B.xml";

    /// Empty for the default table, and for the tags whose tables are named above.
    static std::string GetLocalizedFile(LocalizedFileTag tag);
    /// The tag whose table is this file; `None` for a file that no tag names.
    static LocalizedFileTag GetLocalizedFileTag(std::string_view file);
    static std::string GetPlolXml(int plotIndex);
    static std::string GetHelpPlotXml(int plotIndex);
    static std::string GetMergeXml(int buildId);
    static std::string GetWhitchPlotXml(int plotIndex, PlotType type);

    static std::string GetLocalizedFont(ZDLanguageType language);
    static int GetLocalizedFontSize(ZDLanguageType language, int fontSize);
    static float GetLocalizedLineSpacing(ZDLanguageType language, float lineSpacing);
};

}  // namespace Zendal3D
