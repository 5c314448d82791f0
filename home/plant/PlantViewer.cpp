/*
 * Shows a plant's data directly or animates changes to it, by tweening the parent's scale, a
 * material's brightness and the picture's wither value. Watering raises a flag that falls when the
 * drop lands. Growth and mood changes arriving while it is up are stored as closures, and the end
 * of the splash animation runs them in the order they came. Closing the world during the fall
 * discards them.
 */
#include "home/plant/PlantViewer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "home/plant/PlantClock.h"
#include "home/plant/PlantWitherIndex.h"
#include "home/screen/widgets/ParticleCollisionCallbackHandler.h"

namespace zolt {

using engine::Ease;
using engine::Tween;

namespace {

struct Mood {
  PlantState state;
  engine::Color face;
  engine::Color text;
  const char* key;
};

// One entry per mood: the face's colour, the text's colour and its text. The texts
// are dark shades of their faces, readable on the white balloon.
constexpr Mood kMoods[] = {
    {PlantState::Happy, {1.0f, 0.82f, 0.3f, 1}, {0.6f, 0.3f, 0.0f, 1}, "plant_mood_happy"},
    {PlantState::Perfect, {0.5f, 0.85f, 0.4f, 1}, {0.1f, 0.4f, 0.1f, 1}, "plant_mood_perfect"},
    {PlantState::Satisfied, {0.55f, 0.8f, 0.95f, 1}, {0.1f, 0.3f, 0.6f, 1}, "plant_mood_satisfied"},
    {PlantState::Thirsty, {0.95f, 0.65f, 0.35f, 1}, {0.6f, 0.25f, 0.0f, 1}, "plant_mood_thirsty"},
    {PlantState::Dry, {0.6f, 0.55f, 0.5f, 1}, {0.35f, 0.3f, 0.25f, 1}, "plant_mood_dry"},
    {PlantState::Recovering, {0.7f, 0.6f, 0.95f, 1}, {0.35f, 0.2f, 0.65f, 1}, "plant_mood_recovering"},
};

// A state without an entry falls back to the Perfect mood, so callers always get a valid
// reference.
const Mood& MoodOf(PlantState s) {
  for (const Mood& m : kMoods)
    if (m.state == s) return m;
  return kMoods[1];
}

}  // namespace

// Targets for PlayWither's tween. Recovering lies between Thirsty and Dry, so going from Dry to
// Recovering takes the value from 1 down to 0.5.
float PlantViewer::GetWitherValue(PlantState state) {
  switch (state) {
    case PlantState::Happy:
    case PlantState::Perfect: return 0;
    case PlantState::Satisfied: return 0.1f;
    case PlantState::Thirsty: return 0.25f;
    case PlantState::Dry: return 1;
    case PlantState::Recovering: return 0.5f;
  }
  return 0;
}

// The particle reference reads the member parts_, not the parameter, which has been moved from by
// then. This relies on parts_ being declared before waterParticles_.
PlantViewer::PlantViewer(Parts parts) : parts_(std::move(parts)), waterParticles_(parts_.waterParticleSystem) {}

void PlantViewer::Awake() {
  _lighterProperty = engine::Material::PropertyToID("Lighter");
  if (parts_.recoveringParticleSystem) parts_.recoveringParticleSystem->SetActive(false);
}

void PlantViewer::Update() {
  // A preview of the ten pictures, for whoever authors them; debug builds only.
  if (!PlantClock::IsDebug()) return;
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  static constexpr engine::Key kKeys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,
                                          engine::Key::Alpha4, engine::Key::Alpha5, engine::Key::Alpha6,
                                          engine::Key::Alpha7, engine::Key::Alpha8, engine::Key::Alpha9};
  // Keys 1 to 9 show levels 0 to 8, and key 0 shows level 9. They take the normal growth path, so
  // a preview is animated and also waits for a falling drop.
  for (int i = 0; i < 9; ++i)
    if (e->input().GetKeyDown(kKeys[i])) ChangeGrowthLevel(i);
  if (e->input().GetKeyDown(engine::Key::Alpha0)) ChangeGrowthLevel(9);
}

void PlantViewer::OnDisable() {
  // A drop still falling when the world closes never lands: without this the
  // queued growth and mood changes would wait for the next watering's drop.
  // The next opening shows the plant as it is anyway.
  if (!_isWaterAnimationPlaying) return;
  _dropLanded.Dispose();
  _isWaterAnimationPlaying = false;
  _sequenceBuffer.clear();
  if (engine::ParticleSystem* drop = waterParticles_.get()) drop->Clear();
}

void PlantViewer::SetLighter(float v) {
  if (parts_.plantMaterial) parts_.plantMaterial->SetFloat(_lighterProperty, v);
}

float PlantViewer::Lighter() const { return parts_.plantMaterial ? parts_.plantMaterial->GetFloat(_lighterProperty) : 0; }

