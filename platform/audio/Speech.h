#pragma once
// Spoken task instructions: text read aloud by espeak-ng in a calm voice, built once per text.
//
//   task.audioclip = Speech::Clip("Wash the bottle in the kitchen sink");
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform::Speech {

// The same text always gives the same clip object (synthesis is not bit-identical between runs,
// so the cache is what keeps a replayed instruction the same). When the speech engine cannot
// start (no voice data), a warning is logged once and each clip is a short silence.
ClipRef Clip(const std::string& text);
// Whether the speech engine started (it starts on the first clip).
bool Available();

}  // namespace platform::Speech
