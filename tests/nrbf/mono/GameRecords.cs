// The game's serializable records as the game assembly declares them. Built
// into "Assembly-CSharp.dll" so the library name on the wire matches the one
// the codec writes.
using System;
using System.Runtime.Serialization;

[Serializable]
public class CellSaveData : ISerializable
{
    public int count;
    public int themeIndex;
    public bool isStar;
    public bool isCounterBlock;
    public int x;
    public int y;

    public CellSaveData() { }

    protected CellSaveData(SerializationInfo info, StreamingContext context)
    {
        count = info.GetInt32("count");
        themeIndex = info.GetInt32("themeIndex");
        isStar = info.GetBoolean("isStar");
        isCounterBlock = info.GetBoolean("isCounterBlock");
        string[] parts = info.GetString("coords").Split(',');
        x = int.Parse(parts[0]);
        y = int.Parse(parts[1]);
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context)
    {
        info.AddValue("count", count);
        info.AddValue("themeIndex", themeIndex);
        info.AddValue("isStar", isStar);
        info.AddValue("isCounterBlock", isCounterBlock);
        info.AddValue("coords", x + "," + y);
    }
}

[Serializable]
public class GameBoardSaveData
{
    public CellSaveData[] cellData;
}

[Serializable]
public class ContainerObjectPair
{
    public int containerNumber;
    public int shapeId;
}

public class ComboCounter
{
    [Serializable]
    public class CountingData
    {
        public int[] multi;
        public int[] combo;
    }
}

[Serializable]
public struct SerializableVec2Int
{
    public int x;
    public int y;
    public SerializableVec2Int(int x, int y) { this.x = x; this.y = y; }
}

public class Plant
{
    public enum State { Seed, Sprout, Grown, Withered }
}

[Serializable]
public struct PlantData
{
    public string name;
    public int growthLevel;
    public float growthPoint;
    public Plant.State state;
    public DateTime lastWateredTime;
    public DateTime stateChangedTime;
}

[Serializable]
public class DailyQuest
{
    public enum Type { Play, Score, Combo }

    public string name;
    public ushort Objective { get; set; }
    public ushort Current { get; set; }
    public DateTime Day { get; set; }
    public Type QuestType { get; set; }
}
