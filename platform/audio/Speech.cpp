#include "platform/audio/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace platform::Speech {

namespace {
// A calm reader: a little slower and lower than espeak's default, with a narrower melody.
constexpr const char* kVoice = "en-us";
constexpr int kWordsPerMinute = 150;
constexpr int kPitch = 40;
constexpr int kPitchRange = 35;

// espeak-ng keeps global state and is not thread-safe, so one speaker serves the process.
class Speaker {
 public:
  static Speaker& Instance() {
    static Speaker speaker;
    return speaker;
  }

  ClipRef Clip(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(text); it != cache_.end()) return it->second;
    ClipRef clip = Start() ? Speak(text) : AudioClip::Silent(text, 0.1f);
    cache_.emplace(text, clip);
    return clip;
  }

  bool Available() {
    std::lock_guard lock(mutex_);
    return Start();
  }

 private:
  enum class State { Unstarted, Ready, Failed };

  bool Start() {
    if (state_ != State::Unstarted) return state_ == State::Ready;
    // DONT_EXIT: without it espeak ends the process when its data is missing.
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate_ <= 0) {
      state_ = State::Failed;
      Debug::LogWarning("Speech: espeak-ng could not start (voice data missing?); instructions will be silent");
      return false;
    }
    // Frees espeak's buffers before the leak checker looks at the heap.
    std::atexit([] { espeak_Terminate(); });
    espeak_SetSynthCallback(&Speaker::Collect);
    if (espeak_SetVoiceByName(kVoice) != EE_OK) Debug::LogWarning("Speech: voice 'en-us' not found; using espeak's default");
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, kPitch, 0);
    espeak_SetParameter(espeakRANGE, kPitchRange, 0);
    state_ = State::Ready;
    return true;
  }

  ClipRef Speak(const std::string& text) {
    Samples samples;
    espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                       nullptr, &samples);
    if (result != EE_OK) Debug::LogWarning("Speech: espeak-ng could not speak \"" + text + "\"");
    if (samples.empty()) return AudioClip::Silent(text, 0.1f);
    samples = Synth::Resample(samples, rate_, AudioClip::kSampleRate);
    Synth::Normalize(samples, 0.7f);
    return AudioClip::Create(text, std::move(samples));
  }

  // In synchronous mode espeak hands over the samples in pieces; the last call has none.
  static int Collect(short* wav, int count, espeak_EVENT* events) {
    auto* out = static_cast<Samples*>(events->user_data);
    for (int i = 0; wav && out && i < count; ++i) out->push_back(float(wav[i]) / 32768.0f);
    return 0;
  }

  std::mutex mutex_;
  State state_ = State::Unstarted;
  int rate_ = 0;
  std::map<std::string, ClipRef> cache_;
};
}  // namespace

ClipRef Clip(const std::string& text) { return Speaker::Instance().Clip(text); }

bool Available() { return Speaker::Instance().Available(); }

}  // namespace platform::Speech
