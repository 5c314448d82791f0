#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class LocalizedText;
}

namespace zolt {

// One row of the result screen's bonus report: the bonus's name with its points,
// popped in when its turn in the count comes.
class ScoreBonusEntry : public engine::Component {
 public:
  struct IdLocalizePair {
    std::string id;               // the bonus provider's id
    std::string localizedString;  // a key of the text tables with one argument, the points
  };

  ScoreBonusEntry(engine::LocalizedText& label, std::vector<IdLocalizePair> idLocalizePairs)
      : _localizeStringEvent(&label), _idLocalizePairs(std::move(idLocalizePairs)) {}

  // The label names the bonus of this id; an id without a pair reads as a plain bonus.
  void Fetch(const std::string& id, int value);
  void Show();

  int Value = 0;

 protected:
  void OnDestroy() override;

 private:
  engine::LocalizedText* _localizeStringEvent;
  std::vector<IdLocalizePair> _idLocalizePairs;
  engine::TweenHandle _show;
};

}  // namespace zolt
