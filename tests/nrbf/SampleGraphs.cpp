/*
 * Builds five fixed object graphs that serve as input for the save codec, each picked by a string
 * name. Build hands the name to one of the builders in the anonymous namespace, and Names returns
 * the same strings, so a caller can loop over one and feed the other. Each builder fills local
 * containers with constants and moves them into a parent that it returns, so nothing is shared
 * between calls. Cell and Vec2Int are visible outside as well, for callers that need a single
 * record.
 */
#include "SampleGraphs.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Korvi::Save::Nrbf::Samples {

namespace {

DateTime Date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0, DateTimeKind k = DateTimeKind::Unspecified)
{
    return DateTime::FromYmd(y, m, d, hh, mm, ss, k);
}

// The type name uses the .NET form in which a plus sign joins a nested type to its outer type, as
// in "Plant+State".
SaveEnum Enum(const char* type, int value)
{
    return SaveEnum{type, std::string(kGameAssemblyName), value};
}

SaveDict Scalars()
{
    SaveDict d;
    d.Set("int", 42);
    d.Set("negative", -7);
    // The width is spelled out because a bare -12 would be an int, and the graph would then lose
    // its 16-bit case.
    d.Set("short", std::int16_t{-12});
    // Above the signed 32-bit maximum of 2147483647: read back as signed it would turn into
    // -294967296. The ushort below (65000 as -536) and the byte (200 as -56) probe the same
    // mistake.
    d.Set("uint", std::uint32_t{4000000000u});
    d.Set("ushort", std::uint16_t{65000});
    d.Set("yes", true);
    d.Set("no", false);
    d.Set("float", 0.25f);
    // The two escaped bytes are one UTF-8 character, so the text has 12 characters but 13 bytes,
    // and a length counted in characters would be wrong.
    d.Set("text", "hello, w\xc3\xb6rld");
    d.Set("empty_text", "");
    d.Set("date", Date(2023, 5, 17, 8, 30, 0));
    d.Set("date_utc", Date(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    d.Set("date_local", Date(2022, 12, 31, 23, 59, 59, DateTimeKind::Local));
    d.Set("nothing", nullptr);
    d.Set("long", std::int64_t{-9000000000LL});
    d.Set("double", 1.5);
    d.Set("byte", std::uint8_t{200});
    return d;
}

SaveDict Nested()
{
    // Children are filled first because each is moved into its parent; a local must not be used
    // again after its move.
    SaveDict deeper;
    deeper.Set("leaf", "deep");
    SaveDict inner;
    inner.Set("val", 17);
    inner.Set("child", std::move(deeper));
    SaveDict emptied;
    // Set by hand on a dictionary without entries, unlike "empty" below, which keeps its default
    // counters.
    emptied.version = 2; // one insert, one remove
    emptied.hashSize = 3;
    SaveDict big;
    for (int i = 0; i < 20; ++i) {
        big.Set(fmt::format("k{}", i), i);
    }
    SaveDict d;
    d.Set("first", std::move(inner));
    d.Set("empty", SaveDict{});
    d.Set("emptied", std::move(emptied));
    // A plain value placed after nested ones, so a reader that loses its place inside them gets
    // this entry wrong.
    d.Set("after", 3);
    d.Set("big", std::move(big));
    return d;
}

SaveDict Lists()
{
    SaveDict d;
    SaveList marked(TypeRef::String());
    marked.Add("a");
    marked.Add("b");
    marked.Add("c");
    d.Set("marked", std::move(marked));
    SaveList records(TypeRef::Of(PrimitiveType::DateTime));
    records.Add(Date(2023, 1, 1));
    records.Add(Date(2023, 1, 2));
    d.Set("records", std::move(records));
    SaveList coords(TypeRef::GameStruct("SerializableVec2Int"));
    for (int i = 0; i < 5; ++i) {
        // Runs from (0, 0) to (4, -4), so negative members occur too.
        coords.Add(Vec2Int(i, -i));
    }
    d.Set("coords", std::move(coords));
    SaveList plants(TypeRef::GameStruct("PlantData"));
    SaveRecord plant("PlantData", true);
    plant.Add("name", "rose", TypeRef::String())
        .Add("growthLevel", 2)
        .Add("growthPoint", 0.5f)
        .Add("state", Enum("Plant+State", 1))
        .Add("lastWateredTime", Date(2023, 3, 3))
        .Add("stateChangedTime", Date(2023, 3, 4));
    plants.Add(std::move(plant));
    d.Set("plant_data", std::move(plants));
    // With no elements to look at, the element type can come only from this argument.
    d.Set("none", SaveList(TypeRef::String()));
    SaveList pairs(TypeRef::GameClass("ContainerObjectPair"));
    SaveRecord pair("ContainerObjectPair");
    pair.Add("containerNumber", 1).Add("shapeId", 9);
    pairs.Add(std::move(pair));
    d.Set("pair_list", std::move(pairs));
    return d;
}

SaveDict Maps()
{
    SaveDict d;
    SaveMap daily(TypeRef::Of(PrimitiveType::DateTime), TypeRef::Of(PrimitiveType::Int32));
    daily.Add(Date(2023, 6, 1), 120);
    daily.Add(Date(2023, 6, 2), 340);
    d.Set("daily", std::move(daily));
    SaveMap timers(TypeRef::GameStruct("SerializableVec2Int"), TypeRef::Of(PrimitiveType::Int32));
    timers.Add(Vec2Int(3, 4), 5);
    timers.Add(Vec2Int(-1, 0), 6);
    d.Set("timers", std::move(timers));
    SaveSet unique;
    unique.Add("install");
    unique.Add("level_5");
    d.Set("unique", std::move(unique));
    d.Set("no_unique", SaveSet{});
    SaveDict acc;
    acc.Set("rank", std::int16_t{3});
    d.Set("ads_event_acc", std::move(acc));
    return d;
}

SaveDict Records()
{
    SaveDict d;
    SaveArray cells(TypeRef::GameClass("CellSaveData"));
    for (int i = 0; i < 3; ++i) {
        // For i = 1 this is Cell(2, 2, true, false, 1, 6): the star flag is set only there and the
        // counter flag only for i = 2, so the cells all differ.
        cells.Add(Cell(i + 1, 2 * i, i == 1, i == 2, i, 7 - i));
    }
    SaveRecord board("GameBoardSaveData");
    board.Add("cellData", std::move(cells));
    d.Set("board", std::move(board));
    SaveArray pairs(TypeRef::GameClass("ContainerObjectPair"));
    for (int i = 0; i < 2; ++i) {
        SaveRecord p("ContainerObjectPair");
        p.Add("containerNumber", i).Add("shapeId", 11 + i);
        pairs.Add(std::move(p));
    }
    d.Set("container_pairs", std::move(pairs));
    SaveArray multi(TypeRef::Of(PrimitiveType::Int32));
    for (int v : {1, 2, 3, 4, 5, 6}) {
        multi.Add(v);
    }
    SaveArray combo(TypeRef::Of(PrimitiveType::Int32));
    for (int v : {0, 1, 0, 2, 0, 3, 0, 4}) {
        combo.Add(v);
    }
    SaveRecord counter("ComboCounter+CountingData");
    counter.Add("multi", std::move(multi)).Add("combo", std::move(combo));
    d.Set("counter", std::move(counter));
    d.Set("state", Enum("Plant+State", 2));
    SaveRecord quest("DailyQuest");
    quest.Add("name", "clear_lines", TypeRef::String())
        .Add("<Objective>k__BackingField", std::uint16_t{30})
        .Add("<Current>k__BackingField", std::uint16_t{12})
        .Add("<Day>k__BackingField", Date(2023, 7, 7))
        .Add("<QuestType>k__BackingField", Enum("DailyQuest+Type", 1));
    d.Set("current_quest", std::move(quest));
    SaveArray numbers(TypeRef::Of(PrimitiveType::Int32));
    for (int v : {10, 20, 30}) {
        numbers.Add(v);
    }
    d.Set("numbers", std::move(numbers));
    d.Set("spot", Vec2Int(8, 9));
    return d;
}

} // namespace

// The position is stored as one text, so x = 1 and y = 6 become "1,6", not a nested Vec2Int
// record.
SaveRecord Cell(int count, int themeIndex, bool isStar, bool isCounterBlock, int x, int y)
{
    SaveRecord c("CellSaveData");
    c.serializable = true;
    c.Add("count", count)
        .Add("themeIndex", themeIndex)
        .Add("isStar", isStar)
        .Add("isCounterBlock", isCounterBlock)
        .Add("coords", fmt::format("{},{}", x, y));
    return c;
}

SaveRecord Vec2Int(int x, int y)
{
    // The second argument is true for the records whose lists name them through
    // TypeRef::GameStruct, and left out for those named through GameClass.
    SaveRecord v("SerializableVec2Int", true);
    v.Add("x", x).Add("y", y);
    return v;
}

std::vector<std::string> Names()
{
    return {"scalars", "nested", "lists", "maps", "records"};
}

// The match is exact, and an unknown name throws with that name as the message. A new graph needs
// a line here and an entry in Names.
SaveDict Build(const std::string& name)
{
    if (name == "scalars") return Scalars();
    if (name == "nested") return Nested();
    if (name == "lists") return Lists();
    if (name == "maps") return Maps();
    if (name == "records") return Records();
    throw std::invalid_argument(name);
}

} // namespace Korvi::Save::Nrbf::Samples
