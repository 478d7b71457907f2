// Designer data: reading Lua files into objects, the messages for what is wrong, templates and their copies.
#include <gmock/gmock.h>

#include "engine/content/content_reader.h"
#include "engine/content/fields.h"
#include "engine/content/named_enum.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// Declares the enumeration and keeps its member names, which data files use as text: mode =
// "Blinking".
NAMED_ENUM(LampMode, None = 0, Steady = 1, Blinking = 2);

class Palette : public Asset {
public:
    // Ties the names used in data to members. A member not listed here, such as `loaded`, cannot
    // be set from a file.
    static void Describe(Fields<Palette>& fields) {
        fields.Inherit<Asset>();
        fields.Optional("colors", &Palette::colors);
    }
    std::vector<Color> colors;
    // Set by OnLoad alone, so a test can tell that the library called it.
    bool loaded = false;
    void OnLoad() override { loaded = true; }
};

struct Blink {
    static void Describe(Fields<Blink>& fields) {
        fields.Optional("period", &Blink::period);
        fields.Optional("count", &Blink::count);
    }
    // The defaults count in the tests: a file that gives count = 5 and no period must yield {0.5,
    // 5}.
    float period = 0.5f;
    int count = 3;
    bool operator==(const Blink&) const = default;
};

// Has a field of many kinds, among them a number, an enumeration, a colour, a nested record,
// references to an asset, a component and an object, and an event, so one type can exercise most
// of the reader.
class Lamp : public Component {
public:
    static void Describe(Fields<Lamp>& fields) {
        fields.Inherit<Component>();
        fields.Optional("intensity", &Lamp::intensity);
        fields.Optional("mode", &Lamp::mode);
        fields.Optional("color", &Lamp::color);
        fields.Optional("blink", &Lamp::blink);
        fields.Optional("palette", &Lamp::palette);
        fields.Optional("partner", &Lamp::partner);
        fields.Optional("aim", &Lamp::aim);
        fields.Optional("onSwitch", &Lamp::onSwitch);
        // Makes the method callable by name from data, as in call(lamp, "SwitchTo", 0.25).
        fields.Method("SwitchTo", &Lamp::SwitchTo);
        fields.Method("AimAt", &Lamp::AimAt);
    }
    float intensity = 1;
    LampMode mode = LampMode::Steady;
    Color color;
    Blink blink;
    Ref<Palette> palette;
    Ref<Lamp> partner;
    Ref<SceneObject> aim;
    WiredEvent onSwitch;
    // Not described, so data cannot set it; -1 means SwitchTo has not been called.
    float switchedTo = -1;

    void SwitchTo(float value) { switchedTo = value; }
    void AimAt(Ref<SceneObject> target) { aim = target; }
};

class Switch : public Component {
public:
    static void Describe(Fields<Switch>& fields) {
        fields.Inherit<Component>();
        // Leaving the field out is an error, where a missing optional field keeps its default.
        fields.Required("lamp", &Switch::lamp);
    }
    Ref<Lamp> lamp;
};

class ContentTest : public WorldTest {
protected:
    // Calls the base first so that its types stay known. Lua files can use only type names that
    // are registered, and an unknown one is reported as an error.
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.AddEnum<LampMode>("LampMode");
        types.AddRecord<Blink>("Blink");
        types.AddAsset<Palette>("Palette");
        types.AddComponent<Lamp>("Lamp");
        types.AddComponent<Switch>("Switch");
    }
    Template* LoadTemplate(std::string_view path) { return GetWorld().Assets().Load<Template>(path); }
};

