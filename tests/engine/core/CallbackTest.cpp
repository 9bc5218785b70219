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

}  // namespace
}  // namespace Engine
