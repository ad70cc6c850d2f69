/*
 * Keeps one music object across scenes, placed at the main camera when there is one.
 */
#include "frontend/Music.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

Ref<Music> Music::instance;

void Music::Awake() {
  if (Camera* camera = Camera::main()) transform().SetPosition(camera->transform().position());
  // Returning here keeps a copy from replacing the surviving instance.
  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

}  // namespace game