TEST_F(ContentTest, AFileBecomesATemplateWithItsReferencesResolvedForwardsToo) {
    // Three ways to write a colour: hex digits, hex digits after #, and a list of numbers from 0
    // to 1.
    WriteContent("palettes/warm", R"(return Palette { colors = { "EE3B3B", "#FFC72E", {1, 0.5, 0} } })");
    // Found by `require "lamps"` although it lies under lib.
    WriteContent("lib/lamps", R"(
        local lamps = {}
        function lamps.lamp(fields) return Lamp(fields) end
        return lamps)");
    // The switch on the root refers to `top`, a lamp on the child Head, which comes after the
    // components in the tree. Such a reference can be settled only once the whole tree is known.
    WriteContent("props/post", R"(
        local lamps = require "lamps"
        local top = lamps.lamp { intensity = 2.5, mode = "Blinking", palette = "palettes/warm", blink = { count = 5 } }
        local bottom = Lamp { partner = top, color = "22B8AE" }
        local head = object { name = "Head", position = {0, 3, 0}, components = { top } }
        return object {
            name = "Post", layer = "Props",
            components = { Switch { lamp = top }, bottom },
            children = { head, object { name = "Foot", rotation = {0, 90, 0} } },
        })");
    Template* post = LoadTemplate("props/post");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->Root().Name(), "Post");
    EXPECT_EQ(GetWorld().LayerName(post->Root().Layer()), "Props");
    const Lamp* top = post->Root().FindChild("Head")->Find<Lamp>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->intensity, 2.5f);
    EXPECT_EQ(top->mode, LampMode::Blinking);
    EXPECT_EQ(top->blink, (Blink{0.5f, 5}));
    ASSERT_TRUE(top->palette);
    EXPECT_TRUE(top->palette->loaded);
    EXPECT_EQ(top->palette->colors.size(), 3u);
    EXPECT_EQ(top->palette->colors[1], Color::FromHex(0xFFC72E));
    // Compares addresses: the switch must point at the very lamp on Head, not at an equal one.
    EXPECT_EQ(post->Find<Switch>()->lamp.Get(), top);
    EXPECT_EQ(post->Find<Lamp>()->partner.Get(), top);
    EXPECT_NEAR(post->Root().FindChild("Foot")->LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(GetWorld().Assets().Load<Template>("props/post"), post) << "a second load shares the asset";
}

TEST_F(ContentTest, AnInstanceRemapsReferencesIntoItselfAndKeepsOthers) {
    WriteContent("props/pair", R"(
        local left = Lamp { intensity = 3 }
        local target = object { name = "Target" }
        return object { name = "Pair", components = { left, Lamp { partner = left, aim = target } },
                        children = { target } })");
    Template* pair = LoadTemplate("props/pair");
    ASSERT_NE(pair, nullptr);
    // The copy's references must lead to the copy's own lamp and target. If they still pointed
    // into the template, the copy would act on components that never run.
    SceneObject& copy = GetWorld().Instantiate(*pair);
    const std::vector<Lamp*> lamps = copy.FindAll<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    // FindAll gives the lamps in the order of the components list, so the first is `left` and the
    // second the one that refers to it.
    EXPECT_EQ(lamps[1]->partner.Get(), lamps[0]);
    EXPECT_EQ(lamps[1]->aim.Get(), copy.FindChild("Target"));
    EXPECT_EQ(lamps[0]->intensity, 3);
    EXPECT_TRUE(lamps[0]->IsActiveAndEnabled());
    EXPECT_FALSE(pair->Find<Lamp>()->IsActiveAndEnabled()) << "a template's components never run";

    Template* again = LoadTemplate("props/pair");
    EXPECT_TRUE(pair->Equals(*again));
    pair->Root().Find<Lamp>()->intensity = 4;
    WriteContent("props/other", R"(return object { name = "Pair", components = { Lamp { intensity = 3 } } })");
    EXPECT_FALSE(pair->Equals(*LoadTemplate("props/other")));
}

TEST_F(ContentTest, EventsWiredInDataCallTheirTargetsMethods) {
    // Two calls on one event, with a number and a truth value as arguments. SetEnabled is not
    // among the methods Lamp describes; it comes with the fields inherited from Component.
    WriteContent("props/wired", R"(
        local receiver = Lamp {}
        return object { name = "Wired", components = {
            receiver, Lamp { onSwitch = { call(receiver, "SwitchTo", 0.25), call(receiver, "SetEnabled", false) } } } })");
    SceneObject& wired = GetWorld().Instantiate(*LoadTemplate("props/wired"));
    const std::vector<Lamp*> lamps = wired.FindAll<Lamp>();
    int heard = 0;
    // A listener added in code is heard on the same Raise as the calls wired in data.
    lamps[1]->onSwitch.listeners.Add(lamps[1], [&] { ++heard; });
    lamps[1]->onSwitch.Raise();
    EXPECT_EQ(lamps[0]->switchedTo, 0.25f) << "the copy's event calls the copy, not the template";
    EXPECT_FALSE(lamps[0]->IsEnabled());
    EXPECT_EQ(heard, 1);
}