engine::TweenHandle PlantViewer::LighterTo(float v, float seconds) {
  engine::TweenHandle h = Tween::To([this] { return Lighter(); }, [this](float x) { SetLighter(x); }, v, seconds);
  h.SetLink(*this);
  return h;
}

void PlantViewer::ShowMoodParticles(PlantState state) {
  // Both systems are set on each call, so the previous mood's particles stop. Recovering turns on
  // the first, Happy the second, and the other moods neither.
  if (parts_.recoveringParticleSystem) parts_.recoveringParticleSystem->SetActive(state == PlantState::Recovering);
  if (parts_.perfectParticleSystem) parts_.perfectParticleSystem->SetActive(state == PlantState::Happy);
}

void PlantViewer::ViewImmediately(const PlantData& plantData) {
  // The picture shown stays when it already is this level's.
  const bool sameLevel = _currentPlantObject && _plantData.growthLevel == plantData.growthLevel;
  _plantData = plantData;
  if (parts_.nameText) parts_.nameText->SetText(plantData.name);
  if (!sameLevel) {
    // _plantData already holds the new level here, so LoadPlantObject would take the old picture
    // for the right one and return. Going from level 2 to 5, it would compare 5 with 5; the -1
    // forces the load.
    _plantData.growthLevel = -1;
    LoadPlantObject(plantData.growthLevel);
    _plantData.growthLevel = plantData.growthLevel;
  }
  PlayWither(plantData.state);
  // ShowStateBalloon scales up from the current size, so the balloon has to start at zero to pop
  // in.
  if (parts_.stateBalloon) parts_.stateBalloon->transform().SetLocalScale({0, 0, 1});
  ShowStateBalloon(plantData.state);
  ShowMoodParticles(plantData.state);
}

// The level is not recorded here: callers store it in _plantData.growthLevel after the call,
// because the first check compares against it.
void PlantViewer::LoadPlantObject(int level) {
  if (_currentPlantObject && level == _plantData.growthLevel) return;
  if (!parts_.plantParent || !parts_.levelTemplate) return;
  if (_currentPlantObject)
    if (engine::Engine* e = engine::Engine::Current()) e->Destroy(*_currentPlantObject);
  const float wither = _plantWitherIndex ? _plantWitherIndex->wither : 0;
  // Levels outside 0 to 9 use the nearest picture, so level 12 builds picture 9.
  engine::GameObject& go = parts_.levelTemplate(*parts_.plantParent, std::clamp(level, 0, 9));
  go.transform().SetLocalPosition({0, 0, 0});
  go.transform().SetLocalScale({0.5f, 0.5f, 1});
  _currentPlantObject = &go;
  _plantWitherIndex = go.GetComponent<PlantWitherIndex>();
  // The new picture takes over the old one's withering, so a Thirsty plant at 0.25 does not look
  // fresh again just because it grew.
  if (_plantWitherIndex) _plantWitherIndex->wither = wither;
}

void PlantViewer::PlayWither(PlantState state) {
  // Stops the previous tween so that two of them do not write the same value. Without an index
  // there is nothing to animate, and the done event fires at once so listeners still hear of the
  // change.
  _witherTween.Kill();
  if (!_plantWitherIndex) {
    OnPlantStateTransitionDone.OnNext(state);
    return;
  }
  // The tween works on the index it started with and is linked to that object, since growth can
  // replace the picture within the three seconds.
  PlantWitherIndex* index = _plantWitherIndex;
  _witherTween = Tween::To([index] { return index->wither; }, [index](float w) { index->wither = w; },
                           GetWitherValue(state), 3.0f);
  _witherTween.SetEase(Ease::InOutQuad).SetLink(index->gameObject()).OnComplete([this, state] {
    OnPlantStateTransitionDone.OnNext(state);
  });
}

engine::TweenHandle PlantViewer::ShowStateBalloon(PlantState state) {
  const Mood& mood = MoodOf(state);
  if (parts_.stateFace) parts_.stateFace->SetColor(mood.face);
  if (parts_.stateText) {
    parts_.stateText->SetColor(mood.text);
    auto* localized = parts_.stateText->gameObject().GetComponent<engine::LocalizedText>();
    // Without a LocalizedText component the raw key is displayed.
    if (localized)
      localized->Set(mood.key);
    else
      parts_.stateText->SetText(mood.key);
  }
  if (!parts_.stateBalloon) return {};
  engine::TweenHandle h = Tween::Scale(parts_.stateBalloon->transform(), 1.0f, 0.5f);
  h.SetDelay(0.2f).SetEase(Ease::OutBack);
  return h;
}

void PlantViewer::ChangeState(PlantState from, PlantState to) {
  (void)from;
  // The mood is stored at once even if its animation has to wait, so shownData can be ahead of the
  // picture.
  _plantData.state = to;
  PlaySequence([this, to] {
    _stateTween.Kill();
    PlayWither(to);
    if (parts_.stateBalloon) {
      _stateTween = Tween::Scale(parts_.stateBalloon->transform(), 0.0f, 0.5f);
      // The face and text change only once the balloon has shrunk to nothing, which hides the
      // swap.
      _stateTween.SetEase(Ease::InBack).OnComplete([this, to] { ShowStateBalloon(to); });
    } else {
      ShowStateBalloon(to);
    }
    ShowMoodParticles(to);
  });
}

