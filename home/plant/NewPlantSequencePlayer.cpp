/*
 * Plays the first planting as two tween sequences with the player's naming in between.
 * PlayNewPlant resets the pieces, drops the seed and opens the name input; the confirm button then
 * leads to OnConfirmName, which publishes the name and runs the potting sequence. Callbacks inside
 * the sequences switch objects and raise the events at the right moment, ending in
 * PointWaterButton, which waits for one watering. The confirmed_ flag links the text listener from
 * Awake with both halves.
 */
#include "home/plant/NewPlantSequencePlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "home/plant/DailyPlantBackground.h"
#include "home/plant/PlantViewer.h"
#include "home/plant/WaterPlantButton.h"

namespace zolt {

using engine::Ease;
using engine::Tween;

namespace {
// Only the alpha is tweened: the color is read again at each step, so a change to its other
// channels meanwhile is kept. A null image gives an empty handle.
engine::TweenHandle Fade(engine::Image* image, float alpha, float seconds) {
  if (!image) return {};
  return Tween::To([image] { return image->color().a; },
                   [image](float a) {
                     engine::Color c = image->color();
                     c.a = a;
                     image->SetColor(c);
                   },
                   alpha, seconds)
      .SetLink(image->gameObject());
}
}  // namespace

engine::SequenceHandle PlantSeedBag::ConvertToSeed() {
  auto seq = Tween::Sequence();
  seq.Append(Tween::ShakeRotationZ(transform(), 0.8f, 35, 15, 30));
  seq.AppendInterval(0.3f);
  seq.Append(Fade(_bagSpriteRenderer, 0, 0.5f));
  // Joined, so the shadow fades together with the bag and not after it.
  seq.Join(Fade(_shadowRenderer, 0, 0.5f));
  seq.SetLink(*this);
  return seq;
}

NewPlantSequencePlayer::NewPlantSequencePlayer(WaterPlantButton& waterButton, PlantViewer& viewer,
                                               DailyPlantBackground& background, Parts parts)
    : _waterPlantButton(waterButton), _plantViewer(viewer), _dailyPlantBackground(background), parts_(parts) {}

void NewPlantSequencePlayer::Awake() {
  if (parts_.namingCanvas) parts_.namingCanvas->SetActive(false);
  if (parts_.confirmButton) parts_.confirmButton->SetInteractable(false);
  if (parts_.inputField)
    _textListener = parts_.inputField->onValueChanged.AddListener([this](const std::string& text) {
      // After the confirmation a late text change must not switch the button on again, hence the
      // test of confirmed_.
      if (parts_.confirmButton && !confirmed_) parts_.confirmButton->SetInteractable(!text.empty());
    });
}

void NewPlantSequencePlayer::PlayNewPlant() {
  confirmed_ = false;
  if (parts_.stateBalloon) parts_.stateBalloon->transform().SetLocalScale({0, 0, 1});
  if (parts_.seed) parts_.seed->transform().SetLocalPosition({0, 1500, 0});
  _waterPlantButton.Hide();
  if (parts_.nameInputTransform) parts_.nameInputTransform->transform().SetLocalScale({0, 0, 1});
  if (parts_.giveANameTransform) parts_.giveANameTransform->transform().SetLocalScale({0, 0, 1});
  if (parts_.confirmButton) {
    // Without this, playing the sequence again would stack a second listener and one click would
    // confirm twice. It also drops listeners added to this button elsewhere.
    parts_.confirmButton->onClick.RemoveAllListeners();
    _confirmListener = parts_.confirmButton->onClick.AddListener([this] { OnConfirmName(); });
    // Text left in the field from before raises no change event, so the button's state is set from
    // it here.
    parts_.confirmButton->SetInteractable(parts_.inputField && !parts_.inputField->text().empty());
  }
  _dailyPlantBackground.ShowWhiteBackground();

  auto seq = Tween::Sequence();
  if (parts_.seed) seq.Append(Tween::LocalMoveY(parts_.seed->transform(), 0, 0.5f).SetEase(Ease::OutBack));
  // The canvas comes on only once the seed has landed; its title and input were scaled to zero
  // above, so they don't flash up at full size.
  seq.AppendCallback([this] {
    if (parts_.namingCanvas) parts_.namingCanvas->SetActive(true);
  });
  if (parts_.giveANameTransform)
    seq.Append(Tween::Scale(parts_.giveANameTransform->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack));
  // Runs alongside the title's tween, 0.3 s behind it.
  if (parts_.nameInputTransform)
    seq.Join(Tween::Scale(parts_.nameInputTransform->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.3f));
  seq.AppendCallback([this] {
    OnNewPlantSequenceReady.OnNext(engine::Unit{});
    if (parts_.inputField) parts_.inputField->ActivateInputField();
  });
  seq.SetDelay(0.5f).SetLink(*this);
}

void NewPlantSequencePlayer::OnConfirmName() {
  if (parts_.backButton) parts_.backButton->SetInteractable(false);
  const std::string name = parts_.inputField ? parts_.inputField->text() : std::string();
  if (name.empty()) return;
  // Set before the field is touched below, so that the text listener already sees the name as
  // confirmed.
  confirmed_ = true;
  // The name goes out before the potting sequence is built, so subscribers can act on it ahead of
  // ShowNewPlant.
  OnGetNewPlantInput.OnNext(name);
  if (parts_.confirmButton) {
    parts_.confirmButton->onClick.RemoveAllListeners();
    parts_.confirmButton->SetInteractable(false);
  }
  if (parts_.inputField) parts_.inputField->DeactivateInputField();
  if (parts_.nameTagOnPot) parts_.nameTagOnPot->SetText(name);
  _dailyPlantBackground.HideWhiteBackground();

  auto seq = Tween::Sequence();
  if (parts_.seed) seq.Append(Tween::LocalMoveY(parts_.seed->transform(), 35, 0.6f).SetEase(Ease::InBack));
  seq.AppendCallback([this] {
    if (parts_.namingCanvas) parts_.namingCanvas->SetActive(false);
  });
  if (parts_.seed) seq.Append(Tween::LocalMoveY(parts_.seed->transform(), 7, 1.0f).SetEase(Ease::OutQuad).SetDelay(0.45f));
  if (parts_.seedBag) seq.Append(parts_.seedBag->ConvertToSeed());
  if (parts_.seed) seq.Append(Tween::LocalMoveY(parts_.seed->transform(), 0, 0.5f).SetEase(Ease::InQuad));
  if (parts_.potRoot) {
    engine::Transform& pot = parts_.potRoot->transform();
    // The pot is squashed wide and low, held for 0.15 s, and the plant appears just as it springs
    // up to 1.2 high and settles at 1. Without a pot the plant must still be shown, hence the
    // other branch.
    seq.Append(Tween::Scale(pot, {1.15f, 0.77f, 1}, 0.8f).SetEase(Ease::OutQuad));
    seq.AppendInterval(0.15f);
    seq.AppendCallback([this] { _plantViewer.ShowNewPlant(); });
    seq.Append(Tween::Scale(pot, {0.95f, 1.2f, 1}, 0.1f).SetEase(Ease::OutQuad));
    seq.Append(Tween::Scale(pot, 1.0f, 0.2f).SetEase(Ease::InQuad));
  } else {
    seq.AppendCallback([this] { _plantViewer.ShowNewPlant(); });
  }
  seq.AppendInterval(0.5f);
  seq.AppendCallback([this] {
    // The water button is up before the done event goes out, so subscribers find it shown. The
    // pointer follows 0.5 s later.
    _waterPlantButton.Show();
    OnNewPlantSequenceDone.OnNext(engine::Unit{});
  });
  seq.AppendInterval(0.5f);
  seq.AppendCallback([this] { PointWaterButton(); });
  seq.SetLink(*this);
}

void NewPlantSequencePlayer::PointWaterButton() {
  if (engine::RectTransform* target = parts_.waterButtonRect) {
    if (parts_.fingerPointer) parts_.fingerPointer->StartPointing(target->transform());
    if (parts_.darkScreen) parts_.darkScreen->PinLight(*target);
  }
  // Subscribed even without a button rectangle to point at, because this handler is what gives the
  // back button back.
  _firstWater = _waterPlantButton.OnClickWater.Subscribe([this] {
    if (parts_.backButton) parts_.backButton->SetInteractable(true);
    if (parts_.fingerPointer) parts_.fingerPointer->StopPointing();
    if (parts_.darkScreen) parts_.darkScreen->TurnOff();
    // Disposing its own subscription makes the handler run for the first watering only. It comes
    // last because it releases the handler that is running.
    _firstWater.Dispose();
  });
}

}  // namespace zolt
