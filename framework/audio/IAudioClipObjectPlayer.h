/*
 * Contract for playing and stopping clip objects; GlobalAudioPlayer takes such a player by
 * reference and files the sources it lends under that player's address.
 */
#pragma once

namespace Korvi {

struct AudioClipObject;

class IAudioClipObjectPlayer {
 public:
  virtual ~IAudioClipObjectPlayer() = default;
  virtual void PlayOneShot(const AudioClipObject& clipObject) = 0;
  virtual void PlayOneShot(const AudioClipObject& clipObject, float pitch) = 0;
  virtual void PlayLoop(const AudioClipObject& clipObject) = 0;
  virtual void Stop(const AudioClipObject& clipObject) = 0;
};

}  // namespace Korvi
