#include "support/WorldTest.h"

namespace Engine {
namespace {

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
    event -= Bind(&a, &Counter::Add);
    event.Run(10);
    EXPECT_EQ(a.total, 1);
    EXPECT_EQ(b.total, 10);
}

TEST(Callbacks, AnEventSurvivesWhatItsListenersDo) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    auto event = std::make_unique<Event<>>();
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
    for (const std::string& bad : {std::string(), std::string("{\"a\":}"), std::string(100'000, '[')}) {
        EXPECT_FALSE(JsonData::Parse(bad));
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
    EXPECT_TRUE(JsonData::Parse(std::string(128, '[') + std::string(128, ']')));
    EXPECT_FALSE(JsonData::Parse(std::string(129, '[') + std::string(129, ']')));
}

}  // namespace
}  // namespace Engine
