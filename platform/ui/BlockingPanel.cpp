/*
 * Keeps a panel listed with the UI system from enable to disable.
 */
#include "platform/ui/BlockingPanel.h"

#include "platform/core/Engine.h"
#include "platform/ui/UISystem.h"

namespace platform {

void BlockingPanel::OnEnable() { Engine::Current().System<UISystem>().AddBlockingPanel(*this); }

void BlockingPanel::OnDisable() {
  // With no UI system found, the removal is skipped.
  if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->RemoveBlockingPanel(*this);
}

}  // namespace platform
