#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "features/conversation/ConversationTutorialData.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace zolt {

class ButtonTutorialFinger;
class ConversationPlayer;
class TutorialScreen;

// The app-wide tutorial overlay: the dimmer with its hole, the pointing finger, the
// character's speech layouts and the conversation table.
class TutorialSystem {
 public:
  // The overlay's canvas order: over the board and the game's labels, under popups.
  static constexpr int kOverlayOrder = 20;

  // Builds the overlay in the engine's persistent scene; a second call builds a new
  // one and forgets the first.
  void Initialize(engine::Engine& engine);
  // Rows are added in order; a bad row throws, keeping the rows before it.
  void InitializeDictionary(const std::string& csvText);

  void EnableScreen();
  void DisableScreen();
  // Points at the emphasised target; a target must have been emphasised.
  void EnableFinger();
  void DisableFinger();
  void EmphasizeTarget(engine::RectTransform& target);
  void EmphasizeTarget(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax);
  void Unemphasize();

  // Plays the lines with these ids (unknown ids are left out): the character says
  // each line's text, a tap goes on.
  engine::Task<> ShowConversation(std::vector<int> ids);

  TutorialScreen* Screen() const { return _tutorialScreen; }
  ButtonTutorialFinger* Finger() const { return _tutorialFinger; }
  ConversationPlayer* Conversation() const { return _conversation; }
  const std::map<int, ConversationTutorialData>& Lines() const { return _conversationTutorialDatas; }
  engine::GameObject* Overlay() const { return _overlay; }

 private:
  engine::GameObject* _overlay = nullptr;
  TutorialScreen* _tutorialScreen = nullptr;
  ButtonTutorialFinger* _tutorialFinger = nullptr;
  ConversationPlayer* _conversation = nullptr;
  std::map<int, ConversationTutorialData> _conversationTutorialDatas;
};

}  // namespace zolt
