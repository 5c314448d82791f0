// Times the stock binary formatter on the same save graph as nrbf_bench.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class MonoBench
{
    static Dictionary<string, object> GameSave()
    {
        var board = new GameBoardSaveData { cellData = new CellSaveData[100] };
        for (int i = 0; i < 100; i++)
            board.cellData[i] = new CellSaveData { count = i % 7, themeIndex = i % 5, isStar = i % 11 == 0,
                                                   isCounterBlock = i % 13 == 0, x = i % 10, y = i / 10 };
        var gameBoard = new Dictionary<string, object>();
        gameBoard["board"] = board;
        var pairs = new ContainerObjectPair[3];
        for (int i = 0; i < 3; i++) pairs[i] = new ContainerObjectPair { containerNumber = i, shapeId = 20 + i };
        var panel = new Dictionary<string, object>();
        panel["container_pairs"] = pairs;
        var score = new Dictionary<string, object>();
        score["score"] = 48210;
        score["best"] = 120400;
        var counting = new ComboCounter.CountingData { multi = new int[6], combo = new int[8] };
        for (int i = 0; i < 6; i++) counting.multi[i] = i * 3;
        for (int i = 0; i < 8; i++) counting.combo[i] = i;
        var combo = new Dictionary<string, object>();
        combo["counter"] = counting;
        var level = new Dictionary<string, object>();
        level["level"] = 7;
        level["progress"] = 0.625f;
        level["started"] = new DateTime(2024, 2, 3, 10, 0, 0);
        var root = new Dictionary<string, object>();
        root["mode"] = "normal";
        root["turn"] = 86;
        root["game_board_normal0"] = gameBoard;
        root["shape_object_panel"] = panel;
        root["score"] = score;
        root["combo_counter_normal0"] = combo;
        root["in_game_level"] = level;
        return root;
    }

    public static int Main(string[] args)
    {
        int iterations = args.Length > 0 ? int.Parse(args[0]) : 2000;
        var save = GameSave();
        byte[] bytes;
        using (var ms = new MemoryStream()) { new BinaryFormatter().Serialize(ms, save); bytes = ms.ToArray(); }
        for (int i = 0; i < 200; i++)  // warm-up: JIT and caches
        {
            using (var ms = new MemoryStream()) new BinaryFormatter().Serialize(ms, save);
            using (var ms = new MemoryStream(bytes)) new BinaryFormatter().Deserialize(ms);
        }
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++)
            using (var ms = new MemoryStream()) new BinaryFormatter().Serialize(ms, save);
        double encodeUs = sw.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        sw.Restart();
        for (int i = 0; i < iterations; i++)
            using (var ms = new MemoryStream(bytes)) new BinaryFormatter().Deserialize(ms);
        double decodeUs = sw.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        Console.WriteLine("mono_stream_bytes {0}", bytes.Length);
        Console.WriteLine("mono_encode_us {0:F2}", encodeUs);
        Console.WriteLine("mono_decode_us {0:F2}", decodeUs);
        return 0;
    }
}
