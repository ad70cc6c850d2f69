/*
 * Gives game code free functions for stored preferences, each passing its arguments straight to
 * the preference store of the current engine. Store looks the engine up on every call, so nothing
 * is cached here and a call acts on whichever engine is current at that moment.
 */
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"

namespace platform {

namespace PlayerPrefs {
static PrefStore& Store() { return Engine::Current().prefs(); }
bool HasKey(const std::string& key) { return Store().HasKey(key); }
int GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }
}  // namespace PlayerPrefs

}  // namespace platform