TEST_F(ContentTest, AWiredArgumentMayNameAnObjectOfTheSameFileAndEachCopyNamesItsOwn) {
    WriteContent("props/aimed", R"(
        local target = object { name = "Target" }
        local lamp = Lamp {}
        return object { name = "Aimed", components = { lamp, Lamp { onSwitch = { call(lamp, "AimAt", target) } } },
                        children = { target } })");
    SceneObject& first = GetWorld().Instantiate(*LoadTemplate("props/aimed"));
    SceneObject& second = GetWorld().Instantiate(*LoadTemplate("props/aimed"));
    // Two copies of one template, so an argument that still named the template's target, or the
    // other copy's, would show up here.
    for (SceneObject* copy : {&first, &second}) {
        const std::vector<Lamp*> lamps = copy->FindAll<Lamp>();
        lamps[1]->onSwitch.Raise();
        EXPECT_EQ(lamps[0]->aim.Get(), copy->FindChild("Target"));
    }
    // Once the named object is gone, the call says so and aims at nothing.
    const std::vector<Lamp*> lamps = first.FindAll<Lamp>();
    // Taken away after the event was wired, and followed by a Step so that the removal has gone
    // through before the event is raised.
    GetWorld().Destroy(first.FindChild("Target"));
    Step();
    LogRecorder log;
    lamps[1]->onSwitch.Raise();
    EXPECT_TRUE(log.Has(Log::Level::Error, "refers to something")) << log.All();
    EXPECT_EQ(lamps[0]->aim.Get(), nullptr);
}

TEST_F(ContentTest, WrongDataGivesOneMessageNamingTheFileTheObjectAndTheField) {
    // `message` is a part of the expected text, so a case names just what matters to it: the file,
    // the object, the field or the reason.
    struct Case {
        const char* lua;
        const char* message;
    };
    const Case cases[] = {
        {R"(return object { name = "A", components = { Lamp { intensity = "bright" } } })",
         "content/bad.lua: A (Lamp) intensity: expected a number, found text"},
        {R"(return object { name = "A", components = { Lamp { brightness = 1 } } })",
         "content/bad.lua: A (Lamp) brightness: Lamp has no such field"},
        {R"(return object { name = "A", components = { Lamp { mode = "Flashing" } } })",
         "A (Lamp) mode: LampMode has no member Flashing"},
        {R"(return object { name = "A", components = { Lamp { blink = { count = 2.5 } } } })",
         "A (Lamp) blink.count: 2.5 is not a whole number"},
        {R"(return object { name = "A", components = { Switch {} } })", "A (Switch) lamp: is required"},
        {R"(return object { name = "A", components = { Lamp { palette = "palettes/none" } } })",
         "A (Lamp) palette: no Palette at \"palettes/none\""},
        {R"(return object { name = "A", components = { Lamp { onSwitch = { call(Lamp {}, "Explode") } } } })",
         "refers to a Lamp that is on no object"},
        {R"(return object { name = "A", components = { Lamp { color = "pink" } } })", "\"pink\" is not a colour"},
        {R"(return object { name = "A", components = { Lamb {} } })", "content/bad.lua:1: unknown type Lamb"},
        {R"(return object { name = "A", components = { Lamp { intensity = os.time() } } })", "unknown name os"},
        {R"(return object { name = "A" )", "content/bad.lua:1: '}' expected"},
        {R"(return Palette { colors = { "EE3B3B", 2 } })", "Palette colors[2]: expected a colour"},
    };
    for (const Case& c : cases) {
        WriteContent("bad", c.lua);
        LogRecorder log;
        // Loaded as the base type Asset because the cases return both objects and palettes.
        GetWorld().Assets().Load<Asset>("bad");
        // Exactly one error: a single mistake must not bring further messages after it.
        EXPECT_EQ(log.Count(Log::Level::Error), 1) << c.lua << "\n" << log.All();
        EXPECT_TRUE(log.Has(Log::Level::Error, c.message)) << c.lua << "\n" << log.All();
        // The cases share one path and loaded assets are shared, so the world starts afresh before
        // the next text is read.
        Relaunch();
    }
}

TEST_F(ContentTest, TheSandboxReachesNothingOutsideTheContent) {
    // A parent folder, an absolute path, a parent hidden inside a path, and a space: each is
    // refused by its text alone, before a file is looked for.
    for (const char* path : {"../secret", "/etc/passwd", "lib/../../x", "a b"}) {
        EXPECT_FALSE(ContentReader::IsSafePath(path)) << path;
    }
    // The same rule must hold for `require` inside a file, where the path comes from the data and
    // not from code.
    WriteContent("escape", R"(return Palette { colors = { require "../../etc/passwd" } })");
    LogRecorder log;
    EXPECT_EQ(GetWorld().Assets().Load<Palette>("escape"), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "is not a content path")) << log.All();
}

