/*
 * Follows the equipped skin and swaps the background object once that skin's theme arrives. Start
 * subscribes, the fetch callback leads to Show, and OnDestroy ends the subscription. Show sets and
 * clears _current and _currentScript together, since the script is a component of that object.
 */
#include "core/board/BackgroundLoader.h"

#include "core/board/BackgroundAdapter.h"
#include "core/board/SkinBackground.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

void BackgroundLoader::Start() {
  if (!_equipment) return;
  _skinSubscription =
      _equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe([this](const std::shared_ptr<IntegratedSkin>& skin) {
        // Counted before the null check, so removing the skin also outdates a pending fetch, while
        // the background on display stays.
        const int request = ++_request;
        if (!skin) return;
        auto alive = LifetimeToken();
        skin->FetchTheme([this, request, alive](const ThemeSkin& theme) {
          // The token is tested first because _request is read through this, which may be gone by
          // then.
          if (alive.IsCancellationRequested() || request != _request) return;
          Show(theme);
        });
      });
}

void BackgroundLoader::Show(const ThemeSkin& theme) {
  if (_current) {
    if (_currentScript) {
      // Unlinking and the music check need the script, so they come before Destroy.
      _currentScript->UnlinkAdapter();
      if (_currentScript->BGMClipObject()) EventBroadcaster::Broadcast(StopAudioEvent(kAudioKey));
    }
    engine::Engine::Current()->Destroy(*_current);
    _current = nullptr;
    _currentScript = nullptr;
  }
  if (!theme.background.Valid()) return;
  _current = &engine::Engine::Current()->Instantiate(theme.background, &transform());
  _currentScript = _current->GetComponent<SkinBackground>();
  if (!_currentScript) return;
  if (_backgroundAdapter) _currentScript->LinkAdapter(*_backgroundAdapter);
  if (const auto& music = _currentScript->BGMClipObject()) {
    PlayAudioEvent e = PlayAudioEvent::BGM(kAudioKey, music.get(), &gameObject());
    e.allowDuplicate = false;
    e.mixerGroup = MixerGroup::BGM;
    EventBroadcaster::Broadcast(e);
  }
}

void BackgroundLoader::OnDisable() { EventBroadcaster::Broadcast(StopAudioEvent(kAudioKey)); }

void BackgroundLoader::OnDestroy() { _skinSubscription.Dispose(); }

}  // namespace zolt