void PlantViewer::ChangeGrowthLevel(int level) {
  if (_currentPlantObject && level == _plantData.growthLevel) return;
  PlaySequence([this, level] {
    if (!parts_.plantParent) return;
    engine::Transform& parent = parts_.plantParent->transform();
    auto seq = Tween::Sequence();
    seq.Append(LighterTo(1, 0.5f).SetEase(Ease::OutQuad));
    seq.Join(Tween::Scale(parent, {1.05f, 0.8f, 1}, 0.5f).SetEase(Ease::OutQuad));
    seq.AppendInterval(0.1f);
    // Runs 0.6 s in, after the 0.5 s squash and the 0.1 s pause, when the plant is at its
    // brightest and the change of picture shows least. The level is stored after the load, as
    // storing it first would make LoadPlantObject return early.
    seq.AppendCallback([this, level] {
      if (parts_.playSound) parts_.playSound("growth");
      LoadPlantObject(level);
      _plantData.growthLevel = level;
    });
    seq.Append(Tween::Scale(parent, {0.9f, 1.5f, 1}, 0.1f).SetEase(Ease::OutQuad));
    seq.Append(LighterTo(0, 0.7f));
    seq.Join(Tween::Scale(parent, 1.0f, 0.5f).SetEase(Ease::OutBack));
    // Comes after the 0.7 s fade, the longer of the two joined tweens, so about 1.4 s after the
    // start. Listeners receive the new picture.
    seq.AppendCallback([this] { OnPlantGrowSequenceDone.OnNext(_currentPlantObject); });
    seq.SetLink(*this);
  });
}

void PlantViewer::ShowNewPlant() {
  if (!parts_.plantParent) return;
  engine::Transform& parent = parts_.plantParent->transform();
  parent.SetLocalScale({0, 0, 1});
  LoadPlantObject(0);
  // Recorded so that a following ViewImmediately at level 0 keeps this picture instead of building
  // another.
  _plantData.growthLevel = 0;
  auto seq = Tween::Sequence();
  seq.Append(LighterTo(1, 0.5f).SetEase(Ease::OutQuad));
  seq.Join(Tween::Scale(parent, {0.9f, 1.5f, 1}, 0.2f).SetEase(Ease::OutQuad));
  seq.Append(LighterTo(0, 0.7f));
  seq.Join(Tween::Scale(parent, 1.0f, 0.5f).SetEase(Ease::OutBack));
  seq.SetLink(*this);
}

void PlantViewer::PlayWaterAnimation() {
  // From here until the drop lands, PlaySequence queues instead of starting.
  _isWaterAnimationPlaying = true;
  engine::ParticleSystem* drop = waterParticles_.get();
  if (!drop || !parts_.waterCollision) {
    OnDropLanded();  // nothing to fall: the splash follows at once
    return;
  }
  // Subscribed before the drop is emitted. The first collision ends the subscription, so further
  // ones do not repeat the splash.
  _dropLanded = parts_.waterCollision->OnCollision.Subscribe([this] {
    _dropLanded.Dispose();
    OnDropLanded();
  });
  drop->Emit(1);
}

void PlantViewer::OnDropLanded() {
  if (parts_.playSound) parts_.playSound("water_drop");
  _isWaterAnimationPlaying = false;
  auto seq = Tween::Sequence();
  if (parts_.plantParent) {
    engine::Transform& parent = parts_.plantParent->transform();
    seq.Append(LighterTo(0.5f, 0.3f).SetEase(Ease::OutQuad));
    seq.Join(Tween::Scale(parent, 1.05f, 0.3f).SetEase(Ease::OutQuad));
    seq.Append(LighterTo(0, 0.5f));
    seq.Join(Tween::Scale(parent, 1.0f, 0.5f).SetEase(Ease::InQuad));
  }
  // Queued changes wait for the splash, 0.3 s up and 0.5 s back, because growth scales the same
  // parent. Without a parent the sequence holds just this callback. OnWaterAnimationDone is raised
  // before the queue runs, so its listeners act ahead of any queued growth.
  seq.AppendCallback([this] {
    OnWaterAnimationDone.OnNext(engine::Unit{});
    FlushSequences();
  });
  seq.SetLink(*this);
}

void PlantViewer::PlaySequence(std::function<void()> starter) {
  if (_isWaterAnimationPlaying)
    _sequenceBuffer.push_back(std::move(starter));
  else
    starter();
}

void PlantViewer::FlushSequences() {
  while (!_sequenceBuffer.empty()) {
    auto starter = std::move(_sequenceBuffer.front());
    // Taken off the queue before it runs, so a starter that touches the queue cannot run itself
    // again. The loop does not wait for the tweens a starter launches.
    _sequenceBuffer.pop_front();
    starter();
  }
}

}  // namespace zolt
