// Writes sample save graphs with the stock binary formatter and prints a
// canonical dump of any stream, so the C++ codec can be checked against it.
//   nrbf_interop.exe write <dir>     one <sample>.bin per sample graph
//   nrbf_interop.exe dump <file>     canonical text of the decoded graph
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class NrbfInterop
{
    // Every string is its own object, as in real save data built at run time.
    static string S(string s) { return new string(s.ToCharArray()); }

    static Dictionary<string, object> Scalars()
    {
        var d = new Dictionary<string, object>();
        d[S("int")] = 42;
        d[S("negative")] = -7;
        d[S("short")] = (short)-12;
        d[S("uint")] = 4000000000u;
        d[S("ushort")] = (ushort)65000;
        d[S("yes")] = true;
        d[S("no")] = false;
        d[S("float")] = 0.25f;
        d[S("text")] = S("hello, wörld");
        d[S("empty_text")] = S("");
        d[S("date")] = new DateTime(2023, 5, 17, 8, 30, 0, DateTimeKind.Unspecified);
        d[S("date_utc")] = new DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind.Utc);
        d[S("date_local")] = new DateTime(2022, 12, 31, 23, 59, 59, DateTimeKind.Local);
        d[S("nothing")] = null;
        d[S("long")] = -9000000000L;
        d[S("double")] = 1.5;
        d[S("byte")] = (byte)200;
        return d;
    }

    static Dictionary<string, object> Nested()
    {
        var inner = new Dictionary<string, object>();
        inner[S("val")] = 17;
        var deeper = new Dictionary<string, object>();
        deeper[S("leaf")] = S("deep");
        inner[S("child")] = deeper;
        var emptied = new Dictionary<string, object>();
        emptied[S("gone")] = 1;
        emptied.Remove("gone");
        var d = new Dictionary<string, object>();
        d[S("first")] = inner;
        d[S("empty")] = new Dictionary<string, object>();
        d[S("emptied")] = emptied;
        d[S("after")] = 3;
        var big = new Dictionary<string, object>();
        for (int i = 0; i < 20; i++) big[S("k" + i)] = i;
        d[S("big")] = big;
        return d;
    }

    static Dictionary<string, object> Lists()
    {
        var d = new Dictionary<string, object>();
        var marked = new List<string>();
        marked.Add(S("a")); marked.Add(S("b")); marked.Add(S("c"));
        d[S("marked")] = marked;
        var records = new List<DateTime>();
        records.Add(new DateTime(2023, 1, 1)); records.Add(new DateTime(2023, 1, 2));
        d[S("records")] = records;
        var coords = new List<SerializableVec2Int>();
        for (int i = 0; i < 5; i++) coords.Add(new SerializableVec2Int(i, -i));
        d[S("coords")] = coords;
        var plants = new List<PlantData>();
        plants.Add(new PlantData { name = S("rose"), growthLevel = 2, growthPoint = 0.5f, state = Plant.State.Sprout,
                                   lastWateredTime = new DateTime(2023, 3, 3), stateChangedTime = new DateTime(2023, 3, 4) });
        d[S("plant_data")] = plants;
        d[S("none")] = new List<string>();
        var pairs = new List<ContainerObjectPair>();
        pairs.Add(new ContainerObjectPair { containerNumber = 1, shapeId = 9 });
        d[S("pair_list")] = pairs;
        return d;
    }

    static Dictionary<string, object> Maps()
    {
        var d = new Dictionary<string, object>();
        var daily = new Dictionary<DateTime, int>();
        daily[new DateTime(2023, 6, 1)] = 120;
        daily[new DateTime(2023, 6, 2)] = 340;
        d[S("daily")] = daily;
        var timers = new Dictionary<SerializableVec2Int, int>();
        timers[new SerializableVec2Int(3, 4)] = 5;
        timers[new SerializableVec2Int(-1, 0)] = 6;
        d[S("timers")] = timers;
        var unique = new HashSet<string>();
        unique.Add(S("install")); unique.Add(S("level_5"));
        d[S("unique")] = unique;
        d[S("no_unique")] = new HashSet<string>();
        var acc = new Dictionary<string, object>();
        acc[S("rank")] = (short)3;
        d[S("ads_event_acc")] = acc;
        return d;
    }

    static Dictionary<string, object> Records()
    {
        var d = new Dictionary<string, object>();
        var board = new GameBoardSaveData();
        board.cellData = new CellSaveData[3];
        for (int i = 0; i < 3; i++)
            board.cellData[i] = new CellSaveData { count = i + 1, themeIndex = 2 * i, isStar = i == 1, isCounterBlock = i == 2, x = i, y = 7 - i };
        d[S("board")] = board;
        var pairs = new ContainerObjectPair[2];
        pairs[0] = new ContainerObjectPair { containerNumber = 0, shapeId = 11 };
        pairs[1] = new ContainerObjectPair { containerNumber = 1, shapeId = 12 };
        d[S("container_pairs")] = pairs;
        var counter = new ComboCounter.CountingData();
        counter.multi = new int[] { 1, 2, 3, 4, 5, 6 };
        counter.combo = new int[] { 0, 1, 0, 2, 0, 3, 0, 4 };
        d[S("counter")] = counter;
        d[S("state")] = Plant.State.Grown;
        var quest = new DailyQuest { name = S("clear_lines"), Objective = 30, Current = 12, Day = new DateTime(2023, 7, 7), QuestType = DailyQuest.Type.Score };
        d[S("current_quest")] = quest;
        d[S("numbers")] = new int[] { 10, 20, 30 };
        d[S("spot")] = new SerializableVec2Int(8, 9);
        return d;
    }

    static readonly string[] Names = { "scalars", "nested", "lists", "maps", "records" };

    static object Sample(string name)
    {
        switch (name)
        {
            case "scalars": return Scalars();
            case "nested": return Nested();
            case "lists": return Lists();
            case "maps": return Maps();
            case "records": return Records();
        }
        throw new ArgumentException(name);
    }

    static string Num(object v)
    {
        if (v is float) return ((float)v).ToString("R", CultureInfo.InvariantCulture);
        if (v is double) return ((double)v).ToString("R", CultureInfo.InvariantCulture);
        return Convert.ToString(v, CultureInfo.InvariantCulture);
    }

    static void Dump(object v, StringBuilder sb)
    {
        if (v == null) { sb.Append("null"); return; }
        Type t = v.GetType();
        if (v is string) { sb.Append("\"").Append((string)v).Append("\""); return; }
        if (v is DateTime)
        {
            var dt = (DateTime)v;
            sb.Append("DateTime(").Append(dt.Ticks).Append(",").Append(dt.Kind).Append(")");
            return;
        }
        if (t.IsEnum) { sb.Append(t.FullName).Append("(").Append(Convert.ToInt32(v)).Append(")"); return; }
        if (t.IsPrimitive) { sb.Append(t.Name).Append("(").Append(Num(v)).Append(")"); return; }
        if (v is IDictionary)
        {
            sb.Append(t.Name).Append("{");
            foreach (DictionaryEntry e in (IDictionary)v)
            {
                Dump(e.Key, sb); sb.Append("="); Dump(e.Value, sb); sb.Append(";");
            }
            sb.Append("}");
            return;
        }
        if (v is IEnumerable)
        {
            sb.Append(t.Name).Append("[");
            foreach (object o in (IEnumerable)v) { Dump(o, sb); sb.Append(","); }
            sb.Append("]");
            return;
        }
        sb.Append(t.FullName).Append("{");
        foreach (FieldInfo f in t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
        {
            sb.Append(f.Name).Append("="); Dump(f.GetValue(v), sb); sb.Append(";");
        }
        sb.Append("}");
    }

    public static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "write")
        {
            foreach (string n in Names)
                using (var f = File.Create(Path.Combine(args[1], n + ".bin")))
                    new BinaryFormatter().Serialize(f, Sample(n));
            return 0;
        }
        if (args.Length == 2 && args[0] == "dump")
        {
            object graph;
            using (var f = File.OpenRead(args[1]))
                graph = new BinaryFormatter().Deserialize(f);
            var sb = new StringBuilder();
            Dump(graph, sb);
            Console.Out.Write(sb.ToString());
            return 0;
        }
        Console.Error.WriteLine("usage: nrbf_interop.exe write <dir> | dump <file>");
        return 2;
    }
}