TEST_F(ContentTest, RecordsReadAndWriteBothJsonForms) {
    struct Saved {
        static void Describe(Fields<Saved>& fields) {
            fields.Optional("mode", &Saved::mode);
            fields.Optional("blink", &Saved::blink);
            fields.Optional("extra", &Saved::extra);
            fields.Optional("counts", &Saved::counts);
            fields.Optional("names", &Saved::names);
        }
        LampMode mode = LampMode::Steady;
        Blink blink;
        std::optional<Blink> extra;
        std::map<LampMode, int> counts;
        std::vector<std::string> names;
    };
    GetWorld();
    Saved saved;
    saved.counts[LampMode::Blinking] = 2;
    const Value general = WriteRecord(saved, DataForm::General);
    EXPECT_EQ(general["mode"], Value(1)) << "enumerations are numbers in JSON";
    EXPECT_TRUE(general["extra"].IsNull());
    // As a field an enumeration is written as a number, but as the key of a map it is written by
    // its name.
    EXPECT_EQ(general["counts"]["Blinking"], Value(2));
    const Value engine = WriteRecord(saved, DataForm::Engine);
    EXPECT_TRUE(engine["extra"].IsRecord()) << "the engine form writes absent records as defaults";
    EXPECT_TRUE(engine["counts"].IsNull()) << "and has no maps";

    Value::Record text;
    // LampMode has no member with the value 7.
    text.Set("mode", Value(7));
    text.Set("blink", Value());
    text.Set("names", Value(Value::List{Value("a"), Value(), Value("b")}));
    Saved read;
    // Differs from the default of 3, so a null that leaves the record alone can be told from one
    // that resets it.
    read.blink.count = 9;
    ASSERT_TRUE(ReadRecord(Value(text), read, DataForm::General));
    EXPECT_EQ(read.mode, LampMode::Steady) << "a value with no member keeps the default";
    EXPECT_EQ(read.blink.count, 9) << "a null record reads as absent";
    EXPECT_THAT(read.names, ElementsAre("a", "b")) << "null entries are dropped";

    Value::Record wrong;
    // A whole number, but far beyond what the int field `count` can hold, about 2.1e9.
    wrong.Set("blink", Value(Value::Record{{{"count", Value(1e12)}}}));
    EXPECT_FALSE(ReadRecord(Value(wrong), read, DataForm::General)) << "a number that does not fit its field";
    EXPECT_EQ(read.blink.count, 9) << "an unreadable text changes nothing";
}

TEST(NamedEnum, TheMemberListGivesNamesAndTheValuesCWouldGive) {
    using Members = std::vector<std::pair<std::string, int64_t>>;
    struct Case {
        const char* list;
        Members members;
    };
    // A member without a value is one more than the member before it, and the first is 0: Gears =
    // 5 makes Skin 6, and Below = -2 makes Level -1 and Above 0. Line breaks, extra spaces and a
    // trailing comma are allowed, and an empty list has no members.
    const Case cases[] = {
        {"None = 0, Steady = 1, Blinking = 2", {{"None", 0}, {"Steady", 1}, {"Blinking", 2}}},
        {"Back, Front, Off", {{"Back", 0}, {"Front", 1}, {"Off", 2}}},
        {"Coins = 1, Gears = 5, Skin", {{"Coins", 1}, {"Gears", 5}, {"Skin", 6}}},
        {"Below = -2, Level, Above", {{"Below", -2}, {"Level", -1}, {"Above", 0}}},
        {"  Axes,\n  Point ,", {{"Axes", 0}, {"Point", 1}}},
        {"", {}},
    };
    for (const Case& test : cases) EXPECT_EQ(ParseEnumMemberList(test.list), test.members) << test.list;

    // Values have to be plain decimal numbers and names single words. Expressions, hexadecimal, a
    // missing name and a name of two words throw, so they cannot register a wrong value unnoticed.
    for (const char* unreadable : {"Flag = 1 << 2", "Red = 0x10", "= 3", "Twice Over = 1"}) {
        EXPECT_THROW(ParseEnumMemberList(unreadable), std::invalid_argument) << unreadable;
    }
}

TEST_F(ContentTest, AnEnumerationIsRegisteredFromItsOwnDeclaration) {
    const TypeInfo& lamp = TypeOf<LampMode>();
    EXPECT_EQ(lamp.Name(), "LampMode");
    // The lookups return pointers that are null when there is no such name or value, so the test
    // must stop here before it reads through one.
    ASSERT_NE(lamp.EnumValue("Blinking"), nullptr);
    EXPECT_EQ(*lamp.EnumValue("Blinking"), static_cast<int64_t>(LampMode::Blinking));
    ASSERT_NE(lamp.EnumName(1), nullptr);
    EXPECT_EQ(*lamp.EnumName(1), "Steady");
}

}  // namespace
