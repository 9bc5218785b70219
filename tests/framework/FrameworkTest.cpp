/*
 * Checks the framework's lower layers: JSON coding, loose containers, text formats, the event bus,
 * the main-thread queue and the string tables. The tests run on the shared save fixture, move time
 * on with StepSeconds where work is delayed, and take logged faults out to count them. The bus,
 * scheduler and language manager are single instances, so the string table tests set their
 * language before they look a text up.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/time/TimeUtil.h"
#include "framework/coding/Coding.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/runtime/ZDScheduler.h"
#include "framework/runtime/ZDThreadReal.h"
#include "framework/util/LooseContainers.h"
#include "framework/util/ZDDebuger.h"
#include "framework/util/ZDVersion.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

using Framework = SaveTest;

TEST_F(Framework, TheEncoderWritesTheFilesOwnForms) {
    ZDEncoder coder;
    coder.Encode("f", 2.0f);
    coder.Encode("big", 1e7f);
    coder.Encode("d", 5.0);
    coder.Encode("empty", "");
    coder.Encode("s", "é\n\"😀");
    coder.Encode("m", std::map<int, ZDVersion>{{3, {1, 0, 2}}});
    coder.Encode("l", std::vector{true, false});
    coder.Encode("b", std::map<bool, ZDVersion>{{true, {2, 0, 0}}});
    // Writing "f" again replaces its 2.0 and keeps its place at the front.
    coder.Encode("f", 0.25f);
    // The empty string is left out, and so are a version's zero parts: {1, 0, 2} keeps only "1"
    // and "3". Whole floats and doubles differ in form, 1E+07 against 5.0, and the emoji becomes
    // two UTF-16 escapes.
    EXPECT_EQ(
        coder.Text(),
        R"({"f":0.25,"big":1E+07,"d":5.0,"s":"\u00E9\n\"\uD83D\uDE00","m":{"3":{"1":1,"3":2}},"l":[true,false],"b":{"true":{"1":2}}})");
}

TEST_F(Framework, WholeNumbersAreReadLeniently) {
    // Here -1 means no number was read. Halves go to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4, but the same kind of fraction inside a string is refused. 4294967296 is too large
    // for an int. Strings may carry spaces, thousands commas, an exponent, or a minus written as
    // brackets or a trailing sign.
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2},           {"3.5", 4},      {"4294967296", -1}, {"true", -1},           {"[]", -1},
        {R"(" 42 ")", 42},    {R"("4.0")", 4}, {R"("4.5")", -1},   {"\"(1,200)\"", -1200}, {R"("7-")", -7},
        {R"("1.5e+2")", 150}, {R"("")", -1},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Json::TryGetInt(*JsonData::Parse(json)).value_or(-1), expected) << json;
    }
}

TEST_F(Framework, ListsKeepTheirLengthAndMapsDropBadKeys) {
    const JsonData document = *JsonData::Parse(R"({"l":[1,"x","3"],"m":{"1":{"1":5},"x":{},"01":{"2":6}}})");
    const ZDDecoder decoder(document);
    // The unreadable "x" becomes 0 instead of being dropped, so later entries keep their index.
    EXPECT_EQ(decoder.Get<std::vector<int>>("l"), (std::vector{1, 0, 3}));
    EXPECT_EQ(decoder.Get("m", std::vector{9}), std::vector{9});
    const auto versions = decoder.Get<std::map<int, std::shared_ptr<ZDVersion>>>("m");
    // "x" is no integer and is dropped, while "1" and "01" are both key 1. The later record
    // replaces the earlier one whole: its 6 stays and the 5 is gone.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_TRUE(versions.at(1)->IsEqual({0, 6, 0}));
    // The fallback serves only an absent key. A list under the key gives an empty version instead.
    EXPECT_TRUE(decoder.DecodeObjectForKey("l", ZDVersion(9, 9, 9)).IsEqual({}));
    EXPECT_TRUE(decoder.DecodeObjectForKey("none", ZDVersion(9, 9, 9)).IsEqual({9, 9, 9}));
}

// A record is an object wherever it is kept: anything else leaves it as a missing one would, and is noted by its path,
// as is a map or list of records that holds something else.
TEST_F(Framework, AValueOfAnotherKindWhereARecordGoesDoesNotFit) {
    const JsonData document = *JsonData::Parse(
        R"({"v":7,"p":"abc","m":{"1":{"2":5},"2":[]},"items":{"1":{"1":2},"2":7},"list":[{"1":3},"x"],"ok":{"1":1}})");
    const ZDDecoder decoder(document);
    // Stands before the reads, since Found lists what they met in reading order. "v" and "p" are
    // each read twice and so appear twice.
    const ZDMisfits misfits;
    ZDVersion version(9, 9, 9);
    decoder.Decode("v", version);
    EXPECT_TRUE(version.IsEqual({9, 9, 9}));
    // The optional does hold a value, an empty version; otherwise value_or would give 9.9.9.
    EXPECT_TRUE(decoder.Get<std::optional<ZDVersion>>("p").value_or(ZDVersion(9, 9, 9)).IsEqual({}));
    EXPECT_TRUE(decoder.DecodeObjectForKey("p", ZDVersion(9, 9, 9)).IsEqual({}));
    EXPECT_EQ((decoder.Get<std::map<int, ZDVersion>>("m").size()), 2u);
    // The integer dictionary drops its misfit, while the typed map above and the array below keep
    // an entry for theirs.
    EXPECT_EQ(decoder.GetDecoderIntDictionary("items").size(), 1u);
    EXPECT_EQ(decoder.GetDecoderArray("list").size(), 2u);
    EXPECT_TRUE(decoder.GetDecoderIntDictionary("v").empty());
    EXPECT_TRUE(decoder.DecodeObjectForKey<ZDVersion>("ok").IsEqual({1, 0, 0}));
    EXPECT_EQ(misfits.Found(), (std::vector<std::string>{R"("v": 7)", R"("p": "abc")", R"("p": "abc")", R"("m/2": [])",
                                                         R"("items/2": 7)", R"("list/1": "x")", R"("v": 7)"}));
}

TEST_F(Framework, LooseContainersShareWhatTheyWrapAndReadLeniently) {
    const auto list = std::make_shared<ZDArray::Values>();
    ZDArray array(list);
    array.Add(ZDValue());
    array.Add({ZDValue(), int64_t(7), 2.5, std::string("7"), int64_t(7), 5e9});
    // Two empty values were offered and one was kept: the list holds empty, 7, 2.5, "7", 7 and
    // 5e9.
    EXPECT_EQ(list->size(), 6u);
    // The last match wins: the integer 7 stands at 1 and 4, and the string "7" at 3 does not
    // count.
    EXPECT_EQ(array.GetIndex(int64_t(7)), 4);
    EXPECT_EQ(array.TryToGetIntValue(2, -1), 2);
    EXPECT_EQ(array.TryToGetIntValue(9, -1), -1);
    // 5e9 is beyond an int but still reads as true, being other than zero.
    EXPECT_TRUE(array.TryToGetBoolValue(5, false));
    EXPECT_EQ(ZDArray::TryToGetStringValue(nullptr, 0, "none"), "none");
    ZDDictionary dictionary;
    dictionary.Set(std::string("TRUE"), "b");
    EXPECT_TRUE(dictionary.TryToGetBoolValue("b"));
    EXPECT_EQ(dictionary.TryToGetIntValue("b", 3), 3);
}

TEST_F(Framework, SystemInfoLeavesUnknownValuesOut) {
    std::string line;
    ZDDebuger::AppendSysInfoIfPresent(line, "GL 3.3", ",");
    ZDDebuger::AppendSysInfoIfPresent(line, "n/a", ",");
    ZDDebuger::AppendSysInfoIfPresent(line, 0, "MB");
    // The call returns the same line it was given, so calls can be nested. Each value written ends
    // in a space, even the last.
    ZDDebuger::AppendSysInfoIfPresent(ZDDebuger::AppendSysInfoIfPresent(line, 4096, "MB"), "x86");
    EXPECT_EQ(line, "GL 3.3, 4096MB x86 ");
}

TEST_F(Framework, FormatsFillWhatTheyCan) {
    // D2 counts digits without the sign, F1 rounds the half in 1.25 away from zero, and a
    // placeholder with no argument or a lone brace stays as written.
    EXPECT_EQ(Strings::Format("{1:D2} {0:F1} {2:N0} {{x}} {7} {", 1.25f, -3, 1234567), "-03 1.3 1,234,567 {x} {7} {");
    // The emoji takes two UTF-16 units, so a limit of 2 would split it and the prefix stops before
    // it.
    EXPECT_EQ(Strings::Utf16Prefix("a😀b", 2), "a");
    EXPECT_EQ(Strings::UnescapeUrl(Strings::EscapeUrl("Zoë + 1%")), "Zoë + 1%");
    EXPECT_EQ(TimeUtil::SecStringFormat(59), "00:59");
    // 90000 seconds are 25 hours: this form carries them into days, the activity form keeps
    // counting hours.
    EXPECT_EQ(TimeUtil::SecStringFormat(90000), "1d 01h");
    EXPECT_EQ(TimeUtil::SecStringFormat_Activity(90000), "25:00:00");
}

// Records the calls it gets, in order. WithParam needs a char in the parameter, as any_cast throws
// on any other type.
struct Listener : Trackable {
    std::string Heard;

    void Plain() { Heard += "p"; }
    void WithParam(const std::any& param) { Heard += std::any_cast<char>(param); }
};

TEST_F(Framework, TheBusKeepsItsTwoKindsApartAndDelaysInRealTime) {
    Listener listener;
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener("e", Bind(&listener, &Listener::Plain));
    bus.AddListener("e", Bind(&listener, &Listener::Plain));
    bus.AddListener("e", Bind(&listener, &Listener::WithParam));
    ZDScheduler::Instance().PerformCallback(Bind(&listener, &Listener::Plain), 0.1f);
    // At scale 0 the scheduler's 0.1 second callback does not come due, while the bus's half
    // second still runs out.
    Time::SetScale(0);
    bus.PostEvent("e", 'x', 0.5f);
    bus.PostEvent("e");
    bus.RemoveListener("e", Bind(&listener, &Listener::Plain));
    bus.PostEvent("e");
    StepSeconds(0.4f);
    // One "p" although Plain was added twice: the second post found it removed, and 'x' is still
    // 0.1 seconds away.
    EXPECT_EQ(listener.Heard, "p");
    StepSeconds(0.2f);
    EXPECT_EQ(listener.Heard, "px");
}

TEST_F(Framework, WorkFromAnotherThreadWaitsForTheMainThread) {
    ZDThreadReal::Initialize();
    Listener listener;
    ZDThreadReal::RunOnMainThread(Bind(&listener, &Listener::Plain));
    EXPECT_EQ(listener.Heard, "p");
    // After the join the call has surely been made, so an unchanged text shows that it waits for
    // the next step.
    std::thread([&listener] { ZDThreadReal::RunOnMainThread(Bind(&listener, &Listener::Plain)); }).join();
    EXPECT_EQ(listener.Heard, "p");
    StepSeconds(0.1f);
    EXPECT_EQ(listener.Heard, "pp");
}

TEST_F(Framework, StringTablesEndAtTheirFirstCommentAndFallBackToEnglish) {
    UseCatalogue({
        {"T/T-En.xml",
         R"(<strings><s key="a">one</s><s key="b">t<i>w<!-- x --></i>o</s><!-- note --><s key="c">three</s></strings>)"},
        {"T/T-De.xml", R"(<strings><s key="b">zwei</s><s key="b">deux</s><s key="">-</s><s key="a"></s></strings>)"},
        {"T/T-Fr.xml", "<strings><s key="},
    });
    struct Case {
        ZDLanguageType language;
        const char* key;
        const char* text;
    };
    // English "c" stands behind the top-level comment and comes back as its key; the comment
    // nested in "b" ends nothing. A repeated key takes its last text, and an empty text gives the
    // key, not the English one. Dutch gets the German table here, while Korean, without a table,
    // and French, with a broken one, get the English.
    const Case cases[] = {
        {ZDLanguageType::English, "b", "two"}, {ZDLanguageType::English, "c", "c"},
        {ZDLanguageType::German, "b", "deux"}, {ZDLanguageType::German, "a", "a"},
        {ZDLanguageType::Dutch, "b", "deux"},  {ZDLanguageType::Korean, "b", "two"},
        {ZDLanguageType::French, "b", "two"},  {ZDLanguageType::French, "", ""},
    };
    for (const Case& each : cases) {
        ZDLanguageManager::Instance().SetGameLangauge(each.language);
        EXPECT_EQ(ZDLocalizedString::Localized(each.key, "T/T.xml"), each.text) << int(each.language) << each.key;
    }
    EXPECT_EQ(Log::TakeFaults().size(), 2U);
}

TEST_F(Framework, AStringTableThatFailedToLoadIsTriedAgainAtTheNextLookup) {
    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::English);
    UseCatalogue({});
    EXPECT_EQ(ZDLocalizedString::Localized("a", "Late/Late.xml"), "a");
    EXPECT_EQ(Log::TakeFaults().size(), 1U);
    // The failed lookup must not be remembered as an empty table, or "a" would come back as its
    // key again.
    UseCatalogue({{"Late/Late-En.xml", R"(<strings><s key="a">here</s></strings>)"}});
    EXPECT_EQ(ZDLocalizedString::Localized("a", "Late/Late.xml"), "here");
}

// The host asks for the default table's texts from a thread of its own. It never has a table read in, which is the
// main thread's work, and a change of language reaches it at once.
TEST_F(Framework, TheHostReadsOnlyTheDefaultTableThatTheGameHasRead) {
    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::English);
    UseCatalogue({
        {"ZDLocalizedText/ZDLocalizedText-En.xml", R"(<strings><s key="a">one</s></strings>)"},
        {"ZDLocalizedText/ZDLocalizedText-De.xml", R"(<strings><s key="a">eins</s></strings>)"},
    });
    const Android::ZDLocalizedString& host = Android::ZDLocalizedString::Instance();
    const auto askFromAnotherThread = [&host](const std::string& key) {
        std::string text;
        std::thread([&] { text = host.getString(key); }).join();
        return text;
    };
    // An unread table answers with the key, though the catalogue already holds a text for it.
    EXPECT_EQ(askFromAnotherThread("a"), "a");
    ZDLocalizedString::Instance().LoadDefaultTextFile();
    EXPECT_EQ(askFromAnotherThread("a"), "one");
    EXPECT_EQ(askFromAnotherThread(""), "");
    // No second LoadDefaultTextFile is needed after the switch.
    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::German);
    EXPECT_EQ(askFromAnotherThread("a"), "eins");
}

}  // namespace

}  // namespace Game
