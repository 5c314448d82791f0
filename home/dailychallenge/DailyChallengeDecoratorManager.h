#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/time/DateTime.h"
#include "skin_model/model/EquippableItem.h"

namespace zolt {

class Equipment;
class GameCloseEvent;

// A dressed day: its calendar colour, the skin worn for its game and the look of
// the screen's background while it is selected.
struct DailyChallengeDecorator {
  engine::Color color;
  std::shared_ptr<EquippableItem> skin;  // may be null: colour only
  std::shared_ptr<engine::Material> backgroundMaterial;  // may be null: the default look
};

// The per-date decorations. Playing a decorated day lends its skin for that game:
// the player's own skin goes back on at the first game close after it, however
// many times Play was pressed before the game opened.
class DailyChallengeDecoratorManager : public engine::Component {
 public:
  struct Date {
    int Year = 0, Month = 0, Day = 0;
  };
  struct DecoratorData {
    std::shared_ptr<const DailyChallengeDecorator> decorator;
    std::vector<Date> dates;
  };

  using SkinById = std::function<std::shared_ptr<EquippableItem>(int id)>;
  // The decorations file: {"decoratorDatas": [{"decorator": {"color", "skin",
  // "backgroundMaterial": {property: value}}, "dates": ["YYYY-MM-DD", ...]}]}.
  // A bad entry, date or skin id throws with the file and the field.
  static std::vector<DecoratorData> LoadDecoratorDatas(const engine::ContentNode& file, const SkinById& skinById);

  explicit DailyChallengeDecoratorManager(Equipment* equipment) : _equipment(equipment) {}
  ~DailyChallengeDecoratorManager() override { OnDestroy(); }

  std::vector<DecoratorData> _decoratorDatas;

  // Later data win for a date listed twice.
  void Initialize();
  const DailyChallengeDecorator* GetDecorator(const Korvi::DateTime& date) const;
  void HandleDecoration(const Korvi::DateTime& date);
  bool IsLending() const { return _lending; }

 protected:
  void OnDestroy() override;

 private:
  void ResetSkinOnGameClosed(const GameCloseEvent& e);

  Equipment* _equipment;
  std::shared_ptr<EquippableItem> _originalSkin;
  bool _lending = false;
  std::map<int, std::map<int, std::map<int, std::shared_ptr<const DailyChallengeDecorator>>>> _decoratorDictionary;
};

}  // namespace zolt
