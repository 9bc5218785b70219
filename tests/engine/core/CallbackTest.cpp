/*
 * Checks the core pieces that other code leans on: callbacks and events, then the JSON reader and
 * writer. The event tests count calls on small trackable objects, and the JSON tests mostly parse
 * a text and compare what it is written back as, which shows values and order together.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

// Add and Tick change the total by different amounts, so the total alone tells which of the two
// ran.
struct Counter : Trackable {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
};

TEST(Callbacks, BoundMethodsCompareByObjectAndMethod) {
    Counter a;
    Counter b;
    Event<int> event;
    event += Bind(&a, &Counter::Add);
    event += Bind(&a, &Counter::Tick);
    event += Bind(&b, &Counter::Add);
    // A newly bound callback equals the stored one when both object and method match. Only a's Add
    // goes: a's Tick still adds 1, ignoring the 10, and b's Add adds 10.
    event -= Bind(&a, &Counter::Add);
    event.Run(10);
    EXPECT_EQ(a.total, 1);
    EXPECT_EQ(b.total, 10);
}

TEST(Callbacks, AnEventSurvivesWhatItsListenersDo) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    auto event = std::make_unique<Event<>>();
    // The first listener destroys both the event being run and the object of the second listener.
    // The run must still reach the third, and skip the second because its object is gone.
    event->Add(SelfContained([&] {
        event.reset();
        victim.reset();
    }));
    event->Add(Bind(victim.get(), &Counter::Tick));
    event->Add(Bind(&survivor, &Counter::Tick));
    event->Run();
    EXPECT_EQ(survivor.total, 1);
}

TEST(Json, KeepsOrderAndRefusesWhatIsNotJson) {
    const std::string text = R"({"z":[1,2.5,"é",null],"a":{"b":true}})";
    EXPECT_EQ(JsonData::Parse(text)->ToJson(), text);
    EXPECT_EQ(JsonData(0.1f).ToJson(), "0.1");
    // The 100,000 open brackets have to be turned down by a limit on depth; a parser that recursed
    // into each could run out of stack first.
    for (const std::string& bad : {std::string(), std::string("{\"a\":}"), std::string(100'000, '[')}) {
        EXPECT_FALSE(JsonData::Parse(bad));
    }
}

TEST(Json, ReadsStringsAndNumbersAsTheStandardHasThem) {
    EXPECT_EQ(JsonData::Parse(R"("a\"\\\/\b\f\n\r\t\u00e9\u20AC\ud83d\ude00")")->AsString(),
              "a\"\\/\b\f\n\r\t\u00e9\u20ac\U0001F600");
    // The same characters as raw UTF-8 bytes must read the same as their escapes above, where the
    // last one took a surrogate pair.
    EXPECT_EQ(JsonData::Parse("\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"")->AsString(), "\u00e9\u20ac\U0001F600");
    // A byte order mark in front and white space between tokens are skipped.
    EXPECT_EQ(JsonData::Parse("\xEF\xBB\xBF \t\r\n[ 1 , { \"a\" : [ ] } ] \n")->ToJson(), R"([1,{"a":[]}])");
    // The length of 7 takes in the zero bytes and the x: once the value is complete, a zero byte
    // ends the text and what follows it is ignored.
    EXPECT_EQ(JsonData::Parse(std::string_view("[2] \0\0x", 7))->ToJson(), "[2]");

    // The first two are the limits of a 64-bit integer and stay integers; the third is one too
    // large and becomes a double. -0 reads as the integer 0, and 1e-400, too small for a double,
    // becomes 0.0, while 1e400 is refused below.
    const std::optional<JsonData> numbers =
        JsonData::Parse("[9223372036854775807,-9223372036854775808,9223372036854775808,-0,0,1.5e2,-2E-1,1e-400]");
    ASSERT_TRUE(numbers);
    const JsonData& read = *numbers;
    EXPECT_TRUE(read[0].IsInt() && read[1].IsInt() && read[3].IsInt() && read[4].IsInt());
    EXPECT_EQ(read[0].AsLong(), INT64_MAX);
    EXPECT_EQ(read[1].AsLong(), INT64_MIN);
    EXPECT_TRUE(read[2].IsDouble());
    EXPECT_EQ(read[2].AsDouble(), 9223372036854775808.0);
    EXPECT_EQ(read[3].AsLong(), 0);
    EXPECT_EQ(read[5].AsDouble(), 150.0);
    EXPECT_EQ(read[6].AsDouble(), -0.2);
    EXPECT_TRUE(read[7].IsDouble());
    EXPECT_EQ(read[7].AsDouble(), 0.0);

    // After the malformed numbers, words and brackets come the strings: raw control characters,
    // unknown or short escapes, lone surrogates, then bytes that are not valid UTF-8, such as
    // overlong, surrogate, too high or cut-off sequences. The texts with a zero byte give their
    // length, since it would otherwise end them early.
    const std::string_view refused[] = {
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "0x10",
        "1e400",
        "-1e400",
        "tru",
        "nul",
        "NaN",
        "'a'",
        "[1,]",
        "[1 2]",
        "[1]]",
        "[1] 2",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({1:2})",
        R"({"a":1)",
        R"("abc)",
        "\"\t\"",
        R"("\x")",
        R"("\u12G4")",
        R"("\u12")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\xE2",
        "\xEF\xBB{}",
        std::string_view("[\0]", 3),
        std::string_view("\"\0\"", 3),
    };
    for (const std::string_view text : refused) {
        std::string why;
        EXPECT_FALSE(JsonData::Parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"b":[1,{"c":[]}],"a":[2,{"a":{},"a":0}]})", R"({"a":[2,{"a":0}],"b":[1,{"c":[]}]})"},
        {R"([[],{},[[1]],{"k":{"k":1,"k":2}},"s"])", R"([[],{},[[1]],{"k":{"k":2}},"s"])"},
        {"5", "5"},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(JsonData::Parse(text)->ToJson(), read) << text;
    }
    // Forty keys test repeats in a large object as well. The repeated k3 and k39 replace values in
    // place, so the count stays 40, and the k30 inside k3 belongs to another object.
    std::string many = "{";
    for (int key = 0; key < 40; ++key) {
        many += fmt::format(R"("k{}":{},)", key, key);
    }
    const std::optional<JsonData> large = JsonData::Parse(many + R"("k3":{"k30":[]},"k39":-1})");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Count(), 40);
    EXPECT_EQ((*large)["k3"].ToJson(), R"({"k30":[]})");
    EXPECT_EQ((*large)["k39"].AsInt(), -1);
    EXPECT_EQ(large->AsObject()[3].key, "k3");
    // Nesting 128 deep is the most that is accepted.
    EXPECT_TRUE(JsonData::Parse(std::string(128, '[') + std::string(128, ']')));
    EXPECT_FALSE(JsonData::Parse(std::string(129, '[') + std::string(129, ']')));
}

}  // namespace
}  // namespace Engine
