/*
 * Opens SDL's audio device at the first beep and queues a generated square wave on it, so that the
 * call returns while the sound plays.
 */
#include "frontends/window/beeper.h"

#include <algorithm>
#include <vector>

namespace vk {
namespace {

constexpr int kToneHz = 800;
constexpr int kLengthMs = 250;
constexpr Sint16 kAmplitude = 6000;  // well below full scale: a bell, not an alarm
constexpr int kWantedRateHz = 44100;

}  // namespace

Beeper::~Beeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Beeper::Beep() {
  if (!tried_) {
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kWantedRateHz;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return;
    // SDL may open the device at another rate than the one wanted, so the wave is laid out for the
    // rate it really has.
    rate_hz_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
  }
  if (device_ == 0) return;
  // A bell rung while one still sounds adds nothing.
  if (SDL_GetQueuedAudioSize(device_) > 0) return;
  const int samples = rate_hz_ * kLengthMs / 1000;
  // At 44100 Hz the wave has 11025 samples and changes sign every 27, about 817 Hz because the
  // division drops the remainder.
  const int half_period = std::max(1, rate_hz_ / (2 * kToneHz));
  std::vector<Sint16> wave(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    wave[static_cast<std::size_t>(i)] = (i / half_period) % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

}  // namespace vk
