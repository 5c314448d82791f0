/*
 * Connects the label's counting signals to the clip player: the start signal begins the loop and
 * the done signal stops that same clip.
 */
#include "shell/audio/CounterSoundPlayer.h"

#include "framework/audio/IAudioClipObjectPlayer.h"
#include "framework/ui/counters/CounterText.h"

namespace zolt {

void CounterSoundPlayer::Start() {
  _subscriptions.Add(counterText->OnStartCounting.Subscribe([this] { audioClipObjectPlayer->PlayLoop(*audioClipObject); }));
  _subscriptions.Add(counterText->OnCountingDone.Subscribe([this] { audioClipObjectPlayer->Stop(*audioClipObject); }));
}

}  // namespace zolt
